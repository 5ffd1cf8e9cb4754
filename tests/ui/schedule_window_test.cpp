/*
 * Drives the loan schedule window through its named controls, offscreen, and checks tables,
 * labels, chart data, files, print jobs and clipboard text. Most tests build their own
 * ScheduleFixture, set entries, click a button and compare the outcome with the calculation
 * library or with literal figures. The fixture answers the dialogues and records beeps and
 * warnings, so a save path or printer must be set before the action that asks for it. Saved PDFs
 * are read back with poppler's tools, and failing disks and printers are played by two helper
 * classes. Later tests also open the schedule from the main window.
 */
#include "ui/schedule/schedule_window.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <climits>
#include <csignal>
#include <optional>
#include <tuple>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "methods/methods.h"
#include "tests/ui/language_fixture.h"
#include "tests/ui/live_objects.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/schedule_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_field.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/style.h"

using nomorika::Method;
using nomorika::Rounding;
using nomorika::Schedule;
using nomorika::test::Fixture;
using nomorika::test::InLanguage;
using nomorika::test::mortgage;
using nomorika::test::pageNames;
using nomorika::test::readAll;
using nomorika::test::ScheduleFixture;
using nomorika::test::writeAll;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ScheduleChart;
using nomorika::ui::ScheduleTableModel;
using nomorika::ui::ScheduleWindow;

namespace {

// While it lives, no file of this process grows past a few bytes, as on a full
// disk: a write beyond fails, and the signal that would end the process is
// ignored.
class FullDisk {
 public:
#ifdef Q_OS_UNIX
  // Read at run time, so a test can skip itself while the code that names FullDisk still compiles
  // everywhere; where there is no such limit the class has no members beyond this constant.
  static constexpr bool possible = true;
  // By default SIGXFSZ ends the process when a write passes the limit. It is ignored before the
  // limit is lowered, so that no write can meet the limit with the deadly default still in force;
  // the write then just fails with an error.
  FullDisk() : previous_{std::signal(SIGXFSZ, SIG_IGN)} {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit drops, to 64 bytes. The hard limit keeps its old value, because an
    // ordinary process may not raise a hard limit again and the destructor has to put the old soft
    // limit back. The limit holds for the whole process, so keep the object's life down to the one
    // save under test.
    rlimit full{64, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // Undone in the reverse order: the limit goes back up first, while the signal is still ignored,
  // so that no write in between can end the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  // Filled by getrlimit in the constructor's body and given back unchanged by the destructor.
  rlimit saved_{};
  // The handler std::signal found in place, which may be the default or one set by the test
  // framework; the destructor reinstates it.
  void (*previous_)(int);
#else
  static constexpr bool possible = false;  // no limit on a file's size to stand in for a full disk
#endif
};

// A printer that takes every page, and once the job is sent stands in the state
// given, as a printer says whether it printed.
class StandInPrinter final : public QPrintEngine, public QPaintEngine {
 public:
  // One object serves as both the print engine and the paint engine. AllFeatures tells QPainter
  // that this engine needs nothing emulated, so lines arrive as lines and can be counted in
  // drawLines.
  explicit StandInPrinter(QPrinter::PrinterState after) : QPaintEngine{AllFeatures}, after_{after} {}
  // QPrinter::setEngines is protected. The local struct lifts it to public with a using
  // declaration, and since the member still belongs to QPrinter, the pointer to it can be called
  // on any QPrinter, not just on an Engines. QPrinter does not take ownership of engines set this
  // way, so this object must outlive the printing; a local of the test, declared before print() is
  // called, does.
  void install(QPrinter& printer) {
    struct Engines : QPrinter {
      using QPrinter::setEngines;  // protected, for printers of other kinds
    };
    (printer.*&Engines::setEngines)(this, this);
  }
  // Counts the pages of the current job: begin() sets it to 1 because newPage() is called only
  // between pages. Three pages are one begin() and two newPage() calls.
  int pages = 0;

  // Starts the job: the state turns Active and the count begins again, so a second job on the same
  // object would not add to the first one's pages. pageWideRules is not reset.
  bool begin(QPaintDevice*) override {
    state_ = QPrinter::Active;
    pages = 1;
    return true;
  }
  // Returns true even when the job is meant to have failed, so the state reported afterwards is
  // the only sign of failure. That is the case the printing code has to notice.
  bool end() override {
    state_ = after_;
    return true;
  }
  // The drawing calls are accepted and dropped; apart from the lines counted below, what is
  // painted leaves no trace here. They must exist because the base class declares them pure or
  // would emulate them.
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  using QPaintEngine::drawPolygon;
  // Overriding one overload of drawPolygon hides the other, for integer points; the using
  // declaration above keeps it visible.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override {}
  Type type() const override { return User; }

  // Whatever the printer is told is kept as given and handed back by property(). A key never set
  // gives an invalid QVariant, which converts to zero, false or an empty text. The metrics further
  // down do not depend on these values, so setting another paper size changes nothing there.
  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { properties_[key] = value; }
  QVariant property(PrintEnginePropertyKey key) const override { return properties_.value(key); }
  // Always succeeds, so a job is never cut short between pages and the count covers the whole
  // document.
  bool newPage() override {
    ++pages;
    return true;
  }
  // A rule counts when it is exactly level and at least as wide as the printable page, 510 units
  // by metric(). The test is on dx with its sign, so a line drawn from right to left would not be
  // counted.
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      if (lines[i].dy() == 0 && lines[i].dx() >= metric(QPaintDevice::PdmWidth)) ++pageWideRules;
    }
  }
  int pageWideRules = 0;  // lines across the page
  bool abort() override { return false; }
  // The sizes in dots and in millimetres have to agree, since layouts may use either. A4 is 210 ×
  // 297 mm; less 15 mm on each side that is 180 × 267 mm, and at 72 dots per inch 180 / 25.4 × 72
  // = 510 and 267 / 25.4 × 72 = 757, rounded.
  int metric(QPaintDevice::PaintDeviceMetric metric) const override {
    switch (metric) {  // A4 inside margins of 15 mm, in points
      case QPaintDevice::PdmWidth:
        return 510;
      case QPaintDevice::PdmHeight:
        return 757;
      case QPaintDevice::PdmWidthMM:
        return 180;
      case QPaintDevice::PdmHeightMM:
        return 267;
      case QPaintDevice::PdmDepth:
        return 32;
      case QPaintDevice::PdmNumColors:
        return INT_MAX;
      case QPaintDevice::PdmDevicePixelRatio:
        return 1;
      case QPaintDevice::PdmDevicePixelRatioScaled:
        // Qt asks for this ratio as an integer scaled by a fixed factor; returning the factor
        // itself means a ratio of exactly 1, in step with the case above.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 72;  // dots per inch
    }
  }
  // Idle before a job, Active during it, and the state chosen by the test once end() has run.
  QPrinter::PrinterState printerState() const override { return state_; }

 private:
  // after_ is fixed at construction; state_ is what printerState() reports and moves from Idle to
  // Active to after_.
  QPrinter::PrinterState after_, state_ = QPrinter::Idle;
  QHash<PrintEnginePropertyKey, QVariant> properties_;
};

// Each page's text as poppler reads it back, laid out as printed.
QStringList pdfPages(const QString& path) {
  // The final "-" sends the text to standard output. pdftotext ends each page with a form feed, so
  // splitting there gives one entry per page. If the program cannot be started the output is empty
  // and so is the list, which is why callers check for poppler first or for an empty list
  // afterwards.
  QProcess text;
  text.start("pdftotext", {"-layout", path, "-"});
  text.waitForFinished();
  QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
  // Two pages come as "a\fb\f" and split into "a", "b" and "", of which the last is dropped. Only
  // one entry goes, so a document that really ends in a blank page still shows that page, and the
  // page count or the row checks notice it.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();  // after the last page's feed
  return pages;
}

// Each page's words as poppler finds them, with their boxes in points.
struct Word {
  // Measured from the page's top left corner, with y growing downwards, so a larger top() is lower
  // on the page.
  QRectF box;
  QString text;
};
// The size is the whole sheet's, margins included; tests subtract the margins themselves.
struct Page {
  QSizeF size;
  QList<Word> words;
};
// Reads the HTML that pdftotext writes with -bbox line by line, relying on each page or word
// element standing on a line of its own. A page element opens a new Page and the words after it go
// to the last one opened. Without output the list is empty, so callers use value(0) or compare the
// count before indexing.
QList<Page> pdfWords(const QString& path) {
  QProcess text;
  text.start("pdftotext", {"-bbox", path, "-"});
  text.waitForFinished();
  const QString html = QString::fromUtf8(text.readAllStandardOutput());
  // The raw strings need the delimiter "re": the patterns contain a closing bracket followed by a
  // quote, which would end a plain R"( )" string early.
  const QRegularExpression page{R"re(<page width="([\d.]+)" height="([\d.]+)">)re"};
  // The text is captured as it stands in the HTML, so an ampersand would come back as its escape;
  // the words compared in these tests are figures and Japanese terms without one.
  const QRegularExpression word{
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"};
  QList<Page> pages;
  for (const QString& line : html.split('\n')) {
    if (auto m = page.match(line); m.hasMatch())
      pages.push_back({{m.captured(1).toDouble(), m.captured(2).toDouble()}, {}});
    // A word line before any page has been opened is ignored, since pages.back() on an empty list
    // would be undefined.
    if (auto m = word.match(line); m.hasMatch() && !pages.isEmpty()) {
      QPointF topLeft{m.captured(1).toDouble(), m.captured(2).toDouble()};
      QPointF bottomRight{m.captured(3).toDouble(), m.captured(4).toDouble()};
      pages.back().words.push_back({QRectF{topLeft, bottomRight}, m.captured(5)});
    }
  }
  return pages;
}

// pdftotext breaks a phrase where the page wraps it and pads it with blanks, so a long heading can
// be searched only with all white space gone. The text is taken by value because remove() changes
// it in place.
QString withoutSpaces(QString text) { return text.remove(QRegularExpression{"\\s"}); }

// Looks for pdftotext alone. pdfinfo and pdftoppm are separate programs, so a test that runs
// pdfinfo looks for it itself.
bool havePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

}  // namespace

// QtTest runs each private slot as a test. One whose name ends in _data runs first and fills a
// table, and its partner then runs once per row, reading the columns with QFETCH by name and exact
// type; enums such as Method therefore travel as int and are cast back. QVERIFY and QCOMPARE
// return from the function they stand in, so inside a lambda a failure leaves only the lambda.
class ScheduleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The object name serves as the row's name too, so a failure report shows at once which control
  // is meant. Rows with an empty caption only check that the widget exists.
  void everyControlIsThereWithItsDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");  // a button's text; empty: not a button
    QTest::addColumn<bool>("checked");
    // The defaults tell how a new window stands: rounding half up, the monthly view, a prepayment
    // that shortens the term and the five-year rule on. Plain push buttons are listed as false
    // because isChecked() is false for a button that cannot be checked.
    const std::tuple<const char*, const char*, bool> controls[] = {
        {"RoundHalfUp", "四捨五入", true},
        {"RoundDown", "切り捨て", false},
        {"ViewMonthly", "月別", true},
        {"ViewYearly", "年別", false},
        {"SaveCsv", "CSV保存…", false},
        {"SavePdf", "PDF保存…", false},
        {"Print", "印刷…", false},
        {"SavePlan", "ファイル保存…", false},
        {"OpenPlan", "開く…", false},
        {"PrepaymentYearly", "毎年", false},
        {"PrepaymentRemove", "削除", false},
        {"PrepaymentAdd", "行を追加", false},
        {"ShortenTerm", "期間短縮型", true},
        {"ReducePayment", "返済額軽減型", false},
        {"PrepaymentCalculate", "計算", false},
        {"PrepaymentCancel", "取消", false},
        {"RiseBy1", "1年後から +1％", false},
        {"RiseBy2", "1年後から +2％", false},
        {"RiseBy3", "1年後から +3％", false},
        {"RateChangeAdd", "行を追加", false},
        {"FiveYearRule", "5年ルール・125%ルールを適用", true},
        {"RateChangeCalculate", "計算", false},
        {"RateChangeCancel", "取消", false},
    };
    for (const auto& [name, caption, checked] : controls) QTest::newRow(name) << name << caption << checked;
    for (const char* name :
         {"ScheduleInputs", "ScheduleSummary", "ScheduleNote", "ScheduleTable", "ScheduleChart", "ScheduleTools",
          "UnpaidInterestWarning", "Prepayment", "PrepaymentRows", "PrepaymentRow", "PrepaymentAfter",
          "PrepaymentAmount", "PrepaymentCount", "PrepaymentResult", "PrepaymentRefusal", "RateChanges",
          "RateChangeRows", "RateChangeResult", "RateChangeRefusal"}) {
      QTest::newRow(name) << name << "" << false;
    }
  }

  void everyControlIsThereWithItsDefault() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    ScheduleFixture f{mortgage};
    // Uses findChild and not the fixture's find(), which ends the whole run with qFatal; here one
    // absent control should fail just its own row.
    auto* control = f.window.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(f.window.font().pointSizeF(), 10.0);
    // Labels, panels and entry fields stop here, after the checks on existence and font size; only
    // buttons have a text and a checked state to compare.
    if (caption.isEmpty()) return;
    auto* button = qobject_cast<QAbstractButton*>(control);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isChecked(), checked);
  }

  // The counts sit on both sides of the limits: nothing, the first row, the last count that fits
  // without scrolling, and the first that does not.
  void theRateRowsScrollOnlyBeyondThree_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("none takes no room") << 0;
    QTest::newRow("one in full") << 1;
    QTest::newRow("three in full") << 3;
    QTest::newRow("four scroll") << 4;
  }

  // The panel's tab must be in front and the window shown before anything is measured, because Qt
  // lays out a hidden page only when it appears; processEvents() lets the added rows settle.
  void theRateRowsScrollOnlyBeyondThree() {
    QFETCH(int, rows);
    ScheduleFixture f{mortgage};
    f.find<QTabWidget>("ScheduleTools")->setCurrentWidget(f.window.rateChangePanel());
    f.window.show();
    for (int i = 0; i < rows; ++i) QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    QApplication::processEvents();
    auto* area = f.find<QScrollArea>("RateChangeRows");
    // With no row there is nothing to measure, so the height counts as 0 and the check on the
    // area's height holds trivially.
    const int rowHeight = f.window.findChild<QWidget*>("RateChangeRow")
                              ? f.window.findChild<QWidget*>("RateChangeRow")->sizeHint().height()
                              : 0;
    QCOMPARE(area->height() == 0, rows == 0);
    // With four rows the area needs the height of three only: min(4, 3) × rowHeight. The fourth is
    // reached through the scroll bar, whose maximum is above 0 just when something is out of view.
    QVERIFY(area->height() >= std::min(rows, 3) * rowHeight);
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, rows > 3);
    for (auto* row : f.window.findChildren<QWidget*>("RateChangeRow")) {
      QVERIFY2(row->height() >= row->sizeHint().height(), "a row squeezed");  // each shown whole
    }
    QCOMPARE(area->verticalScrollBar()->isVisible(), rows > 3);
    // A rate can change from the second payment to the last, and 30 years have 360. With no row on
    // screen the expected value itself is compared, so the check passes.
    QCOMPARE(f.window.findChild<QSpinBox*>("RateChangeFrom")
                 ? f.window.findChild<QSpinBox*>("RateChangeFrom")->minimum()
                 : 2,
             2);
    QCOMPARE(f.window.findChild<QSpinBox*>("RateChangeFrom")
                 ? f.window.findChild<QSpinBox*>("RateChangeFrom")->maximum()
                 : 360,
             360);
  }

  // The widest figures a schedule can hold fit their columns whole.
  void theWidestFiguresFitTheirColumns() {
    // 99 years give 1,188 payments, but the yearly view has 99 rows whose figures are sums over a
    // year, so they are wider than a month's and quicker to measure.
    ScheduleFixture f{LoanSnapshot{Method::EqualPrincipal, "9,999,999,999", "", "99", "100"}};
    f.find<QRadioButton>("ViewYearly")->click();
    auto* table = f.find<QTableView>("ScheduleTable");
    // Qt's styles leave the focus frame's margin plus one pixel on each side of an item's text; a
    // column has to hold the text and both margins, or the figure is cut short with an ellipsis.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < f.window.model()->columnCount(); ++column) {
      // The search begins with the column's heading, so a column whose name is wider than its
      // figures has to fit the name.
      int widest = table->fontMetrics().horizontalAdvance(
          f.window.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
      for (int row = 0; row < f.window.model()->rowCount(); ++row) {
        widest = std::max(widest, table->fontMetrics().horizontalAdvance(f.cell(row, column)));
      }
      QVERIFY2(widest + margins <= table->columnWidth(column), qPrintable(QStringLiteral("column %1: %2 + %3 > %4")
                                                                              .arg(column)
                                                                              .arg(widest)
                                                                              .arg(margins)
                                                                              .arg(table->columnWidth(column))));
    }
  }

  // A wider window gives its room to the chart and the panels, the table keeping the width it has, as
  // it opened (every column in view) or as the user set it; its last column reaches its right edge.
  void aWiderWindowWidensTheChartAndThePanels_data() {
    QTest::addColumn<int>("moved");  // the splitter moved right by the user, in pixels
    QTest::newRow("as it opened") << 0;
    QTest::newRow("the table widened by hand") << 150;
  }
  // The resize may reach the splitter later than the call, hence the wait until its sizes change.
  // The check is exact: all 500 pixels go to the right part and none to the table.
  void aWiderWindowWidensTheChartAndThePanels() {
    QFETCH(int, moved);
    ScheduleFixture f{mortgage};
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* splitter = f.window.findChild<QSplitter*>();
    QVERIFY(splitter);
    QList<int> before = splitter->sizes();
    // What the left part gains the right one loses, so the total stays the splitter's width and
    // setSizes() has nothing to scale. The assignment inside the call also makes the moved sizes
    // the starting point for the comparison below.
    if (moved) splitter->setSizes(before = {before[0] + moved, before[1] - moved});
    f.window.resize(f.window.width() + 500, f.window.height());
    QTRY_VERIFY(splitter->sizes() != before);
    const QList<int> after = splitter->sizes();
    QVERIFY2(after[0] == before[0] && after[1] == before[1] + 500,
             qPrintable(QStringLiteral("%1 → %2, %3 → %4").arg(before[0]).arg(after[0]).arg(before[1]).arg(after[1])));
    auto* table = f.find<QTableView>("ScheduleTable");
    QHeaderView* header = table->horizontalHeader();
    // The last column's left edge plus its width is its right edge, and that has to be the
    // viewport's width: no empty strip beside it and nothing to scroll.
    QCOMPARE(header->sectionViewportPosition(header->count() - 1) + header->sectionSize(header->count() - 1),
             table->viewport()->width());
  }

  // The colour is read from the WindowText role, with which a QLabel draws its text. The labels
  // are there from the start, even while they have nothing to say.
  void warningsAndRefusalsAreInTheWarningColour() {
    ScheduleFixture f{mortgage};
    for (const char* name : {"UnpaidInterestWarning", "PrepaymentRefusal", "RateChangeRefusal", "CreditWarning"}) {
      QCOMPARE(f.find<QLabel>(name)->palette().color(QPalette::WindowText), QColor{nomorika::ui::warningRed});
    }
  }

  // The window's parts in their sizes, and named for a screen reader.
  void thePartsHaveTheirFontsAndNames() {
    ScheduleFixture f{mortgage};
    QCOMPARE(f.find<QLabel>("ScheduleNote")->font().pointSizeF(), 9.0);
    QCOMPARE(f.find<QLabel>("CreditNote")->font().pointSizeF(), 9.0);
    QCOMPARE(f.find<nomorika::ui::EntryField>("PrepaymentAmount")->font().pointSizeF(), 11.0);
    QCOMPARE(f.find<QWidget>("ScheduleChart")->accessibleName(), "年ごとの元金・利息と年末残高のグラフ");
    QCOMPARE(f.find<QWidget>("ScheduleTable")->accessibleName(), "返済予定表");
    // The rounding's choices and the view's stand apart, a gap between the groups.
    f.window.show();
    // The gap below is measured from positions in the window, which are final only once it has
    // been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* down = f.find<QRadioButton>("RoundDown");
    QLabel* viewCaption = nullptr;
    // The caption is found by its Japanese text. If the wording changes, viewCaption stays null
    // and the check after the loop fails instead of a null pointer being used.
    for (auto* label : f.window.findChildren<QLabel*>()) {
      if (label->text() == "表示：") viewCaption = label;
    }
    QVERIFY(viewCaption);
    // Both points are mapped to the window's coordinates because the widgets may sit in different
    // parents: the left edge of the caption less the right edge of the last rounding choice.
    const int gap = viewCaption->mapTo(&f.window, QPoint{}).x() - down->mapTo(&f.window, QPoint{down->width(), 0}).x();
    QVERIFY2(gap >= 24, qPrintable(QString::number(gap)));
  }

  // Four loans, each in both languages, make eight rows. The bonus share is empty where the loan
  // has none.
  void theTableShowsTheLibrarysRows_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("bonus");
    nomorika::test::addLanguageColumn();
    const std::tuple<const char*, Method, const char*, const char*> loans[] = {
        {"元利均等", Method::EqualInstallment, "30,000,000", ""},
        {"元利均等 with a bonus share", Method::EqualInstallment, "30,000,000", "10,000,000"},
        {"元金均等", Method::EqualPrincipal, "20,000,000", ""},
        {"アドオン with a bonus share", Method::AddOn, "3,000,000", "500,000"}};
    for (const auto& [name, method, amount, bonus] : loans) {
      for (auto [language, in] : {std::pair{Language::Japanese, "Japanese"}, std::pair{Language::English, "English"}}) {
        QTest::addRow("%s, %s", name, in) << int(method) << amount << bonus << language;
      }
    }
  }

  // The expected schedule comes from the same LoanSnapshot the window was given, so the test
  // compares the table with the library's rows and does not repeat the arithmetic. 35 years give
  // 420 rows for each method.
  void theTableShowsTheLibrarysRows() {
    QFETCH(int, method);
    QFETCH(QString, amount);
    QFETCH(QString, bonus);
    QFETCH(Language, language);
    InLanguage inLanguage{language};
    const bool english = language == Language::English;
    LoanSnapshot loan{Method(method), amount.toStdString(), bonus.toStdString(), "35", "1.5"};
    ScheduleFixture f{loan};
    std::optional<Schedule> expected = loan.schedule(Rounding::HalfUp);
    QCOMPARE(f.window.model()->rowCount(), int(expected->rows.size()));
    // A sample of the rows: the first, the sixth, which is the first bonus month, the twelfth, one
    // from the middle and the last, where rounding differences are settled.
    for (int row : {0, 5, 11, 200, int(expected->rows.size()) - 1}) {
      const nomorika::ScheduleRow& r = expected->rows[std::size_t(row)];
      QCOMPARE(f.cell(row, ScheduleTableModel::Payment), nomorika::ui::groupedYen(r.payment));
      QCOMPARE(f.cell(row, ScheduleTableModel::Principal), nomorika::ui::groupedYen(r.principal));
      QCOMPARE(f.cell(row, ScheduleTableModel::Interest), nomorika::ui::groupedYen(r.interest));
      QCOMPARE(f.cell(row, ScheduleTableModel::Balance), nomorika::ui::groupedYen(r.balance));
      // Only the beginning is compared, because a bonus month has a word after the number; the
      // next check ties that word to the row's bonus flag, for rows with it and without.
      QCOMPARE(f.cell(row, ScheduleTableModel::Number).startsWith(QString::number(r.number)), true);
      QCOMPARE(f.cell(row, ScheduleTableModel::Number).contains(english ? " bonus" : " 賞与"), r.bonus);
    }
    // The payment's number reads from the left, the figures line up on the right.
    auto alignment = [&](int column) { return f.window.model()->index(0, column).data(Qt::TextAlignmentRole).toInt(); };
    QCOMPARE(alignment(ScheduleTableModel::Number), int(Qt::AlignLeft | Qt::AlignVCenter));
    for (int column : {ScheduleTableModel::Payment, ScheduleTableModel::Balance}) {
      QCOMPARE(alignment(column), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    QCOMPARE(f.window.windowTitle(), (english ? "Repayment schedule - " : "返済予定表 – ") + loan.methodName());
    // A fixed rate leaves no interest unpaid, so no column or warning for it.
    QCOMPARE(f.window.model()->columnCount(), 6);
    // The window is not shown yet, so isVisible() would be false for every label. isVisibleTo()
    // tells whether the label would appear once the window does.
    QVERIFY(!f.find<QLabel>("UnpaidInterestWarning")->isVisibleTo(&f.window));
    // Every column in view, even with the window at its narrowest.
    f.window.show();
    f.window.resize(f.window.minimumSizeHint());
    QApplication::processEvents();
    // A scroll bar whose maximum is 0 has nowhere to go: all columns fit.
    QCOMPARE(f.find<QTableView>("ScheduleTable")->horizontalScrollBar()->maximum(), 0);
  }

  // Adds up the whole yearly view and compares it with the schedule's total, so that no payment is
  // left out or counted twice; then looks closely at the first year.
  void theYearlyViewAddsUpEachYear() {
    ScheduleFixture f{mortgage};
    f.find<QRadioButton>("ViewYearly")->click();
    const Schedule& s = f.window.schedule();
    QCOMPARE(f.window.model()->rowCount(), 30);
    QCOMPARE(f.window.model()->headerData(ScheduleTableModel::Balance, Qt::Horizontal, Qt::DisplayRole), "年末残高");
    qlonglong paid = 0;
    for (int year = 0; year < 30; ++year) {
      // PlainRole gives the figure without the thousands separators, which toLongLong() could not
      // read: "1,517,772" would convert to 0.
      paid +=
          f.window.model()->index(year, ScheduleTableModel::Payment).data(ScheduleTableModel::PlainRole).toLongLong();
    }
    QCOMPARE(paid, qlonglong(s.totalPaid));
    std::int64_t firstYear = 0;
    // Interest is a sum over the year's twelve rows, while the balance is not summed: it is the
    // one standing after the twelfth payment, in row 11.
    for (int month = 0; month < 12; ++month) firstYear += s.rows[std::size_t(month)].interest;
    QCOMPARE(f.cell(0, ScheduleTableModel::Interest), nomorika::ui::groupedYen(firstYear));
    QCOMPARE(f.cell(0, ScheduleTableModel::Balance), nomorika::ui::groupedYen(s.rows[11].balance));
    QCOMPARE(f.cell(0, ScheduleTableModel::Number), "1–12");
    f.find<QRadioButton>("ViewMonthly")->click();
    QCOMPARE(f.window.model()->rowCount(), 360);
  }

  // The choice takes effect with the click, with no calculate button in between. Going back to the
  // first rounding must bring the first figure back, so nothing may be rounded from figures
  // already rounded.
  void switchingTheRoundingRecomputesAtOnce() {
    // 1,000 yen over a year at 1 %: 83.7854 a month is billed 84 or 83.
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "1,000", "", "1", "1"}};
    QCOMPARE(f.cell(0, ScheduleTableModel::Payment), "84");
    f.find<QRadioButton>("RoundDown")->click();
    QCOMPARE(f.cell(0, ScheduleTableModel::Payment), "83");
    QCOMPARE(f.window.schedule().totalPaid,
             LoanSnapshot({Method::EqualInstallment, "1,000", "", "1", "1"}).schedule(Rounding::Down)->totalPaid);
    f.find<QRadioButton>("RoundHalfUp")->click();
    QCOMPARE(f.cell(0, ScheduleTableModel::Payment), "84");
  }

  // Goes through one prepayment in both types and takes it back. Typing plain digits also shows
  // that the field groups them itself.
  void aPrepaymentThroughThePanel() {
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QCOMPARE(f.find<nomorika::ui::EntryField>("PrepaymentAmount")->text(), "1,000,000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    // Rows before: 360. The prepayment saves 17 payments, the 1年5か月 checked below, which leaves
    // 343, and it takes a row of its own: 343 + 1 = 344.
    QCOMPARE(f.window.model()->rowCount(), 344);  // 343 payments and the prepayment
    // Row 36 counts from zero, so it comes straight after payment 36. The prepayment there is less
    // than the 1,000,000 entered: this type uses only as much as covers whole payments' principal,
    // here 976,880 yen.
    QCOMPARE(f.cell(36, ScheduleTableModel::Number), "繰上返済");
    QCOMPARE(f.cell(36, ScheduleTableModel::Payment), "976,880");
    QString result = f.find<QLabel>("PrepaymentResult")->text();
    QVERIFY2(result.contains("976,880 円") && result.contains("1年5か月") && result.contains("軽減利息"),
             qPrintable(result));
    // The prepayment follows payment 36 and so falls into the third year, index 2. Its amount
    // counts as principal repaid, which makes that year's bar higher than the second year's.
    const auto& principal = f.window.chart()->model().series[ScheduleChart::Principal].yen;
    QVERIFY(principal[2] > principal[1]);

    f.find<QRadioButton>("ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    // This type keeps the number of payments and lowers the payment: 360 payments and the
    // prepayment's row.
    QCOMPARE(f.window.model()->rowCount(), 361);
    QVERIFY2(f.find<QLabel>("PrepaymentResult")->text().contains("新しい毎月返済額 121,974 円"),
             qPrintable(f.find<QLabel>("PrepaymentResult")->text()));

    // Cancelling removes the prepayment and its result text together; the table is back to the
    // plain loan.
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCancel"), Qt::LeftButton);
    QCOMPARE(f.window.model()->rowCount(), 360);
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), "");
  }

  // Two refusals in a row, each with its own beep and reason. 50,000 yen is less than the 56,323
  // yen of principal in payment 37, so it cannot take the place of even one payment, and the table
  // keeps its 360 rows.
  void aRefusedPrepaymentBeepsAndLeavesTheTable() {
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);  // no amount
    QCOMPARE(f.beeps, 1);
    QVERIFY(!f.find<QLabel>("PrepaymentRefusal")->text().isEmpty());
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "50000");  // below the next principal
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 2);
    QVERIFY2(f.find<QLabel>("PrepaymentRefusal")->text().contains("37回目の元金"),
             qPrintable(f.find<QLabel>("PrepaymentRefusal")->text()));
    QCOMPARE(f.window.model()->rowCount(), 360);
  }

  // The first loan repays 30,000,000 / 420 = 71,428 yen of principal a month, rounded down. After
  // one payment 29,928,572 yen remain, and a prepayment of 29,928,300 leaves 272 yen for 419
  // payments, less than a yen each. In the second, a month's interest of 64,800,000 × 70.64 % / 12
  // = 3,814,560 yen is the whole rounded payment, so no principal is left to skip. The third is 1
  // yen over 1,188 payments, gone by payment 600.
  void aPrepaymentThatCannotWorkSaysWhy_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("roundDown");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("prepaid");
    QTest::addColumn<bool>("shorten");
    QTest::addColumn<QString>("reason");
    QTest::newRow("返済額軽減型 leaving payments under a yen")
        << int(Method::EqualPrincipal) << "30,000,000"
        << "35"
        << "1.5" << true << 1 << "29928300" << false
        << "残り419回の返済額が1円未満になります。残り 29,928,572 円 を全額返済するか、期間短縮型にして下さい。";
    QTest::newRow("期間短縮型 before payments with no principal")
        << int(Method::EqualInstallment) << "64,800,000"
        << "25"
        << "70.64" << false << 114 << "9780676" << true
        << "次の115回目の返済には元金の部分がないため、期間短縮型では返済期間が短くなりません。";
    QTest::newRow("after the loan is repaid")
        << int(Method::EqualPrincipal) << "1"
        << "99"
        << "1" << false << 600 << "1" << true << "600回目の返済で残高がなくなるため、繰上返済はできません。";
  }

  // Compares the reason word for word, as it carries figures worked out from the loan.
  void aPrepaymentThatCannotWorkSaysWhy() {
    QFETCH(int, method);
    QFETCH(QString, amount);
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(bool, roundDown);
    QFETCH(int, after);
    QFETCH(QString, prepaid);
    QFETCH(bool, shorten);
    QFETCH(QString, reason);
    ScheduleFixture f{LoanSnapshot{Method(method), amount.toStdString(), "", term.toStdString(), rate.toStdString()}};
    if (roundDown) f.find<QRadioButton>("RoundDown")->click();
    // Taken after the rounding has been chosen and before the prepayment is tried, so it is the
    // total that a refusal has to leave alone.
    const qlonglong total = f.window.schedule().totalPaid;
    f.find<QSpinBox>("PrepaymentAfter")->setValue(after);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), prepaid);
    f.find<QRadioButton>(shorten ? "ShortenTerm" : "ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>("PrepaymentRefusal")->text(), reason);
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), "");
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
  }

  // A fall of the rate keeps the payment until its review, so 1,000,000 yen at 10 % falling to 1 % ends at
  // payment 53 of 60; a 返済額軽減型 prepayment after payment 24 still spreads the rest over the term's 36.
  void aReducedPaymentIsSpreadOverTheTermLeft_data() {
    // After payment 24 there are 590,012 yen left. Prepaying 589,977 leaves 35 yen for 36 payments
    // and is refused; one yen less leaves 36, exactly a yen a payment, and is accepted.
    QTest::addColumn<QString>("prepaid");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("35 yen left: under a yen a payment")
        << "589977"
        << "残り36回の返済額が1円未満になります。残り 590,012 円 を全額返済するか、期間短縮型にして下さい。";
    QTest::newRow("36 yen left: a yen a payment") << "589976"
                                                  << "";
  }

  void aReducedPaymentIsSpreadOverTheTermLeft() {
    QFETCH(QString, prepaid);
    QFETCH(QString, refusal);
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "1,000,000", "", "5", "10"}};
    f.addRateChange(13, "1");
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    // Without a prepayment the loan ends at payment 53, so only 29 payments would follow payment
    // 24. Spread over those, 35 yen would still be more than a yen each; that it is refused shows
    // that the count used is the term's 60 - 24 = 36.
    QCOMPARE(f.window.schedule().rows.back().number, 53);
    f.find<QSpinBox>("PrepaymentAfter")->setValue(24);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), prepaid);
    f.find<QRadioButton>("ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, refusal.isEmpty() ? 0 : 1);
    QCOMPARE(f.find<QLabel>("PrepaymentRefusal")->text(), refusal);
    if (refusal.isEmpty()) {
      // Once accepted, the schedule runs to payment 60 again, the end of the term, and no longer
      // stops at 53.
      QCOMPARE(f.window.schedule().rows.back().number, 60);
      QVERIFY2(f.find<QLabel>("PrepaymentResult")->text().contains("新しい毎月返済額 1 円"),
               qPrintable(f.find<QLabel>("PrepaymentResult")->text()));
    }
  }

  // Both panels are off for the same reason and say it in their tooltips, as a disabled panel
  // cannot explain itself by a refusal. The loan after the loop shows the other side: equal
  // principal keeps the prepayment panel.
  void thePanelIsOffForAddOnAndBonusShares() {
    for (const auto& [loan, why] : {std::pair{LoanSnapshot{Method::AddOn, "1,000,000", "", "5", "3"},
                                              "アドオン方式では、利息が借入時に決まるため計算しません。"},
                                    std::pair{LoanSnapshot{Method::EqualInstallment, "1,000,000", "100,000", "5", "3"},
                                              "賞与返済分のある借入では計算しません。"}}) {
      ScheduleFixture f{loan};
      auto* panel = f.window.prepaymentPanel();
      QVERIFY(!panel->isEnabled());
      QCOMPARE(panel->toolTip(), QString::fromUtf8(why));
      QCOMPARE(f.window.rateChangePanel()->toolTip(), QString::fromUtf8(why));
    }
    ScheduleFixture principal{LoanSnapshot{Method::EqualPrincipal, "1,000,000", "", "5", "3"}};
    QVERIFY(principal.window.prepaymentPanel()->isEnabled());
  }

  // Add-on interest is charged on the full amount for the whole term, 1,000,000 × 3 % × 5 =
  // 150,000 yen, although the debt falls every month. Against the money really owed, that is a
  // higher annual rate, 5.64 %.
  void theSummaryGivesTheAddOnRealRate() {
    ScheduleFixture f{LoanSnapshot{Method::AddOn, "1,000,000", "", "5", "3"}};
    QLabel* summary = f.find<QLabel>("ScheduleSummary");
    QVERIFY2(summary->text().contains("実質年率 5.64％"), qPrintable(summary->text()));
    QVERIFY(summary->toolTip().contains("実質年率"));
    QVERIFY(f.find<QLabel>("ScheduleInputs")->text().contains("方式 アドオン"));
  }

  void ctrlCCopiesTheSelectionUnderItsColumnNames() {
    ScheduleFixture f{mortgage};
    auto* table = f.find<QTableView>("ScheduleTable");
    // The selection is given by its top left and bottom right cells: two rows by three columns.
    // The copied text has one line of names for those columns, then the rows, parted by tabs and
    // without thousands separators.
    QItemSelection cells{f.window.model()->index(0, ScheduleTableModel::Payment),
                         f.window.model()->index(1, ScheduleTableModel::Interest)};
    table->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // 75,000 is a month's interest on 30,000,000 at 3 %; the next, on 29,948,519.
    QCOMPARE(QApplication::clipboard()->text(), "返済額\t元金\t利息\n126481\t51481\t75000\n126481\t51610\t74871\n");
  }

  void csvHoldsTheViewShownForSpreadsheets_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QString>("header");
    QTest::newRow("Japanese") << Language::Japanese << "回,年目,返済額,元金,利息,年末残高";
    QTest::newRow("English") << Language::English << "No.,Year,Payment,Principal,Interest,Year-end balance";
  }
  // The expected lines are put together from yearlyRows(), with the label taken from the model so
  // that it follows the language in force.
  void csvHoldsTheViewShownForSpreadsheets() {
    QFETCH(Language, language);
    QFETCH(QString, header);
    InLanguage inLanguage{language};
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.find<QRadioButton>("ViewYearly")->click();
    f.savePath = dir.filePath("schedule.csv");
    QVERIFY(f.window.saveCsv());
    QByteArray bytes = readAll(f.savePath);
    // The file starts with the UTF-8 byte order mark, by which spreadsheets know the encoding;
    // without it Japanese headings may be read in another one. The three bytes are cut off before
    // the lines are compared.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QByteArray> lines = bytes.mid(3).split('\n');
    QCOMPARE(lines.size(), 1 + 30 + 1);  // header, 30 years, nothing after the last CRLF
    // Each line but the last must end in a carriage return, since the split was at the line feed
    // alone. The last entry is the empty rest behind the final line end.
    for (int i = 0; i + 1 < lines.size(); ++i) QVERIFY(lines[i].endsWith('\r'));
    QCOMPARE(QString::fromUtf8(lines[0]), header + "\r");
    std::vector<nomorika::ui::TableRow> years = nomorika::ui::yearlyRows(f.window.schedule());
    for (int year : {0, 29}) {
      const auto& y = years[std::size_t(year)];
      QCOMPARE(lines[year + 1].chopped(1), QStringLiteral("%1,%2,%3,%4,%5,%6")
                                               .arg(f.window.model()->labelOf(y))
                                               .arg(y.year)
                                               .arg(y.payment)
                                               .arg(y.principal)
                                               .arg(y.interest)
                                               .arg(y.balance)
                                               .toUtf8());
    }
    QCOMPARE(lines[30].chopped(1).split(',').last(), "0");
    QVERIFY(lines.back().isEmpty());
    QVERIFY(f.warnings.isEmpty());
  }

  // An empty path means that the dialogue was cancelled: no file, and no warning either, which the
  // count of exactly one after the second try also proves. That second try goes to a folder that
  // does not exist.
  void csvIsWrittenOnlyWhereTheDialogueSays() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.savePath.clear();  // cancelled
    QVERIFY(!f.window.saveCsv());
    QVERIFY(QDir{dir.path()}.isEmpty());
    f.savePath = dir.filePath("no-such-folder/schedule.csv");
    QVERIFY(!f.window.saveCsv());
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY(!QFile::exists(f.savePath));
  }

  // Uses the widest figures and the longest term so that the layout is strained in both views: 99
  // yearly rows, then 1,188 monthly ones.
  void thePdfHasItsPagesAndRenders() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method::EqualPrincipal, "9,999,999,999", "", "99", "100"}};
    f.find<QRadioButton>("ViewYearly")->click();
    f.savePath = dir.filePath("yearly.pdf");
    QVERIFY(f.window.savePdf());
    // pdfinfo prints the count in a line that begins with "Pages:", six characters, which mid(6)
    // skips. Without such a line the result is 0, and the checks on the count fail.
    auto pagesOf = [](const QString& path) {
      QProcess info;
      info.start("pdfinfo", {path});
      info.waitForFinished();
      for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
      }
      return 0;
    };
    int yearlyPages = pagesOf(f.savePath);
    QVERIFY2(yearlyPages >= 2 && yearlyPages <= 3, qPrintable(QString::number(yearlyPages)));
    // The page opens with the window's title, 返済予定表 – and the method; nothing else prints that word.
    QVERIFY2(pdfPages(f.savePath).front().contains("返済予定表"), qPrintable(pdfPages(f.savePath).front().left(300)));
    f.find<QRadioButton>("ViewMonthly")->click();
    f.savePath = dir.filePath("monthly.pdf");
    QVERIFY(f.window.savePdf());
    int monthlyPages = pagesOf(f.savePath);
    QVERIFY2(monthlyPages > 10, qPrintable(QString::number(monthlyPages)));
    // Text alone does not show that a page can be drawn, so poppler renders page 1 at a low
    // resolution. execute() gives the exit code, or a negative number if the program cannot be
    // started, so the test fails in that case too.
    QCOMPARE(
        QProcess::execute("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", f.savePath, dir.filePath("page")}), 0);
    // pdftoppm adds the page number to the name given, hence the wildcard.
    QVERIFY(!QDir{dir.path()}.entryList({"page*.png"}).isEmpty());
  }

  // The axis labels follow from the mortgage, in units of 10,000 yen. A year's payments are
  // 126,481 × 12 = 1,517,772 yen or 151.8 units, under a top of 160. The balance starts at 3,000
  // units, under 3,200, and the monthly payment of 12.6 fits under 16.0. A different loan in the
  // fixture would change these tops.
  void thePdfsFirstPageHoldsTheChart_data() {
    QTest::addColumn<bool>("printed");
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QStringList>("onFirst");
    QTest::addColumn<QStringList>("columns");
    // Each axis's top and middle labels too: 万円 of principal and interest, of the balance, of the payment.
    const QStringList axes{"160", "80", "3,200", "1,600", "16.0", "8.0"};
    const QStringList japanese =
        QStringList{"借入額 30,000,000 円", "返済総額", "元金", "利息", "年末残高", "毎月返済額", "年目"} + axes;
    const QStringList english =
        QStringList{"Amount: 30,000,000 yen", "Total repaid", "Principal", "Interest", "Balance",
                    "Monthly payment",        "Year"} +
        axes;
    QTest::newRow("PDF保存") << false << Language::Japanese << japanese << QStringList{"回", "返済額", "残高"};
    QTest::newRow("印刷, to a PDF printer")
        << true << Language::Japanese << japanese << QStringList{"回", "返済額", "残高"};
    QTest::newRow("PDF保存, English") << false << Language::English << english
                                      << QStringList{"No.", "Payment", "Balance"};
  }
  // Page 1: the loan and the chart; the table from page 2, its column names on every page.
  void thePdfsFirstPageHoldsTheChart() {
    // One body tests both ways to a PDF, saving and printing to a file, as both have to give the
    // same pages.
    QFETCH(bool, printed);
    QFETCH(Language, language);
    QFETCH(QStringList, onFirst);
    QFETCH(QStringList, columns);
    InLanguage inLanguage{language};
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    // Only the path of the route being tested is set. The other stays empty, which means
    // cancelled, so if the window asked the wrong dialogue the call would return false and fail.
    const QString path = dir.filePath("monthly.pdf");
    (printed ? f.printPath : f.savePath) = path;
    QVERIFY(printed ? f.window.print() : f.window.savePdf());
    // The options -f and -l name the first and the last page to read, so giving the same number
    // twice yields that one page.
    auto textOfPage = [&](int page) {
      QProcess text;
      text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
      text.waitForFinished();
      return QString::fromUtf8(text.readAllStandardOutput());
    };
    QString first = textOfPage(1);
    for (const QString& part : onFirst) QVERIFY2(first.contains(part), qPrintable(part + " not on page 1:\n" + first));
    // remove() strips the spaces from the string first itself, so "1 / 12" becomes "1/12" for the
    // match, and what is searched in it further down has no spaces. The word boundary keeps page
    // 11's "11/12" from passing for page 1.
    QRegularExpressionMatch foot = QRegularExpression{"\\b1/(\\d+)"}.match(first.remove(' '));
    QVERIFY2(foot.hasMatch(), qPrintable(first));
    const int pages = foot.captured(1).toInt();
    QVERIFY2(pages > 2, qPrintable(first));                      // 360 payments
    QVERIFY2(!first.contains("29,948,519"), qPrintable(first));  // the first row's balance
    // The second page, where the table starts, the one after it and the last: column names have to
    // be repeated on each.
    for (int page : {2, 3, pages}) {
      QString text = textOfPage(page);
      for (const QString& name : columns) {
        QVERIFY2(text.contains(name), qPrintable(QStringLiteral("page %1:\n").arg(page) + text));
      }
    }
    QVERIFY(textOfPage(2).contains("29,948,519"));
    // The chart stands two thirds as tall as the printed width, at least half of that its scale: the left axis's
    // middle label, 80, a sixth of the width below its top one, 160.
    const Page laidOut = pdfWords(path).value(0);
    // Gives the height of the first word that equals the label, or 0 if there is none. The labels
    // were looked for on page 1 above, so both should be found here.
    auto levelOf = [&](const QString& label) {
      for (const Word& word : laidOut.words) {
        if (word.text == label) return word.box.center().y();
      }
      return 0.0;
    };
    // The two margins of 15 mm are converted to points: 15 × 72 / 25.4 is 42.5. On A4, 595 points
    // wide, this leaves 510, so the labels have to stand more than 85 points apart.
    const double printedWidth = laidOut.size.width() - 2 * 15 * 72 / 25.4;
    QVERIFY2(levelOf("80") - levelOf("160") > printedWidth / 6,
             qPrintable(QStringLiteral("80 at %1, 160 at %2").arg(levelOf("80")).arg(levelOf("160"))));
  }

  // Samples the first year, one in between and the last for all four series, against the same
  // yearlyRows() on which the yearly table rests.
  void theChartHoldsTheYearlyFigures() {
    ScheduleFixture f{mortgage};
    std::vector<nomorika::ui::TableRow> years = nomorika::ui::yearlyRows(f.window.schedule());
    auto* chart = f.window.chart();
    // Reads the chart's model at every call and returns a copy, so the call after the change of
    // rounding sees the new figures and not those of before.
    auto series = [&](ScheduleChart::Series which) { return chart->model().series[which].yen; };
    QCOMPARE(chart->model().years(), 30);
    for (int year : {0, 9, 29}) {
      const auto& row = years[std::size_t(year)];
      QCOMPARE(series(ScheduleChart::Principal)[std::size_t(year)], row.principal);
      QCOMPARE(series(ScheduleChart::Interest)[std::size_t(year)], row.interest);
      QCOMPARE(series(ScheduleChart::Balance)[std::size_t(year)], row.balance);
      QCOMPARE(series(ScheduleChart::MonthlyPayment)[std::size_t(year)], row.monthlyPayment);
    }
    f.find<QRadioButton>("RoundDown")->click();
    QCOMPARE(series(ScheduleChart::Interest)[0],
             nomorika::ui::yearlyRows(*mortgage.schedule(Rounding::Down))[0].interest);
  }

  // Totals in yen with the payment rounded down. At one point more, the old payment still covers
  // the interest; at three points more it does not, and the shortfall piles up until the payment
  // is reviewed.
  void aRiseOfTheRateThroughThePanel_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<bool>("unpaid");
    QTest::newRow("+1 %: no interest goes unpaid") << 1 << 15'940'991LL << false;
    QTest::newRow("+3 %: 未払利息 until the review") << 3 << 21'043'742LL << true;
  }

  // The housing ministry's example, from the quick choices.
  void aRiseOfTheRateThroughThePanel() {
    QFETCH(int, points);
    QFETCH(qlonglong, total);
    QFETCH(bool, unpaid);
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "2.375"}};
    // The expected figures hold for rounding down, so that is chosen before the rise is applied.
    // The quick choice then enters its row and calculates with a single click.
    f.find<QRadioButton>("RoundDown")->click();
    QTest::mouseClick(f.find<QPushButton>(qPrintable(QStringLiteral("RiseBy%1").arg(points))), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
    QCOMPARE(f.window.model()->showsUnpaidInterest(), unpaid);
    // The column for unpaid interest appears only when some arises, which makes seven columns out
    // of six.
    QCOMPARE(f.window.model()->columnCount(), unpaid ? 7 : 6);
    QCOMPARE(f.find<QLabel>("UnpaidInterestWarning")->isVisibleTo(&f.window), unpaid);
    if (unpaid) {
      // Row 23 is payment 24, the twelfth at the raised rate. At 5.375 % a month's interest is
      // 43,755 yen against a payment of 38,865, so 4,890 yen go unpaid each month, and twelve
      // months make 58,680.
      QCOMPARE(f.cell(23, ScheduleTableModel::UnpaidInterest), "58,680");
      QVERIFY(f.find<QLabel>("UnpaidInterestWarning")
                  ->text()
                  .startsWith("金利上昇により未払利息が発生し、最終回に一括で支払います"));
    }
    QVERIFY2(f.find<QLabel>("ScheduleSummary")->text().contains("固定金利のまま 13,991,280 円"),
             qPrintable(f.find<QLabel>("ScheduleSummary")->text()));
    // The five-year steps show in the chart's payment line.
    const auto& payments = f.window.chart()->model().series[ScheduleChart::MonthlyPayment].yen;
    // Index 4 is the fifth year, still at the first payment. The review comes with payment 61, the
    // start of year six, and the new payment then holds for five years, so year seven equals year
    // six.
    QCOMPARE(payments[4], 38'865);
    QVERIFY(payments[5] > payments[4]);
    QCOMPARE(payments[6], payments[5]);

    // Taking the change back restores the total at a fixed rate, the same 13,991,280 yen the
    // summary quoted for comparison, and the extra column goes away.
    QTest::mouseClick(f.find<QPushButton>("RateChangeCancel"), Qt::LeftButton);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), 13'991'280LL);
    QCOMPARE(f.window.model()->columnCount(), 6);
  }

  // Row 12 is payment 13, the first at the higher rate. With the rule off it rises there and then,
  // so the interest is always covered and none is left unpaid.
  void withoutTheFiveYearRuleThePaymentFollowsAtOnce() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "2.375"}};
    f.find<QCheckBox>("FiveYearRule")->setChecked(false);
    QTest::mouseClick(f.find<QPushButton>("RiseBy3"), Qt::LeftButton);
    QVERIFY(f.window.schedule().rows[12].payment > f.window.schedule().rows[11].payment);
    QVERIFY(!f.window.model()->showsUnpaidInterest());
  }

  void rowsOfChangesCanBeAddedAndRemoved() {
    ScheduleFixture f{mortgage};
    QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    auto rows = f.window.findChildren<QWidget*>("RateChangeRow");
    QCOMPARE(rows.size(), 2);
    rows[0]->findChild<QSpinBox*>()->setValue(25);
    // A new row comes filled in with the loan's present rate, so the field is emptied first;
    // otherwise the typed digit would be added to it.
    rows[0]->findChild<nomorika::ui::EntryField*>()->clearAll();
    QTest::keyClicks(rows[0]->findChild<nomorika::ui::EntryField*>(), "4");
    rows[1]->findChild<QSpinBox*>()->setValue(121);
    rows[1]->findChild<nomorika::ui::EntryField*>()->clearAll();
    // The second row has a payment number but an empty rate, and that is enough to refuse the
    // whole calculation, although the first row is complete.
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);  // a rate is missing
    QCOMPARE(f.beeps, 1);
    QVERIFY(!f.find<QLabel>("RateChangeRefusal")->text().isEmpty());
    // The row is removed with its own button. The count of beeps stays at 1 afterwards, which
    // shows that the remaining row is accepted.
    QTest::mouseClick(rows[1]->findChild<QPushButton*>("RateChangeRemove"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    nomorika::RateChange change[] = {{25, "4"}};
    QCOMPARE(
        f.window.schedule().totalPaid,
        nomorika::scheduleEqualInstallmentVariable("30,000,000", "30", "3", Rounding::HalfUp, change, true)->totalPaid);
  }

  // Both panels make one plan: each 計算 keeps what the other computed, each
  // 取消 takes back only its own part.
  void aPrepaymentAndARateChangeMakeOnePlan() {
    ScheduleFixture f{mortgage};
    // The quick choice stands for a rate of 3 + 1 = 4 % from payment 13 and calculates at once;
    // the same change is written out in the plan below.
    QTest::mouseClick(f.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    QVERIFY(f.window.prepaymentPanel()->isEnabled());
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QVERIFY(f.window.rateChangePanel()->isEnabled());
    // The plan holds the amount as typed, 1,000,000 yen. How much of it is really used is for the
    // calculation to find, since it depends on the changed rate as well.
    nomorika::Plan plan{{{36, 1'000'000, nomorika::PrepaymentType::ShortenTerm}}, {{13, "4"}}, true};
    // Captures the plan by reference, so after the rate changes are cleared below, the same call
    // gives the schedule of the prepayment alone.
    auto both = [&] { return nomorika::scheduleEqualInstallmentPlan("30,000,000", "30", "3", Rounding::HalfUp, plan); };
    QCOMPARE(f.window.schedule().totalPaid, both()->totalPaid);
    QCOMPARE(f.window.schedule().rows.size(), both()->rows.size());
    QTest::mouseClick(f.find<QPushButton>("RateChangeCancel"), Qt::LeftButton);
    plan.rateChanges.clear();
    QCOMPARE(f.window.schedule().totalPaid, both()->totalPaid);
    // Now the other way round: the rate change is put back and the prepayment is cancelled, so
    // only the rise may remain and the prepayment's result text has to be empty.
    QTest::mouseClick(f.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCancel"), Qt::LeftButton);
    nomorika::RateChange rise[] = {{13, "4"}};
    QCOMPARE(
        f.window.schedule().totalPaid,
        nomorika::scheduleEqualInstallmentVariable("30,000,000", "30", "3", Rounding::HalfUp, rise, true)->totalPaid);
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), "");
    ScheduleFixture addOn{LoanSnapshot{Method::AddOn, "1,000,000", "", "5", "3"}};
    QVERIFY(!addOn.window.rateChangePanel()->isEnabled());
  }

  // Five places that cannot take the file, for each of two formats, make ten rows. The reason is a
  // part of the warning that fits only this kind of failure.
  void aFailedSaveSaysWhyAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    for (const char* format : {"csv", "pdf"}) {
      QTest::addRow("%s over a file on a full disk", format) << format << "full disk, replacing"
                                                             << "書き込みが途中で失敗しました";
      QTest::addRow("%s new on a full disk", format) << format << "full disk, new"
                                                     << "書き込みが途中で失敗しました";
      QTest::addRow("%s in a folder that is not there", format) << format << "no folder"
                                                                << "がありません";
      QTest::addRow("%s under a file, not a folder", format) << format << "under a file"
                                                             << "はフォルダーではありません";
      QTest::addRow("%s new in a folder that cannot be written", format) << format << "read-only folder"
                                                                         << "書き込む権限がありません";
    }
  }

  // A 35-year yearly view is smaller than a file's buffer: it reaches the disk
  // only when the file is flushed, so a failed flush must not pass for a save.
  void aFailedSaveSaysWhyAndKeepsTheOldFile() {
    QFETCH(QString, format);
    QFETCH(QString, place);
    QFETCH(QString, reason);
    // possible is a constant of the platform, so this skips the full-disk rows only; the folder
    // rows still run everywhere they can.
    if (place.startsWith("full disk") && !FullDisk::possible) QSKIP("no stand-in for a full disk here");
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "30,000,000", "", "35", "1.5"}};
    f.find<QRadioButton>("ViewYearly")->click();
    // The old content goes to disk before the limit is in force, so it is written whole;
    // afterwards it serves to prove that the file was not touched.
    const QByteArray before = "an earlier schedule\r\n";
    const bool replacing = place == "full disk, replacing";
    f.savePath = dir.filePath("schedule." + format);
    if (replacing) QVERIFY(writeAll(f.savePath, before));
    if (place == "no folder") f.savePath = dir.filePath("gone/schedule." + format);
    if (place == "under a file") {
      // Makes a plain file and then uses its name as if it were a folder in the save path.
      QVERIFY(writeAll(dir.filePath("plain"), before));
      f.savePath = dir.filePath("plain/schedule." + format);
    }
    if (place == "read-only folder") {
#ifdef Q_OS_WIN
      // Qt maps the read-only flag of a Windows folder to its permissions, but that flag does not
      // stop new files in it, so there would be nothing to fail.
      QSKIP("a folder's read-only mark does not keep files out of it on Windows");
#endif
      // A folder of this user's without write permission; the superuser may write in any, but not in /proc/sys.
      QDir{dir.path()}.mkdir("locked");
      // Reading and entering stay allowed and only writing is taken away, so the save fails for
      // lack of permission and not because the folder cannot be seen.
      QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
      QString locked =
          QFileInfo{dir.filePath("locked")}.isWritable() ? QStringLiteral("/proc/sys") : dir.filePath("locked");
      // Where neither the locked folder nor the system one will do, as for a superuser on a system
      // without it, the case cannot be set up and is skipped.
      if (QFileInfo{locked}.isWritable() || !QFileInfo{locked}.isDir()) QSKIP("no folder here that cannot be written");
      f.savePath = locked + "/schedule." + format;
    }
    bool saved = false;
    {
      // The optional is filled only for the full-disk rows. Its block ends right after the save,
      // which lifts the limit before the checks read files and the test framework writes its log.
      std::optional<FullDisk> full;
      if (place.startsWith("full disk")) full.emplace();
      saved = format == "csv" ? f.window.saveCsv() : f.window.savePdf();
    }
    QVERIFY(!saved);
    // One failure gives exactly one warning, not one per attempt or per layer that noticed it.
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings[0].startsWith(QDir::toNativeSeparators(f.savePath) + " に保存できませんでした。"),
             qPrintable(f.warnings[0]));
    QVERIFY2(f.warnings[0].contains(reason), qPrintable(f.warnings[0]));
    // The sentence that the old file is unchanged belongs only where there was an old file; in the
    // other rows it has to be absent.
    QCOMPARE(f.warnings[0].contains("元のファイルは変更していません"), replacing);
    if (replacing) {
      QCOMPARE(readAll(f.savePath), before);
    } else {
      QVERIFY(!QFileInfo::exists(f.savePath));
    }
    // Nothing half-written is left beside it.
    QStringList left = QDir{dir.path()}.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Hidden files are listed as well, as a temporary file might be one. What may remain is the
    // old schedule when replacing, or the plain file used as a folder; the locked folder does not
    // count, since only files are listed.
    QCOMPARE(left.size(), replacing || place == "under a file" ? 1 : 0);
  }

  void printingToAFileIsSavingAPdf_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("written whole") << false;
    QTest::newRow("a full disk keeps the old file and says so") << true;
  }

  // Printing to a PDF file has to keep the promises of saving: the chosen view, the file replaced
  // as a whole or not at all, and a warning when it fails.
  void printingToAFileIsSavingAPdf() {
    QFETCH(bool, fullDisk);
    if (fullDisk && !FullDisk::possible) QSKIP("no stand-in for a full disk here");
    if (!havePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.find<QRadioButton>("ViewYearly")->click();
    const QString path = dir.filePath("printed.pdf");
    QVERIFY(writeAll(path, "an earlier print"));
    // Runs when the window asks for a printer, so the job's name has to be set before the dialogue
    // opens. The fixture treats a set printTo as a choice made, whatever printPath holds.
    f.printTo = [&](QPrinter& printer) {
      QCOMPARE(printer.docName(), f.window.windowTitle());  // as the print queue names the job
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    };
    bool printed = false;
    {
      std::optional<FullDisk> full;
      if (fullDisk) full.emplace();
      printed = f.window.print();
    }
    QCOMPARE(printed, !fullDisk);
    QCOMPARE(f.warnings.size(), fullDisk ? 1 : 0);
    if (fullDisk) {
      QCOMPARE(readAll(path), "an earlier print");
      QVERIFY(f.warnings[0].contains("元のファイルは変更していません"));
      // On the full disk the file still holds the old text, which is no PDF, so there are no pages
      // to read.
      return;
    }
    // The view shown: the yearly rows, not the monthly ones.
    QString text = pdfPages(path).join('\n');
    // The last of the 30 yearly rows covers payments 29 × 12 + 1 = 349 to 360.
    QVERIFY2(text.contains("年末残高") && text.contains("349–360"), qPrintable(text));
    // With MultilineOption the ^ matches at the start of each line, so this counts the lines that
    // begin with a range of payments: one for each year.
    QCOMPARE(text.count(QRegularExpression{"^\\s*\\d+–\\d+\\s", QRegularExpression::MultilineOption}), 30);
  }

  // The buttons do what their captions say: each file where the dialogue says.
  void theButtonsSaveAndPrint() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.printTo = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(dir.filePath("printed.pdf"));
    };
    // savePath is set for each button, but printing takes its path from printTo. Saving and
    // printing thus end in three different files, and a button wired to the wrong action leaves
    // its own file absent.
    for (auto [button, file] :
         {std::pair{"SaveCsv", "saved.csv"}, std::pair{"SavePdf", "saved.pdf"}, std::pair{"Print", "printed.pdf"}}) {
      f.savePath = dir.filePath(file);
      QTest::mouseClick(f.find<QPushButton>(button), Qt::LeftButton);
      // size() is 0 for a file that does not exist, so this covers a file never written and one
      // left empty.
      QVERIFY2(QFileInfo{dir.filePath(file)}.size() > 0, button);
    }
    QVERIFY(f.warnings.isEmpty());
    QCOMPARE(f.find<QLabel>("ScheduleNote")->palette().color(QPalette::WindowText), QColor(0x60, 0x60, 0x60));
  }

  void aPrinterThatCannotPrintIsReported() {
    ScheduleFixture f{mortgage};
    // A printer chosen by a name the system does not know: the dialogue says yes, but the job
    // cannot start.
    f.printTo = [](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName("nomorika-no-such-printer");
    };
    QVERIFY(!f.window.print());
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings[0].contains("印刷できませんでした"), qPrintable(f.warnings[0]));
    // With printTo empty the fixture falls back on printPath, which is empty too, and answers as a
    // cancelled dialogue. The count of warnings therefore has to stay at 1.
    f.printTo = nullptr;  // the dialogue cancelled: nothing to report
    QVERIFY(!f.window.print());
    QCOMPARE(f.warnings.size(), 1);
  }

  // The state is kept as an int in the table and cast back in the test. Idle after the job means
  // that it went through; Error and Aborted both mean that it did not.
  void aPrinterSaysWhetherItPrinted_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("printed");
    QTest::newRow("printed") << int{QPrinter::Idle} << true;
    QTest::newRow("the printer failed") << int{QPrinter::Error} << false;
    QTest::newRow("the job cancelled at the printer") << int{QPrinter::Aborted} << false;
  }

  // Every page goes to the printer; what became of the job shows in its state after.
  void aPrinterSaysWhetherItPrinted() {
    QFETCH(int, after);
    QFETCH(bool, printed);
    ScheduleFixture f{mortgage};
    // Declared before print() is called and alive until the test ends, as the QPrinter uses this
    // object without owning it.
    StandInPrinter printer{QPrinter::PrinterState(after)};
    f.printTo = [&](QPrinter& chosen) { printer.install(chosen); };
    QCOMPARE(f.window.print(), printed);
    QVERIFY2(printer.pages > 2, qPrintable(QString::number(printer.pages)));  // the chart's and 360 payments'
    // Page 1 holds the chart and no table, so it has no such rule; each later page has exactly
    // one. Four pages would give three rules.
    QCOMPARE(printer.pageWideRules, printer.pages - 1);  // under the column names on each page of the table
    QCOMPARE(f.warnings.size(), printed ? 0 : 1);
    if (!printed) QVERIFY2(f.warnings[0].contains("印刷できませんでした"), qPrintable(f.warnings[0]));
  }

  // 35 yearly rows fit one page, 420 monthly rows need many, and 60 rows run just over a page,
  // where a nearly empty last page is easiest to get wrong.
  void everyPdfPageHasItsColumnsRowsAndNumber_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("yearly");
    QTest::newRow("yearly, the table on one page") << "35" << true;
    QTest::newRow("many pages, monthly") << "35" << false;
    QTest::newRow("five years, a page and a few rows") << "5" << false;
  }

  // Every payment once, in order, under the column names, on pages numbered
  // "n / N", the last one not blank.
  void everyPdfPageHasItsColumnsRowsAndNumber() {
    QFETCH(QString, term);
    QFETCH(bool, yearly);
    if (!havePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method::EqualPrincipal, "30,000,000", "", term.toStdString(), "1.5"}};
    if (yearly) f.find<QRadioButton>("ViewYearly")->click();
    f.savePath = dir.filePath("schedule.pdf");
    QVERIFY(f.window.savePdf());
    QStringList pages = pdfPages(f.savePath);
    QVERIFY(!pages.isEmpty());
    // A table row starts with a payment number or a range, then the year, then a figure, and the
    // first number is captured: "13–24 2 1,234" gives 13. The page number "2 / 12" does not match
    // because of its slash.
    const QRegularExpression rowStart{"^\\s*(\\d+)(–\\d+)?\\s+\\d+\\s+[\\d,]+", QRegularExpression::MultilineOption};
    QList<int> numbers;
    // The balance column has a longer name in the yearly view, hence the optional part; one
    // pattern serves both.
    const QRegularExpression columnNames{"回\\s+年目\\s+返済額\\s+元金\\s+利息\\s+(年末)?残高"};
    for (int page = 0; page < pages.size(); ++page) {
      QVERIFY2(
          pages[page].contains(QRegularExpression{QStringLiteral("\\b%1 ?/ ?%2\\b").arg(page + 1).arg(pages.size())}),
          qPrintable(pages[page].right(300)));
      // The first page holds the loan and the chart; the table runs from the second.
      QCOMPARE(pages[page].contains(columnNames), page > 0);
      if (page == 0) continue;
      // Remembers how many rows the earlier pages had, so that a page with column names but no
      // rows is noticed.
      int before = numbers.size();
      for (auto match = rowStart.globalMatch(pages[page]); match.hasNext();)
        numbers << match.next().captured(1).toInt();
      QVERIFY2(numbers.size() > before, qPrintable(QStringLiteral("page %1 has no rows").arg(page + 1)));
    }
    QCOMPARE(numbers.size(), f.window.model()->rowCount());
    // Together with the count above, this proves that no row is lost, doubled or out of order over
    // the page breaks. In the yearly view the third row, i = 2, begins with payment 2 × 12 + 1 =
    // 25.
    for (int i = 0; i < numbers.size(); ++i) QCOMPARE(numbers[i], yearly ? i * 12 + 1 : i + 1);

    // Nothing runs into the page number at the foot or past the margins.
    const QList<Page> laidOut = pdfWords(f.savePath);
    QCOMPARE(laidOut.size(), pages.size());
    for (const Page& page : laidOut) {
      double footTop = 0;
      // The word that starts lowest on the page belongs to the page number, so its top marks where
      // the foot begins.
      for (const Word& word : page.words) footTop = std::max(footTop, word.box.top());
      QStringList foot;  // the words on the page number's line
      for (const Word& word : page.words) {
        // 30 points are about 10.6 mm, less than the margin of 15 mm, which leaves room for boxes
        // slightly wider than their glyphs.
        QVERIFY2(word.box.left() >= 30 && word.box.right() <= page.size.width() - 30, qPrintable(word.text));
        // A word that starts above the foot also has to end above it; otherwise the last row would
        // run into the page number.
        if (word.box.top() < footTop) QVERIFY2(word.box.bottom() < footTop, qPrintable(word.text));
        if (word.box.bottom() > footTop) foot << word.text;
      }
      QVERIFY2(QRegularExpression{"^\\d+ / \\d+$"}.match(foot.join(' ')).hasMatch(), qPrintable(foot.join(' ')));
    }
    // The columns span the page: the last one's figures end at the right margin of 15 mm.
    const double rightMargin = 15 * 72 / 25.4;
    // Starts with the second page, as the first has the chart and not the table. On A4 the
    // rightmost figure has to end beyond about 548 points, which is 595 less the margin of 42.5
    // and 5 points of tolerance.
    for (int page = 1; page < laidOut.size(); ++page) {
      double right = 0;
      for (const Word& word : laidOut[page].words) right = std::max(right, word.box.right());
      QVERIFY2(right > laidOut[page].size.width() - rightMargin - 5, qPrintable(QString::number(right)));
    }
  }

  // Two ways to make a heading line long: many changes listed one after the other, and figures of
  // ten digits.
  void longHeadingLinesWrapOnThePage_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("changes");
    QTest::newRow("six rate changes and the rules") << "30,000,000"
                                                    << "1.5" << 6;
    QTest::newRow("ten-digit totals") << "9,999,999,999"
                                      << "0.001" << 1;
  }

  void longHeadingLinesWrapOnThePage() {
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    QFETCH(int, changes);
    if (!havePoppler()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, amount.toStdString(), "", "35", rate.toStdString()}};
    // The changes come five years apart, from payments 13, 73 and so on; six of them end at
    // payment 313, whose text is looked for below. The rates rise from 3.125 % by a point each and
    // always have three decimals, which makes the line as long as possible.
    for (int i = 0; i < changes; ++i) f.addRateChange(13 + 60 * i, QString::number(3.125 + i, 'f', 3));
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    f.savePath = dir.filePath("schedule.pdf");
    QVERIFY(f.window.savePdf());
    QString first = withoutSpaces(pdfPages(f.savePath).value(0));
    const Schedule& s = f.window.schedule();
    QVERIFY2(first.contains("うち利息" + nomorika::ui::groupedYen(s.totalInterest) + "円"), qPrintable(first));
    QVERIFY2(first.contains("（5年ルール・125%ルール適用）"), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("%1回目から").arg(13 + 60 * (changes - 1))), qPrintable(first));
    QVERIFY2(first.contains("借入額" + amount + "円"), qPrintable(first));
    // A line that fits takes one line: the loan's line and the payment's follow one another.
    const QList<Word>& words = pdfWords(f.savePath).value(0).words;
    // The words for the monthly payment stand in the chart's legend as well, so the highest match
    // on the page is taken. Without a match the box stays null, which is checked before it is
    // used.
    auto topmost = [&](const QString& start) {  // the heading's, above the chart's legend
      QRectF box;
      for (const Word& word : words) {
        if (word.text.startsWith(start) && (box.isNull() || word.box.top() < box.top())) box = word.box;
      }
      return box;
    };
    const QRectF loan = topmost("借入額"), payment = topmost("毎月返済額");
    QVERIFY(!loan.isNull() && !payment.isNull());
    // Lines that follow directly are a little over one line height apart. A limit of 1.6 lets
    // normal spacing pass but not an empty or wrapped line in between, which would make it about
    // two.
    QVERIFY2(payment.top() - loan.top() < 1.6 * loan.height(),
             qPrintable(QStringLiteral("%1 after %2").arg(payment.top()).arg(loan.top())));
    // A line that wraps takes the room of all its lines: nothing on the page is drawn over another thing.
    for (qsizetype i = 0; i < words.size(); ++i) {
      // Compares each pair of words once. Boxes of neighbours may touch or share a sliver, so less
      // than one point of overlap in either direction is let through.
      for (qsizetype j = i + 1; j < words.size(); ++j) {
        const QRectF both = words[i].box.intersected(words[j].box);
        QVERIFY2(both.width() < 1 || both.height() < 1, qPrintable(words[i].text + " over " + words[j].text));
      }
    }
  }

  // However many rate changes and prepayments, the window fits a 1366 × 768
  // screen: long heading lines wrap and the rows scroll inside their panel.
  void theWindowFitsASmallScreenWithManyRateChanges() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "9,999,999,999", "", "35", "0.001"}};
    f.find<QTabWidget>("ScheduleTools")->setCurrentWidget(f.window.rateChangePanel());
    f.window.show();
    // minimumSizeHint() is the smallest size the layout accepts, so a window that needs more than
    // the screen cannot be made to fit by the user. Events are handled first, since labels and
    // rows just changed may not have been laid out yet.
    auto fits = [&](const char* when) {
      QApplication::processEvents();
      QSize needed = f.window.minimumSizeHint();
      QVERIFY2(needed.width() <= 1366 && needed.height() <= 768,
               qPrintable(QStringLiteral("%1: %2 × %3").arg(when).arg(needed.width()).arg(needed.height())));
    };
    // The last row is payment 13 + 12 × 11 = 145 at 12.125 %, the text looked for in the summary
    // below.
    for (int i = 0; i < 12; ++i) f.addRateChange(13 + 12 * i, QStringLiteral("%1.125").arg(i + 1));
    fits("twelve rows typed");
    QVERIFY(f.find<QScrollArea>("RateChangeRows")->verticalScrollBar()->maximum() > 0);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    fits("twelve changes computed");
    QVERIFY(f.find<QLabel>("ScheduleSummary")->text().contains("145回目から 12.125％"));

    f.find<QTabWidget>("ScheduleTools")->setCurrentWidget(f.window.prepaymentPanel());
    // The panel opens with one row of its own, so eleven clicks make twelve.
    for (int i = 0; i < 11; ++i) QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    auto rows = f.window.findChildren<QWidget*>("PrepaymentRow");
    for (int i = 0; i < rows.size(); ++i) {
      // Each row starts at a different payment, 6 to 17, and repeats every year, so twelve rows
      // turn into well over a hundred prepayments. Every other one lowers the payment instead of
      // shortening the term, so that both types are mixed in one plan.
      rows[i]->findChild<QSpinBox*>("PrepaymentAfter")->setValue(6 + i);
      rows[i]->findChild<nomorika::ui::EntryField*>()->setText("30000000");
      rows[i]->findChild<QCheckBox*>()->setChecked(true);  // every year to the end
      if (i % 2) rows[i]->findChild<QRadioButton*>("ReducePayment")->setChecked(true);
    }
    fits("twelve prepayment rows typed");
    QVERIFY(f.find<QScrollArea>("PrepaymentRows")->verticalScrollBar()->maximum() > 0);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QVERIFY(f.window.schedule().prepayments.size() > 100);
    fits("hundreds of prepayments computed");
  }

  // from holds the payment number for the rate at the same position. The last case puts another
  // row between the two that clash, so the message has to name rows 1 and 3 and not just
  // neighbours.
  void eachRefusedRateRowSaysWhy_data() {
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<QList<int>>("from");
    QTest::addColumn<QString>("reason");
    QTest::newRow("three points") << QStringList{"2", "1.2.3"} << QList<int>{13, 25}
                                  << "2行目の年利「1.2.3」は数として読めません。";
    QTest::newRow("a point alone") << QStringList{"."} << QList<int>{13} << "1行目の年利「.」は数として読めません。";
    QTest::newRow("above 100 %") << QStringList{"100.5"} << QList<int>{13} << "1行目の年利が100％を超えています。";
    QTest::newRow("two rates at one payment")
        << QStringList{"2", "3", "4"} << QList<int>{13, 25, 13} << "1行目と3行目は、どちらも13回目からの年利です。";
  }

  // A refused row leaves the loan as it was: the total is compared with the same loan without any
  // changes.
  void eachRefusedRateRowSaysWhy() {
    QFETCH(QStringList, rates);
    QFETCH(QList<int>, from);
    QFETCH(QString, reason);
    ScheduleFixture f{mortgage};
    for (int i = 0; i < rates.size(); ++i) f.addRateChange(from[i], rates[i]);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>("RateChangeRefusal")->text(), reason);
    QCOMPARE(f.window.schedule().totalPaid, mortgage.schedule(Rounding::HalfUp)->totalPaid);
  }

  // A bonus share of "0" has to count as none, or both panels would be off as for a real share.
  // The 344 rows are the same as for the mortgage with an empty share.
  void aBonusShareOfNoYenIsNoBonusShare() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "30,000,000", "0", "30", "3"}};
    QVERIFY(f.window.prepaymentPanel()->isEnabled());
    QVERIFY(f.window.rateChangePanel()->isEnabled());
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(f.window.model()->rowCount(), 344);
  }

  // After a 期間短縮型 prepayment the payments keep counting on from it, and
  // the last year ends with the last payment.
  void theRowsAfterAPrepaymentAreNumberedOn() {
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    const std::vector<nomorika::ScheduleRow>& rows = f.window.schedule().rows;
    // The prepayment's row bears the number of the payment it follows, 36. Up to there row i holds
    // payment i + 1; behind it the extra row makes index and number equal, which the loop checks
    // to the end.
    QCOMPARE(rows[36].number, 36);
    QVERIFY(rows[36].prepayment);
    for (std::size_t i = 37; i < rows.size(); ++i) QCOMPARE(rows[i].number, int(i));
    QCOMPARE(f.cell(35, ScheduleTableModel::Number), "36");
    QCOMPARE(f.cell(37, ScheduleTableModel::Number), "37");
    QCOMPARE(f.cell(343, ScheduleTableModel::Number), "343");
    // 28 full years are 336 payments, so payment 343 lies in year 29, and the yearly view ends
    // with a short year of seven payments, 337 to 343.
    QCOMPARE(f.cell(343, ScheduleTableModel::Year), "29");
    f.find<QRadioButton>("ViewYearly")->click();
    QCOMPARE(f.window.model()->rowCount(), 29);
    QCOMPARE(f.cell(28, ScheduleTableModel::Number), "337–343");
    QCOMPARE(f.cell(28, ScheduleTableModel::Balance), "0");
  }

  // Row 5 is payment 6, a bonus month; row 4 is not. The first year still has its bonus flag in
  // the yearly view, so the absence of a tint is the model's choice for that view and not a lost
  // flag.
  void onlyTheMonthlyViewTintsBonusMonths() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "30,000,000", "10,000,000", "35", "1.5"}};
    auto tint = [&](int row) {
      return f.window.model()->index(row, ScheduleTableModel::Payment).data(Qt::BackgroundRole);
    };
    QVERIFY(tint(5).isValid());
    QVERIFY(!tint(4).isValid());
    f.find<QRadioButton>("ViewYearly")->click();
    QVERIFY(!tint(0).isValid());
    QVERIFY(f.window.model()->rows()[0].bonus);
  }

  // Only the copy keys copy; the others move about the table as usual.
  void otherKeysMoveAboutTheTable() {
    ScheduleFixture f{mortgage};
    auto* table = f.find<QTableView>("ScheduleTable");
    // Keys go to the widget with the focus, and the arrow needs a current cell to start from. The
    // text put on the clipboard beforehand shows whether the key copied anything.
    table->setFocus();
    table->setCurrentIndex(f.window.model()->index(0, ScheduleTableModel::Payment));
    QApplication::clipboard()->setText("before");
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(QApplication::clipboard()->text(), "before");
  }

  void copyTakesOnlyTheCellsSelected() {
    ScheduleFixture f{mortgage};
    auto* table = f.find<QTableView>("ScheduleTable");
    table->setFocus();
    // visualRect() gives coordinates within the viewport, so the clicks are sent to the viewport
    // and not to the table, whose headers would shift them.
    QRect first = table->visualRect(f.window.model()->index(0, ScheduleTableModel::Payment));
    QRect third = table->visualRect(f.window.model()->index(2, ScheduleTableModel::Interest));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const nomorika::ScheduleRow& row = f.window.schedule().rows[2];
    // Two cells picked apart give the rectangle that encloses both, three rows by three columns.
    // Cells in it that were not selected stay empty, so the figures keep their places under the
    // names when pasted.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("返済額\t元金\t利息\n126481\t\t\n\t\t\n\t\t%1\n").arg(row.interest));
  }

  // An empty share is shown as 0 yen where the method allows one, while equal principal has no
  // such entry at all and the line leaves it out.
  void theInputsLineNamesTheBonusShareWhereTheMethodHasOne_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("line");
    QTest::newRow("元利均等 without a bonus share")
        << int(Method::EqualInstallment) << ""
        << "借入額 3,000,000 円　内、賞与 0 円　期間 5 年　利率 3 ％　方式 元利均等";
    QTest::newRow("アドオン with a bonus share")
        << int(Method::AddOn) << "500,000"
        << "借入額 3,000,000 円　内、賞与 500,000 円　期間 5 年　利率 3 ％　方式 アドオン";
    QTest::newRow("元金均等, which has none") << int(Method::EqualPrincipal) << ""
                                              << "借入額 3,000,000 円　期間 5 年　利率 3 ％　方式 元金均等";
  }

  void theInputsLineNamesTheBonusShareWhereTheMethodHasOne() {
    QFETCH(int, method);
    QFETCH(QString, bonus);
    QFETCH(QString, line);
    ScheduleFixture f{LoanSnapshot{Method(method), "3,000,000", bonus.toStdString(), "5", "3"}};
    QCOMPARE(f.find<QLabel>("ScheduleInputs")->text(), line);
  }

  // Without a stand-in, a warning is a message box over the window.
  void theDesktopsWarningIsAMessageBox() {
    QString title, text;
    // The warning blocks in its own event loop until it is closed, so the answer has to be queued
    // beforehand. The timer fires inside that loop, reads the box and accepts it, which lets
    // warn() return. If no box is open then, title and text stay empty and the comparison fails.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
      }
    });
    QWidget owner;
    nomorika::ui::PlatformEffects{}.warn(&owner, "保存できませんでした。");
    QCOMPARE(title, "返済予定表");
    QCOMPARE(text, "保存できませんでした。");
    // Holds until the end of the test, so the second box is opened in English and its title has to
    // follow.
    InLanguage english{Language::English};
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        title = box->windowTitle();
        box->accept();
      }
    });
    nomorika::ui::PlatformEffects{}.warn(&owner, "Could not save.");
    QCOMPARE(title, "Repayment schedule");
  }

  void theSummaryPutsEachFigureInItsPlace_data() {
    QTest::addColumn<QString>("bonus");
    QTest::newRow("no bonus share") << "";
    QTest::newRow("with a bonus share") << "10,000,000";
  }

  // Checks each label together with its figure, so that two figures changing places would be
  // noticed.
  void theSummaryPutsEachFigureInItsPlace() {
    QFETCH(QString, bonus);
    LoanSnapshot loan{Method::EqualInstallment, "30,000,000", bonus.toStdString(), "35", "1.5"};
    ScheduleFixture f{loan};
    const Schedule& s = f.window.schedule();
    QString summary = f.find<QLabel>("ScheduleSummary")->text();
    QVERIFY2(
        summary.contains(QStringLiteral("返済総額（予定表の合計） %1 円　うち利息 %2 円")
                             .arg(nomorika::ui::groupedYen(s.totalPaid), nomorika::ui::groupedYen(s.totalInterest))),
        qPrintable(summary));
    // As the main window shows them, to the yen.
    nomorika::Outcome shown = nomorika::calcEqualInstallment(loan.amount, loan.bonusShare, loan.term, loan.rate);
    // The first entry of the outcome is the monthly payment and the second the addition in bonus
    // months, both as finished text. They come from the function for the loan's figures alone, not
    // from the schedule's rows, so the two have to agree to the yen.
    QVERIFY2(summary.contains(QStringLiteral("毎月返済額 %1 円").arg(QString::fromStdString((*shown)[0]))),
             qPrintable(summary));
    QCOMPARE(summary.contains(QStringLiteral("賞与時加算額 %1 円").arg(QString::fromStdString((*shown)[1]))),
             !bonus.isEmpty());
    // The check above would also pass without a bonus share if the label were shown with another
    // figure; this one demands that the label itself is absent.
    QCOMPARE(summary.contains("賞与時加算額"), !bonus.isEmpty());
  }

  // Adds up the principal of payments 37 to 48, rows 36 to 47, and prepays exactly that. Twelve
  // payments are saved, and the text has to say a year without any months.
  void aPrepaymentOfTwelvePaymentsShortensByAYear() {
    ScheduleFixture f{mortgage};
    // A copy, because the window's own schedule is replaced once the prepayment is calculated.
    const Schedule fixed = f.window.schedule();
    std::int64_t twelve = 0;
    for (std::size_t i = 36; i < 48; ++i) twelve += fixed.rows[i].principal;
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), QString::number(twelve));
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.window.schedule().monthsShortened, 12);
    QVERIFY2(f.find<QLabel>("PrepaymentResult")->text().contains("返済期間 1年 短縮"),
             qPrintable(f.find<QLabel>("PrepaymentResult")->text()));
  }

  void theRateChangeResultSaysMoreOrLess_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("said");
    QTest::newRow("a rise costs more") << "4"
                                       << "多く返済します";
    QTest::newRow("a fall costs less") << "2"
                                       << "少なく返済します";
    QTest::newRow("the same rate again: 0 yen, not less") << "3"
                                                          << "多く返済します";
  }

  // The text gives the size of the difference without a sign, and the word after it tells the
  // direction. A difference of 0 takes the word for more.
  void theRateChangeResultSaysMoreOrLess() {
    QFETCH(QString, rate);
    QFETCH(QString, said);
    ScheduleFixture f{mortgage};
    QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    f.window.findChild<QWidget*>("RateChangeRow")->findChild<nomorika::ui::EntryField*>()->setText(rate);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    std::int64_t difference = f.window.schedule().totalPaid - mortgage.schedule(Rounding::HalfUp)->totalPaid;
    QString result = f.find<QLabel>("RateChangeResult")->text();
    QVERIFY2(!result.contains("未払利息"), qPrintable(result));  // none arises
    QVERIFY2(
        result.contains(
            QStringLiteral("固定金利のままより %1 円 %2").arg(nomorika::ui::groupedYen(std::abs(difference)), said)),
        qPrintable(result));
  }

  // The first rise to 3 % is small; the second to 5.5 % exceeds what the payment covers before its
  // review. Row 11 lies before both changes and has no unpaid interest, while row 30, payment 31,
  // has some.
  void theUnpaidInterestWarningFollowsEveryChange() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "2.375"}};
    for (auto [from, rate] : {std::pair{13, "3"}, std::pair{25, "5.5"}}) f.addRateChange(from, rate);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QVERIFY(f.window.schedule().rows[11].unpaidInterest == 0 && f.window.schedule().rows[30].unpaidInterest > 0);
    QVERIFY(f.find<QLabel>("UnpaidInterestWarning")->isVisibleTo(&f.window));
  }

  // 10,000 yen over 35 years at 1 %, rising to 4 % a payment before the review, which the 125 % rule caps.
  void theUnpaidInterestWarningShowsFromOneYen_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<qlonglong>("unpaid");
    QTest::newRow("to 4 %: 1 yen unpaid") << "4" << 1LL;
    QTest::newRow("to 2 %: none") << "2" << 0LL;
  }

  // By payment 60 about 8,800 yen are owed. At 4 % a month's interest is 29 yen against a payment
  // of 28, so one yen stays unpaid; at 2 % it is about 15 yen and the payment covers it.
  void theUnpaidInterestWarningShowsFromOneYen() {
    QFETCH(QString, rate);
    QFETCH(qlonglong, unpaid);
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "10,000", "", "35", "1"}};
    f.addRateChange(60, rate);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    std::int64_t most = 0;
    // The largest amount standing in any row, the figure the tooltip speaks of.
    for (const nomorika::ScheduleRow& each : f.window.schedule().rows) most = std::max(most, each.unpaidInterest);
    QCOMPARE(qlonglong(most), unpaid);
    auto* warning = f.find<QLabel>("UnpaidInterestWarning");
    QCOMPARE(warning->isVisibleTo(&f.window), unpaid > 0);
    if (unpaid > 0) QCOMPARE(warning->toolTip(), "未払利息は最も多いときで 1 円 になります。");
  }

  // Collects the limits of both panels on loans chosen so that each sits right at the edge.
  void thePanelsKeepTheirLimits() {
    ScheduleFixture f{mortgage};
    QCOMPARE(f.find<QSpinBox>("PrepaymentAfter")->maximum(), 359);  // one before the last payment
    QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    auto* count = f.window.findChildren<QSpinBox*>("PrepaymentCount").back();
    QCOMPARE(count->value(), 1);  // a new row is one prepayment
    // A QSpinBox pulls a value below its minimum up to the minimum, so 0 becomes 1.
    count->setValue(0);
    QCOMPARE(count->value(), 1);  // a row's yearly count is one at the least
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);  // no rows
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>("RateChangeRefusal")->text(), "金利が変わる回と年利を入力して下さい。");
    QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    auto* row = f.window.findChild<QWidget*>("RateChangeRow");
    // A new row proposes payment 13, the start of the second year, and the loan's present rate.
    QCOMPARE(row->findChild<QSpinBox*>()->value(), 13);
    QCOMPARE(row->findChild<nomorika::ui::EntryField*>()->text(), "3");

    ScheduleFixture ministry{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "2.375"}};
    QTest::mouseClick(ministry.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    QTest::mouseClick(ministry.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    // The quick choice replaces the two rows that were added, so one is left, with 2.375 + 1 =
    // 3.375 %.
    QTest::mouseClick(ministry.find<QPushButton>("RiseBy1"), Qt::LeftButton);  // in place of the rows typed
    QCOMPARE(ministry.window.findChildren<QWidget*>("RateChangeRow").size(), 1);
    QCOMPARE(ministry.window.findChild<QWidget*>("RateChangeRow")->findChild<nomorika::ui::EntryField*>()->text(),
             "3.375");
    // A zero after the point stays: 2.05 % + 2 % is 4.05 %, not 4.5 %.
    ScheduleFixture small{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "2.05"}};
    QTest::mouseClick(small.find<QPushButton>("RiseBy2"), Qt::LeftButton);
    QCOMPARE(small.window.findChild<QWidget*>("RateChangeRow")->findChild<nomorika::ui::EntryField*>()->text(), "4.05");
    // A rise may reach 100 %, the highest rate there is, but not pass it.
    ScheduleFixture high{LoanSnapshot{Method::EqualInstallment, "10,000,000", "", "30", "99"}};
    // 99 + 1 is exactly 100 and is accepted; two points more would pass 100, so the next click is
    // refused with a beep.
    QTest::mouseClick(high.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    QCOMPARE(high.beeps, 0);
    QCOMPARE(high.window.findChild<QWidget*>("RateChangeRow")->findChild<nomorika::ui::EntryField*>()->text(), "100");
    QTest::mouseClick(high.find<QPushButton>("RiseBy2"), Qt::LeftButton);
    QCOMPARE(high.beeps, 1);

    // One year has 12 payments, so there is no payment 13 from which the rate could rise. The
    // click is refused, and no row is left behind.
    ScheduleFixture oneYear{LoanSnapshot{Method::EqualInstallment, "1,000,000", "", "1", "3"}};
    QTest::mouseClick(oneYear.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    QCOMPARE(oneYear.beeps, 1);
    QVERIFY(!oneYear.find<QLabel>("RateChangeRefusal")->text().isEmpty());
    QVERIFY(oneYear.window.findChildren<QWidget*>("RateChangeRow").isEmpty());
    QCOMPARE(oneYear.window.model()->columnCount(), 6);
  }

  // 100,000 yen over a year at 1.5 %: the next principal is 8,286 yen billed
  // half up and 8,287 rounded down, so 8,286 no longer buys a payment.
  void aRoundingThatVoidsThePrepaymentClearsIt() {
    const LoanSnapshot loan{Method::EqualInstallment, "100,000", "", "1", "1.5"};
    ScheduleFixture f{loan};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(1);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "8286");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(f.window.model()->rowCount(), 12);  // 11 payments and the prepayment
    f.find<QRadioButton>("RoundDown")->click();
    const Schedule down = *loan.schedule(Rounding::Down);
    // The number of rows does not tell the two states apart: it was 11 payments and a prepayment,
    // and now it is 12 payments. That is why the total and the row at index 1 are checked too.
    QCOMPARE(f.window.model()->rowCount(), 12);
    QCOMPARE(f.window.schedule().totalPaid, down.totalPaid);
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), "");
    QVERIFY(!f.find<QLabel>("PrepaymentRefusal")->text().isEmpty());
    QVERIFY(!f.window.model()->rows()[1].prepayment);
    QVERIFY(f.window.rateChangePanel()->isEnabled());
    // The prepayment would be valid again under this rounding, but it was cleared and is not
    // brought back; the schedule is the plain loan.
    f.find<QRadioButton>("RoundHalfUp")->click();  // it stays gone
    QCOMPARE(f.window.schedule().totalPaid, loan.schedule(Rounding::HalfUp)->totalPaid);
  }

  // The cases also list what must not be said. 56,323 yen is exactly the principal of payment 37
  // and saves one month; 2,995,737 yen covers fifty payments, 4 years and 2 months. The last
  // amount exceeds the debt, so the loan ends after payment 36 and the remaining 324 payments, 27
  // years, are saved.
  void thePrepaymentResultSaysWhatHappened_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");
    const int shorten = int(nomorika::PrepaymentType::ShortenTerm),
              reduce = int(nomorika::PrepaymentType::ReducePayment);
    QTest::newRow("期間短縮型") << shorten << "1000000"
                                << QStringList{"繰上返済額 976,880 円", "入力額より少なく", "返済期間 1年5か月 短縮"}
                                << QStringList{"完済", "新しい毎月返済額"};
    QTest::newRow("返済額軽減型") << reduce << "1000000"
                                  << QStringList{"繰上返済額 1,000,000 円", "新しい毎月返済額 121,974 円"}
                                  << QStringList{"完済", "入力額より少なく", "短縮", "延長"};
    QTest::newRow("期間短縮型 of one payment's principal")
        << shorten << "56323" << QStringList{"繰上返済額 56,323 円", "返済期間 1か月 短縮"}
        << QStringList{"新しい毎月返済額"};
    QTest::newRow("期間短縮型 of fifty payments' principal")
        << shorten << "2995737" << QStringList{"返済期間 4年2か月 短縮"} << QStringList{"新しい毎月返済額"};
    QTest::newRow("a pay-off") << reduce << "99999999" << QStringList{"残りを一括で完済します。", "返済期間 27年 短縮"}
                               << QStringList{"入力額より少なく", "新しい毎月返済額"};
  }

  void thePrepaymentResultSaysWhatHappened() {
    QFETCH(int, type);
    QFETCH(QString, amount);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), amount);
    // The radio button is chosen explicitly for both types, so the test does not depend on which
    // is the default.
    f.find<QRadioButton>(type == int(nomorika::PrepaymentType::ShortenTerm) ? "ShortenTerm" : "ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QString result = f.find<QLabel>("PrepaymentResult")->text();
    for (const QString& text : said) QVERIFY2(result.contains(text), qPrintable(result));
    for (const QString& text : notSaid) QVERIFY2(!result.contains(text), qPrintable(result));
  }

  // A year's monthly payment is its first ordinary one, neither a bonus month's
  // nor a prepayment's; the year is marked for either.
  void eachYearKeepsItsMonthlyPaymentAndMarks() {
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(24);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "5000000");
    f.find<QRadioButton>("ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    const Schedule& s = f.window.schedule();
    std::vector<nomorika::ui::TableRow> years = nomorika::ui::yearlyRows(s);
    // The second year's payment is that of payment 13 in row 12. The prepayment of 5,000,000 after
    // payment 24 belongs to the same year, as its mark shows, but must not pass for a monthly
    // payment.
    QCOMPARE(years[1].monthlyPayment, s.rows[12].payment);
    QVERIFY(years[1].prepayment && !years[0].prepayment && !years[2].prepayment);
    // The third year is the first with the lowered payment.
    QCOMPARE(years[2].monthlyPayment, s.newPayment);
    f.find<QRadioButton>("ViewYearly")->click();
    QVERIFY(f.window.model()->index(1, ScheduleTableModel::Payment).data(Qt::BackgroundRole).isValid());
    QVERIFY(!f.window.model()->index(2, ScheduleTableModel::Payment).data(Qt::BackgroundRole).isValid());

    Schedule bonus =
        *LoanSnapshot{Method::EqualInstallment, "30,000,000", "10,000,000", "35", "1.5"}.schedule(Rounding::HalfUp);
    std::vector<nomorika::ui::TableRow> bonusYears = nomorika::ui::yearlyRows(bonus);
    QVERIFY(bonusYears[0].bonus && !bonusYears[0].prepayment);
    QCOMPARE(bonusYears[0].monthlyPayment, bonus.rows[0].payment);
    // Shows that the sample is a real test: the sixth payment is a bonus month and larger, so
    // taking the wrong row for the year's payment would be noticed.
    QVERIFY(bonus.rows[5].bonus && bonus.rows[5].payment > bonus.rows[0].payment);
  }

  // Opening and closing a window leaves no object of it behind, even one that
  // Qt's own caches still point at.
  void everyTextFitsItsBox_data() { nomorika::test::addLanguageRows(); }
  // Two loans, one with the panels in use and one with them off. Each tab is brought to the front
  // in turn, because the texts of a hidden page have no final size to compare.
  void everyTextFitsItsBox() {
    QFETCH(Language, language);
    InLanguage inLanguage{language};
    for (const LoanSnapshot& loan : {mortgage, LoanSnapshot{Method::AddOn, "3,000,000", "500,000", "5", "3"}}) {
      ScheduleFixture f{loan};
      f.window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f.window));
      for (int tab = 0; tab < f.find<QTabWidget>("ScheduleTools")->count(); ++tab) {
        f.find<QTabWidget>("ScheduleTools")->setCurrentIndex(tab);
        QApplication::processEvents();
        QStringList cut = nomorika::test::cutTexts(&f.window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
      }
    }
  }

  // A switch of language while the window is open says everything again from what the window holds: the loan,
  // the plan and every figure stay as they were; the heading, the summary, the table's names, the chart and the
  // panels' last messages follow the language.
  void aSwitchOfLanguageKeepsThePlanAndSaysItAgain() {
    ScheduleFixture f{mortgage};
    QTest::mouseClick(f.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    f.find<QRadioButton>("ViewYearly")->click();
    // A refusal under a result: the changes' rate is gone, the plan computed before stays.
    f.find<nomorika::ui::EntryField>("RateChangeRate")->clearAll();
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    // The order matters for the indexes used below: 0 is the title, 1 the inputs, 2 the summary, 3
    // and 4 the two results, 5 the refusal. The column names start at 6, followed by the first
    // row's label and the title of the chart's first axis.
    auto texts = [&] {
      QStringList all{f.window.windowTitle()};
      for (const char* name :
           {"ScheduleInputs", "ScheduleSummary", "PrepaymentResult", "RateChangeResult", "RateChangeRefusal"}) {
        all << f.find<QLabel>(name)->text();
      }
      for (int column = 0; column < f.window.model()->columnCount(); ++column) {
        all << f.window.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
      }
      all << f.cell(0, ScheduleTableModel::Number) << f.window.chart()->model().axes[0].title;
      return all;
    };
    // Starts at the year's column, since the first one holds a label that changes with the
    // language; the rest are figures and have to stay the same.
    auto figures = [&] {
      QStringList all;
      for (int row = 0; row < f.window.model()->rowCount(); ++row) {
        for (int column = ScheduleTableModel::Year; column < f.window.model()->columnCount(); ++column)
          all << f.cell(row, column);
      }
      return all;
    };
    auto* table = f.find<QTableView>("ScheduleTable");
    table->selectionModel()->select(f.window.model()->index(3, ScheduleTableModel::Payment),
                                    QItemSelectionModel::ClearAndSelect);
    const QStringList japanese = texts(), shown = figures();
    // The plan as it would be saved, taken before the switch to be compared byte for byte at the
    // end.
    const QByteArray plan = nomorika::ui::planFileBytes(f.window.saved());
    QVERIFY2(japanese[5] == "年利を入力して下さい。" && japanese[4].contains("多く返済します。"),
             qPrintable(japanese.join('\n')));

    // Switched to English and back within the test, with the texts read in both languages. The
    // checks on figures, selection and entries therefore come after two switches, and the Japanese
    // texts must return unchanged.
    nomorika::test::useLanguage(Language::English);
    const QStringList english = texts();
    nomorika::test::useLanguage(Language::Japanese);
    QCOMPARE(texts(), japanese);

    QCOMPARE(english[0], "Repayment schedule - Equal installments (元利均等)");
    QCOMPARE(english[1],
             "Amount: 30,000,000 yen, of which bonus: 0 yen / Term: 30 years / Rate: 3% / Method: Equal "
             "installments (元利均等)");
    // Each pair is an index into the texts and words expected there. The prepayment comes to
    // 974,621 yen here and not the 976,880 of the plain mortgage, because the rate change alters
    // the principal of the payments it replaces.
    for (const auto& [line, words] :
         {std::pair{2, "Total repaid (sum of the schedule): "},
          std::pair{2, "Rate changes: from payment 13: 4%; five-year rule (5年ルール)"},
          std::pair{2, "1 prepayment of 974,621 yen: after payment 36: 974,621 yen"}, std::pair{3, "Interest saved: "},
          std::pair{4, "You repay "}, std::pair{5, "Enter the annual rate."}}) {
      QVERIFY2(english[line].contains(QString::fromUtf8(words)), qPrintable(english[line]));
    }
    QCOMPARE(english.mid(6), (QStringList{"No.", "Year", "Payment", "Principal", "Interest", "Year-end balance",
                                          "1 to 12", "Principal, interest (10,000 yen)"}));
    // Nothing Japanese outside the terms in brackets, and no full-width marks.
    const QStringList missed = nomorika::test::notEnglish(english);
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
    QCOMPARE(figures(), shown);
    QCOMPARE(table->selectionModel()->selectedIndexes(),
             QModelIndexList{f.window.model()->index(3, ScheduleTableModel::Payment)});
    QCOMPARE(f.find<nomorika::ui::EntryField>("PrepaymentAmount")->text(), "1,000,000");
    QCOMPARE(f.find<QSpinBox>("PrepaymentAfter")->value(), 36);
    QVERIFY(f.find<QRadioButton>("ViewYearly")->isChecked());
    QCOMPARE(nomorika::ui::planFileBytes(f.window.saved()), plan);  // the file does not depend on the language
  }

  // The dialogues' captions and filters, the file name suggested and the warning of a failed save, in English.
  void theSavesSpeakTheLanguage() {
    InLanguage english{Language::English};
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    // The folder does not exist, so each of the three saves below fails after its dialogue was
    // asked; the fixture notes caption, name and filter before it answers.
    f.savePath = dir.filePath("no-such-folder/schedule.csv");
    QVERIFY(!f.window.saveCsv());
    QCOMPARE(f.asked[0], "Save CSV");
    QCOMPARE(QFileInfo{f.asked[1]}.fileName(), "repayment-schedule_equal-installments_30000000yen_30years_3%.csv");
    QCOMPARE(f.asked[2], "CSV (*.csv)");
    QCOMPARE(f.warnings.value(0),
             QStringLiteral("Could not save %1.\nThe folder %2 does not exist.")
                 .arg(QDir::toNativeSeparators(f.savePath), QDir::toNativeSeparators(dir.filePath("no-such-folder"))));
    QVERIFY(!f.window.savePdf());
    QCOMPARE(f.asked[0], "Save PDF");
    QVERIFY(!f.window.savePlan());
    QCOMPARE(f.asked[0], "Save");
    QCOMPARE(f.asked[2], "nomorika-loan plans (*.nomorika.json)");
    // openPath is empty, so the dialogue counts as cancelled and only its captions are looked at.
    f.find<QPushButton>("OpenPlan")->click();
    QCOMPARE(f.asked[0], "Open");
    QCOMPARE(f.asked[2], "nomorika-loan plans (*.nomorika.json)");
  }

  void aClosedWindowLeavesNoObjectBehind() {
    QStringList lost = nomorika::test::lostByOpeningAndClosing([] { return new ScheduleWindow{mortgage, {}}; });
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
  }

  // From the main window: the page shown, a snapshot, a beep where the
  // method refuses.
  void theMenuOpensTheScheduleOfThePageShown() {
    Fixture f;
    auto* schedule = f.find<QAction>("Schedule");
    QCOMPARE(schedule->text(), "返済予定表");
    QCOMPARE(schedule->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // No entries have been made yet, so the first try is refused with a beep and no window opens.
    schedule->trigger();
    QCOMPARE(f.beeps, 1);
    QVERIFY(f.window.findChildren<ScheduleWindow*>("ScheduleWindow").isEmpty());

    // Entries for the three pages in the order of their fields. The middle one, equal principal,
    // has no field for a bonus share and so one text fewer.
    const QStringList pageTexts[] = {
        {"20000000", "", "30", "1.5"}, {"20000000", "30", "1.5"}, {"20000000", "", "3", "1.5"}};
    for (int page : {0, 2}) {
      f.find<QTabWidget>("SSTab1")->setCurrentIndex(page);
      f.type(pageNames[page].fields, pageTexts[page]);
      schedule->trigger();
      auto* opened = f.window.findChildren<ScheduleWindow*>("ScheduleWindow").back();
      QCOMPARE(opened->windowTitle(), page == 0 ? "返済予定表 – 元利均等" : "返済予定表 – アドオン");
      QVERIFY(opened->isVisible());
      // Deleted at once, so that the search after the next page finds only the window just opened
      // and takes no older one for it.
      delete opened;
    }
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    f.type(pageNames[1].fields, pageTexts[1]);
    // Triggered twice: each call opens a window of its own and none is used again.
    schedule->trigger();
    schedule->trigger();
    auto windows = f.window.findChildren<ScheduleWindow*>("ScheduleWindow");
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), "返済予定表 – 元金均等");
    // The schedule is found as a child of the main window and yet has to be a window in its own
    // right, not a part inside it.
    QVERIFY(windows[0]->isWindow());
    f.field("txtMoney2")->clearAll();
    QTest::keyClicks(f.field("txtMoney2"), "1000");
    // The first principal is 20,000,000 / 360 = 55,556 yen, rounded. It stays after the amount in
    // the main window is changed to 1,000, so an open schedule keeps the loan it was given.
    QCOMPARE(windows[0]->model()->index(0, ScheduleTableModel::Principal).data().toString(), "55,556");
    QCOMPARE(f.beeps, 1);
  }

  // The table's model keeps the rules item views and screen readers rely on: a cell has no rows or columns of its
  // own, in either view and with every column shown.
  void theTablesModelKeepsTheItemModelRules_data() {
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<bool>("rise");
    QTest::newRow("monthly") << false << false;
    QTest::newRow("yearly, with 未払利息") << true << true;
  }

  void theTablesModelKeepsTheItemModelRules() {
    QFETCH(bool, yearly);
    QFETCH(bool, rise);
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "30,000,000", "", "35", "1.5"}};
    if (yearly) f.find<QRadioButton>("ViewYearly")->click();
    if (rise) QTest::mouseClick(f.find<QPushButton>("RiseBy3"), Qt::LeftButton);
    ScheduleTableModel* model = f.window.model();
    // The tester checks the model when it is attached and again on each signal; with this mode a
    // broken rule counts as a failure of the running test.
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    const QModelIndex cell = model->index(0, 0);
    QVERIFY(cell.isValid());
    QCOMPARE(model->rowCount(cell), 0);
    QCOMPARE(model->columnCount(cell), 0);
    // Called through the base class, where hasChildren() is public, as views call it.
    QVERIFY(!static_cast<QAbstractItemModel*>(model)->hasChildren(cell));
  }

  // A switch of language announces every column's name and every row's 回, as the rules allow: an empty
  // model announces no rows.
  void aSwitchOfLanguageAnnouncesEveryHeaderAndRow_data() {
    QTest::addColumn<bool>("empty");
    QTest::newRow("the window's schedule") << false;
    QTest::newRow("a model without rows") << true;
  }

  void aSwitchOfLanguageAnnouncesEveryHeaderAndRow() {
    QFETCH(bool, empty);
    ScheduleFixture f{mortgage};
    ScheduleTableModel standalone;
    ScheduleTableModel* model = empty ? &standalone : f.window.model();
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // The spies are attached before the switch so that they catch its very first signal; front()
    // then reads that one, whatever follows when the block ends.
    QSignalSpy headers{model, &ScheduleTableModel::headerDataChanged};
    QSignalSpy cells{model, &ScheduleTableModel::dataChanged};
    {
      InLanguage english{Language::English};
      if (empty) model->retranslate();  // the window retranslates its own
    }
    QVERIFY(!headers.isEmpty());
    QCOMPARE(headers.front().at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(headers.front().at(1).toInt(), 0);
    QCOMPARE(headers.front().at(2).toInt(), model->columnCount() - 1);
    if (empty) {
      // Announcing changed cells needs a valid first and last cell, which a model without rows
      // does not have, so no such signal may be sent.
      QVERIFY(cells.isEmpty());
      return;
    }
    QVERIFY(!cells.isEmpty());
    QCOMPARE(cells.front().at(0).toModelIndex(), model->index(0, ScheduleTableModel::Number));
    // From the first row to the last, but only in the column of labels: the figures do not change
    // with the language.
    QCOMPARE(cells.front().at(1).toModelIndex(), model->index(model->rowCount() - 1, ScheduleTableModel::Number));
  }

  // The PDF's document information names the schedule and the program that made it.
  void thePdfNamesItsScheduleAndItsMaker() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.savePath = dir.filePath("schedule.pdf");
    QVERIFY(f.window.savePdf());
    QProcess info;
    info.start("pdfinfo", {f.savePath});
    info.waitForFinished();
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo prints a field to a line, so ^ and $ have to match at line ends, and the blanks
    // after the field's name vary in number.
    QVERIFY2(said.contains(QRegularExpression{"^Title: +返済予定表 – 元利均等$", QRegularExpression::MultilineOption}),
             qPrintable(said));
    QVERIFY2(said.contains(QRegularExpression{"^Creator: +nomorika-loan$", QRegularExpression::MultilineOption}),
             qPrintable(said));
  }

  // The heading's texts can be selected and copied, as the figures of the main window can.
  void theHeadingCanBeSelected() {
    ScheduleFixture f{mortgage};
    for (const char* name : {"ScheduleInputs", "ScheduleSummary"}) {
      QVERIFY2(f.find<QLabel>(name)->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), name);
    }
  }

  // The platform's close shortcut (Ctrl+W) closes the window.
  void theCloseShortcutClosesTheWindow() {
    // Made with new and without a parent, because closing the window is expected to delete it; a
    // local object would be destroyed twice. The QPointer turns null when that happens.
    auto* window = new ScheduleWindow{mortgage, nomorika::ui::PlatformEffects{}};
    QPointer<ScheduleWindow> alive{window};
    window->show();
    // A shortcut works only in the active window, so the key must not be sent before that.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, QKeySequence::Close);
    QVERIFY(!window->isVisible());
    // A deferred deletion is carried out by the event loop, not by the close itself, which is why
    // the pointer could still be used in the line above. Asking for this type of event by name has
    // it done now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive.isNull());  // nothing of it stays behind
  }

  // Each choice and button of the window says in its tooltip what it does.
  void eachControlSaysWhatItDoes_data() {
    // The tips are compared in full, as their figures matter: the rise starts with payment 13, and
    // reviews come at 61 and 121, five years of 60 payments apart.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("四捨五入") << "RoundHalfUp"
                              << "円未満を四捨五入します（計算画面と同じ）。";
    QTest::newRow("切り捨て") << "RoundDown"
                              << "円未満を切り捨てます（多くの金融機関の請求と同じ）。";
    QTest::newRow("ファイル保存") << "SavePlan"
                                  << "借入の条件と繰上返済・金利の変化を、あとで開けるファイルに保存します。";
    QTest::newRow("開く") << "OpenPlan"
                          << "保存したファイルを、新しい返済予定表で開きます。";
    QTest::newRow("+1％") << "RiseBy1"
                          << "13回目から、年利を今より 1％ 高くして計算します。";
    QTest::newRow("+3％") << "RiseBy3"
                          << "13回目から、年利を今より 3％ 高くして計算します。";
    QTest::newRow("5年ルール・125%ルール")
        << "FiveYearRule"
        << "5年ルール：金利が変わっても、毎月の返済額は5年ごと（61回目、121回目…）にしか見直しません。\n"
           "125%ルール：見直し後の返済額は、それまでの1.25倍までです。\n"
           "返済額で払いきれない利息は未払利息となり、最終回に一括で支払います。\n"
           "これらのルールのない金融機関では外して下さい。";
    QTest::newRow("子育て・若者夫婦世帯")
        << "CreditChildRearing"
        << "19歳未満の子のいる世帯、または夫婦のどちらかが40歳未満の世帯です。一部の住宅で借入限度額が上乗せされます。";
    QTest::newRow("取得対価") << "CreditPrice"
                              << "住宅と土地の取得対価。借入額より少ないと、控除の対象額はこの額までです（任意）。";
  }

  void eachControlSaysWhatItDoes() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    ScheduleFixture f{mortgage};
    QCOMPARE(f.find<QWidget>(name.toUtf8().constData())->toolTip(), tip);
  }

  // 元金均等's payment falls month by month, so the heading gives the first and
  // the last; the others pay the same each month and give that one.
  void theHeadingGivesThePaymentsAsTheMethodMakesThem_data() {
    QTest::addColumn<int>("method");
    QTest::newRow("元利均等: the monthly payment") << int(Method::EqualInstallment);
    QTest::newRow("元金均等: the first and the last") << int(Method::EqualPrincipal);
    QTest::newRow("アドオン: the monthly payment") << int(Method::AddOn);
  }

  // The first line of the summary is compared as a whole, so a payment too many or too few is
  // noticed. The last payment is read from the last row, which may differ from the others by
  // rounding.
  void theHeadingGivesThePaymentsAsTheMethodMakesThem() {
    QFETCH(int, method);
    ScheduleFixture f{LoanSnapshot{Method(method), "3,000,000", "", "5", "3"}};
    const std::vector<nomorika::ScheduleRow>& rows = f.window.schedule().rows;
    auto yen = [](std::int64_t amount) { return nomorika::ui::groupedYen(amount) + " 円"; };
    const QString payments =
        Method(method) == Method::EqualPrincipal
            ? QStringLiteral("初回返済額 %1　最終回返済額 %2").arg(yen(rows.front().payment), yen(rows.back().payment))
            : QStringLiteral("毎月返済額 %1").arg(yen(rows.front().payment));
    QCOMPARE(f.find<QLabel>("ScheduleSummary")->text().split('\n').front(), payments);
  }
};

// The include after this line brings in the code that Qt's moc generates for the test class; it is
// needed here because a class with Q_OBJECT is declared in a source file and not in a header.
NOMORIKA_OFFSCREEN_TEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"

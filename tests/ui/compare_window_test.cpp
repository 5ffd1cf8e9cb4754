/*
 * Drives the comparison and refinancing window by keys, list choices and button clicks, and checks
 * the figures, refusals, files and texts that come out. A test typically makes a CompareFixture,
 * feeds "name=text" entries to type(), which finds the controls by object name, and reads the
 * results back by name and offer letter. The window reaches dialogs, beeps and warnings through
 * effects that the fixture replaces, so a test sets a path first, acts, and then looks at what was
 * recorded. Whole windows are compared through stateOf() and differences(), whose texts depend on
 * the language, so both sides have to be read in the same one.
 */
#include "ui/compare/compare_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "schedule/schedule.h"
#include "tests/ui/language_fixture.h"
#include "tests/ui/live_objects.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/chart/chart.h"
#include "ui/compare/refinance_page.h"
#include "ui/entry_field.h"
#include "ui/main_window.h"
#include "ui/result_figure.h"
#include "ui/style.h"

using nomorika::Method;
using nomorika::test::Fixture;
using nomorika::test::InLanguage;
using nomorika::test::useLanguage;
using nomorika::ui::Chart;
using nomorika::ui::ChartModel;
using nomorika::ui::CompareWindow;
using nomorika::ui::EntryField;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ResultFigure;

namespace {

using Figures = QHash<QString, QString>;

// With an offer's letter added these are object names: "Result0" + 'A' is the monthly payment of
// offer A. The order is the order of the figures in every expected list below, and six empty
// strings, QStringList(6), stand for an offer without results.
const QStringList resultNames{"Result0", "Result1", "Result2", "Result3", "Result4", "Result5"};
// The values are the digits in the names above: GrandTotal is 4, so it belongs to Result4A,
// Result4B and so on.
enum { Monthly, Total, Interest, Costs, GrandTotal, Difference };

// A 比較・借り換え window on its own, whose beeps, save paths and warnings are the test's.
struct CompareFixture {
  // The members that the effects write to stand before window. Members are built in order of
  // declaration and destroyed in reverse, so they exist before the window is made and outlast it.
  int beeps = 0;
  // A test sets savePath or openPath before it saves or opens. An empty savePath plays the user
  // who cancels the dialog.
  QString savePath, suggestedPath, openPath;
  QStringList warnings;
  // The snapshot is empty, so the first offer starts as blank as the second and a test sees only
  // what it typed itself.
  CompareWindow window{effects(), LoanSnapshot{Method::EqualInstallment, "", "", "", ""}};

  // Runs while window is still being built, and the lambdas keep this, so the fixture has to stay
  // at its address for as long as the window lives.
  nomorika::ui::PlatformEffects effects() {
    nomorika::ui::PlatformEffects effects;
    effects.beep = [this] { ++beeps; };
    // Reads savePath at the moment of the call, which lets a test set it long after the window was
    // made. The suggested name is kept so that a test can check it.
    effects.chooseSavePath = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
      suggestedPath = suggested;
      return savePath;
    };
    effects.chooseOpenPath = [this](QWidget*, const QString&, const QString&, const QString&) { return openPath; };
    effects.warn = [this](QWidget*, const QString& message) { warnings << message; };
    return effects;
  }
  // Looks through the whole tree below the window, so a control is found whichever tab or row it
  // is in. A missing name or a wrong class ends the whole run with qFatal: QVERIFY would leave
  // only this helper, and it has no value to return.
  template <typename T>
  T* find(const QString& name) {
    auto* child = window.findChild<T*>(name);
    if (!child) qFatal("no %s in the 比較・借り換え window", qPrintable(name));
    return child;
  }
  // For controls that may rightly be absent, such as those of a removed column, where find() would
  // end the run.
  bool has(const QString& name) { return window.findChild<QWidget*>(name) != nullptr; }
  EntryField* field(const QString& name) { return find<EntryField>(name); }
  QString figure(const QString& name) { return find<ResultFigure>(name)->text(); }
  // Gives the six figures of one column in the order of resultNames, so that a row of expected
  // texts can be compared in one step.
  QStringList results(QChar offer) {
    QStringList shown;
    for (const QString& name : resultNames) shown << figure(name + offer);
    return shown;
  }
  QString refusal(QChar offer) { return find<QLabel>(QStringLiteral("Refusal") + offer)->text(); }
  // Types "name=text" pairs, each over the field's own text, as keys; "name=#n" chooses a list's nth entry
  // and "name=on"/"name=off" sets a switch.
  void type(const QStringList& entries) {
    // Entries take effect one after the other, and a later one for the same name wins: offerA
    // followed by "RateA=0.6" leaves 0.6. Tests rely on the order too, for instance to type a tax
    // before they change the amount again.
    for (const QString& entry : entries) {
      // Splits at the first '=': "FeePercentA=2.2" gives "FeePercentA" and "2.2", and
      // "StampDutyA=" gives an empty text, which empties the field and types nothing.
      QString name = entry.section('=', 0, 0), text = entry.section('=', 1);
      if (auto* choice = window.findChild<QComboBox*>(name)) {
        // Drops the '#', so "#1" chooses index 1, the second entry. Choosing by index keeps the
        // same entries usable in both languages.
        choice->setCurrentIndex(text.mid(1).toInt());
      } else if (auto* box = window.findChild<QCheckBox*>(name)) {
        box->setChecked(text == "on");
      } else {
        // A name that is no list and no switch is taken for a field, and field() ends the run if
        // there is none, so a misspelt name cannot pass unnoticed.
        field(name)->setFocus();
        field(name)->clearAll();
        // Sent as single keys and not with setText, so the field's own rules on characters and
        // length apply as they do for a user.
        QTest::keyClicks(field(name), text);
      }
    }
  }
  // "38,579,007" gives 38579007. An empty figure gives 0, so a test that cares whether a figure is
  // shown compares its text instead.
  std::int64_t yen(const QString& name) { return figure(name).remove(',').toLongLong(); }
};

// What every control and figure of a window shows, by name: two windows alike show the same.
QHash<QString, QString> stateOf(const QWidget& window) {
  // Keyed by object name, so two windows can be compared whatever order their children were made
  // in.
  QHash<QString, QString> state;
  for (auto* field : window.findChildren<EntryField*>()) state[field->objectName()] = field->text();
  for (auto* choice : window.findChildren<QComboBox*>()) state[choice->objectName()] = choice->currentText();
  for (auto* box : window.findChildren<QCheckBox*>()) {
    state[box->objectName()] = box->isChecked() ? "on" : "off";
    // Whether a switch can be used is state of its own: the five-year rule is switched off for use
    // when the method is 元金均等, while its tick is a separate matter.
    state[box->objectName() + ".enabled"] = box->isEnabled() ? "on" : "off";
  }
  for (auto* figure : window.findChildren<ResultFigure*>()) state[figure->objectName()] = figure->text();
  for (auto* label : window.findChildren<QLabel*>()) {
    // Labels without a name are the fixed captions. They would share one empty key and overwrite
    // each other, so they are left to captionsOf().
    if (!label->objectName().isEmpty()) state[label->objectName()] = label->text();
  }
  return state;
}

// The names whose state differs between two windows, with both states.
QStringList differences(const QWidget& window, const QWidget& other) {
  QHash<QString, QString> one = stateOf(window), two = stateOf(other);
  QStringList differing;
  // Goes through the names of the first window. A name the second window lacks reads as an empty
  // text there, so it is listed when the first has something to show for it.
  for (auto i = one.cbegin(); i != one.cend(); ++i) {
    if (two.value(i.key()) != i.value()) differing << i.key() + ": " + i.value() + " / " + two.value(i.key());
  }
  // A QHash has no fixed order, so the list is sorted to give the same failure message on each
  // run.
  differing.sort();
  return differing;
}

// A file that cannot be opened reads as empty, so the caller's check on the contents fails rather
// than this helper.
QByteArray readAll(const QString& path) {
  QFile file{path};
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Creates the file or replaces what it held, and reports true only when the count written equals
// the whole length. It makes no folder.
bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile file{path};
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every text the window shows or says, its chart's names too.
QStringList textsOf(const QWidget& window) {
  QStringList texts = nomorika::test::shownTexts(window);
  // The cast gives null when the chart is missing or of another class, and the window's other
  // texts are still returned. Axis titles and series names are read from the chart's model.
  if (auto* chart = dynamic_cast<const Chart*>(window.findChild<QWidget*>("CompareChart"))) {
    const ChartModel model = chart->model();
    for (const auto& axis : model.axes) texts << axis.title;
    for (const auto& series : model.series) texts << series.name;
  }
  return texts;
}

// The texts with Japanese outside parentheses, or punctuation that English does not use.
QStringList notEnglishTexts(const QWidget& window) { return nomorika::test::notEnglish(textsOf(window)); }

// The captions of the window's rows and figures: its labels without a name of their own.
QStringList captionsOf(const QWidget& window) {
  QStringList captions;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    // Named labels such as Verdict or RefusalA hold sentences that change with the input, and
    // stateOf() covers those.
    if (label->objectName().isEmpty()) captions << label->text();
  }
  return captions;
}

// The loan most tests start from: 35 years are 420 payments, and at 1.5 % rounded down the monthly
// payment is 91,855 yen, a number that comes back in many checks below.
const QStringList offerA{"AmountA=30000000", "TermA=35", "RateA=1.5"};

// A row of a table that runs in each language, its language the first column.
QTestData& rowIn(Language language, const char* name) {
  // Returns the row with its first cell filled, and the caller streams the rest. The language
  // column therefore has to be added before the others.
  return QTest::addRow("%s, %s", name, nomorika::test::nameOf(language)) << language;
}

// What is typed, and the refusal it brings in each language.
struct Refused {
  // Becomes part of the row's name together with the language, which keeps the rows of the two
  // languages apart.
  const char* name;
  QStringList typed;
  const char *japanese, *english;
};

// The columns language, typed and refusal, a row for each case in each language.
void addRefusalRows(std::initializer_list<Refused> cases) {
  // The language column comes first because rowIn() fills the first cell of the row with it.
  nomorika::test::addLanguageColumn();
  QTest::addColumn<QStringList>("typed");
  QTest::addColumn<QString>("refusal");
  // Crosses the cases with the languages: 11 cases make 22 rows, each typing the same entries and
  // expecting its own sentence.
  for (Language language : nomorika::test::bothLanguages) {
    for (const Refused& c : cases) {
      rowIn(language, c.name) << c.typed << QString::fromUtf8(language == Language::English ? c.english : c.japanese);
    }
  }
}

}  // namespace

// Qt Test runs each private slot as a test in the order they stand here. A slot ending in _data is
// not a test: it fills the table for the slot of the same name without the ending, which then runs
// once for each row.
class CompareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithEveryControlInItsPlace() {
    CompareFixture f;
    QCOMPARE(f.window.objectName(), "CompareWindow");
    QCOMPARE(f.window.windowTitle(), "比較・借り換え");
    QCOMPARE(f.window.font().pointSizeF(), 10.0);  // the interface font, as in the other tool windows
    auto* tabs = f.find<QTabWidget>("CompareTabs");
    QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1)}), QStringList({"比較", "借り換え"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(f.find<QComboBox>("CompareRounding")->currentText(), "切り捨て");
    QCOMPARE(f.window.offerCount(), 2);
    QVERIFY(f.find<QPushButton>("AddOffer")->isEnabled());
    QVERIFY(f.find<QPushButton>("SaveCsv")->isEnabled());
    // A line is drawn only for an offer that can be computed, and nothing has been typed yet.
    QVERIFY(f.find<Chart>("CompareChart")->model().series.empty());
    for (QChar offer : {'A', 'B'}) {
      // The greatest length each field takes, commas included: 9,999,999,999 is 10 digits and 3
      // commas, hence 13 for amounts and costs. A term or a year has 2 digits, so 99 is the most.
      const QHash<QString, int> fields = {{"Amount", 13},          {"Term", 2},       {"Rate", 6},
                                          {"ChangeYear", 2},       {"ChangeRate", 6}, {"FeePercent", 6},
                                          {"FeeYen", 13},          {"Guarantee", 13}, {"StampDuty", 13},
                                          {"RegistrationTax", 13}, {"Scrivener", 13}, {"OtherCosts", 13}};
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        EntryField* field = f.field(it.key() + offer);
        QCOMPARE(field->text(), "");
        QCOMPARE(field->maxLength(), it.value());
        QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
      }
      QCOMPARE(f.find<QLabel>(QStringLiteral("Title") + offer)->text(), QStringLiteral("案") + offer);
      QVERIFY(!f.find<QPushButton>(QStringLiteral("Remove") + offer)->isEnabled());
      QCOMPARE(f.find<QComboBox>(QStringLiteral("Method") + offer)->currentText(), "元利均等");
      QCOMPARE(f.find<QComboBox>(QStringLiteral("FeeUnit") + offer)->currentText(), "％");
      QVERIFY(f.find<QCheckBox>(QStringLiteral("FiveYearRule") + offer)->isChecked());
      QVERIFY(f.find<QCheckBox>(QStringLiteral("Relief") + offer)->isChecked());
      // Six empty strings: an offer without an amount shows no figure at all, not zeros.
      QCOMPARE(f.results(offer), QStringList(6));
      // With everything missing the offer asks for the amount alone. The later questions come once
      // it is there, as the refusal tests below show.
      QCOMPARE(f.refusal(offer), "借入額を入力して下さい。");
    }
    // Asked through has(), because find() would end the run for a column that is not there.
    QVERIFY(!f.has("AmountC"));
    // Spoken with their column, so that a screen reader tells the offers apart.
    QCOMPARE(f.field("AmountB")->accessibleName(), "借入額（案B）");
    QCOMPARE(f.field("StampDutyB")->accessibleName(), "印紙税（案B）");
    QCOMPARE(f.field("NewRate")->accessibleName(), "借り換え後の金利");

    for (const char* name : {"CurrentAmount", "CurrentTerm", "CurrentRate", "PaymentsMade", "NewTerm", "NewRate",
                             "FeePercentNew", "FeeYenNew", "GuaranteeNew", "StampDutyNew", "RegistrationTaxNew",
                             "ScrivenerNew", "OtherCostsNew", "PayoffFee", "GuaranteeRefund"}) {
      // The name goes along as the message, since a bare failure inside a loop would not tell
      // which field was meant.
      QVERIFY2(f.field(name)->text().isEmpty(), name);
    }
    QCOMPARE(f.field("Properties")->text(), "2");
    QCOMPARE(f.field("Cancellation")->text(), "2,000");
    // A count of properties: whole, and of two digits at most.
    f.field("Properties")->selectAll();
    // The selected 2 is replaced by 1, the point is refused and 5 follows, which gives 15. Of the
    // next two keys neither fits any more, so 15 stays.
    QTest::keyClicks(f.field("Properties"), "1.5");
    QTest::keyClicks(f.field("Properties"), "23");
    QCOMPARE(f.field("Properties")->text(), "15");
    // The lookup itself is the check: find() ends the run when the list is missing.
    for (const char* name : {"CurrentMethod", "NewMethod", "FeeUnitNew"}) QVERIFY(f.find<QComboBox>(name));
    QVERIFY(!f.find<QCheckBox>("BorrowCosts")->isChecked());
    for (const char* name : {"Balance", "CurrentPayment", "NewPayment", "MonthlyDifference", "RemainingTotal",
                             "NewTotal", "RefinanceCosts", "Saving", "BreakEven"}) {
      QVERIFY2(f.figure(name).isEmpty(), name);
    }
    QCOMPARE(f.find<QLabel>("Verdict")->text(), "");
    QCOMPARE(f.find<QLabel>("RefinanceRefusal")->text(), "当初借入額を入力して下さい。");
    // Counts the refused keys typed into Properties above as well: neither they nor the opening of
    // the window ring the window's beep.
    QCOMPARE(f.beeps, 0);
  }

  // A figure's box is as wide as the widest figure from the start: the table does not shift as figures come.
  void theFiguresBoxesKeepTheirSize() {
    CompareFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* total = f.find<ResultFigure>("Result4A");
    const QRect before = total->geometry();
    // Close to the largest result the fields allow: at 100 % a year a month's interest is about
    // 833,333,333 yen, and 99 × 12 = 1,188 payments of that come to roughly 990,000,000,000, or 12
    // digits.
    f.type({"AmountA=9999999999", "TermA=99", "RateA=100"});
    QVERIFY(!total->text().isEmpty());
    // A new layout is posted as an event. Without this the old geometry would be compared with
    // itself and a shift would go unseen.
    QApplication::processEvents();
    QCOMPARE(total->geometry(), before);
    // One digit more than the result above, so the box has room to spare for costs on top of the
    // payments.
    QVERIFY(total->width() >= total->fontMetrics().horizontalAdvance(QStringLiteral("9,999,999,999,999")));
  }

  void eachTabStartsAtItsFirstField() {
    CompareFixture f;
    f.window.show();
    // QApplication has a focus widget only while one of its windows is active, so being merely
    // exposed would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.field("AmountA"));
    // Comparison and Refinancing are used as tab indexes, so their values have to match the order
    // of the tabs.
    f.find<QTabWidget>("CompareTabs")->setCurrentIndex(CompareWindow::Refinancing);
    QCOMPARE(QApplication::focusWidget(), f.field("CurrentAmount"));
    // Coming back puts the focus on the first field again, and not on the tab bar that was used to
    // switch.
    f.find<QTabWidget>("CompareTabs")->setCurrentIndex(CompareWindow::Comparison);
    QCOMPARE(QApplication::focusWidget(), f.field("AmountA"));
  }

  void firstOfferStartsFromThePageShown_data() {
    // The index of the main window's tab that is in front when the comparison is opened. The
    // column offer holds the amount, term and rate expected in offer A.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("offer");
    // The bonus part is not taken off the amount: 30,000,000 with a bonus share of 5,000,000
    // arrives as 30,000,000.
    QTest::newRow("元利均等, its bonus share left out")
        << 0 << QStringList{"txtMoney=30000000", "txtMoneyB=5000000", "txtYear=35", "txtRate=1.5"} << "元利均等"
        << QStringList{"30,000,000", "35", "1.5"};
    QTest::newRow("元金均等") << 1 << QStringList{"txtMoney2=20000000", "txtYear2=20", "txtRate2=0.9"} << "元金均等"
                              << QStringList{"20,000,000", "20", "0.9"};
    QTest::newRow("texts not yet a loan are taken as they are")
        << 0 << QStringList{"txtMoney=1000"} << "元利均等" << QStringList{"1,000", "", ""};
    // This page's method is not among those the comparison knows, so neither its method nor its
    // texts are carried over: three empty texts are expected.
    QTest::newRow("アドオン starts empty with 元利均等")
        << 2 << QStringList{"txtMoney3=3000000", "txtYear3=5", "txtRate3=4.5"} << "元利均等" << QStringList(3);
  }
  void firstOfferStartsFromThePageShown() {
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    QFETCH(QString, method);
    QFETCH(QStringList, offer);
    Fixture main;
    main.window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(page);
    // The main window's fixture takes names and texts as two lists, so the entry is split the same
    // way as in CompareFixture::type().
    for (const QString& entry : typed) main.type({entry.section('=', 0, 0)}, {entry.section('=', 1)});
    auto* compare = main.window.findChild<QAction*>("Compare");
    QCOMPARE(compare->text(), "比較・借り換え");
    QCOMPARE(compare->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    compare->trigger();
    // By name: without a meta-object of its own, a findChild by class would take any QMainWindow.
    auto* window = dynamic_cast<CompareWindow*>(main.window.findChild<QWidget*>("CompareWindow"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->findChild<QComboBox*>("MethodA")->currentText(), method);
    QStringList shown;
    for (const char* name : {"AmountA", "TermA", "RateA"}) shown << window->findChild<EntryField*>(name)->text();
    QCOMPARE(shown, offer);
    // The page shown feeds the first offer alone. The second is the user's to fill.
    QCOMPARE(window->findChild<EntryField*>("AmountB")->text(), "");
    // Opened again, the same window comes to the front with what it holds.
    window->findChild<EntryField*>("TermA")->setText("30");
    compare->trigger();
    // Counts by name to make sure the second trigger did not make a second window beside the
    // first.
    QCOMPARE(main.window.findChildren<QWidget*>("CompareWindow").size(), 1);
    QCOMPARE(window->findChild<EntryField*>("TermA")->text(), "30");
  }

  void ctrlKOpensItFromAField() {
    Fixture main;
    main.window.show();
    main.window.activateWindow();
    // A shortcut works in the active window only, so the key is not sent before the window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    main.type({"txtMoney"}, {"1234567"});
    // Sent to the field that has just been typed in, the place where a key could be taken as input
    // before the shortcut sees it.
    QTest::keyClick(main.field("txtMoney"), Qt::Key_K, Qt::ControlModifier);
    auto* window = main.window.findChild<QWidget*>("CompareWindow");
    QVERIFY(window && window->isVisible());
    QCOMPARE(main.field("txtMoney")->text(), "1,234,567");  // the key is the window's, not the field's
    QCOMPARE(window->findChild<EntryField*>("AmountA")->text(), "1,234,567");
  }

  void menuItemStandsBeforeTheVersion() {
    Fixture main;
    QStringList items;
    for (QAction* action : main.window.menuBar()->actions()) items << action->objectName();
    // Neighbours have indexes n and n + 1. If both were missing, indexOf would give -1 for each
    // and 0 would be compared with -1, so the test would still fail.
    QCOMPARE(items.indexOf("Compare") + 1, items.indexOf("Info"));
  }

  // The figures are the same in either language.
  void offerFigures_data() {
    // The columns after the language are what is typed in offer A and its six figures. The last
    // figure is empty throughout, because offer B stays blank and there is nothing to differ from.
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("figures");
    for (Language language : nomorika::test::bothLanguages) {
      // 420 payments of 91,855 would be 38,579,100; the schedule's total is 93 yen less. The costs
      // of 50,000 are the filled-in stamp duty of 20,000 and 30,000 of registration tax, 0.1 % of
      // the amount.
      rowIn(language, "元利均等 at a fixed rate, with the taxes filled in")
          << offerA << QStringList{"91,855", "38,579,007", "8,579,007", "50,000", "38,629,007", ""};
      // The first payment is the largest: 30,000,000 / 420 floored is 71,428, and a month's
      // interest is 37,500, together 108,928.
      rowIn(language, "元金均等 pays its most first")
          << (offerA + QStringList{"MethodA=#1"})
          << QStringList{"108,928", "37,893,605", "7,893,605", "50,000", "37,943,605", ""};
      // 2.2 % of 30,000,000 is 660,000, and with the 50,000 of taxes the costs are 710,000. The
      // payments do not change: costs are added to the total and not to the loan.
      rowIn(language, "a fee of 2.2 ％ of the amount, floored to the yen")
          << (offerA + QStringList{"FeePercentA=2.2"})
          << QStringList{"91,855", "38,579,007", "8,579,007", "710,000", "39,289,007", ""};
      // The unit decides which of the two fee fields counts: 55,000 + 50,000 = 105,000, although
      // 2.2 is still in the percentage field.
      rowIn(language, "a fee in yen, the percentage put aside")
          << (offerA + QStringList{"FeePercentA=2.2", "FeeUnitA=#1", "FeeYenA=55000"})
          << QStringList{"91,855", "38,579,007", "8,579,007", "105,000", "38,684,007", ""};
      // 618,000 + 100,000 + 32,000 and the taxes of 50,000 make 800,000.
      rowIn(language, "every cost adds up")
          << (offerA + QStringList{"GuaranteeA=618000", "ScrivenerA=100000", "OtherCostsA=32000"})
          << QStringList{"91,855", "38,579,007", "8,579,007", "800,000", "39,379,007", ""};
      // An emptied cost counts as nothing, and the costs figure then reads "0" and not an empty
      // text: the offer itself is complete.
      rowIn(language, "the taxes emptied are none")
          << (offerA + QStringList{"StampDutyA=", "RegistrationTaxA="})
          << QStringList{"91,855", "38,579,007", "8,579,007", "0", "38,579,007", ""};
    }
  }
  void offerFigures() {
    QFETCH(Language, language);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, figures);
    // Set before the fixture, so that the window is built in the row's language.
    InLanguage in{language};
    CompareFixture f;
    f.type(typed);
    QCOMPARE(f.results('A'), figures);
    QCOMPARE(f.refusal('A'), "");
  }

  void taxesFollowTheAmountUntilTypedOver_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("stampDuty");
    QTest::addColumn<QString>("registrationTax");
    // Registration tax with the relief is 0.1 % of the amount, here 10,000. This row and the next
    // stand on either side of the step in the stamp duty.
    QTest::newRow("at 10,000,000 the band's top") << QStringList{"AmountA=10000000"} << "10,000"
                                                  << "10,000";
    QTest::newRow("a yen more, the next band") << QStringList{"AmountA=10000001"} << "20,000"
                                               << "10,000";
    QTest::newRow("without the relief, 0.4 ％") << QStringList{"AmountA=30000000", "ReliefA=off"} << "20,000"
                                                << "120,000";
    // 0.1 % of 100,000 would be 100 yen, so the least amount of 1,000 applies.
    QTest::newRow("a small loan's tax is at least 1,000 yen") << QStringList{"AmountA=100000"} << "200"
                                                              << "1,000";
    QTest::newRow("a loan of 1 yen: the least registration tax, no stamp duty") << QStringList{"AmountA=1"} << ""
                                                                                << "1,000";
    // The amount is typed and then emptied: taxes the program filled in go away with the amount
    // they were worked out from.
    QTest::newRow("no amount, no taxes") << QStringList{"AmountA=30000000", "AmountA="} << ""
                                         << "";
    // The duty typed in between is kept, while the registration tax, left alone, moves on to
    // 50,000 with the new amount.
    QTest::newRow("a tax typed stays as the amount changes")
        << QStringList{"AmountA=30000000", "StampDutyA=15000", "AmountA=50000001"} << "15,000"
        << "50,000";
    // An empty field the user emptied differs from one not yet touched: the first stays empty, the
    // second is filled from the amount.
    QTest::newRow("emptied, it stays none: an electronic contract")
        << QStringList{"AmountA=30000000", "StampDutyA=", "AmountA=50000001"} << ""
        << "50,000";
    // Using the switch hands the registration tax back to the program: the typed 1 gives way to
    // 0.4 % of 30,000,000, which is 120,000.
    QTest::newRow("the relief switched back, the tax follows it")
        << QStringList{"AmountA=30000000", "RegistrationTaxA=1", "ReliefA=off"} << "20,000"
        << "120,000";
  }
  void taxesFollowTheAmountUntilTypedOver() {
    QFETCH(QStringList, typed);
    QFETCH(QString, stampDuty);
    QFETCH(QString, registrationTax);
    CompareFixture f;
    // The entries are typed in the row's order, and the last one decides whether a tax is still
    // the program's or the user's.
    f.type(typed);
    QCOMPARE(f.field("StampDutyA")->text(), stampDuty);
    QCOMPARE(f.field("RegistrationTaxA")->text(), registrationTax);
  }

  // Each language says why, in a line that fits its column.
  void refusalsSayWhy_data() {
    // The rows sit just past the limits: with a term of 35 years a change may start in year 2 to
    // 35, so 1 and 36 are refused, and 100.5 is just above the highest rate. A lone "." is a text
    // the percentage field lets in but no number.
    addRefusalRows({
        {"no amount", {"TermA=35", "RateA=1"}, "借入額を入力して下さい。", "Enter the amount."},
        {"an amount of 0", {"AmountA=0", "TermA=35", "RateA=1"}, "借入額を入力して下さい。", "Enter the amount."},
        {"no term", {"AmountA=1000000", "RateA=1"}, "期間を入力して下さい。", "Enter the term."},
        {"no rate", {"AmountA=1000000", "TermA=35"}, "金利を入力して下さい。", "Enter the rate."},
        {"a rate above 100 ％",
         {"AmountA=1000000", "TermA=35", "RateA=100.5"},
         "金利は 100 ％ 以下で入力して下さい。",
         "Enter a rate of 100% or less."},
        {"a change without its rate", offerA + QStringList{"ChangeYearA=6"}, "何年目からと年利を両方入力して下さい。",
         "Enter both the year and rate."},
        {"a change without its year", offerA + QStringList{"ChangeRateA=2"}, "何年目からと年利を両方入力して下さい。",
         "Enter both the year and rate."},
        {"a change in the first year", offerA + QStringList{"ChangeYearA=1", "ChangeRateA=2"},
         "変更は2年目から期間内で入力して下さい。", "Change in year 2 up to the term."},
        {"a change after the last year", offerA + QStringList{"ChangeYearA=36", "ChangeRateA=2"},
         "変更は2年目から期間内で入力して下さい。", "Change in year 2 up to the term."},
        {"a changed rate above 100 ％", offerA + QStringList{"ChangeYearA=6", "ChangeRateA=100.5"},
         "年利は 100 ％ 以下で入力して下さい。", "Enter a new rate up to 100%."},
        {"a fee that is no number", offerA + QStringList{"FeePercentA=."}, "事務手数料の ％ を正しく入力して下さい。",
         "Enter a valid handling fee %."},
    });
  }
  void refusalsSayWhy() {
    QFETCH(Language, language);
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    InLanguage in{language};
    CompareFixture f;
    f.type(typed);
    QCOMPARE(f.refusal('A'), refusal);
    // A refused offer shows none of its figures, so the sentence is not read beside results of an
    // earlier input.
    QCOMPARE(f.results('A'), QStringList(6));
    // Shown because the width of the line, compared below, is settled only once the window has
    // been laid out.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // On one line, whole, and within its column as its widest row makes it: the column does not jump.
    auto* line = f.find<QLabel>("RefusalA");
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    QVERIFY(line->sizeHint().width() <= f.field("ChangeRateA")->parentWidget()->sizeHint().width());
  }

  void rateChangeFollowsTheFiveYearRule_data() {
    QTest::addColumn<bool>("rule");
    // Tells whether the second year is expected to be paid at the old amount although the rate has
    // risen.
    QTest::addColumn<bool>("heldFiveYears");
    QTest::newRow("switched on, the payment is held for five years") << true << true;
    QTest::newRow("switched off, it is recomputed at the change") << false << false;
  }
  void rateChangeFollowsTheFiveYearRule() {
    QFETCH(bool, rule);
    QFETCH(bool, heldFiveYears);
    CompareFixture f;
    // The two taxes are emptied so that the chart's running total starts from 0 and holds nothing
    // but payments.
    f.type(offerA + QStringList{"StampDutyA=", "RegistrationTaxA=", "ChangeYearA=2", "ChangeRateA=4.5",
                                QStringLiteral("FiveYearRuleA=") + (rule ? "on" : "off")});
    const std::vector<std::int64_t>& paid = f.find<Chart>("CompareChart")->model().series.at(0).yen;
    // The series is a running total with one value for each year: after the first it is 12 ×
    // 91,855 = 1,102,260, the same with the rule and without, since the change starts in year 2.
    QCOMPARE(paid.at(0), 12 * 91855);
    // With the payment held, two years come to 24 × 91,855 = 2,204,520. Without the rule that
    // number must not appear, so the comparison itself is compared with what the row expects.
    QCOMPARE(paid.at(1) == 24 * 91855, heldFiveYears);
    // Year 2 starts with payment 13: the library's schedule with the change there, to the yen.
    const nomorika::RateChange change[] = {{13, "4.5"}};
    auto expected =
        nomorika::scheduleEqualInstallmentVariable("30,000,000", "35", "1.5", nomorika::Rounding::Down, change, rule);
    QVERIFY(expected);
    std::int64_t secondYear = 0;
    // The rows count from 0, so 12 to 23 are payments 13 to 24.
    for (std::size_t k = 12; k < 24; ++k) secondYear += expected->rows[k].payment;
    QCOMPARE(paid.at(1), 12 * 91855 + secondYear);
    QVERIFY(f.yen("Result1A") > 38579007);  // a rise costs more
    // The other method is chosen with the change still in place, so the same offer is now computed
    // by the other schedule.
    f.type({"MethodA=#1"});
    QVERIFY(!f.find<QCheckBox>("FiveYearRuleA")->isEnabled());  // 元金均等 has no payment to hold
    // 元金均等 changes its interest from payment 13 as its own schedule does.
    auto principal =
        nomorika::scheduleEqualPrincipalVariable("30,000,000", "35", "1.5", nomorika::Rounding::Down, change);
    QVERIFY(principal);
    std::int64_t twoYears = 0;
    // Summed from the first payment on: with equal principal the payments fall as the interest
    // does, so there is no constant first year to multiply.
    for (std::size_t k = 0; k < 24; ++k) twoYears += principal->rows[k].payment;
    QCOMPARE(f.find<Chart>("CompareChart")->model().series.at(0).yen.at(1), twoYears);
  }

  void cheapestIsMarked_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("markedTitle");
    // The titles without a mark, for offers A and B in that order. The last column is the figure's
    // accessible name, caption and value together.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Japanese") << Language::Japanese << "最安"
                              << "案A（最安）" << QStringList{"案A", "案B"} << "差額（案A） 最安";
    QTest::newRow("English") << Language::English << "Cheapest"
                             << "Offer A (cheapest)" << QStringList{"Offer A", "Offer B"}
                             << "Difference, Offer A Cheapest";
  }
  void cheapestIsMarked() {
    QFETCH(Language, language);
    QFETCH(QString, mark);
    QFETCH(QString, markedTitle);
    QFETCH(QStringList, titles);
    QFETCH(QString, spoken);
    InLanguage in{language};
    CompareFixture f;
    // A variable 0.6 % with a 2.2 % fee against a fixed 1.9 % with a guarantee fee.
    f.type(offerA + QStringList{"RateA=0.6", "FeePercentA=2.2", "AmountB=30000000", "TermB=35", "RateB=1.9",
                                "FeePercentB=0", "GuaranteeB=618000"});
    QCOMPARE(f.figure("Result5A"), mark);
    QCOMPARE(f.find<QLabel>("TitleA")->text(), markedTitle);
    QCOMPARE(f.find<QLabel>("TitleB")->text(), titles[1]);
    // Taken from the totals shown, so the test depends on the rule that the difference is measured
    // from the cheapest and not on a fixed number.
    std::int64_t difference = f.yen("Result4B") - f.yen("Result4A");
    QVERIFY(difference > 0);
    QCOMPARE(f.figure("Result5B"), "+" + nomorika::ui::groupedYen(difference));
    QCOMPARE(f.find<ResultFigure>("Result5A")->accessibleName(), spoken);
    // isVisible, used below for the unit, is false for any child of a window that is not shown.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto unitShown = [&](const char* figure) {
      // The unit is the last label in the row that holds the figure, so a label added after it
      // would be taken for the unit instead.
      return f.find<ResultFigure>(figure)->parentWidget()->findChildren<QLabel*>("").constLast()->isVisible();
    };
    QVERIFY(!unitShown("Result5A"));  // 最安 stands without 円
    QVERIFY(unitShown("Result5B"));
    // The other way round when the fixed rate is the cheaper.
    f.type({"RateA=1.9"});
    QCOMPARE(f.figure("Result5B"), mark);
    QCOMPARE(f.find<QLabel>("TitleA")->text(), titles[0]);
    // One offer alone is the cheapest of nothing.
    f.type({"AmountB="});
    QCOMPARE(f.figure("Result5A"), "");
    QCOMPARE(f.find<QLabel>("TitleA")->text(), titles[0]);
  }

  void chartShowsWhatEachOfferHasCostSoFar() {
    CompareFixture f;
    // The two offers differ in term and method, so their lines have different lengths: one value
    // for each year, 35 against 20.
    f.type(offerA + QStringList{"FeePercentA=2.2", "AmountB=30000000", "TermB=20", "RateB=1", "MethodB=#1"});
    ChartModel model = f.find<Chart>("CompareChart")->model();
    QCOMPARE(model.series.size(), std::size_t(2));
    QCOMPARE(model.series[0].name, "案A");
    QCOMPARE(model.series[1].name, "案B");
    QCOMPARE(model.series[0].kind, nomorika::ui::ChartSeries::Kind::Line);
    QCOMPARE(model.series[0].yen.size(), std::size_t(35));
    QCOMPARE(model.series[1].yen.size(), std::size_t(20));
    // 660,000 of fee and 50,000 of taxes come before the first payment, so year one ends at
    // 710,000 + 1,102,260 = 1,812,260.
    QCOMPARE(model.series[0].yen.front(), 710000 + 12 * 91855);  // the costs are paid at the start
    // The last value of a line and the total with costs in the table are the same sum reached in
    // two ways.
    QCOMPARE(model.series[0].yen.back(), f.yen("Result4A"));
    QCOMPARE(model.series[1].yen.back(), f.yen("Result4B"));
    // An offer refused has no line.
    f.type({"RateB="});
    QCOMPARE(f.find<Chart>("CompareChart")->model().series.size(), std::size_t(1));
  }

  void columnsAreAddedAndRemoved() {
    CompareFixture f;
    // Sets more than the loan's three texts in offer B, so that the copy is seen to include a
    // cost, the fee's unit and the fee in yen.
    f.type(offerA + QStringList{"AmountB=20000000", "TermB=20", "RateB=0.5", "ScrivenerB=80000", "FeeUnitB=#1",
                                "FeeYenB=55000"});
    f.find<QPushButton>("AddOffer")->click();
    QCOMPARE(f.window.offerCount(), 3);
    // The new column starts as a copy of the last, its taxes its own.
    QCOMPARE(f.field("AmountC")->text(), "20,000,000");
    QCOMPARE(f.field("ScrivenerC")->text(), "80,000");
    QCOMPARE(f.find<QComboBox>("FeeUnitC")->currentIndex(), 1);
    QCOMPARE(f.field("FeeYenC")->text(), "55,000");
    // The copy has the same amount, so taxes worked out for it afresh come to the same figures as
    // in B.
    QCOMPARE(f.results('C'), f.results('B'));
    QVERIFY(f.find<QPushButton>("RemoveA")->isEnabled());
    // Makes offer C differ from B in its rate and in a typed tax, so that the next copy shows
    // which column it was made from.
    f.type({"RateC=0.7", "StampDutyC=1"});
    f.find<QPushButton>("AddOffer")->click();
    QCOMPARE(f.window.offerCount(), 4);
    QCOMPARE(f.field("StampDutyD")->text(), "1");
    // Four columns are the most the window has.
    QVERIFY(!f.find<QPushButton>("AddOffer")->isEnabled());
    // Calls the window directly, past the disabled button: the limit is kept there too, with a
    // beep and no fifth column.
    f.window.addOffer();
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.window.offerCount(), 4);
    // 削除 of 案B: 案C and 案D move left.
    f.type({"RateD=0.9"});
    f.find<QPushButton>("RemoveB")->click();
    QCOMPARE(f.window.offerCount(), 3);
    QVERIFY(!f.has("AmountD"));
    // 0.7 was typed in C and 0.9 in D. A typed tax moves along with its offer and stays typed.
    QCOMPARE(f.field("RateB")->text(), "0.7");
    QCOMPARE(f.field("StampDutyB")->text(), "1");
    QCOMPARE(f.field("RateC")->text(), "0.9");
    QCOMPARE(f.field("StampDutyC")->text(), "1");
    // 0.1 % of the 20,000,000 copied from offer B. This tax was not typed in any column.
    QCOMPARE(f.field("RegistrationTaxC")->text(), "20,000");  // filled for its own amount
    QVERIFY(f.find<QPushButton>("AddOffer")->isEnabled());
    // Removing the last column takes away the column whose button is being clicked, and there is
    // no offer to its right to move.
    f.find<QPushButton>("RemoveC")->click();  // the last column's own button
    QCOMPARE(f.window.offerCount(), 2);
    QCOMPARE(f.field("RateB")->text(), "0.7");
    QVERIFY(!f.find<QPushButton>("RemoveA")->isEnabled());
    // Takes the index from 0, so this is offer A. A comparison needs two offers, so the call is
    // refused with a beep, the second counted in this test.
    f.window.removeOffer(0);
    QCOMPARE(f.window.offerCount(), 2);
    QCOMPARE(f.beeps, 2);
  }

  void csvHoldsTheTable() {
    CompareFixture f;
    QTemporaryDir dir;
    f.savePath = dir.filePath("比較.csv");
    // The loans are equal, but A has a fee and B a rate change, so each shows a filled and an
    // empty cell in the file.
    f.type(offerA + QStringList{"FeePercentA=2.2", "AmountB=30000000", "TermB=35", "RateB=1.5", "ChangeYearB=11",
                                "ChangeRateB=2.5"});
    f.find<QPushButton>("SaveCsv")->click();
    QCOMPARE(QFileInfo{f.suggestedPath}.fileName(), "ローン比較.csv");
    QFile file{f.savePath};
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark, which is cut off below
    // before the text is split.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    // The last row ends with a line break too, so the split leaves one empty text behind it, taken
    // off before the rows are counted: a heading and 12 rows.
    QCOMPARE(lines.takeLast(), "");
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], "項目,案A,案B");
    QCOMPARE(lines[1], "方式,元利均等,元利均等");
    // Amounts are written without their thousands commas, since a comma separates the cells.
    QCOMPARE(lines[2], "借入額（円）,30000000,30000000");
    QCOMPARE(lines[5], "金利の変更（年目から・％）,,11年目から2.5");
    // section(',', 0, 1) keeps the caption and offer A. B's value depends on its rate change and
    // is checked through the totals instead.
    QCOMPARE(lines[6].section(',', 0, 1), "毎月返済額（円）,91855");
    QCOMPARE(lines[9].section(',', 0, 1), "諸費用（円）,710000");
    QCOMPARE(lines[10], QStringLiteral("総支払額（円）,%1,%2").arg(f.yen("Result4A")).arg(f.yen("Result4B")));
    // The file gives the cheapest offer a plain 0 where the window shows its mark, and leaves out
    // the plus sign, so the row holds numbers alone.
    QCOMPARE(lines[11], QStringLiteral("差額（円）,0,%1").arg(f.yen("Result4B") - f.yen("Result4A")));
    QCOMPARE(lines[12], "計算できない理由,,");
    QVERIFY(f.warnings.isEmpty());
  }

  void csvOfARefusedOfferSaysWhy() {
    CompareFixture f;
    QTemporaryDir dir;
    f.savePath = dir.filePath("比較.csv");
    f.type(offerA);
    f.window.saveCsv();
    QFile file{f.savePath};
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
    // The trailing comma is B's empty cell: a refused offer keeps its column.
    QCOMPARE(lines[6], "毎月返済額（円）,91855,");
    // Empty for A as well: with a single offer computed there is no difference to give.
    QCOMPARE(lines[11], "差額（円）,,");
    QCOMPARE(lines[12], "計算できない理由,,借入額を入力して下さい。");
  }

  void aSaveNotWrittenIsReported_data() {
    QTest::addColumn<bool>("plan");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("a CSV save cancelled writes nothing, says nothing") << false << true;
    QTest::newRow("a CSV into a folder that is not there is reported") << false << false;
    QTest::newRow("a plan save cancelled writes nothing, says nothing") << true << true;
    QTest::newRow("a plan into a folder that is not there is reported") << true << false;
  }
  void aSaveNotWrittenIsReported() {
    QFETCH(bool, plan);
    QFETCH(bool, cancelled);
    CompareFixture f;
    QTemporaryDir dir;
    const QString name = plan ? "比較.nomorika.json" : "比較.csv";
    // An empty path is a cancelled dialog. The other path leads into a folder that is not made, so
    // the file cannot be created.
    f.savePath = cancelled ? QString{} : dir.filePath("なし/" + name);
    f.type(offerA);
    if (plan) {
      // Saving the plan reports false in both cases; only the warning tells a cancelled save from
      // a failed one.
      QVERIFY(!f.window.savePlan());
    } else {
      f.window.saveCsv();
    }
    QCOMPARE(f.warnings.size(), cancelled ? 0 : 1);
    if (!cancelled) QVERIFY2(f.warnings[0].contains(name), qPrintable(f.warnings[0]));
    if (!cancelled) QVERIFY2(f.warnings[0].contains("保存できませんでした"), qPrintable(f.warnings[0]));
    // Looks at the whole folder, so a half-written file under another name would be found too.
    QCOMPARE(QDir{dir.path()}.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
  }

  // ファイル保存… then 開く… in a new window: both tabs as they were typed, and the taxes the user left to the
  // program still follow the amount.
  void bothTabsComeBackFromThePlanFile_data() {
    QTest::addColumn<int>("offers");
    QTest::addColumn<QStringList>("typed");
    // With nothing typed, the round trip still has to bring back the untouched texts, such as 2
    // properties and the 2,000 of cancellation.
    QTest::newRow("two offers as they start") << 2 << QStringList{};
    QTest::newRow("three offers, a rate change, typed taxes, half-up and a refinancing")
        << 3
        << (offerA + QStringList{"MethodB=#1",
                                 "AmountB=25000000",
                                 "TermB=30",
                                 "RateB=0.9",
                                 "ChangeYearB=6",
                                 "ChangeRateB=2.1",
                                 "StampDutyB=",
                                 "FeeUnitB=#1",
                                 "FeeYenB=550000",
                                 "ChangeYearC=11",
                                 "ChangeRateC=2",
                                 "FiveYearRuleC=off",
                                 "RegistrationTaxC=12345",
                                 "ReliefC=off",
                                 "GuaranteeC=600000",
                                 "ScrivenerC=100000",
                                 "OtherCostsC=5000",
                                 "CompareRounding=#1",
                                 "CurrentAmount=30000000",
                                 "CurrentTerm=35",
                                 "CurrentRate=1.5",
                                 "PaymentsMade=24",
                                 "NewMethod=#1",
                                 "NewTerm=30",
                                 "NewRate=0.8",
                                 "FeePercentNew=2.2",
                                 "Properties=3",
                                 "Cancellation=4000",
                                 "PayoffFee=33000",
                                 "GuaranteeRefund=200000",
                                 "BorrowCosts=on"});
    // 120 is above the highest rate, and offer C has a change year without a rate. The file keeps
    // such texts too, and they are refused again once opened.
    QTest::newRow("four offers, refused ones among them")
        << 4 << QStringList{"AmountA=10000000", "TermA=99", "RateA=1", "RateB=120", "ChangeYearC=2"};
  }
  void bothTabsComeBackFromThePlanFile() {
    QFETCH(int, offers);
    QFETCH(QStringList, typed);
    QTemporaryDir dir;
    // The columns are added before typing, because type() ends the run on a name that has no
    // control. Added while all is blank, they are blank copies.
    CompareFixture saved;
    while (saved.window.offerCount() < offers) saved.window.addOffer();
    saved.type(typed);
    saved.savePath = dir.filePath("比較.nomorika.json");
    // Pressed by its button, so the button's connection to the saving is tested along with it.
    QTest::mouseClick(saved.find<QPushButton>("SavePlan"), Qt::LeftButton);
    QVERIFY(saved.suggestedPath.endsWith(".nomorika.json"));
    QVERIFY(saved.warnings.isEmpty());

    CompareFixture opened;
    // Leftovers that have to disappear: the file replaces what the window holds and is not merged
    // into it.
    opened.type({"AmountA=1", "RateB=9"});  // overwritten
    // Makes three columns, so opening has to take one away for the file of two offers and add one
    // for the file of four.
    opened.window.addOffer();
    opened.openPath = saved.savePath;
    QTest::mouseClick(opened.find<QPushButton>("OpenPlan"), Qt::LeftButton);
    QVERIFY2(opened.warnings.isEmpty(), qPrintable(opened.warnings.join('\n')));
    QCOMPARE(opened.window.offerCount(), offers);
    QVERIFY2(differences(opened.window, saved.window).isEmpty(),
             qPrintable(differences(opened.window, saved.window).join('\n')));

    // Equal texts do not show whether the window still knows which taxes are its own. New amounts
    // do: a tax wrongly taken as typed would stay behind, and a typed one wrongly forgotten would
    // be filled in anew.
    const QStringList later{"AmountA=45000000", "AmountB=8000000", "CurrentAmount=20000000"};
    saved.type(later);
    opened.type(later);
    QVERIFY2(differences(opened.window, saved.window).isEmpty(),
             qPrintable(differences(opened.window, saved.window).join('\n')));
  }

  // The file keeps what was typed, not what was computed from it.
  void thePlanFileHoldsTheTextsAlone() {
    QTemporaryDir dir;
    CompareFixture f;
    // The duty of offer B is typed without any amount, so its presence in the file comes from the
    // typing alone.
    f.type(offerA + QStringList{"StampDutyB=2000"});
    f.savePath = dir.filePath("比較.nomorika.json");
    QVERIFY(f.window.savePlan());
    QJsonObject file = QJsonDocument::fromJson(readAll(f.savePath)).object();
    QCOMPARE(file["format"].toString(), "nomorika-loan");
    QVERIFY(!file.contains("schedule"));
    QJsonObject compare = file["compare"].toObject();
    QCOMPARE(compare["rounding"].toString(), "down");
    QJsonObject first = compare["offers"].toArray()[0].toObject();
    // Kept as the field shows it, commas included, and as a text rather than a number.
    QCOMPARE(first["amount"].toString(), "30,000,000");
    // null marks a tax left to the program. A tax the user emptied has to be told apart from it,
    // as the round trip above relies on.
    QVERIFY(first["costs"].toObject()["stampDuty"].isNull());  // filled in: it follows the amount
    QCOMPARE(compare["offers"].toArray()[1].toObject()["costs"].toObject()["stampDuty"].toString(), "2,000");
    QVERIFY(!QString::fromUtf8(readAll(f.savePath)).contains("91,855"));  // 毎月返済額 is computed again
  }

  // A file without a comparison the window can show says why, and the window stays as it was.
  void aFileWithoutAComparisonChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    // One sentence serves for bytes that are not JSON, for JSON without the format name and for a
    // comparison the window cannot show.
    const QString notOne = "このファイルは nomorika-loan の計画ファイルではありません。";
    QTest::newRow("a schedule alone")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "schedule": {"loan": {"method": "equalPrincipal",
           "amount": "1,000,000", "bonusShare": "", "term": "1", "rate": "3"}, "rounding": "halfUp", "view": "monthly",
           "prepayments": {"applied": false, "rows": []},
           "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}}})"}
        << "このファイルには比較・借り換えが保存されていません。";
    QTest::newRow("not JSON") << QByteArray{"%PDF-1.4"} << notOne;
    QTest::newRow("JSON of something else") << QByteArray{R"({"compare": {}, "version": 1})"} << notOne;
    QTest::newRow("a comparison of one offer")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "compare": {"rounding": "down", "offers": []}})"}
        << notOne;
    // Has its own sentence, naming the version found, because such a file is not broken but
    // written by a newer program.
    QTest::newRow("a later version")
        << QByteArray{R"({"format": "nomorika-loan", "version": 2, "compare": {}})"}
        << "このファイルは新しい版の nomorika-loan で保存されたため（形式 2）、開けません。";
    // Empty bytes mean that the test writes no file at all, so the path leads nowhere.
    QTest::newRow("no file there") << QByteArray{} << "開けませんでした。";
  }
  void aFileWithoutAComparisonChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir dir;
    CompareFixture f;
    f.window.addOffer();
    // Something in both tabs, the rounding and a third column, so that a file taken over in part
    // would leave a visible change.
    f.type(offerA + QStringList{"CompareRounding=#1", "CurrentAmount=30000000", "NewRate=0.8"});
    const auto before = stateOf(f.window);
    f.openPath = dir.filePath("plan.nomorika.json");
    if (!bytes.isEmpty()) QVERIFY(writeAll(f.openPath, bytes));
    QVERIFY(!f.window.openPlan());
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings[0].contains(said), qPrintable(f.warnings[0]));
    // The warning names the file as well as the reason.
    QVERIFY2(f.warnings[0].contains("plan.nomorika.json"), qPrintable(f.warnings[0]));
    QCOMPARE(stateOf(f.window), before);
  }

  // A text no field could hold is no file of this program's, whatever else is right in it.
  void aHandEditedTextIsRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // The second character is the letter O and not a zero.
    QTest::newRow("a letter in an amount") << "amount" << QJsonValue{"3O,000,000"};
    QTest::newRow("two points in a rate") << "rate" << QJsonValue{"1.5.1"};
    // 35 is a fitting term, but the file holds texts, so a JSON number is refused whatever its
    // value.
    QTest::newRow("a number for a text") << "term" << QJsonValue{35};
    QTest::newRow("a point in the change year") << "changeYear" << QJsonValue{"2.5"};
    QTest::newRow("a point in the term") << "term" << QJsonValue{"2.5"};
    QTest::newRow("a method the comparison has not") << "method" << QJsonValue{"addOn"};
  }
  void aHandEditedTextIsRefused() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QTemporaryDir dir;
    CompareFixture f;
    f.type(offerA);
    f.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(f.window.savePlan());
    QJsonObject file = QJsonDocument::fromJson(readAll(f.savePath)).object();
    QJsonObject compare = file["compare"].toObject();
    QJsonArray offers = compare["offers"].toArray();
    // Qt's JSON objects and arrays are values: first, offers and compare are copies, so a change
    // has to be put back level by level until it reaches file.
    QJsonObject first = offers[0].toObject();
    first[key] = value;
    offers[0] = first;
    compare["offers"] = offers;
    file["compare"] = compare;
    // Reads the bytes without a window. The result holds either the saved comparison or the
    // sentence that says why there is none.
    auto read = nomorika::ui::readSavedComparison(QJsonDocument{file}.toJson());
    QVERIFY(std::holds_alternative<QString>(read));
    QCOMPARE(std::get<QString>(read), "このファイルは nomorika-loan の計画ファイルではありません。");
  }

  // The main window's 開く… shows each part the file holds in its own window; a part that cannot be shown
  // says why and leaves the other.
  void theMainWindowOpensEachPartTheFileHolds_data() {
    QTest::addColumn<QString>("scheduleAmount");  // the saved schedule's loan; empty: no schedule saved
    QTest::newRow("a comparison alone: the comparison window") << "";
    QTest::newRow("a schedule and a comparison: both windows") << "1,000,000";
    QTest::newRow("a schedule its method refuses: said, the comparison opens") << "0";
  }
  void theMainWindowOpensEachPartTheFileHolds() {
    QFETCH(QString, scheduleAmount);
    // An amount of 0 is well-formed text, so the file can be read, but no schedule can be made
    // from it.
    const bool withSchedule = !scheduleAmount.isEmpty(), refused = scheduleAmount == "0";
    QTemporaryDir dir;
    CompareFixture saved;
    saved.type(offerA + QStringList{"AmountB=20000000", "CurrentAmount=30000000", "CompareRounding=#1"});
    saved.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(saved.window.savePlan());
    if (withSchedule) {
      QJsonObject file = QJsonDocument::fromJson(readAll(saved.savePath)).object();
      // The comparison window writes no schedule, so one is added to its file by hand, with the
      // row's amount put in place of %1.
      file["schedule"] = QJsonDocument::fromJson(QStringLiteral(R"({"loan": {"method": "equalPrincipal",
          "amount": "%1", "bonusShare": "", "term": "1", "rate": "3"}, "rounding": "halfUp", "view": "monthly",
          "prepayments": {"applied": false, "rows": []},
          "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}})")
                                                     .arg(scheduleAmount)
                                                     .toUtf8())
                             .object();
      QVERIFY(writeAll(saved.savePath, QJsonDocument{file}.toJson()));
    }

    Fixture main;
    QStringList warnings;
    auto effects = main.effects();
    // The lambdas refer to saved and warnings in this function. Both are declared before window
    // and so are still there when it is destroyed.
    effects.chooseOpenPath = [&](QWidget*, const QString&, const QString&, const QString&) { return saved.savePath; };
    effects.warn = [&](QWidget*, const QString& message) { warnings << message; };
    nomorika::ui::MainWindow window{effects};
    window.findChild<QAction*>("Open")->trigger();
    // The refused schedule gives exactly one warning; the comparison beside it opens without a
    // word.
    QVERIFY2(warnings.size() == (refused ? 1 : 0), qPrintable(warnings.join('\n')));
    auto* compare = window.findChild<QWidget*>("CompareWindow");
    QVERIFY(compare && compare->isVisible());
    QVERIFY2(differences(*compare, saved.window).isEmpty(), qPrintable(differences(*compare, saved.window).join('\n')));
    // A schedule that was refused leaves no empty window behind.
    QCOMPARE(window.findChildren<QWidget*>("ScheduleWindow").size(), withSchedule && !refused ? 1 : 0);
  }

  // The figures are the same in either language; the verdict, in Japanese and in English, is said in the window's.
  void refinancing_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<bool>("red");
    const QStringList published{"CurrentAmount=20000000", "CurrentTerm=20", "CurrentRate=3.5", "NewRate=2.5"};
    // Empties what the program fills in by itself: the two taxes and the count of properties, on
    // which the cancellation cost depends. The refinancing then costs exactly what a row types.
    const QStringList noCosts{"StampDutyNew=", "RegistrationTaxNew=", "Properties="};
    for (Language language : nomorika::test::bothLanguages) {
      // 115,991 - 105,980 is 10,011 less each month. Times 240 payments that is 2,402,640, and the
      // exact totals of the two schedules give 2,402,755.
      rowIn(language, "the published case, nothing to recover")
          << (published + noCosts) << Figures{{"Balance", "20,000,000"}, {"CurrentPayment", "115,991"},
                                              {"NewPayment", "105,980"}, {"MonthlyDifference", "-10,011"},
                                              {"RefinanceCosts", "0"},   {"Saving", "2,402,755"},
                                              {"BreakEven", ""}}
          << QStringList{"借り換えで 2,402,755 円得になります（回収する諸費用はありません）",
                         "Refinancing saves 2,402,755 yen (there are no costs to recover)"}
          << false;
      // The switch alone must not change the sentence: with costs of 0 there is nothing to borrow,
      // so the wording about borrowed costs stays away.
      rowIn(language, "no costs to borrow: nothing to recover, none borrowed")
          << (published + noCosts + QStringList{"BorrowCosts=on"})
          << Figures{{"RefinanceCosts", "0"}, {"Saving", "2,402,755"}, {"BreakEven", ""}}
          << QStringList{"借り換えで 2,402,755 円得になります（回収する諸費用はありません）",
                         "Refinancing saves 2,402,755 yen (there are no costs to recover)"}
          << false;
      // 500,000 / 10,011 is 49.9, so the 49th payment is not yet enough and the 50th is. The
      // saving is 2,402,755 - 500,000.
      rowIn(language, "500,000 yen in cash, recovered with the 50th payment")
          << (published + noCosts + QStringList{"OtherCostsNew=500000"})
          << Figures{{"RefinanceCosts", "500,000"}, {"Saving", "1,902,755"}, {"BreakEven", "50"}}
          << QStringList{"借り換えで 1,902,755 円得になります（50回目の返済で諸費用を回収）",
                         "Refinancing saves 1,902,755 yen (the costs are recovered by payment 50)"}
          << false;
      rowIn(language, "1 yen in cash, recovered with the first payment")
          << (published + noCosts + QStringList{"OtherCostsNew=1"})
          << Figures{{"RefinanceCosts", "1"}, {"Saving", "2,402,754"}, {"BreakEven", "1"}}
          << QStringList{"借り換えで 2,402,754 円得になります（1回目の返済で諸費用を回収）",
                         "Refinancing saves 2,402,754 yen (the costs are recovered by payment 1)"}
          << false;
      // The refund is taken off the costs, which makes them -100,000 and the saving 100,000
      // larger. Break-even stays empty, as with costs of 0.
      rowIn(language, "a refund larger than the costs leaves nothing to recover")
          << (published + noCosts + QStringList{"GuaranteeRefund=100000"})
          << Figures{{"RefinanceCosts", "-100,000"}, {"Saving", "2,502,755"}, {"BreakEven", ""}}
          << QStringList{"借り換えで 2,502,755 円得になります（回収する諸費用はありません）",
                         "Refinancing saves 2,502,755 yen (there are no costs to recover)"}
          << false;
      // Equal loans cancel out, so the fee of 33,000 is the whole loss. The sentence gives it
      // without a sign, the figure with one, and both turn red.
      rowIn(language, "the same rate again costs what moving costs")
          << QStringList{"CurrentAmount=20000000", "CurrentTerm=20",      "CurrentRate=3.5", "NewRate=3.5",
                         "StampDutyNew=",          "RegistrationTaxNew=", "Properties=",     "PayoffFee=33000"}
          << Figures{{"Saving", "-33,000"}, {"BreakEven", ""}, {"MonthlyDifference", "0"}}
          << QStringList{"借り換えで 33,000 円損になります", "Refinancing costs 33,000 yen more"} << true;
      // The border between gain and loss has a sentence of its own and is not red.
      rowIn(language, "the same rate and no costs: neither gain nor loss")
          << QStringList{"CurrentAmount=20000000", "CurrentTerm=20",      "CurrentRate=3.5", "NewRate=3.5",
                         "StampDutyNew=",          "RegistrationTaxNew=", "Properties="}
          << Figures{{"Saving", "0"}, {"BreakEven", ""}}
          << QStringList{"借り換えても損得はありません", "Refinancing neither saves nor costs anything"} << false;
      // 440,000 is 2.2 % of the balance of 20,000,000, and three properties at 1,000 yen make
      // 3,000. Together, less the refund of 50,000, the costs are 966,000.
      rowIn(language, "every cost of moving, on the balance")
          << (published + QStringList{"FeePercentNew=2.2", "GuaranteeNew=400000", "ScrivenerNew=100000", "Properties=3",
                                      "PayoffFee=33000", "GuaranteeRefund=50000"})
          << Figures{{"StampDutyNew", "20,000"},
                     {"RegistrationTaxNew", "20,000"},
                     {"Cancellation", "3,000"},
                     {"RefinanceCosts",
                      nomorika::ui::groupedYen(440000 + 20000 + 20000 + 400000 + 100000 + 3000 + 33000 - 50000)}}
          << QStringList{} << false;
      // 420 - 24 = 396 payments remain, which is 33 years exactly. The empty list of verdicts
      // means that the sentence is not checked in this row.
      rowIn(language, "after 24 payments, the remaining term by default")
          << QStringList{"CurrentAmount=30000000", "CurrentTerm=35", "CurrentRate=2", "PaymentsMade=24", "NewRate=1"}
          << Figures{{"NewTermPlaceholder", "33"}} << QStringList{} << false;
      // 395 payments are 32 years and 11 months, which also gives 33.
      rowIn(language, "after 25 payments, rounded up to a whole year")
          << QStringList{"CurrentAmount=30000000", "CurrentTerm=35", "CurrentRate=2", "PaymentsMade=25", "NewRate=1"}
          << Figures{{"NewTermPlaceholder", "33"}} << QStringList{} << false;
      // 385 payments are 32 × 12 + 1. Rounding to the nearest year would give 32, so this row
      // shows that the term is rounded up.
      rowIn(language, "after 35 payments, a month over 32 years rounded up")
          << QStringList{"CurrentAmount=30000000", "CurrentTerm=35", "CurrentRate=2", "PaymentsMade=35", "NewRate=1"}
          << Figures{{"NewTermPlaceholder", "33"}} << QStringList{} << false;
    }
  }
  void refinancing() {
    QFETCH(Language, language);
    QFETCH(QStringList, typed);
    // The alias is needed here: QFETCH is a macro, and the comma in QHash<QString, QString> would
    // split its arguments.
    QFETCH(Figures, figures);
    QFETCH(QStringList, verdicts);
    QFETCH(bool, red);
    InLanguage in{language};
    CompareFixture f;
    f.type(typed);
    QCOMPARE(f.find<QLabel>("RefinanceRefusal")->text(), "");
    for (auto it = figures.begin(); it != figures.end(); ++it) {
      // Not the name of a control but of a text inside one: the term offered in grey while NewTerm
      // is empty.
      if (it.key() == "NewTermPlaceholder") {
        QCOMPARE(f.field("NewTerm")->placeholderText(), it.value());
      } else if (auto* field = f.window.findChild<EntryField*>(it.key())) {
        QCOMPARE(field->text(), it.value());
      } else {
        QCOMPARE(f.figure(it.key()), it.value());
      }
    }
    if (!verdicts.isEmpty()) {
      QCOMPARE(f.find<QLabel>("Verdict")->text(), verdicts[language == Language::English ? 1 : 0]);
    }
    QColor saving = f.find<ResultFigure>("Saving")->palette().color(QPalette::WindowText);
    // Checked for each row, with a gain, a loss or neither: red has to appear for a loss and stay
    // away otherwise.
    QCOMPARE(saving == QColor{nomorika::ui::warningRed}, red);
    QCOMPARE(f.find<QLabel>("Verdict")->palette().color(QPalette::WindowText),
             QColor{red ? nomorika::ui::warningRed : nomorika::ui::navy});
    QVERIFY(f.find<QLabel>("Verdict")->font().bold());
  }

  void publishedCaseAfter24Payments() {
    CompareFixture f;
    f.type({"CurrentAmount=30000000", "CurrentTerm=35", "CurrentRate=2", "PaymentsMade=24", "NewRate=1",
            "StampDutyNew=", "RegistrationTaxNew=", "Properties="});
    const auto& refinancing =
        dynamic_cast<nomorika::ui::RefinancePage&>(*f.find<QWidget>("RefinancePage")).refinancing();
    QVERIFY2(refinancing, qPrintable(f.find<QLabel>("RefinanceRefusal")->text()));
    // The published balance is rounded to 10,000 yen, so anything closer than that agrees with it.
    // The payment below is given to the yen and may differ by 2.
    QVERIFY(std::abs(refinancing->balance - 28790000) < 10000);  // about 2,879万円
    QVERIFY(std::abs(refinancing->newPayment - 85392) <= 2);
    QCOMPARE(refinancing->remainingPayments, 396);
    // Ties the figures on the page to the computed result, so the checks above hold for what the
    // user sees.
    QCOMPARE(f.yen("Balance"), refinancing->balance);
    QCOMPARE(f.yen("NewPayment"), refinancing->newPayment);
    // A term typed replaces the default.
    f.type({"NewTerm=25"});
    QVERIFY(f.yen("NewPayment") > 85392 + 10000);
  }

  void borrowedCostsLeaveNoneToRecover() {
    CompareFixture f;
    f.type({"CurrentAmount=20000000", "CurrentTerm=20", "CurrentRate=3.5", "NewRate=2.5",
            "StampDutyNew=", "RegistrationTaxNew=", "Properties=", "OtherCostsNew=500000", "BorrowCosts=on"});
    // 105,980 is the payment for the balance alone, from the case above with the same loan and
    // rates.
    QVERIFY(f.yen("NewPayment") > 105980);  // the costs are paid back with the loan
    // The borrowed costs are already inside the new loan's total, so the saving is the plain
    // difference of the totals. Taking the costs off again would count them twice.
    QCOMPARE(f.yen("Saving"), f.yen("RemainingTotal") - f.yen("NewTotal"));
    QCOMPARE(f.figure("BreakEven"), "");
    QCOMPARE(f.find<QLabel>("Verdict")->text(),
             QStringLiteral("借り換えで %1 円得になります（諸費用は借入に含めるので、回収する諸費用はありません）")
                 .arg(f.figure("Saving")));
  }

  void refinancingRefusalsSayWhy_data() {
    // A complete current loan, so that the rows built on it are refused for what they add or leave
    // out.
    const QStringList current{"CurrentAmount=20000000", "CurrentTerm=20", "CurrentRate=3.5"};
    addRefusalRows({
        {"no amount",
         {"CurrentTerm=20", "CurrentRate=3.5"},
         "当初借入額を入力して下さい。",
         "Enter the amount first borrowed."},
        {"no term",
         {"CurrentAmount=20000000", "CurrentRate=3.5"},
         "当初期間を入力して下さい。",
         "Enter the first term."},
        {"no rate",
         {"CurrentAmount=20000000", "CurrentTerm=20"},
         "今の金利を入力して下さい。",
         "Enter the current rate."},
        {"a rate above 100 ％",
         {"CurrentAmount=20000000", "CurrentTerm=20", "CurrentRate=101"},
         "今のローンは、この期間と金利では計算できません。",
         "The current loan has no result at this term and rate."},
        {"every payment made", current + QStringList{"PaymentsMade=240", "NewRate=2.5"},
         "返済済み回数は、0～239 回で入力して下さい。", "Enter 0 to 239 payments made."},
        {"no new rate", current, "借り換え後の金利を入力して下さい。", "Enter the new loan's rate."},
        {"a new rate above 100 ％", current + QStringList{"NewRate=101"},
         "借り換え後のローンは、この期間と金利では計算できません。",
         "The new loan has no result at this term and rate."},
        {"a fee that is no number", current + QStringList{"NewRate=2.5", "FeePercentNew=."},
         "事務手数料の ％ を正しく入力して下さい。", "Enter a valid handling fee %."},
    });
  }
  void refinancingRefusalsSayWhy() {
    QFETCH(Language, language);
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    InLanguage in{language};
    CompareFixture f;
    f.type(typed);
    QCOMPARE(f.find<QLabel>("RefinanceRefusal")->text(), refusal);
    // Neither a figure nor a verdict stands beside a refusal.
    QCOMPARE(f.figure("Saving"), "");
    QCOMPARE(f.find<QLabel>("Verdict")->text(), "");
  }

  // Columns added and removed, then the window closed: nothing is left that nothing owns.
  void aClosedWindowLeavesNoObjectBehind() {
    QStringList lost = nomorika::test::lostByOpeningAndClosing([] {
      // The window is handed to the helper, which opens and closes it, and is not deleted here.
      // The steps go from 2 offers to 4 and back to 3, within the limits, and take out a middle
      // column.
      auto* window = new CompareWindow{{}, LoanSnapshot{Method::EqualInstallment, "30,000,000", "", "35", "1.5"}};
      window->addOffer();
      window->addOffer();
      window->removeOffer(1);
      return window;
    });
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(", ")));
  }

  void roundingRecomputesBothTabs() {
    CompareFixture f;
    f.type(offerA + QStringList{"CurrentAmount=20000000", "CurrentTerm=20", "CurrentRate=3.5", "NewRate=2.5"});
    // One figure from each tab, since the one rounding choice above the tabs serves them both.
    QStringList before{f.figure("Result1A"), f.figure("NewTotal")};
    f.type({"CompareRounding=#1"});
    QCOMPARE(f.window.rounding(), nomorika::Rounding::HalfUp);
    QVERIFY(f.figure("Result1A") != before[0]);
    QVERIFY(f.figure("NewTotal") != before[1]);
  }

  // In English the window's texts are English, its Japanese terms only in parentheses.
  void englishCaptionsWhereTheyMatter() {
    InLanguage english{Language::English};
    CompareFixture f;
    QCOMPARE(f.window.windowTitle(), "Compare and refinance");
    auto* tabs = f.find<QTabWidget>("CompareTabs");
    QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1)}), QStringList({"Compare", "Refinance"}));
    QStringList buttons;
    for (const char* name : {"SavePlan", "OpenPlan", "AddOffer", "SaveCsv", "RemoveA"})
      buttons << f.find<QPushButton>(name)->text();
    QCOMPARE(buttons, QStringList({"Save...", "Open...", "Add offer", "Save CSV...", "Remove"}));
    QCOMPARE(f.find<QComboBox>("MethodA")->currentText(), "Equal installments (元利均等)");
    QCOMPARE(f.find<QComboBox>("CompareRounding")->currentText(), "Round down");
    QCOMPARE(f.find<QComboBox>("FeeUnitA")->currentText(), "%");
    // Stamp duty by its English sense and the name on the lender's papers, on both tabs and to a screen reader.
    QCOMPARE(captionsOf(f.window).count("Stamp duty (印紙税)"), 2);
    QCOMPARE(f.field("StampDutyB")->accessibleName(), "Stamp duty (印紙税), Offer B");
    QCOMPARE(f.field("StampDutyNew")->accessibleName(), "Stamp duty (印紙税)");
    QCOMPARE(f.field("NewRate")->accessibleName(), "New loan's rate");
    QCOMPARE(f.refusal('A'), "Enter the amount.");
    QCOMPARE(f.find<QLabel>("RefinanceRefusal")->text(), "Enter the amount first borrowed.");
    const QStringList notEnglish = notEnglishTexts(f.window);
    QVERIFY2(notEnglish.isEmpty(), qPrintable(notEnglish.join('\n')));
  }

  void csvInEnglish() {
    InLanguage english{Language::English};
    CompareFixture f;
    QTemporaryDir dir;
    f.savePath = dir.filePath("comparison.csv");
    f.type(offerA + QStringList{"FeePercentA=2.2", "ChangeYearB=11", "ChangeRateB=2.5"});
    f.window.saveCsv();
    QCOMPARE(QFileInfo{f.suggestedPath}.fileName(), "loan comparison.csv");
    QStringList lines = QString::fromUtf8(readAll(f.savePath).mid(3)).split("\r\n");
    // The heading, 12 rows and the empty text after the last line break, which is not taken off
    // here.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], "Item,Offer A,Offer B");
    QCOMPARE(lines[1], "Method,Equal installments (元利均等),Equal installments (元利均等)");
    QCOMPARE(lines[2], "Amount (yen),30000000,");
    // Offer B has no amount and is refused, yet its rate change is written: the rows of inputs do
    // not depend on a result.
    QCOMPARE(lines[5], "Rate change (from year: %),,from year 11: 2.5");
    QCOMPARE(lines[6], "Monthly payment (yen),91855,");
    QCOMPARE(lines[9], "Costs (yen),710000,");
    QCOMPARE(lines[11], "Difference (yen),,");
    QCOMPARE(lines[12], "Why not computed,,Enter the amount.");
  }

  // What the file keeps is what was typed: the same bytes in either language, opened alike in the other.
  void thePlanFileIsTheSameInEitherLanguage() {
    QTemporaryDir dir;
    const QStringList typed = offerA + QStringList{"MethodB=#1",   "AmountB=25000000",       "TermB=30",
                                                   "RateB=0.9",    "ChangeYearB=6",          "ChangeRateB=2.1",
                                                   "FeeUnitB=#1",  "FeeYenB=550000",         "CompareRounding=#1",
                                                   "NewMethod=#1", "CurrentAmount=30000000", "NewRate=0.8"};
    // One slot for each language, indexed by its value, so the two values have to be 0 and 1. The
    // file names use the same number.
    QByteArray bytes[2];
    for (Language language : nomorika::test::bothLanguages) {
      InLanguage in{language};
      CompareFixture f;
      f.type(typed);
      f.savePath = dir.filePath(QStringLiteral("plan%1.nomorika.json").arg(int(language)));
      QVERIFY(f.window.savePlan());
      bytes[int(language)] = readAll(f.savePath);
    }
    QCOMPARE(bytes[1], bytes[0]);
    CompareFixture japanese;
    japanese.type(typed);
    InLanguage english{Language::English};
    CompareFixture opened;
    // The file saved under the language whose value is 0, opened while the window is in English.
    opened.openPath = dir.filePath("plan0.nomorika.json");
    QVERIFY(opened.window.openPlan());
    // The state holds list entries and sentences, which follow the language, so the window is
    // brought to Japanese before it is compared with one made in it.
    useLanguage(Language::Japanese);
    QVERIFY2(differences(opened.window, japanese.window).isEmpty(),
             qPrintable(differences(opened.window, japanese.window).join('\n')));
  }

  // A switch while offers are typed and results shown keeps every text typed and every figure; the captions, heads
  // and sentences follow the language, and switching back shows every text as it was.
  void switchingLanguageKeepsWhatIsTyped() {
    CompareFixture f;
    f.window.addOffer();
    // One offer of each kind: A is marked cheapest, B has a rate change and the other method, and
    // C is refused for want of a rate but has a typed tax. The refinancing has costs that are
    // recovered.
    f.type(offerA + QStringList{"RateA=0.6",
                                "FeePercentA=2.2",
                                "AmountB=30000000",
                                "TermB=35",
                                "RateB=1.9",
                                "MethodB=#1",
                                "GuaranteeB=618000",
                                "ChangeYearB=6",
                                "ChangeRateB=2.5",
                                "AmountC=20000000",
                                "TermC=20",
                                "RateC=",
                                "StampDutyC=15000",
                                "CompareRounding=#1",
                                "CurrentAmount=20000000",
                                "CurrentTerm=20",
                                "CurrentRate=3.5",
                                "NewRate=2.5",
                                "StampDutyNew=",
                                "RegistrationTaxNew=",
                                "Properties=",
                                "OtherCostsNew=500000"});
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QHash<QString, QString> shown = stateOf(f.window);
    const QStringList japanese = textsOf(f.window);
    // This and the next check make sure that a mark and a break-even are there, as the checks
    // after the switch build on both.
    QCOMPARE(shown["Result5A"], "最安");
    QVERIFY(!shown["BreakEven"].isEmpty());

    useLanguage(Language::English);
    for (auto* field : f.window.findChildren<EntryField*>()) QCOMPARE(field->text(), shown[field->objectName()]);
    for (auto* figure : f.window.findChildren<ResultFigure*>()) {
      // The mark is the one figure that is a word, so it alone changes with the language.
      QCOMPARE(figure->text(), figure->objectName() == "Result5A" ? "Cheapest" : shown[figure->objectName()]);
    }
    for (auto* box : f.window.findChildren<QCheckBox*>()) QCOMPARE(box->isChecked(), shown[box->objectName()] == "on");
    QCOMPARE(f.find<QComboBox>("MethodB")->currentText(), "Equal principal (元金均等)");
    QCOMPARE(f.find<QComboBox>("CompareRounding")->currentText(), "Round half up");
    QCOMPARE(f.window.windowTitle(), "Compare and refinance");
    QCOMPARE(f.find<QTabWidget>("CompareTabs")->tabText(CompareWindow::Refinancing), "Refinance");
    QCOMPARE(f.find<QLabel>("TitleA")->text(), "Offer A (cheapest)");
    QCOMPARE(f.find<QLabel>("TitleB")->text(), "Offer B");
    QCOMPARE(f.refusal('C'), "Enter the rate.");
    QVERIFY(captionsOf(f.window).contains("Total with costs"));
    // Built from the figures shown before the switch: the sentence is new but its numbers are the
    // same.
    QCOMPARE(f.find<QLabel>("Verdict")->text(),
             QStringLiteral("Refinancing saves %1 yen (the costs are recovered by payment %2)")
                 .arg(shown["Saving"], shown["BreakEven"]));
    QCOMPARE(f.find<ResultFigure>("BreakEven")->accessibleName(),
             QStringLiteral("Break-even in %1 payments").arg(shown["BreakEven"]));
    QCOMPARE(f.find<ResultFigure>("Result4B")->accessibleName(),
             QStringLiteral("Total with costs, Offer B %1 yen").arg(shown["Result4B"]));
    QCOMPARE(f.field("AmountA")->toolTip(), "Enter the amount.");
    const ChartModel chart = f.find<Chart>("CompareChart")->model();
    QCOMPARE(chart.axes.at(0).title, "Paid so far with costs (10,000 yen)");
    // Offer C is refused and has no line, so the chart holds A and B, and index 1 is B.
    QCOMPARE(chart.series.at(1).name, "Offer B");
    const QStringList notEnglish = notEnglishTexts(f.window);
    QVERIFY2(notEnglish.isEmpty(), qPrintable(notEnglish.join('\n')));
    // Each tab is brought to the front in turn before its texts are measured, so both have been
    // laid out in English.
    for (int tab : {CompareWindow::Comparison, CompareWindow::Refinancing}) {
      f.find<QTabWidget>("CompareTabs")->setCurrentIndex(tab);
      QTest::qWait(50);  // the tab laid out for its texts
      const QStringList cut = nomorika::test::cutTexts(&f.window);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
    // Returns to the tab that was in front when the Japanese texts were taken, so that both lists
    // are read in the same situation.
    f.find<QTabWidget>("CompareTabs")->setCurrentIndex(CompareWindow::Comparison);

    useLanguage(Language::Japanese);
    QCOMPARE(stateOf(f.window), shown);
    // The captions and the chart's names are compared as well, which stateOf() leaves out.
    QCOMPARE(textsOf(f.window), japanese);
  }

  // Every caption, figure and sentence whole on both tabs, with four offers, a mark, refusals and the longest
  // verdict shown.
  void everyTextFitsItsBox_data() { nomorika::test::addLanguageRows(); }
  void everyTextFitsItsBox() {
    QFETCH(Language, language);
    InLanguage in{language};
    CompareFixture f;
    while (f.window.offerCount() < CompareWindow::maxOffers) f.window.addOffer();
    // Offer A gets the mark. B has a change in year 1 and D a change without a rate, so two
    // columns show refusals, B beside a ten-digit amount. Borrowed costs bring the long sentence
    // under the refinancing.
    f.type(offerA + QStringList{"RateA=0.6",      "AmountB=9999999999", "TermB=50",         "RateB=9.9",
                                "ChangeYearB=1",  "ChangeRateB=2",      "AmountC=30000000", "TermC=35",
                                "RateC=1.9",      "FeeUnitC=#1",        "FeeYenC=55000",    "AmountD=30000000",
                                "TermD=35",       "RateD=1.5",          "ChangeYearD=6",    "CurrentAmount=20000000",
                                "CurrentTerm=20", "CurrentRate=3.5",    "NewRate=2.5",      "OtherCostsNew=500000",
                                "BorrowCosts=on"});
    // Without a verdict the measuring below would pass without having looked at the longest
    // sentence.
    QVERIFY(!f.find<QLabel>("Verdict")->text().isEmpty());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    for (int tab : {CompareWindow::Comparison, CompareWindow::Refinancing}) {
      f.find<QTabWidget>("CompareTabs")->setCurrentIndex(tab);
      QTest::qWait(50);  // the tab laid out for its texts
      const QStringList cut = nomorika::test::cutTexts(&f.window);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
  }

  // Every text of the refinancing and of the costs is held to what its field takes, as an offer's are; a tax left
  // to the program is saved as none and opens as none.
  void eachSavedTextIsHeldToItsField_data() {
    QTest::addColumn<QString>("part");  // "refinancing", "costs" of the first offer, or the comparison itself
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // Whether the changed file can still be read. Rows that open show that the check is no
    // stricter than the field: a rate may have one point where a count may have none.
    QTest::addColumn<bool>("opens");
    QTest::newRow("a point in the new term") << "refinancing"
                                             << "newTerm" << QJsonValue{"3.5"} << false;
    QTest::newRow("a point in the payments made") << "refinancing"
                                                  << "paymentsMade" << QJsonValue{"2.4"} << false;
    QTest::newRow("a point in the count of properties") << "refinancing"
                                                        << "properties" << QJsonValue{"1.5"} << false;
    QTest::newRow("a point in the current rate") << "refinancing"
                                                 << "currentRate" << QJsonValue{"1.25"} << true;
    QTest::newRow("two points in the new rate") << "refinancing"
                                                << "newRate" << QJsonValue{"1..2"} << false;
    QTest::newRow("a letter in the payoff fee") << "refinancing"
                                                << "payoffFee" << QJsonValue{"33,OOO"} << false;
    QTest::newRow("a number for the guarantee refund") << "refinancing"
                                                       << "guaranteeRefund" << QJsonValue{50000} << false;
    QTest::newRow("borrowing the costs, as a text") << "refinancing"
                                                    << "borrowCosts" << QJsonValue{"yes"} << false;
    QTest::newRow("a method the refinancing has not") << "refinancing"
                                                      << "newMethod" << QJsonValue{"addOn"} << false;
    QTest::newRow("a point in a cost") << "costs"
                                       << "guarantee" << QJsonValue{"1.5"} << false;
    QTest::newRow("a point in the fee's percent") << "costs"
                                                  << "feePercent" << QJsonValue{"2.2"} << true;
    // A typed tax is held to the same rule as the other costs; null, for a tax left to the
    // program, is the only other thing allowed there.
    QTest::newRow("a letter in a typed tax") << "costs"
                                             << "stampDuty" << QJsonValue{"2OOO"} << false;
    QTest::newRow("a typed tax") << "costs"
                                 << "stampDuty" << QJsonValue{"2,000"} << true;
    QTest::newRow("the fee in yen, as a text") << "costs"
                                               << "feeInYen" << QJsonValue{"no"} << false;
    // Five groups of four characters and a last one of four digits: the length counts with commas,
    // and the commas need not stand in threes.
    QTest::newRow("24 characters, the most a field is saved with")
        << "costs"
        << "other" << QJsonValue{"123,456,789,012,345,6789"} << true;
    // One group of two characters and five of four make 22, and the last three digits 25: one more
    // than is taken, although its commas are all in place.
    QTest::newRow("25 characters") << "costs"
                                   << "other" << QJsonValue{"1,234,567,890,123,456,789"} << false;
    QTest::newRow("a rounding the window has not") << "compare"
                                                   << "rounding" << QJsonValue{"up"} << false;
    QTest::newRow("四捨五入") << "compare"
                              << "rounding" << QJsonValue{"halfUp"} << true;
  }
  void eachSavedTextIsHeldToItsField() {
    QFETCH(QString, part);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    CompareFixture f;
    f.type(offerA + QStringList{"CurrentAmount=30000000", "CurrentTerm=35", "CurrentRate=1.5", "NewRate=0.8"});
    f.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(f.window.savePlan());
    QJsonObject file = QJsonDocument::fromJson(readAll(f.savePath)).object();
    QJsonObject compare = file["compare"].toObject();
    // The part tells how deep the key lies: in the comparison itself, in its refinancing, or in
    // the costs of the first offer. The changed copies are put back from the inside out.
    if (part == "compare") {
      compare[key] = value;
    } else if (part == "refinancing") {
      QJsonObject refinancing = compare["refinancing"].toObject();
      refinancing[key] = value;
      compare["refinancing"] = refinancing;
    } else {
      QJsonArray offers = compare["offers"].toArray();
      QJsonObject first = offers[0].toObject();
      QJsonObject costs = first["costs"].toObject();
      costs[key] = value;
      first["costs"] = costs;
      offers[0] = first;
      compare["offers"] = offers;
    }
    file["compare"] = compare;
    auto read = nomorika::ui::readSavedComparison(QJsonDocument{file}.toJson());
    // The same reader that opens a file decides here, without a window, and the sentence is the
    // same whichever text was wrong.
    QCOMPARE(std::holds_alternative<nomorika::ui::SavedComparison>(read), opens);
    if (!opens) {
      QCOMPARE(std::get<QString>(read), "このファイルは nomorika-loan の計画ファイルではありません。");
      return;
    }
    const auto& saved = std::get<nomorika::ui::SavedComparison>(read);
    // Nothing typed a tax before the file was saved, so a stamp duty is present only in the row
    // that put one in.
    QCOMPARE(saved.offers[0].costs.stampDuty.has_value(), key == "stampDuty");
    QVERIFY(!saved.offers[0].costs.registrationTax);
    // The text comes back as it stands in the file, commas included.
    if (key == "stampDuty") QCOMPARE(*saved.offers[0].costs.stampDuty, value.toString());
    if (key == "currentRate") QCOMPARE(saved.refinancing.currentRate, value.toString());
    if (key == "other") QCOMPARE(saved.offers[0].costs.other, value.toString());
    if (key == "rounding") QCOMPARE(saved.rounding, nomorika::Rounding::HalfUp);
  }

  // 事務手数料 is typed in ％ or in 円, as its unit says: only that unit's field shows.
  void theFeeFieldFollowsItsUnit() {
    CompareFixture f;
    for (const char* offer : {"A", "New"}) {  // at first in ％
      // isHidden and not isVisible: the window is not shown, so isVisible would be false for both
      // fields, while isHidden tells which one was put away.
      QVERIFY(!f.field(QStringLiteral("FeePercent") + offer)->isHidden());
      QVERIFY(f.field(QStringLiteral("FeeYen") + offer)->isHidden());
    }
    // Goes to yen, back to the percentage and to yen again, so the field put away first has to
    // come back.
    for (const char* unit : {"#1", "#0", "#1"}) {
      f.type({QStringLiteral("FeeUnitA=") + unit, QStringLiteral("FeeUnitNew=") + unit});
      const bool inYen = QString::fromUtf8(unit) == "#1";
      for (const char* offer : {"A", "New"}) {
        QCOMPARE(f.field(QStringLiteral("FeePercent") + offer)->isHidden(), inYen);
        QCOMPARE(f.field(QStringLiteral("FeeYen") + offer)->isHidden(), !inYen);
      }
    }
  }

  // What is typed is captioned in red, from 方式 to the last cost; what is computed in navy, from 毎月返済額 on,
  // and the refinancing's results too.
  void theCaptionsOfInputsAndResultsHaveTheirColours_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("typed");
    QTest::newRow("方式") << 0 << "方式" << true;
    QTest::newRow("その他, the last cost") << 0 << "その他" << true;
    QTest::newRow("毎月返済額, the first result") << 0 << "毎月返済額" << false;
    QTest::newRow("差額") << 0 << "差額" << false;
    QTest::newRow("残高, the refinancing's first result") << 1 << "残高" << false;
    QTest::newRow("諸費用を引いた効果") << 1 << "諸費用を引いた効果" << false;
    QTest::newRow("損益分岐, its last") << 1 << "損益分岐" << false;
  }
  void theCaptionsOfInputsAndResultsHaveTheirColours() {
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(bool, typed);
    CompareFixture f;
    // The search is kept to one page, so a caption that stands on both tabs is not taken from the
    // wrong one.
    QWidget* shown = f.find<QTabWidget>("CompareTabs")->widget(page);
    QLabel* found = nullptr;
    for (auto* label : shown->findChildren<QLabel*>()) {
      // Captions have no object name, which keeps a figure or title with the same text from being
      // taken for one.
      if (label->text() == caption && label->objectName().isEmpty()) found = label;
    }
    QVERIFY(found);
    QCOMPARE(found->palette().color(QPalette::WindowText), QColor{typed ? nomorika::ui::red : nomorika::ui::navy});
  }

  // A screen reader names each choice, switch and the chart, an offer's with its column.
  void eachChoiceIsNamedForAScreenReader_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("端数処理") << "CompareRounding"
                              << "端数処理";
    QTest::newRow("an offer's method") << "MethodA"
                                       << "方式（案A）";
    QTest::newRow("an offer's fee unit") << "FeeUnitB"
                                         << "事務手数料の単位（案B）";
    QTest::newRow("an offer's relief") << "ReliefA"
                                       << "軽減 0.1％（案A）";
    QTest::newRow("an offer's five-year rule") << "FiveYearRuleB"
                                               << "5年ルール・125％ルール（案B）";
    QTest::newRow("the chart") << "CompareChart"
                               << "諸費用を含む支払累計";
    QTest::newRow("今の方式") << "CurrentMethod"
                              << "今の方式";
    QTest::newRow("今の金利") << "CurrentRate"
                              << "今の金利";
    QTest::newRow("借り換え後の方式") << "NewMethod"
                                      << "借り換え後の方式";
    QTest::newRow("借り換え後の期間") << "NewTerm"
                                      << "借り換え後の期間";
  }
  void eachChoiceIsNamedForAScreenReader() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    CompareFixture f;
    // Looked up as a plain QWidget, because the rows name lists, switches, fields and the chart
    // alike.
    QCOMPARE(f.find<QWidget>(name)->accessibleName(), spoken);
  }

  // Each switch and button says in its tooltip what it does.
  void eachSwitchAndButtonSaysWhatItDoes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("端数処理") << "CompareRounding"
                              << "毎回の利息の1円未満の扱いです。多くの金融機関は切り捨てです。";
    QTest::newRow("5年ルール・125％ルール")
        << "FiveYearRuleA"
        << "変動金利の元利均等で、返済額の見直しを5年ごと、前回の1.25倍までとします。固定期間選択型では外します。";
    QTest::newRow("軽減税率") << "ReliefA"
                              << "住宅用家屋の軽減税率（0.1％）で計算します。外すと 0.4％ です。";
    QTest::newRow("諸費用を借りる") << "BorrowCosts"
                                    << "諸費用を現金で払わず、残高に上乗せして借ります。";
    QTest::newRow("案を外す") << "RemoveA"
                              << "この案を比較から外します。";
    QTest::newRow("列を追加") << "AddOffer"
                              << "最後の案を写した列を加えます（4案まで）。";
    QTest::newRow("CSV保存") << "SaveCsv"
                             << "比較表を CSV ファイルに保存します。";
    QTest::newRow("ファイル保存") << "SavePlan"
                                  << "比較と借り換えの入力を、あとで開けるファイルに保存します。";
    QTest::newRow("開く") << "OpenPlan"
                          << "保存したファイルの比較と借り換えを、この窓に開きます。";
  }
  void eachSwitchAndButtonSaysWhatItDoes() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    CompareFixture f;
    // Lists, switches and buttons are covered by one lookup, since a tooltip belongs to QWidget.
    QCOMPARE(f.find<QWidget>(name)->toolTip(), tip);
  }
};

// Provides main() for this test class. The include after it brings in what moc writes for
// Q_OBJECT: the class is declared in a .cpp file, so moc's code has to be compiled here, after the
// class.
NOMORIKA_OFFSCREEN_TEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"

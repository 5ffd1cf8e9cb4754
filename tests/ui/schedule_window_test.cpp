#include "ui/schedule/schedule_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include "tests/ui/offscreen_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_field.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/schedule/schedule_table_model.h"

using nomorika::Rounding;
using nomorika::Schedule;
using nomorika::test::Fixture;
using nomorika::test::pageNames;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::Method;
using nomorika::ui::ScheduleChart;
using nomorika::ui::ScheduleTableModel;
using nomorika::ui::ScheduleWindow;

namespace {

// A schedule window whose beeps, save paths and warnings are the test's.
struct ScheduleFixture {
  int beeps = 0;
  QString savePath;   // what the save dialogue answers; empty: cancelled
  QString printPath;  // the print dialogue's choice: a PDF file here; empty: cancelled
  QStringList warnings;
  ScheduleWindow window;

  explicit ScheduleFixture(LoanSnapshot loan) : window{std::move(loan), effects()} {}

  nomorika::ui::PlatformEffects effects() {
    nomorika::ui::PlatformEffects effects;
    effects.beep = [this] { ++beeps; };
    effects.chooseSavePath = [this](QWidget*, const QString&, const QString&, const QString&) { return savePath; };
    effects.choosePrinter = [this](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printPath);
      return !printPath.isEmpty();
    };
    effects.warn = [this](QWidget*, const QString& message) { warnings << message; };
    return effects;
  }
  template <typename T>
  T* find(const char* name) {
    auto* child = window.findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no %s in the schedule window", name);
    return child;
  }
  QString cell(int row, int column) { return window.model()->index(row, column).data().toString(); }
};

const LoanSnapshot mortgage{Method::EqualInstallment, "30,000,000", "", "30", "3"};

QByteArray readAll(const QString& path) {
  QFile file{path};
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

}  // namespace

class ScheduleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theTableShowsTheLibrarysRows_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("bonus");
    QTest::newRow("元利均等") << int(Method::EqualInstallment) << "30,000,000"
                              << "";
    QTest::newRow("元利均等 with a bonus share") << int(Method::EqualInstallment) << "30,000,000"
                                                 << "10,000,000";
    QTest::newRow("元金均等") << int(Method::EqualPrincipal) << "20,000,000"
                              << "";
    QTest::newRow("アドオン with a bonus share") << int(Method::AddOn) << "3,000,000"
                                                 << "500,000";
  }

  void theTableShowsTheLibrarysRows() {
    QFETCH(int, method);
    QFETCH(QString, amount);
    QFETCH(QString, bonus);
    LoanSnapshot loan{Method(method), amount.toStdString(), bonus.toStdString(), "35", "1.5"};
    ScheduleFixture f{loan};
    std::optional<Schedule> expected = loan.schedule(Rounding::HalfUp);
    QCOMPARE(f.window.model()->rowCount(), int(expected->rows.size()));
    for (int row : {0, 5, 11, 200, int(expected->rows.size()) - 1}) {
      const nomorika::ScheduleRow& r = expected->rows[std::size_t(row)];
      QCOMPARE(f.cell(row, ScheduleTableModel::Payment), nomorika::ui::groupedYen(r.payment));
      QCOMPARE(f.cell(row, ScheduleTableModel::Principal), nomorika::ui::groupedYen(r.principal));
      QCOMPARE(f.cell(row, ScheduleTableModel::Interest), nomorika::ui::groupedYen(r.interest));
      QCOMPARE(f.cell(row, ScheduleTableModel::Balance), nomorika::ui::groupedYen(r.balance));
      QCOMPARE(f.cell(row, ScheduleTableModel::Number).startsWith(QString::number(r.number)), true);
      QCOMPARE(f.cell(row, ScheduleTableModel::Number).contains("賞与"), r.bonus);
    }
    QCOMPARE(f.window.windowTitle(), "返済予定表 – " + loan.methodName());
  }

  void theYearlyViewAddsUpEachYear() {
    ScheduleFixture f{mortgage};
    f.find<QRadioButton>("ViewYearly")->click();
    const Schedule& s = f.window.schedule();
    QCOMPARE(f.window.model()->rowCount(), 30);
    QCOMPARE(f.window.model()->headerData(ScheduleTableModel::Balance, Qt::Horizontal, Qt::DisplayRole), "年末残高");
    qlonglong paid = 0;
    for (int year = 0; year < 30; ++year) {
      paid +=
          f.window.model()->index(year, ScheduleTableModel::Payment).data(ScheduleTableModel::PlainRole).toLongLong();
    }
    QCOMPARE(paid, qlonglong(s.totalPaid));
    std::int64_t firstYear = 0;
    for (int month = 0; month < 12; ++month) firstYear += s.rows[std::size_t(month)].interest;
    QCOMPARE(f.cell(0, ScheduleTableModel::Interest), nomorika::ui::groupedYen(firstYear));
    QCOMPARE(f.cell(0, ScheduleTableModel::Balance), nomorika::ui::groupedYen(s.rows[11].balance));
    QCOMPARE(f.cell(0, ScheduleTableModel::Number), "1–12");
    f.find<QRadioButton>("ViewMonthly")->click();
    QCOMPARE(f.window.model()->rowCount(), 360);
  }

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

  void aPrepaymentThroughThePanel() {
    ScheduleFixture f{mortgage};
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QCOMPARE(f.find<nomorika::ui::EntryField>("PrepaymentAmount")->text(), "1,000,000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(f.window.model()->rowCount(), 344);  // 343 payments and the prepayment
    QCOMPARE(f.cell(36, ScheduleTableModel::Number), "繰上返済");
    QCOMPARE(f.cell(36, ScheduleTableModel::Payment), "976,880");
    QString result = f.find<QLabel>("PrepaymentResult")->text();
    QVERIFY2(result.contains("976,880 円") && result.contains("1年5か月") && result.contains("軽減利息"),
             qPrintable(result));
    const auto& principal = f.window.chart()->model().series[ScheduleChart::Principal].yen;
    QVERIFY(principal[2] > principal[1]);

    f.find<QRadioButton>("ReducePayment")->click();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.window.model()->rowCount(), 361);
    QVERIFY2(f.find<QLabel>("PrepaymentResult")->text().contains("新しい毎月返済額 121,974 円"),
             qPrintable(f.find<QLabel>("PrepaymentResult")->text()));

    QTest::mouseClick(f.find<QPushButton>("PrepaymentCancel"), Qt::LeftButton);
    QCOMPARE(f.window.model()->rowCount(), 360);
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), "");
  }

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

  void thePanelIsOffForAddOnAndBonusShares() {
    for (const LoanSnapshot& loan : {LoanSnapshot{Method::AddOn, "1,000,000", "", "5", "3"},
                                     LoanSnapshot{Method::EqualInstallment, "1,000,000", "100,000", "5", "3"}}) {
      ScheduleFixture f{loan};
      auto* panel = f.window.prepaymentPanel();
      QVERIFY(!panel->isEnabled());
      QVERIFY(!panel->toolTip().isEmpty());
    }
    ScheduleFixture principal{LoanSnapshot{Method::EqualPrincipal, "1,000,000", "", "5", "3"}};
    QVERIFY(principal.window.prepaymentPanel()->isEnabled());
  }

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
    QItemSelection cells{f.window.model()->index(0, ScheduleTableModel::Payment),
                         f.window.model()->index(1, ScheduleTableModel::Interest)};
    table->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // 75,000 is a month's interest on 30,000,000 at 3 %; the next, on 29,948,519.
    QCOMPARE(QApplication::clipboard()->text(), "返済額\t元金\t利息\n126481\t51481\t75000\n126481\t51610\t74871\n");
  }

  void csvHoldsTheViewShownForSpreadsheets() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.find<QRadioButton>("ViewYearly")->click();
    f.savePath = dir.filePath("schedule.csv");
    QVERIFY(f.window.saveCsv());
    QByteArray bytes = readAll(f.savePath);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QList<QByteArray> lines = bytes.mid(3).split('\n');
    QCOMPARE(lines.size(), 1 + 30 + 1);  // header, 30 years, nothing after the last CRLF
    for (int i = 0; i + 1 < lines.size(); ++i) QVERIFY(lines[i].endsWith('\r'));
    QCOMPARE(QString::fromUtf8(lines[0]), "回,年目,返済額,元金,利息,年末残高\r");
    std::vector<nomorika::ui::TableRow> years = nomorika::ui::yearlyRows(f.window.schedule());
    for (int year : {0, 29}) {
      const auto& y = years[std::size_t(year)];
      QCOMPARE(lines[year + 1].chopped(1), QStringLiteral("%1,%2,%3,%4,%5,%6")
                                               .arg(y.label)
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

  void thePdfHasItsPagesAndRenders() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method::EqualPrincipal, "9,999,999,999", "", "99", "100"}};
    f.find<QRadioButton>("ViewYearly")->click();
    f.savePath = dir.filePath("yearly.pdf");
    QVERIFY(f.window.savePdf());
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
    f.find<QRadioButton>("ViewMonthly")->click();
    f.savePath = dir.filePath("monthly.pdf");
    QVERIFY(f.window.savePdf());
    int monthlyPages = pagesOf(f.savePath);
    QVERIFY2(monthlyPages > 10, qPrintable(QString::number(monthlyPages)));
    QCOMPARE(
        QProcess::execute("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", f.savePath, dir.filePath("page")}), 0);
    QVERIFY(!QDir{dir.path()}.entryList({"page*.png"}).isEmpty());
  }

  void thePdfsFirstPageHoldsTheChart_data() {
    QTest::addColumn<bool>("printed");
    QTest::newRow("PDF保存") << false;
    QTest::newRow("印刷, to a PDF printer") << true;
  }
  // Page 1: the loan and the chart; the table from page 2, its column names on every page.
  void thePdfsFirstPageHoldsTheChart() {
    QFETCH(bool, printed);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    const QString path = dir.filePath("monthly.pdf");
    (printed ? f.printPath : f.savePath) = path;
    QVERIFY(printed ? f.window.print() : f.window.savePdf());
    auto textOfPage = [&](int page) {
      QProcess text;
      text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
      text.waitForFinished();
      return QString::fromUtf8(text.readAllStandardOutput());
    };
    QString first = textOfPage(1);
    for (const char* part : {"借入額 30,000,000 円", "返済総額", "元金", "利息", "年末残高", "毎月返済額", "年目"}) {
      QVERIFY2(first.contains(QString::fromUtf8(part)),
               qPrintable(QString::fromUtf8(part) + " not on page 1:\n" + first));
    }
    QRegularExpressionMatch foot = QRegularExpression{"\\b1/(\\d+)"}.match(first.remove(' '));
    QVERIFY2(foot.hasMatch(), qPrintable(first));
    const int pages = foot.captured(1).toInt();
    QVERIFY2(pages > 2, qPrintable(first));                      // 360 payments
    QVERIFY2(!first.contains("29,948,519"), qPrintable(first));  // the first row's balance
    for (int page : {2, 3, pages}) {
      QString text = textOfPage(page);
      for (const char* name : {"回", "返済額", "残高"}) {
        QVERIFY2(text.contains(QString::fromUtf8(name)), qPrintable(QStringLiteral("page %1:\n").arg(page) + text));
      }
    }
    QVERIFY(textOfPage(2).contains("29,948,519"));
  }

  void theChartHoldsTheYearlyFigures() {
    ScheduleFixture f{mortgage};
    std::vector<nomorika::ui::TableRow> years = nomorika::ui::yearlyRows(f.window.schedule());
    auto* chart = f.window.chart();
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
    f.find<QRadioButton>("RoundDown")->click();
    QTest::mouseClick(f.find<QPushButton>(qPrintable(QStringLiteral("RiseBy%1").arg(points))), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
    QCOMPARE(f.window.model()->showsUnpaidInterest(), unpaid);
    QCOMPARE(f.window.model()->columnCount(), unpaid ? 7 : 6);
    QCOMPARE(f.find<QLabel>("UnpaidInterestWarning")->isVisibleTo(&f.window), unpaid);
    if (unpaid) {
      QCOMPARE(f.cell(23, ScheduleTableModel::UnpaidInterest), "58,680");
      QVERIFY(f.find<QLabel>("UnpaidInterestWarning")
                  ->text()
                  .startsWith("金利上昇により未払利息が発生し、最終回に一括で支払います"));
    }
    QVERIFY2(f.find<QLabel>("ScheduleSummary")->text().contains("固定金利のまま 13,991,280 円"),
             qPrintable(f.find<QLabel>("ScheduleSummary")->text()));
    // The five-year steps show in the chart's payment line.
    const auto& payments = f.window.chart()->model().series[ScheduleChart::MonthlyPayment].yen;
    QCOMPARE(payments[4], 38'865);
    QVERIFY(payments[5] > payments[4]);
    QCOMPARE(payments[6], payments[5]);

    QTest::mouseClick(f.find<QPushButton>("RateChangeCancel"), Qt::LeftButton);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), 13'991'280LL);
    QCOMPARE(f.window.model()->columnCount(), 6);
  }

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
    rows[0]->findChild<nomorika::ui::EntryField*>()->clearAll();
    QTest::keyClicks(rows[0]->findChild<nomorika::ui::EntryField*>(), "4");
    rows[1]->findChild<QSpinBox*>()->setValue(121);
    rows[1]->findChild<nomorika::ui::EntryField*>()->clearAll();
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);  // a rate is missing
    QCOMPARE(f.beeps, 1);
    QVERIFY(!f.find<QLabel>("RateChangeRefusal")->text().isEmpty());
    QTest::mouseClick(rows[1]->findChild<QPushButton*>("RateChangeRemove"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    nomorika::RateChange change[] = {{25, "4"}};
    QCOMPARE(
        f.window.schedule().totalPaid,
        nomorika::scheduleEqualInstallmentVariable("30,000,000", "30", "3", Rounding::HalfUp, change, true)->totalPaid);
  }

  void aPrepaymentAndARateChangeAreMadeOneAtATime() {
    ScheduleFixture f{mortgage};
    QTest::mouseClick(f.find<QPushButton>("RiseBy1"), Qt::LeftButton);
    QVERIFY(!f.window.prepaymentPanel()->isEnabled());
    QVERIFY(f.find<QLabel>("ScheduleToolsNote")->text().contains("繰上返済は使えません"));
    QTest::mouseClick(f.find<QPushButton>("RateChangeCancel"), Qt::LeftButton);
    QVERIFY(f.window.prepaymentPanel()->isEnabled());
    QCOMPARE(f.find<QLabel>("ScheduleToolsNote")->text(), "");
    f.find<QSpinBox>("PrepaymentAfter")->setValue(36);
    QTest::keyClicks(f.find<nomorika::ui::EntryField>("PrepaymentAmount"), "1000000");
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QVERIFY(!f.window.rateChangePanel()->isEnabled());
    QVERIFY(!f.window.rateChangePanel()->toolTip().isEmpty());
    ScheduleFixture addOn{LoanSnapshot{Method::AddOn, "1,000,000", "", "5", "3"}};
    QVERIFY(!addOn.window.rateChangePanel()->isEnabled());
  }

  // From the main window: the page shown, a snapshot, a beep where the
  // method refuses.
  void theMenuOpensTheScheduleOfThePageShown() {
    Fixture f;
    auto* schedule = f.find<QAction>("Schedule");
    QCOMPARE(schedule->text(), "返済予定表");
    QCOMPARE(schedule->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    schedule->trigger();
    QCOMPARE(f.beeps, 1);
    QVERIFY(f.window.findChildren<ScheduleWindow*>("ScheduleWindow").isEmpty());

    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    f.type(pageNames[1].fields, {"20000000", "30", "1.5"});
    schedule->trigger();
    schedule->trigger();
    auto windows = f.window.findChildren<ScheduleWindow*>("ScheduleWindow");
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), "返済予定表 – 元金均等");
    QVERIFY(windows[0]->isWindow());
    f.field("txtMoney2")->clearAll();
    QTest::keyClicks(f.field("txtMoney2"), "1000");
    QCOMPARE(windows[0]->model()->index(0, ScheduleTableModel::Principal).data().toString(), "55,556");
    QCOMPARE(f.beeps, 1);
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"

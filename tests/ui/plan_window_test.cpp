// The 返済予定表 window's plan: rows of prepayments with the rate changes,
// what its summary says, its refusals, and its file.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/schedule_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_field.h"
#include "ui/schedule/plan_file.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"
#include "ui/schedule/schedule_table_model.h"

using nomorika::Method;
using nomorika::Plan;
using nomorika::Prepayment;
using nomorika::RateChange;
using nomorika::Rounding;
using nomorika::Schedule;
using nomorika::test::cutTexts;
using nomorika::test::InLanguage;
using nomorika::test::mortgage;
using nomorika::test::readAll;
using nomorika::test::ScheduleFixture;
using nomorika::test::writeAll;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::PrepaymentPanel;
using nomorika::ui::RateChangePanel;
using nomorika::ui::ScheduleWindow;
using Row = PrepaymentPanel::Row;

namespace {

// The two types a row can have. By the tips the panel shows, the first keeps the monthly payment
// and ends the loan sooner, and the second keeps the term and lowers the payment.
constexpr auto shorten = nomorika::PrepaymentType::ShortenTerm;
constexpr auto reduce = nomorika::PrepaymentType::ReducePayment;

// Builds a row by position: payment, amount as text, type, yearly or not, count. The amount stays
// text because the panel holds what was typed, so an empty string stands for a box left blank. A
// row made once carries count 1, not 0.
Row once(int after, const char* amount, nomorika::PrepaymentType type) { return {after, amount, type, false, 1}; }
// The payment given is the first of the series and the others follow at steps of 12, so 12 with
// count 5 means after payments 12, 24, 36, 48 and 60.
Row yearly(int after, const char* amount, nomorika::PrepaymentType type, int count) {
  return {after, amount, type, true, count};
}

// A plan as the panels take it, and as the library takes it.
struct PlanCase {
  // Becomes the start of the data row's name in aPlanOfRowsIsTheLibrarysPlan, so it must differ
  // from case to case.
  const char* name;
  LoanSnapshot loan;
  // What goes into the two panels. The order is the order on screen and need not follow the
  // payments: the first case types 60 before 24.
  std::vector<Row> rows;
  std::vector<RateChangePanel::Change> changes;
  // The same plan written out for the library, with yearly rows expanded to single prepayments. It
  // is kept by hand in step with the rows above. It needs no sorting: the pay-off case puts 50
  // after 120.
  std::vector<Prepayment> prepayments;
  std::vector<RateChange> rateChanges;
};

// Several tests pick cases by index: 0, 2 and 3 in theSummarySaysWhatThePlanDid_data, and plans[2]
// wherever both panels must hold a computed plan. Add new cases at the end, since a change of
// order would give those tests other figures.
const PlanCase plans[] = {
    {"several of each type in any order",
     mortgage,
     {once(60, "2000000", reduce), once(24, "1000000", shorten), once(120, "500000", shorten),
      once(36, "3000000", reduce)},
     {},
     {{24, 1'000'000, shorten}, {36, 3'000'000, reduce}, {60, 2'000'000, reduce}, {120, 500'000, shorten}},
     {}},
    {"a bonus every summer",
     mortgage,
     {yearly(7, "500000", shorten, 10)},
     {},
     nomorika::regularPrepayments(7, 12, 10, 500'000, shorten),
     {}},
    {"yearly and once together with rate rises",
     mortgage,
     {yearly(12, "300000", reduce, 5), once(120, "5000000", shorten)},
     {{61, "4"}, {121, "5.5"}},
     [] {
       // Five prepayments, after 12, 24, 36, 48 and 60. With the one after 120 that makes six, the
       // number theFilesShowThePlan expects in the PDF.
       auto p = nomorika::regularPrepayments(12, 12, 5, 300'000, reduce);
       p.push_back({120, 5'000'000, shorten});
       return p;
     }(),
     {{61, "4"}, {121, "5.5"}}},
    {"a pay-off drops the later ones",
     LoanSnapshot{Method::EqualPrincipal, "20,000,000", "", "20", "1.5"},
     {yearly(12, "1000000", shorten, 10), once(50, "99999999", reduce)},
     {},
     [] {
       // The series runs from 12 to 120, but the loan is 20,000,000 and the prepayment after 50
       // offers 99,999,999. Nothing is owed from then on, so only those after 12, 24, 36 and 48
       // come before the pay-off.
       auto p = nomorika::regularPrepayments(12, 12, 10, 1'000'000, shorten);
       p.push_back({50, 99'999'999, reduce});
       return p;
     }(),
     {}},
};

// Asks the library directly for the schedule the window should show, with no panel involved. The
// result is an optional, and aPlanOfRowsIsTheLibrarysPlan dereferences it at once, so a case must
// be a plan the library accepts.
std::optional<Schedule> libraryPlan(const PlanCase& c, Rounding rounding) {
  // The true has to agree with the true that computeBoth hands to the rate panel's setRows, or the
  // two sides would compute rate changes under different rules.
  Plan plan{c.prepayments, c.rateChanges, true};
  // Only the equal-principal method is singled out. Anything else is computed with equal
  // installments, so a new case has to use one of these two methods.
  if (c.loan.method == Method::EqualPrincipal) {
    return nomorika::scheduleEqualPrincipalPlan(c.loan.amount, c.loan.term, c.loan.rate, rounding, plan);
  }
  return nomorika::scheduleEqualInstallmentPlan(c.loan.amount, c.loan.term, c.loan.rate, rounding, plan);
}

// Computes a plan as a user would, rates first and prepayments second. The order matters because
// whether a prepayment is accepted can depend on the rates: the 8,250 yen in
// cancellingTheRatesDropsAPrepaymentTheyCarried is enough only once the rate has risen. Refusals
// are not checked here, so callers look at the fixture's beeps.
void computeBoth(ScheduleFixture& f, const std::vector<Row>& rows,
                 const std::vector<RateChangePanel::Change>& changes) {
  if (!changes.empty()) {
    // setRows only fills the panel and the click computes. The true turns the five-year rule on.
    f.window.rateChangePanel()->setRows(changes, true);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
  }
  f.window.prepaymentPanel()->setRows(rows);
  QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
}

// The figures a text holds, in order: the same in every language.
QStringList figuresIn(const QString& text) {
  QStringList figures;
  // A match starts at a digit and runs on through digits, commas and full stops, so "1,234 円"
  // gives "1,234". A comma or full stop directly after a figure is taken with it, so wording that
  // has one there in a single language would make the lists differ.
  for (const QRegularExpressionMatch& match : QRegularExpression{"[0-9][0-9,.]*"}.globalMatch(text)) {
    figures << match.captured();
  }
  return figures;
}

// The window a plan file opens, from the window itself.
ScheduleWindow* openedFrom(ScheduleFixture& f) {
  // The button asks the fixture for a path, so a test sets openPath first and leaves it empty to
  // act as a cancelled dialog.
  QTest::mouseClick(f.find<QPushButton>("OpenPlan"), Qt::LeftButton);
  // An opened window is a child of the fixture's window and lives no longer than it. Null means
  // that nothing opened only as long as no earlier call on the same fixture succeeded, because an
  // earlier window would still be found here.
  auto windows = f.window.findChildren<ScheduleWindow*>();
  return windows.isEmpty() ? nullptr : windows.back();
}

}  // namespace

// Qt Test runs the private slots one by one, and a slot with a _data partner once for each row of
// its table. A typical test builds its own ScheduleFixture, fills the panels, clicks 計算 and then
// reads schedule() and the labels, found by object name. The fixture records beeps and warnings
// and supplies file paths, so no dialog blocks. A refusal shows as one beep and a text in the
// panel's refusal label, with the earlier schedule kept.
class PlanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The number is how many rows are added to the one the panel starts with, so 2 gives three rows
  // and 3 gives four, on either side of the limit.
  void thePrepaymentRowsScrollOnlyBeyondThree_data() {
    QTest::addColumn<int>("added");
    QTest::newRow("the first row alone") << 0;
    QTest::newRow("three in full") << 2;
    QTest::newRow("four scroll") << 3;
  }

  void thePrepaymentRowsScrollOnlyBeyondThree() {
    QFETCH(int, added);
    ScheduleFixture f{mortgage};
    f.window.show();
    for (int i = 0; i < added; ++i) QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    // The sizes read below are real only after the pending show and layout events have been
    // handled.
    QApplication::processEvents();
    auto rows = f.window.findChildren<QWidget*>("PrepaymentRow");
    QCOMPARE(rows.size(), added + 1);
    auto* area = f.find<QScrollArea>("PrepaymentRows");
    // The area must have room for its rows up to three. With four rows it still needs the height
    // of three, and the rest is reached by scrolling.
    QVERIFY(area->height() >= std::min(added + 1, 3) * rows.front()->sizeHint().height());
    // A scroll bar's maximum stays 0 while the content fits, so a value above 0 means there is
    // something to scroll to. That must be so with four rows and not with three.
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, added + 1 > 3);
    for (auto* row : rows) QVERIFY2(row->height() >= row->sizeHint().height(), "a row squeezed");
    // Each new row a year after the one before, and at first once, shortening the term.
    for (int i = 0; i < rows.size(); ++i) {
      // Gives 12, 24, 36 and 48 for four rows.
      QCOMPARE(rows[i]->findChild<QSpinBox*>("PrepaymentAfter")->value(), 12 * (i + 1));
      QVERIFY(rows[i]->findChild<QRadioButton*>("ShortenTerm")->isChecked());
      QVERIFY(!rows[i]->findChild<QCheckBox*>("PrepaymentYearly")->isChecked());
      // The count has a meaning only for a yearly row, so its box stays disabled until 毎年 is
      // ticked.
      QVERIFY(!rows[i]->findChild<QSpinBox*>("PrepaymentCount")->isEnabled());
    }
  }

  // 毎年 repeats the row to the loan's end unless told fewer times; 削除 takes
  // the row out of the plan at once.
  void aYearlyRowRunsToTheEndAndRowsCanBeRemoved() {
    // Follows one row from typing to the computed schedule, with a second row added and removed on
    // the way so that it must leave no trace in the plan.
    ScheduleFixture f{mortgage};
    f.window.show();
    auto* row = f.window.findChild<QWidget*>("PrepaymentRow");
    row->findChild<QSpinBox*>("PrepaymentAfter")->setValue(7);
    QTest::keyClicks(row->findChild<nomorika::ui::EntryField*>(), "500000");
    QTest::mouseClick(row->findChild<QCheckBox*>("PrepaymentYearly"), Qt::LeftButton);
    auto* count = row->findChild<QSpinBox*>("PrepaymentCount");
    QVERIFY(count->isEnabled());
    // The default is worked out from the row's first payment: (359 − 7) / 12 is 29 whole years,
    // plus the first one gives 30.
    QCOMPARE(count->value(), 30);  // after 7, 19, … 355: the last before the 360th
    // Three times from 7 means after payments 7, 19 and 31, which is why the last outcome below is
    // expected at 31.
    count->setValue(3);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    auto* second = f.window.findChildren<QWidget*>("PrepaymentRow").back();
    // The new row starts 12 after the first row's starting payment, 7, and not after its last
    // repeat at 31. It therefore falls on the yearly row's own second payment, and its amount is
    // blank.
    QCOMPARE(second->findChild<QSpinBox*>("PrepaymentAfter")->value(), 19);
    QTest::mouseClick(second->findChild<QPushButton*>("PrepaymentRemove"), Qt::LeftButton);
    // Had the removed row stayed in the plan, its blank amount and its clash at payment 19 would
    // be refused with a beep.
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    std::vector<nomorika::PrepaymentOutcome> made = f.window.schedule().prepayments;
    QCOMPARE(made.size(), std::size_t{3});
    QCOMPARE(made[2].afterPayment, 31);
  }

  // Pairs the object name of a choice with its whole tip. The row names are the captions seen on
  // screen.
  void eachChoiceOfARowSaysWhatItDoes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("期間短縮型") << "ShortenTerm"
                                << "毎月の返済額はそのままで、返済期間を短くします。";
    QTest::newRow("返済額軽減型") << "ReducePayment"
                                  << "返済期間はそのままで、毎月の返済額を少なくします。";
    QTest::newRow("毎年") << "PrepaymentYearly"
                          << "12回ごとに同じ金額を繰り返し繰上返済します。";
  }

  void eachChoiceOfARowSaysWhatItDoes() {
    QFETCH(QString, name);
    QFETCH(QString, tip);
    // A panel can stand alone, without a window. 359 is the last payment a prepayment may follow
    // in a loan of 360, and the empty function stands in for the work the window does when the
    // panel calls back.
    PrepaymentPanel panel{359, [] {}};
    auto* row = panel.findChild<QWidget*>("PrepaymentRow");
    QVERIFY(row);
    auto* choice = row->findChild<QWidget*>(name);
    QVERIFY2(choice, qPrintable(name));
    QCOMPARE(choice->toolTip(), tip);
  }

  // A row reads left to right: after which payment, the amount in 円 and 削除;
  // below it the type and how many times a year, in 回.
  void aRowReadsLeftToRight() {
    PrepaymentPanel panel{359, [] {}};
    // Geometry and visibility mean something only once the panel has been shown and its events
    // handled, so both steps come before any lookup is compared.
    panel.show();
    QApplication::processEvents();
    auto* row = panel.findChild<QWidget*>("PrepaymentRow");
    // Finds a caption by its exact text. A missing one gives null, which the loop below reports
    // with its line and place instead of crashing.
    auto label = [row](const char* text) -> QWidget* {
      for (auto* each : row->findChildren<QLabel*>())
        if (each->text() == QString::fromUtf8(text)) return each;
      return nullptr;
    };
    auto named = [row](const char* name) -> QWidget* { return row->findChild<QWidget*>(QString::fromUtf8(name)); };
    // The expected layout, one inner list for each line of the row, from left to right. The order
    // in these lists is what the loop checks, so a control moved in the panel has to be moved here
    // too.
    const QList<QList<QWidget*>> lines{{label("何回目の返済後"), named("PrepaymentAfter"), label("金額"),
                                        named("PrepaymentAmount"), label("円"), named("PrepaymentRemove")},
                                       {named("ShortenTerm"), named("ReducePayment"), named("PrepaymentYearly"),
                                        named("PrepaymentCount"), label("回")}};
    for (int line = 0; line < lines.size(); ++line) {
      for (int i = 0; i < lines[line].size(); ++i) {
        QWidget* each = lines[line][i];
        QVERIFY2(each, qPrintable(QStringLiteral("line %1, item %2 missing").arg(line).arg(i)));
        QVERIFY(each->isVisible());
        if (i > 0) {
          QWidget* before = lines[line][i - 1];
          // The geometries are relative to the parent, so the comparison needs neighbours that
          // share one. QRect's right() is the last pixel inside the box, so boxes that touch still
          // pass and an overlap of one pixel fails.
          QVERIFY2(before->geometry().right() < each->geometry().left(),
                   qPrintable(QStringLiteral("line %1: item %2 over item %3").arg(line).arg(i).arg(i - 1)));
        }
      }
    }
    // Comparing the first item of each line is enough here to place the type line below the
    // payment line.
    QVERIFY(lines[0][0]->geometry().bottom() < lines[1][0]->geometry().top());
  }

  // 削除 takes the row from view at once, not when the click is over.
  void aRemovedRowLeavesTheViewAtOnce() {
    ScheduleFixture f{mortgage};
    f.window.show();
    QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    QApplication::processEvents();
    auto* second = f.window.findChildren<QWidget*>("PrepaymentRow").back();
    QVERIFY(second->isVisible());
    // No events are processed between this click and the check that follows, so a row hidden only
    // by later event handling would fail.
    QTest::mouseClick(second->findChild<QPushButton*>("PrepaymentRemove"), Qt::LeftButton);
    // The pointer is still used after the removal, so the panel may hide the row at once but must
    // not destroy it inside the click.
    QVERIFY(!second->isVisible());
    // The plan must agree with the view: rows() gives only the row that is left.
    QCOMPARE(f.window.prepaymentPanel()->rows().size(), std::size_t{1});
  }

  // What 計算 says can be selected and copied.
  void theResultsCanBeSelected_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("繰上返済") << "PrepaymentResult";
    QTest::newRow("金利の変化") << "RateChangeResult";
  }

  void theResultsCanBeSelected() {
    QFETCH(QString, name);
    ScheduleFixture f{mortgage};
    // This case has rows in both panels, so each of the two result labels has a text to select.
    computeBoth(f, plans[2].rows, plans[2].changes);
    QCOMPARE(f.beeps, 0);
    auto* result = f.window.findChild<QLabel*>(name);
    QVERIFY2(result, qPrintable(name));
    QVERIFY(!result->text().isEmpty());
    // A QLabel accepts a selection only when its interaction flags make the text selectable.
    // Without them selectedText() would be empty and the comparison would fail.
    result->setSelection(0, 4);
    QCOMPARE(result->selectedText(), result->text().left(4));
  }

  // Both rows end exactly at 359, the limit passed to whyRefused. The yearly one gets there as 11
  // + 29 × 12 = 359.
  void rowsThatEndByTheLastPaymentAreAccepted_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("count");  // 0: once; else yearly this many times
    QTest::newRow("once after the last payment it may follow") << 359 << 0;
    QTest::newRow("yearly, its last after that payment") << 11 << 30;
  }

  void rowsThatEndByTheLastPaymentAreAccepted() {
    QFETCH(int, after);
    QFETCH(int, count);
    // Count 0 in the table means a row made once, since yearly() with 0 would be a yearly row that
    // never happens.
    const std::vector<Row> rows{count > 0 ? yearly(after, "100000", reduce, count) : once(after, "100000", reduce)};
    // An empty text is the sign for accepted rows, and any other text is the reason shown to the
    // user.
    QCOMPARE(nomorika::ui::whyRefused(rows, 359), QString{});
  }

  // Crosses the cases with two roundings and two languages. The number of cases comes from the
  // array itself, so a new entry in plans is tested in all four ways without a change here.
  void aPlanOfRowsIsTheLibrarysPlan_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("roundDown");
    QTest::addColumn<Language>("language");
    for (Language language : {Language::Japanese, Language::English}) {
      // The suffix keeps the row names apart, as the same case appears once in each language.
      const QString in = language == Language::English ? QStringLiteral(", in English") : QString{};
      for (int i = 0; i < int(std::size(plans)); ++i) {
        QTest::newRow(qPrintable(plans[i].name + in)) << i << false << language;
        QTest::newRow(qPrintable(QStringLiteral("%1, rounded down%2").arg(plans[i].name, in))) << i << true << language;
      }
    }
  }

  void aPlanOfRowsIsTheLibrarysPlan() {
    QFETCH(int, index);
    QFETCH(bool, roundDown);
    QFETCH(Language, language);
    // Declared before the fixture, so the window is built in the language under test.
    InLanguage in{language};
    const PlanCase& c = plans[index];
    ScheduleFixture f{c.loan};
    // The rounding is chosen before anything is computed, so the panels work with it from the
    // start. Otherwise the window rounds half up, the other value passed to libraryPlan.
    if (roundDown) f.find<QRadioButton>("RoundDown")->click();
    computeBoth(f, c.rows, c.changes);
    // Checked before the figures: after a refusal the window would still show its earlier
    // schedule, and the differences below would hide the real cause.
    QCOMPARE(f.beeps, 0);
    const Schedule expected = *libraryPlan(c, roundDown ? Rounding::Down : Rounding::HalfUp);
    const Schedule& shown = f.window.schedule();
    QCOMPARE(shown.rows.size(), expected.rows.size());
    QCOMPARE(shown.totalPaid, expected.totalPaid);
    QCOMPARE(shown.totalInterest, expected.totalInterest);
    QCOMPARE(shown.prepayments.size(), expected.prepayments.size());
    // In the monthly view the table has one line for each row of the schedule, and the last of
    // them must leave a balance of 0.
    QCOMPARE(f.window.model()->rowCount(), int(expected.rows.size()));
    QCOMPARE(f.cell(int(expected.rows.size()) - 1, nomorika::ui::ScheduleTableModel::Balance), "0");
  }

  // The summary names each prepayment made and what it paid, the interest
  // saved, the new end against the plan without prepayments, the last new
  // payment and the totals against the fixed rate without prepayments.
  void theSummarySaysWhatThePlanDid_data() {
    // The index points into plans. The words compared with depend on the rates: a plan that
    // changes them is measured against a fixed rate, one with prepayments alone simply against no
    // prepayments.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("comparedWith");
    QTest::newRow("prepayments alone") << 0 << "繰上返済なし";
    QTest::newRow("with rate changes") << 2 << "固定金利・繰上返済なし";
    QTest::newRow("a pay-off") << 3 << "繰上返済なし";
  }

  void theSummarySaysWhatThePlanDid() {
    QFETCH(int, index);
    QFETCH(QString, comparedWith);
    const PlanCase& c = plans[index];
    ScheduleFixture f{c.loan};
    // Copied before the panels are used, while the window still shows the plain loan. This is the
    // plan the summary compares with, and it would be out of reach after computeBoth.
    const Schedule fixed = f.window.schedule();
    computeBoth(f, c.rows, c.changes);
    const Schedule& s = f.window.schedule();
    const QString summary = f.find<QLabel>("ScheduleSummary")->text();
    auto yen = [](std::int64_t amount) { return nomorika::ui::groupedYen(amount) + " 円"; };
    // The total is added up from what was really paid, not from the amounts typed. In the pay-off
    // case 99,999,999 is typed, but a loan of 20,000,000 cannot take that much.
    std::int64_t paid = 0;
    for (const auto& made : s.prepayments) paid += made.paid;
    QStringList said{
        QStringLiteral("繰上返済 %1回 計 %2：").arg(s.prepayments.size()).arg(yen(paid)),
        QStringLiteral("%1回目の返済後 %2")
            .arg(s.prepayments.front().afterPayment)
            .arg(yen(s.prepayments.front().paid)),
        QStringLiteral("軽減利息 %1").arg(yen(s.interestSaved)),
        QStringLiteral("最終回 %1回目").arg(s.rows.back().number),
        QStringLiteral("（%1 %2、うち利息 %3）").arg(comparedWith, yen(fixed.totalPaid), yen(fixed.totalInterest))};
    // The sign chooses the sentence. A positive difference is money saved, 少なく. A plan whose rate
    // rises cost more than its prepayments save gives a negative one, printed without its sign and
    // with 多く.
    std::int64_t less = fixed.totalPaid - s.totalPaid;
    said << (less > 0 ? QStringLiteral("%1より %2 少なく返済します。").arg(comparedWith, yen(less))
                      : QStringLiteral("%1より %2 多く返済します。").arg(comparedWith, yen(-less)));
    // A new monthly payment of 0 means there is none to report. The comparison after the loop
    // checks the other direction, that the words are absent in that case.
    if (s.newPayment > 0) said << QStringLiteral("新しい毎月返済額 %1").arg(yen(s.newPayment));
    for (const QString& text : said) QVERIFY2(summary.contains(text), qPrintable(summary + "\n… lacks " + text));
    QCOMPARE(summary.contains("新しい毎月返済額"), s.newPayment > 0);
    QVERIFY2(summary.contains("短縮"), qPrintable(summary));  // every case here ends earlier
    // Up to four prepayments are listed one by one and further ones are summed up with ほか. The
    // first case has four and does without it, while the case with rate rises has six.
    QCOMPARE(summary.contains("ほか"), s.prepayments.size() > 4);
  }

  // The three lists describe the prepayment rows and are read in parallel, so they must have the
  // same length in a data row. Each reason counts rows from 1 in the order they were typed.
  void eachRefusedPlanSaysWhichRowAndWhy_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QList<int>>("counts");  // 0: once; else yearly this many times
    QTest::addColumn<QString>("reason");
    const int installment = int(Method::EqualInstallment), principal = int(Method::EqualPrincipal);
    QTest::newRow("an amount missing") << installment << "30,000,000"
                                       << "30"
                                       << "3" << QList<int>{12, 24} << QStringList{"1000000", ""} << QList<int>{0, 0}
                                       << "2行目の金額を入力して下さい。";
    // The yearly row falls after 36, 48 and 60, and its third time meets the single row at 60.
    QTest::newRow("a yearly row meeting another")
        << installment << "30,000,000"
        << "30"
        << "3" << QList<int>{36, 60} << QStringList{"1000000", "1000000"} << QList<int>{3, 0}
        << "1行目と2行目は、どちらも60回目の返済後の繰上返済です。";
    // Ten times from 300 would end at 408. The last that fits below the 360th payment is 300 + 4 ×
    // 12 = 348, the number the reason gives.
    QTest::newRow("a yearly row past the end")
        << installment << "30,000,000"
        << "30"
        << "3" << QList<int>{300} << QStringList{"1000000"} << QList<int>{10}
        << "1行目の毎年の繰上返済は348回目の返済後までです（回数を減らして下さい）。";
    // Typed out of order on purpose: the failing prepayment comes later in the loan but is row 1
    // on screen, and the reason must use the screen's number. The 50,000 is less than the 60,552
    // of principal due next.
    QTest::newRow("a later row below its next principal")
        << installment << "30,000,000"
        << "30"
        << "3" << QList<int>{48, 36} << QStringList{"50000", "1000000"} << QList<int>{0, 0}
        << "1行目：期間短縮型では、次の49回目の元金 60,552 円 以上の金額が必要です。";
    // Neither row has anything left to pay. The reason is expected for the earlier payment, 600,
    // although it is the second row typed.
    QTest::newRow("the earlier payment of two after nothing is owed")
        << principal << "1"
        << "99"
        << "1" << QList<int>{700, 600} << QStringList{"1", "1"} << QList<int>{0, 0}
        << "2行目：600回目の返済で残高がなくなるため、繰上返済はできません。";
  }

  void eachRefusedPlanSaysWhichRowAndWhy() {
    QFETCH(int, method);
    QFETCH(QString, amount);
    QFETCH(QString, term);
    QFETCH(QString, rate);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, amounts);
    QFETCH(QList<int>, counts);
    QFETCH(QString, reason);
    ScheduleFixture f{LoanSnapshot{Method(method), amount.toStdString(), "", term.toStdString(), rate.toStdString()}};
    // Starts from a computed plan, so that "stays" is tested against something other than the
    // plain loan. The equal-principal case borrows 1 yen and keeps its plain schedule as the plan
    // before.
    if (method == int(Method::EqualInstallment)) computeBoth(f, {once(24, "1000000", reduce)}, {});
    const qlonglong total = f.window.schedule().totalPaid;
    const QString result = f.find<QLabel>("PrepaymentResult")->text();
    std::vector<Row> rows;
    // Turns the table into rows. Count 0 means once, and max(1, 0) gives such a row the count 1
    // that once() gives it too.
    for (int i = 0; i < after.size(); ++i)
      rows.push_back({after[i], amounts[i], shorten, counts[i] > 0, std::max(1, counts[i])});
    f.window.prepaymentPanel()->setRows(rows);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>("PrepaymentRefusal")->text(), reason);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);  // the plan before stays
    // The result label must go on describing the plan still shown, so a refusal may not clear or
    // change it.
    QCOMPARE(f.find<QLabel>("PrepaymentResult")->text(), result);
  }

  // The panels' own reasons in English, as the window shows them: the plan
  // before stays, and the reason names the row and the payment.
  void theRowsReasonsInEnglish_data() {
    // One of the two row lists is empty in each data row. The test uses that to tell which panel
    // is meant, so a case must not fill both or neither.
    QTest::addColumn<std::vector<Row>>("prepayments");
    QTest::addColumn<std::vector<RateChangePanel::Change>>("changes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an amount missing") << std::vector<Row>{once(12, "1000000", shorten), once(24, "", shorten)}
                                       << std::vector<RateChangePanel::Change>{} << "Type the amount in row 2.";
    QTest::newRow("a yearly row meeting another")
        << std::vector<Row>{yearly(36, "1000000", shorten, 3), once(60, "1000000", shorten)}
        << std::vector<RateChangePanel::Change>{} << "Rows 1 and 2 are both prepayments after payment 60.";
    QTest::newRow("a yearly row past the end")
        << std::vector<Row>{yearly(300, "1000000", shorten, 10)} << std::vector<RateChangePanel::Change>{}
        << "Row 1: yearly prepayments can go on only to after payment 348 (lower the times).";
    QTest::newRow("a rate that is no number")
        << std::vector<Row>{} << std::vector<RateChangePanel::Change>{{13, "2"}, {25, "1.2.3"}}
        << "Row 2: the annual rate \"1.2.3\" is not a number.";
    QTest::newRow("a rate above 100 %") << std::vector<Row>{} << std::vector<RateChangePanel::Change>{{13, "100.5"}}
                                        << "Row 1: the annual rate is over 100%.";
    // Rows 1 and 3 clash at payment 13 with an unrelated row between them, so comparing neighbours
    // alone would miss it.
    QTest::newRow("two rates from one payment")
        << std::vector<Row>{} << std::vector<RateChangePanel::Change>{{13, "2"}, {25, "3"}, {13, "4"}}
        << "Rows 1 and 3 both set the annual rate from payment 13.";
  }

  void theRowsReasonsInEnglish() {
    QFETCH(std::vector<Row>, prepayments);
    QFETCH(std::vector<RateChangePanel::Change>, changes);
    QFETCH(QString, reason);
    InLanguage in{Language::English};
    ScheduleFixture f{mortgage};
    // A valid plan comes first, so that the total compared at the end belongs to a prepayment plan
    // and not to the untouched loan.
    computeBoth(f, {once(24, "1000000", reduce)}, {});
    const qlonglong total = f.window.schedule().totalPaid;
    // An empty prepayment list means the case belongs to the rate panel. The same condition picks
    // the refusal label further down.
    if (prepayments.empty()) {
      f.window.rateChangePanel()->setRows(changes, true);
      QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    } else {
      f.window.prepaymentPanel()->setRows(prepayments);
      QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    }
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>(prepayments.empty() ? "RateChangeRefusal" : "PrepaymentRefusal")->text(), reason);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
  }

  // A quick rise that cannot be made says why, in the panel's language.
  void aQuickRiseThatCannotBeMadeSaysWhy_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("reason");
    // The sentence covers two causes at once. The loan used here triggers the second: 3 % and 2 %
    // are far below 100 %, but there is no payment after the first year.
    QTest::newRow("Japanese") << Language::Japanese
                              << "1年後に 2％ 上げると、年利が100％を超えるか、返済が1年以内に終わります。";
    QTest::newRow("English") << Language::English
                             << "A rise of 2% after a year would take the annual rate over 100%, or the loan ends "
                                "within a year.";
  }

  void aQuickRiseThatCannotBeMadeSaysWhy() {
    QFETCH(Language, language);
    QFETCH(QString, reason);
    InLanguage in{language};
    // Twelve payments in all, so a rise after a year would have to start at a thirteenth that does
    // not exist.
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "1,200,000", "", "1", "3"}};  // over within a year
    const qlonglong total = f.window.schedule().totalPaid;
    QTest::mouseClick(f.find<QPushButton>("RiseBy2"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.find<QLabel>("RateChangeRefusal")->text(), reason);
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
  }

  // A switch of language keeps every row as typed and the plan computed, and
  // words the panels' captions, rows and last reason anew.
  void switchingTheLanguageKeepsThePlanAndRewordsThePanels() {
    // A one-year loan again, this time so that the +1％ button is refused and leaves a reason on
    // screen for the language switch to reword.
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "1,200,000", "", "1", "3"}};
    f.window.show();
    // Within twelve payments a yearly row can happen only once: after 5, since 17 is past the end.
    // It still counts as yearly, and that must survive the switch as well.
    computeBoth(f, {once(3, "100000", reduce), yearly(5, "150000", shorten, 1)}, {{7, "4"}});
    QCOMPARE(f.beeps, 0);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);  // typed, not computed
    QTest::keyClicks(f.window.findChildren<nomorika::ui::EntryField*>("PrepaymentAmount").back(), "20000");
    QTest::mouseClick(f.find<QPushButton>("RiseBy1"), Qt::LeftButton);  // refused: the loan is over within a year
    QCOMPARE(f.beeps, 1);
    auto* prepayments = f.window.prepaymentPanel();
    auto* rates = f.window.rateChangePanel();
    // Reads the text in the amount boxes, which includes the grouping commas and the row that was
    // typed but not computed.
    auto amounts = [&f] {
      QStringList typed;
      for (auto* field : f.window.findChildren<nomorika::ui::EntryField*>("PrepaymentAmount")) typed << field->text();
      return typed;
    };
    auto text = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    const QStringList typed = amounts();
    // The rows are remembered as well as the box texts, since a switch could keep one and lose the
    // other, such as a type or a count.
    const std::vector<Row> rows = prepayments->rows();
    const std::vector<RateChangePanel::Change> changes = rates->rows();
    const qlonglong total = f.window.schedule().totalPaid;
    // The results are worded differently in each language, so only their figures can be compared
    // across the switch.
    const QStringList prepaymentFigures = figuresIn(text("PrepaymentResult")),
                      rateFigures = figuresIn(text("RateChangeResult"));
    // Two empty lists would compare equal below, so figures must be present before the switch for
    // the test to prove anything.
    QVERIFY(!prepaymentFigures.isEmpty() && !rateFigures.isEmpty());

    // One widget's object name with its text in both languages.
    struct Worded {
      const char* name;
      QString japanese, english;
    };
    const Worded worded[] = {
        {"Prepayment", "繰上返済", "Prepayment (繰上返済)"},
        {"RateChanges", "金利の変化", "Rate change"},
        {"PrepaymentCalculate", "計算", "Calculate"},
        {"RateChangeCancel", "取消", "Undo"},
        {"PrepaymentAdd", "行を追加", "Add row"},
        {"RiseBy1", "1年後から +1％", "+1% after a year"},
        {"FiveYearRule", "5年ルール・125%ルールを適用", "Apply five-year rule (5年ルール) and 125% rule (125%ルール)"},
        {"RateChangeRefusal", "1年後に 1％ 上げると、年利が100％を超えるか、返済が1年以内に終わります。",
         "A rise of 1% after a year would take the annual rate over 100%, or the loan ends within a year."},
    };
    // Every row's captions, the one added after the switch too.
    const Worded rowWorded[] = {
        {"PrepaymentAfterCaption", "何回目の返済後", "After payment"},
        {"PrepaymentAmountCaption", "金額", "Amount"},
        {"ShortenTerm", "期間短縮型", "Shorter term"},
        {"ReducePayment", "返済額軽減型", "Lower payments"},
        {"PrepaymentYearly", "毎年", "Every year"},
        {"PrepaymentTimes", "回", "times"},
        {"PrepaymentRemove", "削除", "Remove"},
        {"RateChangeFromCaption", "何回目から", "From payment"},
        {"RateChangeRateCaption", "年利（％）", "Annual rate (%)"},
    };
    // A group box shows its title, and push buttons, radio buttons and check boxes their text.
    // What is neither is taken for a QLabel without a check, so names added to the tables must
    // belong to one of these kinds.
    auto shown = [](QWidget* widget) {
      if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
      return qobject_cast<QLabel*>(widget)->text();
    };
    // English comes first and Japanese second, so the way back is tested too and the application
    // ends in the language that main chose for the other tests.
    for (Language language : {Language::English, Language::Japanese}) {
      const bool english = language == Language::English;
      nomorika::test::useLanguage(language);
      // Adds a rate row while the window is in English. It must appear in English at once, and in
      // the second pass change to Japanese like the rows made before.
      if (english) QTest::mouseClick(f.find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
      for (const Worded& each : worded) {
        QCOMPARE(shown(f.find<QWidget>(each.name)), english ? each.english : each.japanese);
      }
      for (const Worded& each : rowWorded) {
        const auto widgets = f.window.findChildren<QWidget*>(QString::fromUtf8(each.name));
        QVERIFY2(!widgets.isEmpty(), each.name);
        // Checks the caption in all rows that have it, not just the first, so a row left out of
        // the rewording is found.
        for (QWidget* widget : widgets) QCOMPARE(shown(widget), english ? each.english : each.japanese);
      }
      QCOMPARE(f.find<QPushButton>("PrepaymentRemove")->accessibleName(), english ? "Remove this row" : "この行を削除");
      QCOMPARE(f.find<QSpinBox>("PrepaymentCount")->accessibleName(), english ? "Times" : "回数");
      QCOMPARE(f.find<QWidget>("ShortenTerm")->toolTip(),
               english ? "Shorter term (期間短縮型): keeps the monthly payment and shortens the term."
                       : "毎月の返済額はそのままで、返済期間を短くします。");
      QCOMPARE(amounts(), typed);  // as typed, with their commas
      const std::vector<Row> now = prepayments->rows();
      QCOMPARE(now.size(), rows.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(now[i].afterPayment, rows[i].afterPayment);
        QCOMPARE(now[i].amount, rows[i].amount);
        QCOMPARE(now[i].type, rows[i].type);
        QCOMPARE(now[i].yearly, rows[i].yearly);
        QCOMPARE(now[i].count, rows[i].count);
      }
      // Only the first rate change is compared, because the test itself has added a blank row
      // after it.
      QCOMPARE(rates->rows().front().rate, changes.front().rate);
      QCOMPARE(rates->rows().front().fromPayment, changes.front().fromPayment);
      QVERIFY(rates->fiveYearRule());
      QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
      QCOMPARE(figuresIn(text("PrepaymentResult")), prepaymentFigures);
      QCOMPARE(figuresIn(text("RateChangeResult")), rateFigures);
    }
    // Still the one beep from the refused rise: switching must neither compute the plan again with
    // a refusal nor repeat the old one.
    QCOMPARE(f.beeps, 1);
  }

  // Each plan panel, rows and results and a reason shown, cuts nothing in
  // either language, and its rows are whole within their scroll area's width.
  void thePlanPanelsFitTheirBoxes_data() {
    // The page and its rows are named differently: the rate page is "RateChanges" but its parts
    // start with "RateChange". The table therefore carries both the page's name and the prefix.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("prefix");
    for (Language language : {Language::Japanese, Language::English}) {
      const char* in = language == Language::English ? "English" : "Japanese";
      QTest::addRow("%s, 繰上返済", in) << language << "Prepayment"
                                        << "Prepayment";
      QTest::addRow("%s, 金利の変化", in) << language << "RateChanges"
                                          << "RateChange";
    }
  }

  void thePlanPanelsFitTheirBoxes() {
    QFETCH(Language, language);
    QFETCH(QString, panel);
    QFETCH(QString, prefix);
    InLanguage in{language};
    ScheduleFixture f{mortgage};
    // Fills both result labels with a long plan first. The refusals that follow leave those
    // results in place, so results and reasons are on screen together, the fullest state of a
    // panel.
    computeBoth(f, plans[2].rows, plans[2].changes);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentAdd"), Qt::LeftButton);
    QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);  // refused: no amount
    f.window.rateChangePanel()->setRows({{61, "4"}, {121, "101"}}, true);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);  // refused: over 100 %
    // One beep for each panel, which confirms that both reasons really are shown before anything
    // is measured.
    QCOMPARE(f.beeps, 2);
    auto* tools = f.find<QTabWidget>("ScheduleTools");
    // The panel is itself a page of the tab widget, and only the current page is laid out and
    // visible when the window is shown.
    tools->setCurrentWidget(f.find<QWidget>(panel.toUtf8().constData()));
    f.window.show();
    QApplication::processEvents();
    const QStringList cut = cutTexts(&f.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // The rows' area does not scroll sideways: a row wider than it would lose its right end.
    auto* area = f.find<QScrollArea>((prefix + "Rows").toUtf8().constData());
    const auto rows = area->findChildren<QWidget*>(prefix + "Row");
    QVERIFY(!rows.isEmpty());
    for (QWidget* row : rows) {
      // The smallest width a row can take must fit the viewport, which is narrower than the area
      // when a scroll bar or frame takes some of it.
      QVERIFY2(
          row->minimumSizeHint().width() <= area->viewport()->width(),
          qPrintable(QStringLiteral("%1 > %2").arg(row->minimumSizeHint().width()).arg(area->viewport()->width())));
    }
  }

  // A rise of the rate that leaves a prepayment computed before with nothing
  // to shorten is refused in the rate panel, naming the prepayment.
  void aRateChangeThatVoidsAPrepaymentIsRefused() {
    // 300 payments. At 2 % the prepayment after 114 is accepted. At 70.64 % from payment 13 the
    // interest uses up the whole payment, so payment 115 has no principal that shortening could
    // remove.
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "64,800,000", "", "25", "2"}};
    computeBoth(f, {once(114, "9780676", shorten)}, {});
    QCOMPARE(f.beeps, 0);
    const qlonglong total = f.window.schedule().totalPaid;
    f.window.rateChangePanel()->setRows({{13, "70.64"}}, true);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    // The reason stands in the rate panel, whose button was pressed, so it has to say that row 1
    // is one of the prepayments.
    QCOMPARE(f.find<QLabel>("RateChangeRefusal")->text(),
             "繰上返済の1行目：次の115回目の返済には元金の部分がないため、期間短縮型では返済期間が短くなりません。");
    QCOMPARE(qlonglong(f.window.schedule().totalPaid), total);
  }

  // Taking the rate changes back can leave a prepayment with no payment to
  // remove: it goes too, and its panel says why.
  void cancellingTheRatesDropsAPrepaymentTheyCarried() {
    ScheduleFixture f{LoanSnapshot{Method::EqualInstallment, "100,000", "", "1", "1.5"}};
    // The third payment's principal is about 8,200 yen at 3 %, 8,300 at 1.5 %.
    computeBoth(f, {once(2, "8250", shorten)}, {{2, "3"}});
    QCOMPARE(f.beeps, 0);
    // Index 2 is the row straight after payments 1 and 2, which shows that the prepayment was
    // accepted under the raised rate.
    QVERIFY(f.window.schedule().rows[2].prepayment);
    QTest::mouseClick(f.find<QPushButton>("RateChangeCancel"), Qt::LeftButton);
    // The expected total comes from the same loan computed afresh, with neither rates nor
    // prepayments, so a remnant of either would show.
    QCOMPARE(f.window.schedule().totalPaid,
             LoanSnapshot({Method::EqualInstallment, "100,000", "", "1", "1.5"}).schedule(Rounding::HalfUp)->totalPaid);
    QCOMPARE(f.find<QLabel>("PrepaymentRefusal")->text(),
             "金利の変化を取り消したため、この繰上返済は計算できなくなりました。");
  }

  // The CSV and the PDF hold the plan's rows; the PDF's first page its summary too.
  void theFilesShowThePlan() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    computeBoth(f, plans[2].rows, plans[2].changes);
    // The path the fixture gives in place of a save dialog. It is changed to the PDF's name later
    // on.
    f.savePath = dir.filePath("plan.csv");
    QVERIFY(f.window.saveCsv());
    const QString csv = QString::fromUtf8(readAll(f.savePath));
    // The word may stand only in the rows of prepayments. A heading in the CSV that contained it
    // would raise the count and fail here.
    QCOMPARE(csv.count("繰上返済"), qsizetype(f.window.schedule().prepayments.size()));
    // Skips only the PDF half: the CSV has been checked by this point. Reading the PDF's text
    // needs an outside program.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    f.savePath = dir.filePath("plan.pdf");
    QVERIFY(f.window.savePdf());
    QProcess text;
    // First page to last page, both 1, with "-" sending the text to standard output.
    text.start("pdftotext", {"-f", "1", "-l", "1", f.savePath, "-"});
    text.waitForFinished();
    // The layout decides where the extracted text gets spaces and line breaks, so they are all
    // removed. The expected pieces below are therefore written without any.
    const QString first = QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression{"\\s"});
    for (const char* said : {"金利の変化：61回目から4％", "繰上返済6回計", "12回目の返済後300,000円", "軽減利息"}) {
      QVERIFY2(first.contains(QString::fromUtf8(said)), qPrintable(first));
    }
  }

  // Saved and opened again, the window is as it was: the loan, the rounding,
  // the view and both panels, computed or only typed.
  void aPlanFileOpensAsItWasSaved_data() {
    QTest::addColumn<bool>("ratesComputed");
    QTest::addColumn<bool>("prepaymentsComputed");
    QTest::newRow("both computed") << true << true;
    QTest::newRow("prepayments only typed") << true << false;
    QTest::newRow("rates only typed") << false << true;
  }

  // Saves a window with many settings changed, opens the file and compares the two windows. The
  // flags decide which panel is computed and which only filled, since the file must keep that
  // difference.
  void aPlanFileOpensAsItWasSaved() {
    QFETCH(bool, ratesComputed);
    QFETCH(bool, prepaymentsComputed);
    QTemporaryDir dir;
    const LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", "30", "3"};
    ScheduleFixture f{loan};
    // Rounding, view and five-year rule are all changed before saving, so a file that lost one of
    // them would open visibly different.
    f.find<QRadioButton>("RoundDown")->click();
    f.find<QRadioButton>("ViewYearly")->click();
    f.find<QCheckBox>("FiveYearRule")->setChecked(false);
    const std::vector<Row> rows{yearly(12, "300000", reduce, 5), once(120, "5000000", shorten)};
    // A second change with a blank rate. It could not be computed, but as typed text it must be
    // saved and come back. When the rates are to be computed, the next step replaces it with a
    // full one.
    f.window.rateChangePanel()->setRows({{61, "4"}, {121, ""}}, false);
    if (ratesComputed) f.window.rateChangePanel()->setRows({{61, "4"}, {121, "5.5"}}, false);
    if (ratesComputed) QTest::mouseClick(f.find<QPushButton>("RateChangeCalculate"), Qt::LeftButton);
    f.window.prepaymentPanel()->setRows(rows);
    if (prepaymentsComputed) QTest::mouseClick(f.find<QPushButton>("PrepaymentCalculate"), Qt::LeftButton);
    // Rows that are only typed are not judged, so the blank rate has caused no refusal.
    QCOMPARE(f.beeps, 0);
    f.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(f.window.savePlan());
    QVERIFY(f.warnings.isEmpty());

    f.openPath = f.savePath;
    ScheduleWindow* opened = openedFrom(f);
    QVERIFY(opened);
    QVERIFY(opened != &f.window);
    // Opening computes what was computed before, and that must succeed without a beep.
    QCOMPARE(f.beeps, 0);
    QCOMPARE(opened->schedule().totalPaid, f.window.schedule().totalPaid);
    QCOMPARE(opened->schedule().rows.size(), f.window.schedule().rows.size());
    QCOMPARE(opened->model()->rowCount(), f.window.model()->rowCount());  // yearly
    QVERIFY(opened->findChild<QRadioButton*>("RoundDown")->isChecked());
    QVERIFY(!opened->findChild<QCheckBox*>("FiveYearRule")->isChecked());
    const std::vector<Row> reopened = opened->prepaymentPanel()->rows();
    QCOMPARE(reopened.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QCOMPARE(reopened[i].afterPayment, rows[i].afterPayment);
      QCOMPARE(reopened[i].amount, rows[i].amount);
      QCOMPARE(reopened[i].type, rows[i].type);
      QCOMPARE(reopened[i].yearly, rows[i].yearly);
      QCOMPARE(reopened[i].count, rows[i].count);
    }
    const auto changes = opened->rateChangePanel()->rows();
    QCOMPARE(changes.size(), std::size_t{2});
    // Either the computed rate or the blank one, whichever was in the panel when it was saved.
    QCOMPARE(changes[1].rate, ratesComputed ? "5.5" : "");
    QCOMPARE(opened->findChild<QLabel*>("ScheduleSummary")->text(),
             f.window.findChild<QLabel*>("ScheduleSummary")->text());
    QCOMPARE(opened->windowTitle(), f.window.windowTitle());
  }

  // A file that is not a plan, or one of a later version, or one that cannot
  // be read, says so and opens nothing.
  void aFileThatIsNotAPlanOpensNothing_data() {
    // The texts tell three failures of content apart: not a plan file at all, a plan file without
    // a schedule, and a later format. Empty bytes mean that no file is written, for the case of
    // one that cannot be read.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    const QString notOne = "このファイルは nomorika-loan の計画ファイルではありません。";
    QTest::newRow("not JSON") << QByteArray{"%PDF-1.4"} << notOne;
    QTest::newRow("JSON of something else") << QByteArray{R"({"name": "x", "version": 1})"} << notOne;
    const QString noSchedule = "このファイルには返済予定表が保存されていません。";
    QTest::newRow("no schedule part") << QByteArray{R"({"format": "nomorika-loan", "version": 1})"} << noSchedule;
    QTest::newRow("a comparison alone")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "compare": {"rounding": "down"}})"} << noSchedule;
    QTest::newRow("a loan its method refuses")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "schedule": {"loan": {"method": "equalInstallment",
           "amount": "0", "bonusShare": "", "term": "30", "rate": "3"}, "rounding": "halfUp", "view": "monthly",
           "prepayments": {"applied": false, "rows": []},
           "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}}})"}
        << notOne;
    // A one-year loan has 12 payments, so the last a prepayment may follow is 11. The file is
    // refused as a whole and does not open with a reason in the panel.
    QTest::newRow("a prepayment past the loan's end")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "schedule": {"loan": {"method": "equalPrincipal",
           "amount": "1,000,000", "bonusShare": "", "term": "1", "rate": "3"}, "rounding": "halfUp", "view": "monthly",
           "prepayments": {"applied": true, "rows": [{"afterPayment": 12, "amount": "1000", "type": "shortenTerm",
           "yearly": false, "count": 1}]},
           "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}}})"}
        << notOne;
    // A JSON number may be far larger than an int, so the reader has to find out that it does not
    // fit instead of converting it.
    QTest::newRow("a payment number no int holds")
        << QByteArray{R"({"format": "nomorika-loan", "version": 1, "schedule": {"loan": {"method": "equalPrincipal",
           "amount": "1,000,000", "bonusShare": "", "term": "1", "rate": "3"}, "rounding": "halfUp", "view": "monthly",
           "prepayments": {"applied": true, "rows": [{"afterPayment": 1e300, "amount": "1000", "type": "shortenTerm",
           "yearly": false, "count": 1}]},
           "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}}})"}
        << notOne;
    // The schedule part is empty as well, yet the version is what must be reported. It is judged
    // before the contents, which a later format may have changed.
    QTest::newRow("a later version")
        << QByteArray{R"({"format": "nomorika-loan", "version": 2, "schedule": {}})"}
        << "このファイルは新しい版の nomorika-loan で保存されたため（形式 2）、開けません。";
    QTest::newRow("no file there") << QByteArray{} << "開けませんでした。";
  }

  void aFileThatIsNotAPlanOpensNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.openPath = dir.filePath("plan.nomorika.json");
    if (!bytes.isEmpty()) QVERIFY(writeAll(f.openPath, bytes));
    QVERIFY(!openedFrom(f));
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings[0].contains(said), qPrintable(f.warnings[0]));
    QVERIFY2(f.warnings[0].contains("plan.nomorika.json"), qPrintable(f.warnings[0]));
    // A cancelled dialog opens nothing and is no error, so the number of warnings stays at one.
    f.openPath.clear();  // cancelled
    QVERIFY(!openedFrom(f));
    QCOMPARE(f.warnings.size(), 1);
  }

  // A file whose plan the program refuses (written by hand, say) opens with
  // its rows and the reason, as if 計算 had been pressed, and the plain schedule.
  void aSavedPlanThatCannotBeComputedOpensWithTheReason() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    f.openPath = dir.filePath("plan.nomorika.json");
    // The same loan as the fixture's, because the totals are compared at the end. Its single
    // prepayment is marked as computed but is smaller than the principal of payment 37.
    QVERIFY(writeAll(f.openPath, R"({"format": "nomorika-loan", "version": 1, "schedule": {"loan": {
        "method": "equalInstallment", "amount": "30,000,000", "bonusShare": "", "term": "30", "rate": "3"},
        "rounding": "halfUp", "view": "monthly", "prepayments": {"applied": true, "rows": [{"afterPayment": 36,
        "amount": "50000", "type": "shortenTerm", "yearly": false, "count": 1}]},
        "rateChanges": {"applied": false, "fiveYearRule": true, "rows": []}}})"));
    ScheduleWindow* opened = openedFrom(f);
    QVERIFY(opened);
    // The beep comes from the refused computation. There is no warning, as the file itself was
    // read without trouble.
    QCOMPARE(f.beeps, 1);
    QVERIFY(f.warnings.isEmpty());
    // With one row in the panel this reason starts without a row number, unlike the case of two
    // rows in eachRefusedPlanSaysWhichRowAndWhy_data.
    QVERIFY(opened->findChild<QLabel*>("PrepaymentRefusal")->text().startsWith("期間短縮型では、次の37回目の元金"));
    QCOMPARE(opened->prepaymentPanel()->rows().front().amount, "50000");
    QCOMPARE(opened->schedule().totalPaid, f.window.schedule().totalPaid);
  }

  // The file names its format and version; the schedule's part leaves room for others.
  void thePlanFileIsSmallReadableJson() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    computeBoth(f, plans[2].rows, plans[2].changes);
    f.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(f.window.savePlan());
    QJsonObject file = QJsonDocument::fromJson(readAll(f.savePath)).object();
    QCOMPARE(file["format"].toString(), "nomorika-loan");
    QCOMPARE(file["version"].toInt(), nomorika::ui::planFileVersion);
    QJsonObject schedule = file["schedule"].toObject();
    QCOMPARE(schedule["loan"].toObject()["amount"].toString(), "30,000,000");
    // The file keeps the rows as typed, so there are 2 here and not the six prepayments they stand
    // for.
    QCOMPARE(schedule["prepayments"].toObject()["rows"].toArray().size(), 2);
    QCOMPARE(schedule["rateChanges"].toObject()["rows"].toArray()[1].toObject()["rate"].toString(), "5.5");
    // Parts the program does not know are left alone.
    file["comparison"] = QJsonObject{{"offers", 2}};
    // Reads the file back with a part added that the reader does not know. It must be passed over
    // and not make the file invalid.
    auto read = nomorika::ui::readSavedSchedule(QJsonDocument{file}.toJson());
    QVERIFY(std::holds_alternative<nomorika::ui::SavedSchedule>(read));
  }

  void aPlanFileThatCannotBeWrittenSaysWhy() {
    QTemporaryDir dir;
    ScheduleFixture f{mortgage};
    // The folder is missing, so the file cannot be created, and the user must be told.
    f.savePath = dir.filePath("no such folder/plan.nomorika.json");
    QVERIFY(!f.window.savePlan());
    QCOMPARE(f.warnings.size(), 1);
    QVERIFY2(f.warnings[0].contains("保存できませんでした"), qPrintable(f.warnings[0]));
    f.savePath = dir.filePath("kept.nomorika.json");
    QVERIFY(writeAll(f.savePath, "old"));
    // Write permission is taken from the folder and not from the file, which stops a save from
    // creating a new file beside the old one. If the save is refused, the old content must be
    // whole.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    bool refused = !f.window.savePlan();
    // Restored before the comparison, which may end the test, so that the temporary folder can be
    // removed in either case.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (refused) QCOMPARE(readAll(f.savePath), QByteArray{"old"});  // root writes anywhere
  }

  // 開く… in the main window's menu bar, Ctrl+O, opens a new schedule window.
  void theMainWindowOpensAPlanFile() {
    QTemporaryDir dir;
    ScheduleFixture saved{mortgage};
    computeBoth(saved, plans[0].rows, {});
    saved.savePath = dir.filePath("plan.nomorika.json");
    QVERIFY(saved.window.savePlan());

    nomorika::test::Fixture f;
    // The path and the list of warnings are captured by reference in the effects, so they are
    // declared before the window and outlive it.
    QString path;
    QStringList warnings;
    auto effects = f.effects();
    effects.chooseOpenPath = [&](QWidget*, const QString&, const QString&, const QString&) { return path; };
    effects.warn = [&](QWidget*, const QString& message) { warnings << message; };
    nomorika::ui::MainWindow window{effects};
    auto* open = window.findChild<QAction*>("Open");
    QVERIFY(open);
    QCOMPARE(open->text(), "開く…");
    QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The path is still empty here, which acts as a cancelled dialog.
    open->trigger();  // cancelled
    QVERIFY(window.findChildren<ScheduleWindow*>().isEmpty());
    path = saved.savePath;
    open->trigger();
    auto windows = window.findChildren<ScheduleWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->schedule().totalPaid, saved.window.schedule().totalPaid);
    // The schedule window is a child of the main window and is found through it, yet it must stand
    // as a window of its own and be shown without a further step.
    QVERIFY(windows[0]->isWindow());
    QVERIFY(windows[0]->isVisible());
    QVERIFY(warnings.isEmpty());
  }

  // Every method and rounding comes back as it was saved.
  void eachLoanComesBackAsSaved_data() {
    // The methods and roundings are mixed so that three rows cover three methods and both
    // roundings, and the one with a bonus share shows that this text is saved too.
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<bool>("roundDown");
    QTest::newRow("元利均等, 四捨五入") << int(Method::EqualInstallment) << "" << false;
    QTest::newRow("元金均等, 切り捨て") << int(Method::EqualPrincipal) << "" << true;
    QTest::newRow("アドオン with a bonus share, 四捨五入") << int(Method::AddOn) << "500,000" << false;
  }

  void eachLoanComesBackAsSaved() {
    QFETCH(int, method);
    QFETCH(QString, bonus);
    QFETCH(bool, roundDown);
    QTemporaryDir dir;
    ScheduleFixture f{LoanSnapshot{Method(method), "3,000,000", bonus.toStdString(), "5", "3"}};
    if (roundDown) f.find<QRadioButton>("RoundDown")->click();
    f.savePath = dir.filePath("loan.nomorika.json");
    QVERIFY(f.window.savePlan());
    f.openPath = f.savePath;
    ScheduleWindow* opened = openedFrom(f);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), f.window.windowTitle());
    // The label with the loan's inputs is compared as a whole, so a lost amount, term, rate or
    // bonus share would show in it.
    QCOMPARE(opened->findChild<QLabel*>("ScheduleInputs")->text(),
             f.window.findChild<QLabel*>("ScheduleInputs")->text());
    QCOMPARE(opened->findChild<QRadioButton*>("RoundDown")->isChecked(), roundDown);
    QCOMPARE(opened->schedule().totalPaid, f.window.schedule().totalPaid);
  }

  // A saved row opens only when the panels can show it as it is: each field of
  // its kind, and every payment it names within the loan.
  void aSavedRowOpensOnlyAsThePanelsTakeIt_data() {
    // The cases sit in pairs on both sides of a limit. A term of 2 years has 24 payments, so
    // prepayments may follow 1 to 23 and rate changes may start from 2 to 24.
    QTest::addColumn<QString>("term");
    QTest::addColumn<QByteArray>("prepayments");
    QTest::addColumn<QByteArray>("rateChanges");
    QTest::addColumn<QByteArray>("changed");  // other parts of the schedule, as saved
    QTest::addColumn<bool>("opens");
    const QByteArray none = "[]";
    // Hides the function once() of the same name and gives JSON text instead. The number is passed
    // as text and goes into the file as written.
    auto once = [](const char* after) {
      return QByteArray{R"([{"afterPayment": )"} + after +
             R"(, "amount": "1000", "type": "shortenTerm", "yearly": false, "count": 1}])";
    };
    auto yearly = [](const char* after, const char* count) {
      return QByteArray{R"([{"afterPayment": )"} + after + R"(, "amount": "1000", "type": "reducePayment", )" +
             R"("yearly": true, "count": )" + count + "}]";
    };
    // A row whose other fields are valid, so that the field passed in, the amount, alone decides.
    auto withField = [](const char* field) {
      return QByteArray{R"([{"afterPayment": 12, "type": "shortenTerm", "yearly": false, "count": 1, )"} + field + "}]";
    };
    QTest::newRow("a prepayment after the first payment") << "2" << once("1") << none << QByteArray{} << true;
    QTest::newRow("a prepayment before the first payment") << "2" << once("0") << none << QByteArray{} << false;
    QTest::newRow("a prepayment after the last payment but one") << "2" << once("23") << none << QByteArray{} << true;
    // After 1 and 13. A third time would fall after 25, past the last of 24 payments, which is the
    // next case.
    QTest::newRow("yearly for every year that fits") << "2" << yearly("1", "2") << none << QByteArray{} << true;
    QTest::newRow("yearly for a year more than fits") << "2" << yearly("1", "3") << none << QByteArray{} << false;
    QTest::newRow("yearly no times") << "2" << yearly("1", "0") << none << QByteArray{} << false;
    QTest::newRow("a 99-year loan's last payment but one") << "99" << once("1187") << none << QByteArray{} << true;
    // 1 + 98 × 12 = 1177, still below 1187, the last payment that a prepayment may follow in 99
    // years.
    QTest::newRow("a 99-year loan's every year") << "99" << yearly("1", "99") << none << QByteArray{} << true;
    QTest::newRow("no payment number")
        << "2" << QByteArray{R"([{"amount": "1000", "type": "shortenTerm", "yearly": false, "count": 1}])"} << none
        << QByteArray{} << false;
    QTest::newRow("no count")
        << "2" << QByteArray{R"([{"afterPayment": 12, "amount": "1000", "type": "shortenTerm", "yearly": false}])"}
        << none << QByteArray{} << false;
    // 13 digits are the most a saved amount may have, and the next case has 14.
    QTest::newRow("the longest amount") << "2" << withField(R"("amount": "1234567890123")") << none << QByteArray{}
                                        << true;
    QTest::newRow("an amount a digit longer")
        << "2" << withField(R"("amount": "12345678901234")") << none << QByteArray{} << false;
    // A row's amount is saved as plain digits, unlike the loan's amount, where commas are
    // accepted.
    QTest::newRow("an amount with a comma")
        << "2" << withField(R"("amount": "1,000")") << none << QByteArray{} << false;
    QTest::newRow("an amount as a number") << "2" << withField(R"("amount": 1000)") << none << QByteArray{} << false;
    QTest::newRow("a type the panel has not")
        << "2" << QByteArray{R"([{"afterPayment": 12, "amount": "1000", "type": "both", "yearly": false, "count": 1}])"}
        << none << QByteArray{} << false;
    QTest::newRow("毎年 as a text")
        << "2"
        << QByteArray{R"([{"afterPayment": 12, "amount": "1000", "type": "shortenTerm", "yearly": "no", "count": 1}])"}
        << none << QByteArray{} << false;
    QTest::newRow("rows that are no list")
        << "2" << QByteArray{R"({"afterPayment": 12})"} << none << QByteArray{} << false;
    // Payment 2 is the earliest start. A change from payment 1 is refused, as the loan's own rate
    // covers that payment.
    QTest::newRow("a rate change from the second payment")
        << "2" << none << QByteArray{R"([{"fromPayment": 2, "rate": "2"}])"} << QByteArray{} << true;
    QTest::newRow("a rate change from the first payment")
        << "2" << none << QByteArray{R"([{"fromPayment": 1, "rate": "2"}])"} << QByteArray{} << false;
    // Unlike a prepayment, a rate change may begin with the very last payment, which still has
    // interest to compute.
    QTest::newRow("a rate change from the last payment")
        << "2" << none << QByteArray{R"([{"fromPayment": 24, "rate": "2"}])"} << QByteArray{} << true;
    QTest::newRow("a rate change from a 99-year loan's last payment")
        << "99" << none << QByteArray{R"([{"fromPayment": 1188, "rate": "2"}])"} << QByteArray{} << true;
    QTest::newRow("a rate change after the last payment")
        << "2" << none << QByteArray{R"([{"fromPayment": 25, "rate": "2"}])"} << QByteArray{} << false;
    QTest::newRow("a rate as a number") << "2" << none << QByteArray{R"([{"fromPayment": 13, "rate": 2}])"}
                                        << QByteArray{} << false;
    QTest::newRow("the yearly view") << "2" << none << none << QByteArray{R"({"view": "yearly"})"} << true;
    QTest::newRow("a view the window has not") << "2" << none << none << QByteArray{R"({"view": "weekly"})"} << false;
    QTest::newRow("切り捨て") << "2" << none << none << QByteArray{R"({"rounding": "down"})"} << true;
    QTest::newRow("a rounding the window has not")
        << "2" << none << none << QByteArray{R"({"rounding": "up"})"} << false;
    // The part replaces the whole saved one, so "applied" is missing here. The reader must not
    // assume a value for it.
    QTest::newRow("prepayments computed or not, unsaid")
        << "2" << none << none << QByteArray{R"({"prepayments": {"rows": []}})"} << false;
    QTest::newRow("rate changes computed or not, unsaid")
        << "2" << none << none << QByteArray{R"({"rateChanges": {"fiveYearRule": true, "rows": []}})"} << false;
    QTest::newRow("the five-year rule, unsaid")
        << "2" << none << none << QByteArray{R"({"rateChanges": {"applied": false, "rows": []}})"} << false;
  }

  // Builds a valid schedule, puts the case's parts into it and reads it back. Reading checks only
  // the form: principal here is 12,000,000 / 24 = 500,000 a payment, so 1,000 could never shorten
  // the term, yet such a row is read.
  void aSavedRowOpensOnlyAsThePanelsTakeIt() {
    QFETCH(QString, term);
    QFETCH(QByteArray, prepayments);
    QFETCH(QByteArray, rateChanges);
    QFETCH(QByteArray, changed);
    QFETCH(bool, opens);
    // The text is wrapped in a list and its first item taken, so one helper turns both lists and
    // objects into a JSON value.
    auto json = [](const QByteArray& text) { return QJsonDocument::fromJson("[" + text + "]").array().at(0); };
    QJsonObject schedule{
        {"loan", QJsonObject{{"method", "equalPrincipal"},
                             {"amount", "12,000,000"},
                             {"bonusShare", ""},
                             {"term", term},
                             {"rate", "1"}}},
        {"rounding", "halfUp"},
        {"view", "monthly"},
        {"prepayments", QJsonObject{{"applied", true}, {"rows", json(prepayments)}}},
        {"rateChanges", QJsonObject{{"applied", true}, {"fiveYearRule", true}, {"rows", json(rateChanges)}}}};
    if (!changed.isEmpty()) {
      const QJsonObject parts = json(changed).toObject();
      // Replaces whole parts by name and does not merge them, which is how a case can leave a
      // field out.
      for (auto part = parts.begin(); part != parts.end(); ++part) schedule[part.key()] = part.value();
    }
    // planFileBytes supplies the format and version around the schedule, without which the reader
    // would refuse any file.
    auto read = nomorika::ui::readSavedSchedule(nomorika::ui::planFileBytes(QJsonObject{{"schedule", schedule}}));
    // The result holds either the schedule or the text of the reason, so this one check decides
    // which of the two may be read below.
    QCOMPARE(std::holds_alternative<nomorika::ui::SavedSchedule>(read), opens);
    if (!opens) {
      QCOMPARE(std::get<QString>(read), "このファイルは nomorika-loan の計画ファイルではありません。");
      return;
    }
    const auto& saved = std::get<nomorika::ui::SavedSchedule>(read);
    QCOMPARE(saved.loan.term, term.toStdString());
    QCOMPARE(qsizetype(saved.prepayments.size()), schedule["prepayments"].toObject()["rows"].toArray().size());
    QCOMPARE(qsizetype(saved.rateChanges.size()), schedule["rateChanges"].toObject()["rows"].toArray().size());
    QCOMPARE(saved.yearly, schedule["view"] == "yearly");
    QCOMPARE(saved.rounding, schedule["rounding"] == "down" ? Rounding::Down : Rounding::HalfUp);
  }

  // A screen reader names each control of a row, whose caption is a label beside it.
  void eachControlOfARowIsNamedForAScreenReader_data() {
    // Chooses the panel. A placeholder or a caption beside the box is not enough here: the control
    // itself must carry the name.
    QTest::addColumn<bool>("rates");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("繰上返済: after which payment") << false << "PrepaymentAfter"
                                                   << "何回目の返済後";
    QTest::newRow("繰上返済: the amount") << false << "PrepaymentAmount"
                                          << "繰上返済の金額";
    QTest::newRow("繰上返済: how many times") << false << "PrepaymentCount"
                                              << "回数";
    QTest::newRow("繰上返済: 削除") << false << "PrepaymentRemove"
                                    << "この行を削除";
    QTest::newRow("金利の変化: from which payment") << true << "RateChangeFrom"
                                                    << "何回目から";
    QTest::newRow("金利の変化: the rate") << true << "RateChangeRate"
                                          << "年利（％）";
    QTest::newRow("金利の変化: 削除") << true << "RateChangeRemove"
                                      << "この行を削除";
  }

  void eachControlOfARowIsNamedForAScreenReader() {
    QFETCH(bool, rates);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ScheduleFixture f{mortgage};
    // The rate panel is given a row to look at, while the prepayment panel already starts with
    // one.
    if (rates) f.window.rateChangePanel()->setRows({{13, "2"}}, true);
    auto* row = f.window.findChild<QWidget*>(rates ? "RateChangeRow" : "PrepaymentRow");
    QVERIFY(row);
    auto* named = row->findChild<QWidget*>(control);
    QVERIFY2(named, qPrintable(control));
    QCOMPARE(named->accessibleName(), name);
  }

  // Each row's boxes take what they hold: a rate with its decimals, an amount in grouped yen.
  void aRowsBoxesTakeTheirKindOfText() {
    ScheduleFixture f{mortgage};
    f.window.rateChangePanel()->setRows({{13, ""}}, false);
    auto* rate = f.window.findChild<QWidget*>("RateChangeRow")->findChild<nomorika::ui::EntryField*>("RateChangeRate");
    // Typed key by key, since the box filters and formats as the user types. The decimal point
    // must be accepted here, while the amount box below adds commas.
    QTest::keyClicks(rate, "2.375");
    QCOMPARE(rate->text(), "2.375");
    auto* amount =
        f.window.findChild<QWidget*>("PrepaymentRow")->findChild<nomorika::ui::EntryField*>("PrepaymentAmount");
    QTest::keyClicks(amount, "1000000");
    QCOMPARE(amount->text(), "1,000,000");
  }

  // A plan that opens with no rows in a panel leaves no empty room where rows were.
  void rowsReplacedByNoneLeaveNoRoom() {
    PrepaymentPanel panel{359, [] {}};
    panel.show();
    // Four rows, one more than are shown in full, so the area starts out with both a height and a
    // scroll bar to lose.
    panel.setRows(
        {once(12, "1000", shorten), once(24, "1000", shorten), once(36, "1000", shorten), once(48, "1000", shorten)});
    auto* area = panel.findChild<QScrollArea*>("PrepaymentRows");
    QVERIFY(area->height() > 0);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    panel.setRows({});
    // The height must fall to 0 and the scroll bar must be switched off, otherwise an empty strip
    // or a bar with nothing to scroll would remain.
    QCOMPARE(area->height(), 0);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
};

// The macro sets the environment before it creates the QApplication, which reads the platform
// then. It also chooses Japanese, on which the expected texts above rely wherever a test picks no
// language. The .moc file follows because the class with Q_OBJECT is defined in this source and
// not in a header.
NOMORIKA_OFFSCREEN_TEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"

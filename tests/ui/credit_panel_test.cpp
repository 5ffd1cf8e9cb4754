/*
 * Drives the mortgage tax credit panel by finding its controls by object name, working them as a
 * person would and comparing captions, table cells and computed years. Cases on the panel alone
 * build a PanelFixture, which hands it a schedule and counts its change notices. Cases about the
 * yearly view, the CSV, the PDF or the window's size build a WindowFixture, where the window
 * supplies the schedule. A slot ending in _data fills the rows that Qt Test feeds, one at a time,
 * to the slot of the same name. Unless a case sets the language, it compares Japanese text.
 */
#include "ui/schedule/credit_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "ui/entry_field.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/schedule/schedule_window.h"

using nomorika::HomeKind;
using nomorika::Method;
using nomorika::Prepayment;
using nomorika::PrepaymentType;
using nomorika::Rounding;
using nomorika::Schedule;
using nomorika::test::InLanguage;
using nomorika::ui::CreditPanel;
using nomorika::ui::EntryField;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ScheduleTableModel;
using nomorika::ui::ScheduleWindow;

// Lets HomeKind be a column of a data table, as the rows of theRuleInForceFollowsTheChoices need.
// The macro specialises a Qt template, so it has to stand at global scope, ahead of the unnamed
// namespace.
Q_DECLARE_METATYPE(HomeKind)

namespace {

// 3,000万円 over 35 years at 1.5 %.
const LoanSnapshot plainLoan{Method::EqualInstallment, "30,000,000", "", "35", "1.5"};

// Searches the whole tree under the parent, not just its direct children, so the same names work
// from a panel or from the window around it. The result is never null: callers dereference it
// without a check.
template <typename T>
T* child(QWidget& parent, const char* name) {
  auto* found = parent.findChild<T*>(QString::fromUtf8(name));
  // qFatal ends the whole run, not one case, because a helper that returns a value cannot use
  // QVERIFY.
  if (!found) qFatal("no %s", name);
  return found;
}

// The panel's choices set as a person would pick them.
void choose(QWidget& panel, int year, int month, HomeKind kind) {
  auto* years = child<QComboBox>(panel, "CreditEntryYear");
  // The year is looked up by the number stored with the item, so it works whatever the item's
  // wording. A year not on offer gives -1, which leaves the box with no choice at all.
  years->setCurrentIndex(years->findData(year));
  // Months go by position, January at 0: month 12 selects index 11.
  child<QComboBox>(panel, "CreditEntryMonth")->setCurrentIndex(month - 1);
  // The items follow the order of HomeKind's values, shifted by one because index 0 holds the
  // prompt.
  child<QComboBox>(panel, "CreditHomeKind")->setCurrentIndex(int(kind) + 1);  // after the prompt
}

// Replaces a field's content by real key presses, so the field's own key handling runs for each
// digit. Give digits without separators; an empty string presses nothing and leaves the field
// cleared.
void type(QWidget& panel, const char* field, const QString& digits) {
  auto* entry = child<EntryField>(panel, field);
  entry->clearAll();
  QTest::keyClicks(entry, digits);
}

// A panel on its own, its beeps counted, reading the plain loan.
struct PanelFixture {
  // The counters stand before the panel because the callbacks write to them: members are built in
  // this order and destroyed in reverse, so the counters exist for the panel's whole life. The
  // callbacks hold this fixture's address, so a fixture must stay where it was built.
  int beeps = 0;
  int changes = 0;
  CreditPanel panel{QDate{2025, 12, 15}, [this] { ++beeps; }};

  // Takes the schedule as an optional because that is what LoanSnapshot returns, and dereferences
  // it unchecked: pass only a loan that yields one.
  explicit PanelFixture(const std::optional<Schedule>& schedule = plainLoan.schedule(Rounding::HalfUp)) {
    // Connected before the schedule is set, so a notice sent by setSchedule itself would be
    // counted too. With no kind chosen, none is expected.
    panel.onChange = [this] { ++changes; };
    panel.setSchedule(*schedule);
  }
  QString text(const char* name) { return child<QLabel>(panel, name)->text(); }
  QTableWidget* table() { return child<QTableWidget>(panel, "CreditTable"); }
  // The row and column must lie inside the table and hold an item, since item() returns null
  // otherwise. Check the row count first where it is in doubt.
  QString cell(int row, int column) { return table()->item(row, column)->text(); }
  // Reads the captions across the columns now present, so a comparison also catches a column too
  // many or too few. The taxes add three after the first four.
  QStringList headers() {
    QStringList names;
    for (int column = 0; column < table()->columnCount(); ++column)
      names << table()->horizontalHeaderItem(column)->text();
    return names;
  }
};

// A schedule window whose beeps are the test's, its credit panel filled for
// the plain loan moved into in December 2025.
struct WindowFixture {
  // Both members stand before the window because its callbacks reach them through this fixture.
  // The save path is read when a save asks for it, not when the window is built, so a test can set
  // it just before calling saveCsv or savePdf.
  int beeps = 0;
  QString savePath;
  ScheduleWindow window;

  // effects() runs while the window is still unbuilt. That works because it only stores this
  // fixture's address in the callbacks and does not touch the window.
  explicit WindowFixture(const LoanSnapshot& loan) : window{loan, effects()} {}
  nomorika::ui::PlatformEffects effects() {
    nomorika::ui::PlatformEffects effects;
    effects.beep = [this] { ++beeps; };
    effects.chooseSavePath = [this](QWidget*, const QString&, const QString&, const QString&) { return savePath; };
    // A warning goes to the test log in place of a message box, which would wait for a click that
    // never comes.
    effects.warn = [](QWidget*, const QString& message) { qWarning("%s", qPrintable(message)); };
    return effects;
  }
  CreditPanel& panel() { return *window.creditPanel(); }
  void fill() { choose(panel(), 2025, 12, HomeKind::NewEnergySaving); }
  // Reads the display text from the window's model, not from a view, so the window need not be
  // shown. An index outside the model gives an empty string, just as an empty cell does.
  QString cell(int row, int column) { return window.model()->index(row, column).data().toString(); }
};

// The PDF's text as pdftotext reads it: -layout keeps the columns side by side and the final dash
// sends the text to standard output. If the tool fails to start or to finish in time, the text
// comes back empty or short and the caller's match fails.
QString pdfText(const QString& path) {
  QProcess text;
  text.start("pdftotext", {"-layout", path, "-"});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

// Each case builds its own fixture, so no choice or typed amount carries over from one row to the
// next. Controls are reached by object name and figures by column position, so renaming a control
// or moving a column in the panel means changing these cases too.
class CreditPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlIsThereWithItsDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");  // a choice's current text, a button's caption, a field's text
    QTest::newRow("入居年: this year") << "CreditEntryYear"
                                       << "2025年";
    QTest::newRow("入居月: this month") << "CreditEntryMonth"
                                        << "12月";
    QTest::newRow("住宅の種類: not chosen") << "CreditHomeKind"
                                            << "選択して下さい";
    QTest::newRow("建築確認: the later") << "CreditPermit"
                                         << "2024年以降";
    QTest::newRow("子育て・若者夫婦世帯: off") << "CreditChildRearing"
                                               << "子育て・若者夫婦世帯";
    QTest::newRow("消去") << "CreditClear"
                          << "消去";
    for (const char* name : {"CreditPrice", "CreditIncomeTax", "CreditTaxableIncome"}) {
      QTest::newRow(name) << name << "";
    }
    QTest::newRow("the rule asks for the kind") << "CreditRule"
                                                << "住宅の種類を選ぶと、年ごとの控除額を示します。";
    for (const char* name :
         {"CreditWarning", "CreditTotal", "CreditRealInterest", "CreditNote", "CreditTable", "CreditScroll"}) {
      QTest::newRow(name) << name << "-";  // there; its text not compared
    }
  }

  void everyControlIsThereWithItsDefault() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    PanelFixture f;
    // Looked up without child(), so that a missing control fails its own row and the other rows
    // still run.
    auto* control = f.panel.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // The fixture has given the panel a schedule by now, yet there are no years: without a kind of
    // home there is no rule to apply.
    QVERIFY(f.panel.years().empty());
    QCOMPARE(f.changes, 0);
    // The casts pick the comparison that suits the control's type. The table and the scroll area
    // match none of them, so for those two rows being found is the whole test.
    if (auto* box = qobject_cast<QComboBox*>(control)) QCOMPARE(box->currentText(), shown);
    // Covers the check box and the push button alike; a plain push button is never checked, so the
    // second test matters for the household choice.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), shown);
      QVERIFY(!button->isChecked());
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) QCOMPARE(field->text(), shown);
    if (auto* label = qobject_cast<QLabel*>(control); label && shown != "-") QCOMPARE(label->text(), shown);
  }

  void theYearOfMovingInStartsAtTodayWithinTheRules_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    // Outside the covered years the month moves with the year. May 2023 becomes January 2024, not
    // May 2024, and March 2030 becomes December 2027: the nearest month on offer in each
    // direction.
    QTest::newRow("a year the rules cover") << QDate{2026, 7, 1} << "2026年"
                                            << "7月";
    QTest::newRow("before them: their first January") << QDate{2023, 5, 1} << "2024年"
                                                      << "1月";
    QTest::newRow("after them: their last December") << QDate{2030, 3, 1} << "2027年"
                                                     << "12月";
  }

  void theYearOfMovingInStartsAtTodayWithinTheRules() {
    QFETCH(QDate, today);
    QFETCH(QString, year);
    QFETCH(QString, month);
    // Built without a fixture because the date is what varies here. No schedule is needed, since
    // the year and month are set from the date alone.
    CreditPanel panel{today, [] {}};
    QCOMPARE(child<QComboBox>(panel, "CreditEntryYear")->currentText(), year);
    QCOMPARE(child<QComboBox>(panel, "CreditEntryMonth")->currentText(), month);
    QCOMPARE(child<QComboBox>(panel, "CreditEntryYear")->count(), 4);  // 2024 … 2027
  }

  // Row by row: the year and month of moving in, the household, the kind, then the amounts and 消去.
  void tabWalksTheChoicesRowByRow() {
    // The focus chain is read directly in place of pressing Tab, so the panel need not be shown
    // and a disabled control keeps its place in the order.
    PanelFixture f;
    const char* order[] = {"CreditEntryYear", "CreditEntryMonth",    "CreditChildRearing",
                           "CreditHomeKind",  "CreditPermit",        "CreditPrice",
                           "CreditIncomeTax", "CreditTaxableIncome", "CreditClear"};
    // Starts at 1 because each step goes from one name to the next: nine names make eight steps.
    for (std::size_t i = 1; i < std::size(order); ++i) {
      // The chain holds every widget, also those Tab passes over, so the walk goes on until it
      // meets one that accepts Tab.
      QWidget* next = child<QWidget>(f.panel, order[i - 1])->nextInFocusChain();
      while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();  // past the captions
      QCOMPARE(next->objectName(), QString::fromUtf8(order[i]));
    }
  }

  // The loan everyone checks: 2025's year-end balance is the whole loan, 2026's after 12 payments.
  void theFiguresOfAKnownLoan_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("total");         // %1: the credit's total
    QTest::addColumn<QString>("realInterest");  // %1: the interest less the credit
    QTest::addColumn<QString>("note");          // a part of the note
    QTest::newRow("Japanese") << Language::Japanese << "借入限度額 3,000万円　控除期間 13年（2025年入居）"
                              << QStringList{"年", "年末残高", "控除対象額", "控除額"} << "控除額の合計 %1 円（13年間）"
                              << "実質の利息 %1 円（利息 − 控除額）"
                              << "令和8年度税制改正";
    QTest::newRow("English") << Language::English << "Loan limit 3,000 x 10,000 yen for 13 years (moved in 2025)"
                             << QStringList{"Year", "Year-end balance", "Credit basis", "Credit"}
                             << "Total credit %1 yen (13 years)"
                             << "Net interest %1 yen (interest - credit)"
                             << "2026 tax reform";
  }

  // Traces one loan through the credit: 0.7 % of the year-end balance, cut down to whole hundreds.
  // For 2025 that is 30,000,000 × 0.7 % = 210,000; for 2026 it is 29,343,237 × 0.7 % = 205,402.6…,
  // shown as 205,400. The language is set first, so the panel is worded in it from the start.
  void theFiguresOfAKnownLoan() {
    QFETCH(Language, language);
    QFETCH(QString, rule);
    QFETCH(QStringList, headers);
    QFETCH(QString, total);
    QFETCH(QString, realInterest);
    QFETCH(QString, note);
    InLanguage in{language};
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    QCOMPARE(f.text("CreditRule"), rule);
    // Thirteen rows run from 2025 to 2037, the year checked in the last row below.
    QCOMPARE(f.table()->rowCount(), 13);
    QCOMPARE(f.headers(), headers);
    QCOMPARE(QStringList({f.cell(0, 0), f.cell(0, 1), f.cell(0, 2), f.cell(0, 3)}),
             QStringList({"2025", "30,000,000", "30,000,000", "210,000"}));
    QCOMPARE(QStringList({f.cell(1, 0), f.cell(1, 1), f.cell(1, 2), f.cell(1, 3)}),
             QStringList({"2026", "29,343,237", "29,343,237", "205,400"}));
    QCOMPARE(f.cell(12, 0), "2037");
    // The total is summed from the panel's years rather than written out, so this checks that the
    // line agrees with the table's data; the first two rows above pin down the amounts.
    std::int64_t credit = 0;
    for (const auto& year : f.panel.years()) credit += year.credit;
    QCOMPARE(f.text("CreditTotal"), total.arg(nomorika::ui::groupedYen(credit)));
    const std::int64_t interest = plainLoan.schedule(Rounding::HalfUp)->totalInterest;
    QCOMPARE(f.text("CreditRealInterest"), realInterest.arg(nomorika::ui::groupedYen(interest - credit)));
    QVERIFY2(f.text("CreditNote").contains(note), qPrintable(f.text("CreditNote")));
    // Asked relative to the panel because the panel itself is never shown: isVisible() would be
    // false for every label, warning or not.
    QVERIFY(!child<QLabel>(f.panel, "CreditWarning")->isVisibleTo(&f.panel));
    QCOMPARE(f.beeps, 0);
  }

  // With the taxes typed, the totals say where the credit comes from, and a
  // prepayment under ten years warns; in English as in Japanese.
  void theCaptionsAndWarningInEnglish() {
    InLanguage in{Language::English};
    LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", "35", "1.5"};
    // With moving in in December 2025, payment 1 falls in January 2026 and payment 24 in December
    // 2027, so 2027 is the first year without credit.
    PanelFixture f{loan.schedule(Rounding::HalfUp, Prepayment{24, 25'000'000, PrepaymentType::ShortenTerm})};
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    // Both amounts are needed before the split appears: one alone leaves the table at four
    // columns.
    type(f.panel, "CreditIncomeTax", "100000");
    type(f.panel, "CreditTaxableIncome", "2000000");
    // Skips the year, the balance, the basis and the credit, which the table has with or without
    // the taxes.
    QCOMPARE(f.headers().mid(4), QStringList({"Income tax", "Resident tax", "Unused"}));
    // Only the shape of the line is matched, from start to end; the split amounts are checked with
    // figures in capsSplitTheCreditBetweenTheTaxes.
    QVERIFY2(f.text("CreditTotal")
                 .contains(QRegularExpression{
                     "^Total credit [0-9,]+ yen \\(13 years\\): [0-9,]+ yen from income tax, [0-9,]+ yen from resident "
                     "tax, [0-9,]+ yen unused$"}),
             qPrintable(f.text("CreditTotal")));
    QCOMPARE(f.text("CreditWarning"), "Prepayment brings the term under 10 years: no credit from 2027.");
    QCOMPARE(child<QComboBox>(f.panel, "CreditHomeKind")->currentText(),
             "New/resale: energy standard (省エネ基準適合住宅)");
    QCOMPARE(child<QComboBox>(f.panel, "CreditPermit")->currentText(), "2024 or later");
    QCOMPARE(child<QComboBox>(f.panel, "CreditEntryMonth")->currentText(), "Dec");
    QCOMPARE(child<QComboBox>(f.panel, "CreditEntryYear")->currentText(), "2025");
    // The panel has a tooltip on this line as well as its text, and that has to follow the
    // language too.
    QVERIFY(child<QLabel>(f.panel, "CreditRealInterest")->toolTip().startsWith("Interest "));
    QCOMPARE(f.panel.title(), "Mortgage tax credit (住宅ローン控除)");
  }

  // A switch of language keeps the choices, the typed amounts and the credit,
  // and words the captions, the choices' items, the table and the figures' lines anew.
  void switchingTheLanguageKeepsTheCredit() {
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    child<QCheckBox>(f.panel, "CreditChildRearing")->setChecked(true);
    type(f.panel, "CreditPrice", "35000000");
    type(f.panel, "CreditIncomeTax", "100000");
    type(f.panel, "CreditTaxableIncome", "2000000");
    // Counted after the setup, which sends notices of its own, so the loop below can demand that a
    // switch of language adds none.
    const int changes = f.changes;
    const std::vector<std::int64_t> credits = f.panel.credits();
    // Boxes are recorded by index, not text, because their wording is meant to change. The typed
    // amounts are kept as text, since digits and separators read the same in both languages.
    auto choices = [&f] {
      QStringList chosen;
      for (auto* box : f.panel.findChildren<QComboBox*>()) chosen << QString::number(box->currentIndex());
      for (auto* field : f.panel.findChildren<EntryField*>()) chosen << field->text();
      return chosen;
    };
    // Leaves out the column captions, which change with the language, so the two lists must match
    // exactly.
    auto figures = [&f] {
      QStringList shown;
      for (int row = 0; row < f.table()->rowCount(); ++row)
        for (int column = 0; column < f.table()->columnCount(); ++column) shown << f.cell(row, column);
      return shown;
    };
    const QStringList chosen = choices(), shown = figures();
    struct Worded {
      const char* name;
      QString japanese, english;
    };
    // The limit is 4,000万円 here, not the 3,000万円 of the plain case, because the household box is
    // checked. A switch that lost the check would show in this first line.
    const Worded worded[] = {
        {"CreditRule", "借入限度額 4,000万円　控除期間 13年（2025年入居）",
         "Loan limit 4,000 x 10,000 yen for 13 years (moved in 2025)"},
        {"CreditHomeKindCaption", "住宅の種類", "Home type"},
        {"CreditTaxableIncomeCaption", "課税総所得金額等", "Taxable income"},
        {"CreditPriceYen", "円", "yen"},
    };
    // Goes there and back: the panel starts in Japanese, so the second round shows that the first
    // wording returns in full. Japanese comes last because it is what cases that set no language
    // compare with.
    for (Language language : {Language::English, Language::Japanese}) {
      const bool english = language == Language::English;
      nomorika::test::useLanguage(language);
      // A failed comparison returns from the test at once, so a failure in English leaves the
      // Japanese round unrun.
      for (const Worded& each : worded) QCOMPARE(f.text(each.name), english ? each.english : each.japanese);
      QCOMPARE(f.panel.title(), english ? "Mortgage tax credit (住宅ローン控除)" : "住宅ローン控除");
      QCOMPARE(child<QComboBox>(f.panel, "CreditEntryMonth")->currentText(), english ? "Dec" : "12月");
      QCOMPARE(child<QComboBox>(f.panel, "CreditHomeKind")->itemText(0), english ? "Choose one" : "選択して下さい");
      QCOMPARE(child<QComboBox>(f.panel, "CreditPermit")->itemText(0), english ? "Through 2023" : "2023年末まで");
      QCOMPARE(child<QCheckBox>(f.panel, "CreditChildRearing")->text(),
               english ? "Children or young couple" : "子育て・若者夫婦世帯");
      QCOMPARE(f.headers().last(), english ? "Unused" : "控除しきれない額");
      QVERIFY2(f.text("CreditTotal").startsWith(english ? "Total credit " : "控除額の合計 "),
               qPrintable(f.text("CreditTotal")));
      QCOMPARE(child<EntryField>(f.panel, "CreditPrice")->accessibleName(), english ? "Price paid" : "取得対価");
      QCOMPARE(choices(), chosen);
      // Equal figures also mean the table kept its size: an added or lost row or column would
      // change the list's length.
      QCOMPARE(figures(), shown);
      QCOMPARE(f.panel.credits(), credits);
      QCOMPARE(f.changes, changes);  // the window's yearly view is left alone
    }
  }

  void theRuleInForceFollowsTheChoices_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<HomeKind>("kind");
    QTest::addColumn<bool>("childRearing");
    QTest::addColumn<bool>("earlyPermit");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("childRearingOpen");
    // Compare with the plain case: the same home and year without the household box has a limit of
    // 3,000万円.
    QTest::newRow("子育て raises a 新築's limit") << 2025 << HomeKind::NewEnergySaving << true << false
                                                  << "借入限度額 4,000万円　控除期間 13年（2025年入居）" << 13 << true;
    // The box is checked here although it is closed to the user, to show that a check has no
    // effect where the rule grants no top-up.
    QTest::newRow("no top-up for a 既存 home before 2026")
        << 2025 << HomeKind::UsedEnergySaving << true << false << "借入限度額 3,000万円　控除期間 10年（2025年入居）"
        << 10 << false;
    QTest::newRow("from 2026 a 既存 ZEH home has 13 years and the top-up")
        << 2026 << HomeKind::UsedCertifiedOrZeh << true << false << "借入限度額 4,500万円　控除期間 13年（2026年入居）"
        << 13 << true;
    // With no years to show, the rule's line gives the reason instead of a limit.
    QTest::newRow("a 新築 その他 with a late 建築確認 has none")
        << 2026 << HomeKind::NewOther << false << false
        << "2026年入居の新築のその他の住宅は、建築確認が2025年12月31日までのときに限り控除の対象です。" << 0 << false;
    QTest::newRow("a 新築 その他 with an early 建築確認: 10 years")
        << 2024 << HomeKind::NewOther << false << true << "借入限度額 2,000万円　控除期間 10年（2024年入居）" << 10
        << false;
    // The last value of HomeKind also takes the last item of the box, so this row catches a box
    // whose items are one short or out of step with the values.
    QTest::newRow("the last kind, a 既存 その他, has its own rule")
        << 2025 << HomeKind::UsedOther << true << false << "借入限度額 2,000万円　控除期間 10年（2025年入居）" << 10
        << false;
  }

  void theRuleInForceFollowsTheChoices() {
    QFETCH(int, year);
    QFETCH(HomeKind, kind);
    QFETCH(bool, childRearing);
    QFETCH(bool, earlyPermit);
    QFETCH(QString, rule);
    QFETCH(int, rows);
    QFETCH(bool, childRearingOpen);
    PanelFixture f;
    // The kind and year go first because they decide which of the two controls below are open.
    // Setting those from code works even while they are disabled.
    choose(f.panel, year, 3, kind);
    child<QCheckBox>(f.panel, "CreditChildRearing")->setChecked(childRearing);
    // Index 0 is the earlier period and 1 the later, whatever years the items name.
    child<QComboBox>(f.panel, "CreditPermit")->setCurrentIndex(earlyPermit ? 0 : 1);
    QCOMPARE(f.text("CreditRule"), rule);
    QCOMPARE(int(f.panel.years().size()), rows);
    // A rule without credit hides the table and empties both lines together, so no figure from an
    // earlier choice stays in view.
    QCOMPARE(f.table()->isVisibleTo(&f.panel), rows > 0);
    QCOMPARE(f.text("CreditTotal").isEmpty(), rows == 0);
    QCOMPARE(f.text("CreditRealInterest").isEmpty(), rows == 0);
    QCOMPARE(child<QCheckBox>(f.panel, "CreditChildRearing")->isEnabled(), childRearingOpen);
    // The date of the building permit matters for just one kind of home; for the rest the choice
    // is closed.
    QCOMPARE(child<QComboBox>(f.panel, "CreditPermit")->isEnabled(), kind == HomeKind::NewOther);
  }

  void thePermitChoiceNamesTheYearsRules_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("choices");
    // The dividing year depends on the year of moving in: the items split after 2023 for a home
    // entered in 2025, and after 2025 for one entered in 2027.
    QTest::newRow("moving in 2025") << 2025 << QStringList{"2023年末まで", "2024年以降"};
    QTest::newRow("moving in 2027") << 2027 << QStringList{"2025年末まで", "2026年以降"};
  }

  void thePermitChoiceNamesTheYearsRules() {
    QFETCH(int, year);
    QFETCH(QStringList, choices);
    PanelFixture f;
    choose(f.panel, year, 1, HomeKind::NewOther);
    auto* permit = child<QComboBox>(f.panel, "CreditPermit");
    // Both items are read without selecting either, since the wording must follow the year
    // whichever one is current.
    QCOMPARE(QStringList({permit->itemText(0), permit->itemText(1)}), choices);
  }

  void capsSplitTheCreditBetweenTheTaxes_data() {
    QTest::addColumn<QString>("incomeTax");
    QTest::addColumn<QString>("taxableIncome");
    QTest::addColumn<QStringList>("firstYear");  // 控除額, 所得税から, 住民税から, 控除しきれない額; or 控除額 alone
    // Income tax is used first. Here 300,000 exceeds the credit of 210,000, so nothing reaches the
    // resident tax.
    QTest::newRow("所得税 takes it all") << "300000"
                                         << "3000000" << QStringList{"210,000", "210,000", "0", "0"};
    // 110,000 left over: 5 % of 2,000,000 is 100,000, above the 97,500 ceiling.
    QTest::newRow("住民税 up to 97,500, the rest unused")
        << "100000"
        << "2000000" << QStringList{"210,000", "100,000", "97,500", "12,500"};
    // Income tax takes 50,000 of 210,000, leaving 160,000. The resident tax limit is 5 % of
    // 1,000,000 = 50,000, below the fixed ceiling, so 110,000 stays unused.
    QTest::newRow("住民税 up to 5 % of a small income")
        << "50000"
        << "1000000" << QStringList{"210,000", "50,000", "50,000", "110,000"};
    // The missing income leaves the resident tax limit unknown, so the credit is shown undivided.
    QTest::newRow("one figure alone sets no caps") << "100000"
                                                   << "" << QStringList{"210,000"};
  }

  void capsSplitTheCreditBetweenTheTaxes() {
    QFETCH(QString, incomeTax);
    QFETCH(QString, taxableIncome);
    QFETCH(QStringList, firstYear);
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    const int changesBefore = f.changes;
    type(f.panel, "CreditIncomeTax", incomeTax);
    type(f.panel, "CreditTaxableIncome", taxableIncome);
    QCOMPARE(f.changes, changesBefore);  // the credits themselves stay: the yearly view is left alone
    QStringList shown;
    // Starts at the credit and runs to the last column, so the comparison also fixes the number of
    // columns: four values with both amounts typed, one without.
    for (int column = 3; column < f.table()->columnCount(); ++column) shown << f.cell(0, column);
    QCOMPARE(shown, firstYear);
    const bool capped = firstYear.size() > 1;
    if (capped) {
      QCOMPARE(f.headers().mid(4), QStringList({"所得税から", "住民税から", "控除しきれない額"}));
      QVERIFY2(f.text("CreditTotal").contains("うち所得税から"), qPrintable(f.text("CreditTotal")));
    }
    // Credit neither tax takes is not received: it lowers no interest.
    std::int64_t received = 0;
    // For the row with 12,500 unused in its first year, 197,500 of the 210,000 counts as received.
    // Without caps the same sum has to equal the full credit.
    for (const auto& year : f.panel.years()) received += year.credit - year.unused;
    const std::int64_t interest = plainLoan.schedule(Rounding::HalfUp)->totalInterest;
    QVERIFY2(f.text("CreditRealInterest").contains(nomorika::ui::groupedYen(interest - received) + " 円"),
             qPrintable(f.text("CreditRealInterest")));
  }

  void thePriceIsACeiling_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("credit");
    // The basis is the smaller of balance and price: 20,000,000 × 0.7 % = 140,000. The balance
    // column still shows 30,000,000, because the price limits the credit and not the loan.
    QTest::newRow("below the loan") << "20000000"
                                    << "20,000,000"
                                    << "140,000";
    QTest::newRow("above the loan: no ceiling") << "40000000"
                                                << "30,000,000"
                                                << "210,000";
    QTest::newRow("empty: no ceiling") << ""
                                       << "30,000,000"
                                       << "210,000";
  }

  void thePriceIsACeiling() {
    QFETCH(QString, price);
    QFETCH(QString, basis);
    QFETCH(QString, credit);
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    type(f.panel, "CreditPrice", price);
    QCOMPARE(f.cell(0, 1), "30,000,000");
    QCOMPARE(f.cell(0, 2), basis);
    QCOMPARE(f.cell(0, 3), credit);
    // A price below the loan lowers the credit but is no reason for the warning, which is kept for
    // the ten-year rule.
    QVERIFY(!child<QLabel>(f.panel, "CreditWarning")->isVisibleTo(&f.panel));
  }

  void theTenYearRuleWarnsInOneLine_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("after");  // a 期間短縮型 prepayment of 25,000,000 after this payment; 0: none
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("creditedYears");
    // Payment 24 of a December 2025 entry falls in December 2027: that year is lost too.
    QTest::newRow("a prepayment under ten years stops the credit from its year")
        << "35" << 24 << "繰上返済で返済期間が10年未満になるため、2027年から控除がなくなります。" << 2;
    // Payment 150 comes twelve and a half years in, so the term has passed ten years even if the
    // prepayment clears the loan. It falls in June 2038, after the last credited year, 2037, so
    // all 13 years remain.
    QTest::newRow("a pay-off after ten years keeps it") << "35" << 150 << "" << 13;
    QTest::newRow("a loan under ten years has none")
        << "9" << 0 << "返済期間が10年未満のため、控除は受けられません。" << 0;
    // Ten years to the month is long enough: the prepayment, not the loan, ends the credit.
    QTest::newRow("a ten-year loan shortened under ten years")
        << "10" << 1 << "繰上返済で返済期間が10年未満になるため、2026年から控除がなくなります。" << 1;
  }

  void theTenYearRuleWarnsInOneLine() {
    QFETCH(QString, term);
    QFETCH(int, after);
    QFETCH(QString, warning);
    QFETCH(int, creditedYears);
    LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", term.toStdString(), "1.5"};
    std::optional<Prepayment> prepayment;
    // For 0 the optional stays empty, and the schedule is that of the loan as borrowed.
    if (after > 0) prepayment = Prepayment{after, 25'000'000, PrepaymentType::ShortenTerm};
    PanelFixture f{loan.schedule(Rounding::HalfUp, prepayment)};
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    auto* line = child<QLabel>(f.panel, "CreditWarning");
    QCOMPARE(line->isVisibleTo(&f.panel), !warning.isEmpty());
    // An expected empty text means the line must be hidden; its text is not compared then, since
    // nobody sees it.
    if (!warning.isEmpty()) QCOMPARE(line->text(), warning);
    // Wrapping must stay off for the warning to keep to one line, however long its sentence is.
    QVERIFY(!line->wordWrap());
    int credited = 0;
    // Counts the years with an amount and not the entries, since a year that has lost its credit
    // may still be listed with 0.
    for (const auto& year : f.panel.years()) credited += year.credit > 0;
    QCOMPARE(credited, creditedYears);
  }

  void eachChoiceHasItsCaptionBesideIt_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("buddy");
    // One caption serves both the year and the month box; its buddy is the year, the first of the
    // two.
    QTest::newRow("入居年月") << "入居年月"
                              << "CreditEntryYear";
    QTest::newRow("住宅の種類") << "住宅の種類"
                                << "CreditHomeKind";
    QTest::newRow("建築確認の時期") << "建築確認の時期"
                                    << "CreditPermit";
    QTest::newRow("取得対価") << "取得対価"
                              << "CreditPrice";
    QTest::newRow("所得税額") << "所得税額"
                              << "CreditIncomeTax";
    QTest::newRow("課税総所得金額等") << "課税総所得金額等"
                                      << "CreditTaxableIncome";
  }

  // Each caption on its control's line, just before it, and nothing else there.
  void eachChoiceHasItsCaptionBesideIt() {
    QFETCH(QString, caption);
    QFETCH(QString, buddy);
    PanelFixture f;
    // Positions are final only after the panel is shown and its pending layout events have run;
    // before that the rectangles below would mean nothing.
    f.panel.show();
    QApplication::processEvents();
    QLabel* label = nullptr;
    for (auto* each : f.panel.findChildren<QLabel*>())
      if (each->text() == caption) label = each;
    QVERIFY2(label, qPrintable(caption));
    auto* control = child<QWidget>(f.panel, buddy.toUtf8().constData());
    // The buddy link is what makes a label speak for its control and pass the focus on, so it is
    // checked as well as the position.
    QCOMPARE(label->buddy(), control);
    // Both rectangles are mapped to the panel, because a widget's own position counts from its
    // parent and the two need not share one.
    const QRect place{label->mapTo(&f.panel, QPoint{}), label->size()};
    const QRect controlPlace{control->mapTo(&f.panel, QPoint{}), control->size()};
    QVERIFY2(place.right() < controlPlace.left(), qPrintable(caption));
    // Compares the label's middle with the control's span, not their tops, so a label lower or
    // higher than its box still counts as on the same line.
    QVERIFY2(place.center().y() >= controlPlace.top() && place.center().y() <= controlPlace.bottom(),
             qPrintable(caption));
    for (auto* other : f.panel.findChildren<QLabel*>()) {
      // Hidden or empty labels cover nothing a person could see, so an overlap with them does not
      // matter.
      if (other == label || !other->isVisible() || other->text().isEmpty()) continue;
      const QRect otherPlace{other->mapTo(&f.panel, QPoint{}), other->size()};
      QVERIFY2(!place.intersects(otherPlace), qPrintable(caption + " over " + other->text()));
    }
  }

  // Until the window gives it a schedule, a chosen kind shows its rule and no figures.
  void aKindChosenBeforeAnyScheduleShowsNoFigures() {
    // Built without PanelFixture because the fixture always sets a schedule.
    CreditPanel panel{QDate{2025, 12, 15}, [] {}};
    choose(panel, 2025, 12, HomeKind::NewEnergySaving);
    QCOMPARE(child<QLabel>(panel, "CreditRule")->text(), "借入限度額 3,000万円　控除期間 13年（2025年入居）");
    QVERIFY(panel.years().empty());
    QVERIFY(!child<QTableWidget>(panel, "CreditTable")->isVisibleTo(&panel));
    QVERIFY(child<QLabel>(panel, "CreditTotal")->text().isEmpty());
  }

  void theTableShowsEveryRowAndColumnWhole_data() {
    QTest::addColumn<bool>("withCaps");
    QTest::addColumn<QString>("style");  // its frame's width differs; empty: the application's
    QTest::newRow("the credit alone") << false << "";
    QTest::newRow("with the taxes it comes out of") << true << "";
    QTest::newRow("in a style with a wider frame") << false << "Windows";
  }

  void theTableShowsEveryRowAndColumnWhole() {
    QFETCH(bool, withCaps);
    QFETCH(QString, style);
    PanelFixture f;
    // A widget does not take over a style set on it, so the test owns it here. The pointer stays
    // null for the rows that use the application's style.
    std::unique_ptr<QStyle> own{style.isEmpty() ? nullptr : QStyleFactory::create(style)};
    if (!style.isEmpty() && !own) QSKIP("the style is not built in");
    // Set before a kind is chosen, so the table is sized with this frame from the first time it
    // has rows.
    if (own) f.table()->setStyle(own.get());
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    if (withCaps) {
      type(f.panel, "CreditIncomeTax", "100000");
      type(f.panel, "CreditTaxableIncome", "2000000");
    }
    f.panel.show();
    QApplication::processEvents();
    QTableWidget* table = f.table();
    // Makes sure the row tests what it says: with a frame no wider than one pixel it would prove
    // nothing about wide frames.
    if (own) QVERIFY(table->frameWidth() > 1);
    // A scroll bar's maximum of 0 means its content fits. The table must never scroll by itself,
    // since the area around it does the scrolling.
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // If the last cell of the last row lies wholly inside the viewport while nothing can scroll,
    // the rows and columns before it are in view as well.
    QTableWidgetItem* corner = table->item(table->rowCount() - 1, table->columnCount() - 1);
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(corner)));
  }

  // At its hinted height the choices and the figures are in view; only the table scrolls in.
  void theHintedHeightHoldsTheChoicesAndFigures_data() {
    QTest::addColumn<bool>("kindChosen");
    QTest::addColumn<Language>("language");
    for (Language language : {Language::Japanese, Language::English}) {
      const char* in = language == Language::English ? ", in English" : "";
      QTest::addRow("nothing chosen%s", in) << false << language;
      QTest::addRow("a kind chosen, its table below%s", in) << true << language;
    }
  }

  void theHintedHeightHoldsTheChoicesAndFigures() {
    QFETCH(bool, kindChosen);
    QFETCH(Language, language);
    InLanguage in{language};
    PanelFixture f;
    if (kindChosen) choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    // The hint is taken after the kind is chosen, so it has to be right in both states, and the
    // size is set before showing so the first layout uses it.
    f.panel.resize(f.panel.sizeHint());
    f.panel.show();
    QApplication::processEvents();
    // Measured against the viewport, where y = 0 is the first visible line and the height is the
    // last, so a plain comparison tells whether a control is in view.
    QWidget* view = child<QScrollArea>(f.panel, "CreditScroll")->viewport();
    for (const char* name : {"CreditTaxableIncome", "CreditClear"}) {
      auto* control = child<QWidget>(f.panel, name);
      // The point just below the control's last line; equal to the viewport's height, it still
      // fits.
      const int bottom = control->mapTo(view, QPoint{0, control->height()}).y();
      QVERIFY2(bottom <= view->height(),
               qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(bottom).arg(view->height())));
    }
    // The rule and the figures stand under the last row of fields, the table under them.
    const int fieldsBottom = child<QWidget>(f.panel, "CreditIncomeTax")->mapTo(view, QPoint{0, 0}).y() +
                             child<QWidget>(f.panel, "CreditIncomeTax")->height();
    // One fixed order for the three labels is not asked for, only that each starts below the
    // fields.
    for (const char* name : {"CreditRule", "CreditTotal", "CreditNote"}) {
      auto* label = child<QWidget>(f.panel, name);
      // A hidden label has no meaningful place; which labels show depends on whether a kind is
      // chosen.
      if (!label->isVisibleTo(&f.panel)) continue;
      QVERIFY2(label->mapTo(view, QPoint{0, 0}).y() >= fieldsBottom, name);
    }
    // No taller than that, so that the tab leaves the chart its room: the table begins below the view.
    if (kindChosen) QVERIFY(f.table()->mapTo(view, QPoint{0, 0}).y() >= view->height());
    const QStringList cut = nomorika::test::cutTexts(&f.panel);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }

  void clearingEmptiesThePanel() {
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    type(f.panel, "CreditPrice", "20000000");
    type(f.panel, "CreditIncomeTax", "100000");
    type(f.panel, "CreditTaxableIncome", "2000000");
    // This choice is closed for the kind selected, but is moved off its default from code so that
    // the clearing has something to restore.
    child<QComboBox>(f.panel, "CreditPermit")->setCurrentIndex(0);
    child<QCheckBox>(f.panel, "CreditChildRearing")->setChecked(true);
    QVERIFY(!f.panel.credits().empty());
    // Clearing resets several controls, each of which could send a notice. Exactly one more is
    // allowed, so the window renews its yearly view once.
    const int changes = f.changes;
    QTest::mouseClick(child<QPushButton>(f.panel, "CreditClear"), Qt::LeftButton);
    QVERIFY(f.panel.years().empty());
    QCOMPARE(f.changes, changes + 1);
    QCOMPARE(child<QComboBox>(f.panel, "CreditHomeKind")->currentIndex(), 0);
    QCOMPARE(child<EntryField>(f.panel, "CreditPrice")->text(), "");
    QCOMPARE(child<EntryField>(f.panel, "CreditIncomeTax")->text(), "");
    QCOMPARE(child<EntryField>(f.panel, "CreditTaxableIncome")->text(), "");
    // Clearing goes back to the starting values, not to blanks: the permit returns to the later
    // period, as in a new panel.
    QCOMPARE(child<QComboBox>(f.panel, "CreditPermit")->currentText(), "2024年以降");
    QVERIFY(!child<QCheckBox>(f.panel, "CreditChildRearing")->isChecked());
    QVERIFY(!f.table()->isVisibleTo(&f.panel));
    QCOMPARE(child<QLabel>(f.panel, "CreditTotal")->text(), "");  // no total left from before
  }

  void theWindowsPanelIsOffForAddOnAlone_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<bool>("available");
    QTest::newRow("元利均等") << int(Method::EqualInstallment) << "" << true;
    QTest::newRow("元利均等 with a bonus share") << int(Method::EqualInstallment) << "5,000,000" << true;
    QTest::newRow("元金均等") << int(Method::EqualPrincipal) << "" << true;
    QTest::newRow("アドオン") << int(Method::AddOn) << "" << false;
  }

  void theWindowsPanelIsOffForAddOnAlone() {
    QFETCH(int, method);
    QFETCH(QString, bonus);
    QFETCH(bool, available);
    // The method travels through the table as an int and becomes a Method again here; the bonus
    // amount goes through QString because the loan takes standard strings.
    WindowFixture f{LoanSnapshot{Method(method), "30,000,000", bonus.toStdString(), "35", "1.5"}};
    auto* tools = child<QTabWidget>(f.window, "ScheduleTools");
    QCOMPARE(tools->tabText(tools->indexOf(&f.panel())), "住宅ローン控除");
    QCOMPARE(f.panel().isEnabled(), available);
    // When the panel is off its tooltip has to name the method that is the reason; otherwise the
    // method must not be mentioned.
    QCOMPARE(f.panel().toolTip().contains("アドオン方式"), !available);
    // Setting the boxes from code works on a disabled panel too, so this shows that a closed panel
    // also computes nothing, beyond refusing clicks.
    f.fill();
    QCOMPARE(f.panel().years().empty(), !available);
  }

  void theYearlyViewAndTheCsvGetTheCreditColumn() {
    QTemporaryDir dir;
    WindowFixture f{plainLoan};
    child<QRadioButton>(f.window, "ViewYearly")->click();
    // Six columns, 0 to 5, before any credit; the credit then becomes column 6, at the end.
    QCOMPARE(f.window.model()->columnCount(), 6);
    f.fill();
    QCOMPARE(f.window.model()->columnCount(), 7);
    QCOMPARE(f.window.model()->headerData(6, Qt::Horizontal, Qt::DisplayRole), "控除額");
    // Its name says how the years are counted; the other columns need no such word.
    QVERIFY(f.window.model()->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith("住宅ローン控除："));
    QVERIFY(!f.window.model()->headerData(5, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Year t of the loan holds the credit of the t-th year from moving in.
    QCOMPARE(f.cell(0, 6), "210,000");
    QCOMPARE(f.cell(1, 6), "205,400");
    // Row 13 is the loan's 14th year. It stays empty rather than 0, because no credit belongs to
    // it.
    QCOMPARE(f.cell(13, 6), "");  // after the 13 years
    f.savePath = dir.filePath("yearly.csv");
    QVERIFY(f.window.saveCsv());
    QFile file{f.savePath};
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Drops the three bytes of the UTF-8 byte order mark. The file's lines end in a carriage
    // return and a line feed, so splitting at the line feed leaves the return at each line's end,
    // as the comparisons below expect.
    QList<QByteArray> lines = file.readAll().mid(3).split('\n');
    QCOMPARE(lines[0], QStringLiteral("回,年目,返済額,元金,利息,年末残高,控除額\r").toUtf8());
    QVERIFY2(lines[1].endsWith(",29343237,210000\r"), lines[1].constData());
    // The 14th year has no credit but keeps its comma, so each line has as many fields as the
    // header.
    QVERIFY2(lines[14].endsWith(",\r"), lines[14].constData());

    child<QRadioButton>(f.window, "ViewMonthly")->click();
    QCOMPARE(f.window.model()->columnCount(), 6);  // a year's credit, not a month's
    child<QRadioButton>(f.window, "ViewYearly")->click();
    // With the kind cleared there are no credits left to show, and the column goes again while the
    // view stays yearly.
    QTest::mouseClick(child<QPushButton>(f.window, "CreditClear"), Qt::LeftButton);
    QCOMPARE(f.window.model()->columnCount(), 6);
  }

  // The panel reads the schedule the window shows, whatever changed it.
  void thePanelFollowsTheWindowsSchedule() {
    WindowFixture f{plainLoan};
    f.fill();
    // A copy, so the figures from before the rise are still there to compare once the panel has
    // computed new ones.
    const std::vector<nomorika::CreditYear> fixed = f.panel().years();
    QTest::mouseClick(child<QPushButton>(f.window, "RiseBy3"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    const std::vector<nomorika::CreditYear>& risen = f.panel().years();
    QCOMPARE(risen[1].credit, fixed[1].credit);  // the first twelve payments are as they were
    // Index 2 is 2027, the first year-end after the higher rate applies: more of each payment goes
    // to interest, so more of the loan is left.
    QVERIFY(risen[2].yearEndBalance > fixed[2].yearEndBalance);
    child<QRadioButton>(f.window, "ViewYearly")->click();
    // The credit is found as the last column and not as column 6, since a rise in the rate can
    // bring the unpaid interest column in before it.
    QCOMPARE(f.cell(2, f.window.model()->columnCount() - 1), nomorika::ui::groupedYen(risen[2].credit));
    QTest::mouseClick(child<QPushButton>(f.window, "RateChangeCancel"), Qt::LeftButton);
    // The years are fetched afresh after the cancel, and must be back at the figures of the
    // original rate.
    QCOMPARE(f.panel().years()[2].credit, fixed[2].credit);

    child<QRadioButton>(f.window, "RoundDown")->click();
    // The balance at the end of 2026 is that after payment 12, which is row 11 of the schedule
    // when counting from 0.
    QCOMPARE(f.panel().years()[1].yearEndBalance, plainLoan.schedule(Rounding::Down)->rows[11].balance);
  }

  void aPrepaymentInTheWindowStopsTheCredit() {
    WindowFixture f{plainLoan};
    f.fill();
    child<QSpinBox>(f.window, "PrepaymentAfter")->setValue(24);
    // The separate helper for clearing is not needed: the field of a new window is empty.
    QTest::keyClicks(child<EntryField>(f.window, "PrepaymentAmount"), "25000000");
    QTest::mouseClick(child<QPushButton>(f.window, "PrepaymentCalculate"), Qt::LeftButton);
    QCOMPARE(f.beeps, 0);
    // The window is never shown, so visibility is asked relative to the panel.
    QVERIFY(child<QLabel>(f.window, "CreditWarning")->isVisibleTo(&f.panel()));
    child<QRadioButton>(f.window, "ViewYearly")->click();
    QCOMPARE(f.cell(1, 6), "205,400");
    // A year within the 13 that has lost its credit reads 0, unlike a year after them, which is
    // left empty.
    QCOMPARE(f.cell(2, 6), "0");
    // Cancelling restores the loan's own schedule, and with it the full term, so the warning has
    // no cause left.
    QTest::mouseClick(child<QPushButton>(f.window, "PrepaymentCancel"), Qt::LeftButton);
    QVERIFY(!child<QLabel>(f.window, "CreditWarning")->isVisibleTo(&f.panel()));
  }

  // With every column shown, 未払利息 and 控除額 too, the window still fits a
  // 1366 × 768 screen, and the panel's table scrolls inside it.
  void theWindowFitsASmallScreenWithTheCreditShown_data() { nomorika::test::addLanguageRows(); }

  void theWindowFitsASmallScreenWithTheCreditShown() {
    QFETCH(Language, language);
    InLanguage in{language};
    // A ten-digit loan gives the widest amounts here, and so the widest columns.
    WindowFixture f{LoanSnapshot{Method::EqualInstallment, "9,999,999,999", "", "35", "1.5"}};
    f.fill();
    type(f.panel(), "CreditIncomeTax", "100000");
    type(f.panel(), "CreditTaxableIncome", "2000000");
    child<QRadioButton>(f.window, "ViewYearly")->click();
    QTest::mouseClick(child<QPushButton>(f.window, "RiseBy3"), Qt::LeftButton);
    // Guards the premise: without both extra columns the window would be narrower and the size
    // test below too easy.
    QVERIFY(f.window.model()->showsUnpaidInterest() && f.window.model()->showsCredit());
    auto* tools = child<QTabWidget>(f.window, "ScheduleTools");
    // Brought to the front because the tabs show one page at a time; a panel behind another would
    // not be laid out for the checks below.
    tools->setCurrentWidget(&f.panel());
    f.window.show();
    QApplication::processEvents();
    // The minimum hint is the least size at which the window's layout works, so it decides whether
    // the window can be shrunk to fit the screen.
    const QSize needed = f.window.minimumSizeHint();
    QVERIFY2(needed.width() <= 1366 && needed.height() <= 768,
             qPrintable(QStringLiteral("%1 × %2").arg(needed.width()).arg(needed.height())));
    f.window.resize(1366, 768);
    QApplication::processEvents();
    // A maximum above 0 means there is more panel than fits, reached by scrolling and not by a
    // taller window.
    QVERIFY(child<QScrollArea>(f.window, "CreditScroll")->verticalScrollBar()->maximum() > 0);
    auto* table = child<QTableWidget>(f.window, "CreditTable");
    // At least 13 rows high means no row was squeezed out to fit: the table keeps its full height
    // inside the scrolled area.
    QVERIFY2(table->height() >= table->rowHeight(0) * 13, "the table is shown whole, the panel scrolls");
  }

  // The panel cuts nothing in either language, and before a table shows it
  // needs no sideways scrolling.
  void thePanelFitsItsBoxes_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("filled");  // the taxes typed, a prepayment's warning shown
    for (Language language : {Language::Japanese, Language::English}) {
      const char* in = language == Language::English ? "English" : "Japanese";
      QTest::addRow("%s, nothing chosen", in) << language << false;
      QTest::addRow("%s, filled in full", in) << language << true;
    }
  }

  void thePanelFitsItsBoxes() {
    QFETCH(Language, language);
    QFETCH(bool, filled);
    InLanguage in{language};
    WindowFixture f{plainLoan};
    if (filled) {
      f.fill();
      type(f.panel(), "CreditPrice", "35000000");
      type(f.panel(), "CreditIncomeTax", "100000");
      type(f.panel(), "CreditTaxableIncome", "2000000");
      // The same prepayment that ends the credit from 2027 elsewhere in these tests, used here
      // because it brings up the long warning line.
      child<QSpinBox>(f.window, "PrepaymentAfter")->setValue(24);
      QTest::keyClicks(child<EntryField>(f.window, "PrepaymentAmount"), "25000000");
      QTest::mouseClick(child<QPushButton>(f.window, "PrepaymentCalculate"), Qt::LeftButton);
      QCOMPARE(f.beeps, 0);
    }
    auto* tools = child<QTabWidget>(f.window, "ScheduleTools");
    tools->setCurrentWidget(&f.panel());
    f.window.show();
    QApplication::processEvents();
    // The window is shown with this tab in front, so isVisible() can be asked directly, and it
    // confirms that the filled rows do include the warning.
    QCOMPARE(child<QLabel>(f.window, "CreditWarning")->isVisible(), filled);
    const QStringList cut = nomorika::test::cutTexts(&f.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // The table alone may ask for more room than the panel has; the choices and lines never do.
    if (!filled) QCOMPARE(child<QScrollArea>(f.window, "CreditScroll")->horizontalScrollBar()->maximum(), 0);
  }

  void thePdfHasTheCreditColumnInItsWidth() {
    // Looked up before anything is built, so a machine without the tool reports a skip and not a
    // failed match.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    WindowFixture f{LoanSnapshot{Method::EqualInstallment, "9,999,999,999", "", "35", "1.5"}};
    choose(f.panel(), 2025, 12, HomeKind::NewCertified);  // the widest credit: 0.7 % of 5,000万円
    // The household box raises this home's limit to 5,000万円, which gives 350,000; the loan is far
    // above that, so the limit sets the basis.
    child<QCheckBox>(f.window, "CreditChildRearing")->setChecked(true);
    child<QRadioButton>(f.window, "ViewYearly")->click();
    QTest::mouseClick(child<QPushButton>(f.window, "RiseBy3"), Qt::LeftButton);
    // Six basic columns, then unpaid interest from the rate rise, then the credit at index 7.
    QCOMPARE(f.window.model()->columnCount(), 8);
    auto* table = child<QTableView>(f.window, "ScheduleTable");
    const QFontMetrics metrics = table->fontMetrics();
    // The column must be strictly wider than both its widest amount and its caption, so some space
    // is left beside the text.
    QVERIFY(std::max(metrics.horizontalAdvance("350,000"), metrics.horizontalAdvance("控除額")) <
            table->columnWidth(7));
    f.savePath = dir.filePath("yearly.pdf");
    QVERIFY(f.window.savePdf());
    const QString text = pdfText(f.savePath);
    // Laid out as printed, each column's figures stay apart from the next's.
    QVERIFY2(
        text.contains(QRegularExpression{"回\\s+年目\\s+返済額\\s+元金\\s+利息\\s+年末残高\\s+未払利息\\s+控除額"}),
        qPrintable(text.left(3000)));
    // The first year's line in order: payments 1–12, year 1, then paid, principal, interest and
    // balance, an unpaid interest of 0 and the credit. Requiring white space between them catches
    // figures printed into each other.
    QVERIFY2(text.contains(QRegularExpression{"1–12\\s+1\\s+[\\d,]+\\s+[\\d,]+\\s+[\\d,]+\\s+[\\d,]+\\s+0\\s+350,000"}),
             qPrintable(text.left(3000)));
  }

  // A screen reader names each control; the fields say in their tooltips what to type.
  void eachControlIsNamedAndTheFieldsSayWhatToType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("tip");  // the start of it
    QTest::newRow("入居年") << "CreditEntryYear"
                            << "入居年"
                            << "";
    QTest::newRow("入居月") << "CreditEntryMonth"
                            << "入居月"
                            << "";
    QTest::newRow("住宅の種類") << "CreditHomeKind"
                                << "住宅の種類"
                                << "";
    QTest::newRow("建築確認の時期") << "CreditPermit"
                                    << "建築確認の時期"
                                    << "";
    QTest::newRow("取得対価") << "CreditPrice"
                              << "取得対価"
                              << "住宅と土地の取得対価。";
    QTest::newRow("所得税額") << "CreditIncomeTax"
                              << "所得税額"
                              << "住宅ローン控除を差し引く前の、その年の所得税額です";
    QTest::newRow("課税総所得金額等") << "CreditTaxableIncome"
                                      << "課税総所得金額等"
                                      << "源泉徴収票の「給与所得控除後の金額」から";
    QTest::newRow("消去") << "CreditClear"
                          << "住宅ローン控除の入力を消去"
                          << "";
    QTest::newRow("the table") << "CreditTable"
                               << "住宅ローン控除の年ごとの額"
                               << "";
  }

  void eachControlIsNamedAndTheFieldsSayWhatToType() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, tip);
    PanelFixture f;
    auto* control = child<QWidget>(f.panel, name.toUtf8().constData());
    QCOMPARE(control->accessibleName(), spoken);
    // An empty expectation means no tooltip at all and is compared exactly, because any text
    // starts with an empty string.
    if (tip.isEmpty()) {
      QCOMPARE(control->toolTip(), QString{});
    } else {
      QVERIFY2(control->toolTip().startsWith(tip), qPrintable(control->toolTip()));
    }
  }

  // The table's figures are computed: a double click or a key edits none of them.
  void theCreditTableCannotBeEdited() {
    PanelFixture f;
    choose(f.panel, 2025, 12, HomeKind::NewEnergySaving);
    f.panel.show();
    QApplication::processEvents();
    QTableWidget* table = f.table();
    QVERIFY(table->rowCount() > 0);
    // The first year's balance is the sample cell; it must read the same after the three attempts
    // below.
    const QString before = f.cell(0, 1);
    QTableWidgetItem* item = table->item(0, 1);
    // Key presses act on the current cell, so without this they would have nothing to edit.
    table->setCurrentItem(item);
    const QPoint centre = table->visualItemRect(item).center();
    // Sent to the viewport, where a table receives its mouse events and whose coordinates the
    // cell's rectangle uses.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, "9");
    // An open cell editor would be a line edit somewhere under the table, so finding none shows
    // that editing never began, not merely that nothing was changed.
    QVERIFY(!table->findChild<QLineEdit*>());
    QCOMPARE(f.cell(0, 1), before);
  }
};

// The test class is declared in this source file and not in a header, so the code moc generates
// for its slots is included below, after the class is complete.
NOMORIKA_OFFSCREEN_TEST_MAIN(CreditPanelTest)
#include "credit_panel_test.moc"

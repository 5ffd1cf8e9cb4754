/*
 * Drives a BorrowingLimitWindow with simulated keys, clicks and direct calls, and checks the
 * figures, messages, layout and loan that come out. Most tests build a LimitFixture, pick a way
 * with setWay, type "name=text" pairs and then read widgets back by object name. The fixture
 * stands in for the application around the window: it counts the beeps and collects the loans
 * handed over. Tests about wording create an InLanguage before the fixture, so that the window is
 * built in that language and destroyed before the language goes back. The last test uses the main
 * window's Fixture instead and follows one loan from the menu to the computed page.
 */
#include "ui/budget/borrowing_limit_window.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/entry_field.h"
#include "ui/result_figure.h"
#include "ui/style.h"

using nomorika::test::bothLanguages;
using nomorika::test::Fixture;
using nomorika::test::InLanguage;
using nomorika::test::nameOf;
using nomorika::test::notEnglish;
using nomorika::test::shownTexts;
using nomorika::ui::BorrowingLimitWindow;
using nomorika::ui::EntryField;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ResultFigure;

namespace {

// A 借入可能額 window on its own, whose beeps and handed-over loans are the test's.
struct LimitFixture {
  // Declared before the window, as is the list below: members are built in this order, so both
  // exist before any callback can reach them, and both outlive the window.
  int beeps = 0;
  QList<LoanSnapshot> used;
  // The callback and the beep effect hold this fixture's address, so a LimitFixture must stay
  // where it was built and not be copied or moved.
  BorrowingLimitWindow window{effects(), [this](const LoanSnapshot& loan) { used << loan; }};

  // Runs while the window member is being initialised. It may only touch what is declared above
  // the window; the beep lambda reads the count later, through the captured pointer.
  nomorika::ui::PlatformEffects effects() {
    nomorika::ui::PlatformEffects effects;
    effects.beep = [this] { ++beeps; };
    return effects;
  }
  // Looks through the whole widget tree by type and object name. A missing widget ends the run
  // through qFatal, so callers use the pointer without a null check; renaming an object in the
  // window stops the tests here.
  template <typename T>
  T* find(const QString& name) {
    auto* child = window.findChild<T*>(name);
    if (!child) qFatal("no %s in the 借入可能額 window", qPrintable(name));
    return child;
  }
  EntryField* field(const QString& name) { return find<EntryField>(name); }
  // Whether the label's text stands whole, on one line, in the shown window.
  bool isWholeInView(const char* name) {
    // The label gets its real width from the layout, which is settled once the window is shown, so
    // the measurement has to wait for exposure. Tests may therefore type into a hidden window
    // first and call this last.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the 借入可能額 window is not shown");
    auto* line = find<QLabel>(name);
    return line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width();
  }
  QString figure(const QString& name) { return find<ResultFigure>(name)->text(); }
  QString message() { return find<QLabel>("LimitMessage")->text(); }
  // Types "name=text" pairs, each over the field's own text, as keys.
  void type(const QStringList& entries) {
    // Entries are typed in list order. setWay is not called here, so a test for the budget way has
    // to switch before typing.
    for (const QString& entry : entries) {
      // Only the first equals sign splits the entry. "IncomeTerm=" gives the name IncomeTerm and
      // an empty text, which is how a test empties a box that starts filled.
      QString name = entry.section('=', 0, 0), text = entry.section('=', 1);
      field(name)->setFocus();
      // Without this the keys would be added to the starting text: typing 51 into IncomeTerm,
      // which opens with 35, has to give 51 alone.
      field(name)->clearAll();
      QTest::keyClicks(field(name), text);
    }
  }
};

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a slot named like a test with
// _data added first, to fill its rows. The tests keep no state in this class: each builds its own
// fixture, so a new test can be put anywhere.
class BorrowingLimitWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Pins the window as it opens, before a key is typed. Other tests lean on these starting values:
  // a row that types only an income counts on a term of 35 years, a rate of 3 % and the
  // RuleLongTermFixed rule.
  void startsWithEveryControlInItsPlace() {
    LimitFixture f;
    QCOMPARE(f.window.objectName(), "BorrowingLimitWindow");
    QCOMPARE(f.window.windowTitle(), "借入可能額");
    auto* ways = f.find<QTabWidget>("BorrowingWays");
    QCOMPARE(ways->count(), 2);
    QCOMPARE(ways->currentIndex(), 0);
    QCOMPARE(QStringList({ways->tabText(0), ways->tabText(1)}), QStringList({"年収から", "毎月の返済額から"}));

    // Object name to starting text and maximum length. Thirteen characters is the length of
    // 9,999,990,000 with its commas. A QHash has no fixed order, which does no harm because each
    // box is checked by itself.
    const QHash<QString, QPair<QString, int>> fields = {
        {"Income", {"", 13}},       {"PartnerIncome", {"", 13}}, {"OtherRepayments", {"", 13}},
        {"CustomPercent", {"", 6}}, {"IncomeTerm", {"35", 2}},   {"ScreeningRate", {"3", 6}},
        {"Age", {"", 2}},           {"MonthlyBudget", {"", 13}}, {"BonusBudget", {"", 13}},
        {"BudgetTerm", {"35", 2}},  {"BudgetRate", {"", 6}},
    };
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      EntryField* field = f.field(it.key());
      QCOMPARE(field->text(), it.value().first);
      QCOMPARE(field->maxLength(), it.value().second);
      QVERIFY2(!field->toolTip().isEmpty(), qPrintable(it.key()));
      QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(it.key()));
    }
    QVERIFY(f.find<QRadioButton>("RuleLongTermFixed")->isChecked());
    QVERIFY(!f.find<QRadioButton>("RuleBankGuide")->isChecked());
    QVERIFY(!f.find<QRadioButton>("RuleCustom")->isChecked());
    QVERIFY(f.find<QRadioButton>("RuleBankGuide")->toolTip().contains("700万円超 40 ％"));
    QVERIFY(f.find<QLabel>("ScreeningRateNote")->text().contains("3～4 ％"));
    // Blank is not the same as zero in this window: a figure stays empty while an input is missing
    // or refused, and reads "0" when the inputs are good but no loan fits.
    for (const char* name : {"LimitAmount", "LimitMonthlyPayment", "LimitBonusPayment", "LimitBurden",
                             "LimitIncomeMultiple", "LimitFinalAge"}) {
      QVERIFY2(f.figure(name).isEmpty(), name);
    }
    for (const char* name : {"LimitBurden", "LimitIncomeMultiple"}) {  // the ratios say how they are rounded
      QVERIFY2(f.find<ResultFigure>(name)->toolTip().contains("切り捨て"), name);
    }
    QCOMPARE(f.message(), "本人の年収を入力して下さい。");
    QCOMPARE(f.find<QLabel>("LimitDetail")->text(), "");
    QCOMPARE(f.find<QLabel>("LimitAgeWarning")->text(), "");
    QVERIFY(!f.find<QPushButton>("UseLimit")->isEnabled());
    QVERIFY(!f.find<QLabel>("LimitByRateCaption")->text().isEmpty());
    QCOMPARE(f.find<QGroupBox>("LimitResults")->title(), "結果");
    auto* table = f.find<QTableWidget>("LimitByRate");
    // Row r stands for a rate of 0.5 × (r + 1) %, so row 0 is 0.5 %, row 5 is 3.0 % and row 7 is
    // 4.0 %. The later tests address rates by these row numbers.
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->item(0, 0)->text(), "0.5 ％");
    QCOMPARE(table->item(7, 0)->text(), "4.0 ％");
    // The cells have to exist even without an amount, since item() gives null for a cell never
    // set; only their text is empty.
    for (int row = 0; row < 8; ++row) QCOMPARE(table->item(row, 1)->text(), "");
    QCOMPARE(f.beeps, 0);
  }

  // The interface font for the window's text, the note under the screening rate a size smaller and grey.
  void theWindowIsInTheInterfaceFont() {
    LimitFixture f;
    QCOMPARE(f.window.font(), nomorika::ui::interfaceFont(10));
    QCOMPARE(f.find<QLabel>("ScreeningRateNote")->font(), nomorika::ui::interfaceFont(9));
    QCOMPARE(f.find<QLabel>("ScreeningRateNote")->palette().color(QPalette::WindowText), QColor(0x60, 0x60, 0x60));
  }

  // Each box's caption is its buddy and says what the box is called to a screen reader.
  void eachCaptionNamesItsBox_data() { nomorika::test::addLanguageRows(); }
  void eachCaptionNamesItsBox() {
    QFETCH(Language, language);
    InLanguage in{language};
    LimitFixture f;
    // CustomPercent is left out because it stands beside a radio button, RuleCustom, and a buddy
    // can only be set on a QLabel.
    for (const char* name : {"Income", "PartnerIncome", "OtherRepayments", "IncomeTerm", "ScreeningRate", "Age",
                             "MonthlyBudget", "BonusBudget", "BudgetTerm", "BudgetRate"}) {
      EntryField* field = f.field(name);
      QList<QLabel*> captions;
      for (QLabel* label : f.window.findChildren<QLabel*>()) {
        if (label->buddy() == field) captions << label;
      }
      // Exactly one label may claim a box. None would leave it without a caption, and a second,
      // say a unit made a buddy by mistake, would make its name ambiguous.
      QCOMPARE(captions.size(), 1);
      QCOMPARE(captions[0]->text(), field->accessibleName());
    }
  }

  // Each box's unit right after it, level with it.
  void eachBoxHasItsUnitBesideIt() {
    LimitFixture f;
    // Places are compared in pixels, and the layout gives them out when the window is shown.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QList<QPair<const char*, QString>> units = {
        {"Income", "円"},
        {"PartnerIncome", "円（任意）"},
        {"OtherRepayments", "円"},
        {"CustomPercent", "％"},
        {"IncomeTerm", "年"},
        {"ScreeningRate", "％"},
        {"Age", "歳（任意）"},
        {"MonthlyBudget", "円"},
        {"BonusBudget", "円（任意）"},
        {"BudgetTerm", "年"},
        {"BudgetRate", "％"},
    };
    for (const auto& [name, unit] : units) {
      EntryField* field = f.field(name);
      // The boxes are spread over two tab pages and a page not yet shown has no settled layout, so
      // the page is brought to the front first. This relies on each box being a direct child of
      // its page, since setCurrentWidget takes a page and not a container inside one.
      field->window()->findChild<QTabWidget*>()->setCurrentWidget(field->parentWidget());
      // Box and label are both mapped to the window, so their coordinates can be compared whatever
      // their parents are.
      const QRect box{field->mapTo(&f.window, QPoint{}), field->size()};
      QList<QLabel*> beside;
      for (QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
        const QRect place{label->mapTo(&f.window, QPoint{}), label->size()};
        // QRect::right() is the last pixel inside the box, so a label touching it has a difference
        // of 1. Differences of 1 to 15 pass, and the centres have to lie on the same pixel row.
        if (label->text() == unit && place.left() > box.right() && place.left() - box.right() < 16 &&
            place.center().y() == box.center().y()) {
          beside << label;
        }
      }
      // One match exactly: zero means the unit is missing or too far off, two that labels with the
      // same text crowd the box. The name in the message tells which row of the list failed.
      QVERIFY2(beside.size() == 1, name);
    }
  }

  // Each figure has its unit just right of it, on its line.
  void eachFigureHasItsUnitBesideIt() {
    LimitFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QList<QPair<const char*, QString>> units = {
        {"LimitAmount", "円"}, {"LimitMonthlyPayment", "円"}, {"LimitBonusPayment", "円"},
        {"LimitBurden", "％"}, {"LimitIncomeMultiple", "倍"}, {"LimitFinalAge", "歳"},
    };
    for (const auto& [name, unit] : units) {
      auto* figure = f.find<ResultFigure>(name);
      // The window opens in the income way, where LimitBonusPayment is hidden, and a hidden figure
      // has no laid-out place to measure.
      if (!figure->isVisibleTo(&f.window)) continue;  // a figure of the other way
      const QRect box{figure->mapTo(&f.window, QPoint{}), figure->size()};
      int beside = 0;
      // Only siblings in the same container are looked at, so an equal unit elsewhere in the
      // window cannot be counted.
      for (QLabel* label : figure->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect place{label->mapTo(&f.window, QPoint{}), label->size()};
        // A ResultFigure is itself a QLabel, so the search finds the figure too and it has to be
        // left out.
        if (label != figure && label->text() == unit && place.left() > box.right() && place.left() - box.right() < 16) {
          ++beside;
        }
      }
      QVERIFY2(beside == 1, name);
    }
  }

  // The table's allowances are computed: a double click or a key edits none of them.
  void theRateTableCannotBeEdited() {
    LimitFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* table = f.find<QTableWidget>("LimitByRate");
    // F2 edits the current cell, so one has to be current for the key test to mean anything.
    table->setCurrentCell(0, 1);
    // The double click goes to the viewport, because visualRect gives the cell's place in viewport
    // coordinates and the viewport takes the mouse events of an item view.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    QTest::keyClick(table, Qt::Key_F2);
    // An item view edits text in a QLineEdit placed inside its viewport. The search covers all
    // descendants, so an editor opened by either gesture would be found.
    QVERIFY(!table->findChild<QLineEdit*>());
  }

  void tabWalksEachWayTopToBottom() {
    LimitFixture f;
    f.window.show();
    // QApplication::focusWidget() is null unless a window of the program is active, so exposure
    // alone would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.field("Income"));
    // The rules are one stop, the one chosen.
    for (const char* next : {"PartnerIncome", "OtherRepayments", "RuleLongTermFixed", "CustomPercent", "IncomeTerm",
                             "ScreeningRate", "Age"}) {
      // The key goes to whatever has the focus now, so each step starts where the last one ended
      // and a wrong stop shows at once.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    f.window.setWay(BorrowingLimitWindow::FromBudget);
    // setWay also moves the focus to the first box of the way it opens; the walk below starts from
    // there.
    QCOMPARE(QApplication::focusWidget(), f.field("MonthlyBudget"));
    for (const char* next : {"BonusBudget", "BudgetTerm", "BudgetRate"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // The figures alike in both languages; the reasons' words are those of the language.
  void recomputesAsTheUserTypes_data() {
    // The language column comes first because each row streams its language before anything else.
    // The order of the columns has to match the order of the values in every row.
    nomorika::test::addLanguageColumn();
    // The way travels through the table as an int and is cast back just before setWay.
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("message");
    auto income = int(BorrowingLimitWindow::FromIncome), budget = int(BorrowingLimitWindow::FromBudget);
    for (Language language : bothLanguages) {
      // Puts the language in front of the name, so the rows of the two passes differ, and streams
      // it as the first value, so the caller goes on with the way. The name is passed as an
      // argument and not as the format, because names hold per cent signs.
      auto row = [&](const char* name) -> QTestData& {
        return QTest::addRow("%s: %s", nameOf(language), name) << language;
      };
      // 6,000,000 × 35 % / 12 = 175,000 a month. The limit moves in steps of 10,000 yen:
      // 45,470,000 costs 174,991 a month, and one step more would cost about 38 yen more and pass
      // 175,000.
      row("年収 6,000,000 at 35 % and 3 %: 4,547万円") << income << QStringList{"Income=6000000"} << "45,470,000"
                                                       << "174,991"
                                                       << "毎月の返済に回せる額 175,000 円"
                                                       << "";
      // The other loan is taken off the yearly share before dividing: (5,000,000 × 35 % − 360,000)
      // / 12 = 115,833.3, cut to 115,833. The typed 4 replaces the starting rate of 3.
      row("another loan of 30,000 a month at 4 %")
          << income << QStringList{"Income=5000000", "OtherRepayments=360000", "ScreeningRate=4"} << "26,160,000"
          << "115,830"
          << "毎月の返済に回せる額 115,833 円"
          << "";
      // The share is chosen by the sum of both incomes. 4,000,000 × 35 % / 12 = 116,666.6, cut to
      // 116,666, whereas 30 % of 3,999,999 would leave only 99,999 a month.
      row("two incomes added: 3,999,999 alone is 30 %, with 1 yen more 35 %")
          << income << QStringList{"Income=3999999", "PartnerIncome=1"} << "30,310,000"
          << "116,648"
          << "毎月の返済に回せる額 116,666 円"
          << "";
      // 35 % of 5,000,000 is 1,750,000, less than the 2,000,000 already owed each year. What is
      // left is shown as 0 and not as a negative amount, and the amount is "0" and not blank.
      row("other loans take the whole share")
          << income << QStringList{"Income=5000000", "OtherRepayments=2000000"} << "0"
          << "0"
          << "毎月の返済に回せる額 0 円"
          << "他の借入の返済で、この借入に回せる額が残りません。";
      // The edge of the case above: 4,000,000 × 35 % = 1,400,000, so the difference is exactly
      // zero and gets the same reason.
      row("other loans take exactly the whole share")
          << income << QStringList{"Income=4000000", "OtherRepayments=1400000"} << "0"
          << "0"
          << "毎月の返済に回せる額 0 円"
          << "他の借入の返済で、この借入に回せる額が残りません。";
      // 30 % of 40 is 12 a year, or 1 yen a month. With 1 yen taken off, 11 / 12 is cut to 0, so
      // the other loan is the cause and the reason says so.
      row("1 yen a year of other loans takes the last yen of the share")
          << income << QStringList{"Income=40", "OtherRepayments=1"} << "0"
          << "0"
          << "毎月の返済に回せる額 0 円"
          << "他の借入の返済で、この借入に回せる額が残りません。";
      // 30 % of 80 is 24, less 12 leaves 12 a year or 1 yen a month. Something is left, so the
      // reason turns from the other loans to the smallest loan of 10,000 yen.
      row("other loans leave 1 yen a month: too little for 1万円")
          << income << QStringList{"Income=80", "OtherRepayments=12"} << "0"
          << "0"
          << "毎月の返済に回せる額 1 円"
          << "毎月の返済に回せる額が、1万円の借入の返済額に足りません。";
      // 30 % of 30 is 9 a year, cut to 0 a month just as with the income of 40. No other loan is
      // to blame here, so the same zero gets the other reason.
      row("an income too small for 1万円, with no other loans")
          << income << QStringList{"Income=30"} << "0"
          << "0"
          << "毎月の返済に回せる額 0 円"
          << "毎月の返済に回せる額が、1万円の借入の返済額に足りません。";
      // A refused input empties every text but the message, unlike the rows above, where a valid
      // input gives zeros.
      row("a term past 50 years") << income << QStringList{"Income=6000000", "IncomeTerm=51"} << ""
                                  << ""
                                  << ""
                                  << "期間は1～50年で入力して下さい。";
      // 35.100 equals 35.1 in value, yet it is refused: the decimals are counted as typed. Typing
      // in this box also selects its rule, so the row needs no click.
      row("a custom share with three decimals") << income << QStringList{"Income=6000000", "CustomPercent=35.100"} << ""
                                                << ""
                                                << ""
                                                << "返済負担率は 0 ％超 100 ％以下、小数2桁までで入力して下さい。";
      row("a screening rate above 100 %") << income << QStringList{"Income=6000000", "ScreeningRate=100.5"} << ""
                                          << ""
                                          << ""
                                          << "審査金利は 100 ％ 以下の数で入力して下さい。";
      // Empties the starting 3 and types nothing in its place, which gets a different reason from
      // a rate out of range.
      row("no screening rate") << income << QStringList{"Income=6000000", "ScreeningRate="} << ""
                               << ""
                               << ""
                               << "審査金利を入力して下さい。";
      // 175,000 is what the first row's income leaves each month, so both ways have to agree on
      // the amount and the payment. The detail is empty because this budget has no bonus part.
      row("a monthly budget of 175,000 reaches the same amount")
          << budget << QStringList{"MonthlyBudget=175000", "BudgetRate=3"} << "45,470,000"
          << "174,991"
          << ""
          << "";
      // At 0 % the sum can be done by hand: 12 × 100,000 + 2 × 50,000 = 1,300,000, of which the
      // two bonus payments repay 100,000.
      row("a budget with a bonus part") << budget
                                        << QStringList{"MonthlyBudget=100000", "BonusBudget=50000", "BudgetTerm=1",
                                                       "BudgetRate=0"}
                                        << "1,300,000"
                                        << "100,000"
                                        << "内、賞与返済分 100,000 円"
                                        << "";
      // Over the starting 35 years, 420 payments of 10 yen come to 4,200, short of 10,000 even
      // before interest.
      row("a budget too small for 1万円") << budget << QStringList{"MonthlyBudget=10", "BudgetRate=3"} << "0"
                                          << "0"
                                          << ""
                                          << "毎月の返済に回せる額が、1万円の借入の返済額に足りません。";
      row("no monthly budget") << budget << QStringList{"BudgetRate=3"} << ""
                               << ""
                               << ""
                               << "毎月返済額を入力して下さい。";
    }
  }

  void recomputesAsTheUserTypes() {
    QFETCH(Language, language);
    QFETCH(int, way);
    QFETCH(QStringList, typed);
    QFETCH(QString, amount);
    QFETCH(QString, monthly);
    QFETCH(QString, detail);
    QFETCH(QString, message);
    // Comes before the fixture, so the window is built in the language of the row; being declared
    // first, it is also undone last, after the window is gone.
    InLanguage in{language};
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::Way(way));
    f.type(typed);
    QCOMPARE(f.figure("LimitAmount"), amount);
    QCOMPARE(f.figure("LimitMonthlyPayment"), monthly);
    // In both languages a line has to be present or absent alike. The exact words in the rows are
    // Japanese and are compared only below; the English words have a test of their own.
    QCOMPARE(f.find<QLabel>("LimitDetail")->text().isEmpty(), detail.isEmpty());
    QCOMPARE(f.message().isEmpty(), message.isEmpty());
    if (language == Language::Japanese) {
      QCOMPARE(f.find<QLabel>("LimitDetail")->text(), detail);
      QCOMPARE(f.message(), message);
    }
    // The button follows the amount: disabled for a blank and for "0", enabled for anything else.
    QCOMPARE(f.find<QPushButton>("UseLimit")->isEnabled(), !amount.isEmpty() && amount != "0");
    QVERIFY(f.isWholeInView("LimitMessage"));  // a reason is one line
    QCOMPARE(f.beeps, 0);
  }

  // Each row names the one label it reads, so a single test covers the messages, the detail line
  // and the age warning. Japanese wording belongs to the rows of recomputesAsTheUserTypes.
  void theReasonsAndWarningsReadInEnglish_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    auto income = int(BorrowingLimitWindow::FromIncome), budget = int(BorrowingLimitWindow::FromBudget);
    QTest::newRow("no income") << income << QStringList{} << "LimitMessage"
                               << "Enter your annual income.";
    QTest::newRow("a custom share with three decimals")
        << income << QStringList{"Income=6000000", "CustomPercent=35.100"} << "LimitMessage"
        << "Enter a ratio over 0% up to 100%, at most 2 decimals.";
    QTest::newRow("no term") << income << QStringList{"Income=6000000", "IncomeTerm="} << "LimitMessage"
                             << "Enter the term.";
    QTest::newRow("a term past 50 years") << income << QStringList{"Income=6000000", "IncomeTerm=51"} << "LimitMessage"
                                          << "Enter a term of 1 to 50 years.";
    QTest::newRow("no screening rate") << income << QStringList{"Income=6000000", "ScreeningRate="} << "LimitMessage"
                                       << "Enter the screening rate.";
    QTest::newRow("a screening rate above 100 %")
        << income << QStringList{"Income=6000000", "ScreeningRate=100.5"} << "LimitMessage"
        << "Enter a screening rate of 100% or less.";
    QTest::newRow("other loans take the whole share")
        << income << QStringList{"Income=5000000", "OtherRepayments=2000000"} << "LimitMessage"
        << "Other loans' repayments leave nothing for this loan.";
    QTest::newRow("what a month leaves") << income << QStringList{"Income=6000000"} << "LimitDetail"
                                         << "Left for this loan each month: 175,000 yen";
    // The final age is the age typed plus the term: 64 + 35 = 99.
    QTest::newRow("paid off at 99") << income << QStringList{"Income=6000000", "Age=64"} << "LimitAgeWarning"
                                    << "Most lenders refuse a payoff at age 80 or over.";
    QTest::newRow("no monthly budget") << budget << QStringList{"BudgetRate=3"} << "LimitMessage"
                                       << "Enter the monthly payment.";
    QTest::newRow("no rate") << budget << QStringList{"MonthlyBudget=100000"} << "LimitMessage"
                             << "Enter the rate.";
    QTest::newRow("a rate above 100 %") << budget << QStringList{"MonthlyBudget=100000", "BudgetRate=100.5"}
                                        << "LimitMessage"
                                        << "Enter a rate of 100% or less.";
    QTest::newRow("a budget too small for 10,000 yen")
        << budget << QStringList{"MonthlyBudget=10", "BudgetRate=3"} << "LimitMessage"
        << "Too little each month to repay a 10,000 yen loan.";
    QTest::newRow("a bonus part") << budget
                                  << QStringList{"MonthlyBudget=100000", "BonusBudget=50000", "BudgetTerm=1",
                                                 "BudgetRate=0"}
                                  << "LimitDetail"
                                  << "Of this, repaid in bonuses: 100,000 yen";
  }

  void theReasonsAndWarningsReadInEnglish() {
    QFETCH(int, way);
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    QFETCH(QString, text);
    InLanguage in{Language::English};
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::Way(way));
    f.type(typed);
    QCOMPARE(f.find<QLabel>(line)->text(), text);
    QVERIFY(f.isWholeInView(qPrintable(line)));  // one line, as in Japanese
  }

  // The window's own words in English, Japanese only beside them in parentheses, as on a lender's papers.
  void speaksEnglish() {
    InLanguage in{Language::English};
    LimitFixture f;
    // Chosen to fill as many texts as it can at once: a limit, its ratios, the detail line, a
    // final age and the warning that goes with 99.
    f.type({"Income=6000000", "Age=64"});
    QCOMPARE(f.window.windowTitle(), "Borrowing limit");
    auto* ways = f.find<QTabWidget>("BorrowingWays");
    QCOMPARE(QStringList({ways->tabText(0), ways->tabText(1)}),
             QStringList({"From annual income", "From monthly payment"}));
    QCOMPARE(f.find<QGroupBox>("LimitResults")->title(), "Result");
    QCOMPARE(f.find<QPushButton>("UseLimit")->text(), "Calculate this loan");
    QCOMPARE(f.field("Income")->accessibleName(), "Your annual income");
    QCOMPARE(f.field("MonthlyBudget")->accessibleName(), "Monthly payment");
    QCOMPARE(f.find<QRadioButton>("RuleLongTermFixed")->text(), "Long-term fixed (住宅金融支援機構)");
    QVERIFY(f.find<QRadioButton>("RuleBankGuide")->toolTip().contains("over 7,000,000 yen: 40%"));
    QVERIFY(f.find<QLabel>("ScreeningRateNote")->text().contains("3-4%"));
    // The accessible name joins the caption, the figure and the unit. On screen these are separate
    // labels, and a screen reader on the figure would otherwise read a bare number.
    QCOMPARE(f.find<ResultFigure>("LimitAmount")->accessibleName(), "Borrowing limit 45,470,000 yen");
    QCOMPARE(f.find<ResultFigure>("LimitBurden")->accessibleName(), "Repayment ratio (返済負担率) 34.9 %");
    QCOMPARE(f.find<ResultFigure>("LimitFinalAge")->accessibleName(), "Age at payoff 99 years old");
    for (const char* name : {"LimitBurden", "LimitIncomeMultiple"}) {  // the ratios say how they are rounded
      QVERIFY2(f.find<ResultFigure>(name)->toolTip().contains("rounded down"), name);
    }
    auto* table = f.find<QTableWidget>("LimitByRate");
    QCOMPARE(QStringList({table->horizontalHeaderItem(0)->text(), table->horizontalHeaderItem(1)->text()}),
             QStringList({"Rate", "Borrowing limit"}));
    QCOMPARE(table->item(0, 0)->text(), "0.5%");
    // Row 5 is 3.0 %, the rate the window opens with, so its amount has to equal the limit above.
    QCOMPARE(table->item(5, 1)->text(), "45,470,000 yen");
    QCOMPARE(table->accessibleName(), "Borrowing limit by rate");
    f.window.setWay(BorrowingLimitWindow::FromBudget);  // the other way's texts too
    // BudgetRate is left empty, so the window now shows the reason asking for it in place of a
    // result.
    f.type({"MonthlyBudget=100000", "BonusBudget=50000"});
    const QStringList missed = notEnglish(shownTexts(f.window));
    // The texts that are not English are joined into the failure message, so one run lists them
    // all.
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
  }

  void switchingTheLanguageKeepsWhatIsTypedAndShown_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("from two incomes, another loan, a share and an age")
        << int(BorrowingLimitWindow::FromIncome)
        << QStringList{"Income=6000000", "PartnerIncome=1000000", "OtherRepayments=120000", "CustomPercent=30",
                       "Age=64"};
    // A refusal has blank figures and a filled message, a state that a change of language has to
    // carry over as well as a result.
    QTest::newRow("a refusal") << int(BorrowingLimitWindow::FromIncome)
                               << QStringList{"Income=6000000", "ScreeningRate=100.5"};
    QTest::newRow("from a budget with a bonus part")
        << int(BorrowingLimitWindow::FromBudget)
        << QStringList{"MonthlyBudget=100000", "BonusBudget=50000", "BudgetTerm=1", "BudgetRate=0"};
  }

  void switchingTheLanguageKeepsWhatIsTypedAndShown() {
    QFETCH(int, way);
    QFETCH(QStringList, typed);
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::Way(way));
    f.window.show();
    f.window.activateWindow();
    // The test compares the focused widget before and after the switch, which needs an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.type(typed);
    // Names and texts are collected in child order, so comparing two lists also shows a box that
    // was replaced or moved.
    auto entered = [&] {  // the boxes' texts and the rule chosen
      QStringList texts;
      for (EntryField* field : f.window.findChildren<EntryField*>()) texts << field->objectName() + '=' + field->text();
      for (QRadioButton* rule : f.window.findChildren<QRadioButton*>()) {
        if (rule->isChecked()) texts << rule->objectName();
      }
      return texts;
    };
    // Collects numbers only, so that the two languages can be compared.
    auto figures = [&] {
      QStringList shown;
      for (ResultFigure* figure : f.window.findChildren<ResultFigure*>()) shown << figure->text();
      auto* table = f.find<QTableWidget>("LimitByRate");
      for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
          // Drops the units: "45,470,000 円" and "45,470,000 yen" both become "45,470,000", and the
          // two ways of writing 3.0 % both become "3.0". text() returns a copy, so the cell itself
          // is not changed.
          shown << table->item(row, column)->text().remove(QRegularExpression{"[^0-9,.]"});
        }
      }
      return shown;
    };
    // Taken before the switch, while the window is in Japanese; everything after is measured
    // against these.
    const QStringList enteredBefore = entered(), figuresBefore = figures(), japanese = shownTexts(f.window);
    const QString messageBefore = f.message();
    QWidget* focused = QApplication::focusWidget();
    // Fails both for no focus at all and for focus outside the boxes. Without it, the comparison
    // below could pass by finding null twice.
    QVERIFY(dynamic_cast<EntryField*>(focused));
    {
      // Switches the language under an open window, unlike the tests that build the window
      // afterwards. The end of this block switches back, and the checks after it look at that
      // return.
      InLanguage in{Language::English};
      QCOMPARE(entered(), enteredBefore);
      QCOMPARE(figures(), figuresBefore);
      QCOMPARE(f.find<QTabWidget>("BorrowingWays")->currentIndex(), way);
      QCOMPARE(QApplication::focusWidget(), focused);
      QCOMPARE(f.window.windowTitle(), "Borrowing limit");
      QCOMPARE(f.find<QTabWidget>("BorrowingWays")->tabText(0), "From annual income");
      QCOMPARE(f.find<QTableWidget>("LimitByRate")->horizontalHeaderItem(0)->text(), "Rate");
      QCOMPARE(f.find<QLabel>("LimitByRateCaption")->text(), "Limit by rate, same payments");
      // Only its presence can be compared, since the words differ by design.
      QCOMPARE(f.message().isEmpty(), messageBefore.isEmpty());
      const QStringList missed = notEnglish(shownTexts(f.window));
      QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
    }
    QCOMPARE(entered(), enteredBefore);
    QCOMPARE(figures(), figuresBefore);
    QCOMPARE(shownTexts(f.window), japanese);  // every word as it was
  }

  // Nothing cut and nothing overlapping, with the longest reason and every line of a result shown.
  void everyTextIsWholeInItsBox_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("typed");
    auto income = int(BorrowingLimitWindow::FromIncome), budget = int(BorrowingLimitWindow::FromBudget);
    for (Language language : bothLanguages) {
      QTest::addRow("%s: as it opens", nameOf(language)) << language << income << QStringList{};
      QTest::addRow("%s: a limit with an age warning", nameOf(language))
          << language << income << QStringList{"Income=6000000", "Age=64"};
      // The custom share's reason names a range and a number of decimals, which makes it the
      // hardest line to fit.
      QTest::addRow("%s: the longest reason", nameOf(language))
          << language << income << QStringList{"Income=6000000", "CustomPercent=35.100"};
      QTest::addRow("%s: a budget with a bonus part", nameOf(language))
          << language << budget << QStringList{"MonthlyBudget=100000", "BonusBudget=50000", "BudgetRate=3"};
      QTest::addRow("%s: a budget too small", nameOf(language))
          << language << budget << QStringList{"MonthlyBudget=10", "BudgetRate=3"};
    }
  }

  void everyTextIsWholeInItsBox() {
    QFETCH(Language, language);
    QFETCH(int, way);
    QFETCH(QStringList, typed);
    InLanguage in{language};
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::Way(way));
    f.type(typed);
    // Shown after typing, so the layout is measured with the final texts in place.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QStringList cut = nomorika::test::cutTexts(&f.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }

  void theIncomeWayShowsItsRatios_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("burden");
    QTest::addColumn<QString>("multiple");
    // 12 × 174,991 = 2,099,892 of 6,000,000: 34.998 %, shown rounded down.
    QTest::newRow("the published case") << QStringList{"Income=6000000"} << "34.9"
                                        << "7.5";
    // (12 × 115,830 + 360,000) / 5,000,000 = 34.9992 %; 26,160,000 is 5.232 times the income.
    QTest::newRow("with another loan") << QStringList{"Income=5000000", "OtherRepayments=360000", "ScreeningRate=4"}
                                       << "34.9"
                                       << "5.2";
    // 8,000,000 lies above the guide's step at 7,000,000, so the share is 40 %, or 266,666 a
    // month. Twelve payments of at most that stay just under 40 %, and rounding down gives 39.9.
    // An entry without an equals sign is a rule to click.
    QTest::newRow("the bank guide at 8,000,000: 40 %") << QStringList{"Income=8000000", "RuleBankGuide"} << "39.9"
                                                       << "8.6";
    // The burden counts the other loan too and is not held at the rule's 35 %: 2,000,000 /
    // 5,000,000 = 40.0 %. The amount is 0, so the multiple is 0.0.
    QTest::newRow("the other loan alone passes the share")
        << QStringList{"Income=5000000", "OtherRepayments=2000000"} << "40.0"
        << "0.0";
  }

  void theIncomeWayShowsItsRatios() {
    QFETCH(QStringList, typed);
    QFETCH(QString, burden);
    QFETCH(QString, multiple);
    LimitFixture f;
    for (const QString& entry : typed) {
      if (entry.startsWith("Rule")) f.find<QRadioButton>(entry)->click();
    }
    // type() would take a rule's name for a box, find none and end the run, so the rules are
    // clicked first and then dropped from the list.
    typed.removeIf([](const QString& entry) { return entry.startsWith("Rule"); });
    f.type(typed);
    QCOMPARE(f.figure("LimitBurden"), burden);
    QCOMPARE(f.figure("LimitIncomeMultiple"), multiple);
    QCOMPARE(f.find<ResultFigure>("LimitBurden")->accessibleName(), "返済負担率 " + burden + " ％");
  }

  void theReasonsAndWarningsAreInTheWarningColour() {
    LimitFixture f;
    // 64 + 35 = 99 brings up the age warning. LimitMessage is empty here, so its colour has to be
    // set whether or not it holds a reason.
    f.type({"Income=6000000", "Age=64"});
    for (const char* name : {"LimitMessage", "LimitAgeWarning"}) {
      QCOMPARE(f.find<QLabel>(name)->palette().color(QPalette::WindowText), QColor{nomorika::ui::warningRed});
    }
    QVERIFY(f.find<QLabel>("LimitDetail")->palette().color(QPalette::WindowText) != QColor{nomorika::ui::warningRed});
  }

  // The largest loan there is, shown at each figure's own size, not shrunk to fit.
  void eachFigureHoldsTheLargestAmountWhole() {
    LimitFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    for (const char* name : {"LimitAmount", "LimitMonthlyPayment", "LimitBonusPayment", "LimitBurden",
                             "LimitIncomeMultiple", "LimitFinalAge"}) {
      auto* figure = f.find<ResultFigure>(name);
      // Read before the figure is set, because showing a long text is what could change the size.
      const qreal points = figure->font().pointSizeF();
      // Set straight on the figure, past the computation, so that figures which never reach such a
      // number are tested with it as well.
      figure->showFigure("9,999,990,000");
      QVERIFY2(figure->font().pointSizeF() == points, name);
      QVERIFY2(figure->contentsRect().height() >= figure->fontMetrics().height(), name);
    }
    QCOMPARE(f.find<ResultFigure>("LimitAmount")->font().pointSizeF(), 20.0);
  }

  // The share's box, half a usual one, right after its rule.
  void theCustomShareBoxStandsBesideItsRule() {
    LimitFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    EntryField* percent = f.field("CustomPercent");
    auto* rule = f.find<QRadioButton>("RuleCustom");
    QCOMPARE(percent->width(), f.field("Income")->width() / 2);
    // The rule takes only the width it needs. Stretched, it would push the box away from its text
    // even with a correct gap between the two.
    QCOMPARE(rule->width(), rule->sizeHint().width());
    QVERIFY(percent->x() > rule->geometry().right());
    QVERIFY(percent->x() - rule->geometry().right() <=
            2 * f.window.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
  }

  // Every rate and its amount in view, without scroll bars and without empty room.
  // In either language, and in English after a switch from Japanese.
  void theTableShowsEveryRateWhole_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("largest");
    QTest::newRow("Japanese") << Language::Japanese << false << "9,999,990,000 円";
    QTest::newRow("English") << Language::English << false << "9,999,990,000 yen";
    QTest::newRow("switched to English") << Language::English << true << "9,999,990,000 yen";
  }

  void theTableShowsEveryRateWhole() {
    QFETCH(Language, language);
    QFETCH(bool, switched);
    QFETCH(QString, largest);
    // The switched row builds the window in Japanese and changes the language later. The guard
    // restores the language at the end even though useLanguage is called without one of its own.
    InLanguage in{switched ? Language::Japanese : language};  // Japanese again after, either way
    LimitFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Fills the amount column, so the widths below are checked against real text and not against
    // empty cells.
    f.type({"Income=6000000"});
    if (switched) nomorika::test::useLanguage(language);
    auto* table = f.find<QTableWidget>("LimitByRate");
    // Equal lengths rule out both faults at once: longer sections would need a scroll bar, shorter
    // ones would leave a blank strip. The next line asks the same of the rows.
    QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
    QCOMPARE(table->verticalHeader()->length(), table->viewport()->height());
    for (int column = 0; column < 2; ++column) {
      QFontMetrics metrics = table->fontMetrics();
      QVERIFY(table->columnWidth(column) > metrics.horizontalAdvance(table->item(0, column)->text()));
      QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column));  // the heading too
    }
    QVERIFY(table->columnWidth(0) < table->columnWidth(1));
    // The column has to hold the largest amount in advance, although the cells show less at the
    // moment.
    QVERIFY(table->columnWidth(1) > table->fontMetrics().horizontalAdvance(largest));
    if (switched) {  // sized as when it opens in the language
      // Built while the new language is in force and never shown, so the table has to have its
      // size from the start and not from a later layout.
      LimitFixture opened;
      QCOMPARE(table->size(), opened.find<QTableWidget>("LimitByRate")->size());
    }
  }

  // A bonus part's own payment, in the budget way's 賞与増額分 row.
  void aBudgetsBonusPartShowsItsPayment() {
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::FromBudget);
    // The bonus part of 100,000 is repaid in two payments at 0 %, so each is 50,000; the detail
    // line elsewhere shows the whole part.
    f.type({"MonthlyBudget=100000", "BonusBudget=50000", "BudgetTerm=1", "BudgetRate=0"});
    QCOMPARE(f.figure("LimitBonusPayment"), "50,000");
    // Emptying an optional box recomputes too. With the other inputs still good, the bonus payment
    // becomes "0" and not blank.
    f.type({"BonusBudget="});
    QCOMPARE(f.figure("LimitBonusPayment"), "0");
  }

  void typingACustomShareChoosesIt() {
    LimitFixture f;
    f.type({"Income=6000000", "CustomPercent=20"});
    QVERIFY(f.find<QRadioButton>("RuleCustom")->isChecked());
    // 6,000,000 × 20 % / 12 = 100,000.
    QCOMPARE(f.find<QLabel>("LimitDetail")->text(), "毎月の返済に回せる額 100,000 円");
    // The 20 stays in its box but no longer counts once another rule is chosen, so the share goes
    // back to 35 %.
    f.find<QRadioButton>("RuleLongTermFixed")->click();
    QCOMPARE(f.find<QLabel>("LimitDetail")->text(), "毎月の返済に回せる額 175,000 円");
  }

  void theFinalAgeWarnsFromEighty_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("finalAge");
    QTest::addColumn<bool>("warned");
    // An empty age is allowed: the limit is computed all the same, and only the final age stays
    // blank.
    QTest::newRow("no age: no row") << ""
                                    << "" << false;
    QTest::newRow("paid off at 79") << "44"
                                    << "79" << false;
    // The warning starts at 80 itself: 45 + 35 = 80 warns, while 44 + 35 = 79 in the row above
    // does not.
    QTest::newRow("paid off at 80") << "45"
                                    << "80" << true;
    QTest::newRow("paid off at 99") << "64"
                                    << "99" << true;
  }

  void theFinalAgeWarnsFromEighty() {
    QFETCH(QString, age);
    QFETCH(QString, finalAge);
    QFETCH(bool, warned);
    LimitFixture f;
    f.type({"Income=6000000", "Age=" + age});
    QCOMPARE(f.figure("LimitFinalAge"), finalAge);
    QCOMPARE(f.find<QLabel>("LimitAgeWarning")->text().contains("80歳"), warned);
    QVERIFY(f.isWholeInView("LimitAgeWarning"));
  }

  void eachWayShowsItsOwnFiguresAndTakesTheKeys() {
    LimitFixture f;
    // The window is never shown in this test. isVisibleTo tells whether the figure would be seen
    // if it were, so it reports the choice of the way and not the state of the screen.
    auto shown = [&](const char* name) { return f.find<ResultFigure>(name)->isVisibleTo(&f.window); };
    QVERIFY(shown("LimitBurden") && shown("LimitIncomeMultiple") && shown("LimitFinalAge"));
    QVERIFY(!shown("LimitBonusPayment"));
    f.window.setWay(BorrowingLimitWindow::FromBudget);
    QVERIFY(!shown("LimitBurden") && !shown("LimitIncomeMultiple") && !shown("LimitFinalAge"));
    QVERIFY(shown("LimitBonusPayment"));
    // Asks the window for its own focus widget, which is kept even when the window is not active;
    // QApplication::focusWidget() would be null here.
    QCOMPARE(f.window.focusWidget(), f.field("MonthlyBudget"));  // ready to type
    f.window.setWay(BorrowingLimitWindow::FromIncome);
    QCOMPARE(f.window.focusWidget(), f.field("Income"));
  }

  void theTableGivesTheSameAllowanceAtEachRate_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QString>("yen");
    QTest::newRow("Japanese") << Language::Japanese << " 円";
    QTest::newRow("English") << Language::English << " yen";
  }

  void theTableGivesTheSameAllowanceAtEachRate() {
    QFETCH(Language, language);
    QFETCH(QString, yen);
    InLanguage in{language};
    LimitFixture f;
    f.type({"Income=6000000"});
    auto* table = f.find<QTableWidget>("LimitByRate");
    // The typed rate is one of the table's, so row 5 and the main figure have to come out of the
    // same sum.
    QCOMPARE(table->item(5, 1)->text(), "45,470,000" + yen);  // 3.0 %, the rate typed
    QVERIFY(table->item(5, 1)->font().bold());
    QVERIFY(!table->item(4, 1)->font().bold());
    // Commas and the unit have to go before the conversion: toLongLong gives 0 for a text it
    // cannot read, and the comparison below would then fail with 0 < 0.
    auto amountAt = [&](int row) { return table->item(row, 1)->text().remove(',').remove(yen).toLongLong(); };
    // The payment and the term are the same in every row, so a higher rate has to give a strictly
    // smaller amount. The row number in the message shows where the order breaks.
    for (int row = 1; row < 8; ++row) QVERIFY2(amountAt(row) < amountAt(row - 1), qPrintable(QString::number(row)));
    // The same figures from the budget the allowance is.
    f.window.setWay(BorrowingLimitWindow::FromBudget);
    // The monthly sum and the term match the income way's, so row 5 keeps its amount although the
    // rate typed is now 1.5 %. Only the bold row moves, to row 2, since 0.5 × 3 = 1.5.
    f.type({"MonthlyBudget=175000", "BudgetRate=1.5"});
    QCOMPARE(table->item(5, 1)->text(), "45,470,000" + yen);
    QVERIFY(table->item(2, 1)->font().bold());
    QVERIFY(!table->item(5, 1)->font().bold());
  }

  void useLimitHandsTheLoanOver_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<int>("way");
    QTest::addColumn<QStringList>("typed");
    // The values are texts as they would stand in the boxes, commas included, and are the same for
    // both languages.
    QTest::addColumn<QStringList>("loan");  // amount, bonus share, term, rate
    for (Language language : bothLanguages) {
      QTest::addRow("%s: from an income", nameOf(language))
          << language << int(BorrowingLimitWindow::FromIncome) << QStringList{"Income=6000000"}
          << QStringList{"45,470,000", "", "35", "3"};
      QTest::addRow("%s: from a budget with a bonus part", nameOf(language))
          << language << int(BorrowingLimitWindow::FromBudget)
          << QStringList{"MonthlyBudget=100000", "BonusBudget=50000", "BudgetTerm=1", "BudgetRate=0"}
          << QStringList{"1,300,000", "100,000", "1", "0"};
    }
  }

  void useLimitHandsTheLoanOver() {
    QFETCH(Language, language);
    QFETCH(int, way);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, loan);
    InLanguage in{language};
    LimitFixture f;
    f.window.setWay(BorrowingLimitWindow::Way(way));
    f.type(typed);
    QTest::mouseClick(f.find<QPushButton>("UseLimit"), Qt::LeftButton);
    // One click, one loan. The check also guards front() below, which must not be called on an
    // empty list.
    QCOMPARE(f.used.size(), 1);
    const LoanSnapshot& used = f.used.front();
    QCOMPARE(used.method, nomorika::Method::EqualInstallment);
    QCOMPARE(QStringList({QString::fromStdString(used.amount), QString::fromStdString(used.bonusShare),
                          QString::fromStdString(used.term), QString::fromStdString(used.rate)}),
             loan);
  }

  void ctrlReturnAndCtrlEnterAreUseLimit() {
    LimitFixture f;
    f.window.show();
    f.window.activateWindow();
    // Shortcuts are matched only in an active window, so without this wait the keys could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.type({"Income=6000000"});
    QTest::keyClick(f.field("Income"), Qt::Key_Return, Qt::ControlModifier);
    // The first loan has to arrive before the second key is sent, or the two could not be told
    // apart.
    QTRY_COMPARE(f.used.size(), 1);  // a shortcut's click is animated
    QCOMPARE(f.used.front().amount, "45,470,000");
    // Enter on the number pad is a key code of its own and carries the keypad modifier, so it
    // needs its own shortcut.
    QTest::keyClick(f.field("Income"), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTRY_COMPARE(f.used.size(), 2);
  }

  void useLimitWithoutAnAmountBeeps() {
    LimitFixture f;
    // Called directly because the button is disabled without an amount. This first call has no
    // income at all; the second has valid inputs and an amount of 0, and both have to beep and
    // hand nothing over.
    f.window.useLimit();
    f.type({"Income=5000000", "OtherRepayments=2000000"});
    f.window.useLimit();
    QCOMPARE(f.beeps, 2);
    QVERIFY(f.used.isEmpty());
  }

  void ctrlBOpensOneWindowAndItsLoanIsComputedOnThePage() {
    // The main window's fixture, since the menu, the child window and the page that takes the loan
    // all belong to it.
    Fixture f;
    QList<QAction*> menu = f.window.menuBar()->actions();
    // The places in the menu are fixed here because the test triggers the action as menu[1]
    // further down.
    QCOMPARE(menu.size(), 6);
    QCOMPARE(menu[1]->objectName(), "BorrowingLimit");
    QCOMPARE(menu[1]->text(), "借入可能額");
    QCOMPARE(menu[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    QCOMPARE(menu[2]->objectName(), "Open");
    QCOMPARE(menu[3]->objectName(), "Compare");
    QCOMPARE(menu[4]->objectName(), "Info");
    QCOMPARE(menu[5]->menu()->objectName(), "Language");
    // Moves off the first tab, so that the return to tab 0 after the loan is handed over can be
    // seen.
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(2);
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_B, Qt::ControlModifier);
    auto* limits = f.window.findChild<BorrowingLimitWindow*>();
    QVERIFY(limits && limits->isVisible());
    // A second request while the window is open must not create another one; the count below
    // covers all descendants of the main window.
    menu[1]->trigger();
    QCOMPARE(f.window.findChildren<BorrowingLimitWindow*>().size(), 1);

    // A change of active window arrives through the event loop, so it is waited for and not
    // compared once.
    QTRY_COMPARE(QApplication::activeWindow(), limits);
    // Only the income is typed. The term of 35 and the rate of 3 found on the page below are the
    // values the limit window opened with.
    QTest::keyClicks(limits->findChild<EntryField*>("Income"), "6000000");
    QTest::mouseClick(limits->findChild<QPushButton*>("UseLimit"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), &f.window);  // the figures in front, the schedule one Ctrl+T away
    QCOMPARE(f.find<QTabWidget>("SSTab1")->currentIndex(), 0);
    QCOMPARE(f.field("txtMoney")->text(), "45,470,000");
    QCOMPARE(f.field("txtMoneyB")->text(), "");
    QCOMPARE(f.field("txtYear")->text(), "35");
    QCOMPARE(f.field("txtRate")->text(), "3");
    // The page computes the payment for itself, and it has to match the 174,991 that the limit
    // window gives for the same loan.
    QCOMPARE(f.results(0)[0], "174,991");
    QCOMPARE(f.beeps, 0);
    // Closed, it opens anew.
    limits->close();
    // Closing also deletes the window, but only once the event loop runs, so the empty list is
    // waited for. After this the pointer limits is dangling and must not be used.
    QTRY_VERIFY(f.window.findChildren<BorrowingLimitWindow*>().isEmpty());
    menu[1]->trigger();
    QCOMPARE(f.window.findChildren<BorrowingLimitWindow*>().size(), 1);
  }
};

// The test class is defined in a source file and not in a header, so its moc code has to be
// included after it; without that include the Q_OBJECT members would have no definitions and the
// program would not link.
NOMORIKA_OFFSCREEN_TEST_MAIN(BorrowingLimitWindowTest)
#include "borrowing_limit_window_test.moc"

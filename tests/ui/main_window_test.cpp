#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>

#include "tests/ui/offscreen_main.h"
#include "tests/ui/window_fixture.h"

using nomorika::test::Fixture;
using nomorika::test::pageNames;
using nomorika::ui::EntryField;

namespace {

bool isJapaneseCapable(const QFont& font) {
  QString family = QFontInfo{font}.family();
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithEveryControlEmptyAndInPlace() {
    Fixture f;
    QCOMPARE(f.window.objectName(), "Form1");
    QCOMPARE(f.window.windowTitle(), "ノモリカ～～ローン計算");
    QVERIFY(!f.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.window.windowIcon().isNull());
    auto* tabs = f.find<QTabWidget>("SSTab1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             QStringList({"元利均等", "元金均等", "アドオン"}));
    QCOMPARE(tabs->toolTip(), "元利均等、元金均等、アドオン、いずれかを選択。");
    QCOMPARE(f.find<QAction>("Info")->text(), "バージョン情報");

    const QHash<QString, QPair<int, QString>> fieldLimits = {
        {"txtMoney", {13, "借入額を入力して下さい。"}},
        {"txtMoneyB", {13, "借入額の内、賞与返済部分を入力して下さい。"}},
        {"txtYear", {2, "期間を入力して下さい。"}},
        {"txtRate", {6, "利率を入力して下さい。"}},
        {"txtMoney2", {13, "借入額を入力して下さい。"}},
        {"txtYear2", {2, "期間を入力して下さい。"}},
        {"txtRate2", {6, "利率を入力して下さい。"}},
        {"txtMoney3", {13, "借入額を入力して下さい。"}},
        {"txtMoneyB3", {13, "借入額の内、賞与返済部分を入力して下さい。"}},
        {"txtYear3", {2, "期間を入力して下さい。"}},
        {"txtRate3", {6, "利率を入力して下さい。"}},
    };
    for (auto it = fieldLimits.begin(); it != fieldLimits.end(); ++it) {
      EntryField* field = f.field(it.key());
      QVERIFY2(field->text().isEmpty(), qPrintable(it.key()));
      QCOMPARE(field->maxLength(), it.value().first);
      QCOMPARE(field->toolTip(), it.value().second);
      QVERIFY(field->alignment().testFlag(Qt::AlignRight));
      QVERIFY2(isJapaneseCapable(field->font()), qPrintable(QFontInfo{field->font()}.family()));
    }
    const QStringList resultTips = {"毎月返済額を表示します。", "賞与増額分を表示します。",   "返済総額を表示します。",
                                    "初回返済額を表示します。", "最終回返済額を表示します。", "返済総額を表示します。",
                                    "毎月返済額を表示します。", "賞与増額分を表示します。",   "返済総額を表示します。"};
    int tip = 0;
    for (const auto& names : pageNames) {
      for (const QString& name : names.results) {
        QLabel* result = f.label(name);
        QVERIFY(result->text().isEmpty());
        QVERIFY(result->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(result->toolTip(), resultTips[tip++]);
        QVERIFY(isJapaneseCapable(result->font()));
      }
      const QPair<QString, QPair<QString, QString>> buttons[] = {
          {names.run, {"実行", "計算を実行します。"}},
          {names.clear, {"消去", "データを全て消去します。"}},
          {names.quit, {"終了", "プログラムを終了します。"}},
      };
      for (const auto& [name, captionAndTip] : buttons) {
        auto* button = f.find<QPushButton>(name);
        QCOMPARE(button->text(), captionAndTip.first);
        QCOMPARE(button->toolTip(), captionAndTip.second);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->isDefault() && !button->autoDefault());
      }
    }
  }

  void tabWalksThePageTopToBottom() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.field("txtMoney"));
    for (const char* next : {"txtMoneyB", "txtYear", "txtRate"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), f.field(next));
    }
  }

  void calculate_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("equal installments") << 0 << QStringList{"120", "", "1", "12"} << QStringList{"11", "", "128"};
    QTest::newRow("equal installments, 30 million over 35 years")
        << 0 << QStringList{"30000000", "", "35", "1.5"} << QStringList{"91,855", "", "38,579,239"};
    QTest::newRow("equal principal with each month's interest")
        << 1 << QStringList{"600", "1", "24"} << QStringList{"62", "51", "678"};
    QTest::newRow("add-on with a bonus share")
        << 2 << QStringList{"120", "60", "1", "12"} << QStringList{"6", "34", "134"};
    QTest::newRow("the rate's third decimal counts")
        << 0 << QStringList{"30000000", "", "35", "0.475"} << QStringList{"77,545", "", "32,568,739"};
  }

  void calculate() {
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    Fixture f;
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(page);
    f.type(pageNames[page].fields, typed);
    f.click(pageNames[page].run);
    QCOMPARE(f.results(page), shown);
    QCOMPARE(f.beeps, 0);
  }

  void refusedInputBeepsAndLeavesTheResults_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");

    QTest::newRow("amount empty, page 1") << 0 << QStringList{"", "", "1", "12"};
    QTest::newRow("amount empty, page 2") << 1 << QStringList{"", "1", "12"};
    QTest::newRow("amount empty, page 3") << 2 << QStringList{"", "", "1", "12"};
    QTest::newRow("bonus share above the amount") << 2 << QStringList{"100", "101", "1", "12"};
    QTest::newRow("rate above 100 %") << 1 << QStringList{"100", "1", "100.01"};
    QTest::newRow("rate of two points") << 0 << QStringList{"100", "", "1", "1.2.3"};
  }

  void refusedInputBeepsAndLeavesTheResults() {
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    Fixture f;
    const QStringList valid = page == 1 ? QStringList{"120", "1", "12"} : QStringList{"120", "", "1", "12"};
    f.type(pageNames[page].fields, valid);
    f.click(pageNames[page].run);
    QStringList before = f.results(page);
    for (const QString& name : pageNames[page].fields) f.field(name)->clear();
    f.type(pageNames[page].fields, typed);
    f.click(pageNames[page].run);
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(page), before);
  }

  void pastedTextThatIsNoNumberBeeps() {
    Fixture f;
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    QApplication::clipboard()->setText("1.5e3");
    f.field("txtMoneyB")->paste();
    QCOMPARE(f.field("txtMoneyB")->text(), "1.5e3");
    f.click("Command1");
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(0), QStringList({"", "", ""}));
  }

  void clearBeepsOnlyOnAnEmptyPage() {
    Fixture f;
    f.click("Command2");
    QCOMPARE(f.beeps, 1);

    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    f.click("Command1");
    for (const QString& name : pageNames[0].fields) f.field(name)->clear();
    f.click("Command2");  // only the results are left
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(0), QStringList({"", "", ""}));

    f.type(pageNames[0].fields, {"120", "", "", ""});
    f.click("Command2");
    QCOMPARE(f.field("txtMoney")->text(), "");
    QCOMPARE(f.beeps, 1);
  }

  void pagesNeverTouchEachOther() {
    Fixture f;
    f.type(pageNames[0].fields, {"120", "60", "1", "12"});
    f.type(pageNames[2].fields, {"36", "", "3", "5"});
    f.click("Command7");
    QStringList before = f.allTexts();
    f.type(pageNames[1].fields, {"600", "1", "24"});
    f.click("Command4");
    f.click("Command5");
    QCOMPARE(f.allTexts(), before);
  }

  void editingAFieldKeepsTheResultsUntilTheNextCalculation() {
    Fixture f;
    f.type(pageNames[1].fields, {"600", "1", "24"});
    f.click("Command4");
    QTest::keyClicks(f.field("txtMoney2"), "0");
    QCOMPARE(f.field("txtMoney2")->text(), "6,000");
    QCOMPARE(f.results(1), QStringList({"62", "51", "678"}));
    f.click("Command4");
    QCOMPARE(f.results(1), QStringList({"620", "510", "6,780"}));
  }

  void everyQuitButtonEndsTheProgram() {
    Fixture f;
    for (const auto& names : pageNames) f.click(names.quit);
    QCOMPARE(f.quits, 3);
  }

  void aDisabledWindowCannotBeClosed() {
    Fixture f;
    f.window.show();
    f.window.setEnabled(false);
    QVERIFY(!f.window.close());
    QVERIFY(f.window.isVisible());
    f.window.setEnabled(true);
    QVERIFY(f.window.close());
  }

  void screenReadersHearCaptionsFiguresAndTips() {
    Fixture f;
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    f.click("Command1");
    auto text = [](QWidget* w, QAccessible::Text kind) { return QAccessible::queryAccessibleInterface(w)->text(kind); };
    QCOMPARE(text(f.field("txtMoney"), QAccessible::Name), "借入額");
    QCOMPARE(text(f.field("txtMoneyB3"), QAccessible::Name), "内、賞与");
    QCOMPARE(text(f.field("txtYear2"), QAccessible::Name), "期間");
    QCOMPARE(text(f.field("txtRate"), QAccessible::Name), "利率");
    QCOMPARE(text(f.label("hensaigakuS"), QAccessible::Name), "128");
    QCOMPARE(text(f.label("hensaigakuS"), QAccessible::Description), "返済総額を表示します。");
    QCOMPARE(text(f.find<QPushButton>("Command4"), QAccessible::Name), "実行");
  }

  void resultFiguresCanBeSelected() {
    Fixture f;
    QVERIFY(f.label("hensaigaku2")->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

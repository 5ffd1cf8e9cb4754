/*
 * Drives the loan calculator's main window from outside: it types into fields, clicks buttons,
 * sends shortcuts and compares the figures, texts, fonts and geometry that result. Most tests
 * build a Fixture, which holds a new window, finds its controls by object name and records beeps,
 * quits and remembered languages. pageNames lists the fields, results and buttons of the three
 * pages, so one loop can cover them all. Clipboard, environment and interface language belong to
 * the process, so tests set them before use, and InLanguage returns to Japanese at the end of its
 * scope.
 */
#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>
#include <random>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/typing.h"
#include "tests/ui/window_fixture.h"
#include "ui/geometry.h"
#include "ui/style.h"

using nomorika::test::Fixture;
using nomorika::test::InLanguage;
using nomorika::test::pageNames;
using nomorika::test::play;
using nomorika::ui::EntryField;
using nomorika::ui::Language;

namespace {

// A QFont may name a family that is not installed. QFontInfo tells which family was matched in its
// place, and that one is asked whether it can write Japanese.
bool isJapaneseCapable(const QFont& font) {
  QString family = QFontInfo{font}.family();
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

// The first and last columns of dark pixels in the widget's middle rows,
// inside its frame.
QPair<int, int> inkColumns(QWidget* widget) {
  // Leaves out the outermost three columns on both sides, so that a dark frame line does not count
  // as ink.
  constexpr int frame = 3;
  QImage image = widget->grab().toImage();
  // Start values that the first dark pixel replaces. A box with no ink keeps right at -1, which
  // verifyShownWhole checks before it compares widths.
  int left = image.width(), right = -1;
  // Takes the middle half of the rows, for a height of 40 rows 10 to 29, which keeps the frame's
  // top and bottom lines out.
  for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
    for (int x = frame; x < image.width() - frame; ++x) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

// Shown whole: the text's ink is as wide as in a box three times as wide, in
// the same font, and keeps clear of the box's left edge.
template <typename Box>
void verifyShownWhole(Box* box, Box* wideTwin) {
  // The same height makes both grabs scan the same rows. The font is copied because the twin is
  // built without the window's styling.
  wideTwin->resize(box->width() * 3, box->height());
  wideTwin->setFont(box->font());
  auto [left, right] = inkColumns(box);
  auto [twinLeft, twinRight] = inkColumns(wideTwin);
  // A failed QVERIFY2 returns from this helper but not from the test that called it; the failure
  // is still recorded.
  QVERIFY2(right >= 0, qPrintable(box->objectName()));
  // Column 3 is the first one scanned, so ink found there means that the text runs up to the
  // frame.
  QVERIFY2(left > 3, qPrintable(box->objectName() + ": the ink reaches the left edge"));
  // Compares widths, not positions, because right-aligned text stands elsewhere in the wider twin.
  // Text cut at the left loses ink and comes out narrower; one pixel of difference is allowed for
  // rounding.
  QVERIFY2(std::abs((right - left) - (twinRight - twinLeft)) <= 1,
           qPrintable(QStringLiteral("%1: ink %2 px wide, whole %3 px")
                          .arg(box->objectName())
                          .arg(right - left)
                          .arg(twinRight - twinLeft)));
}

// Shown and made the application's active window, as a shortcut needs.
void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // Ends the run with qFatal, because a QVERIFY here would return from this helper alone and let
  // the test go on with an inactive window.
  if (!QTest::qWaitForWindowActive(&window)) qFatal("%s did not become active", qPrintable(window.objectName()));
}

// Finds an item by the start of its text, since a shortcut may follow the caption. It does not
// return null: without a match the run ends.
QAction* menuAction(QMenu& menu, const QString& captionStart) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(captionStart)) return action;
  }
  qFatal("no menu item %s", qPrintable(captionStart));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty cell means that the variable is not set while the row runs.
  void aDisplayIsFoundWhereOneCanBeReached_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("available");
    QTest::newRow("an X display") << QByteArray{} << QByteArray{":0"} << QByteArray{} << true;
    QTest::newRow("a Wayland display") << QByteArray{} << QByteArray{} << QByteArray{"wayland-0"} << true;
    QTest::newRow("a platform chosen, no display") << QByteArray{"offscreen"} << QByteArray{} << QByteArray{} << true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // On these systems programs reach the screen through a display server, so with none of the
    // three variables set there is nothing to connect to.
    const bool availableWithoutOne = false;
#else
    const bool availableWithoutOne = true;  // elsewhere the window system is always there
#endif
    QTest::newRow("nothing at all") << QByteArray{} << QByteArray{} << QByteArray{} << availableWithoutOne;
  }

  void aDisplayIsFoundWhereOneCanBeReached() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, available);
    // Names and wanted values stand in the same order; the loops pair them by index.
    const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    const QByteArray wanted[] = {platform, display, wayland};
    QByteArray saved[3];
    bool wasSet[3];
    for (int i = 0; i < 3; ++i) {
      // Remembered apart from the value, since a variable that is unset and one set to an empty
      // text both read as empty.
      wasSet[i] = qEnvironmentVariableIsSet(names[i]);
      saved[i] = qgetenv(names[i]);
      if (wanted[i].isEmpty()) {
        qunsetenv(names[i]);
      } else {
        qputenv(names[i], wanted[i]);
      }
    }
    // The result is kept and compared after the environment is restored. A failed QCOMPARE returns
    // at once and would otherwise leave the changed variables to the tests that follow.
    const bool found = nomorika::ui::displayAvailable();
    for (int i = 0; i < 3; ++i) {
      if (wasSet[i]) {
        qputenv(names[i], saved[i]);
      } else {
        qunsetenv(names[i]);
      }
    }
    QCOMPARE(found, available);
  }

  // Checks a new window from title to buttons. The order of the tip lists below must match the
  // order of the result names in pageNames.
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
    const std::pair<const char*, const char*> menuTips[] = {
        {"Schedule", "表示中のページの返済予定表を開きます。（Ctrl+T）"},
        {"BorrowingLimit", "年収または毎月の返済額から、借りられる額を計算します。（Ctrl+B）"},
        {"Open", "保存した返済予定表や比較・借り換えのファイルを開きます。（Ctrl+O）"},
        {"Compare", "借入の案を諸費用込みで比べ、借り換えの損得を計算します。（Ctrl+K）"}};
    for (const auto& [name, tip] : menuTips) QCOMPARE(f.find<QAction>(name)->toolTip(), QString::fromUtf8(tip));
    // The window's own focus widget is known before the window is shown or active, which
    // QApplication::focusWidget() would need.
    QCOMPARE(f.window.focusWidget(), f.field("txtMoney"));  // ready for the amount

    // Maps each field's name to its length limit in characters and its tip. An amount's 13 is ten
    // digits and three commas, as in 9,999,999,999.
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
      // A QHash has no fixed order, so the message names the field that failed.
      QVERIFY2(field->text().isEmpty(), qPrintable(it.key()));
      QCOMPARE(field->maxLength(), it.value().first);
      QCOMPARE(field->toolTip(), it.value().second);
      QVERIFY(field->alignment().testFlag(Qt::AlignRight));
      QVERIFY2(isJapaneseCapable(field->font()), qPrintable(QFontInfo{field->font()}.family()));
    }
    const QStringList resultTips = {"毎月返済額を表示します。", "賞与増額分を表示します。",   "返済総額を表示します。",
                                    "初回返済額を表示します。", "最終回返済額を表示します。", "返済総額を表示します。",
                                    "毎月返済額を表示します。", "賞与増額分を表示します。",   "返済総額を表示します。"};
    // Runs on through all pages and is not reset: nine tips for three pages of three results.
    int tip = 0;
    // Each page in its colours: a navy panel with the method's tip, an olive page, blue inputs, pink results,
    // pale yellow buttons.
    const char* methodTips[] = {"元利均等方式で計算します。", "元金均等方式で計算します。",
                                "アドオン方式で計算します。"};
    auto background = [](QWidget* widget) { return widget->palette().color(QPalette::Window); };
    for (int page = 0; page < 3; ++page) {
      // Walks up from a field through the nested widgets: the inputs' box, the page area, the
      // panel. The results' box is reached from a result label.
      QWidget* inputs = f.field(pageNames[page].fields[0])->parentWidget();
      QWidget* results = f.label(pageNames[page].results[0])->parentWidget();
      QWidget* pageArea = inputs->parentWidget();
      QWidget* panel = pageArea->parentWidget();
      QCOMPARE(background(inputs), QColor(128, 128, 255));
      QCOMPARE(background(results), QColor(255, 128, 128));
      QCOMPARE(background(pageArea), QColor(128, 128, 0));
      QCOMPARE(background(panel), QColor(0, 0, 128));
      QCOMPARE(panel->toolTip(), methodTips[page]);
      QCOMPARE(f.find<QPushButton>(pageNames[page].run)->palette().color(QPalette::Button), QColor(255, 255, 192));
    }
    for (const auto& names : pageNames) {
      for (const QString& name : names.results) {
        QLabel* result = f.label(name);
        QVERIFY(result->text().isEmpty());
        QVERIFY(result->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(result->toolTip(), resultTips[tip++]);
        QVERIFY(isJapaneseCapable(result->font()));
        // Its caption and unit in navy, on its line of the page.
        int captions = 0;
        QStringList texts;
        for (auto* caption : result->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
          // A caption belongs to this figure when its vertical centre lies between the figure's
          // top and bottom, since captions and figures are separate labels in the same parent.
          bool onItsLine = caption->geometry().center().y() > result->y() &&
                           caption->geometry().center().y() < result->geometry().bottom();
          // The figures are QLabels too, this one included, so they are left out of the count.
          if (onItsLine && !dynamic_cast<nomorika::ui::ResultFigure*>(caption)) {
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QCOMPARE(caption->font().pointSizeF(), 12.0);
            texts << caption->text();
            ++captions;
          }
        }
        // Exactly two labels per line: the figure's caption and its unit.
        QCOMPARE(captions, 2);
        QVERIFY2(texts.contains("円"), qPrintable(texts.join(' ')));  // every figure is in yen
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
        // Clicking a button leaves the focus in the field, and Tab goes from field to field past
        // the buttons.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->isDefault() && !button->autoDefault());
      }
    }
  }

  void tabWalksThePageTopToBottom() {
    Fixture f;
    f.window.show();
    // QApplication::focusWidget() is null until one of the program's windows is active, so the
    // walk has to wait.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.field("txtMoney"));
    for (const char* next : {"txtMoneyB", "txtYear", "txtRate"}) {
      // The key goes to whichever widget has the focus now, so a wrong step shows at once and is
      // not skipped over.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), f.field(next));
    }
  }

  // The typed texts follow the order of the page's fields. Pages 0 and 2 have four, amount, bonus
  // share, years and rate; page 1 has no bonus share and so has three.
  void calculate_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");

    // 12 % a year is 1 % a month. 120 over twelve months gives 10.66 a month and 127.94 in all,
    // shown as 11 and 128. The total is not the rounded payment times twelve, which would be 132.
    QTest::newRow("equal installments") << 0 << QStringList{"120", "", "1", "12"} << QStringList{"11", "", "128"};
    QTest::newRow("equal installments, 30 million over 35 years")
        << 0 << QStringList{"30000000", "", "35", "1.5"} << QStringList{"91,855", "", "38,579,239"};
    // The principal is 50 a month at 2 % interest. The first payment is 50 + 12 = 62, the last 50
    // + 1 = 51, and the interest adds up to 78, which makes 678.
    QTest::newRow("equal principal with each month's interest")
        << 1 << QStringList{"600", "1", "24"} << QStringList{"62", "51", "678"};
    // Interest is 12 % of 120, or 14.4, split evenly as the bonus share is half. Each half is
    // 67.2: over twelve months 5.6, shown as 6, and over two bonuses 33.6, shown as 34. The total
    // of 134.4 is shown as 134.
    QTest::newRow("add-on with a bonus share")
        << 2 << QStringList{"120", "60", "1", "12"} << QStringList{"6", "34", "134"};
    QTest::newRow("the rate's third decimal counts")
        << 0 << QStringList{"30000000", "", "35", "0.475"} << QStringList{"77,545", "", "32,568,739"};
  }

  void calculate() {
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    for (Language language : {Language::Japanese, Language::English}) {
      // Set before the window is built and reset after it is gone, for each of the two passes. The
      // figures must be the same in both.
      InLanguage in{language};
      Fixture f;
      f.find<QTabWidget>("SSTab1")->setCurrentIndex(page);
      f.type(pageNames[page].fields, typed);
      f.click(pageNames[page].run);
      QCOMPARE(f.results(page), shown);
      QCOMPARE(f.beeps, 0);
    }
  }

  void refusedInputBeepsAndLeavesTheResults_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed");

    QTest::newRow("amount empty, page 1") << 0 << QStringList{"", "", "1", "12"};
    QTest::newRow("amount empty, page 2") << 1 << QStringList{"", "1", "12"};
    QTest::newRow("amount empty, page 3") << 2 << QStringList{"", "", "1", "12"};
    // One more than the amount itself, the smallest whole number that must be refused.
    QTest::newRow("bonus share above the amount") << 2 << QStringList{"100", "101", "1", "12"};
    // 100.01 has six characters, so the field takes it; the refusal comes from the calculation.
    QTest::newRow("rate above 100 %") << 1 << QStringList{"100", "1", "100.01"};
    // The rate field lets any number of points be typed, so this too is found at the calculation.
    QTest::newRow("rate of two points") << 0 << QStringList{"100", "", "1", "1.2.3"};
  }

  void refusedInputBeepsAndLeavesTheResults() {
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    Fixture f;
    // A valid calculation comes first, so that there are figures on the page which a refused one
    // could wrongly change.
    const QStringList valid = page == 1 ? QStringList{"120", "1", "12"} : QStringList{"120", "", "1", "12"};
    f.type(pageNames[page].fields, valid);
    f.click(pageNames[page].run);
    QStringList before = f.results(page);
    // Empties the fields one by one. The page's 消去 button would take the results away as well.
    for (const QString& name : pageNames[page].fields) f.field(name)->clear();
    f.type(pageNames[page].fields, typed);
    f.click(pageNames[page].run);
    // The count runs from the start of the test, so it also shows that the valid calculation did
    // not beep.
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(page), before);
  }

  void aPastedTextThatIsNoNumberBeepsAndIsNotTaken() {
    Fixture f;
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    QApplication::clipboard()->setText("1.5e3");
    f.field("txtMoneyB")->pasteFromClipboard();
    QCOMPARE(f.field("txtMoneyB")->text(), "");
    QCOMPARE(f.beeps, 1);
    // The refused paste left the bonus share empty, which is valid: the figures come out as
    // without a bonus, and no second beep is heard.
    f.click("Command1");
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(0), QStringList({"11", "", "128"}));
  }

  // 消去 must drop the undo history along with the text, or a cleared rate could be brought back by
  // the menu.
  void clearingForgetsTheFieldsEdits() {
    Fixture f;
    EntryField* rate = f.field("txtRate");
    QTest::keyClicks(rate, "2.5");
    f.click("Command2");
    QTest::keyClicks(rate, "1");
    f.click("Command2");
    // More undos than there could be steps from the last typing, then a redo. A disabled action
    // ignores trigger(), so with no history these do nothing.
    for (const char* caption : {"元に戻す", "元に戻す", "元に戻す", "やり直す"}) {
      auto menu = rate->createContextMenu();
      menuAction(*menu, caption)->trigger();
    }
    QTest::keyClicks(rate, "7");
    QCOMPARE(rate->text(), "7");
  }

  // The first language in the list decides: English in any spelling or region gives English, and
  // anything else, or an empty list, gives Japanese.
  void languageOfTheLocale_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("English") << QStringList{"en"} << Language::English;
    QTest::newRow("British English first") << QStringList{"en-GB", "ja-JP"} << Language::English;
    QTest::newRow("POSIX spelling") << QStringList{"en_US"} << Language::English;
    QTest::newRow("Japanese first, English second") << QStringList{"ja-JP", "en"} << Language::Japanese;
    // English in second place does not count, even though the first language is one the program
    // does not speak.
    QTest::newRow("another language") << QStringList{"de-DE", "en"} << Language::Japanese;
    // Guards against a test on the first letter alone.
    QTest::newRow("Esperanto is not English") << QStringList{"eo"} << Language::Japanese;
    QTest::newRow("no language") << QStringList{} << Language::Japanese;
  }
  void languageOfTheLocale() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(nomorika::ui::languageOf(uiLanguages), expected);
    // With no remembered choice the starting language is the locale's.
    QCOMPARE(nomorika::ui::startingLanguage(std::nullopt, uiLanguages), expected);
    // A choice made in the program wins over the locale, either way.
    for (Language chosen : {Language::Japanese, Language::English}) {
      QCOMPARE(nomorika::ui::startingLanguage(chosen, uiLanguages), chosen);
    }
  }

  void eitherLanguageLoads() {
    auto& translations = nomorika::ui::Translations::of(*QCoreApplication::instance());
    // Japanese comes last, so the process is left in the language that the other tests expect.
    for (Language language : {Language::English, Language::Japanese}) {
      QVERIFY(translations.use(language));
      QCOMPARE(translations.language(), language);
    }
    QCOMPARE(&nomorika::ui::Translations::of(*QCoreApplication::instance()), &translations);  // one for the program
  }

  void theChoiceIsKeptInTheUsersSettingsOnly() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps settings in the registry, which this test does not look into");
#endif
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/nomorika/nomorika-loan.conf";
    // The test must begin with no settings file, or the empty choice below would prove nothing.
    QVERIFY(!QFile::exists(file));
    QCOMPARE(nomorika::ui::rememberedLanguage(), std::nullopt);
    for (Language language : {Language::English, Language::Japanese}) {
      nomorika::ui::rememberLanguage(language);
      QCOMPARE(nomorika::ui::rememberedLanguage(), language);
    }
    QVERIFY(QFile::exists(file));
    // A value this program did not write is no choice.
    QSettings{file, QSettings::IniFormat}.setValue("language", "fr");
    // The temporary QSettings writes its value when it is destroyed at the end of its statement,
    // so the file already holds "fr" here.
    QCOMPARE(nomorika::ui::rememberedLanguage(), std::nullopt);
    // Removed so that later tests, and another run with the same settings folder, find no choice
    // made.
    QVERIFY(QFile::remove(file));
  }

  void theLanguageMenuSwitchesAndRemembers() {
    Fixture f;
    // The commas are typed as well; the fields drop them and put in their own.
    f.type(pageNames[0].fields, {"30,000,000", "5,000,000", "35", "1.5"});
    f.click("Command1");
    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    f.type(pageNames[1].fields, {"120", "1", "12"});
    // Taken before the switch and compared after each one: a change of language must alter
    // captions but no text typed and no figure.
    QStringList typedAndShown = f.allTexts();
    auto* menu = f.window.findChild<QMenu*>("Language");
    QVERIFY(menu);
    QCOMPARE(menu->title(), "言語");
    QCOMPARE(f.remembered, QList<Language>{});  // nothing kept until the user chooses

    f.find<QAction>("English")->trigger();
    // The change of language reaches the widgets as posted events. This delivers them now, without
    // an event loop, so that the captions below are already the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.remembered, QList<Language>{Language::English});
    QCOMPARE(f.window.windowTitle(), "Nomorika Loan Calculator");
    QCOMPARE(menu->title(), "Language");
    QCOMPARE(f.find<QAction>("Schedule")->text(), "Schedule");
    QCOMPARE(f.find<QAction>("Schedule")->toolTip(), "Opens the repayment schedule of the page shown. (Ctrl+T)");
    QCOMPARE(f.find<QTabWidget>("SSTab1")->tabText(0), "Equal installments (元利均等)");
    QCOMPARE(f.find<QPushButton>("Command4")->text(), "Calculate");
    // QAbstractButton::setText() replaces the button's shortcut by the one in its text, if any, so
    // after a new caption the shortcut has to be set again.
    QCOMPARE(f.find<QPushButton>("Command4")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QCOMPARE(f.allTexts(), typedAndShown);
    // The check mark is looked at after the signal that comes before a menu opens; emitting it by
    // hand spares the test from opening the menu.
    emit menu->aboutToShow();
    QVERIFY(f.find<QAction>("English")->isChecked());

    f.find<QAction>("Japanese")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.remembered, (QList<Language>{Language::English, Language::Japanese}));
    QCOMPARE(f.window.windowTitle(), "ノモリカ～～ローン計算");
    QCOMPARE(f.find<QTabWidget>("SSTab1")->tabText(0), "元利均等");
    // The tab row's font must have its Japanese size again after the stay in English.
    QCOMPARE(f.find<QTabWidget>("SSTab1")->tabBar()->font().pointSizeF(), 11.25);
    QCOMPARE(f.allTexts(), typedAndShown);
    emit menu->aboutToShow();
    QVERIFY(f.find<QAction>("Japanese")->isChecked());
  }

  void screenReadersHearEnglish() {
    InLanguage in{Language::English};
    Fixture f;
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    f.click("Command1");
    auto text = [](QWidget* w, QAccessible::Text kind) { return QAccessible::queryAccessibleInterface(w)->text(kind); };
    QCOMPARE(text(f.field("txtMoney"), QAccessible::Name), "Loan amount");
    QCOMPARE(text(f.field("txtRate"), QAccessible::Description), "Type the annual interest rate, in %.");
    // A figure's spoken name is its caption, the figure and the unit. The figure in the next check
    // is still empty, so its caption is spoken alone.
    QCOMPARE(text(f.label("hensaigakuS"), QAccessible::Name), "Total repaid 128 yen");
    QCOMPARE(text(f.label("hensaigaku2"), QAccessible::Name), "First payment");
    QCOMPARE(text(f.find<QPushButton>("Command1"), QAccessible::Name), "Calculate");
  }

  void theMenuBarIsOneRow_data() { nomorika::test::addLanguageRows(); }
  void theMenuBarIsOneRow() {
    QFETCH(Language, language);
    InLanguage in{language};
    Fixture f;
    f.window.show();
    QMenuBar* bar = f.window.menuBar();
    const QList<QAction*> items = bar->actions();
    // An item that wrapped to a second row would have another top than the first one.
    for (QAction* item : items) QCOMPARE(bar->actionGeometry(item).top(), bar->actionGeometry(items.front()).top());
    QVERIFY(bar->actionGeometry(items.back()).right() < bar->width());
  }

  void everyCaptionFitsItsBox_data() { nomorika::test::addLanguageRows(); }
  void everyCaptionFitsItsBox() {
    QFETCH(nomorika::ui::Language, language);
    nomorika::test::InLanguage in{language};
    Fixture f;
    f.window.show();
    for (int page = 0; page < 3; ++page) {
      // cutTexts() passes over widgets that are not visible, so each page has to be brought to the
      // front before it is measured.
      f.window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(page);
      QStringList cut = nomorika::test::cutTexts(&f.window);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
  }

  void everyFieldTextAndFigureIsShownWhole() {
    Fixture f;
    for (const auto& names : pageNames) {
      for (const QString& name : names.fields) {
        EntryField* field = f.field(name);
        // Fills each field to its limit: six characters in a rate, ten digits in an amount. A term
        // takes the first two nines and drops the rest.
        QTest::keyClicks(field, field->kind() == EntryField::Kind::Rate ? "100.00" : "9999999999");
        QLineEdit twin{field->text()};
        twin.setAlignment(field->alignment());
        // The type is given because the two arguments differ, an EntryField and a plain QLineEdit,
        // and the compiler could not deduce one Box from both.
        verifyShownWhole<QLineEdit>(field, &twin);
      }
    }
    // The widest figures: ten-digit amounts at 100 % over 99 years, with and
    // without a bonus share.
    for (const char* bonus : {"", "4999999999"}) {
      for (int page = 0; page < 3; ++page) {
        for (const QString& name : pageNames[page].fields) f.field(name)->clearAll();
        // Page 1 has no field for the bonus share, so its list is one shorter.
        QStringList inputs =
            page == 1 ? QStringList{"9999999999", "99", "100"} : QStringList{"9999999999", bonus, "99", "100"};
        f.type(pageNames[page].fields, inputs);
        f.click(pageNames[page].run);
        for (const QString& name : pageNames[page].results) {
          // Without a bonus share that figure stays empty; it has no ink, and verifyShownWhole
          // would fail on it.
          if (f.label(name)->text().isEmpty()) continue;
          QLabel twin{f.label(name)->text()};
          // Frame, alignment and indent are copied so that the twin differs from the figure in
          // width alone.
          twin.setFrameStyle(f.label(name)->frameStyle());
          twin.setAlignment(f.label(name)->alignment());
          twin.setIndent(f.label(name)->indent());
          verifyShownWhole<QLabel>(f.label(name), &twin);
        }
      }
    }
    QCOMPARE(f.beeps, 0);
  }

  void aFigureIsCopiedWhole() {
    Fixture f;
    f.type(pageNames[0].fields, {"30000000", "", "35", "1.5"});
    f.click("Command1");
    QLabel* total = f.label("hensaigakuS");
    // The figures are right-aligned, so a point 20 pixels from the right edge lies on the digits.
    // The double click must take the whole figure and not stop at a comma.
    QTest::mouseDClick(total, Qt::LeftButton, {}, QPoint(total->width() - 20, total->height() / 2));
    QCOMPARE(total->selectedText(), "38,579,239");
    QApplication::clipboard()->clear();
    auto menu = static_cast<nomorika::ui::ResultFigure*>(total)->createContextMenu();
    QCOMPARE(menu->actions().size(), 1);
    menuAction(*menu, "コピー")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "38,579,239");
    auto emptyMenu = static_cast<nomorika::ui::ResultFigure*>(f.label("hensaigakuB"))->createContextMenu();
    // No bonus share was typed, so this figure is empty and there is nothing to copy.
    QVERIFY(!menuAction(*emptyMenu, "コピー")->isEnabled());
  }

  // Random keys, pastes and commits into every field, with 実行 and 消去 now
  // and then: each field always holds a text it can compute, and the figures
  // change only on 実行 and 消去.
  void randomEditingKeepsEveryFieldInItsForm() {
    Fixture f;
    // The seed is fixed, so a failure at some step comes back at the same step when the test is
    // run again with the same standard library.
    std::mt19937 random{20261222};
    // Takes one entry at random. The upper bound is size - 1 because the distribution includes
    // both ends, so the list must not be empty.
    auto pick = [&](const auto& list) {
      return list[std::uniform_int_distribution<qsizetype>{0, list.size() - 1}(random)];
    };
    const QStringList keys = {"1",
                              "5",
                              "0",
                              ".",
                              ",",
                              "a",
                              "-",
                              " ",
                              "½",
                              "{BS}",
                              "{DEL}",
                              "{HOME}",
                              "{END}",
                              "{LEFT}",
                              "{RIGHT}",
                              "{SHIFT+LEFT}",
                              "{SHIFT+RIGHT}",
                              "{CTRL+A}",
                              "{CTRL+Z}",
                              "{CTRL+Y}",
                              "{CTRL+X}",
                              "{CTRL+V}",
                              "{CTRL+BS}",
                              "{IM:7}",
                              "{IM:á}",
                              "{IM:12}",
                              "{ENTER}",
                              "{CTRL+C}"};
    const QStringList clipboards = {"1234", "1,234", "12345678901", "1.5", "abc", " 99 ", "1,2,3", "100.000", "7"};
    // The texts a field may hold after any step. 1,234 fits the form for amounts, while 12,34,
    // ",234" and 012 do not; a term is one or two digits with no leading 0; a rate is up to six
    // digits and points in any order.
    const QRegularExpression amount{R"(^$|^[1-9]\d{0,2}(,\d{3}){0,3}$)"}, term{R"(^$|^[1-9]\d?$)"},
        rate{R"(^[0-9.]{0,6}$)"};
    QStringList names;
    for (const auto& page : pageNames) names << page.fields;
    auto allFigures = [&] {
      QStringList shown;
      for (int page = 0; page < 3; ++page) shown << f.results(page);
      return shown;
    };
    QStringList figures = allFigures();
    for (int step = 0; step < 3000; ++step) {
      EntryField* field = f.field(pick(names));
      // Shares out the steps by percent: 0 to 3 set the clipboard and paste by the menu, 4 to 7
      // set it and play a key, 8 to 95 play a key, 96 and 97 calculate, 98 and 99 clear.
      int choice = std::uniform_int_distribution<int>{0, 99}(random);
      if (choice < 8) QApplication::clipboard()->setText(pick(clipboards));
      if (choice < 4) {
        auto menu = field->createContextMenu();
        menuAction(*menu, "貼り付け")->trigger();
      } else if (choice < 96) {
        play(*field, pick(keys));
      } else {
        const auto& page = pageNames[std::uniform_int_distribution<int>{0, 2}(random)];
        f.click(choice < 98 ? page.run : page.clear);
      }
      QString text = field->text();
      const QRegularExpression& form = field->kind() == EntryField::Kind::Amount ? amount
                                       : field->kind() == EntryField::Kind::Term ? term
                                                                                 : rate;
      // The message gives the step, the field and its text, which is what one needs to follow the
      // sequence back.
      QVERIFY2(form.match(text).hasMatch(),
               qPrintable(QStringLiteral("step %1: %2 holds \"%3\"").arg(step).arg(field->objectName(), text)));
      QStringList now = allFigures();
      // Below 96 no button was pressed, so the figures of all three pages must be those of the
      // step before.
      if (choice < 96) QCOMPARE(now, figures);
      // After a calculation or a clearing these become the figures that the next steps are held
      // to.
      figures = now;
    }
  }

  void clearBeepsOnlyOnAnEmptyPage() {
    Fixture f;
    f.click("Command2");
    QCOMPARE(f.beeps, 1);

    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    f.click("Command1");
    // Empties the fields but leaves the figures, so the page is not empty yet and clearing it must
    // not beep.
    for (const QString& name : pageNames[0].fields) f.field(name)->clear();
    f.click("Command2");  // only the results are left
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.results(0), QStringList({"", "", ""}));

    // The opposite case: one field is filled and there are no figures. That is enough for the
    // clearing to be accepted.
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
    // Taken while the middle page is still empty, so after that page is filled, calculated and
    // cleared, all texts must be as they are here.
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
    // The 0 goes to the end of 600 and makes 6,000. The old figures stay until the next
    // calculation, which makes them ten times as large.
    QTest::keyClicks(f.field("txtMoney2"), "0");
    QCOMPARE(f.field("txtMoney2")->text(), "6,000");
    QCOMPARE(f.results(1), QStringList({"62", "51", "678"}));
    f.click("Command4");
    QCOMPARE(f.results(1), QStringList({"620", "510", "6,780"}));
  }

  void everyQuitButtonEndsTheProgram() {
    Fixture f;
    for (const auto& names : pageNames) f.click(names.quit);
    // The fixture counts the quits instead of ending the process, so all three buttons can be
    // tried in one test.
    QCOMPARE(f.quits, 3);
  }

  void aDisabledWindowCannotBeClosed() {
    Fixture f;
    f.window.show();
    f.window.setEnabled(false);
    // close() returns false when the window refuses, and the window must then still be visible.
    // Once it is enabled again, the same call succeeds.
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
    QCOMPARE(text(f.label("hensaigakuS"), QAccessible::Name), "返済総額 128 円");
    // No bonus share was typed, so the figure is empty and the name is the caption alone, without
    // the unit.
    QCOMPARE(text(f.label("hensaigakuB"), QAccessible::Name), "賞与増額分");
    QCOMPARE(text(f.label("hensaigakuS"), QAccessible::Description), "返済総額を表示します。");
    QCOMPARE(text(f.find<QPushButton>("Command4"), QAccessible::Name), "実行");
  }

  void aPageKeepsItsTextsAndFiguresAcrossTabSwitches() {
    Fixture f;
    auto* tabs = f.find<QTabWidget>("SSTab1");
    for (int page = 0; page < 3; ++page) {
      tabs->setCurrentIndex(page);
      const QStringList typed = page == 1 ? QStringList{"600", "1", "24"} : QStringList{"120", "60", "1", "12"};
      f.type(pageNames[page].fields, typed);
      f.click(pageNames[page].run);
    }
    QStringList before = f.allTexts();
    // Visits the pages in mixed order, coming back to each at least once except the last, which
    // was in front before the loop.
    for (int page : {1, 0, 2, 0, 1}) tabs->setCurrentIndex(page);
    QCOMPARE(f.allTexts(), before);
  }

  void pagesAreBuiltWhenFirstShown() {
    Fixture f;
    // Asks the window directly for its children, to see which fields exist at this moment.
    QVERIFY(f.window.findChild<EntryField*>("txtMoney"));
    QVERIFY(!f.window.findChild<EntryField*>("txtMoney2"));
    QVERIFY(!f.window.findChild<EntryField*>("txtMoney3"));
    // Going straight to the third page must build that one and leave the second unbuilt.
    f.window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
    QVERIFY(f.window.findChild<EntryField*>("txtMoney3"));
    QVERIFY(!f.window.findChild<EntryField*>("txtMoney2"));
  }

  void theWindowCannotBeResized() {
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSize size = f.window.size();
    // With minimum and maximum both equal to the size, Qt holds every resize to that size, as the
    // attempt below shows.
    QCOMPARE(f.window.minimumSize(), size);
    QCOMPARE(f.window.maximumSize(), size);
    f.window.resize(size + QSize(100, 100));
    QCOMPARE(f.window.size(), size);
  }

  // Ctrl+Return (and the keypad's Ctrl+Enter), Ctrl+L and Ctrl+Q press 実行,
  // 消去 and 終了 of the page shown, from whichever field has the focus.
  void shortcutsPressTheButtonsOfThePageShown() {
    Fixture f;
    showActive(f.window);
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    QTest::keyClick(f.field("txtYear"), Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(f.results(0), QStringList({"11", "", "128"}));  // a shortcut's click is animated

    f.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    f.type(pageNames[1].fields, {"600", "1", "24"});
    // The keypad's Enter is another key to Qt than Return, so the button has to answer to both.
    QTest::keyClick(f.field("txtRate2"), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTRY_COMPARE(f.results(1), QStringList({"62", "51", "678"}));
    QTest::keyClick(f.field("txtRate2"), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE(f.results(1), QStringList({"", "", ""}));
    QCOMPARE(f.field("txtMoney2")->text(), "");
    // The shortcuts are the same on all pages, so this shows that Ctrl+L cleared the page in front
    // and no other.
    QCOMPARE(f.results(0), QStringList({"11", "", "128"}));  // page 1 is not shown
    QCOMPARE(f.beeps, 0);
    QTest::keyClick(f.field("txtRate2"), Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(f.quits, 1);
  }

  void shortcutsDoNothingWhileTheAboutWindowIsOpen() {
    Fixture f;
    showActive(f.window);
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    f.find<QAction>("Info")->trigger();
    // The menu action returns while the dialog is still open, so the test can find it among the
    // window's children and send it keys.
    auto* about = f.window.findChild<QDialog*>("Form2");
    showActive(*about);
    for (QKeyCombination key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_Q}) {
      QTest::keyClick(about, key.key(), key.keyboardModifiers());
    }
    QTest::qWait(200);  // longer than a shortcut's animated click
    // Empty figures, an amount still in place and no quit show that none of the three buttons was
    // pressed.
    QCOMPARE(f.results(0), QStringList({"", "", ""}));
    QCOMPARE(f.field("txtMoney")->text(), "120");
    QCOMPARE(f.quits, 0);
    QCOMPARE(f.beeps, 0);
  }

  void shortcutsLeaveCaptionsAndTipsAlone() {
    Fixture f;
    for (const auto& names : pageNames) {
      // The same keys on every page do not clash, because a shortcut whose widget is hidden is not
      // matched.
      QCOMPARE(f.find<QPushButton>(names.run)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
      QCOMPARE(f.find<QPushButton>(names.clear)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
      QCOMPARE(f.find<QPushButton>(names.quit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
  }

  void resultFiguresCanBeSelected() {
    Fixture f;
    QVERIFY(f.label("hensaigaku2")->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  }

  // 終了, 消去 and 実行 stand one under another right of the fields, each its
  // caption whole and within the page's panel.
  void theButtonsStandInAColumnBesideTheFields() {
    Fixture f;
    f.window.show();
    for (int page = 0; page < 3; ++page) {
      f.find<QTabWidget>("SSTab1")->setCurrentIndex(page);
      // Lets the page that has just come to the front be laid out before positions are read.
      QApplication::processEvents();
      const nomorika::test::PageNames& names = pageNames[page];
      QList<QRect> places;
      // Listed from top to bottom, which the comparison with the previous place relies on.
      for (const QString& name : {names.quit, names.clear, names.run}) {
        auto* button = f.find<QPushButton>(name);
        // Buttons and fields have different parents, so both are mapped to window coordinates
        // before they are compared.
        const QRect place{button->mapTo(&f.window, QPoint{}), button->size()};
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(name));
        QVERIFY2(QRect({}, button->parentWidget()->size()).contains(button->geometry()), qPrintable(name));
        for (const QString& field : names.fields) {
          auto* box = f.field(field);
          QVERIFY2(QRect(box->mapTo(&f.window, QPoint{}), box->size()).right() < place.left(), qPrintable(name));
        }
        if (!places.isEmpty()) {
          // From the second button on: the same left edge as the one above, and a top that lies
          // below that one's bottom.
          QCOMPARE(place.left(), places.back().left());
          QVERIFY2(places.back().bottom() < place.top(), qPrintable(name));
        }
        places << place;
      }
    }
  }

  // The translations say which language they put the interface in, Japanese again after English.
  void theTranslationsKnowTheirLanguage() {
    auto& translations = nomorika::ui::Translations::of(*QCoreApplication::instance());
    {
      // In a block of its own, so that its destructor puts Japanese back before the last check.
      nomorika::test::InLanguage english{nomorika::ui::Language::English};
      QCOMPARE(translations.language(), nomorika::ui::Language::English);
    }
    QCOMPARE(translations.language(), nomorika::ui::Language::Japanese);
  }

  // A page shorter than it was drawn for, under a taller tab row, takes the difference from the room above its
  // panel: the panel keeps its drawn height and its margin below.
  void aShorterPageTakesTheRoomAboveItsPanel() {
    Fixture f;
    f.window.show();
    // Three parents up from a field: the inputs' box, the page area, then the panel. The panel's
    // own parent is the page being resized.
    QWidget* panel = f.field("txtMoney")->parentWidget()->parentWidget()->parentWidget();
    QWidget* page = panel->parentWidget();
    const QRect drawn = nomorika::ui::toPixels(nomorika::ui::layout::pagePanel);
    const int below = nomorika::ui::px(nomorika::ui::layout::pagePanelMarginBelow);
    // No lack, a small one, and one that uses up all the room above, which puts the panel at y 0.
    for (int lack : {0, 3, drawn.top()}) {
      // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a top of 10 and
      // a height of 100 the bottom is 109, and the page is 110 plus the margin high, less what is
      // lacking.
      page->resize(page->width(), drawn.bottom() + 1 + below - lack);
      QCOMPARE(panel->y(), drawn.top() - lack);
      QCOMPARE(panel->height(), drawn.height());
      QCOMPARE(page->height() - 1 - panel->geometry().bottom(), below);
    }
  }

  // The menu bar speaks the interface's Gothic, as the pages do.
  void theMenuBarIsInTheInterfaceFont() {
    Fixture f;
    const QFont font = f.window.menuBar()->font();
    QCOMPARE(font.families(), nomorika::ui::interfaceFont(9).families());
    QCOMPARE(font.pointSizeF(), 9.0);
  }

  // 比較・借り換え and 借入可能額 open beside the main window, to its right where
  // the screen has room, else below it, else where they were; opened again,
  // each stays where the user left it.
  void aToolWindowOpensBesideTheMainWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("room");
    for (const char* action : {"Compare", "BorrowingLimit"}) {
      for (const char* room : {"right", "below", "none"}) {
        // Two windows in three situations make six rows, each named after its case.
        QTest::addRow("%s, room %s", action, room) << QString::fromUtf8(action) << QString::fromUtf8(room);
      }
    }
  }
  void aToolWindowOpensBesideTheMainWindow() {
    QFETCH(QString, action);
    QFETCH(QString, room);
    Fixture f;
    auto effects = f.effects();
    QWidget* opened = nullptr;
    QSize size;
    // Where a tool window puts itself when it is made. It is unlike the places beside the main
    // window, so a window left alone can be told from one that was moved.
    const QPoint unplaced{7, 5};
    // Makes the window for either action. It captures size by reference, so the size chosen
    // further down, once the screen and the frame are known, is the one used when the action is
    // triggered.
    auto open = [&](QWidget* owner) {
      // Sized by its layout, as every tool window is: its size is known once it is adjusted.
      opened = new QWidget{owner, Qt::Window};
      auto* layout = new QVBoxLayout{opened};
      layout->setContentsMargins(0, 0, 0, 0);
      auto* content = new QWidget;
      content->setFixedSize(size);
      layout->addWidget(content);
      opened->move(unplaced);
      return opened;
    };
    // Both openers are replaced before the main window is built with these effects; the parameters
    // are unused but for the owner.
    effects.openCompare = [&](const nomorika::ui::PlatformEffects&, const nomorika::ui::LoanSnapshot&, QWidget* owner) {
      return open(owner);
    };
    effects.openBorrowingLimit = [&](const nomorika::ui::PlatformEffects&,
                                     const std::function<void(const nomorika::ui::LoanSnapshot&)>&,
                                     QWidget* owner) { return open(owner); };
    nomorika::ui::MainWindow window{effects};
    const QRect screen = window.screen()->availableGeometry();
    // In the screen's top left corner the main window leaves as much room as possible to its right
    // and below it.
    window.move(screen.topLeft());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    // The cases below need at least a pixel free on both sides; a screen too small for them fails
    // here and not in a confusing way later.
    QVERIFY(frame.right() < screen.right() && frame.bottom() < screen.bottom());
    // Each as large as the room it is meant for, so that a pixel more would not fit.
    QPoint expected = unplaced;
    if (room == "right") {
      // With the frame ending at column 399 and the screen at 799, 400 columns are left, and the
      // window starts one past the frame's right edge.
      size = {screen.right() - frame.right(), frame.height()};
      expected = frame.topRight() + QPoint{1, 0};
    } else if (room == "below") {
      // As wide as the screen from the frame's left edge, so it cannot fit on the right, and as
      // high as the room below. The + 1 counts both end columns.
      size = {screen.right() - frame.left() + 1, screen.bottom() - frame.bottom()};
      expected = frame.bottomLeft() + QPoint{0, 1};
    } else {
      // As large as the whole screen, so it fits on neither side and must stay where it was made.
      size = screen.size();
    }
    window.findChild<QAction*>(action)->trigger();
    QVERIFY(opened);
    QCOMPARE(opened->pos(), expected);
    QVERIFY(opened->isVisible());
    QWidget* first = opened;
    // Moves the window as a user would. The second opening must keep this place and not put it
    // beside the main window again.
    first->move(unplaced + QPoint{3, 3});
    // Puts the main window in front first, or the last check would hold without the second opening
    // doing anything.
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    window.findChild<QAction*>(action)->trigger();
    // Had the action made another window, the opener would have stored it in opened; the same
    // pointer shows that the first one was used again.
    QCOMPARE(opened, first);
    QCOMPARE(first->pos(), (unplaced + QPoint{3, 3}));
    QTRY_COMPARE(QApplication::activeWindow(), first);  // brought to the front, not opened behind
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

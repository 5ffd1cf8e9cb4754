/*
 * Opens the About window from the main window's menu action and checks its look, its link, the
 * ways to close it and the hold it has on the main window meanwhile. Each test builds its own
 * Fixture, whose window owns the About window and whose counters and lists record beeps, quits and
 * opened addresses. The tests keep the About window in a QPointer, which turns null once the
 * object is destroyed; since that happens through a deferred deletion, letDeletionsHappen() has to
 * run before a test looks for it.
 */
#include "ui/about_window.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPointer>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "tests/ui/window_fixture.h"
#include "ui/etched_line.h"

using nomorika::test::Fixture;
using nomorika::test::pageNames;
using nomorika::ui::AboutWindow;

namespace {

// Relies on trigger() returning while the About window is still open, so the test can go on
// driving it. The window is looked up among the main window's children by object name; qFatal ends
// the program if it is missing, so callers need no null check.
QPointer<AboutWindow> openAbout(Fixture& f) {
  f.window.show();
  f.find<QAction>("Info")->trigger();
  auto* about = f.window.findChild<AboutWindow*>("Form2");
  if (!about) qFatal("Info opened no About window");
  return about;
}

template <typename T>
T* part(AboutWindow* about, const char* name) {
  auto* child = about->findChild<T*>(name);
  if (!child) qFatal("no %s in the About window", name);
  return child;
}

// Sends the move straight to the widget, with no real pointer involved, and returns once it is
// handled. No button is down, and Qt delivers such a move only to a widget with mouse tracking on.
void moveOver(QWidget* widget) {
  QPointF centre = QRectF{widget->rect()}.center();
  QMouseEvent move{QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier};
  QApplication::sendEvent(widget, &move);
}

QColor textColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// deleteLater() merely posts an event, and no event loop runs between a test's lines to deliver
// it. Asking for DeferredDelete by name, with a null receiver, carries out the pending deletions
// for all objects.
void letDeletionsHappen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// its namesake.
class AboutWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAboveEverythingWithTheMainWindowDisabled() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    QVERIFY(!f.window.isEnabled());
    QVERIFY(about->isVisible());
    // The About window is a child of the disabled main window, so this makes sure the disabling
    // has not reached it.
    QVERIFY(about->isEnabled());
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->windowTitle(), "バージョン情報");
    QCOMPARE(part<QLabel>(about, "Label3")->text(), "Ver 2.04");
    QVERIFY(!part<QLabel>(about, "Label2")->text().isEmpty());
    auto* link = part<QLabel>(about, "Label1");
    QCOMPARE(link->text(), nomorika::ui::homePageUrl().toString());
    QCOMPARE(link->toolTip(), "作者のホームページへ移動します。");
    QVERIFY(link->font().underline());
    QVERIFY(link->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(textColour(link), QColor(0, 0, 255));
    QVERIFY(part<QPushButton>(about, "Command1")->isDefault());
    QCOMPARE(part<QLabel>(about, "Label3")->font().pointSizeF(), 9.0);
  }

  void inEnglish() {
    // Comes before the Fixture so that the language is set when the windows are built, and stays
    // until they are gone, as locals are destroyed in reverse order.
    nomorika::test::InLanguage in{nomorika::ui::Language::English};
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    QCOMPARE(about->windowTitle(), "About");
    QCOMPARE(part<QLabel>(about, "Label2")->text(), "Copyright © 2026 nomorika-loan authors");
    QCOMPARE(part<QLabel>(about, "Label1")->toolTip(), "Opens the author's home page.");
    QStringList cut = nomorika::test::cutTexts(about);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    about->close();
  }

  void everyWayOutGivesTheMainWindowBack_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "ok";
    QTest::newRow("the title bar's close") << "close";
    QTest::newRow("Enter right after opening") << "enter";
  }

  void everyWayOutGivesTheMainWindowBack() {
    QFETCH(QString, way);
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    if (way == "ok") QTest::mouseClick(part<QPushButton>(about, "Command1"), Qt::LeftButton);
    if (way == "close") QVERIFY(about->close());
    // When nothing has the focus the key goes to the window itself; either way OK, the default
    // button, has to answer.
    if (way == "enter")
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about.data(), Qt::Key_Return);
    // Checked before the deletion runs: the main window must be usable as soon as the About window
    // closes, not once it is destroyed.
    QVERIFY(f.window.isEnabled());
    letDeletionsHappen();
    QVERIFY(about.isNull());
  }

  void enterPressesOkFromThePanelThatHasTheFocus() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    // focusWidget() is null until a window of the application is active, so the focus can't be
    // read before this.
    QVERIFY(QTest::qWaitForWindowActive(about));
    QWidget* panel = QApplication::focusWidget();
    QVERIFY(panel && panel->parent() == about.data() && !qobject_cast<QPushButton*>(panel));
    QTest::keyClick(panel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), part<QPushButton>(about, "Command1"));
    // A second Tab returns to the panel, so the panel and OK are the whole focus chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    QTest::keyClick(panel, Qt::Key_Return);
    letDeletionsHappen();
    QVERIFY(about.isNull());
    QVERIFY(f.window.isEnabled());
  }

  void escapeDoesNothing() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    // Escape closes a plain QDialog, so the window has to keep the key from doing so. Pending
    // deletions run first, so a window on its way out would be caught.
    QTest::keyClick(about, Qt::Key_Escape);
    letDeletionsHappen();
    QVERIFY(about && about->isVisible());
    QVERIFY(!f.window.isEnabled());
  }

  void theDisabledMainWindowTakesNoInput() {
    Fixture f;
    // Filled in before the About window opens, while the fields still take input. The text staying
    // 120 then shows that neither the clear button nor the typed 9 got through.
    f.type(pageNames[0].fields, {"120", "", "1", "12"});
    openAbout(f);
    f.click("Command2");  // 消去
    f.click("Command1");  // 実行
    f.click("Command3");  // 終了
    QTest::keyClicks(f.field("txtMoney"), "9");
    QCOMPARE(f.field("txtMoney")->text(), "120");
    QCOMPARE(f.results(0), QStringList({"", "", ""}));
    QCOMPARE(f.beeps + f.quits, 0);
    QVERIFY(!f.window.close());
    QVERIFY(f.window.isVisible());
  }

  void theLinkTurnsRedAndBlueOnlyAcrossTheFrame() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    auto* link = part<QLabel>(about, "Label1");
    auto* frame = part<QFrame>(about, "Frame1");
    moveOver(link);
    QCOMPARE(textColour(link), QColor(255, 0, 0));
    moveOver(link);
    QCOMPARE(textColour(link), QColor(255, 0, 0));
    // moveOver() sends no Leave event, so the return to blue has to come from the move over the
    // frame.
    moveOver(frame);
    QCOMPARE(textColour(link), QColor(0, 0, 255));
  }

  void theLinkCursorIsAPointingHand() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    QCursor cursor = part<QLabel>(about, "Label1")->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.bitmap().size(), QSize(32, 32));
    QCOMPARE(cursor.mask().size(), QSize(32, 32));
    QCOMPARE(cursor.hotSpot(), QPoint(13, 9));
    // The drawn pixel has to be at the hot spot, or clicks would land beside the finger the user
    // sees.
    QCOMPARE(cursor.bitmap().toImage().pixelColor(13, 9), QColor(Qt::black));  // the fingertip
  }

  void eachClickOnTheLinkOpensTheHomePageOnce() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    auto* link = part<QLabel>(about, "Label1");
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(f.opened, QList<QUrl>({nomorika::ui::homePageUrl(), nomorika::ui::homePageUrl()}));
    QVERIFY(about && about->isVisible());
    QCOMPARE(f.beeps, 0);
  }

  void onlyALeftClickReleasedOverTheLinkOpensIt_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("released");
    QTest::addColumn<bool>("releasedOverTheLink");
    QTest::addColumn<int>("opened");

    QTest::newRow("a left click opens it") << Qt::LeftButton << true << true << 1;
    QTest::newRow("a left press alone does not") << Qt::LeftButton << false << false << 0;
    QTest::newRow("a release beside the link does not") << Qt::LeftButton << true << false << 0;
    QTest::newRow("the right button does not") << Qt::RightButton << true << true << 0;
    QTest::newRow("the middle button does not") << Qt::MiddleButton << true << true << 0;
  }

  void onlyALeftClickReleasedOverTheLinkOpensIt() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, released);
    QFETCH(bool, releasedOverTheLink);
    QFETCH(int, opened);
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    auto* link = part<QLabel>(about, "Label1");
    QPoint centre = link->rect().center();
    QTest::mousePress(link, button, {}, centre);
    QCOMPARE(f.opened.size(), 0);
    // The point 5 pixels left of the link's edge is still sent to the link, just as Qt keeps
    // sending events to the widget that was pressed, so the link itself must check where the
    // release falls.
    if (released) QTest::mouseRelease(link, button, {}, releasedOverTheLink ? centre : QPoint(-5, centre.y()));
    QCOMPARE(f.opened.size(), opened);
  }

  void aBrowserThatCannotBeReachedBeeps() {
    Fixture f;
    f.browserAnswers = false;
    QPointer<AboutWindow> about = openAbout(f);
    QTest::mouseClick(part<QLabel>(about, "Label1"), Qt::LeftButton);
    QCOMPARE(f.beeps, 1);
    QVERIFY(about && about->isVisible());
  }

  void everyOpeningBuildsAFreshWindowOnTop() {
    Fixture f;
    QPointer<AboutWindow> first = openAbout(f);
    first->accept();
    // Without this the first window would still be a child of the main window, and openAbout()
    // could find it by name instead of the second.
    letDeletionsHappen();
    QVERIFY(first.isNull());
    QPointer<AboutWindow> second = openAbout(f);
    QVERIFY(second->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.window.findChildren<AboutWindow*>().size(), 1);
  }

  // The white, sunken panel fills the window to its edges: no strip of the dialogue's grey shows.
  void theWhitePanelFillsTheWindow() {
    Fixture f;
    QPointer<AboutWindow> about = openAbout(f);
    QFrame* panel = nullptr;
    for (auto* frame : about->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
      if (frame->frameShape() == QFrame::Panel) panel = frame;
    }
    QVERIFY(panel);
    // geometry() is relative to the parent and rect() starts at 0,0, so equality means the panel
    // covers the window exactly.
    QCOMPARE(panel->geometry(), about->rect());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor{Qt::white});
    // The etched rule across it stops short of either edge.
    std::vector<QWidget*> rules;
    for (auto* widget : about->findChildren<QWidget*>()) {
      if (dynamic_cast<nomorika::ui::EtchedLine*>(widget)) rules.push_back(widget);
    }
    QCOMPARE(rules.size(), std::size_t(1));
    // Leaves at least 8 pixels free at either end. right() is the last column covered, x + width −
    // 1: in a window 300 wide it may be 291 at the most, leaving columns 292 to 299.
    QVERIFY2(rules[0]->x() >= 8 && rules[0]->geometry().right() < about->width() - 8,
             qPrintable(QString::number(rules[0]->width())));
  }
};

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included here, below the
// class.
NOMORIKA_OFFSCREEN_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"

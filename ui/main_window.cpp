// A calculation, from keys to figures: each EntryField filters the typed
// characters and regroups its text; 実行 hands the page's field texts to the
// page's method (methods/), whose Outcome is either Rejected, which sounds the
// beep and changes nothing, or three texts for the page's result labels.
#include "ui/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

#include "ui/about_window.h"
#include "ui/calculator_page.h"
#include "ui/etched_line.h"
#include "ui/geometry.h"
#include "ui/language.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/plan_file.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

using Kind = EntryField::Kind;

// The pages' texts are translated where the page shows them.

constexpr InputRow amountRow(const char* name) {
  // QT_TRANSLATE_NOOP only marks a text for extraction and yields it unchanged, which lets these
  // rows be constant expressions. Its first argument must name the class whose tr() looks the text
  // up later, or the translation is not found.
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "借入額"), name, Kind::Amount,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "借入額を入力して下さい。")};
}
constexpr InputRow bonusRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "内、賞与"), name, Kind::Amount,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "借入額の内、賞与返済部分を入力して下さい。")};
}
constexpr InputRow termRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "期間"), name, Kind::Term,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "期間を入力して下さい。")};
}
constexpr InputRow rateRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "利率"), name, Kind::Rate,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "利率を入力して下さい。")};
}

constexpr ResultRow monthlyRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "毎月返済額"), name,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "毎月返済額を表示します。")};
}
constexpr ResultRow bonusResultRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "賞与増額分"), name,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "賞与増額分を表示します。")};
}
constexpr ResultRow totalRow(const char* name) {
  return {QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "返済総額"), name,
          QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "返済総額を表示します。")};
}

// In tab order: an index here is also the tab's index and the slot in pages_, and calculateLoan()
// relies on 元利均等 being first. The lambdas read the field texts from top to bottom, so a page
// without a bonus row has three: for 元金均等, t[1] is the term and t[2] the rate, while the others
// have them in t[2] and t[3].
const PageDefinition pages[] = {
    {QT_TRANSLATE_NOOP("nomorika::ui::MainWindow", "元利均等"),
     QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "元利均等方式で計算します。"),
     {amountRow("txtMoney"), bonusRow("txtMoneyB"), termRow("txtYear"), rateRow("txtRate")},
     {monthlyRow("hensaigaku"), bonusResultRow("hensaigakuB"), totalRow("hensaigakuS")},
     "Command1",
     "Command2",
     "Command3",
     [](const std::vector<std::string>& t) { return calcEqualInstallment(t[0], t[1], t[2], t[3]); },
     Method::EqualInstallment},
    {QT_TRANSLATE_NOOP("nomorika::ui::MainWindow", "元金均等"),
     QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "元金均等方式で計算します。"),
     {amountRow("txtMoney2"), std::nullopt, termRow("txtYear2"), rateRow("txtRate2")},
     {ResultRow{QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "初回返済額"), "hensaigaku2",
                QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "初回返済額を表示します。")},
      ResultRow{QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "最終回返済額"), "hensaigakuSaigo2",
                QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "最終回返済額を表示します。")},
      totalRow("hensaigakuS2")},
     "Command4",
     "Command5",
     "Command6",
     [](const std::vector<std::string>& t) { return calcEqualPrincipal(t[0], t[1], t[2]); },
     Method::EqualPrincipal},
    {QT_TRANSLATE_NOOP("nomorika::ui::MainWindow", "アドオン"),
     QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "アドオン方式で計算します。"),
     {amountRow("txtMoney3"), bonusRow("txtMoneyB3"), termRow("txtYear3"), rateRow("txtRate3")},
     {monthlyRow("hensaigaku3"), bonusResultRow("hensaigakuB3"), totalRow("hensaigakuS3")},
     "Command7",
     "Command8",
     "Command9",
     [](const std::vector<std::string>& t) { return calcAddOn(t[0], t[1], t[2], t[3]); },
     Method::AddOn},
};

}  // namespace

MainWindow::MainWindow(PlatformEffects effects, QWidget* parent) : QMainWindow{parent}, effects_{std::move(effects)} {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(pngIcon(":/nomorika/icon-32"));
  // The maximize button is left out of the list, in keeping with the fixed size set below.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setBackground(this, grey);

  // In the interface font: the default one would load a second Japanese font.
  menuBar()->setFont(interfaceFont(9));
  // A menu bar item with its shortcut, named in its tooltip.
  auto item = [this](const char* name, const char* caption, QKeySequence shortcut, const char* tip,
                     void (MainWindow::*slot)()) {
    QAction* action = menuBar()->addAction(QString{});
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    // The action starts without text. Its untranslated caption and tip are kept here for
    // retranslate(), which looks them up at the end of construction and again after each language
    // change. Only the pointers are stored, so the texts must live as long as the window, as
    // literals do.
    menuItems_.push_back({action, caption, tip});
  };
  item("Schedule", QT_TR_NOOP("返済予定表"), Qt::CTRL | Qt::Key_T, QT_TR_NOOP("表示中のページの返済予定表を開きます。"),
       &MainWindow::openSchedule);
  item("BorrowingLimit", QT_TR_NOOP("借入可能額"), Qt::CTRL | Qt::Key_B,
       QT_TR_NOOP("年収または毎月の返済額から、借りられる額を計算します。"), &MainWindow::openBorrowingLimit);
  item("Open", QT_TR_NOOP("開く…"), Qt::CTRL | Qt::Key_O,
       QT_TR_NOOP("保存した返済予定表や比較・借り換えのファイルを開きます。"), &MainWindow::openPlanFile);
  item("Compare", QT_TR_NOOP("比較・借り換え"), Qt::CTRL | Qt::Key_K,
       QT_TR_NOOP("借入の案を諸費用込みで比べ、借り換えの損得を計算します。"), &MainWindow::openCompare);
  QAction* info = menuBar()->addAction(QString{});
  info->setObjectName(QStringLiteral("Info"));
  connect(info, &QAction::triggered, this, &MainWindow::openAbout);
  menuItems_.push_back({info, QT_TR_NOOP("バージョン情報"), nullptr});
  addLanguageMenu();

  auto* client = new QWidget;
  // 471 by 316 pixels. This decides the window's size too, because the size constraint below locks
  // the window to its layout's size hint.
  client->setFixedSize(toPixels(layout::clientWidth, layout::clientHeight));
  tabs_ = new QTabWidget{client};
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setGeometry(toPixels(layout::tabControl));
  tabs_->setFont(interfaceFont(11.25));
  setBackground(tabs_, grey);
  // Each tab holds its page once it has been shown; until then, nothing.
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    auto* holder = new QWidget;
    // Made now, while the tab is still empty, because page() adds the finished page to this
    // layout.
    auto* holderLayout = new QVBoxLayout{holder};
    holderLayout->setContentsMargins({});
    setBackground(holder, grey);
    tabs_->addTab(holder, QString{});
  }
  // Connected only after the loop: adding the first tab already changes the current index and
  // would build page 0 in the middle of it. The last line of the constructor builds that page
  // instead.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { page(index); });
  // Made after the tab widget, because later siblings are stacked on top and the line must lie
  // over it. Its width is (7080 + 7) / 15 = 472 pixels, one more than the client's 471, so it
  // reaches the right edge.
  new EtchedLine{client, 0, 0, px(layout::tabControl.width)};
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // no resizing, no maximizing
  // Needs the menu items, the language menu and the tabs, so it comes after all of them.
  retranslate();
  page(0)->fields().front()->setFocus();
}

void MainWindow::addLanguageMenu() {
  languageMenu_ = menuBar()->addMenu(QString{});
  languageMenu_->setObjectName(QStringLiteral("Language"));
  languageMenu_->setFont(menuBar()->font());
  // Exclusive by default: checking one language unchecks the other.
  auto* group = new QActionGroup{languageMenu_};
  // Each language by its own name, so that a user who reads only one finds it.
  for (auto [name, caption, language] :
       {std::tuple{"Japanese", "日本語", Language::Japanese}, std::tuple{"English", "English", Language::English}}) {
    QAction* action = languageMenu_->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    action->setCheckable(true);
    action->setActionGroup(group);
    // Tied to triggered, not toggled: the setChecked() below emits only the latter, so marking the
    // current language does not choose it again.
    connect(action, &QAction::triggered, this, [this, language = language] { chooseLanguage(language); });
  }
  connect(languageMenu_, &QMenu::aboutToShow, this, [this] {
    // Read each time the menu opens, so that the mark shows the language really in use: after
    // English failed to load, that is Japanese. The indexes below follow the order in which the
    // actions were added.
    Language shown = Translations::of(*QCoreApplication::instance()).language();
    languageMenu_->actions()[shown == Language::Japanese ? 0 : 1]->setChecked(true);
  });
}

void MainWindow::chooseLanguage(Language language) {
  Translations& translations = Translations::of(*QCoreApplication::instance());
  // Skipped for the language already in use, which spares every widget a needless retranslation.
  // What is remembered is the user's choice, even when use() could not load it.
  if (translations.language() != language) translations.use(language);
  effects_.rememberLanguage(language);
}

void MainWindow::retranslate() {
  setWindowTitle(tr("ノモリカ～～ローン計算"));
  for (const MenuItem& item : menuItems_) {
    item.action->setText(tr(item.caption));
    if (item.tip) {
      // The pattern is translated as well, so a language can have its own brackets. Passing both
      // values in one arg() call keeps a percent sign in the tip from being taken for a
      // placeholder. The shortcut reads, for example, Ctrl+T.
      item.action->setToolTip(tr("%1（%2）").arg(tr(item.tip), item.action->shortcut().toString()));
    }
  }
  languageMenu_->setTitle(tr("言語"));
  tabs_->setToolTip(tr("元利均等、元金均等、アドオン、いずれかを選択。"));
  for (int i = 0; i < tabs_->count(); ++i) tabs_->setTabText(i, tr(pages[i].tabCaption));
  // Last, since the width of the tab row depends on the captions just set.
  fitTabs();
}

void MainWindow::fitTabs() {
  // The tab row at its size where it fits the control's width, else in the largest smaller size that does.
  constexpr double step = 0.25, smallest = 6;
  QFont font = interfaceFont(11.25);
  QTabBar* bar = tabs_->tabBar();
  bar->setFont(font);
  // Each call starts again from the full size, so shorter captions get it back after longer ones.
  // From 11.25 points the sizes go 11.00, 10.75 and so on to 6.00; the next, 5.75, would be under
  // the smallest, so the loop ends there even if the row is still too wide.
  while (bar->sizeHint().width() > tabs_->width() && font.pointSizeF() - step >= smallest) {
    font.setPointSizeF(font.pointSizeF() - step);
    bar->setFont(font);
  }
}

void MainWindow::changeEvent(QEvent* event) {
  // chooseLanguage() reaches retranslate() only this way, through the event Qt sends when
  // translators change.
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

// Serves both the tab signal and callers that need a page at once, so whichever comes first builds
// it and later calls return the same one. The index must be that of an existing tab, 0 to 2. The
// page belongs to its tab's holder and goes with it.
CalculatorPage* MainWindow::page(int index) {
  auto slot = static_cast<std::size_t>(index);
  if (!pages_[slot]) {
    QWidget* holder = tabs_->widget(index);
    pages_[slot] = new CalculatorPage{pages[slot], effects_, holder};
    holder->layout()->addWidget(pages_[slot]);
  }
  return pages_[slot];
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // While the About window has the main window disabled, nothing closes it.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void MainWindow::openSchedule() {
  std::optional<LoanSnapshot> loan = page(tabs_->currentIndex())->snapshot();
  if (!loan) {
    effects_.beep();
    return;
  }
  // Not kept in a member, unlike the two windows below: each call asks for a window anew. A null
  // result means there is nothing to show.
  if (QWidget* window = effects_.openSchedule(*loan, effects_, this)) {
    window->show();
    window->activateWindow();
  }
}

void MainWindow::openBorrowingLimit() {
  // The QPointer turns null once the window is destroyed, and the next call then makes a new one;
  // a window that was only hidden is shown again. It is placed only when made, so one the user has
  // moved stays where it was put.
  if (!borrowingLimit_) {
    borrowingLimit_ = effects_.openBorrowingLimit(
        effects_, [this](const LoanSnapshot& loan) { calculateLoan(loan); }, this);
    if (!borrowingLimit_) return;
    placeBeside(borrowingLimit_);
  }
  borrowingLimit_->show();
  borrowingLimit_->raise();
  borrowingLimit_->activateWindow();
}

void MainWindow::placeBeside(QWidget* window) {
  // Sized first, because the frame size is compared with the screen below, before the window has
  // been shown.
  window->adjustSize();
  QRect frame = frameGeometry();
  // QRect's right and bottom edges are the last pixels inside it, hence the 1: a frame at x = 100
  // and 500 wide ends at 599, and its neighbour starts at 600. The right side is tried before the
  // space underneath; if neither fits, the window is not moved.
  for (QPoint place : {frame.topRight() + QPoint{1, 0}, frame.bottomLeft() + QPoint{0, 1}}) {
    if (screen()->availableGeometry().contains(QRect{place, window->frameGeometry().size()})) {
      window->move(place);
      break;
    }
  }
}

void MainWindow::openCompare() {
  if (!compare_) {
    // The page's texts are read only here, when the window is made; bringing an open comparison to
    // the front leaves its contents alone.
    compare_ = effects_.openCompare(effects_, compareStart(), this);
    if (!compare_) return;
    placeBeside(compare_);
  }
  compare_->show();
  compare_->raise();
  compare_->activateWindow();
}

void MainWindow::openPlanFile() {
  std::optional<OpenedPlanFile> opened = choosePlanFile(effects_, this);
  if (!opened) return;
  const QJsonObject& parts = opened->parts;
  if (!parts.contains("schedule") && !parts.contains("compare")) {
    warnNotOpened(effects_, this, opened->path, tr("このファイルには、開ける内容が保存されていません。"));
    return;
  }
  // Each part the file holds, in its own window; one that cannot be shown says why and leaves the other.
  if (parts.contains("schedule")) {
    std::variant<SavedSchedule, QString> schedule = scheduleIn(parts);
    // The variant holds either the saved content or the reason it cannot be shown, and the reason
    // goes to the user as it is.
    if (auto* why = std::get_if<QString>(&schedule)) {
      warnNotOpened(effects_, this, opened->path, *why);
    } else {
      openSavedSchedule(std::get<SavedSchedule>(schedule), effects_, this);
    }
  }
  if (parts.contains("compare")) {
    std::variant<SavedComparison, QString> comparison = comparisonIn(parts);
    if (auto* why = std::get_if<QString>(&comparison)) {
      warnNotOpened(effects_, this, opened->path, *why);
      return;
    }
    // Opened before the restore, which needs a window to fill. A comparison already open is reused
    // and receives the file's contents; compare_ is still null if no window was made.
    openCompare();
    if (compare_) restoreComparison(compare_, std::get<SavedComparison>(comparison));
  }
}

LoanSnapshot MainWindow::compareStart() {
  int index = tabs_->currentIndex();
  Method method = pages[index].scheduleMethod;
  if (method == Method::AddOn) return {Method::EqualInstallment, {}, {}, {}, {}};
  // The fields top to bottom: 借入額, (内、賞与,) 期間, 利率; a bonus share has no place in the comparison.
  const std::vector<EntryField*>& fields = page(index)->fields();
  auto text = [&](std::size_t i) { return fields[i]->text().toStdString(); };
  // Term and rate are counted from the end because the bonus row shifts them: with four fields
  // they are at 2 and 3, with three at 1 and 2.
  return {method, text(0), {}, text(fields.size() - 2), text(fields.size() - 1)};
}

void MainWindow::calculateLoan(const LoanSnapshot& loan) {
  // Switched first, because openSchedule() reads the page shown and must find this loan there. The
  // four texts below keep the order of that page's rows: amount, bonus share, term, rate.
  tabs_->setCurrentIndex(0);
  page(0)->calculateWith({QString::fromStdString(loan.amount), QString::fromStdString(loan.bonusShare),
                          QString::fromStdString(loan.term), QString::fromStdString(loan.rate)});
  raise();
  activateWindow();  // so the schedule is one Ctrl+T away
}

// show() returns at once, so it is the disabling that keeps the menus and pages out of use
// meanwhile; closeEvent() checks the same state.
void MainWindow::openAbout() {
  setEnabled(false);  // first, so that the About window, made afterwards, is not disabled with it
  auto* about = new AboutWindow{this, effects_, homePageUrl()};
  about->show();
}

}  // namespace nomorika::ui

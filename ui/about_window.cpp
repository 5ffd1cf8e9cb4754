#include "ui/about_window.h"

#include <QBitmap>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/etched_line.h"
#include "ui/geometry.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

QLabel* label(QWidget* parent, TwipRect place) {
  auto* label = new QLabel{parent};
  label->setGeometry(toPixels(place));
  return label;
}

// A picture from the resources, its @2x version on high-density screens.
QPixmap picture(const char* path, QSize size) { return pngIcon(path).pixmap(size); }

}  // namespace

QUrl homePageUrl() { return QUrl{QStringLiteral(NOMORIKA_HOMEPAGE_URL)}; }

QCursor linkCursor() {
  // Picture and mask must be equal in size; 13, 9 is the hot spot, the pixel that does the
  // pointing, counted from the top left.
  QBitmap hand = QBitmap::fromImage(QImage{QStringLiteral(":/nomorika/hand.xbm")});
  QBitmap mask = QBitmap::fromImage(QImage{QStringLiteral(":/nomorika/hand-mask.xbm")});
  return QCursor{hand, mask, 13, 9};
}

AboutWindow::AboutWindow(QWidget* owner, const PlatformEffects& effects, QUrl homePage)
    : QDialog{owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowStaysOnTopHint},
      owner_{owner},
      effects_{effects},
      homePage_{std::move(homePage)} {
  setObjectName(QStringLiteral("Form2"));
  // Closing deletes the window, so it must be created with new, and pointers to it end there.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(toPixels(layout::aboutWidth, layout::aboutHeight));
  setFont(interfaceFont(9));

  auto* panel = new QFrame{this};
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(0, 0, width(), height());
  panel->setFocusPolicy(Qt::StrongFocus);
  setBackground(panel, white);

  auto* icon = label(panel, layout::aboutIcon);
  icon->setPixmap(picture(":/nomorika/icon-32", {32, 32}));
  icon->setAlignment(Qt::AlignCenter);
  auto* title = label(panel, layout::aboutTitle);
  // The label already has its geometry here, so its size can choose the size of the picture.
  title->setPixmap(picture(":/nomorika/title", title->size()));
  setBackground(title, grey);

  auto* version = label(panel, layout::aboutVersion);
  version->setObjectName(QStringLiteral("Label3"));
  version->setText(QStringLiteral("Ver 2.04"));
  version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* author = author_ = label(panel, layout::aboutAuthor);
  author->setObjectName(QStringLiteral("Label2"));
  author->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  new EtchedLine{panel, px(layout::aboutLineLeft), px(layout::aboutLineY),
                 px(layout::aboutLineRight - layout::aboutLineLeft)};

  linkFrame_ = new QFrame{panel};
  linkFrame_->setObjectName(QStringLiteral("Frame1"));
  linkFrame_->setGeometry(toPixels(layout::aboutLinkFrame));
  // Without tracking, moves arrive only while a button is held, and hovering would not change the
  // colour.
  linkFrame_->setMouseTracking(true);
  linkFrame_->installEventFilter(this);
  setBackground(linkFrame_, white);

  link_ = label(linkFrame_, layout::aboutLink);
  link_->setObjectName(QStringLiteral("Label1"));
  link_->setText(homePage_.toString());
  link_->setAlignment(Qt::AlignCenter);
  QFont linkFont = interfaceFont(9.75);
  linkFont.setUnderline(true);
  link_->setFont(linkFont);
  link_->setCursor(linkCursor());
  link_->setMouseTracking(true);
  link_->installEventFilter(this);
  setTextColour(link_, blue);

  auto* ok = new QPushButton{QStringLiteral("OK"), panel};
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(toPixels(layout::aboutOk));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // Must come after author_ and link_ are created, since it writes to both.
  retranslate();
  setTabOrder(panel, ok);
  // The panel takes the focus at first and Tab leads on to OK; Enter still presses OK, as the
  // panel lets the key pass up to the dialog and OK is the default button.
  panel->setFocus();
}

// The OK button arrives here through accept and the title bar's close button through reject, so
// both give the owner back its input. The owner must not be null.
void AboutWindow::done(int result) {
  owner_->setEnabled(true);  // before this window goes, on every way out
  QDialog::done(result);
}

void AboutWindow::retranslate() {
  setWindowTitle(tr("バージョン情報"));
  author_->setText(tr("Copyright © 2026 nomorika-loan の開発者"));
  link_->setToolTip(tr("作者のホームページへ移動します。"));
}

void AboutWindow::changeEvent(QEvent* event) {
  // Other changes come here too, such as the font set in the constructor before author_ and link_
  // exist, so only a language change may touch them.
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  // The link turns red under the pointer and blue again only once the
  // pointer crosses the frame's margin on its way out.
  if (event->type() == QEvent::MouseMove && watched == link_) {
    setTextColour(link_, red);
    return true;  // unhandled, the move would pass on to the frame and turn it blue again
  }
  if (event->type() == QEvent::MouseMove && watched == linkFrame_) setTextColour(link_, blue);
  if (watched == link_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The label keeps the mouse while a button is down, so a release outside still arrives here;
    // the rectangle test lets a user drag off the link to call the click off.
    if (mouse->button() == Qt::LeftButton && link_->rect().contains(mouse->position().toPoint())) openHomePage();
  }
  return QDialog::eventFilter(watched, event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would take Escape as reject and close the window; other keys keep their usual meaning.
  if (event->key() == Qt::Key_Escape) return;  // there is no cancel button
  QDialog::keyPressEvent(event);
}

void AboutWindow::openHomePage() {
  // The beep is the only sign to the user that the page could not be opened.
  if (!effects_.openUrl(homePage_)) effects_.beep();
}

}  // namespace nomorika::ui

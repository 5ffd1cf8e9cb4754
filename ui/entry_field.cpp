#include "ui/entry_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/style.h"
#include "ui/text_fitting.h"

namespace nomorika::ui {
namespace {

bool isDigitCode(int code) { return code >= '0' && code <= '9'; }

// Keys that move the caret or edit by themselves are not typed characters,
// whatever text a platform attaches to them.
bool isNavigationOrEditingKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Backspace:
      return true;
    default:
      return false;
  }
}

// The character's single-byte code, or -1 for anything wider.
int characterCode(QChar c) { return c.unicode() > 0xFF ? -1 : c.unicode(); }

bool isDigitsAndCommas(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= '0' && c <= '9') || c == ','; });
}

QString digitsOf(QString text) { return text.remove(','); }

// QLineEdit's own space between the frame's contents and the text, and the caret.
constexpr int lineEditMargin = 2, caretWidth = 1;

}  // namespace

EntryField::EntryField(Kind kind, std::function<void()> beep, QWidget* parent)
    : QLineEdit{parent}, kind_{kind}, beep_{beep ? std::move(beep) : [] { QApplication::beep(); }} {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(typingLimit());
  setFont(interfaceFont(14.25));
  baseFont_ = font();
  // Keys must arrive as single-byte characters, not through an input method.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  connect(this, &QLineEdit::textChanged, this, &EntryField::onFieldChange);
}

int EntryField::typingLimit() const {
  switch (kind_) {
    case Kind::Amount:
      return 13;
    case Kind::Term:
      return 2;
    case Kind::Rate:
      return 6;
  }
  return 0;
}

int EntryField::onFieldChar(int code) const {
  constexpr int backspaceCode = 8;
  if (code == backspaceCode) return code;
  if (kind_ == Kind::Rate && code == '.') return code;
  return isDigitCode(code) ? code : 0;
}

void EntryField::onFieldKeyDown(int key) {
  if (key == Qt::Key_Delete) clearAll();
}

void EntryField::onFieldChange() {
  if (kind_ != Kind::Rate) {
    setCursorPosition(static_cast<int>(text().size()));
    // A text of digits and commas is regrouped from its digits, wherever
    // an edit left its commas; any other text is kept as it is.
    QString shown = text();
    QString source = isDigitsAndCommas(shown) ? digitsOf(shown) : shown;
    Pattern pattern = kind_ == Kind::Amount ? amountFieldPattern : termFieldPattern;
    QString rendered = QString::fromStdString(renderPattern(source.toStdString(), pattern));
    // QLineEdit cuts even setText() to its maximum length, so the limit makes
    // room for the rendered text first; afterwards it is what the user may
    // type up to, and never below what the field already shows.
    int renderedLength = static_cast<int>(rendered.size());
    if (renderedLength > maxLength()) setMaxLength(renderedLength);
    setText(rendered);  // runs this handler once more, on a text that renders to itself
    setMaxLength(std::max(typingLimit(), static_cast<int>(text().size())));
  }
  if (!restoring_) history_.record(text());
  fitFont();
}

void EntryField::clearAll() {
  setText({});
  history_.reset();
}

void EntryField::pasteFromClipboard(QClipboard::Mode mode) {
  int start = hasSelectedText() ? selectionStart() : cursorPosition();
  pasteText(QGuiApplication::clipboard()->text(mode), start, hasSelectedText() ? selectionLength() : 0);
}

void EntryField::undoEdit() {
  if (auto text = history_.undo()) restore(*text);
}

void EntryField::redoEdit() {
  if (auto text = history_.redo()) restore(*text);
}

std::unique_ptr<QMenu> EntryField::createContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  // Qt's own captions, so they read as in every other field.
  auto add = [&](const char* caption, QKeySequence shortcut, bool enabled, auto slot) {
    QString text = QCoreApplication::translate("QLineEdit", caption);
    if (!shortcut.isEmpty()) text += '\t' + shortcut.toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, slot);
  };
  bool selected = hasSelectedText();
  add("&Undo", QKeySequence::Undo, canUndo(), &EntryField::undoEdit);
  add("&Redo", QKeySequence::Redo, canRedo(), &EntryField::redoEdit);
  menu->addSeparator();
  add("Cu&t", QKeySequence::Cut, selected, &QLineEdit::cut);
  add("&Copy", QKeySequence::Copy, selected, &QLineEdit::copy);
  add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { pasteFromClipboard(); });
  add("Delete", {}, selected, &QLineEdit::del);
  menu->addSeparator();
  add("Select All", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
  return menu;
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  onFieldKeyDown(event->key());
  event->accept();
  if (event->matches(QKeySequence::Paste)) return pasteFromClipboard();
  if (event->matches(QKeySequence::Undo)) return undoEdit();
  // Ctrl+Y redoes as well where the platform's redo is Ctrl+Shift+Z.
  bool isCtrlY = event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier;
  if (event->matches(QKeySequence::Redo) || isCtrlY) return redoEdit();
  bool isEditingShortcut = event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
                           event->matches(QKeySequence::SelectAll);
  bool isCharacter = !event->text().isEmpty() && !isNavigationOrEditingKey(event->key());
  if (isCharacter && !isEditingShortcut) return type(event->text());
  QLineEdit::keyPressEvent(event);
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
  // Compose and dead keys commit here even with the input method off; their
  // characters pass the same filter as typed ones, and nothing is shown
  // half-composed.
  type(event->commitString());
  event->accept();
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) { createContextMenu()->exec(event->globalPos()); }

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection, where the press put the caret.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFromClipboard(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EntryField::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return event->ignore();
  event->setDropAction(Qt::CopyAction);
  event->accept();
  pasteText(event->mimeData()->text(), cursorPositionAt(event->position().toPoint()), 0);
}

void EntryField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  fitFont();
}

void EntryField::type(const QString& characters) {
  for (QChar c : characters) {
    if (onFieldChar(characterCode(c)) == 0 || c == QChar{8}) continue;
    if (kind_ != Kind::Rate && !holdsWithinLimit(withInserted(QString{c}))) continue;
    insert(QString{c});
  }
}

void EntryField::pasteText(const QString& pasted, int position, int replacedLength) {
  QString piece = pasted.trimmed();
  if (piece.isEmpty()) return;
  QString after = text().replace(position, replacedLength, piece);
  if (!isPastable(piece) || !holdsWithinLimit(after)) {
    beep_();
    return;
  }
  setMaxLength(std::max(typingLimit(), static_cast<int>(after.size())));
  setText(after);
  if (kind_ == Kind::Rate) setCursorPosition(position + static_cast<int>(piece.size()));
}

QString EntryField::withInserted(const QString& piece) const {
  int start = hasSelectedText() ? selectionStart() : cursorPosition();
  return text().replace(start, hasSelectedText() ? selectionLength() : 0, piece);
}

bool EntryField::holdsWithinLimit(const QString& text) const {
  if (kind_ == Kind::Rate) {
    return text.size() <= typingLimit() &&
           std::all_of(text.begin(), text.end(), [this](QChar c) { return onFieldChar(characterCode(c)) != 0; });
  }
  int digitLimit = kind_ == Kind::Amount ? 10 : 2;
  return isDigitsAndCommas(text) && digitsOf(text).size() <= digitLimit;
}

bool EntryField::isPastable(const QString& piece) const {
  if (kind_ == Kind::Rate) return holdsWithinLimit(piece);
  QString digits = digitsOf(piece);
  bool commasWhereGroupingPutsThem = kind_ == Kind::Amount && piece.toStdString() == withGrouping(digits.toStdString());
  return isDigitsAndCommas(piece) && (piece == digits || commasWhereGroupingPutsThem);
}

void EntryField::restore(const QString& text) {
  restoring_ = true;
  setText(text);
  restoring_ = false;
  setCursorPosition(static_cast<int>(text.size()));
}

int EntryField::textRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  QMargins margins = textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin - caretWidth;
}

void EntryField::fitFont() {
  QFont fitting = fittingFont(baseFont_, text(), textRoom());
  if (fitting != font()) setFont(fitting);
}

}  // namespace nomorika::ui

#include "ui/entry_field.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/style.h"

namespace nomorika::ui {
namespace {

constexpr int backspaceCode = 8;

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
      return true;
    default:
      return false;
  }
}

// The typed character's single-byte code, or -1 for anything wider.
int characterCode(const QString& text) {
  if (text.size() != 1 || text[0].unicode() > 0xFF) return -1;
  return text[0].unicode();
}

}  // namespace

EntryField::EntryField(Kind kind, QWidget* parent) : QLineEdit{parent}, kind_{kind} {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(typingLimit());
  setFont(interfaceFont(14.25));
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
  if (code == backspaceCode) return code;
  if (kind_ == Kind::Rate && code == '.') return code;
  return isDigitCode(code) ? code : 0;
}

void EntryField::onFieldKeyDown(int key) {
  if (key == Qt::Key_Delete) setText({});
}

void EntryField::onFieldChange() {
  if (kind_ == Kind::Rate) return;
  setCursorPosition(static_cast<int>(text().size()));
  Pattern pattern = kind_ == Kind::Amount ? amountFieldPattern : termFieldPattern;
  QString rendered = QString::fromStdString(renderPattern(text().toStdString(), pattern));
  // QLineEdit cuts even setText() to its maximum length, so the limit makes
  // room for the rendered text first; afterwards it is what the user may type
  // up to, and never below what the field already shows.
  int renderedLength = static_cast<int>(rendered.size());
  if (renderedLength > maxLength()) setMaxLength(renderedLength);
  setText(rendered);  // runs this handler once more, on a text that renders to itself
  setMaxLength(std::max(typingLimit(), static_cast<int>(text().size())));
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  onFieldKeyDown(event->key());
  bool isCharacter = !event->text().isEmpty() && !isNavigationOrEditingKey(event->key());
  if (isCharacter && onFieldChar(characterCode(event->text())) == 0) {
    event->accept();  // dropped
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace nomorika::ui

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "money/pattern.h"
#include "ui/edit_history.h"

class QMenu;

namespace nomorika::ui {

// A one-line numeric entry: drops characters the calculations cannot read,
// takes a paste whole or not at all, empties itself on Delete and, for
// amounts and terms, regroups its text after every change.
class EntryField : public QLineEdit {
 public:
  enum class Kind { Amount, Term, Rate };

  // `beep` sounds for a refused paste; by default the system's.
  explicit EntryField(Kind kind, std::function<void()> beep = {}, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  // How many characters, grouping commas included, the user may type.
  int typingLimit() const;

  // The character code if the field accepts it, else 0.
  int onFieldChar(int code) const;
  // Runs before the key's own effect.
  void onFieldKeyDown(int key);
  // Runs after every change of the text.
  void onFieldChange();

  // Empties the field and forgets its edits.
  void clearAll();
  // Inserts the clipboard's text over the selection if the field's text stays
  // one it can hold; otherwise beeps and keeps the text.
  void pasteFromClipboard(QClipboard::Mode mode = QClipboard::Clipboard);
  void undoEdit();
  void redoEdit();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

  // The field's context menu, its paste, undo and redo the field's own.
  std::unique_ptr<QMenu> createContextMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Inserts each character that the filter takes and that keeps the field
  // within its digits.
  void type(const QString& characters);
  void pasteText(const QString& pasted, int position, int replacedLength);
  QString withInserted(const QString& piece) const;
  bool holdsWithinLimit(const QString& text) const;
  bool isPastable(const QString& piece) const;
  void restore(const QString& text);
  // The pixels the text has between the frame's inner margins.
  int textRoom() const;
  void fitFont();

  Kind kind_;
  std::function<void()> beep_;
  EditHistory history_;
  QFont baseFont_;
  bool restoring_ = false;
};

}  // namespace nomorika::ui

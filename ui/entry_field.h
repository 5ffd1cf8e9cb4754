#pragma once

#include <QLineEdit>

#include "money/pattern.h"

namespace nomorika::ui {

// A one-line numeric entry: drops characters the calculations cannot read,
// empties itself on Delete and, for amounts and terms, regroups its text
// after every change.
class EntryField : public QLineEdit {
 public:
  enum class Kind { Amount, Term, Rate };

  explicit EntryField(Kind kind, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  // How many characters, grouping commas included, the user may type or paste.
  int typingLimit() const;

  // The character code if the field accepts it, else 0.
  int onFieldChar(int code) const;
  // Runs before the key's own effect.
  void onFieldKeyDown(int key);
  // Runs after every change of the text.
  void onFieldChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace nomorika::ui

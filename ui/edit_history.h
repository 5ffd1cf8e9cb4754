#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace nomorika::ui {

// The texts a field has shown after each edit, for its undo and redo. A
// field keeps its own rather than QLineEdit's, which regrouping would mix
// with its own replacements of the text.
class EditHistory {
 public:
  void record(const QString& text) {
    if (texts_[at_] == text) return;
    texts_.erase(texts_.begin() + at_ + 1, texts_.end());
    texts_.append(text);
    ++at_;
  }
  void reset() {
    texts_ = {QString{}};
    at_ = 0;
  }
  bool canUndo() const { return at_ > 0; }
  bool canRedo() const { return at_ + 1 < texts_.size(); }
  std::optional<QString> undo() { return canUndo() ? std::optional{texts_[--at_]} : std::nullopt; }
  std::optional<QString> redo() { return canRedo() ? std::optional{texts_[++at_]} : std::nullopt; }

 private:
  QStringList texts_{QString{}};
  qsizetype at_ = 0;
};

}  // namespace nomorika::ui

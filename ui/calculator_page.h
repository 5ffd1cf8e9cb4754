#pragma once

#include <QKeySequence>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "methods/methods.h"
#include "ui/entry_field.h"
#include "ui/platform.h"
#include "ui/result_figure.h"
#include "ui/schedule/loan_snapshot.h"

class QFrame;
class QLabel;
class QPushButton;

namespace nomorika::ui {

struct InputRow {
  const char* caption;
  const char* fieldName;
  EntryField::Kind kind;
  const char* tooltip;
};

struct ResultRow {
  const char* caption;
  const char* labelName;
  const char* tooltip;
};

// One tab page: its rows, its buttons' names and the method behind 実行,
// which receives the texts of the page's fields, top to bottom.
struct PageDefinition {
  const char* tabCaption;
  const char* tooltip;
  std::array<std::optional<InputRow>, 4> inputRows;  // an empty row leaves its place free
  std::array<ResultRow, 3> resultRows;
  const char* runButtonName;
  const char* clearButtonName;
  const char* quitButtonName;
  Outcome (*method)(const std::vector<std::string>& fieldTexts);
  Method scheduleMethod;
};

// 消去's shortcut; 実行 takes Ctrl+Return and Ctrl+Enter.
inline const QKeySequence clearShortcut{Qt::CTRL | Qt::Key_L};
// 終了's: the platform's quit, Ctrl+Q where the platform has none.
inline QKeySequence quitShortcut() {
  return QKeySequence::keyBindings(QKeySequence::Quit).value(0, Qt::CTRL | Qt::Key_Q);
}

class CalculatorPage : public QWidget {
  Q_OBJECT

 public:
  CalculatorPage(const PageDefinition& definition, const PlatformEffects& effects, QWidget* parent = nullptr);

  const std::vector<EntryField*>& fields() const { return fields_; }

  // The page's texts for a schedule, or nothing when its method refuses them.
  std::optional<LoanSnapshot> snapshot() const;

  // 実行: the method's three texts into the result labels, or a beep.
  void calculate();
  // The texts into the page's fields, top to bottom, then 実行.
  void calculateWith(const QStringList& texts);
  // 消去: every field and result emptied; a beep if all were empty already.
  void clear();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A row's caption and unit, each fitted into the room before the next column.
  struct Captions {
    QLabel* caption;
    QLabel* unit;
    const char* captionText;
    const char* unitText;
  };
  struct Button {
    QPushButton* button;
    const char* caption;
    const char* tooltip;
    QKeySequence shortcut;
  };

  std::vector<std::string> fieldTexts() const;
  void addInputRow(QWidget* area, const InputRow& row, int y);
  ResultFigure* addResultRow(QWidget* area, const ResultRow& row, int y);
  QPushButton* addButton(QWidget* panel, const char* name, const char* caption, const char* tooltip, int y,
                         QKeySequence shortcut);
  void retranslate();

  PageDefinition definition_;
  PlatformEffects effects_;  // a copy: no tie to the owner's lifetime
  QFrame* panel_ = nullptr;
  std::vector<EntryField*> fields_;
  std::vector<const InputRow*> inputRows_;  // the fields' rows, in the fields' order
  std::array<ResultFigure*, 3> results_{};
  std::vector<Captions> captions_;
  std::vector<Button> buttons_;
};

}  // namespace nomorika::ui

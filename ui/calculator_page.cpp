#include "ui/calculator_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "ui/geometry.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

QWidget* colouredArea(QWidget* parent, TwipRect place, QRgb colour) {
  auto* area = new QWidget{parent};
  area->setGeometry(toPixels(place));
  setBackground(area, colour);
  return area;
}

QLabel* caption(QWidget* area, const QString& text, QRgb colour, int x, int boxY) {
  auto* label = new QLabel{text, area};
  label->setFont(interfaceFont(12));
  setTextColour(label, colour);
  label->move(px(x), px(boxY + layout::captionBelowBox));
  label->adjustSize();
  return label;
}

const char* unitOf(EntryField::Kind kind) {
  switch (kind) {
    case EntryField::Kind::Amount:
      return "円";
    case EntryField::Kind::Term:
      return "年";
    case EntryField::Kind::Rate:
      return "％";
  }
  return "";
}

}  // namespace

CalculatorPage::CalculatorPage(const PageDefinition& definition, const PlatformEffects& effects, QWidget* parent)
    : QWidget{parent}, definition_{definition}, effects_{effects} {
  setBackground(this, grey);

  auto* panel = panel_ = new QFrame{this};
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(toPixels(layout::pagePanel));
  panel->setToolTip(QString::fromUtf8(definition.tooltip));
  setBackground(panel, navy);

  auto* pageArea = colouredArea(panel, layout::pageArea, olive);
  auto* inputArea = colouredArea(pageArea, layout::inputArea, inputBlue);
  for (std::size_t i = 0; i < definition.inputRows.size(); ++i) {
    if (definition.inputRows[i]) addInputRow(inputArea, *definition.inputRows[i], layout::inputRowY[i]);
  }
  auto* resultArea = colouredArea(pageArea, layout::resultArea, resultPink);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    results_[i] = addResultRow(resultArea, definition.resultRows[i], layout::resultRowY[i]);
  }

  // The buttons take no focus, so the keyboard reaches them by shortcuts, which
  // act on the page shown alone: a hidden page's buttons match no key.
  auto* quit = addButton(panel, definition.quitButtonName, "終了", "プログラムを終了します。", layout::quitButtonY);
  quit->setShortcut(quitShortcut());
  connect(quit, &QPushButton::clicked, this, [this] { effects_.quit(); });
  auto* clear = addButton(panel, definition.clearButtonName, "消去", "データを全て消去します。", layout::clearButtonY);
  clear->setShortcut(clearShortcut);
  connect(clear, &QPushButton::clicked, this, &CalculatorPage::clear);
  auto* run = addButton(panel, definition.runButtonName, "実行", "計算を実行します。", layout::runButtonY);
  run->setShortcut(Qt::CTRL | Qt::Key_Return);
  connect(new QShortcut{Qt::CTRL | Qt::Key_Enter, run}, &QShortcut::activated, run, &QPushButton::click);
  connect(run, &QPushButton::clicked, this, &CalculatorPage::calculate);
  QPalette palette = run->palette();
  palette.setColor(QPalette::Button, QColor{paleYellow});
  run->setPalette(palette);
}

void CalculatorPage::resizeEvent(QResizeEvent* event) {
  // The toolkit's tab row is taller than the one the layout was drawn for:
  // the panel keeps its width and its margin below and gives up the
  // difference at its top.
  QRect place = toPixels(layout::pagePanel);
  int bottom = height() - px(layout::pagePanelMarginBelow);
  place.setTop(std::max(0, std::min(place.top(), bottom - place.height())));
  place.setBottom(bottom - 1);
  panel_->setGeometry(place);
  QWidget::resizeEvent(event);
}

void CalculatorPage::addInputRow(QWidget* area, const InputRow& row, int y) {
  auto* field = new EntryField{row.kind, effects_.beep, area};
  field->setObjectName(QString::fromUtf8(row.fieldName));
  field->setToolTip(QString::fromUtf8(row.tooltip));
  field->setGeometry(px(layout::boxX), px(y), px(layout::boxWidth), px(layout::boxHeight));
  caption(area, QString::fromUtf8(row.caption), red, layout::captionX, y)->setBuddy(field);
  caption(area, QString::fromUtf8(unitOf(row.kind)), red, layout::unitX, y);
  fields_.push_back(field);
}

ResultFigure* CalculatorPage::addResultRow(QWidget* area, const ResultRow& row, int y) {
  auto* label = new ResultFigure{QString::fromUtf8(row.caption), area};
  label->setObjectName(QString::fromUtf8(row.labelName));
  label->setToolTip(QString::fromUtf8(row.tooltip));
  label->setGeometry(px(layout::boxX), px(y), px(layout::boxWidth), px(layout::boxHeight));
  caption(area, QString::fromUtf8(row.caption), navy, layout::captionX, y);
  caption(area, QStringLiteral("円"), navy, layout::unitX, y);
  return label;
}

QPushButton* CalculatorPage::addButton(QWidget* panel, const char* name, const char* caption, const char* tooltip,
                                       int y) {
  auto* button = new QPushButton{QString::fromUtf8(caption), panel};
  button->setObjectName(QString::fromUtf8(name));
  button->setToolTip(QString::fromUtf8(tooltip));
  button->setFont(interfaceFont(11.25));
  button->setGeometry(px(layout::buttonX), px(y), px(layout::buttonWidth), px(layout::buttonHeight));
  button->setFocusPolicy(Qt::NoFocus);  // out of the Tab order; the caret stays in its field
  button->setAutoDefault(false);
  return button;
}

std::vector<std::string> CalculatorPage::fieldTexts() const {
  std::vector<std::string> texts;
  for (const EntryField* field : fields_) texts.push_back(field->text().toStdString());
  return texts;
}

std::optional<LoanSnapshot> CalculatorPage::snapshot() const {
  std::vector<std::string> texts = fieldTexts();
  if (!definition_.method(texts)) return std::nullopt;
  if (texts.size() == 3) return LoanSnapshot{definition_.scheduleMethod, texts[0], "", texts[1], texts[2]};
  return LoanSnapshot{definition_.scheduleMethod, texts[0], texts[1], texts[2], texts[3]};
}

void CalculatorPage::calculate() {
  Outcome outcome = definition_.method(fieldTexts());
  if (!outcome) {
    effects_.beep();
    return;
  }
  for (std::size_t i = 0; i < results_.size(); ++i) results_[i]->showFigure(QString::fromStdString((*outcome)[i]));
}

void CalculatorPage::calculateWith(const QStringList& texts) {
  for (std::size_t i = 0; i < fields_.size() && i < std::size_t(texts.size()); ++i) {
    fields_[i]->setText(texts[qsizetype(i)]);
  }
  calculate();
}

void CalculatorPage::clear() {
  bool fieldsEmpty = std::all_of(fields_.begin(), fields_.end(), [](auto* f) { return f->text().isEmpty(); });
  bool resultsEmpty = std::all_of(results_.begin(), results_.end(), [](auto* r) { return r->text().isEmpty(); });
  if (fieldsEmpty && resultsEmpty) effects_.beep();
  for (EntryField* field : fields_) field->clearAll();
  for (ResultFigure* result : results_) result->showFigure({});
}

}  // namespace nomorika::ui

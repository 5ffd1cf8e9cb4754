/*
 * Builds a calculator page from a PageDefinition and runs its calculation. The definition supplies
 * the rows, names and method, so pages can differ by data and share this code. Texts go from the
 * fields, in row order, to the method, and its outcome goes to the result figures in their order;
 * refused input gives a beep. The widgets are created without words, and retranslate fills them
 * from stored source texts at the end of the constructor and at a language change.
 */
#include "ui/calculator_page.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "ui/geometry.h"
#include "ui/style.h"
#include "ui/text_fitting.h"

namespace nomorika::ui {
namespace {

QWidget* colouredArea(QWidget* parent, TwipRect place, QRgb colour) {
  auto* area = new QWidget{parent};
  area->setGeometry(toPixels(place));
  setBackground(area, colour);
  return area;
}

// Takes the y of the row's box and lowers the label by a fixed offset to line up with it. The
// label stays empty until setFittingText gives it text and size.
QLabel* caption(QWidget* area, QRgb colour, int x, int boxY) {
  auto* label = new QLabel{area};
  label->setFont(interfaceFont(12));
  setTextColour(label, colour);
  label->move(px(x), px(boxY + layout::captionBelowBox));
  return label;
}

// The text at the captions' size where it fits before the next column, else smaller.
void setFittingText(QLabel* label, const QString& text, int room) {
  label->setText(text);
  label->setFont(fittingFont(interfaceFont(12), text, room));
  // No layout manages these labels, so they have to be resized to the new text and font here.
  label->adjustSize();
}

// Returns source text for tr() to translate later. The context is spelled out because this
// function is outside the class, and it must match the class's own.
constexpr const char* unitOf(EntryField::Kind kind) {
  switch (kind) {
    case EntryField::Kind::Amount:
      return QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "円");
    case EntryField::Kind::Term:
      return QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "年");
    case EntryField::Kind::Rate:
      return QT_TRANSLATE_NOOP("nomorika::ui::CalculatorPage", "％");
  }
  return "";
}

constexpr const char* yen = unitOf(EntryField::Kind::Amount);

}  // namespace

CalculatorPage::CalculatorPage(const PageDefinition& definition, const PlatformEffects& effects, QWidget* parent)
    : QWidget{parent}, definition_{definition}, effects_{effects} {
  setBackground(this, grey);

  auto* panel = panel_ = new QFrame{this};
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(toPixels(layout::pagePanel));
  setBackground(panel, navy);

  auto* pageArea = colouredArea(panel, layout::pageArea, olive);
  auto* inputArea = colouredArea(pageArea, layout::inputArea, inputBlue);
  // A missing row leaves its place blank, because y comes from the row's index, but fields_ gets
  // no gap for it.
  for (std::size_t i = 0; i < definition_.inputRows.size(); ++i) {
    if (definition_.inputRows[i]) addInputRow(inputArea, *definition_.inputRows[i], layout::inputRowY[i]);
  }
  auto* resultArea = colouredArea(pageArea, layout::resultArea, resultPink);
  for (std::size_t i = 0; i < results_.size(); ++i) {
    results_[i] = addResultRow(resultArea, definition_.resultRows[i], layout::resultRowY[i]);
  }

  // The buttons take no focus, so the keyboard reaches them by shortcuts, which
  // act on the page shown alone: a hidden page's buttons match no key.
  auto* quit = addButton(panel, definition.quitButtonName, QT_TR_NOOP("終了"), QT_TR_NOOP("プログラムを終了します。"),
                         layout::quitButtonY, quitShortcut());
  connect(quit, &QPushButton::clicked, this, [this] { effects_.quit(); });
  auto* clear = addButton(panel, definition.clearButtonName, QT_TR_NOOP("消去"), QT_TR_NOOP("データを全て消去します。"),
                          layout::clearButtonY, clearShortcut);
  connect(clear, &QPushButton::clicked, this, &CalculatorPage::clear);
  auto* run = addButton(panel, definition.runButtonName, QT_TR_NOOP("実行"), QT_TR_NOOP("計算を実行します。"),
                        layout::runButtonY, Qt::CTRL | Qt::Key_Return);
  // The keypad's Enter is a separate key, and the button's own shortcut is already taken by
  // Return.
  connect(new QShortcut{Qt::CTRL | Qt::Key_Enter, run}, &QShortcut::activated, run, &QPushButton::click);
  connect(run, &QPushButton::clicked, this, &CalculatorPage::calculate);
  QPalette palette = run->palette();
  palette.setColor(QPalette::Button, QColor{paleYellow});
  run->setPalette(palette);
  // Comes last, as it gives texts, fonts and shortcuts to the widgets collected above.
  retranslate();
}

void CalculatorPage::retranslate() {
  panel_->setToolTip(tr(definition_.tooltip));
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setToolTip(tr(inputRows_[i]->tooltip));
  for (std::size_t i = 0; i < results_.size(); ++i) {
    const ResultRow& row = definition_.resultRows[i];
    results_[i]->setCaption(tr(row.caption));
    results_[i]->setToolTip(tr(row.tooltip));
  }
  for (const Captions& row : captions_) {
    // The room ends where the box begins, so a long translation shrinks instead of running under
    // it.
    setFittingText(row.caption, tr(row.captionText), px(layout::boxX - layout::captionX));
    setFittingText(row.unit, tr(row.unitText), px(layout::inputArea.width - layout::unitX));
  }
  for (const Button& b : buttons_) {
    b.button->setText(tr(b.caption));
    b.button->setShortcut(b.shortcut);  // a new text takes its mnemonic, none, for the shortcut
    // The style's margin is taken off on both sides, leaving the width the text can use.
    int room = px(layout::buttonWidth) - 2 * b.button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    b.button->setFont(fittingFont(interfaceFont(11.25), b.button->text(), room));
    b.button->setToolTip(tr(b.tooltip));
  }
}

void CalculatorPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void CalculatorPage::resizeEvent(QResizeEvent* event) {
  // The toolkit's tab row is taller than the one the layout was drawn for:
  // the panel keeps its width and its margin below and gives up the
  // difference at its top.
  QRect place = toPixels(layout::pagePanel);
  int bottom = height() - px(layout::pagePanelMarginBelow);
  // Take a panel 300 high at top 10 with a margin of 10 below. In a page 320 high it stays put; at
  // 312 its top moves to 2 and the height is kept; at 305 the top stops at 0 and the panel shrinks
  // to 295.
  place.setTop(std::max(0, std::min(place.top(), bottom - place.height())));
  // QRect counts its bottom as the last row inside, hence one less than the edge.
  place.setBottom(bottom - 1);
  panel_->setGeometry(place);
  QWidget::resizeEvent(event);
}

// Adds to fields_ and inputRows_ together, since retranslate pairs them by index. The address of
// the row is kept, so the row must stay in place as long as the page lives.
void CalculatorPage::addInputRow(QWidget* area, const InputRow& row, int y) {
  auto* field = new EntryField{row.kind, effects_.beep, area};
  field->setObjectName(QString::fromUtf8(row.fieldName));
  field->setGeometry(px(layout::boxX), px(y), px(layout::boxWidth), px(layout::boxHeight));
  QLabel* label = caption(area, red, layout::captionX, y);
  label->setBuddy(field);
  captions_.push_back({label, caption(area, red, layout::unitX, y), row.caption, unitOf(row.kind)});
  fields_.push_back(field);
  inputRows_.push_back(&row);
}

ResultFigure* CalculatorPage::addResultRow(QWidget* area, const ResultRow& row, int y) {
  auto* label = new ResultFigure{{}, area};
  label->setObjectName(QString::fromUtf8(row.labelName));
  label->setGeometry(px(layout::boxX), px(y), px(layout::boxWidth), px(layout::boxHeight));
  captions_.push_back(
      {caption(area, navy, layout::captionX, y), caption(area, navy, layout::unitX, y), row.caption, yen});
  return label;
}

// The words and the shortcut are only stored here; retranslate applies them.
QPushButton* CalculatorPage::addButton(QWidget* panel, const char* name, const char* caption, const char* tooltip,
                                       int y, QKeySequence shortcut) {
  auto* button = new QPushButton{panel};
  button->setObjectName(QString::fromUtf8(name));
  buttons_.push_back({button, caption, tooltip, shortcut});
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
  // The method is run just to learn whether it accepts the texts; its figures are dropped.
  if (!definition_.method(texts)) return std::nullopt;
  // Three fields are amount, term and rate, with the bonus part passed as empty text. With four,
  // the bonus part comes second, so a page needs three or four input rows.
  if (texts.size() == 3) return LoanSnapshot{definition_.scheduleMethod, texts[0], "", texts[1], texts[2]};
  return LoanSnapshot{definition_.scheduleMethod, texts[0], texts[1], texts[2], texts[3]};
}

// A refusal leaves the earlier results in place. The outcome must hold a text for each result row,
// as both are read by the same index.
void CalculatorPage::calculate() {
  Outcome outcome = definition_.method(fieldTexts());
  if (!outcome) {
    effects_.beep();
    return;
  }
  for (std::size_t i = 0; i < results_.size(); ++i) results_[i]->showFigure(QString::fromStdString((*outcome)[i]));
}

// Surplus texts are ignored, and fields beyond the end of a short list keep what they hold.
void CalculatorPage::calculateWith(const QStringList& texts) {
  for (std::size_t i = 0; i < fields_.size() && i < std::size_t(texts.size()); ++i) {
    fields_[i]->setText(texts[qsizetype(i)]);
  }
  calculate();
}

// The beep says there was nothing to clear, so the check has to be made before the fields are
// emptied.
void CalculatorPage::clear() {
  bool fieldsEmpty = std::all_of(fields_.begin(), fields_.end(), [](auto* f) { return f->text().isEmpty(); });
  bool resultsEmpty = std::all_of(results_.begin(), results_.end(), [](auto* r) { return r->text().isEmpty(); });
  if (fieldsEmpty && resultsEmpty) effects_.beep();
  for (EntryField* field : fields_) field->clearAll();
  for (ResultFigure* result : results_) result->showFigure({});
}

}  // namespace nomorika::ui

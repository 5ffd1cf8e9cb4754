/*
 * Shows one result at the size of baseFont_, or smaller where the label is too narrow, and keeps
 * the accessible name in step with it. New text, a resize and a new base size all end in fitFont;
 * new text, caption, unit or interface language end in updateAccessibleName. baseFont_ holds the
 * wanted size, while the label's own font may be a reduced one.
 */
#include "ui/result_figure.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "ui/style.h"
#include "ui/text_fitting.h"

namespace nomorika::ui {

ResultFigure::ResultFigure(QString caption, QWidget* parent) : QLabel{parent}, caption_{std::move(caption)} {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFont(interfaceFont(14.25));
  baseFont_ = font();
  // The indent a framed label takes from its font, kept when the font shrinks.
  setIndent(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
  setTextInteractionFlags(Qt::TextSelectableByMouse);  // figures can be copied
  setBackground(this, paleYellow);
  showFigure({});
}

void ResultFigure::showFigure(const QString& figure) {
  // The text goes in first, since both calls below read text().
  setText(figure);
  updateAccessibleName();
  fitFont();
}

void ResultFigure::setCaption(QString caption) {
  caption_ = std::move(caption);
  updateAccessibleName();
}

void ResultFigure::setUnit(QString unit) {
  unit_ = std::move(unit);
  updateAccessibleName();
}

void ResultFigure::updateAccessibleName() {
  // An unset unit is looked up on each call and so follows a language change; one set to an empty
  // string stays empty.
  QString unit = unit_.value_or(tr("円"));
  // A figure without a unit (a mark such as 最安) is read without one.
  if (!unit.isEmpty()) unit.prepend(' ');
  setAccessibleName(text().isEmpty() ? caption_ : caption_ + ' ' + text() + unit);
}

void ResultFigure::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) updateAccessibleName();
  QLabel::changeEvent(event);
}

void ResultFigure::setFigurePoints(double points) {
  baseFont_.setPointSizeF(points);
  setFont(baseFont_);
  fitFont();
}

std::unique_ptr<QMenu> ResultFigure::createContextMenu() {
  auto menu = std::make_unique<QMenu>(this);
  QAction* copy = menu->addAction(tr("コピー"));
  copy->setEnabled(!text().isEmpty());
  connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
  return menu;
}

void ResultFigure::contextMenuEvent(QContextMenuEvent* event) { createContextMenu()->exec(event->globalPos()); }

void ResultFigure::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class goes first: its double-click selects a single word, which the next line widens.
  QLabel::mouseDoubleClickEvent(event);
  setSelection(0, static_cast<int>(text().size()));  // the whole figure, not one group of digits
}

void ResultFigure::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fitFont();
}

void ResultFigure::fitFont() {
  int room = contentsRect().width() - 2 * margin() - indent();
  // Fitting starts from baseFont_, not from the current font, so a reduced figure grows back when
  // the label widens.
  QFont fitting = fittingFont(baseFont_, text(), room);
  if (fitting != font()) setFont(fitting);
}

}  // namespace nomorika::ui

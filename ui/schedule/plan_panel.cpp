/*
 * Runs the shared half of a panel of rows: it sizes the scroll area, makes the buttons, and shows
 * a result or a refusal. No list of rows is kept; they are found among the child widgets by an
 * object name built from the prefix, so names decide what counts as a row. Whatever adds, removes
 * or rewords rows ends in fitRows(), which measures them again. A refusal is held as a function,
 * so a language change can word it anew.
 */
#include "ui/schedule/plan_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/style.h"

namespace nomorika::ui {
namespace {

// A removed row stays a child widget until its deferred deletion, and this mark keeps it out of
// rows() meanwhile. A row never marked has an invalid property, which reads as false.
bool removed(const QWidget* row) { return row->property("removed").toBool(); }

}  // namespace

PlanPanel::PlanPanel(const QString& prefix, QWidget* parent)
    : QGroupBox{parent},
      prefix_{prefix},
      rows_{new QVBoxLayout},
      rowsArea_{new QScrollArea},
      result_{new QLabel},
      refusal_{new QLabel} {
  auto* rows = new QWidget;
  rows->setLayout(rows_);
  rows_->setContentsMargins({});
  rows_->setAlignment(Qt::AlignTop);
  rowsArea_->setObjectName(prefix + QStringLiteral("Rows"));
  rowsArea_->setWidget(rows);
  rowsArea_->setWidgetResizable(true);
  rowsArea_->setFrameShape(QFrame::NoFrame);
  rowsArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fitRows();
  result_->setObjectName(prefix + QStringLiteral("Result"));
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  refusal_->setObjectName(prefix + QStringLiteral("Refusal"));
  refusal_->setWordWrap(true);
  setTextColour(refusal_, warningRed);
}

// The buttons are left without text here, so retranslate() must run afterwards to word them.
QHBoxLayout* PlanPanel::buttons(const std::function<void()>& addRow) {
  auto button = [this](const char* name) {
    auto* made = new QPushButton;
    made->setObjectName(prefix_ + QString::fromUtf8(name));
    return made;
  };
  add_ = button("Add");
  connect(add_, &QPushButton::clicked, this, addRow);
  calculate_ = button("Calculate");
  connect(calculate_, &QPushButton::clicked, this, [this] {
    // The callback is looked up at the click, so the owner may set it after construction; calling
    // an empty std::function would throw.
    if (onCalculate) onCalculate();
  });
  cancel_ = button("Cancel");
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (onCancel) onCancel();
  });
  auto* line = new QHBoxLayout;
  line->addWidget(add_);
  line->addStretch();
  line->addWidget(calculate_);
  line->addWidget(cancel_);
  return line;
}

void PlanPanel::retranslate() {
  // All three are null until buttons() has run, and it sets them together, so testing one is
  // enough.
  if (add_) {
    add_->setText(tr("行を追加"));
    calculate_->setText(tr("計算"));
    cancel_->setText(tr("取消"));
  }
  for (auto* remove : findChildren<QPushButton*>(prefix_ + QStringLiteral("Remove"))) nameRemoveButton(remove);
  if (reason_) refusal_->setText(reason_());
  fitRows();  // captions of another length may wrap a row differently
}

void PlanPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QGroupBox::changeEvent(event);
}

void PlanPanel::addResultLines(QVBoxLayout* layout) {
  layout->addWidget(result_);
  layout->addWidget(refusal_);
  layout->addStretch();
}

void PlanPanel::setAvailable(bool available, const QString& whyNot) {
  setEnabled(available);
  setToolTip(available ? QString{} : whyNot);
}

void PlanPanel::showResult(const QString& text) {
  result_->setText(text);
  // Without this, the next language change would bring the old refusal back.
  reason_ = nullptr;
  refusal_->clear();
}

void PlanPanel::rewordResult(const QString& text) { result_->setText(text); }

// The result line is left as it was. An empty function clears the refusal.
void PlanPanel::showRefusal(Text reason) {
  reason_ = std::move(reason);
  refusal_->setText(reason_ ? reason_() : QString{});
}

void PlanPanel::showRefusal(const QString& reason) {
  showRefusal([reason] { return reason; });
}

// The row has no parent yet; rows() finds it only once addRow() has put it into the layout.
QWidget* PlanPanel::newRow() {
  auto* row = new QWidget;
  row->setObjectName(prefix_ + QStringLiteral("Row"));
  return row;
}

QPushButton* PlanPanel::removeButton(QWidget* row) {
  auto* remove = new QPushButton;
  remove->setObjectName(prefix_ + QStringLiteral("Remove"));
  nameRemoveButton(remove);
  connect(remove, &QPushButton::clicked, row, [this, row] {
    // The mark must come before fitRows(), which counts through rows(). Deleting the row at once
    // would destroy the button while its own click is still being handled.
    row->setProperty("removed", true);  // gone from the rows at once, from memory when the click is over
    row->hide();
    row->deleteLater();
    fitRows();
  });
  return remove;
}

void PlanPanel::nameRemoveButton(QPushButton* remove) {
  remove->setText(tr("削除"));
  remove->setAccessibleName(tr("この行を削除"));
}

void PlanPanel::addRow(QWidget* row) {
  rows_->addWidget(row);
  fitRows();
  rowsArea_->ensureWidgetVisible(row);
}

QList<QWidget*> PlanPanel::rows() const {
  QList<QWidget*> shown = findChildren<QWidget*>(prefix_ + QStringLiteral("Row"));
  shown.removeIf(removed);
  return shown;
}

void PlanPanel::clearRows() {
  // This takes in rows marked removed as well, and deletes at once so that fitRows() no longer
  // finds them. It must therefore not be called from a signal of a widget inside a row.
  for (auto* row : findChildren<QWidget*>(prefix_ + QStringLiteral("Row"))) delete row;
  fitRows();
}

void PlanPanel::fitRows() {
  constexpr int rowsInView = 3;
  const QList<QWidget*> shown = rows();
  int rowHeight = 0;
  for (auto* row : shown) rowHeight = std::max(rowHeight, row->sizeHint().height());
  auto inView = static_cast<int>(std::min<qsizetype>(shown.size(), rowsInView));
  // Height of the rows in view plus the gaps between them: five rows of 50 with a spacing of 6
  // give 3 * 50 + 2 * 6 = 162 and a scroll bar; no rows give 0.
  rowsArea_->setFixedHeight(inView * rowHeight + std::max(0, inView - 1) * rows_->spacing());
  rowsArea_->setVerticalScrollBarPolicy(shown.size() > rowsInView ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void PlanPanel::showEvent(QShowEvent* event) {
  // The rows' heights in the window's font and style are known once they are polished.
  QTimer::singleShot(0, this, &PlanPanel::fitRows);
  QGroupBox::showEvent(event);
}

}  // namespace nomorika::ui

#include "ui/schedule/plan_panel.h"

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

bool removed(const QWidget* row) { return row->property("removed").toBool(); }

}  // namespace

PlanPanel::PlanPanel(const QString& title, const QString& prefix, QWidget* parent)
    : QGroupBox{title, parent},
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

QHBoxLayout* PlanPanel::buttons(const std::function<void()>& addRow) {
  auto button = [this](const char* name, const QString& caption) {
    auto* made = new QPushButton{caption};
    made->setObjectName(prefix_ + QString::fromUtf8(name));
    return made;
  };
  auto* add = button("Add", QStringLiteral("行を追加"));
  connect(add, &QPushButton::clicked, this, addRow);
  auto* calculate = button("Calculate", QStringLiteral("計算"));
  connect(calculate, &QPushButton::clicked, this, [this] {
    if (onCalculate) onCalculate();
  });
  auto* cancel = button("Cancel", QStringLiteral("取消"));
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (onCancel) onCancel();
  });
  auto* line = new QHBoxLayout;
  line->addWidget(add);
  line->addStretch();
  line->addWidget(calculate);
  line->addWidget(cancel);
  return line;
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
  refusal_->clear();
}

void PlanPanel::showRefusal(const QString& reason) { refusal_->setText(reason); }

QWidget* PlanPanel::newRow() {
  auto* row = new QWidget;
  row->setObjectName(prefix_ + QStringLiteral("Row"));
  return row;
}

QPushButton* PlanPanel::removeButton(QWidget* row) {
  auto* remove = new QPushButton{QStringLiteral("削除")};
  remove->setObjectName(prefix_ + QStringLiteral("Remove"));
  remove->setAccessibleName(QStringLiteral("この行を削除"));
  connect(remove, &QPushButton::clicked, row, [this, row] {
    row->setProperty("removed", true);  // gone from the rows at once, from memory when the click is over
    row->hide();
    row->deleteLater();
    fitRows();
  });
  return remove;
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
  for (auto* row : findChildren<QWidget*>(prefix_ + QStringLiteral("Row"))) delete row;
  fitRows();
}

void PlanPanel::fitRows() {
  constexpr int rowsInView = 3;
  const QList<QWidget*> shown = rows();
  int rowHeight = 0;
  for (auto* row : shown) rowHeight = std::max(rowHeight, row->sizeHint().height());
  auto inView = static_cast<int>(std::min<qsizetype>(shown.size(), rowsInView));
  rowsArea_->setFixedHeight(inView * rowHeight + std::max(0, inView - 1) * rows_->spacing());
  rowsArea_->setVerticalScrollBarPolicy(shown.size() > rowsInView ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void PlanPanel::showEvent(QShowEvent* event) {
  // The rows' heights in the window's font and style are known once they are polished.
  QTimer::singleShot(0, this, &PlanPanel::fitRows);
  QGroupBox::showEvent(event);
}

}  // namespace nomorika::ui

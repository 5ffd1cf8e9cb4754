/*
 * Lets the user enter prepayments row by row and turns the rows into a list of single prepayments
 * in payment order. The widgets themselves hold what was entered: addRow() fills them from a Row
 * and rows() reads them back by object name. The last payment that may be followed by a prepayment
 * bounds the spin boxes, but a yearly row can still run past it, and two rows can meet on one
 * payment. whyRefused() finds both cases, working on plain rows without the widgets.
 */
#include "ui/schedule/prepayment_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/entry_field.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

constexpr int paymentsAYear = 12;

// Gives the widget back so that it can be made and named in one expression. The names matter,
// since rows and retranslations look their widgets up by them.
template <typename T>
T* named(T* widget, const char* name) {
  widget->setObjectName(QString::fromUtf8(name));
  return widget;
}

}  // namespace

PrepaymentPanel::PrepaymentPanel(int lastPaymentAfter, std::function<void()> beep, QWidget* parent)
    : PlanPanel{QStringLiteral("Prepayment"), parent},
      beep_{std::move(beep)},
      lastPaymentAfter_{std::max(1, lastPaymentAfter)} {
  setObjectName(QStringLiteral("Prepayment"));
  auto* layout = new QVBoxLayout{this};
  layout->addWidget(rowsArea());
  layout->addLayout(buttons([this] {
    // A year after the last row, as a household adds next year's bonus.
    std::vector<Row> shown = rows();
    // With the last row after payment 24 the new one starts at 36, or at 30 if 30 is the last
    // allowed. Once a row stands at the limit, another lands on the same payment, which
    // whyRefused() reports when both have amounts.
    int after = shown.empty() ? paymentsAYear : shown.back().afterPayment + paymentsAYear;
    addRow({std::min(after, lastPaymentAfter_), {}, PrepaymentType::ShortenTerm, false, 1});
  }));
  addResultLines(layout);
  addRow({std::min(paymentsAYear, lastPaymentAfter_), {}, PrepaymentType::ShortenTerm, false, 1});
  // The base constructor cannot reach this override, so the title and buttons get their first
  // texts here, after buttons() has made them.
  retranslate();
}

void PrepaymentPanel::retranslate() {
  setTitle(tr("繰上返済"));
  result()->setToolTip(
      tr("期間短縮型は、続く返済の元金を1回分ずつ充当するため、繰上返済額が入力額より少なくなることがあります。"));
  // Rows are reworded before the base class runs, because its retranslate() ends by measuring
  // them.
  for (QWidget* row : PlanPanel::rows()) retranslateRow(row);
  PlanPanel::retranslate();
}

// Each name looked up here must be one that addRow() gives, as the widgets found are used without
// a null check.
void PrepaymentPanel::retranslateRow(QWidget* row) {
  auto set = [row](const char* name, const QString& text, const QString& tip = {}) {
    auto* widget = row->findChild<QWidget*>(QString::fromUtf8(name));
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
    if (!tip.isEmpty()) widget->setToolTip(tip);
  };
  set("PrepaymentAfterCaption", tr("何回目の返済後"));
  set("PrepaymentAmountCaption", tr("金額"));
  set("PrepaymentYen", tr("円"));
  set("ShortenTerm", tr("期間短縮型"), tr("毎月の返済額はそのままで、返済期間を短くします。"));
  set("ReducePayment", tr("返済額軽減型"), tr("返済期間はそのままで、毎月の返済額を少なくします。"));
  set("PrepaymentYearly", tr("毎年"), tr("12回ごとに同じ金額を繰り返し繰上返済します。"));
  set("PrepaymentTimes", tr("回"));
  row->findChild<QSpinBox*>(QStringLiteral("PrepaymentAfter"))->setAccessibleName(tr("何回目の返済後"));
  row->findChild<EntryField*>()->setAccessibleName(tr("繰上返済の金額"));
  row->findChild<QSpinBox*>(QStringLiteral("PrepaymentCount"))->setAccessibleName(tr("回数"));
}

void PrepaymentPanel::addRow(const Row& asked) {
  QWidget* row = newRow();
  auto* after = named(new QSpinBox, "PrepaymentAfter");
  // The range goes first: a spin box starts with a maximum of 99 and would cut a larger payment
  // number down to that.
  after->setRange(1, lastPaymentAfter_);
  after->setValue(asked.afterPayment);
  auto* amount = named(new EntryField{EntryField::Kind::Amount, beep_}, "PrepaymentAmount");
  amount->setFont(interfaceFont(11));
  amount->setText(asked.amount);
  auto* shorten = named(new QRadioButton, "ShortenTerm");
  auto* reduce = named(new QRadioButton, "ReducePayment");
  (asked.type == PrepaymentType::ShortenTerm ? shorten : reduce)->setChecked(true);
  auto* yearly = named(new QCheckBox, "PrepaymentYearly");
  auto* count = named(new QSpinBox, "PrepaymentCount");
  // The widest range any start allows, not the one for this row's start, so a count can be too
  // large for a late start; whyRefused() catches that.
  count->setRange(1, yearsThatFit(1));
  count->setValue(asked.count);
  count->setEnabled(asked.yearly);
  yearly->setChecked(asked.yearly);
  // Connected only after the box has its state, so that restoring a yearly row keeps its own count
  // instead of filling in the largest one.
  connect(yearly, &QCheckBox::toggled, count, [this, after, count](bool on) {
    count->setEnabled(on);
    if (on) count->setValue(yearsThatFit(after->value()));  // every year to the end, unless told fewer
  });

  auto* grid = new QGridLayout{row};
  grid->setContentsMargins({});
  grid->setVerticalSpacing(2);
  auto* afterLabel = named(new QLabel, "PrepaymentAfterCaption");
  afterLabel->setBuddy(after);
  grid->addWidget(afterLabel, 0, 0);
  grid->addWidget(after, 0, 1);
  auto* amountLine = new QHBoxLayout;
  auto* amountLabel = named(new QLabel, "PrepaymentAmountCaption");
  amountLabel->setBuddy(amount);
  amountLine->addWidget(amountLabel);
  amountLine->addWidget(amount, 1);
  amountLine->addWidget(named(new QLabel, "PrepaymentYen"));
  grid->addLayout(amountLine, 0, 2);
  grid->addWidget(removeButton(row), 0, 3);
  auto* options = new QHBoxLayout;
  options->addWidget(shorten);
  options->addWidget(reduce);
  options->addStretch();
  options->addWidget(yearly);
  options->addWidget(count);
  options->addWidget(named(new QLabel, "PrepaymentTimes"));
  grid->addLayout(options, 1, 0, 1, 4);
  grid->setColumnStretch(2, 1);
  // The grid has by now made the widgets children of the row, which the lookup by name needs. The
  // texts must be in place before the row is added, since adding it measures its height.
  retranslateRow(row);
  PlanPanel::addRow(row);
}

// Counts the start itself and each full year after it: with 419 as the last payment and a start at
// 12, 407 / 12 + 1 = 34, the last falling on 408.
int PrepaymentPanel::yearsThatFit(int afterPayment) const {
  return std::max(1, (lastPaymentAfter_ - afterPayment) / paymentsAYear + 1);
}

// Values beyond the new limit are pulled down to it, so a row at 300 becomes 240 when the limit
// drops to 240. To restore saved rows, set the limit before setRows(), or they are cut to the old
// one.
void PrepaymentPanel::setLastPaymentAfter(int payment) {
  lastPaymentAfter_ = std::max(1, payment);
  for (auto* after : findChildren<QSpinBox*>(QStringLiteral("PrepaymentAfter"))) after->setRange(1, lastPaymentAfter_);
  for (auto* count : findChildren<QSpinBox*>(QStringLiteral("PrepaymentCount"))) count->setRange(1, yearsThatFit(1));
}

// Commas are taken out of the amount because prepaymentsOf() converts it with toLongLong(), which
// gives 0 for text containing them.
std::vector<PrepaymentPanel::Row> PrepaymentPanel::rows() const {
  std::vector<Row> shown;
  for (auto* row : PlanPanel::rows()) {
    shown.push_back({row->findChild<QSpinBox*>(QStringLiteral("PrepaymentAfter"))->value(),
                     row->findChild<EntryField*>()->text().remove(','),
                     row->findChild<QRadioButton*>(QStringLiteral("ShortenTerm"))->isChecked()
                         ? PrepaymentType::ShortenTerm
                         : PrepaymentType::ReducePayment,
                     row->findChild<QCheckBox*>()->isChecked(),
                     row->findChild<QSpinBox*>(QStringLiteral("PrepaymentCount"))->value()});
  }
  return shown;
}

void PrepaymentPanel::setRows(const std::vector<Row>& rows) {
  clearRows();
  for (const Row& row : rows) addRow(row);
}

std::vector<RowPrepayment> prepaymentsOf(const std::vector<PrepaymentPanel::Row>& rows) {
  std::vector<RowPrepayment> asked;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PrepaymentPanel::Row& row = rows[i];
    for (const Prepayment& p : regularPrepayments(row.afterPayment, paymentsAYear, row.yearly ? row.count : 1,
                                                  row.amount.toLongLong(), row.type)) {
      // The row's index, counted from 0, travels along so that a clash can be traced back to the
      // rows that caused it.
      asked.push_back({p, static_cast<int>(i)});
    }
  }
  // Stable, so prepayments after the same payment stay in row order.
  std::stable_sort(asked.begin(), asked.end(), [](const RowPrepayment& a, const RowPrepayment& b) {
    return a.prepayment.afterPayment < b.prepayment.afterPayment;
  });
  return asked;
}

// Rows are checked one by one before they are expanded, so an empty amount is reported rather than
// converted to 0. Having no rows is no reason to refuse.
QString whyRefused(const std::vector<PrepaymentPanel::Row>& rows, int lastPaymentAfter) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto row = static_cast<int>(i) + 1;
    const PrepaymentPanel::Row& asked = rows[i];
    if (asked.amount.isEmpty()) return PrepaymentPanel::tr("%1行目の金額を入力して下さい。").arg(row);
    // A yearly row from payment 12 with a count of 3 ends at 12 + 12 * 2 = 36. The count is
    // ignored unless the row is yearly.
    const int last = asked.afterPayment + (asked.yearly ? paymentsAYear * (asked.count - 1) : 0);
    if (last > lastPaymentAfter) {
      // The message names the last yearly step that fits: with a limit of 100 and a start at 12,
      // 100 - 88 % 12 = 96.
      return PrepaymentPanel::tr("%1行目の毎年の繰上返済は%2回目の返済後までです（回数を減らして下さい）。")
          .arg(row)
          .arg(lastPaymentAfter - (lastPaymentAfter - asked.afterPayment) % paymentsAYear);
    }
  }
  std::vector<RowPrepayment> asked = prepaymentsOf(rows);
  // The list is sorted by payment, so two prepayments after the same one are neighbours and
  // comparing adjacent entries finds any clash.
  for (std::size_t i = 1; i < asked.size(); ++i) {
    if (asked[i].prepayment.afterPayment != asked[i - 1].prepayment.afterPayment) continue;
    auto [first, second] = std::minmax(asked[i - 1].row, asked[i].row);
    return PrepaymentPanel::tr("%1行目と%2行目は、どちらも%3回目の返済後の繰上返済です。")
        .arg(first + 1)
        .arg(second + 1)
        .arg(asked[i].prepayment.afterPayment);
  }
  return {};
}

}  // namespace nomorika::ui

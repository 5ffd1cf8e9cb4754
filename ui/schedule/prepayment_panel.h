#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "schedule/schedule.h"
#include "ui/schedule/plan_panel.h"

namespace nomorika::ui {

// 繰上返済: rows of "after payment k, this amount, shortening the term or
// lowering the payment", each once or every year. The window computes; the
// panel asks and reports.
class PrepaymentPanel : public PlanPanel {
  Q_OBJECT

 public:
  struct Row {
    int afterPayment;
    QString amount;  // digits, as the amount field holds them without commas; empty: not typed
    PrepaymentType type;
    bool yearly;  // repeated every 12 payments, `count` times in all
    int count;
  };

  // Starts with one row; `lastPaymentAfter` as for setLastPaymentAfter.
  PrepaymentPanel(int lastPaymentAfter, std::function<void()> beep, QWidget* parent = nullptr);

  // The last payment a prepayment may follow.
  void setLastPaymentAfter(int payment);

  // The rows shown, top to bottom.
  std::vector<Row> rows() const;
  void setRows(const std::vector<Row>& rows);

 protected:
  void retranslate() override;

 private:
  void addRow(const Row& row);
  void retranslateRow(QWidget* row);
  // How many yearly prepayments from this payment on still follow a payment with another after it.
  int yearsThatFit(int afterPayment) const;

  std::function<void()> beep_;
  int lastPaymentAfter_;
};

// The prepayments the rows ask for, a yearly row's each, with the row (0 for
// the first) each comes from; the rows must be readable (whyRefused is empty).
struct RowPrepayment {
  Prepayment prepayment;
  int row;
};
std::vector<RowPrepayment> prepaymentsOf(const std::vector<PrepaymentPanel::Row>& rows);

// Why the rows cannot be computed, naming the row (1 for the first shown):
// an amount missing, a prepayment after the last payment that
// another follows, or two at one payment; empty when none of these.
QString whyRefused(const std::vector<PrepaymentPanel::Row>& rows, int lastPaymentAfter);

}  // namespace nomorika::ui

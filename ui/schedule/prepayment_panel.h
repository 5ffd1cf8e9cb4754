#pragma once

#include <QGroupBox>
#include <functional>
#include <optional>

#include "schedule/schedule.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace nomorika::ui {

class EntryField;

// 繰上返済: after which payment, how much, and whether it shortens the term or
// lowers the payment. The window computes; the panel asks and reports.
class PrepaymentPanel : public QGroupBox {
 public:
  explicit PrepaymentPanel(std::function<void()> beep, QWidget* parent = nullptr);

  // The last payment a prepayment may follow.
  void setLastPaymentAfter(int payment);
  // Whether a prepayment can be made at all; if not, the tooltip says why.
  void setAvailable(bool available, const QString& whyNot = {});

  // The prepayment the controls ask for; nothing while the amount is empty.
  std::optional<Prepayment> request() const;
  void showResult(const QString& text);
  void showRefusal(const QString& reason);

  std::function<void()> onCalculate;
  std::function<void()> onCancel;

 private:
  QSpinBox* after_;
  EntryField* amount_;
  QRadioButton* shorten_;
  QRadioButton* reduce_;
  QPushButton* calculate_;
  QPushButton* cancel_;
  QLabel* result_;
  QLabel* refusal_;
};

}  // namespace nomorika::ui

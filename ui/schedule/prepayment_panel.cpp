#include "ui/schedule/prepayment_panel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/entry_field.h"
#include "ui/style.h"

namespace nomorika::ui {

PrepaymentPanel::PrepaymentPanel(std::function<void()> beep, QWidget* parent)
    : QGroupBox{QStringLiteral("繰上返済"), parent},
      after_{new QSpinBox},
      amount_{new EntryField{EntryField::Kind::Amount, std::move(beep)}},
      shorten_{new QRadioButton{QStringLiteral("期間短縮型")}},
      reduce_{new QRadioButton{QStringLiteral("返済額軽減型")}},
      calculate_{new QPushButton{QStringLiteral("計算")}},
      cancel_{new QPushButton{QStringLiteral("取消")}},
      result_{new QLabel},
      refusal_{new QLabel} {
  setObjectName(QStringLiteral("Prepayment"));
  after_->setObjectName(QStringLiteral("PrepaymentAfter"));
  after_->setAccessibleName(QStringLiteral("何回目の返済後"));
  after_->setRange(1, 1);
  amount_->setObjectName(QStringLiteral("PrepaymentAmount"));
  amount_->setAccessibleName(QStringLiteral("繰上返済の金額"));
  amount_->setFont(interfaceFont(11));
  shorten_->setObjectName(QStringLiteral("ShortenTerm"));
  shorten_->setToolTip(QStringLiteral("毎月の返済額はそのままで、返済期間を短くします。"));
  shorten_->setChecked(true);
  reduce_->setObjectName(QStringLiteral("ReducePayment"));
  reduce_->setToolTip(QStringLiteral("返済期間はそのままで、毎月の返済額を少なくします。"));
  calculate_->setObjectName(QStringLiteral("PrepaymentCalculate"));
  cancel_->setObjectName(QStringLiteral("PrepaymentCancel"));
  result_->setObjectName(QStringLiteral("PrepaymentResult"));
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  refusal_->setObjectName(QStringLiteral("PrepaymentRefusal"));
  refusal_->setWordWrap(true);
  setTextColour(refusal_, warningRed);

  auto* amountRow = new QHBoxLayout;
  amountRow->addWidget(amount_);
  amountRow->addWidget(new QLabel{QStringLiteral("円")});
  auto* types = new QHBoxLayout;
  types->addWidget(shorten_);
  types->addWidget(reduce_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(calculate_);
  buttons->addWidget(cancel_);
  auto* form = new QFormLayout{this};
  form->addRow(QStringLiteral("何回目の返済後"), after_);
  form->addRow(QStringLiteral("金額"), amountRow);
  form->addRow(types);
  form->addRow(buttons);
  form->addRow(result_);
  form->addRow(refusal_);
  if (auto* label = qobject_cast<QLabel*>(form->labelForField(after_))) label->setBuddy(after_);

  connect(calculate_, &QPushButton::clicked, this, [this] {
    if (onCalculate) onCalculate();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (onCancel) onCancel();
  });
}

void PrepaymentPanel::setLastPaymentAfter(int payment) { after_->setRange(1, std::max(1, payment)); }

void PrepaymentPanel::setAvailable(bool available, const QString& whyNot) {
  setEnabled(available);
  setToolTip(available ? QString{} : whyNot);
}

std::optional<Prepayment> PrepaymentPanel::request() const {
  QString digits = amount_->text().remove(',');
  if (digits.isEmpty()) return std::nullopt;
  auto type = shorten_->isChecked() ? PrepaymentType::ShortenTerm : PrepaymentType::ReducePayment;
  return Prepayment{after_->value(), digits.toLongLong(), type};
}

void PrepaymentPanel::showResult(const QString& text) {
  result_->setText(text);
  refusal_->clear();
}

void PrepaymentPanel::showRefusal(const QString& reason) { refusal_->setText(reason); }

}  // namespace nomorika::ui

#include "ui/compare/refinance_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "ui/result_figure.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

using Kind = EntryField::Kind;

constexpr std::int64_t cancellationPerProperty = 1000;  // 抵当権抹消の登録免許税, per property

ResultFigure* addFigure(QFormLayout* form, const char* name, const char* caption, const char* unit = "円") {
  ResultFigure* figure = namedFigure(QString::fromUtf8(name), QString::fromUtf8(caption), unit);
  auto* label = new QLabel{QString::fromUtf8(caption)};
  setTextColour(label, navy);
  form->addRow(label, cellOf({figure}, unit));
  return figure;
}

}  // namespace

RefinancePage::RefinancePage(const PlatformEffects& effects, std::function<Rounding()> rounding, QWidget* parent)
    : QWidget{parent}, effects_{effects}, rounding_{std::move(rounding)} {
  setObjectName(QStringLiteral("RefinancePage"));
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(buildCurrentLoan(), 0, Qt::AlignTop);
  boxes->addWidget(buildNewLoan(), 0, Qt::AlignTop);
  boxes->addWidget(buildResults(), 0, Qt::AlignTop);
  boxes->addStretch();
  // The verdict and a refusal under all three boxes: a long line widens no box.
  verdict_ = new QLabel;
  verdict_->setObjectName(QStringLiteral("Verdict"));
  verdict_->setMinimumHeight(verdict_->fontMetrics().height());
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  refusal_ = reasonLine(QStringLiteral("RefinanceRefusal"));
  auto* root = new QVBoxLayout{this};
  root->addLayout(boxes);
  root->addWidget(verdict_);
  root->addWidget(refusal_);
  root->addStretch();
  recomputing_ = false;
  recompute();
}

EntryField* RefinancePage::addField(QFormLayout* form, Kind kind, const char* name, const char* caption,
                                    const char* unit, const char* tooltip) {
  EntryField* field = namedField(kind, QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(tooltip),
                                 effects_, [this] { recompute(); });
  auto* label = new QLabel{QString::fromUtf8(caption)};
  label->setBuddy(field);
  form->addRow(label, cellOf({field}, unit));
  return field;
}

QWidget* RefinancePage::buildCurrentLoan() {
  auto* box = new QGroupBox{QStringLiteral("現在のローン")};
  auto* form = new QFormLayout{box};
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  currentMethod_ = methodChoice(QStringLiteral("CurrentMethod"), [this] { recompute(); });
  currentMethod_->setAccessibleName(QStringLiteral("今の方式"));
  form->addRow(QStringLiteral("方式"), currentMethod_);
  currentAmount_ =
      addField(form, Kind::Amount, "CurrentAmount", "当初借入額", "円", "借りたときの額を入力して下さい。");
  currentTerm_ = addField(form, Kind::Term, "CurrentTerm", "当初期間", "年", "借りたときの返済期間を入力して下さい。");
  currentRate_ = addField(form, Kind::Rate, "CurrentRate", "金利", "％", "今の金利（固定）を入力して下さい。");
  currentRate_->setAccessibleName(QStringLiteral("今の金利"));
  paymentsMade_ = addField(form, Kind::Amount, "PaymentsMade", "返済済み回数", "回",
                           "これまでに返済した回数（月数）を入力して下さい。");
  return box;
}

QWidget* RefinancePage::buildNewLoan() {
  auto* box = new QGroupBox{QStringLiteral("借り換え後")};
  auto* form = new QFormLayout{box};
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  newMethod_ = methodChoice(QStringLiteral("NewMethod"), [this] { recompute(); });
  newMethod_->setAccessibleName(QStringLiteral("借り換え後の方式"));
  form->addRow(QStringLiteral("方式"), newMethod_);
  newTerm_ = addField(form, Kind::Term, "NewTerm", "期間", "年", "空のままなら、今のローンの残りの期間です。");
  newRate_ = addField(form, Kind::Rate, "NewRate", "金利", "％", "借り換え後の金利を入力して下さい。");
  // Spoken apart from the current loan's, whose captions are the same.
  newTerm_->setAccessibleName(QStringLiteral("借り換え後の期間"));
  newRate_->setAccessibleName(QStringLiteral("借り換え後の金利"));
  costs_.emplace(QStringLiteral("New"), QString{}, effects_, [this] { recompute(); });
  for (const CostFields::Row& row : costs_->rows()) form->addRow(row.caption, row.cell);
  properties_ = namedField(
      Kind::Term, QStringLiteral("Properties"), QStringLiteral("不動産の数"),
      QStringLiteral("抵当権を抹消する不動産（土地・建物）の数です。"), effects_,
      [this] { cancellation_->setText(QString::number(wholeNumberIn(properties_) * cancellationPerProperty)); });
  cancellation_ = namedField(Kind::Amount, QStringLiteral("Cancellation"), QStringLiteral("抹消"),
                             QStringLiteral("今のローンの抵当権抹消の登録免許税（1件 1,000円）です。"), effects_,
                             [this] { recompute(); });
  form->addRow(QStringLiteral("抹消"),
               cellOf({cancellation_, new QLabel{QStringLiteral("円　不動産の数")}, properties_}));
  properties_->setText(QStringLiteral("2"));  // a house and its land
  payoffFee_ =
      addField(form, Kind::Amount, "PayoffFee", "完済手数料", "円", "今の金融機関に払う一括返済の手数料です。");
  guaranteeRefund_ = addField(form, Kind::Amount, "GuaranteeRefund", "返戻保証料", "円（差し引き）",
                              "今のローンの保証料のうち、完済で戻る額です。諸費用から差し引きます。");
  borrowCosts_ = new QCheckBox{QStringLiteral("諸費用も借りる")};
  borrowCosts_->setObjectName(QStringLiteral("BorrowCosts"));
  borrowCosts_->setToolTip(QStringLiteral("諸費用を現金で払わず、残高に上乗せして借ります。"));
  connect(borrowCosts_, &QCheckBox::toggled, this, &RefinancePage::recompute);
  form->addRow(QString{}, borrowCosts_);
  return box;
}

QWidget* RefinancePage::buildResults() {
  auto* box = new QGroupBox{QStringLiteral("結果")};
  auto* column = new QVBoxLayout{box};
  auto* form = new QFormLayout;
  balance_ = addFigure(form, "Balance", "残高");
  currentPayment_ = addFigure(form, "CurrentPayment", "毎月返済額（現在）");
  newPayment_ = addFigure(form, "NewPayment", "毎月返済額（借り換え後）");
  monthlyDifference_ = addFigure(form, "MonthlyDifference", "毎月の差");
  remainingTotal_ = addFigure(form, "RemainingTotal", "残り返済総額（現在）");
  newTotal_ = addFigure(form, "NewTotal", "返済総額（借り換え後）");
  totalCosts_ = addFigure(form, "RefinanceCosts", "諸費用");
  saving_ = addFigure(form, "Saving", "諸費用を引いた効果");
  breakEven_ = addFigure(form, "BreakEven", "損益分岐", "回目");
  column->addLayout(form);
  return box;
}

SavedRefinancing RefinancePage::saved() const {
  return {methodOf(currentMethod_), currentAmount_->text(),   currentTerm_->text(),  currentRate_->text(),
          paymentsMade_->text(),    methodOf(newMethod_),     newTerm_->text(),      newRate_->text(),
          costs_->saved(),          properties_->text(),      cancellation_->text(), payoffFee_->text(),
          guaranteeRefund_->text(), borrowCosts_->isChecked()};
}

void RefinancePage::restore(const SavedRefinancing& saved) {
  currentMethod_->setCurrentIndex(currentMethod_->findData(int(saved.currentMethod)));
  newMethod_->setCurrentIndex(newMethod_->findData(int(saved.newMethod)));
  // The number of properties first: it fills in 抹消, which may have been typed over.
  for (auto [field, text] :
       {std::pair{currentAmount_, &saved.currentAmount}, std::pair{currentTerm_, &saved.currentTerm},
        std::pair{currentRate_, &saved.currentRate}, std::pair{paymentsMade_, &saved.paymentsMade},
        std::pair{newTerm_, &saved.newTerm}, std::pair{newRate_, &saved.newRate},
        std::pair{properties_, &saved.properties}, std::pair{cancellation_, &saved.cancellation},
        std::pair{payoffFee_, &saved.payoffFee}, std::pair{guaranteeRefund_, &saved.guaranteeRefund}}) {
    field->setText(*text);
  }
  borrowCosts_->setChecked(saved.borrowCosts);
  costs_->restore(saved.costs);
  recompute();
}

Method RefinancePage::methodOf(const QComboBox* choice) const { return Method(choice->currentData().toInt()); }

std::optional<Schedule> RefinancePage::currentSchedule() const {
  std::string amount = textOf(currentAmount_), term = textOf(currentTerm_), rate = textOf(currentRate_);
  if (methodOf(currentMethod_) == Method::EqualPrincipal)
    return scheduleEqualPrincipal(amount, term, rate, rounding_());
  return scheduleEqualInstallment(amount, "", term, rate, rounding_());
}

std::optional<int> RefinancePage::remainingPayments(QString& refusal) const {
  std::optional<Schedule> current = currentSchedule();
  if (!current) {
    if (wholeNumberIn(currentAmount_) == 0)
      refusal = QStringLiteral("当初借入額を入力して下さい。");
    else if (currentTerm_->text().isEmpty())
      refusal = QStringLiteral("当初期間を入力して下さい。");
    else if (currentRate_->text().isEmpty())
      refusal = QStringLiteral("今の金利を入力して下さい。");
    else
      refusal = QStringLiteral("今のローンは、この期間と金利では計算できません。");
    return std::nullopt;
  }
  auto payments = static_cast<std::int64_t>(current->rows.size());
  if (wholeNumberIn(paymentsMade_) >= payments) {
    refusal = QStringLiteral("返済済み回数は、0～%1 回で入力して下さい。").arg(payments - 1);
    return std::nullopt;
  }
  return static_cast<int>(payments - wholeNumberIn(paymentsMade_));
}

std::optional<std::int64_t> RefinancePage::costs() const {
  std::optional<std::int64_t> loanCosts = costs_->total();
  if (!loanCosts) return std::nullopt;
  return *loanCosts + wholeNumberIn(cancellation_) + wholeNumberIn(payoffFee_) - wholeNumberIn(guaranteeRefund_);
}

void RefinancePage::recompute() {
  if (recomputing_) return;
  recomputing_ = true;
  refinancing_.reset();
  QString refusal;
  std::optional<int> remaining = remainingPayments(refusal);
  // By default the new loan ends when the current one would, rounded up to a whole year.
  QString term = remaining ? QString::number((*remaining + 11) / 12) : QString{};
  newTerm_->setPlaceholderText(term);
  if (!newTerm_->text().isEmpty()) term = newTerm_->text();
  std::optional<std::int64_t> total;
  if (remaining) {
    std::optional<Schedule> current = currentSchedule();
    auto made = static_cast<std::size_t>(wholeNumberIn(paymentsMade_));
    std::int64_t balance = made == 0 ? wholeNumberIn(currentAmount_) : current->rows[made - 1].balance;
    costs_->fillFor(balance);  // the new loan's taxes, on what it lends
    total = costs();
    if (!total) refusal = costs_->refusal();
  }
  if (total && newRate_->text().isEmpty()) refusal = QStringLiteral("借り換え後の金利を入力して下さい。");
  if (total && !newRate_->text().isEmpty()) {
    refinancing_ = refinance(methodOf(currentMethod_), textOf(currentAmount_), textOf(currentTerm_),
                             textOf(currentRate_), static_cast<int>(wholeNumberIn(paymentsMade_)), methodOf(newMethod_),
                             term.toStdString(), textOf(newRate_), *total, borrowCosts_->isChecked(), rounding_());
    if (!refinancing_) refusal = QStringLiteral("借り換え後のローンは、この期間と金利では計算できません。");
  }
  refusal_->setText(refusal);
  showRefinancing(total.value_or(0));
  recomputing_ = false;
}

void RefinancePage::showRefinancing(std::int64_t costs) {
  for (ResultFigure* figure : {balance_, currentPayment_, newPayment_, monthlyDifference_, remainingTotal_, newTotal_,
                               totalCosts_, saving_, breakEven_}) {
    figure->showFigure({});
  }
  verdict_->clear();
  if (!refinancing_) return;
  const Refinancing& r = *refinancing_;
  balance_->showFigure(groupedYen(r.balance));
  currentPayment_->showFigure(groupedYen(r.currentPayment));
  newPayment_->showFigure(groupedYen(r.newPayment));
  monthlyDifference_->showFigure(groupedYen(r.newPayment - r.currentPayment));
  remainingTotal_->showFigure(groupedYen(r.remainingTotal));
  newTotal_->showFigure(groupedYen(r.newTotal));
  totalCosts_->showFigure(groupedYen(costs));
  saving_->showFigure(groupedYen(r.saving));
  setTextColour(saving_, r.saving < 0 ? warningRed : qRgb(0, 0, 0));  // red: moving costs more
  if (r.breakEven > 0) breakEven_->showFigure(QString::number(r.breakEven));
  verdict_->setText(verdict(costs));
  setTextColour(verdict_, r.saving < 0 ? warningRed : navy);
}

QString RefinancePage::verdict(std::int64_t costs) const {
  const Refinancing& r = *refinancing_;
  if (r.saving < 0) return QStringLiteral("借り換えで %1 円損になります").arg(groupedYen(-r.saving));
  if (r.saving == 0) return QStringLiteral("借り換えても損得はありません");
  QString saving = groupedYen(r.saving);
  if (r.breakEven > 0) {
    return QStringLiteral("借り換えで %1 円得になります（%2回目の返済で諸費用を回収）").arg(saving).arg(r.breakEven);
  }
  bool borrowed = borrowCosts_->isChecked() && costs > 0;
  return QStringLiteral("借り換えで %1 円得になります（%2）")
      .arg(saving, borrowed ? QStringLiteral("諸費用は借入に含めるので、回収する諸費用はありません")
                            : QStringLiteral("回収する諸費用はありません"));
}

}  // namespace nomorika::ui

/*
 * Works out what replacing a current loan with a new one would save, and shows the result beside
 * the entries it came from. An edit in a field, a choice of method or a change of language ends in
 * recompute(), which runs one way: remaining payments, balance, costs, then refinance(), whose
 * answer is kept in refinancing_ and drawn by showRefinancing(). The first step that fails leaves
 * a refusal text and blank figures. The builders create the controls without captions, which
 * retranslate() sets through the captions_ map. recomputing_ holds back recompute() until the page
 * is built, and afterwards stops it from re-entering itself.
 */
#include "ui/compare/refinance_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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
  // Only now may recompute() run: it writes to all three boxes and to the verdict and refusal
  // lines, which the builders' own callbacks could reach before they exist. retranslate() then
  // makes the first calculation.
  recomputing_ = false;
  retranslate();
}

// Registers the caption under `control`, not under `cell`, so later lookups in captions_ must use
// the control itself even when it shares its row with a unit or another field.
void RefinancePage::addRow(QFormLayout* form, QWidget* control, QWidget* cell) {
  auto* caption = new QLabel;
  caption->setBuddy(control);
  captions_[control] = caption;
  form->addRow(caption, cell ? cell : control);
}

EntryField* RefinancePage::addField(QFormLayout* form, Kind kind, const char* name, QLabel* unit) {
  EntryField* field = namedField(kind, QString::fromUtf8(name), effects_, [this] { recompute(); });
  addRow(form, field, cellOf({field, unit}));
  return field;
}

// The figure goes into captions_ like an entry field, which lets retranslate() name both in the
// same way.
ResultFigure* RefinancePage::addFigure(QFormLayout* form, const char* name, QLabel* unit) {
  ResultFigure* figure = namedFigure(QString::fromUtf8(name));
  addRow(form, figure, cellOf({figure, unit}));
  setTextColour(captions_[figure], navy);
  return figure;
}

QWidget* RefinancePage::buildCurrentLoan() {
  auto* box = currentLoan_ = new QGroupBox;
  auto* form = new QFormLayout{box};
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  currentMethod_ = methodChoice(QStringLiteral("CurrentMethod"), [this] { recompute(); });
  addRow(form, currentMethod_);
  currentAmount_ = addField(form, Kind::Amount, "CurrentAmount", yenLabel());
  currentTerm_ = addField(form, Kind::Term, "CurrentTerm", yearsLabel());
  currentRate_ = addField(form, Kind::Rate, "CurrentRate", percentLabel());
  // Entered as an Amount because a Term field takes only two digits, and a count of monthly
  // payments such as 120 needs three.
  paymentsMade_ = addField(form, Kind::Amount, "PaymentsMade", retranslatingLabel([] { return tr("回"); }));
  return box;
}

QWidget* RefinancePage::buildNewLoan() {
  auto* box = newLoan_ = new QGroupBox;
  auto* form = new QFormLayout{box};
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  newMethod_ = methodChoice(QStringLiteral("NewMethod"), [this] { recompute(); });
  addRow(form, newMethod_);
  newTerm_ = addField(form, Kind::Term, "NewTerm", yearsLabel());
  newRate_ = addField(form, Kind::Rate, "NewRate", percentLabel());
  costs_.emplace(
      QStringLiteral("New"), [](const QString& caption) { return caption; }, effects_, [this] { recompute(); });
  const std::vector<QLabel*> costCaptions = CostFields::captions();
  // Captions and cells are paired by index, so both lists must keep the same order. These rows
  // bypass captions_; costs_ retranslates its own controls.
  for (std::size_t i = 0; i < costCaptions.size(); ++i) form->addRow(costCaptions[i], costs_->cells()[i]);
  // A change here only rewrites the cancellation tax, 3 properties giving 3000, and that field's
  // own callback recomputes. The amount stays open to typing, but the next change of the count
  // replaces what was typed.
  properties_ = namedField(Kind::Term, QStringLiteral("Properties"), effects_, [this] {
    cancellation_->setText(QString::number(wholeNumberIn(properties_) * cancellationPerProperty));
  });
  cancellation_ = namedField(Kind::Amount, QStringLiteral("Cancellation"), effects_, [this] { recompute(); });
  addRow(form, cancellation_,
         cellOf({cancellation_, retranslatingLabel([] { return tr("円　不動産の数"); }), properties_}));
  // Set after cancellation_ is created, because the callback above writes into that field.
  properties_->setText(QStringLiteral("2"));  // a house and its land
  payoffFee_ = addField(form, Kind::Amount, "PayoffFee", yenLabel());
  guaranteeRefund_ =
      addField(form, Kind::Amount, "GuaranteeRefund", retranslatingLabel([] { return tr("円（差し引き）"); }));
  borrowCosts_ = new QCheckBox;
  borrowCosts_->setObjectName(QStringLiteral("BorrowCosts"));
  connect(borrowCosts_, &QCheckBox::toggled, this, &RefinancePage::recompute);
  form->addRow(QString{}, borrowCosts_);
  return box;
}

QWidget* RefinancePage::buildResults() {
  auto* box = results_ = new QGroupBox;
  auto* form = new QFormLayout{box};
  balance_ = addFigure(form, "Balance", yenLabel());
  currentPayment_ = addFigure(form, "CurrentPayment", yenLabel());
  newPayment_ = addFigure(form, "NewPayment", yenLabel());
  monthlyDifference_ = addFigure(form, "MonthlyDifference", yenLabel());
  remainingTotal_ = addFigure(form, "RemainingTotal", yenLabel());
  newTotal_ = addFigure(form, "NewTotal", yenLabel());
  totalCosts_ = addFigure(form, "RefinanceCosts", yenLabel());
  saving_ = addFigure(form, "Saving", yenLabel());
  breakEvenUnit_ = new QLabel;  // in the count's number: a payment, payments
  breakEven_ = addFigure(form, "BreakEven", breakEvenUnit_);
  return box;
}

// The control must have been given its row by addRow(): at() throws for one that captions_ does
// not hold.
void RefinancePage::describeRow(QWidget* control, const QString& caption, const QString& tooltip) {
  captions_.at(control)->setText(caption);
  setCaptionAndTooltip(control, caption, tooltip);
}

void RefinancePage::retranslate() {
  currentLoan_->setTitle(tr("現在のローン"));
  nameMethods(currentMethod_);
  describeRow(currentMethod_, tr("方式"));
  // Has to follow describeRow(), which sets the spoken name to the bare caption and would
  // overwrite this one. The same order holds for the other spoken names below.
  currentMethod_->setAccessibleName(tr("今の方式"));
  describeRow(currentAmount_, tr("当初借入額"), tr("借りたときの額を入力して下さい。"));
  describeRow(currentTerm_, tr("当初期間"), tr("借りたときの返済期間を入力して下さい。"));
  describeRow(currentRate_, tr("金利"), tr("今の金利（固定）を入力して下さい。"));
  currentRate_->setAccessibleName(tr("今の金利"));
  describeRow(paymentsMade_, tr("返済済み回数"), tr("これまでに返済した回数（月数）を入力して下さい。"));

  newLoan_->setTitle(tr("借り換え後"));
  nameMethods(newMethod_);
  describeRow(newMethod_, tr("方式"));
  // Spoken apart from the current loan's, whose captions are the same.
  newMethod_->setAccessibleName(tr("借り換え後の方式"));
  describeRow(newTerm_, tr("期間"), tr("空のままなら、今のローンの残りの期間です。"));
  newTerm_->setAccessibleName(tr("借り換え後の期間"));
  describeRow(newRate_, tr("金利"), tr("借り換え後の金利を入力して下さい。"));
  newRate_->setAccessibleName(tr("借り換え後の金利"));
  costs_->retranslate();
  // Shares the row of cancellation_ and has no caption label of its own, so describeRow() cannot
  // be used for it.
  setCaptionAndTooltip(properties_, tr("不動産の数"), tr("抵当権を抹消する不動産（土地・建物）の数です。"));
  describeRow(cancellation_, tr("抹消"), tr("今のローンの抵当権抹消の登録免許税（1件 1,000円）です。"));
  describeRow(payoffFee_, tr("完済手数料"), tr("今の金融機関に払う一括返済の手数料です。"));
  describeRow(guaranteeRefund_, tr("返戻保証料"),
              tr("今のローンの保証料のうち、完済で戻る額です。諸費用から差し引きます。"));
  borrowCosts_->setText(tr("諸費用も借りる"));
  borrowCosts_->setToolTip(tr("諸費用を現金で払わず、残高に上乗せして借ります。"));

  results_->setTitle(tr("結果"));
  for (auto [figure, caption] :
       {std::pair{balance_, tr("残高")}, std::pair{currentPayment_, tr("毎月返済額（現在）")},
        std::pair{newPayment_, tr("毎月返済額（借り換え後）")}, std::pair{monthlyDifference_, tr("毎月の差")},
        std::pair{remainingTotal_, tr("残り返済総額（現在）")}, std::pair{newTotal_, tr("返済総額（借り換え後）")},
        std::pair{totalCosts_, tr("諸費用")}, std::pair{saving_, tr("諸費用を引いた効果")},
        std::pair{breakEven_, tr("損益分岐")}}) {
    captions_.at(figure)->setText(caption);
    figure->setCaption(caption);
  }
  recompute();  // the refusal, the verdict and the break-even's unit in the language
}

void RefinancePage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

// The texts are taken as they stand, valid or not. An empty new term is saved empty, so after a
// restore it goes on following the current loan's remaining term.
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
  // The changes above can each recompute on a half-restored page; this last run works from the
  // complete set.
  recompute();
}

Method RefinancePage::methodOf(const QComboBox* choice) const { return Method(choice->currentData().toInt()); }

// Builds the schedule of the whole contract from its first payment, whatever has been paid since.
// rounding_ is asked anew each time, but nothing here notices when its answer changes: the owner
// has to call recompute().
std::optional<Schedule> RefinancePage::currentSchedule() const {
  std::string amount = textOf(currentAmount_), term = textOf(currentTerm_), rate = textOf(currentRate_);
  if (methodOf(currentMethod_) == Method::EqualPrincipal)
    return scheduleEqualPrincipal(amount, term, rate, rounding_());
  return scheduleEqualInstallment(amount, "", term, rate, rounding_());
}

// Counts the rows of the full schedule and takes off the payments made: 420 rows with 60 made
// leave 360. `refusal` is written only when nothing is returned.
std::optional<int> RefinancePage::remainingPayments(QString& refusal) const {
  std::optional<Schedule> current = currentSchedule();
  if (!current) {
    // The reasons are tried in the order of the fields, so the user is asked for the first missing
    // one. An amount typed as 0 counts as missing; the last text is left for entries that are all
    // present but give no schedule.
    if (wholeNumberIn(currentAmount_) == 0)
      refusal = tr("当初借入額を入力して下さい。");
    else if (currentTerm_->text().isEmpty())
      refusal = tr("当初期間を入力して下さい。");
    else if (currentRate_->text().isEmpty())
      refusal = tr("今の金利を入力して下さい。");
    else
      refusal = tr("今のローンは、この期間と金利では計算できません。");
    return std::nullopt;
  }
  auto payments = static_cast<std::int64_t>(current->rows.size());
  // At least one payment must remain. For 420 payments the accepted range is 0 to 419, which also
  // keeps the row lookup in recompute() within the schedule.
  if (wholeNumberIn(paymentsMade_) >= payments) {
    refusal = tr("返済済み回数は、0～%1 回で入力して下さい。").arg(payments - 1);
    return std::nullopt;
  }
  return static_cast<int>(payments - wholeNumberIn(paymentsMade_));
}

std::optional<std::int64_t> RefinancePage::costs() const {
  std::optional<std::int64_t> loanCosts = costs_->total();
  if (!loanCosts) return std::nullopt;
  // The refund is the one item subtracted: 300,000 + 2,000 + 33,000 - 50,000 gives 285,000. A
  // large refund can bring the sum below zero.
  return *loanCosts + wholeNumberIn(cancellation_) + wholeNumberIn(payoffFee_) - wholeNumberIn(guaranteeRefund_);
}

void RefinancePage::recompute() {
  if (recomputing_) return;
  recomputing_ = true;
  // Dropped before anything can fail, so refinancing() never returns the result of earlier entries
  // after a refusal.
  refinancing_.reset();
  QString refusal;
  std::optional<int> remaining = remainingPayments(refusal);
  // By default the new loan ends when the current one would, rounded up to a whole year.
  QString term = remaining ? QString::number((*remaining + 11) / 12) : QString{};
  // With 349 payments left, (349 + 11) / 12 gives 30 years. The default is only a placeholder, so
  // it keeps up with the current loan; without a remaining count it is cleared.
  newTerm_->setPlaceholderText(term);
  if (!newTerm_->text().isEmpty()) term = newTerm_->text();
  std::optional<std::int64_t> total;
  if (remaining) {
    std::optional<Schedule> current = currentSchedule();
    auto made = static_cast<std::size_t>(wholeNumberIn(paymentsMade_));
    // Row made - 1 holds the balance after the last payment made; before the first payment there
    // is no such row and the whole amount is owed. The schedule exists here because
    // remainingPayments() has just built it from the same entries.
    std::int64_t balance = made == 0 ? wholeNumberIn(currentAmount_) : current->rows[made - 1].balance;
    // Must come before costs(), which adds up what is filled in here. Callbacks from fields
    // changed on the way return at once, as recomputing_ is set.
    costs_->fillFor(balance);  // the new loan's taxes, on what it lends
    total = costs();
    if (!total) refusal = costs_->refusal();
  }
  // Asked for only once the costs are known, so an earlier refusal is not overwritten.
  if (total && newRate_->text().isEmpty()) refusal = tr("借り換え後の金利を入力して下さい。");
  if (total && !newRate_->text().isEmpty()) {
    refinancing_ = refinance(methodOf(currentMethod_), textOf(currentAmount_), textOf(currentTerm_),
                             textOf(currentRate_), static_cast<int>(wholeNumberIn(paymentsMade_)), methodOf(newMethod_),
                             term.toStdString(), textOf(newRate_), *total, borrowCosts_->isChecked(), rounding_());
    if (!refinancing_) refusal = tr("借り換え後のローンは、この期間と金利では計算できません。");
  }
  refusal_->setText(refusal);
  // The 0 is never displayed: without a total there is no refinancing_, and showRefinancing()
  // returns before it uses the costs.
  showRefinancing(total.value_or(0));
  recomputing_ = false;
}

// Blanks every figure and the verdict first, so a refusal leaves nothing from the previous
// calculation on screen.
void RefinancePage::showRefinancing(std::int64_t costs) {
  for (ResultFigure* figure : {balance_, currentPayment_, newPayment_, monthlyDifference_, remainingTotal_, newTotal_,
                               totalCosts_, saving_, breakEven_}) {
    figure->showFigure({});
  }
  verdict_->clear();
  breakEvenUnit_->setText(tr("回目", nullptr, refinancing_ ? refinancing_->breakEven : 0));
  breakEven_->setUnit(breakEvenUnit_->text());
  if (!refinancing_) return;
  const Refinancing& r = *refinancing_;
  balance_->showFigure(groupedYen(r.balance));
  currentPayment_->showFigure(groupedYen(r.currentPayment));
  newPayment_->showFigure(groupedYen(r.newPayment));
  // New minus current: a payment falling from 100,000 to 95,000 gives -5,000, so a negative figure
  // means paying less each month.
  monthlyDifference_->showFigure(groupedYen(r.newPayment - r.currentPayment));
  remainingTotal_->showFigure(groupedYen(r.remainingTotal));
  newTotal_->showFigure(groupedYen(r.newTotal));
  totalCosts_->showFigure(groupedYen(costs));
  saving_->showFigure(groupedYen(r.saving));
  // Black is set explicitly because the label keeps the red of an earlier loss.
  setTextColour(saving_, r.saving < 0 ? warningRed : qRgb(0, 0, 0));  // red: moving costs more
  // Zero means there is no payment at which costs are recovered, and the figure stays blank.
  if (r.breakEven > 0) breakEven_->showFigure(QString::number(r.breakEven));
  verdict_->setText(verdict(costs));
  setTextColour(verdict_, r.saving < 0 ? warningRed : navy);
}

// Call only while refinancing_ holds a result, since it is dereferenced unchecked. The sign of the
// saving decides first; a gain is then worded by whether there is a break-even payment.
QString RefinancePage::verdict(std::int64_t costs) const {
  const Refinancing& r = *refinancing_;
  // Negated because the sentence itself says it is a loss: a saving of -50,000 reads as 50,000.
  if (r.saving < 0) return tr("借り換えで %1 円損になります").arg(groupedYen(-r.saving));
  if (r.saving == 0) return tr("借り換えても損得はありません");
  QString saving = groupedYen(r.saving);
  if (r.breakEven > 0) {
    return tr("借り換えで %1 円得になります（%2回目の返済で諸費用を回収）").arg(saving).arg(r.breakEven);
  }
  // Costs of zero or less, as when the refund covers them, add nothing to the loan and take the
  // plain text below even if the box is checked.
  if (borrowCosts_->isChecked() && costs > 0) {
    return tr("借り換えで %1 円得になります（諸費用は借入に含めるので、回収する諸費用はありません）").arg(saving);
  }
  return tr("借り換えで %1 円得になります（回収する諸費用はありません）").arg(saving);
}

}  // namespace nomorika::ui

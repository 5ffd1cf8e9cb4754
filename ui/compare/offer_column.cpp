#include "ui/compare/offer_column.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "ui/result_figure.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

using Kind = EntryField::Kind;

constexpr std::array resultCaptions{"毎月返済額", "返済総額", "うち利息", "諸費用", "総支払額", "差額"};
enum ResultIndex { Monthly, Total, Interest, Costs, GrandTotal, Difference };

// The yearly sums of the payments, each year's with those before it and the costs.
std::vector<std::int64_t> paidByYear(const Schedule& schedule, std::int64_t costs) {
  std::vector<std::int64_t> years;
  std::int64_t paid = costs;
  for (const ScheduleRow& row : schedule.rows) {
    auto year = static_cast<std::size_t>((row.number - 1) / 12);
    if (years.size() <= year) years.resize(year + 1, paid);
    paid += row.payment;
    years[year] = paid;
  }
  return years;
}

}  // namespace

OfferColumn::OfferColumn(QChar letter, const PlatformEffects& effects, std::function<void()> changed,
                         const std::function<void()>& remove)
    : letter_{letter}, changed_{std::move(changed)} {
  const QString suffix{letter}, spoken = QStringLiteral("（%1）").arg(name());
  auto field = [&](Kind kind, const char* name, const char* caption, const char* tooltip) {
    return namedField(kind, QString::fromUtf8(name) + suffix, QString::fromUtf8(caption) + spoken,
                      QString::fromUtf8(tooltip), effects, [this] { changed_(); });
  };
  title_ = new QLabel{name()};
  title_->setObjectName(QStringLiteral("Title") + suffix);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  remove_ = new QPushButton{QStringLiteral("削除")};
  remove_->setObjectName(QStringLiteral("Remove") + suffix);
  remove_->setToolTip(QStringLiteral("この案を比較から外します。"));
  remove_->setAutoDefault(false);
  QObject::connect(remove_, &QPushButton::clicked, remove_, [remove] { remove(); });
  method_ = methodChoice(QStringLiteral("Method") + suffix, [this] { methodChanged(); });
  method_->setAccessibleName(method_->accessibleName() + spoken);
  amount_ = field(Kind::Amount, "Amount", "借入額", "借入額を入力して下さい。");
  QObject::connect(amount_, &QLineEdit::textChanged, amount_, [this] { amountChanged(); });
  term_ = field(Kind::Term, "Term", "期間", "返済期間を年で入力して下さい。");
  rate_ = field(Kind::Rate, "Rate", "金利", "当初の金利（年利）を入力して下さい。");
  changeYear_ = field(Kind::Term, "ChangeYear", "何年目から", "金利が変わる年を、2年目以降で入力して下さい（任意）。");
  changeRate_ = field(Kind::Rate, "ChangeRate", "年利", "変更後の金利（年利）を入力して下さい（任意）。");
  fiveYearRule_ = new QCheckBox{QStringLiteral("5年ルール・125％ルール")};
  fiveYearRule_->setObjectName(QStringLiteral("FiveYearRule") + suffix);
  fiveYearRule_->setAccessibleName(fiveYearRule_->text() + spoken);
  fiveYearRule_->setToolTip(QStringLiteral(
      "変動金利の元利均等で、返済額の見直しを5年ごと、前回の1.25倍までとします。固定期間選択型では外します。"));
  fiveYearRule_->setChecked(true);  // as the schedule's rate changes start
  QObject::connect(fiveYearRule_, &QCheckBox::toggled, fiveYearRule_, [this] { changed_(); });
  costs_.emplace(suffix, spoken, effects, [this] { changed_(); });

  cells_ = {cellOf({title_, remove_}), cellOf({method_}),
            cellOf({amount_}, "円"),   cellOf({term_}, "年"),
            cellOf({rate_}, "％"),     cellOf({changeYear_, new QLabel{QStringLiteral("年目から")}, changeRate_}, "％"),
            cellOf({fiveYearRule_})};
  for (const CostFields::Row& row : costs_->rows()) cells_.push_back(row.cell);
  for (const char* caption : resultCaptions) {
    results_.push_back(
        namedFigure(QStringLiteral("Result%1").arg(results_.size()) + suffix, QString::fromUtf8(caption) + spoken));
    differenceUnit_ = new QLabel{QStringLiteral("円")};  // the last row's is kept: 最安 stands without it
    cells_.push_back(cellOf({results_.back(), differenceUnit_}));
  }
  refusal_ = reasonLine(QStringLiteral("Refusal") + suffix);
  cells_.push_back(refusal_);
}

OfferColumn::~OfferColumn() { qDeleteAll(cells_); }

QStringList OfferColumn::captions() {
  QStringList captions{{},
                       QStringLiteral("方式"),
                       QStringLiteral("借入額"),
                       QStringLiteral("期間"),
                       QStringLiteral("金利"),
                       QStringLiteral("金利の変更"),
                       {}};
  captions << CostFields::captions();
  for (const char* caption : resultCaptions) captions << QString::fromUtf8(caption);
  captions << QString{};
  return captions;
}

QString OfferColumn::name() const { return QStringLiteral("案") + letter_; }

void OfferColumn::start(const LoanSnapshot& loan) {
  method_->setCurrentIndex(loan.method == Method::EqualPrincipal ? 1 : 0);
  amount_->setText(QString::fromStdString(loan.amount));
  term_->setText(QString::fromStdString(loan.term));
  rate_->setText(QString::fromStdString(loan.rate));
}

void OfferColumn::copyFrom(const OfferColumn& other) {
  method_->setCurrentIndex(other.method_->currentIndex());
  for (auto [to, from] :
       {std::pair{amount_, other.amount_}, std::pair{term_, other.term_}, std::pair{rate_, other.rate_},
        std::pair{changeYear_, other.changeYear_}, std::pair{changeRate_, other.changeRate_}}) {
    to->setText(from->text());
  }
  fiveYearRule_->setChecked(other.fiveYearRule_->isChecked());
  costs_->copyFrom(*other.costs_);
}

SavedOffer OfferColumn::saved() const {
  return {method(),
          amount_->text(),
          term_->text(),
          rate_->text(),
          changeYear_->text(),
          changeRate_->text(),
          fiveYearRule_->isChecked(),
          costs_->saved()};
}

void OfferColumn::restore(const SavedOffer& saved) {
  method_->setCurrentIndex(method_->findData(int(saved.method)));
  for (auto [field, text] :
       {std::pair{amount_, &saved.amount}, std::pair{term_, &saved.term}, std::pair{rate_, &saved.rate},
        std::pair{changeYear_, &saved.changeYear}, std::pair{changeRate_, &saved.changeRate}}) {
    field->setText(*text);
  }
  fiveYearRule_->setChecked(saved.fiveYearRule);
  costs_->restore(saved.costs);  // after the amount, which the taxes not typed follow
}

void OfferColumn::setRemovable(bool removable) { remove_->setEnabled(removable); }

Method OfferColumn::method() const { return Method(method_->currentData().toInt()); }

void OfferColumn::methodChanged() {
  fiveYearRule_->setEnabled(method() == Method::EqualInstallment);  // 元金均等 has no payment to hold
  changed_();
}

void OfferColumn::amountChanged() { costs_->fillFor(wholeNumberIn(amount_)); }

std::optional<Schedule> OfferColumn::schedule(Rounding rounding, std::string_view rate) const {
  std::string amount = textOf(amount_), term = textOf(term_);
  if (method() == Method::EqualPrincipal) return scheduleEqualPrincipal(amount, term, rate, rounding);
  return scheduleEqualInstallment(amount, "", term, rate, rounding);
}

QString OfferColumn::loanRefusal(Rounding rounding) const {
  if (wholeNumberIn(amount_) == 0) return QStringLiteral("借入額を入力して下さい。");
  if (term_->text().isEmpty()) return QStringLiteral("期間を入力して下さい。");
  if (rate_->text().isEmpty()) return QStringLiteral("金利を入力して下さい。");
  if (!schedule(rounding, "1")) return QStringLiteral("この期間では計算できません。");
  return QStringLiteral("金利は 100 ％ 以下で入力して下さい。");
}

std::optional<Schedule> OfferColumn::changedSchedule(Rounding rounding, QString& refusal) const {
  std::optional<Schedule> fixed = schedule(rounding, textOf(rate_));
  if (!fixed) {
    refusal = loanRefusal(rounding);
    return std::nullopt;
  }
  if (changeYear_->text().isEmpty() && changeRate_->text().isEmpty()) return fixed;
  if (changeYear_->text().isEmpty() || changeRate_->text().isEmpty()) {
    refusal = QStringLiteral("何年目からと年利を両方入力して下さい。");
    return std::nullopt;
  }
  auto fromPayment = static_cast<int>((wholeNumberIn(changeYear_) - 1) * 12 + 1);
  if (fromPayment < 2 || fromPayment > static_cast<int>(fixed->rows.size())) {
    refusal = QStringLiteral("変更は2年目から期間内で入力して下さい。");
    return std::nullopt;
  }
  std::string rate = textOf(rate_), changed = textOf(changeRate_);
  const RateChange change[] = {{fromPayment, changed}};
  std::optional<Schedule> variable =
      method() == Method::EqualPrincipal
          ? scheduleEqualPrincipalVariable(textOf(amount_), textOf(term_), rate, rounding, change)
          : scheduleEqualInstallmentVariable(textOf(amount_), textOf(term_), rate, rounding, change,
                                             fiveYearRule_->isChecked());
  if (!variable) refusal = QStringLiteral("年利は 100 ％ 以下で入力して下さい。");
  return variable;
}

OfferOutcome OfferColumn::outcome(Rounding rounding) const {
  OfferOutcome outcome;
  std::optional<Schedule> schedule = changedSchedule(rounding, outcome.refusal);
  if (!schedule) return outcome;
  std::optional<std::int64_t> costs = costs_->total();
  if (!costs) {
    outcome.refusal = costs_->refusal();
    return outcome;
  }
  outcome.figures = OfferFigures{schedule->rows.front().payment, schedule->totalPaid, schedule->totalInterest, *costs,
                                 paidByYear(*schedule, *costs)};
  return outcome;
}

void OfferColumn::show(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest) {
  refusal_->setText(outcome.refusal);
  for (ResultFigure* figure : results_) {
    figure->setUnit(QStringLiteral("円"));
    figure->showFigure({});
  }
  title_->setText(name());
  differenceUnit_->show();
  if (!outcome.figures) return;
  const OfferFigures& figures = *outcome.figures;
  const std::int64_t shown[] = {figures.firstPayment, figures.total, figures.interest, figures.costs,
                                figures.grandTotal()};
  for (std::size_t i = 0; i < std::size(shown); ++i) results_[i]->showFigure(groupedYen(shown[i]));
  if (!cheapest) return;
  std::int64_t difference = figures.grandTotal() - *cheapest;
  if (difference == 0) {
    // The cheapest, marked in its 差額 and its title.
    results_[Difference]->setUnit({});
    results_[Difference]->showFigure(QStringLiteral("最安"));
    differenceUnit_->hide();
    title_->setText(name() + QStringLiteral("（最安）"));
  } else {
    results_[Difference]->showFigure(QLatin1Char('+') + groupedYen(difference));
  }
}

QStringList OfferColumn::csvCells(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest) const {
  auto digits = [](const EntryField* field) { return field->text().remove(QLatin1Char(',')); };
  QStringList cells{name(), method_->currentText(), digits(amount_), term_->text(), rate_->text()};
  cells << (changeYear_->text().isEmpty() ? QString{}
                                          : changeYear_->text() + QStringLiteral("年目から") + changeRate_->text());
  if (!outcome.figures) return cells << QStringList(6) << outcome.refusal;
  const OfferFigures& figures = *outcome.figures;
  for (std::int64_t yen :
       {figures.firstPayment, figures.total, figures.interest, figures.costs, figures.grandTotal()}) {
    cells << QString::number(yen);
  }
  cells << (cheapest ? QString::number(figures.grandTotal() - *cheapest) : QString{}) << QString{};
  return cells;
}

}  // namespace nomorika::ui

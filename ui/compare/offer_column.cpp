/*
 * Holds one offer's inputs and results as a column of grid cells and works out what the loan
 * costs. Inputs report through changed_; the window answers by calling outcome() on its columns
 * and then show() with the least total. outcome() goes from the texts through changedSchedule()
 * and the costs to figures, or to one line saying why there are none. Cells and captions are
 * matched by position alone, so a row added to one has to be added to the other. The widgets sit
 * in the window's grid, but the column deletes them.
 */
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

// In the order of ResultIndex. The translation context is spelled out because the array stands
// outside the class; the texts are translated later, when captions() and retranslate() pass them
// to tr().
constexpr std::array resultCaptions{QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "毎月返済額"),
                                    QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "返済総額"),
                                    QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "うち利息"),
                                    QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "諸費用"),
                                    QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "総支払額"),
                                    QT_TRANSLATE_NOOP("nomorika::ui::OfferColumn", "差額")};
// Positions in results_. show() fills the first five from an array in this same order and treats
// Difference apart, since it depends on the other offers.
enum ResultIndex { Monthly, Total, Interest, Costs, GrandTotal, Difference };

// The yearly sums of the payments, each year's with those before it and the costs.
std::vector<std::int64_t> paidByYear(const Schedule& schedule, std::int64_t costs) {
  std::vector<std::int64_t> years;
  // Starting from the costs puts them in the first year: costs of 500,000 and payments of 100,000
  // a month give 1,700,000 after one year and 2,900,000 after two.
  std::int64_t paid = costs;
  for (const ScheduleRow& row : schedule.rows) {
    // Payments count from 1, so 1 to 12 fall in year 0 and 13 opens year 1.
    auto year = static_cast<std::size_t>((row.number - 1) / 12);
    if (years.size() <= year) years.resize(year + 1, paid);
    paid += row.payment;
    // Overwritten at each payment, so the last one of the year leaves the running sum. A final
    // year of fewer than twelve payments still gets its entry.
    years[year] = paid;
  }
  return years;
}

}  // namespace

// The callbacks capture this, so the column must stay at one address while its widgets live; the
// window holds it by unique_ptr. The letter ends the object names, as in AmountA, by which the
// window finds that field.
OfferColumn::OfferColumn(QChar letter, const PlatformEffects& effects, std::function<void()> changed,
                         const std::function<void()>& remove)
    : letter_{letter}, changed_{std::move(changed)} {
  const QString suffix{letter};
  auto field = [&](Kind kind, const char* name) {
    return namedField(kind, QString::fromUtf8(name) + suffix, effects, [this] { changed_(); });
  };
  title_ = new QLabel{name()};
  title_->setObjectName(QStringLiteral("Title") + suffix);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  remove_ = new QPushButton;
  remove_->setObjectName(QStringLiteral("Remove") + suffix);
  remove_->setAutoDefault(false);
  QObject::connect(remove_, &QPushButton::clicked, remove_, [remove] { remove(); });
  method_ = methodChoice(QStringLiteral("Method") + suffix, [this] { methodChanged(); });
  amount_ = field(Kind::Amount, "Amount");
  // A second listener beside the callback given to namedField(): the taxes in costs_ follow the
  // amount. costs_ is emplaced further down, so no amount may be set before that.
  QObject::connect(amount_, &QLineEdit::textChanged, amount_, [this] { amountChanged(); });
  term_ = field(Kind::Term, "Term");
  rate_ = field(Kind::Rate, "Rate");
  changeYear_ = field(Kind::Term, "ChangeYear");
  changeRate_ = field(Kind::Rate, "ChangeRate");
  fiveYearRule_ = new QCheckBox;
  fiveYearRule_->setObjectName(QStringLiteral("FiveYearRule") + suffix);
  fiveYearRule_->setChecked(true);  // as the schedule's rate changes start
  QObject::connect(fiveYearRule_, &QCheckBox::toggled, fiveYearRule_, [this] { changed_(); });
  costs_.emplace(
      suffix, [this](const QString& caption) { return spoken(caption); }, effects, [this] { changed_(); });

  // Must follow the rows of captions(): seven cells here, then the costs, the six results and the
  // refusal line.
  cells_ = {cellOf({title_, remove_}),
            cellOf({method_}),
            cellOf({amount_, yenLabel()}),
            cellOf({term_, yearsLabel()}),
            cellOf({rate_, percentLabel()}),
            cellOf({changeYear_, retranslatingLabel([] { return tr("年目から"); }), changeRate_, percentLabel()}),
            cellOf({fiveYearRule_})};
  cells_.insert(cells_.end(), costs_->cells().begin(), costs_->cells().end());
  for (std::size_t i = 0; i < resultCaptions.size(); ++i) {
    results_.push_back(namedFigure(QStringLiteral("Result%1").arg(i) + suffix));
    differenceUnit_ = yenLabel();  // the last row's is kept: 最安 stands without it
    cells_.push_back(cellOf({results_.back(), differenceUnit_}));
  }
  refusal_ = reasonLine(QStringLiteral("Refusal") + suffix);
  cells_.push_back(refusal_);
  retranslate();
}

// Covers the costs' cells too, since cells_ lists them and CostFields declares no destructor of
// its own. A deleted cell leaves its parent, so the window does not delete it again.
OfferColumn::~OfferColumn() { qDeleteAll(cells_); }

// Makes new labels at each call, which the caller has to put in a layout or own. The blank ones
// stand beside the title, the checkbox, which carries its own text, and the refusal line.
std::vector<QLabel*> OfferColumn::captions() {
  // Captures the pointer and not the text, which works because the captions are literals that last
  // as long as the program.
  auto caption = [](const char* text) { return retranslatingLabel([text] { return tr(text); }); };
  std::vector<QLabel*> captions{new QLabel,
                                caption(QT_TR_NOOP("方式")),
                                caption(QT_TR_NOOP("借入額")),
                                caption(QT_TR_NOOP("期間")),
                                caption(QT_TR_NOOP("金利")),
                                caption(QT_TR_NOOP("金利の変更")),
                                new QLabel};
  for (QLabel* cost : CostFields::captions()) captions.push_back(cost);
  for (const char* result : resultCaptions) captions.push_back(caption(result));
  captions.push_back(new QLabel);
  return captions;
}

// Leaves out the title's 最安 mark, the refusal and the figures' units, which show() writes, so a
// recomputation has to follow, as it does in CompareWindow::retranslate().
void OfferColumn::retranslate() {
  remove_->setText(tr("削除"));
  remove_->setToolTip(tr("この案を比較から外します。"));
  nameMethods(method_);
  // Wraps whatever name the control has at this point, so it belongs after nameMethods(). Run
  // twice on its own, it would add the offer's name twice.
  method_->setAccessibleName(spoken(method_->accessibleName()));
  setCaptionAndTooltip(amount_, spoken(tr("借入額")), tr("借入額を入力して下さい。"));
  setCaptionAndTooltip(term_, spoken(tr("期間")), tr("返済期間を年で入力して下さい。"));
  setCaptionAndTooltip(rate_, spoken(tr("金利")), tr("当初の金利（年利）を入力して下さい。"));
  setCaptionAndTooltip(changeYear_, spoken(tr("何年目から")),
                       tr("金利が変わる年を、2年目以降で入力して下さい（任意）。"));
  setCaptionAndTooltip(changeRate_, spoken(tr("年利")), tr("変更後の金利（年利）を入力して下さい（任意）。"));
  fiveYearRule_->setText(tr("5年ルール・125％ルール"));
  setCaptionAndTooltip(
      fiveYearRule_, spoken(fiveYearRule_->text()),
      tr("変動金利の元利均等で、返済額の見直しを5年ごと、前回の1.25倍までとします。固定期間選択型では外します。"));
  costs_->retranslate();
  for (std::size_t i = 0; i < results_.size(); ++i) results_[i]->setCaption(spoken(tr(resultCaptions[i])));
}

// The two-argument arg() fills both places in one pass, so a place marker inside the caption
// itself would not be filled by mistake.
QString OfferColumn::spoken(const QString& caption) const { return tr("%1（%2）").arg(caption, name()); }

QString OfferColumn::name() const { return tr("案%1").arg(letter_); }

// Sets four inputs. The rate change and the other costs keep what they have, but the new amount
// refills the taxes through amountChanged(). Index 1 is 元金均等, by the order methodChoice() gives.
void OfferColumn::start(const LoanSnapshot& loan) {
  method_->setCurrentIndex(loan.method == Method::EqualPrincipal ? 1 : 0);
  amount_->setText(QString::fromStdString(loan.amount));
  term_->setText(QString::fromStdString(loan.term));
  rate_->setText(QString::fromStdString(loan.rate));
}

// Takes over the inputs but not the letter, so titles and object names stay with their column.
// Empty texts are copied as well and clear what stood here.
void OfferColumn::copyFrom(const OfferColumn& other) {
  method_->setCurrentIndex(other.method_->currentIndex());
  for (auto [to, from] :
       {std::pair{amount_, other.amount_}, std::pair{term_, other.term_}, std::pair{rate_, other.rate_},
        std::pair{changeYear_, other.changeYear_}, std::pair{changeRate_, other.changeRate_}}) {
    to->setText(from->text());
  }
  fiveYearRule_->setChecked(other.fiveYearRule_->isChecked());
  // Comes after the amount, whose change refills the taxes not typed; in the other order that
  // refill would run over the copied costs.
  costs_->copyFrom(*other.costs_);
}

// Texts go out as they stand, even empty or refused ones, so a half-filled column survives saving.
// The values are given by position and must keep the order SavedOffer expects.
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
  // Looks the method up by the value stored with its item, the same value method() reads back, and
  // not by its place in the list.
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

// Disabling the box keeps its check mark, so switching back to 元利均等 finds the rule as it was left.
void OfferColumn::methodChanged() {
  fiveYearRule_->setEnabled(method() == Method::EqualInstallment);  // 元金均等 has no payment to hold
  changed_();
}

// An emptied amount reads as 0, and the taxes are then filled for 0.
void OfferColumn::amountChanged() { costs_->fillFor(wholeNumberIn(amount_)); }

// The rate is a parameter and not read from rate_, so loanRefusal() can try the same amount and
// term with a rate of its own.
std::optional<Schedule> OfferColumn::schedule(Rounding rounding, std::string_view rate) const {
  std::string amount = textOf(amount_), term = textOf(term_);
  if (method() == Method::EqualPrincipal) return scheduleEqualPrincipal(amount, term, rate, rounding);
  return scheduleEqualInstallment(amount, "", term, rate, rounding);
}

// Called after a schedule has failed, to find the cause by elimination. The order matters: the
// later tests take the inputs tested before them as present.
QString OfferColumn::loanRefusal(Rounding rounding) const {
  if (wholeNumberIn(amount_) == 0) return tr("借入額を入力して下さい。");
  if (term_->text().isEmpty()) return tr("期間を入力して下さい。");
  if (rate_->text().isEmpty()) return tr("金利を入力して下さい。");
  // Tries the amount and term with a rate of 1. If that fails too, the term is blamed; if it
  // works, the rate entered is the cause, as 150 would be.
  if (!schedule(rounding, "1")) return tr("この期間では計算できません。");
  return tr("金利は 100 ％ 以下で入力して下さい。");
}

// Sets refusal on the paths that return no schedule and leaves it alone on the others. The
// schedule at the unchanged rate comes first, because it checks the basic inputs and gives the
// number of payments for the range test.
std::optional<Schedule> OfferColumn::changedSchedule(Rounding rounding, QString& refusal) const {
  std::optional<Schedule> fixed = schedule(rounding, textOf(rate_));
  if (!fixed) {
    refusal = loanRefusal(rounding);
    return std::nullopt;
  }
  if (changeYear_->text().isEmpty() && changeRate_->text().isEmpty()) return fixed;
  // At least one of the two is filled here, so an empty one means a change entered by half.
  if (changeYear_->text().isEmpty() || changeRate_->text().isEmpty()) {
    refusal = tr("何年目からと年利を両方入力して下さい。");
    return std::nullopt;
  }
  // The first payment of the year entered: year 2 gives 13. Year 1 gives 1 and is refused below,
  // being no change at all. With 420 payments, year 35 gives 409 and passes, while year 36 gives
  // 421 and is refused.
  auto fromPayment = static_cast<int>((wholeNumberIn(changeYear_) - 1) * 12 + 1);
  if (fromPayment < 2 || fromPayment > static_cast<int>(fixed->rows.size())) {
    refusal = tr("変更は2年目から期間内で入力して下さい。");
    return std::nullopt;
  }
  std::string rate = textOf(rate_), changed = textOf(changeRate_);
  const RateChange change[] = {{fromPayment, changed}};
  std::optional<Schedule> variable =
      method() == Method::EqualPrincipal
          ? scheduleEqualPrincipalVariable(textOf(amount_), textOf(term_), rate, rounding, change)
          : scheduleEqualInstallmentVariable(textOf(amount_), textOf(term_), rate, rounding, change,
                                             fiveYearRule_->isChecked());
  // The amount, term and first rate have already made a schedule and the year is in range, which
  // leaves the changed rate to blame.
  if (!variable) refusal = tr("年利は 100 ％ 以下で入力して下さい。");
  return variable;
}

// Ends with either figures or a refusal. The loan is tested before the costs, so when both are at
// fault the user reads about the loan first.
OfferOutcome OfferColumn::outcome(Rounding rounding) const {
  OfferOutcome outcome;
  std::optional<Schedule> schedule = changedSchedule(rounding, outcome.refusal);
  if (!schedule) return outcome;
  std::optional<std::int64_t> costs = costs_->total();
  if (!costs) {
    outcome.refusal = costs_->refusal();
    return outcome;
  }
  // The monthly figure is the first payment, so payments after a rate change may differ from it.
  // The yearly sums start from the same costs as the costs row shows.
  outcome.figures = OfferFigures{schedule->rows.front().payment, schedule->totalPaid, schedule->totalInterest, *costs,
                                 paidByYear(*schedule, *costs)};
  return outcome;
}

void OfferColumn::show(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest) {
  refusal_->setText(outcome.refusal);
  // Everything an earlier call may have left is reset before the first return, so a refused offer
  // keeps no old figure and no 最安 mark.
  for (ResultFigure* figure : results_) {
    figure->setUnit(tr("円"));
    figure->showFigure({});
  }
  title_->setText(name());
  differenceUnit_->show();
  if (!outcome.figures) return;
  const OfferFigures& figures = *outcome.figures;
  const std::int64_t shown[] = {figures.firstPayment, figures.total, figures.interest, figures.costs,
                                figures.grandTotal()};
  for (std::size_t i = 0; i < std::size(shown); ++i) results_[i]->showFigure(groupedYen(shown[i]));
  // Without a least total, as when fewer than two offers compute, the five amounts stand with the
  // difference left blank.
  if (!cheapest) return;
  std::int64_t difference = figures.grandTotal() - *cheapest;
  // The least total was taken over this offer too, so the difference is not below 0, and offers
  // that tie are all marked. A least of 31,000,000 against 31,250,000 here shows +250,000.
  if (difference == 0) {
    // The cheapest, marked in its 差額 and its title.
    results_[Difference]->setUnit({});
    results_[Difference]->showFigure(tr("最安"));
    differenceUnit_->hide();
    title_->setText(tr("%1（最安）").arg(name()));
  } else {
    results_[Difference]->showFigure(QLatin1Char('+') + groupedYen(difference));
  }
}

// Gives thirteen cells with or without figures, in the order of the headings in
// CompareWindow::csvBytes().
QStringList OfferColumn::csvCells(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest) const {
  // Drops the grouping commas, so 30,000,000 is written as 30000000 and csvCell() need not quote
  // it.
  auto digits = [](const EntryField* field) { return field->text().remove(QLatin1Char(',')); };
  QStringList cells{name(), method_->currentText(), digits(amount_), term_->text(), rate_->text()};
  // Depends on the year alone: year 6 with rate 1.5 gives 6年目から1.5, and a rate without a year
  // leaves the cell blank.
  cells << (changeYear_->text().isEmpty() ? QString{}
                                          : tr("%1年目から%2").arg(changeYear_->text(), changeRate_->text()));
  // Six blanks stand for the five amounts and the difference, which puts the reason under the last
  // heading.
  if (!outcome.figures) return cells << QStringList(6) << outcome.refusal;
  const OfferFigures& figures = *outcome.figures;
  for (std::int64_t yen :
       {figures.firstPayment, figures.total, figures.interest, figures.costs, figures.grandTotal()}) {
    cells << QString::number(yen);
  }
  // Unlike on screen, the cheapest offer gets 0 and the others a number without a plus sign. The
  // closing blank fills the place of the reason.
  cells << (cheapest ? QString::number(figures.grandTotal() - *cheapest) : QString{}) << QString{};
  return cells;
}

}  // namespace nomorika::ui

/*
 * Keeps rows of widgets, each a payment number and an annual rate, and turns them into a request
 * or into the reason they cannot be computed. The widgets hold the state: addRow gives them object
 * names, and retranslateRow and setLoan find them again by those names. setLoan supplies the
 * number of payments and the starting rate that new rows and the quick buttons use, so it has to
 * come before them. request checks for empty rates; whyRefused then reads the rates and compares
 * the payments.
 */
#include "ui/schedule/rate_change_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "money/reading.h"
#include "ui/entry_field.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

// The per-cent text of a rate count, without trailing zeros: 3375000 → "3.375".
QString perCent(std::int64_t count) {
  constexpr std::int64_t perCentScale = Rate::scale / 100;
  QString text = QString::number(count / perCentScale);
  if (std::int64_t fraction = count % perCentScale) {
    // The padding keeps leading zeros: 1050000 leaves 50000, which becomes "050000" and then "05",
    // so the text is "1.05" and not "1.5". The width of 6 must match the zeros of perCentScale.
    // The fraction is not 0 here, so the loop below stops at a digit.
    QString digits = QString::number(fraction).rightJustified(6, '0');
    while (digits.endsWith('0')) digits.chop(1);
    text += '.' + digits;
  }
  return text;
}

}  // namespace

RateChangePanel::RateChangePanel(bool offersFiveYearRule, std::function<void()> beep, QWidget* parent)
    : PlanPanel{QStringLiteral("RateChange"), parent}, beep_{std::move(beep)} {
  setObjectName(QStringLiteral("RateChanges"));
  auto* layout = new QVBoxLayout{this};
  auto* quick = new QHBoxLayout;
  for (int points : {1, 2, 3}) {
    auto* choice = new QPushButton;
    choice->setObjectName(QStringLiteral("RiseBy%1").arg(points));
    connect(choice, &QPushButton::clicked, this, [this, points] {
      // A refused choice leaves the rows as they were, so nothing is calculated then.
      if (chooseRiseAfterOneYear(points) && onCalculate) onCalculate();
    });
    quick->addWidget(choice);
  }
  layout->addLayout(quick);
  layout->addWidget(rowsArea());
  // When the rules are not offered the pointer stays null, and retranslate, fiveYearRule and
  // setRows each test it for that.
  if (offersFiveYearRule) {
    fiveYearRule_ = new QCheckBox;
    fiveYearRule_->setObjectName(QStringLiteral("FiveYearRule"));
    fiveYearRule_->setChecked(true);
    layout->addWidget(fiveYearRule_);
  }
  // Reads the members at the click, so the row follows the latest setLoan: it starts at payment
  // 13, or at the last payment of a shorter loan (10 for 10 months).
  layout->addLayout(buttons([this] { addRow(std::min(months_, 13), startingRate_); }));
  addResultLines(layout);
  // Comes last because retranslate looks the quick buttons up by name and uses them without a null
  // test; they must already be children of the panel.
  retranslate();
}

void RateChangePanel::retranslate() {
  setTitle(tr("金利の変化"));
  for (int points : {1, 2, 3}) {
    auto* choice = findChild<QPushButton*>(QStringLiteral("RiseBy%1").arg(points));
    choice->setText(tr("1年後から +%1％").arg(points));
    choice->setToolTip(tr("13回目から、年利を今より %1％ 高くして計算します。").arg(points));
  }
  if (fiveYearRule_) {
    fiveYearRule_->setText(tr("5年ルール・125%ルールを適用"));
    fiveYearRule_->setToolTip(
        tr("5年ルール：金利が変わっても、毎月の返済額は5年ごと（61回目、121回目…）にしか見直しません。\n"
           "125%ルール：見直し後の返済額は、それまでの1.25倍までです。\n"
           "返済額で払いきれない利息は未払利息となり、最終回に一括で支払います。\n"
           "これらのルールのない金融機関では外して下さい。"));
  }
  // Qualified because this class's own rows() returns the values typed, not the widgets.
  for (QWidget* row : PlanPanel::rows()) retranslateRow(row);
  PlanPanel::retranslate();
}

void RateChangePanel::retranslateRow(QWidget* row) {
  const QString from = tr("何回目から"), rate = tr("年利（％）");
  row->findChild<QLabel*>(QStringLiteral("RateChangeFromCaption"))->setText(from);
  row->findChild<QSpinBox*>(QStringLiteral("RateChangeFrom"))->setAccessibleName(from);
  row->findChild<QLabel*>(QStringLiteral("RateChangeRateCaption"))->setText(rate);
  row->findChild<EntryField*>(QStringLiteral("RateChangeRate"))->setAccessibleName(rate);
}

void RateChangePanel::setLoan(int months, const QString& startingRate) {
  months_ = months;
  startingRate_ = startingRate;
  // Narrowing the range also moves a value outside it: when 420 payments become 120, a row at 200
  // goes to 120. Two rows can meet at one payment that way, which whyRefused reports.
  for (auto* from : findChildren<QSpinBox*>(QStringLiteral("RateChangeFrom"))) from->setRange(2, std::max(2, months));
}

void RateChangePanel::addRow(int fromPayment, const QString& rate) {
  QWidget* row = newRow();
  auto* from = new QSpinBox;
  from->setObjectName(QStringLiteral("RateChangeFrom"));
  // The range goes before the value: a new spin box ends at 99, so a value of 121 set first would
  // be cut to 99.
  from->setRange(2, std::max(2, months_));
  from->setValue(fromPayment);
  auto* field = new EntryField{EntryField::Kind::Rate, beep_};
  field->setObjectName(QStringLiteral("RateChangeRate"));
  field->setFont(interfaceFont(11));
  field->setText(rate);
  auto caption = [](const char* name, QWidget* buddy) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setBuddy(buddy);
    return label;
  };
  auto* line = new QHBoxLayout{row};
  line->setContentsMargins({});
  line->addWidget(caption("RateChangeFromCaption", from));
  line->addWidget(from);
  line->addWidget(caption("RateChangeRateCaption", field));
  line->addWidget(field, 1);
  line->addWidget(removeButton(row));
  // Finds the captions and fields by name among the row's children, so it has to wait until the
  // layout has taken them in.
  retranslateRow(row);
  PlanPanel::addRow(row);
}

std::vector<RateChangePanel::Change> RateChangePanel::rows() const {
  std::vector<Change> shown;
  for (auto* row : PlanPanel::rows()) {
    // Looks up by type alone, which works while a row holds one spin box and one entry field.
    shown.push_back({row->findChild<QSpinBox*>()->value(), row->findChild<EntryField*>()->text()});
  }
  return shown;
}

bool RateChangePanel::fiveYearRule() const { return fiveYearRule_ && fiveYearRule_->isChecked(); }

// Call setLoan first: addRow fits each payment into 2 to months_, so with the initial 12 a change
// at payment 61 would land on 12. The rule's value has no effect on a panel without the box.
void RateChangePanel::setRows(const std::vector<Change>& changes, bool fiveYearRule) {
  clearRows();
  for (const Change& change : changes) addRow(change.fromPayment, change.rate);
  if (fiveYearRule_) fiveYearRule_->setChecked(fiveYearRule);
}

std::optional<RateChangePanel::Request> RateChangePanel::request() const {
  Request asked{rows(), fiveYearRule()};
  for (const Change& change : asked.changes) {
    // One empty rate withholds the whole request; with no rows at all the request is given, with
    // no changes.
    if (change.rate.isEmpty()) return std::nullopt;
  }
  return asked;
}

bool RateChangePanel::chooseRiseAfterOneYear(int points) {
  Rate starting = rateFraction(startingRate_.toStdString());
  // Adds in whole counts, free of rounding: 1.5 % is 1500000, two points add 2000000, and perCent
  // writes 3500000 as "3.5". The sum means nothing when the starting rate is invalid, which the
  // next line tests first.
  std::int64_t risen = starting.count() + std::int64_t{points} * (Rate::scale / 100);
  if (!starting.isValid() || risen > Rate::scale || months_ < 13) {
    beep_();
    showRefusal([points] {
      return tr("1年後に %1％ 上げると、年利が100％を超えるか、返済が1年以内に終わります。").arg(points);
    });
    return false;
  }
  clearRows();
  addRow(13, perCent(risen));
  return true;
}

QString whyRefused(const RateChangePanel::Request& asked) {
  const std::vector<RateChangePanel::Change>& changes = asked.changes;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto row = static_cast<int>(i) + 1;
    Rate rate = rateFraction(changes[i].rate.toStdString());
    if (!rate.isValid())
      return RateChangePanel::tr("%1行目の年利「%2」は数として読めません。").arg(row).arg(changes[i].rate);
    if (rate > Rate::fromCount(Rate::scale)) return RateChangePanel::tr("%1行目の年利が100％を超えています。").arg(row);
    // Searches the rows above this one, so a row never matches itself and a pair is named with the
    // upper row first: with rows 1 and 3 both from payment 61, the match is found at i = 2 and the
    // text names 1 and 3. Reaching the end of that stretch means no match.
    auto same = std::find_if(
        changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(i),
        [&](const RateChangePanel::Change& earlier) { return earlier.fromPayment == changes[i].fromPayment; });
    if (same != changes.begin() + static_cast<std::ptrdiff_t>(i)) {
      return RateChangePanel::tr("%1行目と%2行目は、どちらも%3回目からの年利です。")
          .arg(same - changes.begin() + 1)
          .arg(row)
          .arg(changes[i].fromPayment);
    }
  }
  return {};
}

}  // namespace nomorika::ui

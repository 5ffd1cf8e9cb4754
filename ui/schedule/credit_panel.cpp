#include "ui/schedule/credit_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "ui/entry_field.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

// The credit needs a 償還期間 of ten years: a last payment numbered 120 or more.
constexpr int tenYears = 120;

struct KindChoice {
  HomeKind kind;
  const char* caption;
};
constexpr KindChoice kindChoices[] = {
    {HomeKind::NewCertified, "新築・買取再販　認定住宅（長期優良・低炭素）"},
    {HomeKind::NewZeh, "新築・買取再販　ZEH水準省エネ住宅"},
    {HomeKind::NewEnergySaving, "新築・買取再販　省エネ基準適合住宅"},
    {HomeKind::NewOther, "新築　その他の住宅"},
    {HomeKind::UsedCertifiedOrZeh, "既存（中古）　認定住宅・ZEH水準省エネ住宅"},
    {HomeKind::UsedEnergySaving, "既存（中古）　省エネ基準適合住宅"},
    {HomeKind::UsedOther, "既存（中古）　その他の住宅"},
};

QString yen(std::int64_t amount) { return groupedYen(amount) + QStringLiteral(" 円"); }

// The field's amount; nothing while it is empty.
std::optional<std::int64_t> amountIn(const EntryField& field) {
  QString digits = field.text().remove(',');
  if (digits.isEmpty()) return std::nullopt;
  return digits.toLongLong();
}

EntryField* amountField(const char* name, const char* caption, const std::function<void()>& beep) {
  auto* field = new EntryField{EntryField::Kind::Amount, beep};
  field->setObjectName(QString::fromUtf8(name));
  field->setAccessibleName(QString::fromUtf8(caption));
  return field;
}

QComboBox* chooser(const char* name, const char* caption) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromUtf8(name));
  box->setAccessibleName(QString::fromUtf8(caption));
  return box;
}

QLabel* line(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromUtf8(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A field and its 円 side by side.
QHBoxLayout* withYen(EntryField* field) {
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(new QLabel{QStringLiteral("円")});
  return row;
}

}  // namespace

CreditPanel::CreditPanel(QDate today, std::function<void()> beep, QWidget* parent)
    : QGroupBox{QStringLiteral("住宅ローン控除"), parent},
      choices_{new QWidget},
      year_{chooser("CreditEntryYear", "入居年")},
      month_{chooser("CreditEntryMonth", "入居月")},
      kind_{chooser("CreditHomeKind", "住宅の種類")},
      childRearing_{new QCheckBox{QStringLiteral("子育て・若者夫婦世帯")}},
      permit_{chooser("CreditPermit", "建築確認の時期")},
      price_{amountField("CreditPrice", "取得対価", beep)},
      incomeTax_{amountField("CreditIncomeTax", "所得税額", beep)},
      taxableIncome_{amountField("CreditTaxableIncome", "課税総所得金額等", beep)},
      clear_{new QPushButton{QStringLiteral("消去")}},
      rule_{line("CreditRule")},
      warning_{line("CreditWarning")},
      total_{line("CreditTotal")},
      realInterest_{line("CreditRealInterest")},
      note_{line("CreditNote")},
      table_{new QTableWidget},
      scroll_{new QScrollArea} {
  setObjectName(QStringLiteral("Credit"));
  buildChoices(today);
  // There, empty or not, so that nothing moves when a house kind is chosen.
  for (QLabel* label : {total_, realInterest_}) label->setMinimumHeight(label->fontMetrics().height());
  setTextColour(warning_, warningRed);
  warning_->setWordWrap(false);  // one line
  warning_->hide();
  note_->setText(
      QStringLiteral("令和8年度税制改正（2025年までの入居は令和4年度改正）による目安で、税務上の助言ではありません。"));
  note_->setFont(interfaceFont(9));
  setTextColour(note_, qRgb(0x60, 0x60, 0x60));
  table_->setObjectName(QStringLiteral("CreditTable"));
  table_->setAccessibleName(QStringLiteral("住宅ローン控除の年ごとの額"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* content = new QWidget;
  auto* layout = new QVBoxLayout{content};
  layout->setContentsMargins({});
  layout->addWidget(choices_);
  layout->addWidget(table_);
  layout->addStretch();
  scroll_->setObjectName(QStringLiteral("CreditScroll"));
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* outer = new QVBoxLayout{this};
  outer->addWidget(scroll_);
  refresh();
}

void CreditPanel::buildChoices(QDate today) {
  const auto [first, last] = mortgageCreditEntryYears();
  for (int year = first; year <= last; ++year) year_->addItem(QStringLiteral("%1年").arg(year), year);
  for (int month = 1; month <= 12; ++month) month_->addItem(QStringLiteral("%1月").arg(month), month);
  const int year = std::clamp(today.year(), first, last);
  year_->setCurrentIndex(year - first);
  month_->setCurrentIndex(year == today.year() ? today.month() - 1 : year < today.year() ? 11 : 0);
  kind_->addItem(QStringLiteral("選択して下さい"));
  for (const KindChoice& choice : kindChoices) kind_->addItem(QString::fromUtf8(choice.caption));
  permit_->addItems({QString{}, QString{}});  // captions by the year of moving in
  permit_->setCurrentIndex(1);                // the later: no credit claimed that is not owed
  childRearing_->setObjectName(QStringLiteral("CreditChildRearing"));
  childRearing_->setToolTip(QStringLiteral(
      "19歳未満の子のいる世帯、または夫婦のどちらかが40歳未満の世帯です。一部の住宅で借入限度額が上乗せされます。"));
  price_->setToolTip(
      QStringLiteral("住宅と土地の取得対価。借入額より少ないと、控除の対象額はこの額までです（任意）。"));
  incomeTax_->setToolTip(
      QStringLiteral("住宅ローン控除を差し引く前の、その年の所得税額です（源泉徴収票の「源泉徴収税額」に、控除された額"
                     "を足したもの。任意）。"));
  taxableIncome_->setToolTip(
      QStringLiteral("源泉徴収票の「給与所得控除後の金額」から「所得控除の額の合計額」を引いた額です。所得税で控除"
                     "しきれない分は、この額の5％（97,500円まで）を住民税から控除します（任意）。"));
  clear_->setObjectName(QStringLiteral("CreditClear"));
  clear_->setAccessibleName(QStringLiteral("住宅ローン控除の入力を消去"));

  auto* grid = new QGridLayout{choices_};
  grid->setContentsMargins({});
  auto* entry = new QHBoxLayout;
  entry->addWidget(year_);
  entry->addWidget(month_);
  entry->addStretch();
  entry->addWidget(childRearing_);
  auto caption = [](const char* text, QWidget* buddy) {
    auto* label = new QLabel{QString::fromUtf8(text)};
    label->setBuddy(buddy);
    return label;
  };
  grid->addWidget(caption("入居年月", year_), 0, 0);
  grid->addLayout(entry, 0, 1, 1, 3);
  grid->addWidget(caption("住宅の種類", kind_), 1, 0);
  grid->addWidget(kind_, 1, 1, 1, 3);
  grid->addWidget(caption("建築確認の時期", permit_), 2, 0);
  grid->addWidget(permit_, 2, 1);
  grid->addWidget(caption("取得対価", price_), 2, 2);
  grid->addLayout(withYen(price_), 2, 3);
  grid->addWidget(caption("所得税額", incomeTax_), 3, 0);
  grid->addLayout(withYen(incomeTax_), 3, 1);
  grid->addWidget(caption("課税総所得金額等", taxableIncome_), 3, 2);
  grid->addLayout(withYen(taxableIncome_), 3, 3);
  auto* figures = new QVBoxLayout;
  for (QLabel* label : {rule_, warning_, total_, realInterest_, note_}) figures->addWidget(label);
  grid->addLayout(figures, 4, 0, 1, 3);
  grid->addWidget(clear_, 4, 3, Qt::AlignRight | Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  // Tab walks the grid row by row.
  const QList<QWidget*> order{year_, month_, childRearing_, kind_, permit_, price_, incomeTax_, taxableIncome_, clear_};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  for (QComboBox* box : {year_, month_, kind_, permit_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &CreditPanel::refresh);
  }
  connect(childRearing_, &QCheckBox::toggled, this, &CreditPanel::refresh);
  for (EntryField* field : {price_, incomeTax_, taxableIncome_}) {
    connect(field, &QLineEdit::textChanged, this, &CreditPanel::refresh);
  }
  connect(clear_, &QPushButton::clicked, this, &CreditPanel::clear);
}

void CreditPanel::setAvailable(bool available, const QString& whyNot) {
  setEnabled(available);
  setToolTip(available ? QString{} : whyNot);
}

void CreditPanel::setSchedule(const Schedule& schedule) {
  schedule_ = schedule;
  refresh();
}

void CreditPanel::clear() {
  kind_->setCurrentIndex(0);
  childRearing_->setChecked(false);
  permit_->setCurrentIndex(1);
  for (EntryField* field : {price_, incomeTax_, taxableIncome_}) field->clearAll();
  refresh();
}

std::vector<std::int64_t> CreditPanel::credits() const {
  std::vector<std::int64_t> credits;
  for (const CreditYear& year : years_) credits.push_back(year.credit);
  return credits;
}

std::optional<HomeKind> CreditPanel::kind() const {
  const int index = kind_->currentIndex() - 1;  // after the prompt
  if (index < 0) return std::nullopt;
  return kindChoices[index].kind;
}

bool CreditPanel::earlyPermit() const { return permit_->currentIndex() == 0; }

std::optional<TaxCaps> CreditPanel::caps() const {
  std::optional<std::int64_t> incomeTax = amountIn(*incomeTax_), taxable = amountIn(*taxableIncome_);
  if (!incomeTax || !taxable) return std::nullopt;
  return TaxCaps{*incomeTax, *taxable};
}

void CreditPanel::refresh() {
  std::vector<std::int64_t> before = credits();
  updateChoices();
  years_.clear();
  if (std::optional<HomeKind> home = kind(); home && schedule_) {
    years_ = mortgageCredit(*schedule_, year_->currentData().toInt(), month_->currentData().toInt(), *home,
                            childRearing_->isChecked(), earlyPermit(), amountIn(*price_), caps())
                 .value_or(std::vector<CreditYear>{});
  }
  showRule();
  showTable();
  showTotals();
  showWarning();
  if (credits() != before && onChange) onChange();
}

// Only the choices that change the rule are open.
void CreditPanel::updateChoices() {
  const int year = year_->currentData().toInt();
  const std::optional<int> deadline = earlyPermitDeadline(year);
  permit_->setItemText(0, QStringLiteral("%1年末まで").arg(deadline.value_or(year)));
  permit_->setItemText(1, QStringLiteral("%1年以降").arg(deadline.value_or(year) + 1));
  std::optional<HomeKind> home = kind();
  permit_->setEnabled(home == HomeKind::NewOther);
  childRearing_->setEnabled(!home || mortgageCreditRule(year, *home, true, earlyPermit())->limit !=
                                         mortgageCreditRule(year, *home, false, earlyPermit())->limit);
}

void CreditPanel::showRule() {
  std::optional<HomeKind> home = kind();
  if (!home) {
    rule_->setText(QStringLiteral("住宅の種類を選ぶと、年ごとの控除額を示します。"));
    return;
  }
  const int year = year_->currentData().toInt();
  CreditRule rule = *mortgageCreditRule(year, *home, childRearing_->isChecked(), earlyPermit());
  if (rule.limit == 0) {
    rule_->setText(
        QStringLiteral("%1年入居の新築のその他の住宅は、建築確認が%2年12月31日までのときに限り控除の対象です。")
            .arg(year)
            .arg(earlyPermitDeadline(year).value_or(year)));
    return;
  }
  rule_->setText(QStringLiteral("借入限度額 %1万円　控除期間 %2年（%3年入居）")
                     .arg(groupedYen(rule.limit / 10'000))
                     .arg(rule.years)
                     .arg(year));
}

void CreditPanel::showTable() {
  const bool withCaps = caps().has_value();
  QStringList headers{QStringLiteral("年"), QStringLiteral("年末残高"), QStringLiteral("控除対象額"),
                      QStringLiteral("控除額")};
  if (withCaps)
    headers << QStringLiteral("所得税から") << QStringLiteral("住民税から") << QStringLiteral("控除しきれない額");
  table_->clear();
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(years_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const CreditYear& y = years_[static_cast<std::size_t>(row)];
    const std::int64_t figures[] = {y.yearEndBalance, y.basis, y.credit, y.fromIncomeTax, y.fromResidentTax, y.unused};
    table_->setItem(row, 0, new QTableWidgetItem{QString::number(y.year)});
    for (int column = 1; column < table_->columnCount(); ++column) {
      auto* cell = new QTableWidgetItem{groupedYen(figures[column - 1])};
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, cell);
    }
  }
  table_->setVisible(!years_.empty());
  table_->resizeColumnsToContents();
  // Every row and column in view: the panel scrolls, not the table.
  int width = 2 * table_->frameWidth(),
      height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
  for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
  for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
  table_->setFixedSize(width, height);
}

void CreditPanel::showTotals() {
  if (years_.empty()) {
    total_->clear();
    realInterest_->clear();
    realInterest_->setToolTip({});
    return;
  }
  auto sum = [this](std::int64_t CreditYear::*part) {
    return std::accumulate(years_.begin(), years_.end(), std::int64_t{0},
                           [part](std::int64_t total, const CreditYear& year) { return total + year.*part; });
  };
  const std::int64_t credit = sum(&CreditYear::credit), unused = sum(&CreditYear::unused);
  QString total = QStringLiteral("控除額の合計 %1（%2年間）").arg(yen(credit)).arg(years_.size());
  if (caps()) {
    total += QStringLiteral("　うち所得税から %1、住民税から %2、控除しきれない額 %3")
                 .arg(yen(sum(&CreditYear::fromIncomeTax)), yen(sum(&CreditYear::fromResidentTax)), yen(unused));
  }
  total_->setText(total);
  // What is not taken from either tax is not received, so it lowers no interest.
  const std::int64_t received = credit - unused;
  realInterest_->setText(
      QStringLiteral("実質の利息 %1（利息 − 控除額）").arg(yen(schedule_->totalInterest - received)));
  realInterest_->setToolTip(QStringLiteral("利息 %1 − %2 %3")
                                .arg(yen(schedule_->totalInterest),
                                     unused > 0 ? QStringLiteral("受けられる控除額") : QStringLiteral("控除額の合計"),
                                     yen(received)));
}

void CreditPanel::showWarning() {
  auto lost = std::find_if(years_.begin(), years_.end(),
                           [](const CreditYear& year) { return year.credit == 0 && year.basis > 0; });
  if (lost == years_.end()) {
    warning_->hide();
    return;
  }
  const ScheduleRow& last = schedule_->rows.back();
  warning_->setText(
      last.number + schedule_->monthsShortened < tenYears
          ? QStringLiteral("返済期間が10年未満のため、控除は受けられません。")
          : QStringLiteral("繰上返済で返済期間が10年未満になるため、%1年から控除がなくなります。").arg(lost->year));
  warning_->show();
}

QSize CreditPanel::sizeHint() const {
  QSize hint = QGroupBox::sizeHint();
  hint.setHeight(hint.height() - scroll_->sizeHint().height() + choices_->sizeHint().height());
  return hint;
}

}  // namespace nomorika::ui

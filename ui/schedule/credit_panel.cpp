/*
 * Works out the mortgage credit year by year for a given schedule and shows it as a rule, a table,
 * totals and a warning. The controls' change signals and setSchedule lead to refresh, which reads
 * the controls, computes years_ anew and redraws the four parts; onChange then runs if the yearly
 * credits differ. years_ is the shared state: it is filled only when there are both a schedule and
 * a house kind, so the drawing methods take an empty one as nothing to show. A language change
 * goes through retranslate, which rewords and redraws without computing.
 */
#include "ui/schedule/credit_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

// A house kind with its untranslated caption. A row's place in the table is its place in the list
// after the prompt, which kind() and retranslate both count on. QT_TRANSLATE_NOOP only marks the
// text; tr translates it later, under the same context.
struct KindChoice {
  HomeKind kind;
  const char* caption;
};
constexpr KindChoice kindChoices[] = {
    {HomeKind::NewCertified,
     QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "新築・買取再販　認定住宅（長期優良・低炭素）")},
    {HomeKind::NewZeh, QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "新築・買取再販　ZEH水準省エネ住宅")},
    {HomeKind::NewEnergySaving, QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "新築・買取再販　省エネ基準適合住宅")},
    {HomeKind::NewOther, QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "新築　その他の住宅")},
    {HomeKind::UsedCertifiedOrZeh,
     QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "既存（中古）　認定住宅・ZEH水準省エネ住宅")},
    {HomeKind::UsedEnergySaving, QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "既存（中古）　省エネ基準適合住宅")},
    {HomeKind::UsedOther, QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "既存（中古）　その他の住宅")},
};

// The months of moving in as the choice shows them: 1月, … in Japanese, by name in English.
constexpr const char* monthNames[] = {
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "1月"),  QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "2月"),
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "3月"),  QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "4月"),
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "5月"),  QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "6月"),
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "7月"),  QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "8月"),
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "9月"),  QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "10月"),
    QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "11月"), QT_TRANSLATE_NOOP("nomorika::ui::CreditPanel", "12月"),
};

QString yen(std::int64_t amount) { return CreditPanel::tr("%1 円").arg(groupedYen(amount)); }

// The field's amount; nothing while it is empty.
std::optional<std::int64_t> amountIn(const EntryField& field) {
  // The text 1,234,567 becomes the number 1234567. An empty field is kept apart from a typed 0:
  // for caps() a tax of 0 is known, an empty one is not.
  QString digits = field.text().remove(',');
  if (digits.isEmpty()) return std::nullopt;
  return digits.toLongLong();
}

EntryField* amountField(const char* name, const std::function<void()>& beep) {
  // Made without a parent: the layout it is put into later hands it to choices_. Its object name
  // is also the stem of the names of its caption and unit labels.
  auto* field = new EntryField{EntryField::Kind::Amount, beep};
  field->setObjectName(QString::fromUtf8(name));
  return field;
}

QComboBox* chooser(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromUtf8(name));
  // As wide as its longest choice, measured again when the choices are reworded; never drawn narrower,
  // so where room is short the panel scrolls sideways instead.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setSizePolicy(QSizePolicy::Minimum, box->sizePolicy().verticalPolicy());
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
  auto* unit = new QLabel;
  // For CreditPrice this gives CreditPriceYen, the name under which retranslate looks the label up
  // to fill in its text.
  unit->setObjectName(field->objectName() + QStringLiteral("Yen"));
  row->addWidget(unit);
  return row;
}

}  // namespace

CreditPanel::CreditPanel(QDate today, std::function<void()> beep, QWidget* parent)
    : QGroupBox{parent},
      choices_{new QWidget},
      year_{chooser("CreditEntryYear")},
      month_{chooser("CreditEntryMonth")},
      kind_{chooser("CreditHomeKind")},
      childRearing_{new QCheckBox},
      permit_{chooser("CreditPermit")},
      price_{amountField("CreditPrice", beep)},
      incomeTax_{amountField("CreditIncomeTax", beep)},
      taxableIncome_{amountField("CreditTaxableIncome", beep)},
      clear_{new QPushButton},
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
  note_->setFont(interfaceFont(9));
  setTextColour(note_, qRgb(0x60, 0x60, 0x60));
  table_->setObjectName(QStringLiteral("CreditTable"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // showTable makes the table as large as its contents, so it has nothing to scroll itself;
  // scroll_ around it does that.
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
  // Has to come last: retranslate finds the caption and unit labels with findChild, and they are
  // descendants of this panel only once choices_ sits in content, content in scroll_ and scroll_
  // in the outer layout.
  retranslate();
}

void CreditPanel::buildChoices(QDate today) {
  const auto [first, last] = mortgageCreditEntryYears();
  // Each item carries its number as data and gets its text in retranslate, so the calculation does
  // not depend on the wording.
  for (int year = first; year <= last; ++year) year_->addItem(QString{}, year);
  for (int month = 1; month <= 12; ++month) month_->addItem(QString{}, month);
  const int year = std::clamp(today.year(), first, last);
  year_->setCurrentIndex(year - first);
  // Outside the years covered, the month nearest to today is taken. If the last year were 2030, a
  // day in May 2031 would select December 2030 (index 11); a day before the first year selects
  // January of that year (index 0).
  month_->setCurrentIndex(year == today.year() ? today.month() - 1 : year < today.year() ? 11 : 0);
  for (std::size_t i = 0; i <= std::size(kindChoices); ++i) kind_->addItem(QString{});  // the prompt, then the kinds
  permit_->addItems({QString{}, QString{}});  // captions by the year of moving in
  permit_->setCurrentIndex(1);                // the later: no credit claimed that is not owed
  childRearing_->setObjectName(QStringLiteral("CreditChildRearing"));
  clear_->setObjectName(QStringLiteral("CreditClear"));

  auto* grid = new QGridLayout{choices_};
  grid->setContentsMargins({});
  auto* entry = new QHBoxLayout;
  entry->addWidget(year_);
  entry->addWidget(month_);
  entry->addStretch();
  entry->addWidget(childRearing_);
  auto caption = [](QWidget* buddy) {
    auto* label = new QLabel;
    label->setObjectName(buddy->objectName() + QStringLiteral("Caption"));
    label->setBuddy(buddy);
    return label;
  };
  grid->addWidget(caption(year_), 0, 0);
  grid->addLayout(entry, 0, 1, 1, 3);
  grid->addWidget(caption(kind_), 1, 0);
  grid->addWidget(kind_, 1, 1, 1, 3);
  grid->addWidget(caption(permit_), 2, 0);
  grid->addWidget(permit_, 2, 1);
  grid->addWidget(caption(price_), 2, 2);
  grid->addLayout(withYen(price_), 2, 3);
  grid->addWidget(caption(incomeTax_), 3, 0);
  grid->addLayout(withYen(incomeTax_), 3, 1);
  grid->addWidget(caption(taxableIncome_), 3, 2);
  grid->addLayout(withYen(taxableIncome_), 3, 3);
  auto* figures = new QVBoxLayout;
  for (QLabel* label : {rule_, warning_, total_, realInterest_, note_}) figures->addWidget(label);
  grid->addLayout(figures, 4, 0, 1, 3);
  grid->addWidget(clear_, 4, 3, Qt::AlignRight | Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  // Tab walks the grid row by row.
  const QList<QWidget*> order{year_, month_, childRearing_, kind_, permit_, price_, incomeTax_, taxableIncome_, clear_};
  // setTabOrder needs widgets of one window, so it runs after the grid has put all nine under
  // choices_.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  for (QComboBox* box : {year_, month_, kind_, permit_}) {
    // Connected only after the starting values are set, so building the choices does not run
    // refresh.
    connect(box, &QComboBox::currentIndexChanged, this, &CreditPanel::refresh);
  }
  connect(childRearing_, &QCheckBox::toggled, this, &CreditPanel::refresh);
  for (EntryField* field : {price_, incomeTax_, taxableIncome_}) {
    connect(field, &QLineEdit::textChanged, this, &CreditPanel::refresh);
  }
  connect(clear_, &QPushButton::clicked, this, &CreditPanel::clear);
}

void CreditPanel::retranslate() {
  setTitle(tr("住宅ローン控除"));
  for (int i = 0; i < year_->count(); ++i) year_->setItemText(i, tr("%1年").arg(year_->itemData(i).toInt()));
  // Items are renamed by index, which leaves the selection as it is. monthNames therefore has to
  // stay in calendar order, as the items were added from 1 to 12.
  for (int i = 0; i < month_->count(); ++i) month_->setItemText(i, tr(monthNames[i]));
  kind_->setItemText(0, tr("選択して下さい"));
  for (int i = 0; i < static_cast<int>(std::size(kindChoices)); ++i) {
    kind_->setItemText(i + 1, tr(kindChoices[i].caption));
  }
  const std::pair<QWidget*, QString> captions[] = {
      {year_, tr("入居年月")},  {kind_, tr("住宅の種類")},    {permit_, tr("建築確認の時期")},
      {price_, tr("取得対価")}, {incomeTax_, tr("所得税額")}, {taxableIncome_, tr("課税総所得金額等")},
  };
  for (const auto& [control, caption] : captions) {
    // The result is used without a test, so each control listed above needs a label that
    // buildChoices named in just this way, such as CreditPriceCaption for CreditPrice.
    findChild<QLabel*>(control->objectName() + QStringLiteral("Caption"))->setText(caption);
  }
  for (EntryField* field : {price_, incomeTax_, taxableIncome_}) {
    findChild<QLabel*>(field->objectName() + QStringLiteral("Yen"))->setText(tr("円"));
  }
  year_->setAccessibleName(tr("入居年"));
  month_->setAccessibleName(tr("入居月"));
  kind_->setAccessibleName(tr("住宅の種類"));
  permit_->setAccessibleName(tr("建築確認の時期"));
  price_->setAccessibleName(tr("取得対価"));
  incomeTax_->setAccessibleName(tr("所得税額"));
  taxableIncome_->setAccessibleName(tr("課税総所得金額等"));
  childRearing_->setText(tr("子育て・若者夫婦世帯"));
  childRearing_->setToolTip(
      tr("19歳未満の子のいる世帯、または夫婦のどちらかが40歳未満の世帯です。一部の住宅で借入限度額が上乗せされます。"));
  price_->setToolTip(tr("住宅と土地の取得対価。借入額より少ないと、控除の対象額はこの額までです（任意）。"));
  incomeTax_->setToolTip(
      tr("住宅ローン控除を差し引く前の、その年の所得税額です（源泉徴収票の「源泉徴収税額」に、控除された額"
         "を足したもの。任意）。"));
  taxableIncome_->setToolTip(
      tr("源泉徴収票の「給与所得控除後の金額」から「所得控除の額の合計額」を引いた額です。所得税で控除"
         "しきれない分は、この額の5％（97,500円まで）を住民税から控除します（任意）。"));
  clear_->setText(tr("消去"));
  clear_->setAccessibleName(tr("住宅ローン控除の入力を消去"));
  note_->setText(tr("令和8年度税制改正（2025年までの入居は令和4年度改正）による目安で、税務上の助言ではありません。"));
  table_->setAccessibleName(tr("住宅ローン控除の年ごとの額"));
  // The figures as they stand, in the new words; nothing is computed again.
  updateChoices();
  showRule();
  showTable();
  showTotals();
  showWarning();
}

void CreditPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QGroupBox::changeEvent(event);
}

void CreditPanel::setAvailable(bool available, const QString& whyNot) {
  // Disabling changes neither the choices nor years_, so credits() goes on returning the same
  // figures.
  setEnabled(available);
  setToolTip(available ? QString{} : whyNot);
}

void CreditPanel::setSchedule(const Schedule& schedule) {
  // Kept as a copy, so later edits to the controls compute from it until the next call, whatever
  // the caller does with its own schedule.
  schedule_ = schedule;
  refresh();
}

void CreditPanel::clear() {
  // The house kind goes first. Back at the prompt, refresh empties years_ and reports the change
  // through onChange; the resets that follow find the credits empty before and after, so they
  // report nothing more. The year and month of moving in stay as chosen.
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
  // Index 3 in the list is kindChoices[2], the third kind. The prompt gives -1, and a list with no
  // selection -2; both mean no kind.
  const int index = kind_->currentIndex() - 1;  // after the prompt
  if (index < 0) return std::nullopt;
  return kindChoices[index].kind;
}

bool CreditPanel::earlyPermit() const { return permit_->currentIndex() == 0; }

std::optional<TaxCaps> CreditPanel::caps() const {
  // Both taxes must be typed. With only one of them there are no caps, and the table and totals
  // leave out the split between the taxes.
  std::optional<std::int64_t> incomeTax = amountIn(*incomeTax_), taxable = amountIn(*taxableIncome_);
  if (!incomeTax || !taxable) return std::nullopt;
  return TaxCaps{*incomeTax, *taxable};
}

void CreditPanel::refresh() {
  // Taken before years_ is emptied, to be compared at the end. Only the yearly credit amounts
  // count: a typed tax that merely shifts the split between income and resident tax redraws the
  // panel but does not run onChange.
  std::vector<std::int64_t> before = credits();
  updateChoices();
  years_.clear();
  if (std::optional<HomeKind> home = kind(); home && schedule_) {
    // When mortgageCredit returns nothing, years_ stays empty, just as when no kind is chosen. An
    // empty price is passed on as nothing, not as 0.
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
  // The two captions meet at the turn of a year: a deadline of 2023 gives 2023年末まで and 2024年以降. A
  // year without a deadline uses itself, so the captions still make sense while the choice is
  // disabled.
  permit_->setItemText(0, tr("%1年末まで").arg(deadline.value_or(year)));
  permit_->setItemText(1, tr("%1年以降").arg(deadline.value_or(year) + 1));
  std::optional<HomeKind> home = kind();
  permit_->setEnabled(home == HomeKind::NewOther);
  // Asks for the rule with and without the household bonus and opens the box only if the limits
  // differ. A ticked box stays ticked when it is disabled, which then makes no difference to the
  // limit. With no kind chosen yet it stays open.
  childRearing_->setEnabled(!home || mortgageCreditRule(year, *home, true, earlyPermit())->limit !=
                                         mortgageCreditRule(year, *home, false, earlyPermit())->limit);
}

void CreditPanel::showRule() {
  std::optional<HomeKind> home = kind();
  if (!home) {
    rule_->setText(tr("住宅の種類を選ぶと、年ごとの控除額を示します。"));
    return;
  }
  const int year = year_->currentData().toInt();
  // Read without a test, so each year from mortgageCreditEntryYears must have a rule for each kind
  // in kindChoices; updateChoices relies on the same.
  CreditRule rule = *mortgageCreditRule(year, *home, childRearing_->isChecked(), earlyPermit());
  // A limit of 0 means no credit. The sentence speaks of new homes of the other kind only, so a
  // zero limit for a further kind would need its own text.
  if (rule.limit == 0) {
    rule_->setText(tr("%1年入居の新築のその他の住宅は、建築確認が%2年12月31日までのときに限り控除の対象です。")
                       .arg(year)
                       .arg(earlyPermitDeadline(year).value_or(year)));
    return;
  }
  // The limit is in yen and shown in units of 10,000: 45,000,000 becomes 4500 and reads 4,500万円.
  // tr fills in %n itself, before the two arg calls.
  rule_->setText(tr("借入限度額 %1万円　控除期間 %n年（%2年入居）", nullptr, rule.years)
                     .arg(groupedYen(rule.limit / 10'000))
                     .arg(year));
}

void CreditPanel::showTable() {
  const bool withCaps = caps().has_value();
  QStringList headers{tr("年"), tr("年末残高"), tr("控除対象額"), tr("控除額")};
  if (withCaps) headers << tr("所得税から") << tr("住民税から") << tr("控除しきれない額");
  // Drops the old headers together with the cells, so the headers are set after it.
  table_->clear();
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(years_.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    const CreditYear& y = years_[static_cast<std::size_t>(row)];
    // In the order of the headers after the year, so column 4 shows figures[3], the part from
    // income tax. Without caps there are four columns and the last three figures are not used. A
    // column added to one list must be added to the other at the same place.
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
  // With the row header hidden and the scroll bars off, these sums are the whole size. A frame of
  // 1, a header of 24 and ten rows of 30 make a height of 2 + 24 + 300 = 326.
  table_->setFixedSize(width, height);
}

void CreditPanel::showTotals() {
  if (years_.empty()) {
    total_->clear();
    realInterest_->clear();
    realInterest_->setToolTip({});
    return;
  }
  // Adds up one member of CreditYear over all years. The start value is a 64-bit zero because
  // accumulate keeps its running total in that type.
  auto sum = [this](std::int64_t CreditYear::*part) {
    return std::accumulate(years_.begin(), years_.end(), std::int64_t{0},
                           [part](std::int64_t total, const CreditYear& year) { return total + year.*part; });
  };
  const std::int64_t credit = sum(&CreditYear::credit), unused = sum(&CreditYear::unused);
  const auto years = static_cast<int>(years_.size());
  total_->setText(
      caps() ? tr("控除額の合計 %1（%n年間）　うち所得税から %2、住民税から %3、控除しきれない額 %4", nullptr, years)
                   .arg(yen(credit), yen(sum(&CreditYear::fromIncomeTax)), yen(sum(&CreditYear::fromResidentTax)),
                        yen(unused))
             : tr("控除額の合計 %1（%n年間）", nullptr, years).arg(yen(credit)));
  // What is not taken from either tax is not received, so it lowers no interest.
  const std::int64_t received = credit - unused;
  // schedule_ is set here, since years_ is filled only from a schedule. With interest of
  // 5,000,000, credit of 300,000 and 50,000 of it unused, 250,000 is received and the real
  // interest is 4,750,000.
  realInterest_->setText(tr("実質の利息 %1（利息 − 控除額）").arg(yen(schedule_->totalInterest - received)));
  realInterest_->setToolTip((unused > 0 ? tr("利息 %1 − 受けられる控除額 %2") : tr("利息 %1 − 控除額の合計 %2"))
                                .arg(yen(schedule_->totalInterest), yen(received)));
}

void CreditPanel::showWarning() {
  // The first year with a basis but no credit. A year whose basis is 0 has nothing to lose and
  // raises no warning.
  auto lost = std::find_if(years_.begin(), years_.end(),
                           [](const CreditYear& year) { return year.credit == 0 && year.basis > 0; });
  if (lost == years_.end()) {
    warning_->hide();
    return;
  }
  const ScheduleRow& last = schedule_->rows.back();
  // Adding back the months that prepayments cut off tells the two causes apart. A last payment of
  // 96 with nothing cut is 96, too short from the start; a last payment of 100 with 60 cut is 160,
  // so the prepayments brought it under 120.
  warning_->setText(last.number + schedule_->monthsShortened < tenYears
                        ? tr("返済期間が10年未満のため、控除は受けられません。")
                        : tr("繰上返済で返済期間が10年未満になるため、%1年から控除がなくなります。").arg(lost->year));
  warning_->show();
}

QSize CreditPanel::sizeHint() const {
  QSize hint = QGroupBox::sizeHint();
  // Swaps the scroll area's own height for that of the choices: a hint of 400 with 350 for the
  // scroll area and 250 for the choices becomes 300. The table is left out, so its rows do not
  // change the hint.
  hint.setHeight(hint.height() - scroll_->sizeHint().height() + choices_->sizeHint().height());
  return hint;
}

}  // namespace nomorika::ui

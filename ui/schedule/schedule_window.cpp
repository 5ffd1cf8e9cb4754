/*
 * Shows one loan's repayment schedule as a table, a chart and a summary, and recomputes it when
 * the rounding, the rate changes or the prepayments change. A panel's request is first tried as
 * part of a whole plan: a refusal goes to the panel and leaves the schedule in force, while an
 * accepted request is stored as applied and recompute rebuilds what is shown. The choice of
 * monthly or yearly view changes the table's rows alone. Refusals are stored as functions that
 * build their text, so they can be said again in another language. Copying, saving and printing
 * read the same model and applied state.
 */
#include "ui/schedule/schedule_window.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "ui/schedule/credit_panel.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/schedule/schedule_export.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/schedule/schedule_table_view.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

QString yen(std::int64_t amount) { return ScheduleWindow::tr("%1 円").arg(groupedYen(amount)); }

// The gap between the figures of one line, and between the items of a list.
QString gap() { return ScheduleWindow::tr("　"); }
QString listSeparator() { return ScheduleWindow::tr("、"); }

// Whole years come first, then the months left: 11 gives 11か月, 24 gives 2年 and 30 gives 2年6か月. The
// count must be positive; changeOfTerm decides between shorter and longer and turns the sign.
QString yearsAndMonths(int months) {
  if (months < 12) return ScheduleWindow::tr("%nか月", nullptr, months);
  if (months % 12 == 0) return ScheduleWindow::tr("%n年", nullptr, months / 12);
  return ScheduleWindow::tr("%1%2").arg(ScheduleWindow::tr("%n年", nullptr, months / 12),
                                        ScheduleWindow::tr("%nか月", nullptr, months % 12));
}

bool choosePrinterInDialogue(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog{&printer, parent};
  return dialog.exec() == QDialog::Accepted;
}

// The button has no text until retranslate gives it one, and no parent yet: the group only makes
// its buttons exclusive, and the widget whose layout the button joins later becomes its owner.
QRadioButton* choice(const char* name, QButtonGroup* group) {
  auto* button = new QRadioButton;
  button->setObjectName(QString::fromUtf8(name));
  group->addButton(button);
  return button;
}

QPushButton* action(const char* name) {
  auto* button = new QPushButton;
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

}  // namespace

// The order of the calls matters: buildControls reads the number of rows from schedule_,
// retranslate measures the column widths, and recompute needs both the widgets and those widths.
ScheduleWindow::ScheduleWindow(LoanSnapshot loan, PlatformEffects effects, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, loan_{std::move(loan)}, effects_{std::move(effects)} {
  setObjectName(QStringLiteral("ScheduleWindow"));
  // The window frees itself when closed, so whoever opened it must neither delete it afterwards
  // nor go on using the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));
  resize(1180, 720);
  schedule_ = loan_.schedule(rounding_);
  buildControls();
  retranslate();
  recompute();
  connect(new QShortcut{QKeySequence::Close, this}, &QShortcut::activated, this, &QWidget::close);
}

void ScheduleWindow::buildControls() {
  inputs_ = new QLabel;
  inputs_->setObjectName(QStringLiteral("ScheduleInputs"));
  inputs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_ = new QLabel;
  summary_->setObjectName(QStringLiteral("ScheduleSummary"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Long lines (many rate changes, ten-digit totals) wrap rather than widen the window.
  inputs_->setWordWrap(true);
  summary_->setWordWrap(true);
  note_ = new QLabel;
  note_->setObjectName(QStringLiteral("ScheduleNote"));
  note_->setWordWrap(true);
  note_->setFont(interfaceFont(9));
  setTextColour(note_, qRgb(0x60, 0x60, 0x60));

  auto* roundings = new QButtonGroup{this};
  halfUp_ = choice("RoundHalfUp", roundings);
  auto* down = down_ = choice("RoundDown", roundings);
  halfUp_->setChecked(true);
  // The group is exclusive, so choosing the other button unchecks this one and toggled arrives
  // with false: one connection serves both choices.
  connect(down, &QRadioButton::toggled, this,
          [this](bool checked) { setRounding(checked ? Rounding::Down : Rounding::HalfUp); });
  auto* views = new QButtonGroup{this};
  monthly_ = choice("ViewMonthly", views);
  auto* yearly = yearlyButton_ = choice("ViewYearly", views);
  monthly_->setChecked(true);
  connect(yearly, &QRadioButton::toggled, this, &ScheduleWindow::setYearly);

  saveCsv_ = action("SaveCsv");
  connect(saveCsv_, &QPushButton::clicked, this, &ScheduleWindow::saveCsv);
  savePdf_ = action("SavePdf");
  connect(savePdf_, &QPushButton::clicked, this, &ScheduleWindow::savePdf);
  print_ = action("Print");
  connect(print_, &QPushButton::clicked, this, &ScheduleWindow::print);
  savePlan_ = action("SavePlan");
  connect(savePlan_, &QPushButton::clicked, this, &ScheduleWindow::savePlan);
  openPlan_ = action("OpenPlan");
  // A window of its own, as from the main window: this one stays as it is.
  connect(openPlan_, &QPushButton::clicked, this,
          [this] { openScheduleFile(effects_, parentWidget() ? parentWidget() : this); });

  auto* options = new QHBoxLayout;
  options->addWidget(roundingCaption_ = new QLabel);
  options->addWidget(halfUp_);
  options->addWidget(down);
  options->addSpacing(24);
  options->addWidget(viewCaption_ = new QLabel);
  options->addWidget(monthly_);
  options->addWidget(yearly);
  options->addStretch();
  options->addWidget(saveCsv_);
  options->addWidget(savePdf_);
  options->addWidget(print_);
  options->addSpacing(12);
  options->addWidget(savePlan_);
  options->addWidget(openPlan_);

  model_ = new ScheduleTableModel{this};
  auto* table = new ScheduleTableView;
  table_ = table;
  table->setObjectName(QStringLiteral("ScheduleTable"));
  table->setModel(model_);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table->onCopy = [this] { copySelection(); };

  chart_ = new ScheduleChart;
  // A prepayment needs a payment after it, so the last payment it may follow is the one before the
  // end: 420 rows give 419. recompute sets this bound again, as the rounding may change the number
  // of rows.
  prepayment_ = new PrepaymentPanel{static_cast<int>(schedule_->rows.size()) - 1, effects_.beep};
  prepayment_->onCalculate = [this] { applyPrepayments(); };
  prepayment_->onCancel = [this] { cancelPrepayments(); };
  rates_ = new RateChangePanel{loan_.method == Method::EqualInstallment, effects_.beep};
  rates_->onCalculate = [this] { applyRateChanges(); };
  rates_->onCancel = [this] { cancelRateChanges(); };
  // The panel counts in payments, the loan in years: a term of 35 becomes 420.
  rates_->setLoan(12 * QString::fromStdString(loan_.term).toInt(), QString::fromStdString(loan_.rate));
  tools_ = new QTabWidget;
  tools_->setObjectName(QStringLiteral("ScheduleTools"));
  tools_->addTab(prepayment_, {});
  tools_->addTab(rates_, {});
  credit_ = new CreditPanel{QDate::currentDate(), effects_.beep};
  // New credits can make the 控除額 column appear or vanish, so the rows are set and the columns
  // fitted again.
  credit_->onChange = [this] {
    model_->setCredits(credit_->credits());
    showRows();
  };
  tools_->addTab(credit_, {});

  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout{side};
  sideLayout->setContentsMargins({});
  sideLayout->addWidget(chart_, 1);
  sideLayout->addWidget(tools_);
  auto* splitter = new QSplitter;
  splitter->addWidget(table);
  splitter->addWidget(side);
  // The table already shows every column: a wider window widens the chart and the panels.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  auto* client = new QWidget;
  setCentralWidget(client);
  auto* root = new QVBoxLayout{client};
  root->addWidget(inputs_);
  root->addWidget(summary_);
  unpaidWarning_ = new QLabel;
  unpaidWarning_->setObjectName(QStringLiteral("UnpaidInterestWarning"));
  setTextColour(unpaidWarning_, warningRed);
  // Stays hidden until showSummary finds 未払利息 in the schedule.
  unpaidWarning_->hide();
  root->addWidget(unpaidWarning_);
  root->addWidget(note_);
  root->addLayout(options);
  root->addWidget(splitter, 1);
}

// Sets the words that do not follow from the computed schedule; showSummary says the others. It
// runs once after buildControls and again on a change of language, so nothing here may touch what
// was chosen or typed.
void ScheduleWindow::retranslate() {
  setWindowTitle(tr("返済予定表 – %1").arg(loan_.methodName()));
  note_->setText(
      tr("予定表は毎回の返済を円単位で計算するため、合計が計算画面の返済総額とわずかに異なることがあります。"));
  roundingCaption_->setText(tr("端数処理："));
  halfUp_->setText(tr("四捨五入"));
  halfUp_->setToolTip(tr("円未満を四捨五入します（計算画面と同じ）。"));
  down_->setText(tr("切り捨て"));
  down_->setToolTip(tr("円未満を切り捨てます（多くの金融機関の請求と同じ）。"));
  viewCaption_->setText(tr("表示："));
  monthly_->setText(tr("月別"));
  yearlyButton_->setText(tr("年別"));
  saveCsv_->setText(tr("CSV保存…"));
  savePdf_->setText(tr("PDF保存…"));
  print_->setText(tr("印刷…"));
  savePlan_->setText(tr("ファイル保存…"));
  savePlan_->setToolTip(tr("借入の条件と繰上返済・金利の変化を、あとで開けるファイルに保存します。"));
  openPlan_->setText(tr("開く…"));
  openPlan_->setToolTip(tr("保存したファイルを、新しい返済予定表で開きます。"));
  table_->setAccessibleName(tr("返済予定表"));
  tools_->setTabText(tools_->indexOf(prepayment_), tr("繰上返済"));
  tools_->setTabText(tools_->indexOf(rates_), tr("金利の変化"));
  tools_->setTabText(tools_->indexOf(credit_), tr("住宅ローン控除"));
  if (loan_.method == Method::AddOn) {
    credit_->setAvailable(false, tr("アドオン方式は住宅ローンの返済方式ではないため、住宅ローン控除を計算しません。"));
  }
  updateTools();
  measureColumns();
}

void ScheduleWindow::changeEvent(QEvent* event) {
  // The texts that follow the schedule are said again from it; nothing typed or computed changes.
  if (event->type() == QEvent::LanguageChange) {
    // Comes before fitColumns because it also measures the columns again: their names have other
    // lengths in another language.
    retranslate();
    model_->retranslate();  // in place: the selection and the place scrolled to stay
    fitColumns();
    showSummary();
    // The results reworded; a refusal, the window's or a panel's own, each panel says again itself.
    if (!prepaymentsApplied_.empty()) prepayment_->rewordResult(resultOfPrepayments());
    if (ratesApplied_) rates_->rewordResult(resultOfRateChanges());
  }
  QMainWindow::changeEvent(event);
}

void ScheduleWindow::measureColumns() {
  // Columns as wide as their widest possible text, so no figure is cut. In a
  // proportional font the digits differ, so each 9 stands for the widest one.
  // The table takes the window's font once it is laid in; measure with that.
  QFontMetrics metrics = fontMetrics();
  QChar widestDigit = '0';
  for (QChar digit : QStringLiteral("123456789")) {
    if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit)) widestDigit = digit;
  }
  // A cell draws its text inside the style's margins; two digits' room besides.
  const int textMargins = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
  const int padding = metrics.horizontalAdvance(widestDigit) * 2 + textMargins;
  // The widest of the texts, padding included, measured with the widest digit in place of each 9:
  // if that digit is 4, 999,999 is measured as 444,444.
  auto widthOf = [&](const QStringList& texts) {
    int widest = 0;
    for (QString text : texts) widest = std::max(widest, metrics.horizontalAdvance(text.replace('9', widestDigit)));
    return widest + padding;
  };
  // Every text a column can show, its names in both views among them.
  const QString figure = QStringLiteral("999,999,999,999");
  // The entries must stand in the order of Column, since the loop below picks them by its value. A
  // new column needs its entry here as well.
  const std::array<QStringList, ScheduleTableModel::Credit + 1> texts{{
      {ScheduleTableModel::tr("%1–%2").arg(9999).arg(9999), ScheduleTableModel::tr("%1 賞与").arg(999),
       ScheduleTableModel::tr("繰上返済")},
      {QStringLiteral("99")},
      {figure},
      {figure},
      {figure},
      {figure},
      {figure},
      {QStringLiteral("999,999")},  // 控除額
  }};
  columnWidths_.clear();
  // Hidden columns are measured too, so that fitColumns finds a width for whatever the view shows
  // later.
  for (int column = ScheduleTableModel::Number; column <= ScheduleTableModel::Credit; ++column) {
    const auto shown = ScheduleTableModel::Column(column);
    columnWidths_.push_back(widthOf(texts[std::size_t(column)] + QStringList{ScheduleTableModel::nameOf(shown, false),
                                                                             ScheduleTableModel::nameOf(shown, true)}));
  }
}

// Also the slot of the buttons: setChecked below can emit toggled and lead back here, where the
// comparison ends the round because rounding_ is already set.
void ScheduleWindow::setRounding(Rounding rounding) {
  if (rounding == rounding_) return;
  rounding_ = rounding;
  (rounding == Rounding::HalfUp ? halfUp_ : down_)->setChecked(true);
  // After rounding_ is set, because the prepayments are tried with it, and before recompute, which
  // would otherwise find no schedule for the plan and drop the rate changes as well.
  dropRefusedPrepayments([] { return tr("端数処理を変えたため、この繰上返済は計算できなくなりました。"); });
  recompute();
}

// The schedule is the same in both views, so new rows are enough and recompute is not needed. As
// in setRounding, the comparison stops the call that comes back from setChecked.
void ScheduleWindow::setYearly(bool yearly) {
  if (yearly == yearly_) return;
  yearly_ = yearly;
  (yearly ? yearlyButton_ : monthly_)->setChecked(true);
  showRows();
}

// Keeps three schedules apart: fixed has neither rate changes nor prepayments and gives the totals
// to compare with, withoutPrepayments_ has the rate changes alone and gives the end that
// changeOfTerm measures from, and schedule_ has all that is applied. A change to rounding_,
// prepaymentsApplied_ or ratesApplied_ must be followed by this call, or the table, chart and
// summary go on showing the former plan.
void ScheduleWindow::recompute() {
  std::optional<Schedule> fixed = loan_.schedule(rounding_);
  withoutPrepayments_ = ratesApplied_ ? planSchedule({}, ratesApplied_) : fixed;
  schedule_ = planned() ? planSchedule(prepaymentsOf(prepaymentsApplied_), ratesApplied_) : fixed;
  if (!schedule_) {  // never for a plan that was accepted; kept whole rather than half shown
    prepaymentsApplied_.clear();
    ratesApplied_.reset();
    schedule_ = withoutPrepayments_ = fixed;
  }
  // fixed is read without a test: the window relies on its loan having a schedule under either
  // rounding.
  fixedTotals_ = {fixed->totalPaid, fixed->totalInterest};
  // A result clears its panel's refusal.
  if (!prepaymentsApplied_.empty()) prepaymentRefusal_ = {};
  if (ratesApplied_) rateRefusal_ = {};
  showPanelMessages();
  prepayment_->setLastPaymentAfter(static_cast<int>(fixed->rows.size()) - 1);
  credit_->setSchedule(*schedule_);
  showRows();
  chart_->showYears(yearlyRows(*schedule_));
  showSummary();
}

// headingLines puts the loan's conditions first, so the first line goes to inputs_ and the rest to
// summary_. A change to the heading must keep that order.
void ScheduleWindow::showSummary() {
  QStringList lines = headingLines();
  inputs_->setText(lines.takeFirst());
  summary_->setText(lines.join('\n'));
  if (loan_.method == Method::AddOn) {
    summary_->setToolTip(
        tr("実質年率：アドオン方式の利率を、残高に対する年利（月複利）に直したものです。毎回の返済額の現在価"
           "値が借入額と等しくなる利率で、貸金業者や販売店はこの表示が求められています。"));
  }
  std::int64_t unpaid = 0;
  // The highest amount of any row, not the sum, since the tooltip tells the peak: rows with 1,000,
  // 3,000 and 2,000 give 3,000. Zero hides the warning.
  for (const ScheduleRow& row : schedule_->rows) unpaid = std::max(unpaid, row.unpaidInterest);
  unpaidWarning_->setText(tr("金利上昇により未払利息が発生し、最終回に一括で支払います"));
  unpaidWarning_->setToolTip(tr("未払利息は最も多いときで %1 になります。").arg(yen(unpaid)));
  unpaidWarning_->setVisible(unpaid > 0);
}

void ScheduleWindow::showPanelMessages() {
  // A result clears the panel's refusal line, so the results go first.
  if (!prepaymentsApplied_.empty()) prepayment_->showResult(resultOfPrepayments());
  if (ratesApplied_) rates_->showResult(resultOfRateChanges());
  // Puts back a refusal that is still in force after a recompute with another cause, such as a new
  // rounding.
  if (prepaymentRefusal_) prepayment_->showRefusal(prepaymentRefusal_);
  if (rateRefusal_) rates_->showRefusal(rateRefusal_);
}

// The applied prepayments and the schedule stay as they were. The refusal is stored, not just
// shown, so that showPanelMessages can put it back after a recompute that gives this panel no
// result.
void ScheduleWindow::refusePrepayments(Saying why) {
  effects_.beep();
  prepaymentRefusal_ = std::move(why);
  prepayment_->showRefusal(prepaymentRefusal_);
}

void ScheduleWindow::refuseRateChanges(Saying why) {
  effects_.beep();
  rateRefusal_ = std::move(why);
  rates_->showRefusal(rateRefusal_);
}

// Which columns are shown depends on the view and the rows, so they are fitted only after the
// model has both.
void ScheduleWindow::showRows() {
  model_->setRows(yearly_ ? yearlyRows(*schedule_) : monthlyRows(*schedule_), yearly_);
  fitColumns();
}

void ScheduleWindow::fitColumns() {
  // Room for the vertical scroll bar is counted from the start, or it would take its width from
  // the columns.
  int width = table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  for (int column = 0; column < model_->columnCount(); ++column) {
    // Widths are held by column, not by section: in a yearly view with credits and no 未払利息,
    // section 6 shows Credit and takes the width at index 7.
    const int columnWidth = columnWidths_[static_cast<std::size_t>(model_->columnAt(column))];
    table_->horizontalHeader()->resizeSection(column, columnWidth);
    width += columnWidth;
  }
  table_->setMinimumWidth(width);  // every column in view, 未払利息 too when it shows
}

// Called from retranslate, so that the reason is given in the language of the moment. It only
// switches panels off, which is enough because loan_ stays the same for the life of the window.
void ScheduleWindow::updateTools() {
  if (loan_.allowsPrepayment()) return;
  QString why = loan_.method == Method::AddOn ? tr("アドオン方式では、利息が借入時に決まるため計算しません。")
                                              : tr("賞与返済分のある借入では計算しません。");
  prepayment_->setAvailable(false, why);
  rates_->setAvailable(false, why);
}

// Computes a plan without changing the window, and gives nothing when the plan cannot be carried
// out. The checks before applying and recompute both come through here, so a plan that passed a
// check is computed the same way afterwards.
std::optional<Schedule> ScheduleWindow::planSchedule(std::span<const RowPrepayment> prepayments,
                                                     const std::optional<RateChangePanel::Request>& rates) const {
  std::vector<std::string> texts;  // the rates the plan's changes point into
  Plan plan;
  if (rates) {
    // All the strings are in place before any is pointed to: a later push_back could move them and
    // leave the earlier rate changes pointing at freed memory. For the same reason texts must live
    // until the plan has been computed.
    for (const auto& change : rates->changes) texts.push_back(change.rate.toStdString());
    for (std::size_t i = 0; i < texts.size(); ++i)
      plan.rateChanges.push_back({rates->changes[i].fromPayment, texts[i]});
    plan.fiveYearRule = rates->fiveYearRule;
  }
  for (const RowPrepayment& asked : prepayments) plan.prepayments.push_back(asked.prepayment);
  return loan_.planSchedule(rounding_, plan);
}

// An empty Saying means that the plan can be computed. Otherwise the rate changes are tried alone
// first, so that a refusal they cause is not put down to a prepayment.
ScheduleWindow::Saying ScheduleWindow::whyPlanRefused(const std::vector<PrepaymentPanel::Row>& rows,
                                                      const std::optional<RateChangePanel::Request>& rates,
                                                      RowNaming naming) const {
  const std::vector<RowPrepayment> asked = prepaymentsOf(rows);
  if (planSchedule(asked, rates)) return {};
  std::optional<Schedule> before = planSchedule({}, rates);
  if (!before) return [] { return tr("この金利の変化では返済予定表を計算できません。"); };
  // The first prepayment, in payment order, that the plan of those before it refuses.
  for (std::size_t made = 0; made < asked.size(); ++made) {
    // Each round tries one prepayment more. If the second of three is too small, the first passes
    // and its schedule becomes before, then the second fails and its reason is looked for in a
    // schedule that already contains the first.
    std::optional<Schedule> with = planSchedule(std::span{asked}.first(made + 1), rates);
    if (!with) {
      Saying why = whyPrepaymentRefused(asked[made].prepayment, *before, lastByTerm(*before));
      // The place in the loop follows the order of payments, not the order typed, so the message
      // uses the row kept with the prepayment, which counts from 0.
      const QString row = QString::number(asked[made].row + 1);
      switch (naming) {
        case RowNaming::None:
          return why;
        case RowNaming::Row:
          return [why, row] { return tr("%1行目：%2").arg(row, why()); };
        case RowNaming::PrepaymentRow:
          return [why, row] { return tr("繰上返済の%1行目：%2").arg(row, why()); };
      }
    }
    before = std::move(with);
  }
  return [] { return tr("この繰上返済と金利の変化では返済予定表を計算できません。"); };
}

// Does nothing when the prepayments can still be computed. The caller must set the new rounding_
// or ratesApplied_ before this call and recompute after it, since schedule_ is not refreshed here.
void ScheduleWindow::dropRefusedPrepayments(Saying why) {
  if (prepaymentsApplied_.empty() || planSchedule(prepaymentsOf(prepaymentsApplied_), ratesApplied_)) return;
  prepaymentsApplied_.clear();
  prepayment_->showResult({});
  prepaymentRefusal_ = std::move(why);
  prepayment_->showRefusal(prepaymentRefusal_);
}

// The schedule compared with has neither rate changes nor prepayments, but it is named only by
// what the applied plan adds: prepayments alone give 繰上返済なし, both together 固定金利・繰上返済なし.
QString ScheduleWindow::fixedName() const {
  if (prepaymentsApplied_.empty()) return tr("固定金利のまま");
  return ratesApplied_ ? tr("固定金利・繰上返済なし") : tr("繰上返済なし");
}

// The wording carries the sign, so the amount is made positive: 35,000,000 against 36,200,000 is
// -1,200,000 and is said as 1,200,000 円 less. With both kinds of change applied, this is their
// joint effect.
QString ScheduleWindow::comparedWithFixed() const {
  std::int64_t more = schedule_->totalPaid - fixedTotals_.first;
  return more >= 0 ? tr("%1より %2 多く返済します。").arg(fixedName(), yen(more))
                   : tr("%1より %2 少なく返済します。").arg(fixedName(), yen(-more));
}

QString ScheduleWindow::resultOfRateChanges() const {
  QStringList lines{comparedWithFixed()};
  if (schedule_->unpaidInterestSettled > 0) {
    lines << tr("最終回に支払う未払利息 %1").arg(yen(schedule_->unpaidInterestSettled));
  }
  return lines.join('\n');
}

// The checks go from the fields typed to the plan as a whole. Each refusal returns before
// ratesApplied_ is touched, so rate changes accepted earlier stay in force.
void ScheduleWindow::applyRateChanges() {
  std::optional<RateChangePanel::Request> asked = rates_->request();
  if (!asked) return refuseRateChanges([] { return tr("年利を入力して下さい。"); });
  if (asked->changes.empty()) return refuseRateChanges([] { return tr("金利が変わる回と年利を入力して下さい。"); });
  // The request is copied into the function because its text may be built again later, when the
  // local request is gone and the language may be another.
  if (!whyRefused(*asked).isEmpty()) return refuseRateChanges([asked = *asked] { return whyRefused(asked); });
  // Tried together with the prepayments in force, since a new rate can make one of them
  // impossible. The message then has to name a row of the other panel.
  if (Saying why = whyPlanRefused(prepaymentsApplied_, asked, RowNaming::PrepaymentRow)) return refuseRateChanges(why);
  ratesApplied_ = asked;
  recompute();
}

// ratesApplied_ is emptied before the prepayments are tried again, because they may have been
// possible only under those rates.
void ScheduleWindow::cancelRateChanges() {
  ratesApplied_.reset();
  rates_->showResult({});
  rateRefusal_ = {};
  dropRefusedPrepayments([] { return tr("金利の変化を取り消したため、この繰上返済は計算できなくなりました。"); });
  recompute();
}

// The same lines head the window, the PDF and the printed pages: the loan's conditions, the
// payments and the totals, then the lines of an applied plan.
QStringList ScheduleWindow::headingLines() const {
  const QString amount = QString::fromStdString(loan_.amount), rate = QString::fromStdString(loan_.rate);
  const int years = QString::fromStdString(loan_.term).toInt();
  QString inputs =
      loan_.method == Method::EqualPrincipal
          ? tr("借入額 %1 円　期間 %n 年　利率 %2 ％　方式 %3", nullptr, years).arg(amount, rate, loan_.methodName())
          : tr("借入額 %1 円　内、賞与 %2 円　期間 %n 年　利率 %3 ％　方式 %4", nullptr, years)
                .arg(amount, loan_.bonusShare.empty() ? QStringLiteral("0") : QString::fromStdString(loan_.bonusShare),
                     rate, loan_.methodName());

  const std::vector<ScheduleRow>& rows = schedule_->rows;
  QString payments;
  // Under equal principal the payment varies, so the first and the last are given. Otherwise the
  // first row stands for the monthly payment, and the sixth, when it has a bonus, gives the
  // addition: 180,000 less 100,000 is 80,000.
  if (loan_.method == Method::EqualPrincipal) {
    payments = tr("初回返済額 %1　最終回返済額 %2").arg(yen(rows.front().payment), yen(rows.back().payment));
  } else if (rows.size() >= 6 && rows[5].bonus) {
    // Month 6 pays the monthly payment and the first bonus payment.
    payments = tr("毎月返済額 %1　賞与時加算額 %2")
                   .arg(yen(rows.front().payment), yen(rows[5].payment - rows.front().payment));
  } else {
    payments = tr("毎月返済額 %1").arg(yen(rows.front().payment));
  }
  const QString paid = yen(schedule_->totalPaid), interest = yen(schedule_->totalInterest);
  if (planned()) {
    QString totals = tr("返済総額（予定表の合計） %1　うち利息 %2（%3 %4、うち利息 %5）")
                         .arg(paid, interest, fixedName(), yen(fixedTotals_.first), yen(fixedTotals_.second));
    return QStringList{inputs, payments, totals} + planLines();
  }
  if (loan_.method == Method::AddOn) {
    // When no annual rate comes back, the plain totals at the end are used instead.
    if (auto apr = addOnAnnualPercentageRate(loan_.amount, loan_.bonusShare, loan_.term, loan_.rate)) {
      return {inputs, payments,
              tr("返済総額（予定表の合計） %1　うち利息 %2　実質年率 %3％").arg(paid, interest).arg(*apr, 0, 'f', 2)};
    }
  }
  return {inputs, payments, tr("返済総額（予定表の合計） %1　うち利息 %2").arg(paid, interest)};
}

QStringList ScheduleWindow::planLines() const {
  QStringList lines;
  if (ratesApplied_) {
    QStringList changes;
    for (const auto& change : ratesApplied_->changes) {
      changes << tr("%1回目から %2％").arg(QString::number(change.fromPayment), change.rate);
    }
    lines << (ratesApplied_->fiveYearRule ? tr("金利の変化：%1（5年ルール・125%ルール適用）") : tr("金利の変化：%1"))
                 .arg(changes.join(listSeparator()));
  }
  const std::vector<PrepaymentOutcome>& made = schedule_->prepayments;
  if (made.empty()) return lines;
  // A few by name, so that a yearly plan keeps the heading short; the table lists them all.
  constexpr std::size_t named = 4;
  QStringList each;
  std::int64_t paid = 0;
  for (const PrepaymentOutcome& outcome : made) {
    paid += outcome.paid;
    // The sum takes in every prepayment, while only the first four are named: seven give four by
    // name and ほか3回.
    if (each.size() < static_cast<qsizetype>(named)) {
      each << tr("%1回目の返済後 %2").arg(QString::number(outcome.afterPayment), yen(outcome.paid));
    }
  }
  QString list = each.join(listSeparator());
  if (made.size() > named) list = tr("%1　ほか%n回", nullptr, static_cast<int>(made.size() - named)).arg(list);
  lines << tr("繰上返済 %n回 計 %1：%2", nullptr, static_cast<int>(made.size())).arg(yen(paid), list);
  const QString last = QString::number(schedule_->rows.back().number);
  const QString term = changeOfTerm();
  QStringList outcome{tr("軽減利息 %1").arg(yen(schedule_->interestSaved)),
                      term.isEmpty() ? tr("最終回 %1回目").arg(last) : tr("最終回 %1回目（%2）").arg(last, term)};
  // A newPayment of zero means there is no new monthly payment to tell, so the item is left out.
  if (schedule_->newPayment > 0) outcome << tr("新しい毎月返済額 %1").arg(yen(schedule_->newPayment));
  outcome << comparedWithFixed();
  lines << outcome.join(gap());
  return lines;
}

// Measured from the schedule with the same rate changes but no prepayments, so that what the rates
// do to the term is not credited to the prepayments. Last payments 420 and 398 differ by 22, said
// as 1年10か月 shorter; an unchanged end gives an empty text, which the callers leave out.
QString ScheduleWindow::changeOfTerm() const {
  const int earlier = withoutPrepayments_->rows.back().number - schedule_->rows.back().number;
  if (earlier > 0) return tr("返済期間 %1 短縮").arg(yearsAndMonths(earlier));
  if (earlier < 0) return tr("返済期間 %1 延長").arg(yearsAndMonths(-earlier));
  return {};
}

QString ScheduleWindow::resultOfPrepayments() const {
  const Schedule& s = *schedule_;
  if (s.prepayments.empty()) return {};
  std::int64_t paid = 0;
  for (const PrepaymentOutcome& made : s.prepayments) paid += made.paid;
  QString made = s.prepayments.size() == 1
                     ? tr("繰上返済額 %1").arg(yen(paid))
                     : tr("繰上返済額 計 %1（%n回）", nullptr, static_cast<int>(s.prepayments.size())).arg(yen(paid));
  // Few lines, so that the panel keeps the window within a small screen.
  const bool paidOff = s.rows.back().prepayment;
  if (paidOff) {
    made = tr("%1　%2回目の返済後に残りを一括で完済します。").arg(made, QString::number(s.rows.back().number));
  }
  QStringList outcome{tr("軽減利息 %1").arg(yen(s.interestSaved))};
  if (QString term = changeOfTerm(); !term.isEmpty()) outcome << term;
  if (s.newPayment > 0) outcome << tr("新しい毎月返済額 %1").arg(yen(s.newPayment));
  QStringList lines{made, outcome.join(gap())};
  // A newPayment of zero marks a prepayment that shortens the term. When the last one clears the
  // loan it is left out of the test, so that paying off does not by itself bring the note about
  // smaller amounts.
  const bool shortened = std::any_of(s.prepayments.begin(), s.prepayments.end() - (paidOff ? 1 : 0),
                                     [](const PrepaymentOutcome& one) { return one.newPayment == 0; });
  if (shortened) lines << tr("（期間短縮型：入力額より少なくなることがあります）");
  return lines.join('\n');
}

// As with the rate changes, a refusal returns before anything applied is touched, so the former
// prepayments and their schedule stay in force.
void ScheduleWindow::applyPrepayments() {
  std::vector<PrepaymentPanel::Row> asked = prepayment_->rows();
  // The bound comes from the loan without rate changes or prepayments under the rounding in force,
  // the same one recompute gives the panel.
  const int lastAfter = static_cast<int>(loan_.schedule(rounding_)->rows.size()) - 1;
  if (asked.empty()) return refusePrepayments([] { return tr("繰上返済の回と金額を入力して下さい（行を追加）。"); });
  if (!whyRefused(asked, lastAfter).isEmpty()) {
    return refusePrepayments([asked, lastAfter] { return whyRefused(asked, lastAfter); });
  }
  // One row needs no name; several do.
  const RowNaming naming = asked.size() > 1 ? RowNaming::Row : RowNaming::None;
  // The rows asked for replace those in force rather than add to them, so they are tried with
  // ratesApplied_ but without prepaymentsApplied_.
  if (Saying why = whyPlanRefused(asked, ratesApplied_, naming)) return refusePrepayments(why);
  prepaymentsApplied_ = std::move(asked);
  recompute();
}

// The number of the last payment by the term, less the months already cut: 35 years shortened by
// 14 months give 420 - 14 = 406.
int ScheduleWindow::lastByTerm(const Schedule& plan) const {
  return 12 * QString::fromStdString(loan_.term).toInt() - plan.monthsShortened;
}

// Explains a refusal that planSchedule has already made and does not decide one itself. before
// must be the schedule with the earlier prepayments in it but not this one. A cause that none of
// the cases recognises gets the general answer.
ScheduleWindow::Saying ScheduleWindow::whyPrepaymentRefused(const Prepayment& asked, const Schedule& before,
                                                            int lastPayment) {
  const std::vector<ScheduleRow>& rows = before.rows;
  // A prepayment has a row of its own under the number of the payment it follows, so such rows are
  // passed over to reach the payment itself.
  auto paid = std::find_if(rows.begin(), rows.end(),
                           [&](const ScheduleRow& row) { return row.number == asked.afterPayment && !row.prepayment; });
  auto cannot = [] { return tr("この条件では繰上返済を計算できません。"); };
  if (paid == rows.end() || paid + 1 == rows.end()) return cannot;
  const std::int64_t owed = paid->balance;
  const ScheduleRow& next = *(paid + 1);
  if (owed == 0) {
    return [after = asked.afterPayment] {
      return tr("%1回目の返済で残高がなくなるため、繰上返済はできません。").arg(after);
    };
  }
  // What is left for principal once the 未払利息 owed is settled.
  const std::int64_t principal = std::max<std::int64_t>(0, asked.amount - paid->unpaidInterest);
  // 未払利息 is settled first: 100,000 with 30,000 of it owed leaves 70,000 for principal. If the next
  // payment holds 80,000 of principal, that is too little, and the message asks for 80,000 +
  // 30,000 = 110,000. An amount that covers the whole balance skips these tests, as it leaves no
  // term to shorten.
  if (principal < owed && asked.type == PrepaymentType::ShortenTerm) {
    if (next.principal == 0) {
      // The functions returned hold copies of the numbers, not references to the rows, because
      // they are called again when before no longer exists.
      return [number = next.number] {
        return tr("次の%1回目の返済には元金の部分がないため、期間短縮型では返済期間が短くなりません。").arg(number);
      };
    }
    if (principal < next.principal) {
      return [number = next.number, needed = next.principal + paid->unpaidInterest] {
        return tr("期間短縮型では、次の%1回目の元金 %2 以上の金額が必要です。")
            .arg(QString::number(number), yen(needed));
      };
    }
  }
  // Spread over the term's payments left, though the plan may end sooner: a fall of the rate under the
  // five-year rule keeps the payment until its review.
  const int remaining = lastPayment - asked.afterPayment;
  // With 1,000,000 owed and 999,900 going to principal, 100 yen would be spread over, say, 120
  // payments: less than 1 yen each.
  if (principal < owed && asked.type == PrepaymentType::ReducePayment && owed - principal < remaining) {
    return [remaining, left = owed + paid->unpaidInterest] {
      return tr("残り%n回の返済額が1円未満になります。残り %1 を全額返済するか、期間短縮型にして下さい。", nullptr,
                remaining)
          .arg(yen(left));
    };
  }
  return cannot;
}

// The stored refusal is emptied as well, or recompute would show it again in the panel just
// cancelled.
void ScheduleWindow::cancelPrepayments() {
  prepaymentsApplied_.clear();
  prepayment_->showResult({});
  prepaymentRefusal_ = {};
  recompute();
}

// The two applied flags tell restore whether to compute the rows of a panel again or only to fill
// them in.
SavedSchedule ScheduleWindow::saved() const {
  // A computed panel as computed; one not computed as typed.
  const bool prepaymentsApplied = !prepaymentsApplied_.empty();
  return {loan_,
          rounding_,
          yearly_,
          prepaymentsApplied ? prepaymentsApplied_ : prepayment_->rows(),
          prepaymentsApplied,
          ratesApplied_ ? ratesApplied_->changes : rates_->rows(),
          ratesApplied_ ? ratesApplied_->fiveYearRule : rates_->fiveYearRule(),
          ratesApplied_.has_value()};
}

// Meant for a window just opened, with no plan in force. The rounding is set before the plans are
// applied, so that they are tried with the one they were saved with.
void ScheduleWindow::restore(const SavedSchedule& saved) {
  setRounding(saved.rounding);
  setYearly(saved.yearly);
  prepayment_->setRows(saved.prepayments);
  rates_->setRows(saved.rateChanges, saved.fiveYearRule);
  // Each as if its 計算 were pressed: a plan refused says why in its panel.
  if (saved.rateChangesApplied) applyRateChanges();
  // After the rate changes, because the prepayments were accepted under them and may be impossible
  // without them.
  if (saved.prepaymentsApplied) applyPrepayments();
}

bool ScheduleWindow::savePlan() {
  QByteArray bytes = planFileBytes(saved());
  return saveFile(
      planFileExtension, tr("ファイル保存"), [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); },
      planFileFilter);
}

void ScheduleWindow::copySelection() {
  QString text = tabSeparated(*model_, table_->selectionModel()->selectedIndexes());
  // With nothing to copy, the clipboard keeps what it held.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

bool ScheduleWindow::saveCsv() {
  // Taken from the model, so the file has the rows of the view chosen, monthly or yearly.
  QByteArray bytes = csvBytes(*model_);
  return saveFile(QStringLiteral("csv"), tr("CSV保存"),
                  [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

bool ScheduleWindow::savePdf() {
  return saveFile(QStringLiteral("pdf"), tr("PDF保存"), [this](QIODevice& file) { return writePdf(file); });
}

// Serves both saving a PDF and printing to a PDF file. A result of zero or less from printSchedule
// counts as a failure.
bool ScheduleWindow::writePdf(QIODevice& file) const {
  QPdfWriter pdf{&file};
  pdf.setTitle(windowTitle());
  pdf.setCreator(QStringLiteral("nomorika-loan"));
  pdf.setResolution(300);
  return printSchedule(pdf, windowTitle(), headingLines(), *model_, chart_->model()) > 0;
}

// False means that nothing was saved, but only a failed write brings a warning: an empty path is a
// choice cancelled. Without a filter of its own, csv gives "CSV (*.csv)".
bool ScheduleWindow::saveFile(const QString& extension, const QString& caption,
                              const std::function<bool(QIODevice&)>& write, const QString& filter) {
  QString suggested = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(
      suggestedFileName(loan_, extension));
  QString path = effects_.chooseSavePath(
      this, caption, suggested,
      filter.isEmpty() ? QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension) : filter);
  return !path.isEmpty() && written(writeWholeFile(path, write));
}

// Takes a failure's text, empty for success, and turns it into the result of the action after
// warning the user.
bool ScheduleWindow::written(const QString& failure) {
  if (failure.isEmpty()) return true;
  effects_.warn(this, failure);
  return false;
}

// effects_.choosePrinter takes the place of the dialogue when it is set. A cancelled choice gives
// false without a warning.
bool ScheduleWindow::print() {
  QPrinter printer{QPrinter::HighResolution};
  printer.setDocName(windowTitle());
  if (effects_.choosePrinter ? !effects_.choosePrinter(printer, this) : !choosePrinterInDialogue(printer, this)) {
    return false;
  }
  // Printing to a file is saving a PDF: checked the same way, the old file kept
  // when it fails. A printer's own failure shows only in its state.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return written(writeWholeFile(printer.outputFileName(), [this](QIODevice& file) { return writePdf(file); }));
  }
  // The count from printSchedule is not enough alone: the pages can be drawn and the printer still
  // report an error or an aborted job.
  if (printSchedule(printer, windowTitle(), headingLines(), *model_, chart_->model()) > 0 &&
      printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted) {
    return true;
  }
  return written(tr("プリンター %1 で印刷できませんでした。\nプリンターの電源や接続、設定を確かめて下さい。")
                     .arg(printer.printerName()));
}

// The window comes back hidden and the caller has to show it, unlike the one from
// openSavedSchedule.
QWidget* openScheduleWindow(const LoanSnapshot& loan, const PlatformEffects& effects, QWidget* owner) {
  return new ScheduleWindow{loan, effects, owner};
}

// The plan is restored before the window is shown, so it first appears with its rows and results
// in place.
QWidget* openSavedSchedule(const SavedSchedule& saved, const PlatformEffects& effects, QWidget* owner) {
  auto* window = new ScheduleWindow{saved.loan, effects, owner};
  window->restore(saved);
  window->show();
  window->activateWindow();
  return window;
}

// Gives null when choosePlanPart returns no schedule, so callers must allow for that.
QWidget* openScheduleFile(const PlatformEffects& effects, QWidget* owner) {
  std::optional<SavedSchedule> saved = choosePlanPart(effects, owner, scheduleIn);
  return saved ? openSavedSchedule(*saved, effects, owner) : nullptr;
}

}  // namespace nomorika::ui

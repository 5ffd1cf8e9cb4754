/*
 * Works out how much can be borrowed, from an income and a repayment ratio or from a monthly
 * budget, and updates the answer as the user types. A change of text, rule or tab leads to
 * recompute, which reads the tab in front through limitAt, keeps the answer in limit_ and
 * refreshes the figures and the table of other rates. An empty limit_ means that the input was
 * refused, and refusal then finds the reason to show. The widgets are built without words;
 * retranslate fills them in from stored source texts and runs the first calculation.
 */
#include "ui/budget/borrowing_limit_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "money/reading.h"
#include "ui/geometry.h"
#include "ui/result_figure.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

using Kind = EntryField::Kind;

std::string textOf(const EntryField* field) { return field->text().toStdString(); }

// The whole number in the field, 0 when empty.
std::int64_t numberIn(const EntryField* field) {
  // Money holds a scaled count, so dividing by the scale gives whole units. Text that gives no
  // valid Money counts as 0 too.
  Money value = fromText(textOf(field));
  return value.isValid() ? value.count() / Money::scale : 0;
}

// A ratio to one decimal, rounded down, from its tenths: 75 → "7.5".
QString tenths(std::int64_t count) { return QStringLiteral("%1.%2").arg(count / 10).arg(count % 10); }

// Whether the calculation reads the text, every other input being one it accepts.
bool isLendingTerm(const std::string& term) { return borrowingLimitFromBudget("1", "", term, "0").has_value(); }
// The budget is fixed at 1 yen and the term at 1 year, so a refusal can only come from the rate.
bool isRate(const std::string& rate) { return borrowingLimitFromBudget("1", "", "1", rate).has_value(); }
// An income of 1, a term of 1 year and no interest leave the percentage as the one input in doubt.
bool isShare(const std::string& percent) {
  const std::string_view income[] = {"1"};
  return borrowingLimitFromIncome(income, "", BurdenRule::Custom, percent, "1", "0").has_value();
}

// One line in the warning colour, its place kept while empty, so nothing moves.
QLabel* warningLine(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromUtf8(name));
  label->setMinimumHeight(label->fontMetrics().height());
  setTextColour(label, warningRed);
  return label;
}

// A caption as high as its row's box, level with the box's text.
QLabel* rowCaption(int boxHeight) {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setMinimumHeight(boxHeight);
  return label;
}

}  // namespace

// The order matters: the window's font is set before the table, which copies it, is built. The
// tabs come before the results although their starting values already call recompute, which
// returns early until the table exists.
BorrowingLimitWindow::BorrowingLimitWindow(PlatformEffects effects, UseLoan useLoan, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, effects_{std::move(effects)}, useLoan_{std::move(useLoan)} {
  setObjectName(QStringLiteral("BorrowingLimitWindow"));
  // The window frees itself when closed, so a pointer to it is invalid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));

  ways_ = new QTabWidget;
  ways_->setObjectName(QStringLiteral("BorrowingWays"));
  // The tabs go in the order of the Way enum, because way() casts the tab index straight to it.
  ways_->addTab(buildIncomeWay(), {});
  ways_->addTab(buildBudgetWay(), {});
  // Connected after the tabs are added, since adding the first one makes it current and would emit
  // the signal here.
  connect(ways_, &QTabWidget::currentChanged, this, [this](int way) {
    (way == FromIncome ? income_ : monthlyBudget_)->setFocus();  // ready to type
    recompute();
  });

  // What is typed, what it gives, and the same at other rates, side by side: a short window.
  auto* client = new QWidget;
  auto* root = new QHBoxLayout{client};
  root->addWidget(ways_, 0, Qt::AlignTop);
  root->addWidget(buildResults(), 0, Qt::AlignTop);
  root->addWidget(buildRateTable(), 0, Qt::AlignTop);
  setCentralWidget(client);

  connect(new QShortcut{QKeySequence::Close, this}, &QShortcut::activated, this, &QWidget::close);
  // Fills in the empty captions, titles and units and makes the first calculation, so it has to
  // follow the last widget.
  retranslate();
  income_->setFocus();
}

// Runs from the constructor and again at a language change. The source texts kept in fieldRows_
// and figureRows_ let a loop serve those rows; the other widgets are set one by one.
void BorrowingLimitWindow::retranslate() {
  setWindowTitle(tr("借入可能額"));
  ways_->setTabText(FromIncome, tr("年収から"));
  ways_->setTabText(FromBudget, tr("毎月の返済額から"));
  for (const FieldRow& row : fieldRows_) {
    row.caption->setText(tr(row.captionText));
    row.unit->setText(tr(row.unitText));
    row.field->setAccessibleName(tr(row.captionText));
    row.field->setToolTip(tr(row.tooltip));
  }
  ruleCaption_->setText(tr("返済負担率"));
  longTermFixed_->setText(tr("長期固定（住宅金融支援機構）の基準"));
  longTermFixed_->setToolTip(tr("年収400万円未満 30 ％、400万円以上 35 ％"));
  bankGuide_->setText(tr("銀行の目安"));
  bankGuide_->setToolTip(
      tr("年収300万円以下 25 ％、300万円超400万円以下 30 ％、400万円超700万円以下 35 ％、700万円超 40 ％"));
  custom_->setText(tr("指定"));
  custom_->setToolTip(tr("返済負担率を指定します。"));
  customPercent_->setAccessibleName(tr("返済負担率"));
  customPercent_->setToolTip(tr("返済負担率を、小数点以下2桁までの ％ で入力して下さい。"));
  percentUnit_->setText(tr("％"));
  screeningRateNote_->setText(tr("金融機関は、実際の金利より高い 3～4 ％ 程度の審査金利で審査するのが一般的です。"));

  resultsBox_->setTitle(tr("結果"));
  for (const FigureRow& row : figureRows_) {
    row.caption->setText(tr(row.captionText));
    row.unit->setText(tr(row.unitText));
    row.figure->setCaption(tr(row.captionText));
    row.figure->setUnit(tr(row.unitText));
  }
  burden_->setToolTip(tr("この借入と他の借入の年間返済額が、年収に占める割合です（小数点以下切り捨て）。"));
  incomeMultiple_->setToolTip(tr("借入可能額が年収の何倍かを表します（小数点以下2桁目を切り捨て）。"));
  use_->setText(tr("この借入額で計算"));
  use_->setShortcut(Qt::CTRL | Qt::Key_Return);  // as 実行 on the calculator's pages; a new text takes it away
  use_->setToolTip(tr("借入額・期間・金利を計算画面の元利均等に入れて計算します。返済予定表は Ctrl+T で開けます。"));

  tableCaption_->setText(tr("同じ返済額で、金利ごとの借入可能額"));
  table_->setAccessibleName(tr("金利ごとの借入可能額"));
  table_->setHorizontalHeaderLabels({tr("金利"), tr("借入可能額")});
  for (int row = 0; row < table_->rowCount(); ++row) {
    table_->item(row, 0)->setText(tr("%1 ％").arg(QString::fromUtf8(tableRates[static_cast<std::size_t>(row)])));
  }
  // Measured after the header labels are set, as their width differs between languages.
  fitRateTable();
  recompute();  // the reason, the warnings and the amounts in words of the language
}

// Qt sends LanguageChange when a translator is installed or removed, which lets an open window
// switch language.
void BorrowingLimitWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

// Makes one form row of caption, box and unit, with the labels empty until retranslate. Just the
// pointers to the caption, unit and tooltip are stored, so these must be literals or outlive the
// window. QT_TR_NOOP at the call marks them for translation.
EntryField* BorrowingLimitWindow::addField(QFormLayout* form, const char* caption, const char* name, Kind kind,
                                           const char* unit, const char* tooltip) {
  auto* field = new EntryField{kind, effects_.beep};
  field->setObjectName(QString::fromUtf8(name));
  field->setFixedWidth(px(layout::boxWidth));
  connect(field, &QLineEdit::textChanged, this, &BorrowingLimitWindow::recompute);
  auto* row = new QHBoxLayout;
  auto* unitLabel = new QLabel;
  row->addWidget(field);
  row->addWidget(unitLabel);
  row->addStretch();
  QLabel* label = rowCaption(field->sizeHint().height());
  label->setBuddy(field);
  form->addRow(label, row);
  fieldRows_.push_back({field, label, unitLabel, caption, unit, tooltip});
  return field;
}

// A figure in a sunken box as wide as the largest one it can show, its unit beside it.
ResultFigure* BorrowingLimitWindow::addFigure(const char* caption, const char* name, const char* unit, double points) {
  auto* figure = new ResultFigure{{}};
  figure->setObjectName(QString::fromUtf8(name));
  figure->setFigurePoints(points);
  // Read after the size in points is set, so the box suits the large amount as well as the smaller
  // figures. Two average characters are added as a margin.
  QFontMetrics metrics = figure->fontMetrics();
  figure->setFixedSize(metrics.horizontalAdvance(QStringLiteral("9,999,990,000")) + metrics.averageCharWidth() * 2,
                       metrics.height() + 8);
  // A widget and not a bare layout, because showLimit finds the row through the figure's
  // parentWidget() to show or hide it.
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout{row};
  auto* unitLabel = new QLabel;
  rowLayout->setContentsMargins({});
  rowLayout->addWidget(figure);
  rowLayout->addWidget(unitLabel);
  rowLayout->addStretch();
  QLabel* label = rowCaption(figure->height());
  results_->addRow(label, row);
  figureRows_.push_back({figure, label, unitLabel, caption, unit});
  return figure;
}

QRadioButton* BorrowingLimitWindow::addRule(const char* name) {
  auto* button = new QRadioButton;
  button->setObjectName(QString::fromUtf8(name));
  // Switching rules toggles two buttons, one off and one on. Acting on the checked one alone gives
  // a single calculation, with the new rule in force.
  connect(button, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) recompute();
  });
  return button;
}

QWidget* BorrowingLimitWindow::buildIncomeWay() {
  auto* page = new QWidget;
  auto* form = new QFormLayout{page};
  income_ = addField(form, QT_TR_NOOP("本人の年収"), "Income", Kind::Amount, QT_TR_NOOP("円"),
                     QT_TR_NOOP("税込みの年収（給与収入）を入力して下さい。"));
  partnerIncome_ =
      addField(form, QT_TR_NOOP("収入合算者の年収"), "PartnerIncome", Kind::Amount, QT_TR_NOOP("円（任意）"),
               QT_TR_NOOP("収入を合算する方の年収を入力して下さい。いなければ空のままにします。"));
  otherRepayments_ =
      addField(form, QT_TR_NOOP("他の借入の年間返済額"), "OtherRepayments", Kind::Amount, QT_TR_NOOP("円"),
               QT_TR_NOOP("自動車ローンなど、他の借入の1年分の返済額を入力して下さい。"));

  longTermFixed_ = addRule("RuleLongTermFixed");
  bankGuide_ = addRule("RuleBankGuide");
  custom_ = addRule("RuleCustom");
  // The group is exclusive, so checking one rule clears the others and rule() has to look at two
  // buttons only.
  auto* rules = new QButtonGroup{page};
  for (QRadioButton* button : {longTermFixed_, bankGuide_, custom_}) rules->addButton(button);
  longTermFixed_->setChecked(true);
  // Made by hand, as it shares its row with a radio button, which addField does not arrange. It is
  // therefore not in fieldRows_, and retranslate names it separately.
  customPercent_ = new EntryField{Kind::Rate, effects_.beep};
  customPercent_->setObjectName(QStringLiteral("CustomPercent"));
  customPercent_->setFixedWidth(px(layout::boxWidth) / 2);
  // Typing a percentage selects the custom rule, while emptying the box leaves the choice as it
  // is. The recompute afterwards is needed for edits made when the rule was already selected,
  // since no toggle happens then.
  connect(customPercent_, &QLineEdit::textChanged, this, [this] {
    if (!customPercent_->text().isEmpty()) custom_->setChecked(true);
    recompute();
  });
  auto* ruleColumn = new QVBoxLayout;
  ruleColumn->addWidget(longTermFixed_);
  ruleColumn->addWidget(bankGuide_);
  auto* customRow = new QHBoxLayout;
  customRow->addWidget(custom_);
  customRow->addWidget(customPercent_);
  customRow->addWidget(percentUnit_ = new QLabel);
  customRow->addStretch();
  ruleColumn->addLayout(customRow);
  form->addRow(ruleCaption_ = new QLabel, ruleColumn);

  incomeTerm_ = addField(form, QT_TR_NOOP("期間"), "IncomeTerm", Kind::Term, QT_TR_NOOP("年"),
                         QT_TR_NOOP("返済期間を1～50年で入力して下さい。"));
  screeningRate_ = addField(form, QT_TR_NOOP("審査金利"), "ScreeningRate", Kind::Rate, QT_TR_NOOP("％"),
                            QT_TR_NOOP("金融機関が審査に使う金利を入力して下さい。"));
  screeningRateNote_ = new QLabel;
  screeningRateNote_->setObjectName(QStringLiteral("ScreeningRateNote"));
  screeningRateNote_->setWordWrap(true);
  screeningRateNote_->setFont(interfaceFont(9));
  setTextColour(screeningRateNote_, qRgb(0x60, 0x60, 0x60));
  // The empty caption puts the note in the column of boxes, under the screening rate it explains.
  form->addRow(QString{}, screeningRateNote_);
  age_ = addField(form, QT_TR_NOOP("年齢"), "Age", Kind::Term, QT_TR_NOOP("歳（任意）"),
                  QT_TR_NOOP("今の年齢を入力すると、完済時の年齢を表示します。"));
  // A long loan and a screening rate as lenders commonly start from.
  incomeTerm_->setText(QStringLiteral("35"));
  // As with the term, setting the text emits textChanged, but recompute does nothing yet, so the
  // results need not exist here.
  screeningRate_->setText(QStringLiteral("3"));
  return page;
}

QWidget* BorrowingLimitWindow::buildBudgetWay() {
  auto* page = new QWidget;
  auto* form = new QFormLayout{page};
  monthlyBudget_ = addField(form, QT_TR_NOOP("毎月返済額"), "MonthlyBudget", Kind::Amount, QT_TR_NOOP("円"),
                            QT_TR_NOOP("毎月返済できる額を入力して下さい。"));
  bonusBudget_ = addField(form, QT_TR_NOOP("ボーナス時加算額"), "BonusBudget", Kind::Amount, QT_TR_NOOP("円（任意）"),
                          QT_TR_NOOP("ボーナス月（年2回）に毎月返済額へ上乗せできる額を入力して下さい。"));
  budgetTerm_ = addField(form, QT_TR_NOOP("期間"), "BudgetTerm", Kind::Term, QT_TR_NOOP("年"),
                         QT_TR_NOOP("返済期間を1～50年で入力して下さい。"));
  budgetRate_ = addField(form, QT_TR_NOOP("金利"), "BudgetRate", Kind::Rate, QT_TR_NOOP("％"),
                         QT_TR_NOOP("借入の金利を入力して下さい。"));
  // The term gets a starting value but the rate does not, so the user has to give one.
  budgetTerm_->setText(QStringLiteral("35"));
  return page;
}

QWidget* BorrowingLimitWindow::buildResults() {
  auto* box = resultsBox_ = new QGroupBox;
  box->setObjectName(QStringLiteral("LimitResults"));
  auto* column = new QVBoxLayout{box};
  // Created before the figures, since addFigure adds its row to this form.
  results_ = new QFormLayout;
  // The amount is the main answer and is drawn at 20 points; the others take the default of 14.25.
  amount_ = addFigure(QT_TR_NOOP("借入可能額"), "LimitAmount", QT_TR_NOOP("円"), 20);
  monthlyPayment_ = addFigure(QT_TR_NOOP("毎月返済額"), "LimitMonthlyPayment", QT_TR_NOOP("円"));
  bonusPayment_ = addFigure(QT_TR_NOOP("賞与増額分"), "LimitBonusPayment", QT_TR_NOOP("円"));
  burden_ = addFigure(QT_TR_NOOP("返済負担率"), "LimitBurden", QT_TR_NOOP("％"));
  incomeMultiple_ = addFigure(QT_TR_NOOP("年収倍率"), "LimitIncomeMultiple", QT_TR_NOOP("倍"));
  finalAge_ = addFigure(QT_TR_NOOP("完済時年齢"), "LimitFinalAge", QT_TR_NOOP("歳"));
  column->addLayout(results_);

  detail_ = new QLabel;
  detail_->setObjectName(QStringLiteral("LimitDetail"));
  message_ = warningLine("LimitMessage");
  ageWarning_ = warningLine("LimitAgeWarning");
  use_ = new QPushButton;
  use_->setObjectName(QStringLiteral("UseLimit"));
  // The keypad's Enter is a different key from Return, so it gets its own shortcut. click() does
  // nothing while the button is disabled, so the key cannot send a refused loan.
  connect(new QShortcut{Qt::CTRL | Qt::Key_Enter, use_}, &QShortcut::activated, use_, &QPushButton::click);
  connect(use_, &QPushButton::clicked, this, &BorrowingLimitWindow::useLimit);
  for (QWidget* widget : std::initializer_list<QWidget*>{detail_, message_, ageWarning_}) column->addWidget(widget);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(use_);
  column->addLayout(buttons);
  return box;
}

QWidget* BorrowingLimitWindow::buildRateTable() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout{box};
  column->setContentsMargins({});
  tableCaption_ = new QLabel;
  tableCaption_->setObjectName(QStringLiteral("LimitByRateCaption"));
  // Once table_ is set, recompute takes the window as finished. Nothing may start a calculation
  // between here and the end of the loop that fills the cells.
  table_ = new QTableWidget{static_cast<int>(tableRates.size()), 2};
  table_->setObjectName(QStringLiteral("LimitByRate"));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setFocusPolicy(Qt::NoFocus);
  // Sized before it is laid in: in the window's font, which it would take only then.
  table_->setFont(font());
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < 2; ++column) {
      // QTableWidget starts without items and item() returns null for an empty cell. The cells are
      // filled now because retranslate and showRateTable use them without a check.
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(row, column, item);
    }
  }
  // fitRateTable makes the table as large as its content, so scroll bars would only take space
  // from it.
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->addWidget(tableCaption_);
  column->addWidget(table_);
  column->addStretch();
  return box;
}

// Every rate and the largest amount whole, and the headers, in the language's words.
void BorrowingLimitWindow::fitRateTable() {
  // Sizes each column for the widest text it should hold, plus the width of two zeros as padding.
  // A header that needs more than this decides the width instead, which depends on the language.
  QFontMetrics metrics = table_->fontMetrics();
  const int padding = metrics.horizontalAdvance(QLatin1Char('0')) * 2;
  const QString widest[] = {tr("%1 ％").arg(QStringLiteral("0.0")), tr("%1 円").arg(QStringLiteral("9,999,990,000"))};
  QHeaderView* header = table_->horizontalHeader();
  // Starts from the frame on both sides, then adds the columns and rows at their real sizes, so
  // nothing is cut off with the scroll bars gone.
  int width = 2 * table_->frameWidth(), height = 2 * table_->frameWidth() + header->sizeHint().height();
  for (int column = 0; column < 2; ++column) {
    header->resizeSection(
        column, std::max(metrics.horizontalAdvance(widest[column]) + padding, header->sectionSizeHint(column)));
    width += header->sectionSize(column);
  }
  for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
  table_->setFixedSize(width, height);
}

BorrowingLimitWindow::Way BorrowingLimitWindow::way() const { return Way(ways_->currentIndex()); }

// A change of tab emits currentChanged, which moves the focus and recomputes; asking for the tab
// already shown does neither.
void BorrowingLimitWindow::setWay(Way way) { ways_->setCurrentIndex(way); }

// Gives the long-term fixed rule when neither of the other two is checked.
BurdenRule BorrowingLimitWindow::rule() const {
  if (custom_->isChecked()) return BurdenRule::Custom;
  return bankGuide_->isChecked() ? BurdenRule::BankGuide : BurdenRule::LongTermFixed;
}

// Both tabs have a rate box and a term box of their own, so this and termText pick the one on the
// tab in front.
std::string BorrowingLimitWindow::rateText() const {
  return textOf(way() == FromIncome ? screeningRate_ : budgetRate_);
}
std::string BorrowingLimitWindow::termText() const { return textOf(way() == FromIncome ? incomeTerm_ : budgetTerm_); }

// The rate is a parameter while the other inputs are read from the fields, so one method serves
// both the typed rate and those of the side table. An empty result means the calculation refused
// the input.
std::optional<BorrowingLimit> BorrowingLimitWindow::limitAt(const std::string& rate) const {
  if (way() == FromBudget) {
    return borrowingLimitFromBudget(textOf(monthlyBudget_), textOf(bonusBudget_), termText(), rate);
  }
  // textOf returns temporary strings and a string_view does not own its characters, so the strings
  // are kept here for as long as the views are used.
  const std::array<std::string, 2> texts{textOf(income_), textOf(partnerIncome_)};
  const std::array<std::string_view, 2> incomes{texts[0], texts[1]};
  return borrowingLimitFromIncome(incomes, textOf(otherRepayments_), rule(), textOf(customPercent_), termText(), rate);
}

// Meant for input the calculation has refused. The checks follow the form from top to bottom and
// the first that fails is reported, which leads the user through the fields in order. A missing
// term or rate is asked for before its range is checked.
QString BorrowingLimitWindow::refusal() const {
  bool fromIncome = way() == FromIncome;
  // The two incomes are added, so a partner's income alone passes this check.
  if (fromIncome && numberIn(income_) + numberIn(partnerIncome_) == 0) return tr("本人の年収を入力して下さい。");
  if (fromIncome && rule() == BurdenRule::Custom && !isShare(textOf(customPercent_))) {
    return tr("返済負担率は 0 ％超 100 ％以下、小数2桁までで入力して下さい。");
  }
  if (!fromIncome && numberIn(monthlyBudget_) == 0) return tr("毎月返済額を入力して下さい。");
  if (termText().empty()) return tr("期間を入力して下さい。");
  if (!isLendingTerm(termText())) return tr("期間は1～50年で入力して下さい。");
  if (rateText().empty()) return fromIncome ? tr("審査金利を入力して下さい。") : tr("金利を入力して下さい。");
  if (!isRate(rateText())) {
    return fromIncome ? tr("審査金利は 100 ％ 以下の数で入力して下さい。")
                      : tr("金利は 100 ％ 以下の数で入力して下さい。");
  }
  // Reached when the inputs tested above pass one by one, but their combination, or a field not
  // tested here, is refused.
  return tr("この条件では計算できません。");
}

// The one place where limit_ changes. The figures and the table are redrawn together, so they show
// the same inputs.
void BorrowingLimitWindow::recompute() {
  if (!table_) return;  // still being built
  limit_ = limitAt(rateText());
  showLimit();
  showRateTable();
}

// Empties the figures and lines before filling any, so a refusal, or a figure that does not apply,
// leaves nothing from the previous calculation on screen.
void BorrowingLimitWindow::showLimit() {
  bool fromIncome = way() == FromIncome;
  // The bonus row belongs to the budget tab and the three rows below to the income tab. Hiding the
  // form row takes its caption along.
  results_->setRowVisible(bonusPayment_->parentWidget(), !fromIncome);
  // The income's rows stay, empty or not, so nothing moves as an age is typed.
  for (ResultFigure* figure : {burden_, incomeMultiple_, finalAge_}) {
    results_->setRowVisible(figure->parentWidget(), fromIncome);
  }
  for (ResultFigure* figure : {amount_, monthlyPayment_, bonusPayment_, burden_, incomeMultiple_, finalAge_}) {
    figure->showFigure({});
  }
  for (QLabel* line : {detail_, message_, ageWarning_}) line->clear();
  // A limit of zero is an answer but not a loan, so it cannot be passed on.
  use_->setEnabled(limit_ && limit_->amount > 0);
  if (!limit_) {
    message_->setText(refusal());
    return;
  }
  amount_->showFigure(groupedYen(limit_->amount));
  monthlyPayment_->showFigure(groupedYen(limit_->monthlyPayment));
  bonusPayment_->showFigure(groupedYen(limit_->bonusPayment));
  // The message depends on the cause: other loans that use up the allowance are named first, and
  // otherwise a zero amount is put down to an allowance below the payment on 10,000 yen.
  if (limit_->monthlyAllowance <= 0 && numberIn(otherRepayments_) > 0) {
    message_->setText(tr("他の借入の返済で、この借入に回せる額が残りません。"));
  } else if (limit_->amount == 0) {
    message_->setText(tr("毎月の返済に回せる額が、1万円の借入の返済額に足りません。"));
  }
  if (fromIncome) {
    showIncomeFigures();
  } else if (limit_->bonusShare > 0) {
    detail_->setText(tr("内、賞与返済分 %1 円").arg(groupedYen(limit_->bonusShare)));
  }
}

// Needs a value in limit_ and an income above zero, as it divides by the income. showLimit calls
// it after the refused case has returned.
void BorrowingLimitWindow::showIncomeFigures() {
  const BorrowingLimit& limit = *limit_;
  // An allowance below zero is shown as 0.
  std::int64_t allowance = std::max<std::int64_t>(limit.monthlyAllowance, 0);
  detail_->setText(tr("毎月の返済に回せる額 %1 円").arg(groupedYen(allowance)));
  std::int64_t income = numberIn(income_) + numberIn(partnerIncome_);
  // Multiplying by 1000 first keeps one decimal of the percentage in whole numbers. With 116,000 a
  // month, 200,000 a year for other loans and an income of 4,700,000, 1,592,000 × 1000 / 4,700,000
  // gives 338, shown as 33.8.
  burden_->showFigure(tenths((12 * limit.monthlyPayment + numberIn(otherRepayments_)) * 1000 / income));
  // A limit of 30,140,000 on an income of 4,700,000 gives 64 tenths, shown as 6.4.
  incomeMultiple_->showFigure(tenths(limit.amount * 10 / income));
  if (age_->text().isEmpty()) return;
  // std::stoll throws on text that is no number, so this relies on the term having been accepted.
  // An age of 45 and a term of 35 years give 80, the first age that brings the warning.
  std::int64_t finalAge = numberIn(age_) + std::stoll(termText());
  finalAge_->showFigure(QString::number(finalAge));
  if (finalAge >= 80) {
    ageWarning_->setText(tr("80歳以上での完済は、多くの金融機関で認められません。"));
  }
}

void BorrowingLimitWindow::showRateTable() {
  // Kept as a fraction for the comparison below, so a typed 3 can match the table's 3.0, which a
  // comparison of texts would miss.
  Rate entered = rateFraction(rateText());
  for (int row = 0; row < table_->rowCount(); ++row) {
    std::string rate = tableRates[static_cast<std::size_t>(row)];
    std::optional<BorrowingLimit> limit = limitAt(rate);
    QTableWidgetItem* amount = table_->item(row, 1);
    // A refused calculation blanks the cell, so no old amount stays beside the rate.
    amount->setText(limit ? tr("%1 円").arg(groupedYen(limit->amount)) : QString{});
    // The rate typed, when it is one of the table's, stands out.
    bool current = limit && entered.isValid() && rateFraction(rate) == entered;
    for (int column = 0; column < 2; ++column) {
      // The font is set on rows that do not match as well, which takes the bold off the row marked
      // last time.
      QFont font = table_->font();
      font.setBold(current);
      table_->item(row, column)->setFont(font);
    }
  }
}

// The button is disabled in the refused case, but the method is public and can be called without
// it; the beep answers such a call.
void BorrowingLimitWindow::useLimit() {
  if (!limit_ || limit_->amount == 0) {
    effects_.beep();
    return;
  }
  // A bonus share of zero is passed as empty text, like a box left blank.
  std::string bonusShare = limit_->bonusShare > 0 ? groupedYen(limit_->bonusShare).toStdString() : std::string{};
  useLoan_(LoanSnapshot{Method::EqualInstallment, groupedYen(limit_->amount).toStdString(), bonusShare, termText(),
                        rateText()});
}

// The window is returned without being shown here. It goes when it is closed or when its owner is
// destroyed, so the caller need not free it.
QWidget* openBorrowingLimitWindow(const PlatformEffects& effects, const BorrowingLimitWindow::UseLoan& useLoan,
                                  QWidget* owner) {
  return new BorrowingLimitWindow{effects, useLoan, owner};
}

}  // namespace nomorika::ui

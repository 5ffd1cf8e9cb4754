#include "ui/budget/borrowing_limit_window.h"

#include <QButtonGroup>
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
  Money value = fromText(textOf(field));
  return value.isValid() ? value.count() / Money::scale : 0;
}

// A ratio to one decimal, rounded down, from its tenths: 75 → "7.5".
QString tenths(std::int64_t count) { return QStringLiteral("%1.%2").arg(count / 10).arg(count % 10); }

// Whether the calculation reads the text, every other input being one it accepts.
bool isLendingTerm(const std::string& term) { return borrowingLimitFromBudget("1", "", term, "0").has_value(); }
bool isRate(const std::string& rate) { return borrowingLimitFromBudget("1", "", "1", rate).has_value(); }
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
QLabel* rowCaption(const char* caption, int boxHeight) {
  auto* label = new QLabel{QString::fromUtf8(caption)};
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setMinimumHeight(boxHeight);
  return label;
}

// A figure in a sunken box as wide as the largest one it can show, its unit beside it.
ResultFigure* addFigure(QFormLayout* form, const char* caption, const char* name, const char* unit,
                        double points = 14.25) {
  auto* figure = new ResultFigure{QString::fromUtf8(caption)};
  figure->setObjectName(QString::fromUtf8(name));
  figure->setUnit(QString::fromUtf8(unit));
  figure->setFigurePoints(points);
  QFontMetrics metrics = figure->fontMetrics();
  figure->setFixedSize(metrics.horizontalAdvance(QStringLiteral("9,999,990,000")) + metrics.averageCharWidth() * 2,
                       metrics.height() + 8);
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout{row};
  rowLayout->setContentsMargins({});
  rowLayout->addWidget(figure);
  rowLayout->addWidget(new QLabel{QString::fromUtf8(unit)});
  rowLayout->addStretch();
  form->addRow(rowCaption(caption, figure->height()), row);
  return figure;
}

}  // namespace

BorrowingLimitWindow::BorrowingLimitWindow(PlatformEffects effects, UseLoan useLoan, QWidget* parent)
    : QMainWindow{parent, Qt::Window}, effects_{std::move(effects)}, useLoan_{std::move(useLoan)} {
  setObjectName(QStringLiteral("BorrowingLimitWindow"));
  setWindowTitle(QStringLiteral("借入可能額"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(interfaceFont(10));

  ways_ = new QTabWidget;
  ways_->setObjectName(QStringLiteral("BorrowingWays"));
  ways_->addTab(buildIncomeWay(), QStringLiteral("年収から"));
  ways_->addTab(buildBudgetWay(), QStringLiteral("毎月の返済額から"));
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
  recompute();
  income_->setFocus();
}

EntryField* BorrowingLimitWindow::addField(QFormLayout* form, const char* caption, const char* name, Kind kind,
                                           const char* unit, const char* tooltip) {
  auto* field = new EntryField{kind, effects_.beep};
  field->setObjectName(QString::fromUtf8(name));
  field->setToolTip(QString::fromUtf8(tooltip));
  field->setAccessibleName(QString::fromUtf8(caption));
  field->setFixedWidth(px(layout::boxWidth));
  connect(field, &QLineEdit::textChanged, this, &BorrowingLimitWindow::recompute);
  auto* row = new QHBoxLayout;
  row->addWidget(field);
  row->addWidget(new QLabel{QString::fromUtf8(unit)});
  row->addStretch();
  QLabel* label = rowCaption(caption, field->sizeHint().height());
  label->setBuddy(field);
  form->addRow(label, row);
  return field;
}

QRadioButton* BorrowingLimitWindow::addRule(const char* name, const char* caption, const char* tooltip) {
  auto* button = new QRadioButton{QString::fromUtf8(caption)};
  button->setObjectName(QString::fromUtf8(name));
  button->setToolTip(QString::fromUtf8(tooltip));
  connect(button, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) recompute();
  });
  return button;
}

QWidget* BorrowingLimitWindow::buildIncomeWay() {
  auto* page = new QWidget;
  auto* form = new QFormLayout{page};
  income_ = addField(form, "本人の年収", "Income", Kind::Amount, "円", "税込みの年収（給与収入）を入力して下さい。");
  partnerIncome_ = addField(form, "収入合算者の年収", "PartnerIncome", Kind::Amount, "円（任意）",
                            "収入を合算する方の年収を入力して下さい。いなければ空のままにします。");
  otherRepayments_ = addField(form, "他の借入の年間返済額", "OtherRepayments", Kind::Amount, "円",
                              "自動車ローンなど、他の借入の1年分の返済額を入力して下さい。");

  longTermFixed_ =
      addRule("RuleLongTermFixed", "長期固定（住宅金融支援機構）の基準", "年収400万円未満 30 ％、400万円以上 35 ％");
  bankGuide_ =
      addRule("RuleBankGuide", "銀行の目安",
              "年収300万円以下 25 ％、300万円超400万円以下 30 ％、400万円超700万円以下 35 ％、700万円超 40 ％");
  custom_ = addRule("RuleCustom", "指定", "返済負担率を指定します。");
  auto* rules = new QButtonGroup{page};
  for (QRadioButton* button : {longTermFixed_, bankGuide_, custom_}) rules->addButton(button);
  longTermFixed_->setChecked(true);
  customPercent_ = new EntryField{Kind::Rate, effects_.beep};
  customPercent_->setObjectName(QStringLiteral("CustomPercent"));
  customPercent_->setAccessibleName(QStringLiteral("返済負担率"));
  customPercent_->setToolTip(QStringLiteral("返済負担率を、小数点以下2桁までの ％ で入力して下さい。"));
  customPercent_->setFixedWidth(px(layout::boxWidth) / 2);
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
  customRow->addWidget(new QLabel{QStringLiteral("％")});
  customRow->addStretch();
  ruleColumn->addLayout(customRow);
  form->addRow(QStringLiteral("返済負担率"), ruleColumn);

  incomeTerm_ = addField(form, "期間", "IncomeTerm", Kind::Term, "年", "返済期間を1～50年で入力して下さい。");
  screeningRate_ =
      addField(form, "審査金利", "ScreeningRate", Kind::Rate, "％", "金融機関が審査に使う金利を入力して下さい。");
  auto* note =
      new QLabel{QStringLiteral("金融機関は、実際の金利より高い 3～4 ％ 程度の審査金利で審査するのが一般的です。")};
  note->setObjectName(QStringLiteral("ScreeningRateNote"));
  note->setWordWrap(true);
  note->setFont(interfaceFont(9));
  setTextColour(note, qRgb(0x60, 0x60, 0x60));
  form->addRow(QString{}, note);
  age_ = addField(form, "年齢", "Age", Kind::Term, "歳（任意）", "今の年齢を入力すると、完済時の年齢を表示します。");
  // A long loan and a screening rate as lenders commonly start from.
  incomeTerm_->setText(QStringLiteral("35"));
  screeningRate_->setText(QStringLiteral("3"));
  return page;
}

QWidget* BorrowingLimitWindow::buildBudgetWay() {
  auto* page = new QWidget;
  auto* form = new QFormLayout{page};
  monthlyBudget_ =
      addField(form, "毎月返済額", "MonthlyBudget", Kind::Amount, "円", "毎月返済できる額を入力して下さい。");
  bonusBudget_ = addField(form, "ボーナス時加算額", "BonusBudget", Kind::Amount, "円（任意）",
                          "ボーナス月（年2回）に毎月返済額へ上乗せできる額を入力して下さい。");
  budgetTerm_ = addField(form, "期間", "BudgetTerm", Kind::Term, "年", "返済期間を1～50年で入力して下さい。");
  budgetRate_ = addField(form, "金利", "BudgetRate", Kind::Rate, "％", "借入の金利を入力して下さい。");
  budgetTerm_->setText(QStringLiteral("35"));
  return page;
}

QWidget* BorrowingLimitWindow::buildResults() {
  auto* box = new QGroupBox{QStringLiteral("結果")};
  box->setObjectName(QStringLiteral("LimitResults"));
  auto* column = new QVBoxLayout{box};
  results_ = new QFormLayout;
  amount_ = addFigure(results_, "借入可能額", "LimitAmount", "円", 20);
  monthlyPayment_ = addFigure(results_, "毎月返済額", "LimitMonthlyPayment", "円");
  bonusPayment_ = addFigure(results_, "賞与増額分", "LimitBonusPayment", "円");
  burden_ = addFigure(results_, "返済負担率", "LimitBurden", "％");
  burden_->setToolTip(QStringLiteral("この借入と他の借入の年間返済額が、年収に占める割合です（小数点以下切り捨て）。"));
  incomeMultiple_ = addFigure(results_, "年収倍率", "LimitIncomeMultiple", "倍");
  incomeMultiple_->setToolTip(QStringLiteral("借入可能額が年収の何倍かを表します（小数点以下2桁目を切り捨て）。"));
  finalAge_ = addFigure(results_, "完済時年齢", "LimitFinalAge", "歳");
  column->addLayout(results_);

  detail_ = new QLabel;
  detail_->setObjectName(QStringLiteral("LimitDetail"));
  message_ = warningLine("LimitMessage");
  ageWarning_ = warningLine("LimitAgeWarning");
  use_ = new QPushButton{QStringLiteral("この借入額で計算")};
  use_->setObjectName(QStringLiteral("UseLimit"));
  use_->setToolTip(
      QStringLiteral("借入額・期間・金利を計算画面の元利均等に入れて計算します。返済予定表は Ctrl+T で開けます。"));
  use_->setShortcut(Qt::CTRL | Qt::Key_Return);  // as 実行 on the calculator's pages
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
  auto* caption = new QLabel{QStringLiteral("同じ返済額で、金利ごとの借入可能額")};
  caption->setObjectName(QStringLiteral("LimitByRateCaption"));
  table_ = new QTableWidget{static_cast<int>(tableRates.size()), 2};
  table_->setObjectName(QStringLiteral("LimitByRate"));
  table_->setAccessibleName(QStringLiteral("金利ごとの借入可能額"));
  table_->setHorizontalHeaderLabels({QStringLiteral("金利"), QStringLiteral("借入可能額")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setFocusPolicy(Qt::NoFocus);
  // Sized before it is laid in: in the window's font, which it would take only then.
  table_->setFont(font());
  QFontMetrics metrics = table_->fontMetrics();
  const int padding = metrics.horizontalAdvance(QLatin1Char('0')) * 2;
  const int widths[] = {metrics.horizontalAdvance(QStringLiteral("0.0 ％")) + padding,
                        metrics.horizontalAdvance(QStringLiteral("9,999,990,000 円")) + padding};
  table_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  int width = 2 * table_->frameWidth(),
      height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
  for (int column = 0; column < 2; ++column) {
    table_->horizontalHeader()->resizeSection(column, widths[column]);
    width += widths[column];
  }
  for (int row = 0; row < table_->rowCount(); ++row) {
    auto* rate = new QTableWidgetItem{QString::fromUtf8(tableRates[static_cast<std::size_t>(row)]) + " ％"};
    rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 0, rate);
    auto* amount = new QTableWidgetItem;
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 1, amount);
    height += table_->rowHeight(row);
  }
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setFixedSize(width, height);
  column->addWidget(caption);
  column->addWidget(table_);
  column->addStretch();
  return box;
}

BorrowingLimitWindow::Way BorrowingLimitWindow::way() const { return Way(ways_->currentIndex()); }

void BorrowingLimitWindow::setWay(Way way) { ways_->setCurrentIndex(way); }

BurdenRule BorrowingLimitWindow::rule() const {
  if (custom_->isChecked()) return BurdenRule::Custom;
  return bankGuide_->isChecked() ? BurdenRule::BankGuide : BurdenRule::LongTermFixed;
}

std::string BorrowingLimitWindow::rateText() const {
  return textOf(way() == FromIncome ? screeningRate_ : budgetRate_);
}
std::string BorrowingLimitWindow::termText() const { return textOf(way() == FromIncome ? incomeTerm_ : budgetTerm_); }

std::optional<BorrowingLimit> BorrowingLimitWindow::limitAt(const std::string& rate) const {
  if (way() == FromBudget) {
    return borrowingLimitFromBudget(textOf(monthlyBudget_), textOf(bonusBudget_), termText(), rate);
  }
  const std::array<std::string, 2> texts{textOf(income_), textOf(partnerIncome_)};
  const std::array<std::string_view, 2> incomes{texts[0], texts[1]};
  return borrowingLimitFromIncome(incomes, textOf(otherRepayments_), rule(), textOf(customPercent_), termText(), rate);
}

QString BorrowingLimitWindow::refusal() const {
  bool fromIncome = way() == FromIncome;
  if (fromIncome && numberIn(income_) + numberIn(partnerIncome_) == 0) {
    return QStringLiteral("本人の年収を入力して下さい。");
  }
  if (fromIncome && rule() == BurdenRule::Custom && !isShare(textOf(customPercent_))) {
    return QStringLiteral("返済負担率は 0 ％超 100 ％以下、小数2桁までで入力して下さい。");
  }
  if (!fromIncome && numberIn(monthlyBudget_) == 0) return QStringLiteral("毎月返済額を入力して下さい。");
  if (termText().empty()) return QStringLiteral("期間を入力して下さい。");
  if (!isLendingTerm(termText())) return QStringLiteral("期間は1～50年で入力して下さい。");
  QString rateName = fromIncome ? QStringLiteral("審査金利") : QStringLiteral("金利");
  if (rateText().empty()) return rateName + QStringLiteral("を入力して下さい。");
  if (!isRate(rateText())) return rateName + QStringLiteral("は 100 ％ 以下の数で入力して下さい。");
  return QStringLiteral("この条件では計算できません。");
}

void BorrowingLimitWindow::recompute() {
  if (!table_) return;  // still being built
  limit_ = limitAt(rateText());
  showLimit();
  showRateTable();
}

void BorrowingLimitWindow::showLimit() {
  bool fromIncome = way() == FromIncome;
  results_->setRowVisible(bonusPayment_->parentWidget(), !fromIncome);
  // The income's rows stay, empty or not, so nothing moves as an age is typed.
  for (ResultFigure* figure : {burden_, incomeMultiple_, finalAge_}) {
    results_->setRowVisible(figure->parentWidget(), fromIncome);
  }
  for (ResultFigure* figure : {amount_, monthlyPayment_, bonusPayment_, burden_, incomeMultiple_, finalAge_}) {
    figure->showFigure({});
  }
  for (QLabel* line : {detail_, message_, ageWarning_}) line->clear();
  use_->setEnabled(limit_ && limit_->amount > 0);
  if (!limit_) {
    message_->setText(refusal());
    return;
  }
  amount_->showFigure(groupedYen(limit_->amount));
  monthlyPayment_->showFigure(groupedYen(limit_->monthlyPayment));
  bonusPayment_->showFigure(groupedYen(limit_->bonusPayment));
  if (limit_->monthlyAllowance <= 0 && numberIn(otherRepayments_) > 0) {
    message_->setText(QStringLiteral("他の借入の返済で、この借入に回せる額が残りません。"));
  } else if (limit_->amount == 0) {
    message_->setText(QStringLiteral("毎月の返済に回せる額が、1万円の借入の返済額に足りません。"));
  }
  if (fromIncome) {
    showIncomeFigures();
  } else if (limit_->bonusShare > 0) {
    detail_->setText(QStringLiteral("内、賞与返済分 %1 円").arg(groupedYen(limit_->bonusShare)));
  }
}

void BorrowingLimitWindow::showIncomeFigures() {
  const BorrowingLimit& limit = *limit_;
  std::int64_t allowance = std::max<std::int64_t>(limit.monthlyAllowance, 0);
  detail_->setText(QStringLiteral("毎月の返済に回せる額 %1 円").arg(groupedYen(allowance)));
  std::int64_t income = numberIn(income_) + numberIn(partnerIncome_);
  burden_->showFigure(tenths((12 * limit.monthlyPayment + numberIn(otherRepayments_)) * 1000 / income));
  incomeMultiple_->showFigure(tenths(limit.amount * 10 / income));
  if (age_->text().isEmpty()) return;
  std::int64_t finalAge = numberIn(age_) + std::stoll(termText());
  finalAge_->showFigure(QString::number(finalAge));
  if (finalAge >= 80) {
    ageWarning_->setText(QStringLiteral("80歳以上での完済は、多くの金融機関で認められません。"));
  }
}

void BorrowingLimitWindow::showRateTable() {
  Rate entered = rateFraction(rateText());
  for (int row = 0; row < table_->rowCount(); ++row) {
    std::string rate = tableRates[static_cast<std::size_t>(row)];
    std::optional<BorrowingLimit> limit = limitAt(rate);
    QTableWidgetItem* amount = table_->item(row, 1);
    amount->setText(limit ? groupedYen(limit->amount) + QStringLiteral(" 円") : QString{});
    // The rate typed, when it is one of the table's, stands out.
    bool current = limit && entered.isValid() && rateFraction(rate) == entered;
    for (int column = 0; column < 2; ++column) {
      QFont font = table_->font();
      font.setBold(current);
      table_->item(row, column)->setFont(font);
    }
  }
}

void BorrowingLimitWindow::useLimit() {
  if (!limit_ || limit_->amount == 0) {
    effects_.beep();
    return;
  }
  std::string bonusShare = limit_->bonusShare > 0 ? groupedYen(limit_->bonusShare).toStdString() : std::string{};
  useLoan_(LoanSnapshot{Method::EqualInstallment, groupedYen(limit_->amount).toStdString(), bonusShare, termText(),
                        rateText()});
}

QWidget* openBorrowingLimitWindow(const PlatformEffects& effects, const BorrowingLimitWindow::UseLoan& useLoan,
                                  QWidget* owner) {
  return new BorrowingLimitWindow{effects, useLoan, owner};
}

}  // namespace nomorika::ui

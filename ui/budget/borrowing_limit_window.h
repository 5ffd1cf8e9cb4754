#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "budget/budget.h"
#include "ui/entry_field.h"
#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace nomorika::ui {

class ResultFigure;

// 借入可能額: how much a household can borrow, from its income and a 返済負担率
// or from what it can pay each month, recomputed as it types, with the
// amounts the same payments reach at other rates beside it.
class BorrowingLimitWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Receives 「この借入額で計算」's loan, for the calculator's 元利均等 page.
  using UseLoan = std::function<void(const LoanSnapshot&)>;
  enum Way { FromIncome, FromBudget };
  // The screening rates of the side table, in per cent.
  static constexpr std::array<const char*, 8> tableRates{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};

  BorrowingLimitWindow(PlatformEffects effects, UseLoan useLoan, QWidget* parent = nullptr);

  // The limit of what the way shown holds; nothing when it is refused.
  const std::optional<BorrowingLimit>& limit() const { return limit_; }
  void setWay(Way way);
  // 「この借入額で計算」: the limit's loan to the calculator.
  void useLimit();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A box's row: its caption and the unit beside it, with the source texts they are set from in each language.
  struct FieldRow {
    EntryField* field;
    QLabel* caption;
    QLabel* unit;
    const char* captionText;
    const char* unitText;
    const char* tooltip;
  };
  // A result's row, likewise.
  struct FigureRow {
    ResultFigure* figure;
    QLabel* caption;
    QLabel* unit;
    const char* captionText;
    const char* unitText;
  };

  QWidget* buildIncomeWay();
  QWidget* buildBudgetWay();
  QWidget* buildResults();
  QWidget* buildRateTable();
  void fitRateTable();
  EntryField* addField(QFormLayout* form, const char* caption, const char* name, EntryField::Kind kind,
                       const char* unit, const char* tooltip);
  ResultFigure* addFigure(const char* caption, const char* name, const char* unit, double points = 14.25);
  QRadioButton* addRule(const char* name);
  // Sets every text in the interface's language; what is typed and shown stays.
  void retranslate();

  Way way() const;
  BurdenRule rule() const;
  std::string rateText() const;
  std::string termText() const;
  std::optional<BorrowingLimit> limitAt(const std::string& rate) const;
  // Why the way shown is refused, in one line.
  QString refusal() const;
  void recompute();
  void showLimit();
  // 返済負担率, 年収倍率 and 完済時年齢 of the limit from an income.
  void showIncomeFigures();
  void showRateTable();

  PlatformEffects effects_;
  UseLoan useLoan_;
  std::optional<BorrowingLimit> limit_;

  std::vector<FieldRow> fieldRows_;
  std::vector<FigureRow> figureRows_;

  QTabWidget* ways_ = nullptr;
  EntryField* income_ = nullptr;
  EntryField* partnerIncome_ = nullptr;
  EntryField* otherRepayments_ = nullptr;
  QRadioButton* longTermFixed_ = nullptr;
  QRadioButton* bankGuide_ = nullptr;
  QRadioButton* custom_ = nullptr;
  EntryField* customPercent_ = nullptr;
  QLabel* ruleCaption_ = nullptr;
  QLabel* percentUnit_ = nullptr;
  EntryField* incomeTerm_ = nullptr;
  EntryField* screeningRate_ = nullptr;
  QLabel* screeningRateNote_ = nullptr;
  EntryField* age_ = nullptr;
  EntryField* monthlyBudget_ = nullptr;
  EntryField* bonusBudget_ = nullptr;
  EntryField* budgetTerm_ = nullptr;
  EntryField* budgetRate_ = nullptr;

  QGroupBox* resultsBox_ = nullptr;
  QFormLayout* results_ = nullptr;
  ResultFigure* amount_ = nullptr;
  ResultFigure* monthlyPayment_ = nullptr;
  ResultFigure* bonusPayment_ = nullptr;
  ResultFigure* burden_ = nullptr;
  ResultFigure* incomeMultiple_ = nullptr;
  ResultFigure* finalAge_ = nullptr;
  QLabel* detail_ = nullptr;  // what a month leaves for the loan, or the bonus part
  QLabel* message_ = nullptr;
  QLabel* ageWarning_ = nullptr;
  QPushButton* use_ = nullptr;
  QLabel* tableCaption_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace nomorika::ui

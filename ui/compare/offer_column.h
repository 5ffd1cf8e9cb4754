#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "schedule/schedule.h"
#include "ui/compare/compare_fields.h"
#include "ui/schedule/loan_snapshot.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace nomorika::ui {

class ResultFigure;

// What an offer costs in all, and how it is paid year by year.
struct OfferFigures {
  std::int64_t firstPayment;
  std::int64_t total;     // every payment
  std::int64_t interest;  // of which interest
  std::int64_t costs;
  std::vector<std::int64_t> paidByYear;  // payments and costs paid by the end of each year
  std::int64_t grandTotal() const { return total + costs; }
};

// An offer's figures, or why there are none.
struct OfferOutcome {
  std::optional<OfferFigures> figures;
  QString refusal;
};

// One offer of the comparison, as a column of cells (案A … 案D): its loan, an optional rate change and its
// costs, then its results; its controls' names end in its letter.
class OfferColumn {
  Q_DECLARE_TR_FUNCTIONS(nomorika::ui::OfferColumn)

 public:
  OfferColumn(QChar letter, const PlatformEffects& effects, std::function<void()> changed,
              const std::function<void()>& remove);
  ~OfferColumn();
  OfferColumn(const OfferColumn&) = delete;
  OfferColumn& operator=(const OfferColumn&) = delete;

  // The row captions, top to bottom, that every column has a cell for: new labels that follow the language.
  static std::vector<QLabel*> captions();
  // The rows of results, among captions(): 毎月返済額 first.
  static constexpr int firstResultRow = 13;
  const std::vector<QWidget*>& cells() const { return cells_; }
  QString name() const;  // 案A
  // The controls' texts, spoken names and tooltips in the interface's language; the results are shown again by
  // show().
  void retranslate();

  void start(const LoanSnapshot& loan);
  void copyFrom(const OfferColumn& other);
  SavedOffer saved() const;
  void restore(const SavedOffer& saved);
  void setRemovable(bool removable);

  OfferOutcome outcome(Rounding rounding) const;
  // The outcome shown, its 差額 against the cheapest total of all.
  void show(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest);
  // The column in the CSV's rows: 方式, the loan's texts, the figures as plain integers.
  QStringList csvCells(const OfferOutcome& outcome, std::optional<std::int64_t> cheapest) const;

 private:
  // A caption spoken with the column's name: 借入額（案A）.
  QString spoken(const QString& caption) const;
  Method method() const;
  std::optional<Schedule> schedule(Rounding rounding, std::string_view rate) const;
  // The loan's own refusal, when the schedule refuses it.
  QString loanRefusal(Rounding rounding) const;
  std::optional<Schedule> changedSchedule(Rounding rounding, QString& refusal) const;
  void amountChanged();
  void methodChanged();

  QChar letter_;
  std::function<void()> changed_;
  std::vector<QWidget*> cells_;
  QLabel* title_ = nullptr;
  QPushButton* remove_ = nullptr;
  QComboBox* method_ = nullptr;
  EntryField* amount_ = nullptr;
  EntryField* term_ = nullptr;
  EntryField* rate_ = nullptr;
  EntryField* changeYear_ = nullptr;
  EntryField* changeRate_ = nullptr;
  QCheckBox* fiveYearRule_ = nullptr;
  std::optional<CostFields> costs_;
  std::vector<ResultFigure*> results_;
  QLabel* differenceUnit_ = nullptr;
  QLabel* refusal_ = nullptr;
};

}  // namespace nomorika::ui

#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "costs/costs.h"
#include "ui/compare/compare_fields.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;

namespace nomorika::ui {

class ResultFigure;

// 借り換え: the current loan by its contract and the payments made, the new loan with every cost of moving,
// and what is saved net of them, with the payment from which the costs are recovered.
class RefinancePage : public QWidget {
  Q_OBJECT

 public:
  RefinancePage(const PlatformEffects& effects, std::function<Rounding()> rounding, QWidget* parent = nullptr);

  const std::optional<Refinancing>& refinancing() const { return refinancing_; }
  void recompute();
  SavedRefinancing saved() const;
  void restore(const SavedRefinancing& saved);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* buildCurrentLoan();
  QWidget* buildNewLoan();
  QWidget* buildResults();
  // A row of `form` for `control`, in `cell` when others stand beside it; retranslate() sets its caption.
  void addRow(QFormLayout* form, QWidget* control, QWidget* cell = nullptr);
  EntryField* addField(QFormLayout* form, EntryField::Kind kind, const char* name, QLabel* unit);
  ResultFigure* addFigure(QFormLayout* form, const char* name, QLabel* unit);
  void retranslate();
  // The caption of `control`'s row, what a screen reader calls the control, and its tooltip.
  void describeRow(QWidget* control, const QString& caption, const QString& tooltip = {});
  Method methodOf(const QComboBox* choice) const;
  std::optional<Schedule> currentSchedule() const;
  // The current loan's refusal, or its payments still to come.
  std::optional<int> remainingPayments(QString& refusal) const;
  // Every cost of moving, the guarantee refund taken off, on the balance the taxes were filled for; nothing when a
  // fee's percentage is refused.
  std::optional<std::int64_t> costs() const;
  void showRefinancing(std::int64_t costs);
  QString verdict(std::int64_t costs) const;

  PlatformEffects effects_;
  std::function<Rounding()> rounding_;
  std::optional<Refinancing> refinancing_;
  bool recomputing_ = true;                     // until built
  std::map<const QWidget*, QLabel*> captions_;  // each row's caption, by its control

  QGroupBox* currentLoan_ = nullptr;
  QGroupBox* newLoan_ = nullptr;
  QGroupBox* results_ = nullptr;
  QComboBox* currentMethod_ = nullptr;
  EntryField* currentAmount_ = nullptr;
  EntryField* currentTerm_ = nullptr;
  EntryField* currentRate_ = nullptr;
  EntryField* paymentsMade_ = nullptr;
  QComboBox* newMethod_ = nullptr;
  EntryField* newTerm_ = nullptr;
  EntryField* newRate_ = nullptr;
  std::optional<CostFields> costs_;
  EntryField* properties_ = nullptr;
  EntryField* cancellation_ = nullptr;
  EntryField* payoffFee_ = nullptr;
  EntryField* guaranteeRefund_ = nullptr;
  QCheckBox* borrowCosts_ = nullptr;

  ResultFigure* balance_ = nullptr;
  ResultFigure* currentPayment_ = nullptr;
  ResultFigure* newPayment_ = nullptr;
  ResultFigure* monthlyDifference_ = nullptr;
  ResultFigure* remainingTotal_ = nullptr;
  ResultFigure* newTotal_ = nullptr;
  ResultFigure* totalCosts_ = nullptr;
  ResultFigure* saving_ = nullptr;
  ResultFigure* breakEven_ = nullptr;
  QLabel* breakEvenUnit_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* refusal_ = nullptr;
};

}  // namespace nomorika::ui

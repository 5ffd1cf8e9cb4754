#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <span>

#include "schedule/schedule.h"
#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/plan_file.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/rate_change_panel.h"

class QLabel;
class QIODevice;
class QPushButton;
class QRadioButton;
class QTableView;
class QTabWidget;

namespace nomorika::ui {

class CreditPanel;
class ScheduleChart;
class ScheduleTableModel;

// 返済予定表: the schedule of the loan on the page it was opened from, as a
// table month by month or year by year, a chart, a plan of prepayments and
// rate changes to try, and files to keep. A snapshot: it never follows later
// edits of the page.
class ScheduleWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The loan's texts must be ones its method accepts.
  ScheduleWindow(LoanSnapshot loan, PlatformEffects effects, QWidget* parent = nullptr);

  const Schedule& schedule() const { return *schedule_; }
  ScheduleTableModel* model() const { return model_; }
  ScheduleChart* chart() const { return chart_; }
  PrepaymentPanel* prepaymentPanel() const { return prepayment_; }
  RateChangePanel* rateChangePanel() const { return rates_; }
  CreditPanel* creditPanel() const { return credit_; }

  void setRounding(Rounding rounding);
  void setYearly(bool yearly);
  // The selected cells as tab-separated text on the clipboard.
  void copySelection();
  // Each asks where, then writes; false when cancelled or not written.
  bool saveCsv();
  bool savePdf();
  bool print();
  // The loan and its plan as a plan file.
  bool savePlan();

  // The loan, the rounding, the view and both panels, as a plan file keeps them.
  SavedSchedule saved() const;
  // Puts the panels' rows back and computes what was computed.
  void restore(const SavedSchedule& saved);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A refusal kept as how to say it, so that a change of language says it again.
  using Saying = std::function<QString()>;
  // Which prepayment row a refusal names: none when there is one row.
  enum class RowNaming { None, Row, PrepaymentRow };

  void buildControls();
  void retranslate();
  // The column widths for the widest text each can show, headers included.
  void measureColumns();
  // Each column shown at its width, and the table wide enough for them all.
  void fitColumns();
  void recompute();
  // The heading, the summary and the warning of the schedule shown.
  void showSummary();
  void showRows();
  void updateTools();
  void applyPrepayments();
  void cancelPrepayments();
  void applyRateChanges();
  void cancelRateChanges();
  bool planned() const { return !prepaymentsApplied_.empty() || ratesApplied_; }
  // The plan of these prepayments and changes; nothing when refused.
  std::optional<Schedule> planSchedule(std::span<const RowPrepayment> prepayments,
                                       const std::optional<RateChangePanel::Request>& rates) const;
  // Why the library refuses the plan, naming the prepayment row as asked; empty when it computes.
  Saying whyPlanRefused(const std::vector<PrepaymentPanel::Row>& rows,
                        const std::optional<RateChangePanel::Request>& rates, RowNaming naming) const;
  // Drops the prepayments applied when the plan no longer takes them, saying why.
  void dropRefusedPrepayments(Saying why);
  void refusePrepayments(Saying why);
  void refuseRateChanges(Saying why);
  // The panels' results and refusals, said again.
  void showPanelMessages();
  // What the plan is compared with: the loan at its starting rate without prepayments.
  QString fixedName() const;
  QString comparedWithFixed() const;
  QString resultOfRateChanges() const;
  QStringList planLines() const;
  QStringList headingLines() const;
  // Asks where in the save dialogue, then writes the file whole or not at all;
  // false when cancelled or not written.
  bool saveFile(const QString& extension, const QString& caption, const std::function<bool(QIODevice&)>& write,
                const QString& filter = {});
  bool writePdf(QIODevice& file) const;
  // True when there is no failure to tell the user of.
  bool written(const QString& failure);
  QString resultOfPrepayments() const;
  // The last payment by the loan's term, less the payments the plan's prepayments removed.
  int lastByTerm(const Schedule& plan) const;
  // Why the library refused the prepayment, in the borrower's terms, from the
  // plan with the prepayments before it, whose term ends at `lastPayment`.
  static Saying whyPrepaymentRefused(const Prepayment& asked, const Schedule& before, int lastPayment);
  // The change of the loan's end that the prepayments make, or empty.
  QString changeOfTerm() const;

  LoanSnapshot loan_;
  PlatformEffects effects_;
  Rounding rounding_ = Rounding::HalfUp;
  bool yearly_ = false;
  std::vector<PrepaymentPanel::Row> prepaymentsApplied_;
  std::optional<RateChangePanel::Request> ratesApplied_;
  std::pair<std::int64_t, std::int64_t> fixedTotals_{};  // paid and interest at the starting rate
  std::optional<Schedule> schedule_;
  std::optional<Schedule> withoutPrepayments_;  // the plan's rate changes alone
  Saying prepaymentRefusal_, rateRefusal_;      // empty: none shown

  QLabel* inputs_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* roundingCaption_ = nullptr;
  QLabel* viewCaption_ = nullptr;
  QPushButton* saveCsv_ = nullptr;
  QPushButton* savePdf_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* savePlan_ = nullptr;
  QPushButton* openPlan_ = nullptr;
  QRadioButton* halfUp_ = nullptr;
  QRadioButton* down_ = nullptr;
  QRadioButton* monthly_ = nullptr;
  QRadioButton* yearlyButton_ = nullptr;
  QTableView* table_ = nullptr;
  ScheduleTableModel* model_ = nullptr;
  ScheduleChart* chart_ = nullptr;
  PrepaymentPanel* prepayment_ = nullptr;
  RateChangePanel* rates_ = nullptr;
  CreditPanel* credit_ = nullptr;
  QTabWidget* tools_ = nullptr;
  QLabel* unpaidWarning_ = nullptr;
  std::vector<int> columnWidths_;
};

}  // namespace nomorika::ui

#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>

#include "schedule/schedule.h"
#include "ui/platform.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/rate_change_panel.h"

class QLabel;
class QIODevice;
class QRadioButton;
class QTableView;
class QTabWidget;

namespace nomorika::ui {

class CreditPanel;
class PrepaymentPanel;
class RateChangePanel;
class ScheduleChart;
class ScheduleTableModel;

// 返済予定表: the schedule of the loan on the page it was opened from, as a
// table month by month or year by year, a chart, a prepayment to try, and
// files to keep. A snapshot: it never follows later edits of the page.
class ScheduleWindow : public QMainWindow {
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

 private:
  void buildControls();
  void recompute();
  void showRows();
  void updateTools();
  void applyPrepayment();
  void cancelPrepayment();
  void applyRateChanges();
  void cancelRateChanges();
  std::optional<Schedule> variableSchedule() const;
  QString resultOfRateChanges(const Schedule& fixed) const;
  QStringList headingLines() const;
  // Asks where in the save dialogue, then writes the file whole or not at all;
  // false when cancelled or not written.
  bool saveFile(const QString& extension, const QString& caption, const std::function<bool(QIODevice&)>& write);
  bool writePdf(QIODevice& file) const;
  // True when there is no failure to tell the user of.
  bool written(const QString& failure);
  QString resultOfPrepayment() const;
  // Why the library refused the prepayment, in the borrower's terms.
  QString whyPrepaymentRefused(const Prepayment& asked) const;

  LoanSnapshot loan_;
  PlatformEffects effects_;
  Rounding rounding_ = Rounding::HalfUp;
  bool yearly_ = false;
  std::optional<Prepayment> prepaymentMade_;
  std::optional<RateChangePanel::Request> ratesApplied_;
  std::pair<std::int64_t, std::int64_t> fixedTotals_{};  // paid and interest at the starting rate
  std::optional<Schedule> schedule_;

  QLabel* inputs_ = nullptr;
  QLabel* summary_ = nullptr;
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
  QLabel* toolsNote_ = nullptr;
  QLabel* unpaidWarning_ = nullptr;
  std::vector<int> columnWidths_;
};

}  // namespace nomorika::ui

#pragma once

#include <QChartView>
#include <vector>

#include "ui/schedule/schedule_table_model.h"

class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QValueAxis;

namespace nomorika::ui {

// Per year, the principal and the interest repaid as stacked bars, and what
// is owed at the year's end as a line on its own axis, in 万円; and the
// monthly payment as a line, so a changing rate's steps show.
class ScheduleChart : public QChartView {
 public:
  explicit ScheduleChart(QWidget* parent = nullptr);

  void showYears(const std::vector<TableRow>& years);

  QBarSet* principalBars() const { return principal_; }
  QBarSet* interestBars() const { return interest_; }
  QLineSeries* balanceLine() const { return balance_; }
  QLineSeries* paymentLine() const { return payment_; }

 private:
  QBarSet* principal_;
  QBarSet* interest_;
  QLineSeries* balance_;
  QLineSeries* payment_;
  QBarCategoryAxis* years_ = nullptr;
  QValueAxis* yearLabels_ = nullptr;
  QValueAxis* repaid_ = nullptr;
  QValueAxis* owed_ = nullptr;
  QValueAxis* monthly_ = nullptr;
};

}  // namespace nomorika::ui

#pragma once

#include <vector>

#include "ui/chart/chart.h"
#include "ui/schedule/schedule_table_model.h"

namespace nomorika::ui {

// Per year, the principal and the interest repaid as stacked bars, what is
// owed at the year's end as a line on its own axis, and the monthly payment
// as a line, so a changing rate's steps show.
ChartModel scheduleChartModel(const std::vector<TableRow>& years);

// The chart of the 返済予定表 window.
class ScheduleChart : public Chart {
  Q_OBJECT

 public:
  enum Series { Principal, Interest, Balance, MonthlyPayment };

  explicit ScheduleChart(QWidget* parent = nullptr);

  void showYears(std::vector<TableRow> years);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  std::vector<TableRow> years_;  // kept to draw the chart again in another language
};

}  // namespace nomorika::ui

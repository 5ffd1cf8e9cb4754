#include "ui/schedule/schedule_chart.h"

namespace nomorika::ui {

ChartModel scheduleChartModel(const std::vector<TableRow>& years) {
  ChartModel model;
  model.axes = {{QStringLiteral("元金・利息（万円）")},
                {QStringLiteral("年末残高（万円）")},
                {QStringLiteral("毎月返済額（万円）"), 1}};
  using Kind = ChartSeries::Kind;
  model.series = {{Kind::Bars, QStringLiteral("元金"), QColor{0x3b, 0x6e, 0xb5}, 0, {}},
                  {Kind::Bars, QStringLiteral("利息"), QColor{0xe0, 0x8a, 0x2c}, 0, {}},
                  {Kind::Line, QStringLiteral("年末残高"), QColor{0x2a, 0x8a, 0x3a}, 1, {}},
                  {Kind::Line, QStringLiteral("毎月返済額"), QColor{0xa0, 0x30, 0xa0}, 2, {}}};
  for (const TableRow& year : years) {
    model.series[ScheduleChart::Principal].yen.push_back(year.principal);
    model.series[ScheduleChart::Interest].yen.push_back(year.interest);
    model.series[ScheduleChart::Balance].yen.push_back(year.balance);
    model.series[ScheduleChart::MonthlyPayment].yen.push_back(year.monthlyPayment);
  }
  return model;
}

ScheduleChart::ScheduleChart(QWidget* parent) : Chart{parent} {
  setObjectName(QStringLiteral("ScheduleChart"));
  setAccessibleName(QStringLiteral("年ごとの元金・利息と年末残高のグラフ"));
}

}  // namespace nomorika::ui

/*
 * Turns the yearly rows into a chart of bars and lines. showYears stores the rows and sets a model
 * built from them; a language change builds the model again from the stored rows, since the axis
 * and series names are translated while it is built.
 */
#include "ui/schedule/schedule_chart.h"

#include <QEvent>

namespace nomorika::ui {

ChartModel scheduleChartModel(const std::vector<TableRow>& years) {
  ChartModel model;
  model.axes = {{ScheduleChart::tr("元金・利息（万円）")},
                {ScheduleChart::tr("年末残高（万円）")},
                {ScheduleChart::tr("毎月返済額（万円）"), 1}};
  using Kind = ChartSeries::Kind;
  // The order must be that of ScheduleChart::Series, whose values index this list in the loop
  // below. The number after each colour picks the axis by its place in model.axes.
  model.series = {{Kind::Bars, ScheduleChart::tr("元金"), QColor{0x3b, 0x6e, 0xb5}, 0, {}},
                  {Kind::Bars, ScheduleChart::tr("利息"), QColor{0xe0, 0x8a, 0x2c}, 0, {}},
                  {Kind::Line, ScheduleChart::tr("年末残高"), QColor{0x2a, 0x8a, 0x3a}, 1, {}},
                  {Kind::Line, ScheduleChart::tr("毎月返済額"), QColor{0xa0, 0x30, 0xa0}, 2, {}}};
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
  retranslate();
}

void ScheduleChart::showYears(std::vector<TableRow> years) {
  years_ = std::move(years);
  setModel(scheduleChartModel(years_));
}

void ScheduleChart::retranslate() {
  setAccessibleName(tr("年ごとの元金・利息と年末残高のグラフ"));
  setModel(scheduleChartModel(years_));
}

void ScheduleChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  Chart::changeEvent(event);
}

}  // namespace nomorika::ui

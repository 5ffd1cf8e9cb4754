#include "ui/schedule/schedule_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "ui/style.h"

namespace nomorika::ui {
namespace {

QValueAxis* valueAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QStringLiteral("%.0f"));
  axis->setTitleFont(interfaceFont(9));
  axis->setLabelsFont(interfaceFont(8));
  return axis;
}

// Lenders draw their charts in 万円.
qreal tenThousands(std::int64_t yen) { return static_cast<qreal>(yen) / 10'000; }

}  // namespace

ScheduleChart::ScheduleChart(QWidget* parent)
    : QChartView{parent},
      principal_{new QBarSet{QStringLiteral("元金")}},
      interest_{new QBarSet{QStringLiteral("利息")}},
      balance_{new QLineSeries},
      payment_{new QLineSeries} {
  setObjectName(QStringLiteral("ScheduleChart"));
  setAccessibleName(QStringLiteral("年ごとの元金・利息と年末残高のグラフ"));
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(360, 200);
  principal_->setColor(QColor{0x3b, 0x6e, 0xb5});
  interest_->setColor(QColor{0xe0, 0x8a, 0x2c});
  balance_->setName(QStringLiteral("年末残高"));
  balance_->setColor(QColor{0x2a, 0x8a, 0x3a});
  payment_->setName(QStringLiteral("毎月返済額"));
  payment_->setColor(QColor{0xa0, 0x30, 0xa0});

  auto* bars = new QStackedBarSeries;
  bars->append(principal_);
  bars->append(interest_);
  auto* chart = new QChart;
  chart->addSeries(bars);
  chart->addSeries(balance_);
  chart->addSeries(payment_);
  chart->legend()->setFont(interfaceFont(9));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins({4, 4, 4, 4});

  // The bars stand on a category axis a year each, which would label every
  // year; the years are read off a value axis beside it, labelled every few.
  years_ = new QBarCategoryAxis;
  years_->setVisible(false);
  chart->addAxis(years_, Qt::AlignBottom);
  yearLabels_ = valueAxis(QStringLiteral("年目"));
  yearLabels_->setTickType(QValueAxis::TicksDynamic);
  yearLabels_->setTickAnchor(0);
  yearLabels_->setGridLineVisible(false);
  chart->addAxis(yearLabels_, Qt::AlignBottom);
  repaid_ = valueAxis(QStringLiteral("元金・利息（万円）"));
  chart->addAxis(repaid_, Qt::AlignLeft);
  owed_ = valueAxis(QStringLiteral("年末残高（万円）"));
  chart->addAxis(owed_, Qt::AlignRight);
  monthly_ = valueAxis(QStringLiteral("毎月返済額（万円）"));
  monthly_->setLabelFormat(QStringLiteral("%.1f"));
  chart->addAxis(monthly_, Qt::AlignRight);
  bars->attachAxis(years_);
  bars->attachAxis(repaid_);
  balance_->attachAxis(years_);
  balance_->attachAxis(owed_);
  payment_->attachAxis(years_);
  payment_->attachAxis(monthly_);
  // The view starts with an empty chart of its own, which setChart does not free.
  std::unique_ptr<QChart> placeholder{this->chart()};
  setChart(chart);
}

void ScheduleChart::showYears(const std::vector<TableRow>& years) {
  QStringList categories;
  QList<qreal> principal, interest;
  QList<QPointF> balance, payment;
  double highestBar = 0, highestBalance = 0, highestPayment = 0;
  for (const TableRow& year : years) {
    categories << QString::number(year.year);
    principal << tenThousands(year.principal);
    interest << tenThousands(year.interest);
    balance << QPointF(static_cast<qreal>(categories.size() - 1), tenThousands(year.balance));
    highestBar = std::max(highestBar, tenThousands(year.principal + year.interest));
    highestBalance = std::max(highestBalance, tenThousands(year.balance));
    payment << QPointF(static_cast<qreal>(categories.size() - 1), tenThousands(year.monthlyPayment));
    highestPayment = std::max(highestPayment, tenThousands(year.monthlyPayment));
  }
  principal_->remove(0, principal_->count());
  interest_->remove(0, interest_->count());
  principal_->append(principal);
  interest_->append(interest);
  balance_->replace(balance);
  payment_->replace(payment);

  years_->setCategories(categories);
  auto count = static_cast<qreal>(categories.size());
  yearLabels_->setRange(0.5, count + 0.5);  // year k's bar stands at k, as category k − 1 does
  yearLabels_->setTickInterval(count > 50 ? 10 : count > 10 ? 5 : 1);
  repaid_->setRange(0, std::max(1.0, highestBar) * 1.05);
  repaid_->applyNiceNumbers();
  owed_->setRange(0, std::max(1.0, highestBalance) * 1.05);
  owed_->applyNiceNumbers();
  monthly_->setRange(0, std::max(0.1, highestPayment) * 1.25);
  monthly_->applyNiceNumbers();
}

}  // namespace nomorika::ui

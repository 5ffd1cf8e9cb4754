#include "ui/chart/chart.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

#include "tests/ui/offscreen_main.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/schedule_chart.h"

using nomorika::Method;
using nomorika::ui::AxisScale;
using nomorika::ui::Chart;
using nomorika::ui::ChartLayout;
using nomorika::ui::ChartModel;
using nomorika::ui::ChartSeries;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ScheduleChart;

namespace {

// 30,000,000 yen over 35 years at 1.5 %: 91,855 yen a month.
ChartModel mortgageChart() {
  LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", "35", "1.5"};
  return nomorika::ui::scheduleChartModel(nomorika::ui::yearlyRows(*loan.schedule(nomorika::Rounding::HalfUp)));
}

QImage drawn(const ChartModel& model, QSize size, qreal pixelRatio) {
  QImage image{size * pixelRatio, QImage::Format_RGB32};
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  QPainter painter{&image};
  nomorika::ui::paintChart(painter, model, QRectF{QPointF{}, QSizeF{size}});
  return image;
}

QColor colourAt(const QImage& image, QPointF logical) {
  return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT

 private slots:
  void theAxesAreRoundAndLevel_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("top");
    // The highest stack is a year's payments, 110.2 万円; the first year-end balance 2,930 万円; the payment 9.2 万円.
    QTest::newRow("元金・利息: 25 万円 a tick") << 0 << 25.0 << 125.0;
    QTest::newRow("年末残高: 600 万円 a tick") << 1 << 600.0 << 3000.0;
    QTest::newRow("毎月返済額: 2.0 万円 a tick") << 2 << 2.0 << 10.0;
  }
  void theAxesAreRoundAndLevel() {
    QFETCH(int, axis);
    QFETCH(double, step);
    QFETCH(double, top);
    QImage device{800, 500, QImage::Format_RGB32};
    ChartModel model = mortgageChart();
    ChartLayout layout{model, QRectF{0, 0, 800, 500}, &device};
    const AxisScale& scale = layout.scales()[std::size_t(axis)];
    QCOMPARE(scale.step, step);
    QCOMPARE(scale.top(), top);
    QCOMPARE(scale.ticks, layout.scales()[0].ticks);
  }

  void theBarsStackAndThePointsFollowTheFigures() {
    QImage device{800, 500, QImage::Format_RGB32};
    ChartModel model = mortgageChart();
    ChartLayout layout{model, QRectF{0, 0, 800, 500}, &device};
    const QRectF& plot = layout.plot();
    QCOMPARE(model.years(), 35);
    for (int year : {0, 17, 34}) {
      QRectF principal = layout.bar(ScheduleChart::Principal, year);
      QRectF interest = layout.bar(ScheduleChart::Interest, year);
      auto heightOf = [&](std::int64_t yen, double top) { return plot.height() * double(yen) / 10'000 / top; };
      QCOMPARE(principal.bottom(), plot.bottom());
      QCOMPARE(principal.height(), heightOf(model.series[ScheduleChart::Principal].yen[std::size_t(year)], 125));
      QCOMPARE(interest.bottom(), principal.top());
      QCOMPARE(interest.height(), heightOf(model.series[ScheduleChart::Interest].yen[std::size_t(year)], 125));
      QVERIFY(layout.yearColumn(year).contains(principal));
      QPointF balance = *layout.point(ScheduleChart::Balance, year);
      QCOMPARE(balance.x(), principal.center().x());
      QCOMPARE(plot.bottom() - balance.y(),
               heightOf(model.series[ScheduleChart::Balance].yen[std::size_t(year)], 3000));
    }
    // The last year's balance is 0; the payment stays 9.1855 万円 on its 10 万円 axis.
    QCOMPARE(layout.point(ScheduleChart::Balance, 34)->y(), plot.bottom());
    QCOMPARE(layout.point(ScheduleChart::MonthlyPayment, 0)->y(), plot.bottom() - plot.height() * 9.1855 / 10);
    QVERIFY(layout.bar(ScheduleChart::Principal, 35).isEmpty());
    QVERIFY(!layout.point(ScheduleChart::Balance, 35));
    QVERIFY(!layout.point(ScheduleChart::Principal, 0));  // bars have no points
  }

  void thePaintingShowsBarsAndLines_data() {
    QTest::addColumn<qreal>("pixelRatio");
    QTest::newRow("a usual screen") << 1.0;
    QTest::newRow("a high-density screen, at 2×") << 2.0;
  }
  void thePaintingShowsBarsAndLines() {
    QFETCH(qreal, pixelRatio);
    ChartModel model = mortgageChart();
    QImage image = drawn(model, {800, 500}, pixelRatio);
    ChartLayout layout{model, QRectF{0, 0, 800, 500}, &image};
    for (int year : {0, 20}) {
      QCOMPARE(colourAt(image, layout.bar(ScheduleChart::Principal, year).center()),
               model.series[ScheduleChart::Principal].colour);
      QCOMPARE(colourAt(image, layout.bar(ScheduleChart::Interest, year).center()),
               model.series[ScheduleChart::Interest].colour);
    }
    // A line's middle, away from the bars.
    QPointF a = *layout.point(ScheduleChart::Balance, 1), b = *layout.point(ScheduleChart::Balance, 2);
    QCOMPARE(colourAt(image, (a + b) / 2), model.series[ScheduleChart::Balance].colour);
    // Above the highest stack, in a gap between grid lines, the paper shows.
    QRectF column = layout.yearColumn(0);
    QCOMPARE(colourAt(image, {column.center().x(), layout.plot().top() + layout.plot().height() * 0.1}),
             QColor{Qt::white});
  }

  void theToolTipGivesTheYearsFigures() {
    ChartModel model = mortgageChart();
    QString tip = nomorika::ui::chartToolTip(model, 0);
    const auto& series = model.series;
    for (QString part : {QStringLiteral("1年目"), QStringLiteral("元金"), QStringLiteral("利息"),
                         QStringLiteral("年末残高"), QStringLiteral("毎月返済額"), QStringLiteral("91,855 円"),
                         nomorika::ui::groupedYen(series[ScheduleChart::Principal].yen[0]) + " 円",
                         nomorika::ui::groupedYen(series[ScheduleChart::Balance].yen[0]) + " 円", QStringLiteral("計"),
                         QStringLiteral("1,102,260 円")}) {
      QVERIFY2(tip.contains(part), qPrintable(part + " not in " + tip));
    }
    QVERIFY(nomorika::ui::chartToolTip(model, 35).isEmpty());
  }

  void theWidgetsToolTipFollowsThePointer() {
    Chart chart;
    chart.resize(700, 420);
    chart.setModel(mortgageChart());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartLayout layout{chart.model(), QRectF{chart.rect()}.adjusted(8, 8, -8, -4), &chart};
    QPointF inYear11 = layout.yearColumn(10).center();
    QVERIFY(chart.toolTipAt(inYear11).contains("11年目"));
    QVERIFY(chart.toolTipAt({2, 2}).isEmpty());  // outside the plot
    QHelpEvent help{QEvent::ToolTip, inYear11.toPoint(), chart.mapToGlobal(inYear11.toPoint())};
    QApplication::sendEvent(&chart, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("11年目"));

    // The year under the pointer is shaded, until the pointer leaves.
    QTest::mouseMove(&chart, inYear11.toPoint());
    QCOMPARE(chart.markedYear(), 10);
    QImage picture = chart.grab().toImage();
    QPointF aboveTheBars{inYear11.x(), layout.plot().top() + layout.plot().height() * 0.1};
    QVERIFY(colourAt(picture, aboveTheBars) != QColor{Qt::white});
    QVERIFY(colourAt(picture, aboveTheBars - QPointF{layout.yearColumn(0).width(), 0}) == QColor{Qt::white});
    QEvent leave{QEvent::Leave};
    QApplication::sendEvent(&chart, &leave);
    QCOMPARE(chart.markedYear(), std::nullopt);
  }

  // A comparison's lines may differ in length; an empty chart still has its axes.
  void linesOfDifferentLengthsAndNoFiguresAtAll() {
    ChartModel model;
    model.axes = {{QStringLiteral("残高（万円）")}};
    model.series = {{ChartSeries::Kind::Line, "A", Qt::red, 0, {3'000'000, 2'000'000, 1'000'000, 0}},
                    {ChartSeries::Kind::Line, "B", Qt::blue, 0, {3'000'000, 0}}};
    QImage device{600, 400, QImage::Format_RGB32};
    ChartLayout layout{model, QRectF{0, 0, 600, 400}, &device};
    QCOMPARE(model.years(), 4);
    QCOMPARE(layout.point(0, 3)->x(), layout.yearColumn(3).center().x());
    QVERIFY(!layout.point(1, 2));
    QVERIFY(!nomorika::ui::chartToolTip(model, 3).contains(" B</td>"));
    QVERIFY(nomorika::ui::chartToolTip(model, 1).contains(" B</td>"));
    drawn(model, {600, 400}, 1);

    ChartModel empty;
    empty.axes = {{QStringLiteral("万円")}};
    ChartLayout nothing{empty, QRectF{0, 0, 600, 400}, &device};
    QVERIFY(nothing.scales()[0].top() > 0);
    QVERIFY(!nothing.yearAt(nothing.plot().center()));
    drawn(empty, {600, 400}, 1);
  }
};

NOMORIKA_OFFSCREEN_TEST_MAIN(ChartTest)
#include "chart_test.moc"

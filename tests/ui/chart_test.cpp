/*
 * Checks how a ChartModel turns into axis scales, geometry, pixels and tooltips, and how the Chart
 * and ScheduleChart widgets follow a new model, the pointer and the language. The usual path is to
 * build a model, from a real loan or with oneAxis(), paint it into a QImage, make a ChartLayout
 * over the same rectangle and device, and look at the pixels where that layout says something
 * lies. Layout and picture agree only while model, rectangle and device are the same, as lengths
 * and fonts depend on the device's resolution. A function ending in _data fills a table, and QTest
 * runs the test of that name once per row. No test leaves state for the next; a change of language
 * lasts as long as its InLanguage object.
 */
#include "ui/chart/chart.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

#include "tests/ui/language_fixture.h"
#include "tests/ui/offscreen_main.h"
#include "ui/schedule/loan_snapshot.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/style.h"

// Lets a whole ChartModel be a column of a test's data table: addColumn and QFETCH pass values
// through QVariant, which needs the type registered. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(nomorika::ui::ChartModel)

using nomorika::Method;
using nomorika::ui::AxisScale;
using nomorika::ui::Chart;
using nomorika::ui::ChartLayout;
using nomorika::ui::ChartModel;
using nomorika::ui::ChartSeries;
using nomorika::ui::Language;
using nomorika::ui::LoanSnapshot;
using nomorika::ui::ScheduleChart;

namespace {

// 30,000,000 yen over 35 years at 1.5 %: 91,855 yen a month.
ChartModel mortgageChart() {
  // The figures are typed as a user would enter them, commas included. The schedule is
  // dereferenced unchecked below, so other figures put here must still make a loan that has one.
  LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", "35", "1.5"};
  return nomorika::ui::scheduleChartModel(nomorika::ui::yearlyRows(*loan.schedule(nomorika::Rounding::HalfUp)));
}

// The image has size × pixelRatio pixels, but the painter works in logical units: {800, 500} at 2
// gives 1600 × 1000 pixels with the chart still laid out in 800 × 500. A layout to compare with it
// must therefore use the logical size.
QImage drawn(const ChartModel& model, QSize size, qreal pixelRatio) {
  QImage image{size * pixelRatio, QImage::Format_RGB32};
  image.setDevicePixelRatio(pixelRatio);
  // A new QImage holds uninitialised memory, and the tests take white for paper, so the fill must
  // come before the painting.
  image.fill(Qt::white);
  QPainter painter{&image};
  nomorika::ui::paintChart(painter, model, QRectF{QPointF{}, QSizeF{size}});
  return image;
}

// Goes from the layout's units to pixels: at a ratio of 2 the point (10.3, 20) becomes (20.6, 40)
// and reads pixel (21, 40).
QColor colourAt(const QImage& image, QPointF logical) {
  return image.pixelColor((logical * image.devicePixelRatio()).toPoint());
}

// A picture at a resolution of its own, as on paper: its pixels are the chart's lengths.
QImage drawnAtDpi(const ChartModel& model, QSize size, int dpi) {
  // The pixel ratio stays 1 here and the resolution alone changes, so size is in pixels and a
  // layout for this image uses it unscaled. Anything the chart measures in points or screen units
  // grows with dpi: at 192 dpi, 1600 × 1000 pixels hold what 800 × 500 hold at 96.
  QImage image{size, QImage::Format_RGB32};
  // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi becomes 3780.
  // It is set before the painter opens, so that fonts are sized by it.
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter{&image};
  nomorika::ui::paintChart(painter, model, QRectF{QPointF{}, QSizeF{size}});
  return image;
}

// The smallest rectangle holding everything but paper within the rectangle of pixels.
QRect inkBounds(const QImage& image, QRect pixels) {
  // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the bounds by
  // itself. Without ink the result stays null, with left() 0 and right() -1. The pixels asked for
  // must lie inside the image: beyond it pixelColor() gives an invalid colour, which would count
  // as ink.
  QRect bounds;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (image.pixelColor(x, y) != QColor{Qt::white}) bounds |= QRect{x, y, 1, 1};
    }
  }
  return bounds;
}

bool isPaper(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor{Qt::white}; }

// The runs of pixel columns [from, to] with anything but paper in the rows from top to bottom.
QList<QPair<int, int>> inkedColumns(const QImage& image, int left, int right, int top, int bottom) {
  QList<QPair<int, int>> runs;
  for (int x = left; x <= right; ++x) {
    bool inked = false;
    // Stops at the first inked pixel, as one is enough for the column.
    for (int y = top; y <= bottom && !inked; ++y) inked = !isPaper(image, x, y);
    if (!inked) continue;
    // The column continues the last run only when that run ended just before it; otherwise a new
    // run of one column begins.
    if (!runs.isEmpty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.append({x, x});
    }
  }
  return runs;
}

// Where the colour, to a step of each channel, shows within the rectangle of pixels.
QRect whereShows(const QImage& image, QRect pixels, QColor colour) {
  // A step of tolerance takes up rounding in the blending, and no more: the half-tones at the edge
  // of a glyph or of a blurred line do not pass for the colour itself.
  auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  QRect bounds;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      QColor pixel = image.pixelColor(x, y);
      if (near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) && near(pixel.blue(), colour.blue())) {
        bounds |= QRect{x, y, 1, 1};
      }
    }
  }
  return bounds;
}

bool shows(const QImage& image, QRect pixels, QColor colour) { return !whereShows(image, pixels, colour).isEmpty(); }

// Counts the times a widget is painted.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget; true would swallow the painting being counted.
    return false;
  }
};

// A model of the series, all on one axis.
ChartModel oneAxis(std::vector<ChartSeries> series, int decimals = 0) {
  ChartModel model;
  model.axes = {{QStringLiteral("万円"), decimals}};
  model.series = std::move(series);
  return model;
}

// The colours looked for as evidence of an axis, a tick or a grid line; shows() allows them one
// step in each channel.
const QColor axisGrey{0x70, 0x70, 0x70};
const QColor gridGrey{0xe4, 0xe4, 0xe4};

}  // namespace

// QTest finds the tests as private slots through the meta-object, so a new test belongs under that
// heading, and its data function needs the same name with _data added.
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
    // The index is that of the axis in the model: 0 for the stacked payments, 1 for the balance, 2
    // for the monthly payment.
    const AxisScale& scale = layout.scales()[std::size_t(axis)];
    QCOMPARE(scale.step, step);
    QCOMPARE(scale.top(), top);
    // Every axis has as many ticks as the first, so one set of grid lines suits them all: 5 × 25,
    // 5 × 600 and 5 × 2.0.
    QCOMPARE(scale.ticks, layout.scales()[0].ticks);
  }

  void anAxisRangeRoundsUpItsHighestFigure_data() {
    QTest::addColumn<ChartModel>("model");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");
    using Kind = ChartSeries::Kind;
    // The first year's bars add up to 120 万円, and five steps of 25 reach 125. The second year is
    // lower and must not count.
    QTest::newRow("bars stack: 60 + 60 万円")
        << oneAxis({{Kind::Bars, "A", Qt::red, 0, {600'000, 100'000}}, {Kind::Bars, "B", Qt::blue, 0, {600'000, 0}}})
        << 25.0 << 5;
    // The same figures as lines are not added: the highest is 60, so five steps of 15 reach 75.
    QTest::newRow("lines stand alone: 60 and 60 万円")
        << oneAxis({{Kind::Line, "A", Qt::red, 0, {600'000, 100'000}}, {Kind::Line, "B", Qt::blue, 0, {600'000, 0}}})
        << 15.0 << 5;
    // The negative bar must neither lower the stack to 30 nor raise it to 90: the range is still
    // that of 60.
    QTest::newRow("a bar below 0 takes nothing off the stack")
        << oneAxis({{Kind::Bars, "A", Qt::red, 0, {600'000}}, {Kind::Bars, "B", Qt::blue, 0, {-300'000}}}) << 15.0 << 5;
    // With nothing above 0 the axis still needs a height to divide by, so it gets a single step of
    // 1.
    QTest::newRow("no figures: 1 万円") << oneAxis({{Kind::Line, "A", Qt::red, 0, {0, 0}}}) << 1.0 << 1;
    // 45 万円 over five ticks needs steps of at least 9, and the next step taken is 10, for a top of
    // 50.
    QTest::newRow("past 8 of a power, the next power: 10 万円")
        << oneAxis({{Kind::Line, "A", Qt::red, 0, {450'000}}}) << 10.0 << 5;
    // Steps may be fractions where the labels show a decimal: 1.2 万円 fits under 5 × 0.3 = 1.5.
    QTest::newRow("labels to a tenth: 1.2 万円") << oneAxis({{Kind::Line, "A", Qt::red, 0, {12'000}}}, 1) << 0.3 << 5;
    // Fewer ticks here: 3 × 0.2 = 0.6 just covers 0.5 万円.
    QTest::newRow("below 1 万円, to a tenth: 0.5 万円")
        << oneAxis({{Kind::Line, "A", Qt::red, 0, {5'000}}}, 1) << 0.2 << 3;
  }
  void anAxisRangeRoundsUpItsHighestFigure() {
    QFETCH(ChartModel, model);
    QFETCH(double, step);
    QFETCH(int, ticks);
    QImage device{600, 400, QImage::Format_RGB32};
    ChartLayout layout{model, QRectF{0, 0, 600, 400}, &device};
    QCOMPARE(layout.scales()[0].step, step);
    QCOMPARE(layout.scales()[0].ticks, ticks);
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
      // The height expected of a figure: yen to 万円, then its share of the axis's top over the
      // plot's height. On the axis to 125, 625,000 yen is 62.5 万円, half the plot.
      auto heightOf = [&](std::int64_t yen, double top) { return plot.height() * double(yen) / 10'000 / top; };
      QCOMPARE(principal.bottom(), plot.bottom());
      QCOMPARE(principal.height(), heightOf(model.series[ScheduleChart::Principal].yen[std::size_t(year)], 125));
      // The second bar starts where the first ends, with no gap or overlap, which is what makes
      // the two heights read as one sum.
      QCOMPARE(interest.bottom(), principal.top());
      QCOMPARE(interest.height(), heightOf(model.series[ScheduleChart::Interest].yen[std::size_t(year)], 125));
      QVERIFY(layout.yearColumn(year).contains(principal));
      // Dereferenced because point() gives nothing for a year or series without a point, as the
      // checks at the end of this test show.
      QPointF balance = *layout.point(ScheduleChart::Balance, year);
      QCOMPARE(balance.x(), principal.center().x());
      QCOMPARE(plot.bottom() - balance.y(),
               heightOf(model.series[ScheduleChart::Balance].yen[std::size_t(year)], 3000));
    }
    // The last year's balance is 0; the payment stays 9.1855 万円 on its 10 万円 axis.
    QCOMPARE(layout.point(ScheduleChart::Balance, 34)->y(), plot.bottom());
    QCOMPARE(layout.point(ScheduleChart::MonthlyPayment, 0)->y(), plot.bottom() - plot.height() * 9.1855 / 10);
    // Years are counted from 0, so 35 is the first past the end: asking for it gives an empty bar
    // and no point, not a failure.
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
    // The image itself is the layout's device, so the geometry is worked out at the resolution and
    // pixel ratio the chart was painted with.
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
    // A tenth down the plot is 112.5 on the axis to 125: above the stack of 110.2 and halfway
    // between the grid lines at 125 and 100. The payment line, at 9.1855 of 10, runs higher, about
    // 0.08 down.
    QCOMPARE(colourAt(image, {column.center().x(), layout.plot().top() + layout.plot().height() * 0.1}),
             QColor{Qt::white});
  }

  void theToolTipGivesTheYearsFigures_data() {
    nomorika::test::addLanguageColumn();
    QTest::addColumn<QStringList>("words");  // the year, the series, the total; then the unit
    QTest::newRow("Japanese") << Language::Japanese
                              << QStringList{"1年目", "元金", "利息", "年末残高", "毎月返済額", "計", " 円"};
    QTest::newRow("English") << Language::English << QStringList{"Year 1",          "Principal", "Interest", "Balance",
                                                                 "Monthly payment", "Total",     " yen"};
  }
  void theToolTipGivesTheYearsFigures() {
    QFETCH(Language, language);
    QFETCH(QStringList, words);
    // Set before the model is built, so that the names in it are made in the row's language.
    nomorika::test::InLanguage inLanguage{language};
    ChartModel model = mortgageChart();
    QString tip = nomorika::ui::chartToolTip(model, 0);
    const auto& series = model.series;
    // Takes the unit off the list too, leaving only the words to be looked for as they are; the
    // unit is joined to each figure instead.
    const QString unit = words.takeLast();
    for (QString part :
         words + QStringList{"91,855" + unit, nomorika::ui::groupedYen(series[ScheduleChart::Principal].yen[0]) + unit,
                             nomorika::ui::groupedYen(series[ScheduleChart::Balance].yen[0]) + unit,
                             "1,102,260" + unit}) {
      QVERIFY2(tip.contains(part), qPrintable(part + " not in " + tip));
    }
    // One past the last year and one before the first: both give empty text, which the widget's
    // toolTipAt() also returns off the plot.
    QVERIFY(nomorika::ui::chartToolTip(model, 35).isEmpty());
    QVERIFY(nomorika::ui::chartToolTip(model, -1).isEmpty());
  }

  // A name is text, not markup; a total only where bars stack.
  void theToolTipsRows_data() {
    using Kind = ChartSeries::Kind;
    QTest::addColumn<ChartModel>("model");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("absent");
    // The ampersand must arrive escaped, and the raw "A&B" must be absent. U+25A0, a filled
    // square, marks a bar in its own colour.
    QTest::newRow("one bar: no total") << oneAxis({{Kind::Bars, "A&B", QColor{0x12, 0x34, 0x56}, 0, {1'234'567}}})
                                       << QStringList{"1年目", "A&amp;B", "1,234,567 円", "color:#123456",
                                                      QString{QChar{0x25A0}}}
                                       << QStringList{"計", "A&B"};
    // U+2501, a heavy horizontal stroke, marks a line. A line is no part of a stack, so one bar
    // beside it still has no total.
    QTest::newRow("a line and a bar: no total")
        << oneAxis({{Kind::Bars, "A", Qt::red, 0, {100}}, {Kind::Line, "<i>B</i>", Qt::blue, 0, {200}}})
        << QStringList{"&lt;i&gt;B&lt;/i&gt;", QString{QChar{0x2501}}, "200 円"} << QStringList{"計", "<i>"};
    // The total is 100 + 250 = 350; 1,350 would mean that the line's 1,000 had been added.
    QTest::newRow("two bars: their total") << oneAxis({{Kind::Bars, "A", Qt::red, 0, {100}},
                                                       {Kind::Bars, "B", Qt::blue, 0, {250}},
                                                       {Kind::Line, "C", Qt::green, 0, {1000}}})
                                           << QStringList{"計", "350 円"} << QStringList{"1,350 円", "-350 円"};
  }
  void theToolTipsRows() {
    QFETCH(ChartModel, model);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, absent);
    QString tip = nomorika::ui::chartToolTip(model, 0);
    for (const QString& part : parts) QVERIFY2(tip.contains(part), qPrintable(part + " not in " + tip));
    for (const QString& part : absent) QVERIFY2(!tip.contains(part), qPrintable(part + " in " + tip));
  }

  void theWidgetsToolTipFollowsThePointer() {
    Chart chart;
    chart.resize(700, 420);
    chart.setModel(mortgageChart());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The rectangle must repeat the margins Chart keeps around its chart, 8 at the left, top and
    // right and 4 below, or every point taken from this layout is off. The widget is the device,
    // so its fonts and resolution apply.
    ChartLayout layout{chart.model(), QRectF{chart.rect()}.adjusted(8, 8, -8, -4), &chart};
    // Column 10 is the eleventh year, as columns count from 0 while the tooltip counts from the
    // loan's first year.
    QPointF inYear11 = layout.yearColumn(10).center();
    QVERIFY(chart.toolTipAt(inYear11).contains("11年目"));
    QVERIFY(chart.toolTipAt({2, 2}).isEmpty());  // outside the plot
    QHelpEvent help{QEvent::ToolTip, inYear11.toPoint(), chart.mapToGlobal(inYear11.toPoint())};
    QApplication::sendEvent(&chart, &help);
    // Waits, running the event loop, as the tooltip's window need not be up as soon as the event
    // returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("11年目"));

    // The year under the pointer is shaded, until the pointer leaves.
    QTest::mouseMove(&chart, inYear11.toPoint());
    QCOMPARE(chart.markedYear(), 10);
    QImage picture = chart.grab().toImage();
    // The same blank spot, a tenth down the plot, as in the painting test: only the shading can
    // colour it. One column to the left it must still be white, so the shading covers a single
    // year.
    QPointF aboveTheBars{inYear11.x(), layout.plot().top() + layout.plot().height() * 0.1};
    QVERIFY(colourAt(picture, aboveTheBars) != QColor{Qt::white});
    QVERIFY(colourAt(picture, aboveTheBars - QPointF{layout.yearColumn(0).width(), 0}) == QColor{Qt::white});
    QEvent leave{QEvent::Leave};
    QApplication::sendEvent(&chart, &leave);
    QCOMPARE(chart.markedYear(), std::nullopt);
  }

  // The widget shows the chart as a picture of it would, inside a margin, and paints it anew for a new model.
  void theWidgetShowsThePictureOfItsChart() {
    Chart chart;
    chart.resize(700, 420);
    chart.setModel(mortgageChart());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Paints by hand what the widget should show: white ground, the same margins, and the marked
    // year if one is given.
    auto picture = [&](std::optional<int> marked) {
      QImage image{chart.size(), QImage::Format_RGB32};
      image.fill(Qt::white);
      QPainter painter{&image};
      nomorika::ui::paintChart(painter, chart.model(), QRectF{chart.rect()}.adjusted(8, 8, -8, -4), marked);
      return image;
    };
    // Image comparison takes the pixel format into account, and a grabbed widget may come in
    // another one, hence the conversion.
    QCOMPARE(chart.grab().toImage().convertToFormat(QImage::Format_RGB32), picture(std::nullopt));
    // The first year can be marked, as any other.
    QImage marked = picture(0);
    ChartLayout layout{chart.model(), QRectF{chart.rect()}.adjusted(8, 8, -8, -4), &chart};
    QPointF aboveTheBars{layout.yearColumn(0).center().x(), layout.plot().top() + layout.plot().height() * 0.1};
    QCOMPARE(colourAt(marked, aboveTheBars), QColor(0xec, 0xf0, 0xf6));

    PaintCounter counter;
    // Installed only now, after the showing and the grab, so the paints counted start from the new
    // model.
    chart.installEventFilter(&counter);
    chart.setModel(oneAxis({{ChartSeries::Kind::Line, "A", Qt::red, 0, {100'000, 0}}}));
    QTRY_VERIFY(counter.paints > 0);
  }

  // The legend, centred under the chart: each series's swatch in order, level with the names in the text's colour.
  void theLegendNamesEachSeries() {
    ChartModel model = mortgageChart();
    const int dpi = 192;
    const QSize size{1600, 1000};
    QImage image = drawnAtDpi(model, size, dpi);
    const QFontMetricsF titles{nomorika::ui::interfaceFont(9), &image};
    // A unit is a pixel at 96 dpi, so 2 here. The legend's band is one line of the title font plus
    // 8 units, at the very bottom of the image.
    const qreal unit = dpi / 96.0, legend = titles.height() + 8 * unit;
    const QRect band{0, int(size.height() - legend), size.width(), int(legend)};
    QRect ink = inkBounds(image, band);
    // Tolerances are in units too: 2 units are 4 pixels at this resolution.
    QVERIFY2(std::abs(ink.center().x() - size.width() / 2) <= 2 * unit, qPrintable(QString::number(ink.center().x())));
    const int middle = int(size.height() - legend / 2);
    QVERIFY(std::abs(ink.center().y() - middle) <= 2 * unit);
    // Each swatch must begin right of the one before. This also catches a colour not found at all:
    // its null rectangle has left() 0, which is not greater than 0 or than any later right edge.
    int after = 0;
    for (const ChartSeries& series : model.series) {
      QRect swatch = whereShows(image, band, series.colour);
      QVERIFY2(swatch.left() > after, qPrintable(series.name));
      // Bounds the colour to the swatch, 0.6 of the text's height. A name written in its series'
      // colour would stretch the rectangle and fail here.
      QVERIFY2(swatch.width() <= titles.height() * 0.6 + 2 * unit, qPrintable(series.name));
      QVERIFY2(std::abs(swatch.center().y() - middle) <= 1.5 * unit, qPrintable(series.name));
      after = swatch.right();
    }
    QVERIFY(shows(image, band, QColor{0x30, 0x30, 0x30}));
  }

  // The longest names must still fit beside each other at the smallest size the chart takes.
  void theLegendFitsTheSmallestChart_data() { nomorika::test::addLanguageRows(); }
  void theLegendFitsTheSmallestChart() {
    QFETCH(Language, language);
    // Set before the chart and the model are made, as both the minimum size and the names are to
    // be those of the row's language.
    nomorika::test::InLanguage inLanguage{language};
    ScheduleChart chart;
    const QSize size = chart.minimumSize();
    QImage image = drawnAtDpi(mortgageChart(), size, 96);
    const QFontMetricsF titles{nomorika::ui::interfaceFont(9), &image};
    const int legend = int(titles.height() + 8);
    QRect ink = inkBounds(image, {0, size.height() - legend, size.width(), legend});
    // A blank first and last column show that nothing was cut off. A legend without ink fails as
    // well, as its left() would be 0.
    QVERIFY2(
        ink.left() > 0 && ink.right() < size.width() - 1,
        qPrintable(QStringLiteral("legend from %1 to %2 in %3").arg(ink.left()).arg(ink.right()).arg(size.width())));
  }

  // The chart's names follow the language at once; its figures stay.
  void aSwitchOfLanguageRenamesTheSeries() {
    ScheduleChart chart;
    LoanSnapshot loan{Method::EqualInstallment, "30,000,000", "", "35", "1.5"};
    chart.showYears(nomorika::ui::yearlyRows(*loan.schedule(nomorika::Rounding::HalfUp)));
    // A copy, so the figures can be compared after the chart's own model has changed.
    const ChartModel japanese = chart.model();
    // Reads the chart afresh at each call: first its accessible name, then the axes' titles, then
    // the series' names. Position 1 is therefore the first axis's title.
    auto names = [&] {
      QStringList all{chart.accessibleName()};
      for (const auto& axis : chart.model().axes) all << axis.title;
      for (const auto& series : chart.model().series) all << series.name;
      return all;
    };
    const QStringList inJapanese = names();
    {
      // Holds for this block only: at its end the language goes back, and the names must follow
      // without another call to showYears().
      nomorika::test::InLanguage english{Language::English};
      QCOMPARE(names(),
               (QStringList{"Chart of the principal and interest repaid each year and the year-end balance",
                            "Principal, interest (10,000 yen)", "Year-end balance (10,000 yen)",
                            "Monthly payment (10,000 yen)", "Principal", "Interest", "Balance", "Monthly payment"}));
      for (std::size_t i = 0; i < japanese.series.size(); ++i)
        QCOMPARE(chart.model().series[i].yen, japanese.series[i].yen);
    }
    QCOMPARE(names(), inJapanese);
    QCOMPARE(inJapanese[1], "元金・利息（万円）");
  }

  // A new model keeps the year marked only while it has that year; off the years there is no tooltip.
  void theMarkAndTheToolTipKeepToTheYears() {
    Chart chart;
    chart.resize(700, 420);
    chart.setModel(mortgageChart());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartLayout layout{chart.model(), QRectF{chart.rect()}.adjusted(8, 8, -8, -4), &chart};
    QTest::mouseMove(&chart, layout.yearColumn(20).center().toPoint());
    QCOMPARE(chart.markedYear(), 20);
    // A model with the same 35 years keeps the mark, though the pointer has not moved again.
    chart.setModel(mortgageChart());
    QCOMPARE(chart.markedYear(), 20);
    ChartModel shorter = mortgageChart();
    // Twenty years are numbered 0 to 19, so the marked 20 is just past the end and the mark must
    // go.
    for (ChartSeries& series : shorter.series) series.yen.resize(20);
    chart.setModel(shorter);
    QCOMPARE(chart.markedYear(), std::nullopt);

    // The layout is still that of the 35 years, while the chart now has 20. The point only has to
    // fall on some year, so which one does not matter.
    QPoint inAYear = layout.yearColumn(5).center().toPoint(), offTheYears{2, 2};
    QHelpEvent inside{QEvent::ToolTip, inAYear, chart.mapToGlobal(inAYear)};
    QApplication::sendEvent(&chart, &inside);
    QTRY_VERIFY(QToolTip::isVisible());
    QHelpEvent outside{QEvent::ToolTip, offTheYears, chart.mapToGlobal(offTheYears)};
    QApplication::sendEvent(&chart, &outside);
    // An event starts out accepted, so this shows that the widget ignored it. The tooltip of the
    // earlier event must go too, not merely stay unreplaced.
    QVERIFY(!outside.isAccepted());
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  // A label every few years, as many as fit; the first year always.
  void everyFewYearsIsLabelled_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("labelled");
    QTest::newRow("a short loan, every year") << 5 << 1 << 800 << QList<int>{1, 2, 3, 4, 5};
    // After the first year come the years divisible by the step, not the first plus the step: 1,
    // 5, 10, and not 1, 6, 11.
    QTest::newRow("35 years, every fifth") << 35 << 1 << 800 << QList<int>{1, 5, 10, 15, 20, 25, 30, 35};
    QTest::newRow("60 calendar years, every tenth")
        << 60 << 2001 << 700 << QList<int>{2001, 2010, 2020, 2030, 2040, 2050, 2060};
    // The rule applies to the calendar year: 2001 as the first, then multiples of 20. The year
    // 2100 is the hundredth, at index 99, and is labelled because 20 divides it, not because it is
    // the last.
    QTest::newRow("100 calendar years, every twentieth")
        << 100 << 2001 << 560 << QList<int>{2001, 2020, 2040, 2060, 2080, 2100};
    QTest::newRow("200 calendar years, every fiftieth")
        << 200 << 2001 << 600 << QList<int>{2001, 2050, 2100, 2150, 2200};
  }
  void everyFewYearsIsLabelled() {
    QFETCH(int, years);
    QFETCH(int, firstYear);
    QFETCH(int, width);
    QFETCH(QList<int>, labelled);
    ChartModel model =
        oneAxis({{ChartSeries::Kind::Line, "A", Qt::red, 0, std::vector<std::int64_t>(std::size_t(years), 10'000)}});
    model.firstYear = firstYear;
    QImage image = drawn(model, {width, 400}, 1);
    ChartLayout layout{model, QRectF{0, 0, qreal(width), 400}, &image};
    // Each labelled year has its tick below the axis, in the gap above its label.
    const int belowTheAxis = qRound(layout.plot().bottom() + 2);
    QList<int> ticked;
    // Goes through all the years, not just those expected, so that a tick too many fails as surely
    // as one missing.
    for (int year = 0; year < years; ++year) {
      int x = int(layout.yearColumn(year).center().x());
      // Three columns wide, as a column's centre may fall between pixels and the tick be drawn on
      // either side.
      if (shows(image, QRect{x - 1, belowTheAxis, 3, 1}, axisGrey)) ticked << firstYear + year;
    }
    QCOMPARE(ticked, labelled);
    // Their labels below.
    for (int year : labelled) {
      int x = int(layout.yearColumn(year - firstYear).center().x());
      // Any ink in five columns about the centre will do: it shows that a label is there, not what
      // it says.
      QVERIFY2(!inkedColumns(image, x - 2, x + 2, belowTheAxis + 3, belowTheAxis + 16).isEmpty(),
               qPrintable(QString::number(year)));
    }
  }

  // Under the right axes, past the last year, no year is ticked or labelled.
  void noYearIsLabelledPastTheLast() {
    LoanSnapshot loan{Method::EqualInstallment, "3,000,000", "", "5", "1.5"};
    ChartModel model =
        nomorika::ui::scheduleChartModel(nomorika::ui::yearlyRows(*loan.schedule(nomorika::Rounding::HalfUp)));
    QImage image = drawn(model, {800, 500}, 1);
    ChartLayout layout{model, QRectF{0, 0, 800, 500}, &image};
    const QRectF& plot = layout.plot();
    const int belowTheAxis = qRound(plot.bottom() + 2);
    QVERIFY(shows(image, QRect{int(layout.yearColumn(4).center().x()) - 1, belowTheAxis, 3, 1}, axisGrey));
    // From just right of the plot to the image's last column, the row in which a tick would show.
    // The check before it proves that the row is the right one, as the fifth year's tick is found
    // in it.
    QVERIFY(!shows(image, QRect{int(plot.right()) + 2, belowTheAxis, 800 - int(plot.right()) - 2, 1}, axisGrey));
    QVERIFY(inkedColumns(image, int(plot.right()) + 2, 799, belowTheAxis + 3, belowTheAxis + 16).isEmpty());
  }

  // The left axis: its title, then its labels right-aligned a gap before the line; each right axis after
  // the one before: the line, its labels a gap after it, its title beyond them.
  void eachAxisHasItsLabelsAndTitleApart() {
    ChartModel model = mortgageChart();
    QImage image = drawn(model, {800, 500}, 1);
    ChartLayout layout{model, QRectF{0, 0, 800, 500}, &image};
    const QRectF& plot = layout.plot();
    // The titles stand across the middle, away from the ticks' labels; the top and bottom labels away from the titles.
    const int middle = int(plot.center().y()), top = int(plot.top()), bottom = int(plot.bottom());
    auto titles = [&](int from, int to) { return inkedColumns(image, from, to, middle - 10, middle + 10); };
    auto labels = [&](int from, int to) {
      // Looks just above and below the top and bottom ticks, leaving out the rows nearest them,
      // where a horizontal line would count as ink.
      QList<QPair<int, int>> runs =
          inkedColumns(image, from, to, top - 7, top - 2) + inkedColumns(image, from, to, top + 2, top + 7) +
          inkedColumns(image, from, to, bottom - 7, bottom - 2) + inkedColumns(image, from, to, bottom + 2, bottom + 7);
      // Begins inside out, so that the first run sets both ends and later ones can only widen it.
      QPair<int, int> span{to, from};
      for (auto run : runs) span = {std::min(span.first, run.first), std::max(span.second, run.second)};
      return span;
    };
    const int axisLine = qRound(plot.left() - 0.5);
    auto leftTitle = titles(0, axisLine - 1);
    QCOMPARE(leftTitle.size(), 1);
    auto leftLabels = labels(0, axisLine - 1);
    QVERIFY(leftTitle[0].second < leftLabels.first - 2);
    QVERIFY(leftLabels.second < axisLine - 2);
    // The labels level with their ticks: "0" on the bottom line.
    QRect zero =
        inkBounds(image, QRect{QPoint{leftTitle[0].second + 2, bottom - 14}, QPoint{axisLine - 4, bottom + 14}});
    QVERIFY2(std::abs(zero.center().y() - plot.bottom()) <= 2, qPrintable(QString::number(zero.center().y())));
    // Nothing of the labels reaches into the plot: above the bars, right of the axis, the paper shows.
    QVERIFY(inkedColumns(image, axisLine + 2, axisLine + 8, top - 7, top - 2).isEmpty());

    auto right = titles(qRound(plot.right() - 0.5), 799);  // line, title, line, title
    QCOMPARE(right.size(), 4);
    for (int axis = 0; axis < 2; ++axis) {
      // The runs alternate, so axis 0 has runs 0 and 1 and axis 1 has runs 2 and 3. A line's run
      // begins and ends in the same column: it is one pixel wide.
      const int line = right[2 * axis].second, title = right[2 * axis + 1].first;
      QCOMPARE(right[2 * axis].first, line);
      auto axisLabels = labels(line + 1, title - 1);
      QVERIFY2(axisLabels.first > line + 3, qPrintable(QString::number(axis)));
      QVERIFY2(axisLabels.second < title - 2, qPrintable(QString::number(axis)));
    }
  }

  // The left axis's labels are the text's colour; a right axis with one series takes its colour.
  void theAxesLabelsTakeTheirSeriesColour() {
    using Kind = ChartSeries::Kind;
    ChartModel model;
    model.axes = {{QStringLiteral("残高（万円）")}, {QStringLiteral("返済額（万円）")}};
    const QColor red{0xc0, 0x20, 0x20}, blue{0x20, 0x20, 0xc0};
    model.series = {{Kind::Line, "A", red, 0, {3'000'000, 0}}, {Kind::Line, "B", blue, 1, {90'000, 90'000}}};
    // At 384 dpi a unit is 4 pixels, so the strokes of the letters are wide enough to hold pixels
    // of the pure colour, not just blended edges.
    QImage image = drawnAtDpi(model, {2400, 1600}, 384);
    ChartLayout layout{model, QRectF{0, 0, 2400, 1600}, &image};
    const QRectF& plot = layout.plot();
    // Stops 16 pixels, 4 units, short of the plot, to keep the axis line and its surroundings out;
    // the rectangle on the right does the same.
    const QRect leftOfThePlot{0, int(plot.top()), int(plot.left()) - 16, int(plot.height())};
    const QRect rightOfThePlot{int(plot.right()) + 16, int(plot.top()), 2400 - int(plot.right()) - 16,
                               int(plot.height())};
    QVERIFY(shows(image, leftOfThePlot, QColor{0x30, 0x30, 0x30}));
    // The text uses a darker shade than the line: darker(130) divides the brightness by 1.3, so
    // 0xc0, 192, falls to about 148. That is far beyond the one step shows() allows, so the two
    // shades cannot be confused.
    QVERIFY(!shows(image, leftOfThePlot, red.darker(130)));
    QVERIFY(shows(image, rightOfThePlot, blue.darker(130)));
    // The right axis's tick labels too, not only its title: none in the axis's grey.
    QVERIFY(!shows(image, rightOfThePlot, axisGrey));
  }

  // The top label is the widest here ("1,000" over "800"): it is drawn whole, clear of the title.
  void theWidestLabelIsDrawnWhole() {
    // 9,500,000 yen is 950 万円, which the axis rounds up to 1,000, a label wider than those below
    // it. Room measured for a narrower one would cut it or push it into the title.
    ChartModel model = oneAxis({{ChartSeries::Kind::Line, "A", Qt::red, 0, {9'500'000, 0}}});
    QImage image = drawnAtDpi(model, {1200, 800}, 192);
    ChartLayout layout{model, QRectF{0, 0, 1200, 800}, &image};
    const QRectF& plot = layout.plot();
    const AxisScale& scale = layout.scales()[0];
    QCOMPARE(scale.top(), 1000.0);
    const int axisLine = qRound(plot.left() - 1), top = int(plot.top()), middle = int(plot.center().y());
    auto title = inkedColumns(image, 0, axisLine - 3, middle - 20, middle + 20);
    QCOMPARE(title.size(), 1);
    // The search begins right after the title's last column, so a label running into the title
    // would have its left edge too close to it and fail below.
    QRect label = inkBounds(image, QRect{QPoint{title[0].second + 1, top - 14}, QPoint{axisLine - 8, top + 14}});
    const QFontMetricsF metrics{nomorika::ui::interfaceFont(8), &image};
    // The ink is compared with the width the font itself gives for the text, less 2 pixels for
    // rounding at the edges.
    QVERIFY2(label.width() >= metrics.tightBoundingRect(QStringLiteral("1,000")).width() - 2,
             qPrintable(QString::number(label.width())));
    QVERIFY(label.left() > title[0].second + 2);
  }

  // The grid lies level with the first axis's ticks; the axes are crisp lines.
  void theGridAndTheAxesAreCrispLines() {
    ChartModel model = oneAxis({{ChartSeries::Kind::Line, "A", Qt::red, 0, {1'000'000, 0}}});
    QImage image = drawn(model, {600, 400}, 1);
    ChartLayout layout{model, QRectF{0, 0, 600, 400}, &image};
    const QRectF& plot = layout.plot();
    const AxisScale& scale = layout.scales()[0];
    const int x = int(plot.left()) + 3;  // left of the line's first point
    // Tick 0 is left out because the axis line itself lies there, in the axis's grey, and is
    // checked after the loop.
    for (int tick = 1; tick < scale.ticks; ++tick) {
      int y = int(plot.bottom() - plot.height() * tick / scale.ticks);
      // Three rows allow for rounding. The line must show its full colour in one of them: blurred
      // over two rows it would be paler in both and not be found.
      QVERIFY2(shows(image, {x, y - 1, 1, 3}, gridGrey), qPrintable(QString::number(tick)));
    }
    QVERIFY(shows(image, {x, int(plot.bottom()) - 1, 1, 3}, axisGrey));
    QVERIFY(shows(image, {int(plot.left()) - 1, int(plot.center().y()), 3, 1}, axisGrey));
  }

  // A line of one year is a dot; lines, dots and ticks are as long on paper as on a screen.
  void aLineOfOneYearIsADot_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("a screen") << 96;
    QTest::newRow("paper at 300 dpi") << 300;
    QTest::newRow("paper at 600 dpi") << 600;
  }
  void aLineOfOneYearIsADot() {
    QFETCH(int, dpi);
    const QColor green{0x20, 0x90, 0x30};
    ChartModel model = oneAxis({{ChartSeries::Kind::Line, "A", green, 0, {500'000}}});
    const qreal unit = dpi / 96.0;
    // The paper grows with the resolution, so the chart is always 600 × 400 units: at 300 dpi a
    // unit is 3.125 pixels and the image 1875 × 1250.
    const QSize size{qRound(600 * unit), qRound(400 * unit)};
    QImage image = drawnAtDpi(model, size, dpi);
    ChartLayout layout{model, QRectF{QPointF{}, QSizeF{size}}, &image};
    QPointF dot = *layout.point(0, 0);
    // The dot must be solid at its centre and 2 units out, and over by 5 units: 6.25 and about 16
    // pixels at 300 dpi. A dot of a fixed number of pixels would fail on paper.
    for (QPointF offset : {QPointF{0, 0}, QPointF{2 * unit, 0}, QPointF{0, -2 * unit}}) {
      QCOMPARE(image.pixelColor((dot + offset).toPoint()), green);
    }
    QVERIFY(isPaper(image, qRound(dot.x() + 5 * unit), qRound(dot.y())));
    // The year's tick below the axis.
    const int x = int(layout.yearColumn(0).center().x());
    QVERIFY(shows(image, {x - 1, int(layout.plot().bottom() + 2 * unit), 3, 1}, axisGrey));
    // Its label "1" below, in the labels' small font: on paper, where a glyph is large enough to measure.
    if (dpi < 300) return;
    const QFontMetricsF labels{nomorika::ui::interfaceFont(8), &image};
    // With a single year the slot is the whole width of the plot. The search starts 3.5 units
    // down, below the tick.
    const int labelTop = int(layout.plot().bottom() + 3.5 * unit), slot = int(layout.yearColumn(0).width());
    QRect label = inkBounds(image, {x - slot / 2, labelTop, slot, int(labels.height() + unit)});
    QVERIFY(std::abs(label.height() - labels.tightBoundingRect("1").height()) <= 2);
  }

  // Squeezed to nothing, a chart still has a pixel of plot to draw in.
  void aSqueezedChartKeepsAPixelOfPlot_data() {
    QTest::addColumn<qreal>("spare");  // beyond the axes, labels and legend
    QTest::newRow("half a pixel") << 0.5;
    QTest::newRow("none") << 0.0;
    QTest::newRow("less than none") << -20.0;
  }
  void aSqueezedChartKeepsAPixelOfPlot() {
    QFETCH(qreal, spare);
    ChartModel model = mortgageChart();
    QImage device{800, 500, QImage::Format_RGB32};
    ChartLayout roomy{model, QRectF{0, 0, 800, 500}, &device};
    // What the axes, labels and legend take up, found as the difference between the whole and its
    // plot. It does not depend on the chart's size, so adding the spare to it leaves a plot of
    // just that size.
    QSizeF margins = QSizeF{800, 500} - roomy.plot().size();
    ChartLayout squeezed{model, QRectF{QPointF{}, margins + QSizeF{spare, spare}}, &device};
    // The spare room is under 1 in all three rows, so the plot is 1 × 1 in each; a width of 0 or
    // less would leave nothing to divide into years.
    QCOMPARE(squeezed.plot().width(), std::max(1.0, spare));
    QCOMPARE(squeezed.plot().height(), std::max(1.0, spare));
  }

  // A comparison's lines may differ in length; an empty chart still has its axes.
  void linesOfDifferentLengthsAndNoFiguresAtAll() {
    ChartModel model;
    model.axes = {{QStringLiteral("残高（万円）")}};
    model.series = {{ChartSeries::Kind::Line, "A", Qt::red, 0, {3'000'000, 2'000'000, 1'000'000, 0}},
                    {ChartSeries::Kind::Line, "B", Qt::blue, 0, {3'000'000, 0}}};
    QImage device{600, 400, QImage::Format_RGB32};
    ChartLayout layout{model, QRectF{0, 0, 600, 400}, &device};
    // The longest line decides the number of years; the shorter one has no point from the third
    // year on.
    QCOMPARE(model.years(), 4);
    QCOMPARE(layout.point(0, 3)->x(), layout.yearColumn(3).center().x());
    QVERIFY(!layout.point(1, 2));
    // Matches the end of the name's table cell, as a lone B could turn up elsewhere in the markup.
    QVERIFY(!nomorika::ui::chartToolTip(model, 3).contains(" B</td>"));
    QVERIFY(nomorika::ui::chartToolTip(model, 1).contains(" B</td>"));
    // Only has to run through: the painting must cope with a line that ends before the last year.
    drawn(model, {600, 400}, 1);

    // Without figures too, the years' title is the text's colour, not that of a right axis's series.
    ChartModel empty;
    empty.axes = {{QStringLiteral("万円")}, {QStringLiteral("返済額（万円）")}};
    const QColor blue{0x20, 0x20, 0xc0};
    empty.series = {{ChartSeries::Kind::Line, "B", blue, 1, {}}};
    ChartLayout nothing{empty, QRectF{0, 0, 600, 400}, &device};
    // A top above 0 is what keeps heights from being divided by 0 when there are no figures.
    QVERIFY(nothing.scales()[0].top() > 0);
    // With no years, even the middle of the plot belongs to none.
    QVERIFY(!nothing.yearAt(nothing.plot().center()));
    QImage image = drawnAtDpi(empty, {2400, 1600}, 384);
    const QRectF plot = ChartLayout{empty, QRectF{0, 0, 2400, 1600}, &image}.plot();
    // A strip 120 pixels deep, 30 units at 384 dpi, starting 2 units below the axis: it is where
    // the years' title stands.
    const QRect belowThePlot{int(plot.left()), int(plot.bottom()) + 8, int(plot.width()), 120};
    QVERIFY(shows(image, belowThePlot, QColor{0x30, 0x30, 0x30}));
    QVERIFY(!shows(image, belowThePlot, blue.darker(130)));
  }
};

// Supplies the program's main(). As ChartTest is declared in a source file, the code moc makes for
// it has to be included after the class.
NOMORIKA_OFFSCREEN_TEST_MAIN(ChartTest)
#include "chart_test.moc"

/*
 * Turns a ChartModel's yearly figures into stacked bars and lines on a paint device, and tells
 * which year lies under a position. scalesOf() picks the axes' ranges, ChartLayout measures the
 * text around them and leaves the rest to the plot, and paintChart() draws from that layout. The
 * Chart widget builds a fresh layout for painting, hovering and tooltips from the same model and
 * chartArea(), so that the shaded column and the tooltip agree with the picture. Its state is the
 * model and the marked year; a change of either asks for a repaint.
 */
#include "ui/chart/chart.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/schedule/loan_snapshot.h"
#include "ui/style.h"

namespace nomorika::ui {
namespace {

constexpr double yenPerUnit = 10'000;  // 万円
constexpr QRgb gridGrey = qRgb(0xe4, 0xe4, 0xe4);
constexpr QRgb axisGrey = qRgb(0x70, 0x70, 0x70);
constexpr QRgb textGrey = qRgb(0x30, 0x30, 0x30);
constexpr QRgb markedShade = qRgb(0xec, 0xf0, 0xf6);

QFont labelFont() { return interfaceFont(8); }
QFont titleFont() { return interfaceFont(9); }

double tenThousands(std::int64_t yen) { return static_cast<double>(yen) / yenPerUnit; }

// A series may be shorter than the model's years: a year past its end counts as 0. A negative year
// becomes a huge index in the cast and gives 0 too.
std::int64_t figure(const ChartSeries& series, int year) {
  auto index = static_cast<std::size_t>(year);
  return index < series.yen.size() ? series.yen[index] : 0;
}

// The highest figure on the axis: a year's stack of bars, or a line's point.
double highestOn(const ChartModel& model, int axis) {
  double highest = 0;
  for (int year = 0; year < model.years(); ++year) {
    // Bars pile up within a year, so their sum has to fit, while lines are compared point by
    // point. Bars of 300 and 200 with a line at 450 in one year give 500. Negative figures add
    // nothing to the stack, as in ChartLayout::bar().
    double stack = 0;
    for (const ChartSeries& series : model.series) {
      if (series.axis != axis) continue;
      double value = tenThousands(figure(series, year));
      if (series.kind == ChartSeries::Kind::Bars) {
        stack += std::max(0.0, value);
      } else {
        highest = std::max(highest, value);
      }
    }
    highest = std::max(highest, stack);
  }
  return highest;
}

// A round step, with no more decimals than the axis labels show. The
// multiples are finer than 1–2–5, so that the axes, their ticks level with
// the first one's, still fill the height.
double niceStep(double atLeast, int decimals) {
  const double smallest = std::pow(10.0, -decimals);
  // A step finer than the labels' last decimal could not be shown, so the search starts no lower
  // than that. It also keeps zero away from log10().
  atLeast = std::max(atLeast, smallest);
  for (double power = std::pow(10.0, std::floor(std::log10(atLeast)));; power *= 10) {
    // Takes the first round number that is large enough and a whole multiple of the last decimal.
    // For 612 without decimals, 600 is too small and 800 is taken; for 1.1, both 1.2 and 1.5 would
    // need a decimal, so 2 is taken. The tolerances absorb rounding errors in the floating-point
    // products.
    for (double multiple : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
      double step = multiple * power;
      double inSmallest = step / smallest;
      if (step >= atLeast * (1 - 1e-9) && std::abs(inSmallest - std::round(inSmallest)) < 1e-6) return step;
    }
  }
}

// The first axis settles the number of ticks and the later ones take it over, so that one grid
// serves them all.
std::vector<AxisScale> scalesOf(const ChartModel& model) {
  std::vector<AxisScale> scales;
  int ticks = 5;
  for (std::size_t axis = 0; axis < model.axes.size(); ++axis) {
    // Some room above the highest figure; an axis without figures still has a range.
    double top = highestOn(model, static_cast<int>(axis)) * 1.02;
    int decimals = model.axes[axis].decimals;
    if (top <= 0) top = 1;
    if (axis == 0) {
      // Aims at five ticks, then keeps as many as the range needs. A highest figure of 3,000 gives
      // a top of 3,060 and a step of 800; 3,060 / 800 is 3.825, so 4 ticks remain and the axis
      // ends at 3,200. The tiny subtraction stops a rounding error from adding an empty tick.
      double step = niceStep(top / ticks, decimals);
      ticks = std::max(1, static_cast<int>(std::ceil(top / step - 1e-9)));
      scales.push_back({step, ticks});
    } else {
      // Here the step alone can vary: with 4 ticks and a highest figure of 10, 10.2 / 4 = 2.55 is
      // rounded up to 3 and the axis ends at 12.
      scales.push_back({niceStep(top / ticks, decimals), ticks});
    }
  }
  return scales;
}

// The locale is fixed, so the figures are grouped alike whatever language the interface is in.
// Measuring and drawing both come through here, which keeps the measured widths true.
QString labelText(double tenThousands, int decimals) {
  static const QLocale japanese{QLocale::Japanese, QLocale::Japan};
  return japanese.toString(tenThousands, 'f', decimals);
}

// Measures the label of each tick, since in a proportional font the topmost need not be the
// widest.
qreal widestLabel(const QFontMetricsF& metrics, const AxisScale& scale, int decimals) {
  qreal widest = 0;
  for (int tick = 0; tick <= scale.ticks; ++tick) {
    widest = std::max(widest, metrics.horizontalAdvance(labelText(scale.step * tick, decimals)));
  }
  return widest;
}

// A year label every few years, as many as fit with room between them.
int yearLabelStep(qreal slot, qreal labelWidth) {
  // With columns 12 wide and labels 12 wide, 30 is needed: a step of 1 gives 12, a step of 5 gives
  // 60, so the labels come 5 years apart.
  for (int step : {1, 5, 10, 20, 50}) {
    if (slot * step >= labelWidth * 2.5) return step;
  }
  return 100;
}

// The colour that an axis's labels take: that of its one series, or the text's.
QColor axisColour(const ChartModel& model, int axis) {
  const ChartSeries* only = nullptr;
  for (const ChartSeries& series : model.series) {
    if (series.axis != axis) continue;
    // Two series share this axis, so neither colour may stand for it.
    if (only) return QColor{textGrey};
    only = &series;
  }
  return only && axis > 0 ? only->colour.darker(130) : QColor{textGrey};
}

void drawVerticalTitle(QPainter& painter, const QString& title, QPointF centre) {
  painter.save();
  painter.translate(centre);
  painter.rotate(-90);
  // The box is centred on the origin, now the title's centre, and far larger than a title, so that
  // the text is neither wrapped nor shifted.
  QRectF box{-2000, -1000, 4000, 2000};
  painter.drawText(box, Qt::AlignCenter, title);
  painter.restore();
}

}  // namespace

int ChartModel::years() const {
  std::size_t longest = 0;
  for (const ChartSeries& one : series) longest = std::max(longest, one.yen.size());
  return static_cast<int>(longest);
}

// Keeps a reference to the model, which must outlive the layout. The margins are added up from the
// text's heights and widths in the device's own fonts, and the plot gets the remainder.
ChartLayout::ChartLayout(const ChartModel& model, const QRectF& area, const QPaintDevice* device)
    : model_{model}, unit_{device->logicalDpiY() / 96.0}, area_{area}, scales_{scalesOf(model)} {
  const QFontMetricsF labels{labelFont(), device}, titles{titleFont(), device};
  const qreal gap = 4 * unit_;
  titleHeight_ = titles.height();
  qreal left = 0, right = 0;
  for (std::size_t axis = 0; axis < scales_.size(); ++axis) {
    // axisWidth() reads this entry and titleHeight_, so both must be set before the call that
    // follows.
    labelWidths_.push_back(widestLabel(labels, scales_[axis], model.axes[axis].decimals));
    (axis == 0 ? left : right) += axisWidth(axis);
  }
  // Without an axis on the right, the last year's label could still stick out past the plot by
  // half its width.
  right = std::max(right, labels.horizontalAdvance(QStringLiteral("00")) / 2 + gap);
  const qreal legend = titles.height() + 2 * gap;
  const qreal bottom = gap + labels.height() + gap + titles.height() + gap + legend;
  const qreal top = labels.height() / 2 + gap;
  plot_ = area.adjusted(left, top, -right, -bottom);
  // In a tiny area the margins can exceed the space. A plot at least 1 wide and high keeps the
  // divisions by its size in order.
  if (plot_.width() < 1) plot_.setWidth(1);
  if (plot_.height() < 1) plot_.setHeight(1);
  legendTop_ = area.bottom() - legend;
}

// Must match the positions that paintChart() gives to labels and titles. With a unit of 1, labels
// 40 wide and a title 15 high, the first axis takes 4 + 40 + 4 + 15 = 63 and one on the right 71,
// the extra 8 parting it from its neighbour.
qreal ChartLayout::axisWidth(std::size_t axis) const {
  const qreal gap = 4 * unit_;
  return gap + labelWidths_[axis] + gap + titleHeight_ + (axis == 0 ? 0 : 2 * gap);
}

// Heights grow upwards while device coordinates grow downwards, hence the subtraction. On an axis
// up to 3,200, the value 800 lies a quarter of the way up. A value outside the range is held at
// the plot's edge.
double ChartLayout::y(int axis, double tenThousands) const {
  const AxisScale& scale = scales_[static_cast<std::size_t>(axis)];
  return plot_.bottom() - plot_.height() * std::clamp(tenThousands / scale.top(), 0.0, 1.0);
}

// A year's middle, half a column in: with 4 years over a width of 400, year 0 lies 50 from the
// left edge and year 1 150. An empty model counts as one year to avoid dividing by zero.
double ChartLayout::centre(int year) const {
  return plot_.left() + plot_.width() * (year + 0.5) / std::max(1, model_.years());
}

QRectF ChartLayout::yearColumn(int year) const {
  double slot = plot_.width() / std::max(1, model_.years());
  return {plot_.left() + slot * year, plot_.top(), slot, plot_.height()};
}

QRectF ChartLayout::bar(std::size_t series, int year) const {
  const ChartSeries& bars = model_.series[series];
  if (bars.kind != ChartSeries::Kind::Bars || year < 0 || static_cast<std::size_t>(year) >= bars.yen.size()) return {};
  double below = 0;  // the bars stacked under this one
  // The order of the series is the order of stacking: the earlier ones on the same axis lie below.
  // After a bar of 300, one of 200 reaches from 300 to 500. A shorter series under it adds 0 in
  // the years it lacks.
  for (std::size_t other = 0; other < series; ++other) {
    const ChartSeries& under = model_.series[other];
    if (under.kind == ChartSeries::Kind::Bars && under.axis == bars.axis) {
      below += std::max(0.0, tenThousands(figure(under, year)));
    }
  }
  double value = std::max(0.0, tenThousands(figure(bars, year)));
  QRectF column = yearColumn(year);
  double width = column.width() * 0.7;
  double top = y(bars.axis, below + value), base = y(bars.axis, below);
  return {column.center().x() - width / 2, top, width, base - top};
}

std::optional<QPointF> ChartLayout::point(std::size_t series, int year) const {
  const ChartSeries& line = model_.series[series];
  if (line.kind != ChartSeries::Kind::Line || year < 0 || static_cast<std::size_t>(year) >= line.yen.size()) {
    return std::nullopt;
  }
  return QPointF{centre(year), y(line.axis, tenThousands(line.yen[static_cast<std::size_t>(year)]))};
}

// The inverse of yearColumn(). The test for no years comes first because the clamp below needs a
// valid upper bound.
std::optional<int> ChartLayout::yearAt(QPointF position) const {
  if (!plot_.contains(position) || model_.years() == 0) return std::nullopt;
  auto year = static_cast<int>((position.x() - plot_.left()) / plot_.width() * model_.years());
  // The plot's right edge still counts as inside and would give the number of years itself, one
  // past the last index.
  return std::clamp(year, 0, model_.years() - 1);
}

// Draws from back to front: shaded column, grid, bars, lines, then axes, years and legend, so that
// lines cross over the bars. The painter must be active, as the layout measures with its device.
// Its pen, font and hints are restored at the end.
void paintChart(QPainter& painter, const ChartModel& model, const QRectF& area, std::optional<int> marked) {
  const ChartLayout layout{model, area, painter.device()};
  const QRectF& plot = layout.plot();
  const qreal unit = layout.unit_, gap = 4 * unit;
  const int years = model.years();
  painter.save();

  painter.setRenderHint(QPainter::Antialiasing, false);
  if (marked && *marked >= 0 && *marked < years) painter.fillRect(layout.yearColumn(*marked), QColor{markedShade});
  // The grid, level with the first axis's ticks.
  if (!layout.scales_.empty()) {
    painter.setPen(QPen{QColor{gridGrey}, unit});
    // Starts at 1, as the axis line drawn later marks zero.
    for (int tick = 1; tick <= layout.scales_[0].ticks; ++tick) {
      double y = plot.bottom() - plot.height() * tick / layout.scales_[0].ticks;
      painter.drawLine(QPointF{plot.left(), y}, QPointF{plot.right(), y});
    }
  }

  painter.setPen(Qt::NoPen);
  for (std::size_t series = 0; series < model.series.size(); ++series) {
    if (model.series[series].kind != ChartSeries::Kind::Bars) continue;
    painter.setBrush(model.series[series].colour);
    // For a year the series lacks, bar() gives an empty rectangle, which leaves no mark as there
    // is no pen.
    for (int year = 0; year < years; ++year) painter.drawRect(layout.bar(series, year));
  }

  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t series = 0; series < model.series.size(); ++series) {
    const ChartSeries& line = model.series[series];
    if (line.kind != ChartSeries::Kind::Line || line.yen.empty()) continue;
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(line.yen.size()));
    // The loop stays within the line's own figures, so point() has a value here.
    for (int year = 0; year < static_cast<int>(line.yen.size()); ++year) points << *layout.point(series, year);
    painter.setPen(QPen{line.colour, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    // A polyline needs two points to show, so a single year becomes a dot.
    if (points.size() == 1) {
      painter.setBrush(line.colour);
      painter.drawEllipse(points.front(), 2.5 * unit, 2.5 * unit);
      painter.setBrush(Qt::NoBrush);
    } else {
      painter.drawPolyline(points);
    }
  }

  // The axes: lines, ticks, labels and titles.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QFont labels = labelFont(), titles = titleFont();
  painter.setFont(labels);
  const QFontMetricsF labelMetrics{labels, painter.device()};
  const qreal labelHeight = labelMetrics.height(), tick = 3 * unit;
  painter.setPen(QPen{QColor{axisGrey}, unit});
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  qreal rightEdge = plot.right();
  for (std::size_t axis = 0; axis < layout.scales_.size(); ++axis) {
    const AxisScale& scale = layout.scales_[axis];
    const bool left = axis == 0;
    const qreal x = left ? plot.left() : rightEdge;
    const QColor colour = axisColour(model, static_cast<int>(axis));
    painter.setPen(QPen{QColor{axisGrey}, unit});
    painter.drawLine(QPointF{x, plot.top()}, QPointF{x, plot.bottom()});
    const qreal labelWidth = layout.labelWidths_[axis];
    for (int step = 0; step <= scale.ticks; ++step) {
      // The tick count is the same on all axes, so this is the height of the grid line with the
      // same number.
      double y = plot.bottom() - plot.height() * step / scale.ticks;
      painter.setPen(QPen{QColor{axisGrey}, unit});
      painter.drawLine(QPointF{x, y}, QPointF{left ? x - tick : x + tick, y});
      painter.setPen(colour);
      QRectF box{left ? x - gap - labelWidth : x + gap, y - labelHeight / 2, labelWidth, labelHeight};
      painter.drawText(box, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       labelText(scale.step * step, model.axes[axis].decimals));
    }
    painter.setFont(titles);
    painter.setPen(colour);
    // On the left the title hugs the area's edge; on the right it follows the labels, in the order
    // that axisWidth() adds up.
    const qreal titleCentre =
        left ? area.left() + layout.titleHeight_ / 2 : x + gap + labelWidth + gap + layout.titleHeight_ / 2;
    drawVerticalTitle(painter, model.axes[axis].title, QPointF{titleCentre, plot.center().y()});
    painter.setFont(labels);
    // The next axis starts where this one's labels, title and spare room end.
    if (!left) rightEdge += layout.axisWidth(axis);
  }

  // The years, labelled every few.
  if (years > 0) {
    const qreal slot = plot.width() / years;
    // The last year has the most digits, so its width stands for all the labels.
    const int every = yearLabelStep(slot, labelMetrics.horizontalAdvance(QString::number(model.firstYear + years - 1)));
    painter.setPen(QColor{textGrey});
    for (int year = 0; year < years; ++year) {
      int number = model.firstYear + year;
      // Labels fall on round numbers, and the first year gets one regardless: from 1 in steps of 5
      // they read 1, 5, 10, 15.
      if (number % every != 0 && year != 0) continue;
      qreal x = layout.centre(year);
      painter.setPen(QPen{QColor{axisGrey}, unit});
      painter.drawLine(QPointF{x, plot.bottom()}, QPointF{x, plot.bottom() + tick});
      painter.setPen(QColor{textGrey});
      // Reaches a full step to either side of the centre, so a label wider than its column is not
      // cut.
      painter.drawText(QRectF{x - slot * every, plot.bottom() + gap, 2 * slot * every, labelHeight}, Qt::AlignCenter,
                       QString::number(number));
    }
  }
  painter.setFont(titles);
  const QFontMetricsF titleMetrics{titles, painter.device()};
  painter.setPen(QColor{textGrey});
  painter.drawText(QRectF{plot.left(), plot.bottom() + gap + labelHeight + gap, plot.width(), titleMetrics.height()},
                   Qt::AlignCenter, Chart::tr("年目"));

  // The legend: a square for bars, a stroke for a line.
  const qreal swatch = titleMetrics.height() * 0.6, spacing = 14 * unit;
  // Adds up the entries first, so that the row can be centred. The last entry's trailing space is
  // taken off again when the start is computed.
  qreal legendWidth = 0;
  for (const ChartSeries& series : model.series) {
    legendWidth += swatch + gap + titleMetrics.horizontalAdvance(series.name) + spacing;
  }
  qreal x = area.center().x() - (legendWidth - spacing) / 2;
  const qreal middle = layout.legendTop_ + (area.bottom() - layout.legendTop_) / 2;
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const ChartSeries& series : model.series) {
    if (series.kind == ChartSeries::Kind::Bars) {
      painter.fillRect(QRectF{x, middle - swatch / 2, swatch, swatch}, series.colour);
    } else {
      painter.setPen(QPen{series.colour, 2 * unit, Qt::SolidLine, Qt::RoundCap});
      painter.drawLine(QPointF{x, middle}, QPointF{x + swatch, middle});
    }
    x += swatch + gap;
    qreal width = titleMetrics.horizontalAdvance(series.name);
    painter.setPen(QColor{textGrey});
    painter.drawText(QRectF{x, middle - titleMetrics.height() / 2, width + gap, titleMetrics.height()},
                     Qt::AlignLeft | Qt::AlignVCenter, series.name);
    x += width + spacing;
  }
  painter.restore();
}

QString chartToolTip(const ChartModel& model, int year) {
  QString rows;
  std::int64_t barsInAll = 0;
  int barSeries = 0;
  // Names are escaped because the result is rich text. The three texts go into one arg() call, so
  // that a % sign in a name is not taken for a placeholder.
  auto row = [&](const QString& swatch, const QString& name, std::int64_t yen) {
    rows += QStringLiteral("<tr><td>%1%2</td><td align=\"right\">&nbsp;&nbsp;%3</td></tr>")
                .arg(swatch, name.toHtmlEscaped(), Chart::tr("%1 円").arg(groupedYen(yen)).toHtmlEscaped());
  };
  for (const ChartSeries& series : model.series) {
    if (year < 0 || static_cast<std::size_t>(year) >= series.yen.size()) continue;
    std::int64_t yen = series.yen[static_cast<std::size_t>(year)];
    const QChar mark = series.kind == ChartSeries::Kind::Bars ? QChar{0x25A0} : QChar{0x2501};  // ■ ━
    row(QStringLiteral("<span style=\"color:%1\">%2</span> ").arg(series.colour.name(), mark), series.name, yen);
    if (series.kind == ChartSeries::Kind::Bars) {
      barsInAll += yen;
      ++barSeries;
    }
  }
  if (rows.isEmpty()) return {};
  // The sum covers the bars alone, since lines are not part of the stack. With one bar series it
  // would repeat that row.
  if (barSeries > 1) row(QString{}, Chart::tr("計"), barsInAll);
  return QStringLiteral("<b>%1</b><table cellspacing=\"0\" cellpadding=\"0\">%2</table>")
      .arg(Chart::tr("%1年目").arg(model.firstYear + year).toHtmlEscaped(), rows);
}

Chart::Chart(QWidget* parent) : QWidget{parent} {
  setObjectName(QStringLiteral("Chart"));
  setMinimumSize(360, 260);
  // Qt then skips clearing the background, so paintEvent() has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves would arrive only while a button is held, and hovering would mark
  // nothing.
  setMouseTracking(true);
}

void Chart::setModel(ChartModel model) {
  model_ = std::move(model);
  // A mark past the new model's last year would be reported by markedYear() though no such column
  // exists.
  if (marked_ && *marked_ >= model_.years()) marked_.reset();
  update();
}

void Chart::mark(std::optional<int> year) {
  // The pointer sends many moves within one column; this spares a repaint for each.
  if (year == marked_) return;
  marked_ = year;
  update();
}

void Chart::mouseMoveEvent(QMouseEvent* event) {
  mark(ChartLayout{model_, chartArea(), this}.yearAt(event->position()));
  QWidget::mouseMoveEvent(event);
}

void Chart::leaveEvent(QEvent* event) {
  mark(std::nullopt);
  QWidget::leaveEvent(event);
}

QRectF Chart::chartArea() const { return QRectF{rect()}.adjusted(8, 8, -8, -4); }

QString Chart::toolTipAt(QPointF position) const {
  ChartLayout layout{model_, chartArea(), this};
  std::optional<int> year = layout.yearAt(position);
  return year ? chartToolTip(model_, *year) : QString{};
}

bool Chart::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  ChartLayout layout{model_, chartArea(), this};
  // The rectangle passed on is in the widget's coordinates, as showText() expects beside a widget,
  // while the position is global.
  if (std::optional<int> year = layout.yearAt(help->pos())) {
    // Shown until the pointer leaves the year's column.
    QToolTip::showText(help->globalPos(), chartToolTip(model_, *year), this, layout.yearColumn(*year).toAlignedRect());
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void Chart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) update();  // its own words are drawn in the language of the moment
  QWidget::changeEvent(event);
}

void Chart::paintEvent(QPaintEvent*) {
  QPainter painter{this};
  painter.fillRect(rect(), Qt::white);
  paintChart(painter, model_, chartArea(), marked_);
}

}  // namespace nomorika::ui

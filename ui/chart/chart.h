#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace nomorika::ui {

// Figures in yen, one a year from the first year: bars stacked on their
// axis, or a line on its axis.
struct ChartSeries {
  enum class Kind { Bars, Line };
  Kind kind;
  QString name;
  QColor colour;
  int axis = 0;  // into ChartModel::axes
  std::vector<std::int64_t> yen;
};

// A value axis, labelled in 万円 as lenders' charts are. Its title and the
// series' names are the owner's to translate; the chart's own words (the
// years' title, the tooltip's) follow the language as they are drawn.
struct ChartAxis {
  QString title;
  int decimals = 0;
};

// What a chart shows. The first axis stands on the left, with the grid; the
// others on the right, outwards in order, their ticks level with the first's.
struct ChartModel {
  std::vector<ChartAxis> axes;
  std::vector<ChartSeries> series;
  int firstYear = 1;

  int years() const;  // the longest series'
};

// An axis's range, 0 to ticks × step, in 万円.
struct AxisScale {
  double step;
  int ticks;
  double top() const { return step * ticks; }
};

// Where the parts of a chart fall when it is drawn in a rectangle of a paint
// device; lengths follow the device's resolution, text its fonts.
class ChartLayout {
 public:
  ChartLayout(const ChartModel& model, const QRectF& area, const QPaintDevice* device);

  const QRectF& plot() const { return plot_; }
  const std::vector<AxisScale>& scales() const { return scales_; }
  // Year index from 0; an empty rectangle or no point where the series has
  // no figure that year.
  QRectF bar(std::size_t series, int year) const;
  std::optional<QPointF> point(std::size_t series, int year) const;
  // The year whose column holds the position, if any.
  std::optional<int> yearAt(QPointF position) const;
  QRectF yearColumn(int year) const;

 private:
  friend void paintChart(QPainter& painter, const ChartModel& model, const QRectF& area, std::optional<int> marked);
  double y(int axis, double tenThousands) const;
  double centre(int year) const;

  const ChartModel& model_;
  qreal unit_;  // a pixel at 96 dpi
  QRectF area_;
  QRectF plot_;
  std::vector<AxisScale> scales_;
  // Ticks' labels, title, and room before the next axis on the right.
  qreal axisWidth(std::size_t axis) const;

  std::vector<qreal> labelWidths_;  // the widest tick label of each axis
  qreal titleHeight_ = 0;
  qreal legendTop_ = 0;
};

// Draws the chart in the rectangle: the same on a screen, a picture or paper;
// the marked year's column shaded, as under the pointer.
void paintChart(QPainter& painter, const ChartModel& model, const QRectF& area, std::optional<int> marked = {});

// The year's figures, as the tooltip shows them (rich text).
QString chartToolTip(const ChartModel& model, int year);

// The chart as a widget: the year under the pointer shaded, its figures in a
// tooltip.
class Chart : public QWidget {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent = nullptr);

  void setModel(ChartModel model);
  const ChartModel& model() const { return model_; }
  std::optional<int> markedYear() const { return marked_; }
  // The tooltip for a position in the widget; empty off the years.
  QString toolTipAt(QPointF position) const;

  QSize sizeHint() const override { return {560, 360}; }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRectF chartArea() const;
  void mark(std::optional<int> year);

  ChartModel model_;
  std::optional<int> marked_;
};

}  // namespace nomorika::ui

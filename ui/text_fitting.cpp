/*
 * Measures the text again at each smaller size until it fits.
 */
#include "ui/text_fitting.h"

#include <QFontMetrics>

namespace nomorika::ui {

QFont fittingFont(const QFont& base, const QString& text, int width) {
  constexpr double step = 0.25, smallest = 4;
  QFont font = base;
  // Shrinking never goes below 4 points, so long text may still overflow.
  while (QFontMetrics{font}.horizontalAdvance(text) > width && font.pointSizeF() - step >= smallest) {
    font.setPointSizeF(font.pointSizeF() - step);
  }
  return font;
}

}  // namespace nomorika::ui

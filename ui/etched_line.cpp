/*
 * Paints a two-pixel-high groove, a dark row above a light one, at the pixel position the caller
 * gives, and lets mouse events through to what lies beneath.
 */
#include "ui/etched_line.h"

#include <QPainter>

namespace nomorika::ui {

EtchedLine::EtchedLine(QWidget* parent, int x, int y, int width) : QWidget{parent} {
  setGeometry(x, y, width, 2);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::paintEvent(QPaintEvent*) {
  QPainter painter{this};
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 1, width() - 1, 1);
}

}  // namespace nomorika::ui

/*
 * Sets up shared fonts and icons, and recolours a widget through a copy of its palette, so its
 * other colour roles stay.
 */
#include "ui/style.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace nomorika::ui {

QFont interfaceFont(double points) {
  QFont font;
  // Yu Gothic UI and Meiryo UI come with every Japanese Windows: no optional font is needed there.
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("Yu Gothic UI"),
                    QStringLiteral("Meiryo UI"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
  // Used only when none of the families above is installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

QIcon pngIcon(const char* path) {
  QIcon icon;
  for (const char* suffix : {".png", "@2x.png"}) {
    // A file that fails to load gives a null pixmap, which addPixmap ignores.
    icon.addPixmap(QPixmap{QString::fromUtf8(path) + QString::fromUtf8(suffix), "PNG"});
  }
  return icon;
}

void setBackground(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor{colour});
  widget->setPalette(palette);
  // A child widget does not paint its Window colour by default, so without this the new colour
  // would not show.
  widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor{colour});
  widget->setPalette(palette);
}

}  // namespace nomorika::ui

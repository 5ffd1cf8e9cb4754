#include "ui/style.h"

#include <QPalette>
#include <QWidget>

namespace nomorika::ui {

QFont interfaceFont(double points) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

void setBackground(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor{colour});
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor{colour});
  widget->setPalette(palette);
}

}  // namespace nomorika::ui

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace nomorika::ui {

inline constexpr QRgb grey = qRgb(192, 192, 192);
inline constexpr QRgb navy = qRgb(0, 0, 128);
inline constexpr QRgb olive = qRgb(128, 128, 0);
inline constexpr QRgb inputBlue = qRgb(128, 128, 255);
inline constexpr QRgb resultPink = qRgb(255, 128, 128);
inline constexpr QRgb paleYellow = qRgb(255, 255, 192);
inline constexpr QRgb red = qRgb(255, 0, 0);
inline constexpr QRgb blue = qRgb(0, 0, 255);
inline constexpr QRgb white = qRgb(255, 255, 255);
inline constexpr QRgb warningRed = qRgb(0xb0, 0, 0);  // a refusal's reason, a warning line

// The interface font, "ＭＳ Ｐゴシック", with the Gothics of Windows and of
// Linux after it for systems that lack it.
QFont interfaceFont(double points);

// The picture at path + ".png", with path + "@2x.png" for high-density
// screens, read as PNG alone: a QIcon left to find the format asks every
// image plugin.
QIcon pngIcon(const char* path);

// Fills the widget's background with the colour.
void setBackground(QWidget* widget, QRgb colour);
void setTextColour(QWidget* widget, QRgb colour);

}  // namespace nomorika::ui

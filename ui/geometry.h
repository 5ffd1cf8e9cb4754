#pragma once

#include <QRect>

// Where every control stands, in twips (a twentieth of a point, 15 to a
// device-independent pixel at 96 dpi), each relative to its container.
namespace nomorika::ui {

struct TwipRect {
  int x, y, width, height;
};

constexpr int px(int twips) { return (twips + 7) / 15; }
constexpr QRect toPixels(TwipRect r) { return {px(r.x), px(r.y), px(r.width), px(r.height)}; }
constexpr QSize toPixels(int width, int height) { return {px(width), px(height)}; }

namespace layout {

// Main window
inline constexpr int clientWidth = 7065, clientHeight = 4740;
inline constexpr TwipRect tabControl{0, 0, 7080, 4750};
inline constexpr int tabRowHeight = 295;
// A page's own coordinates start under the tab row.
inline constexpr TwipRect pagePanel{120, 390 - tabRowHeight, 6855, 4260};
inline constexpr int pagePanelMarginBelow = 75;
inline constexpr TwipRect pageArea{120, 120, 4695, 3975};
inline constexpr TwipRect inputArea{120, 120, 4455, 2055};
inline constexpr TwipRect resultArea{120, 2280, 4455, 1575};
inline constexpr int captionX = 120, boxX = 1680, unitX = 3840;
inline constexpr int boxWidth = 2055, boxHeight = 375;
inline constexpr int inputRowY[] = {120, 600, 1080, 1560};
inline constexpr int resultRowY[] = {120, 600, 1080};
inline constexpr int captionBelowBox = 120;  // captions and units sit this much lower than their box
inline constexpr int buttonX = 5280, buttonWidth = 1095, buttonHeight = 375;
inline constexpr int quitButtonY = 2280, clearButtonY = 2880, runButtonY = 3480;

// About window
inline constexpr int aboutWidth = 5775, aboutHeight = 1695;
inline constexpr TwipRect aboutIcon{240, 120, 495, 495};
inline constexpr TwipRect aboutTitle{960, 180, 4335, 375};
inline constexpr TwipRect aboutVersion{840, 720, 735, 255};
inline constexpr TwipRect aboutAuthor{1680, 720, 3615, 255};
inline constexpr int aboutLineY = 1080, aboutLineLeft = 120, aboutLineRight = 5560;
inline constexpr TwipRect aboutLinkFrame{840, 1125, 3375, 450};
inline constexpr TwipRect aboutLink{360, 120, 2895, 255};
inline constexpr TwipRect aboutOk{4320, 1200, 1095, 375};

}  // namespace layout
}  // namespace nomorika::ui

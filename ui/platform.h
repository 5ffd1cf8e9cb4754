#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <functional>

namespace nomorika::ui {

// What the windows ask of the desktop, as functions that tests replace.
struct PlatformEffects {
  std::function<void()> beep = [] { QApplication::beep(); };
  std::function<void()> quit = [] { QCoreApplication::quit(); };
  std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
};

}  // namespace nomorika::ui

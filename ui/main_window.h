#pragma once

#include <QMainWindow>
#include <array>

#include "ui/platform.h"

class QTabWidget;

namespace nomorika::ui {

class CalculatorPage;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(PlatformEffects effects = {}, QWidget* parent = nullptr);

  // The page, built now if it has not been shown yet.
  CalculatorPage* page(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // 返済予定表 of the page shown, as a window of its own; a beep when its
  // method refuses the page's texts.
  void openSchedule();
  void openAbout();

  PlatformEffects effects_;
  QTabWidget* tabs_ = nullptr;
  std::array<CalculatorPage*, 3> pages_{};  // built when first shown, for a quicker start
};

}  // namespace nomorika::ui

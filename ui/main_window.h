#pragma once

#include <QMainWindow>

#include "ui/platform.h"

class QTabWidget;

namespace nomorika::ui {

class CalculatorPage;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(PlatformEffects effects = {}, QWidget* parent = nullptr);

  CalculatorPage* page(int index) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void openAbout();

  PlatformEffects effects_;
  QTabWidget* tabs_ = nullptr;
};

}  // namespace nomorika::ui

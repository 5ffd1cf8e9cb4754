#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

#include "ui/language.h"
#include "ui/platform.h"

class QMenu;
class QTabWidget;

namespace nomorika::ui {

class CalculatorPage;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(PlatformEffects effects = {}, QWidget* parent = nullptr);

  // The page, built now if it has not been shown yet.
  CalculatorPage* page(int index);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct MenuItem {
    QAction* action;
    const char* caption;
    const char* tip;  // none for バージョン情報, which has no shortcut to name
  };

  // 言語: 日本語 and English, the one in use checked; a choice switches every window and is remembered.
  void addLanguageMenu();
  void chooseLanguage(Language language);
  void retranslate();
  void fitTabs();
  // 返済予定表 of the page shown, as a window of its own; a beep when its
  // method refuses the page's texts.
  void openSchedule();
  void openAbout();
  // 借入可能額, one window at a time: opened again, it comes to the front.
  void openBorrowingLimit();
  // 比較・借り換え, one window at a time, its first offer from the page shown when it opens.
  void openCompare();
  // 開く…: a 返済予定表 window for a saved schedule, the 比較・借り換え window for a saved comparison.
  void openPlanFile();
  // The page's amount, term and rate; nothing from the add-on page, whose loans the comparison does not take.
  LoanSnapshot compareStart();
  // Beside the calculator or under it, where the screen has room, so that neither hides the other.
  void placeBeside(QWidget* window);
  // A loan from it onto the 元利均等 page, computed there.
  void calculateLoan(const LoanSnapshot& loan);

  PlatformEffects effects_;
  QTabWidget* tabs_ = nullptr;
  std::vector<MenuItem> menuItems_;
  QMenu* languageMenu_ = nullptr;
  std::array<CalculatorPage*, 3> pages_{};  // built when first shown, for a quicker start
  QPointer<QWidget> borrowingLimit_;
  QPointer<QWidget> compare_;
};

}  // namespace nomorika::ui

#pragma once

#include <QDialog>
#include <QUrl>

#include "ui/platform.h"

class QFrame;
class QLabel;

namespace nomorika::ui {

// The version, the author line and a link to the home page. It gives its
// owner, which disables itself to open it, back on every way out.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow(QWidget* owner, const PlatformEffects& effects, QUrl homePage);

  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void openHomePage();
  void retranslate();

  QWidget* owner_;
  PlatformEffects effects_;  // a copy: no tie to the owner's lifetime
  QUrl homePage_;
  QFrame* linkFrame_ = nullptr;
  QLabel* link_ = nullptr;
  QLabel* author_ = nullptr;
};

// The home page the link opens; a build setting.
QUrl homePageUrl();

// The pointing hand shown over the link.
QCursor linkCursor();

}  // namespace nomorika::ui

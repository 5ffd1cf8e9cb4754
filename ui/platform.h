#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <functional>

namespace nomorika::ui {

// What the windows ask of the desktop, as functions that tests replace.
struct PlatformEffects {
  std::function<void()> beep = [] { QApplication::beep(); };
  std::function<void()> quit = [] { QCoreApplication::quit(); };
  std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // Where to save, asked in a save dialogue; empty when the user cancels.
  std::function<QString(QWidget*, const QString& caption, const QString& suggestedPath, const QString& filter)>
      chooseSavePath = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
      };
  // Sets up the printer in the print dialogue; false when the user cancels.
  std::function<bool(QPrinter&, QWidget*)> choosePrinter = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog{&printer, parent};
    return dialog.exec() == QDialog::Accepted;
  };
  std::function<void(QWidget*, const QString& message)> warn = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("返済予定表"), message);
  };
};

}  // namespace nomorika::ui

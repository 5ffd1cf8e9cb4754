#pragma once

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "ui/entry_field.h"
#include "ui/schedule/schedule_table_model.h"
#include "ui/schedule/schedule_window.h"

namespace nomorika::test {

// A schedule window whose beeps, save paths and warnings are the test's.
struct ScheduleFixture {
  int beeps = 0;
  QString savePath;   // what the save dialogue answers; empty: cancelled
  QString openPath;   // what the open dialogue answers; empty: cancelled
  QString printPath;  // the print dialogue's choice: a PDF file here; empty: cancelled
  QStringList warnings;
  QStringList asked;  // each dialogue's caption, suggested file (save) or folder (open), and filter
  std::function<void(QPrinter&)> printTo;  // or a printer set up otherwise
  ui::ScheduleWindow window;

  explicit ScheduleFixture(ui::LoanSnapshot loan) : window{std::move(loan), effects()} {}

  ui::PlatformEffects effects() {
    ui::PlatformEffects effects;
    effects.beep = [this] { ++beeps; };
    effects.chooseSavePath = [this](QWidget*, const QString& caption, const QString& suggested, const QString& filter) {
      asked = {caption, suggested, filter};
      return savePath;
    };
    effects.chooseOpenPath = [this](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
      asked = {caption, folder, filter};
      return openPath;
    };
    effects.choosePrinter = [this](QPrinter& printer, QWidget*) {
      if (printTo) {
        printTo(printer);
      } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
      }
      return printTo || !printPath.isEmpty();
    };
    effects.warn = [this](QWidget*, const QString& message) { warnings << message; };
    return effects;
  }
  template <typename T>
  T* find(const char* name) {
    auto* child = window.findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no %s in the schedule window", name);
    return child;
  }
  QString cell(int row, int column) { return window.model()->index(row, column).data().toString(); }
  // A row added in the 金利の変化 panel: from payment `from`, the annual rate `rate`.
  void addRateChange(int from, const QString& rate) {
    QTest::mouseClick(find<QPushButton>("RateChangeAdd"), Qt::LeftButton);
    QWidget* row = window.findChildren<QWidget*>(QStringLiteral("RateChangeRow")).back();
    row->findChild<QSpinBox*>()->setValue(from);
    row->findChild<ui::EntryField*>()->setText(rate);
  }
};

inline QByteArray readAll(const QString& path) {
  QFile file{path};
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile file{path};
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline const ui::LoanSnapshot mortgage{Method::EqualInstallment, "30,000,000", "", "30", "3"};

}  // namespace nomorika::test

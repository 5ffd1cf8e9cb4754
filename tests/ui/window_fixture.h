/*
 * Runs a real main window for tests, with its outside effects routed to callbacks that record them
 * in plain fields. A test drives the controls through the names in pageNames, then compares the
 * recorded counts and the label texts. Every lookup goes through find, which has pages 0 to 2
 * built first, so the helpers need no set order.
 */
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ui/budget/borrowing_limit_window.h"
#include "ui/entry_field.h"
#include "ui/main_window.h"
#include "ui/result_figure.h"
#include "ui/schedule/schedule_window.h"

namespace nomorika::test {

struct PageNames {
  QStringList fields;
  QStringList results;
  QString run, clear, quit;
};

// Indexed by page number, 0 to 2: results(1) reads hensaigaku2, hensaigakuSaigo2 and hensaigakuS2.
inline const PageNames pageNames[] = {
    {{"txtMoney", "txtMoneyB", "txtYear", "txtRate"},
     {"hensaigaku", "hensaigakuB", "hensaigakuS"},
     "Command1",
     "Command2",
     "Command3"},
    {{"txtMoney2", "txtYear2", "txtRate2"},
     {"hensaigaku2", "hensaigakuSaigo2", "hensaigakuS2"},
     "Command4",
     "Command5",
     "Command6"},
    {{"txtMoney3", "txtMoneyB3", "txtYear3", "txtRate3"},
     {"hensaigaku3", "hensaigakuB3", "hensaigakuS3"},
     "Command7",
     "Command8",
     "Command9"},
};

// A main window whose beeps, quits and opened addresses are counted instead
// of made.
struct Fixture {
  int beeps = 0;
  int quits = 0;
  QList<QUrl> opened;
  QList<ui::Language> remembered;
  // The answer given to openUrl; with false the address is still recorded, but the caller sees the
  // opening fail.
  bool browserAnswers = true;
  // Declared last, so the fields its callbacks write to exist before the window is built and
  // outlive it.
  ui::MainWindow window{effects()};

  ui::PlatformEffects effects() {
    ui::PlatformEffects counted;
    counted.beep = [this] { ++beeps; };
    counted.quit = [this] { ++quits; };
    counted.rememberLanguage = [this](ui::Language language) { remembered << language; };
    counted.openUrl = [this](const QUrl& url) {
      opened << url;
      return browserAnswers;
    };
    return counted;
  }

  // Finds a control by name, on whichever page: every page is built first.
  template <typename T>
  T* find(const QString& name) {
    for (int page = 0; page < 3; ++page) window.page(page);
    auto* child = window.findChild<T*>(name);
    if (!child) qFatal("no control named %s", qPrintable(name));
    return child;
  }
  ui::EntryField* field(const QString& name) { return find<ui::EntryField>(name); }
  QLabel* label(const QString& name) { return find<QLabel>(name); }
  void click(const QString& button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

  // Types each text into its field, as keys.
  void type(const QStringList& names, const QStringList& texts) {
    // Pairs by index, so texts needs an entry for each name; nothing here empties a field first.
    for (int i = 0; i < names.size(); ++i) {
      field(names[i])->setFocus();
      QTest::keyClicks(field(names[i]), texts[i]);
    }
  }
  QStringList results(int page) {
    QStringList shown;
    for (const QString& name : pageNames[page].results) shown << label(name)->text();
    return shown;
  }
  QStringList allTexts() {
    QStringList texts;
    // Page by page, fields before results, so page 1 starts at index 7, after four fields and
    // three results.
    for (const auto& names : pageNames) {
      for (const QString& name : names.fields) texts << field(name)->text();
      for (const QString& name : names.results) texts << label(name)->text();
    }
    return texts;
  }
};

}  // namespace nomorika::test

#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/application.h"

// A Qt Test main on the offscreen platform, each run with a private runtime
// directory (mode 0700), so tests need no display and leave nothing behind.
#define NOMORIKA_OFFSCREEN_TEST_MAIN(TestClass)                                                 \
  int main(int argc, char** argv) {                                                             \
    QTemporaryDir runtimeDir;                                                                   \
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());                                \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app{argc, argv};                                                               \
    nomorika::ui::installJapaneseTranslations(app);                                             \
    TestClass test;                                                                             \
    return QTest::qExec(&test, argc, argv);                                                     \
  }

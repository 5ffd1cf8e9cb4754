#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/application.h"
#include "ui/language.h"

// A Qt Test main on the offscreen platform, each run with a private runtime
// directory (mode 0700), so tests need no display and leave nothing behind.
#define NOMORIKA_OFFSCREEN_TEST_MAIN(TestClass)                                                 \
  int main(int argc, char** argv) {                                                             \
    QTemporaryDir runtimeDir;                                                                   \
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());                                \
    qputenv("XDG_CONFIG_HOME", runtimeDir.path().toLocal8Bit()); /* settings go nowhere real */ \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app{argc, argv};                                                               \
    nomorika::ui::Translations::of(app).use(nomorika::ui::Language::Japanese);                  \
    TestClass test;                                                                             \
    return QTest::qExec(&test, argc, argv);                                                     \
  }

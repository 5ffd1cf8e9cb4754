// Keystrokes into an amount field and building the main window, each beside
// the same work on plain Qt widgets, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "ui/entry_field.h"
#include "ui/main_window.h"

namespace {

// One digit typed and taken back, each keystroke repainted.
void typeAndTakeBack(benchmark::State& state, QLineEdit& field) {
  field.show();
  QTest::keyClicks(&field, "123456789");
  for (auto _ : state) {
    QTest::keyClick(&field, Qt::Key_1);
    field.repaint();
    QTest::keyClick(&field, Qt::Key_Backspace);
    field.repaint();
  }
  state.SetItemsProcessed(2 * state.iterations());  // keystrokes
}

void KeystrokeAmountField(benchmark::State& state) {
  nomorika::ui::EntryField field{nomorika::ui::EntryField::Kind::Amount};
  typeAndTakeBack(state, field);
}

void KeystrokeBareLineEdit(benchmark::State& state) {
  QLineEdit field;
  field.setMaxLength(13);
  typeAndTakeBack(state, field);
}

template <typename Window>
void buildAndShow(benchmark::State& state) {
  for (auto _ : state) {
    Window window;
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
  }
}

void MainWindowBuildAndShow(benchmark::State& state) { buildAndShow<nomorika::ui::MainWindow>(state); }
void BareMainWindowBuildAndShow(benchmark::State& state) { buildAndShow<QMainWindow>(state); }

BENCHMARK(KeystrokeAmountField);
BENCHMARK(KeystrokeBareLineEdit);
BENCHMARK(MainWindowBuildAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BareMainWindowBuildAndShow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform warns on every window shown.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app{argc, argv};
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Keystrokes into an amount field and building the main window, each beside
// the same work on plain Qt widgets, the 返済予定表 window's opening and
// switches on its longest schedule, the chart's painting, and the 借入可能額
// window's opening and keystrokes, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "ui/budget/borrowing_limit_window.h"
#include "ui/chart/chart.h"
#include "ui/entry_field.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/schedule/prepayment_panel.h"
#include "ui/schedule/schedule_chart.h"
#include "ui/schedule/schedule_window.h"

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

// The longest schedule: 99 years, 1,188 rows.
const nomorika::ui::LoanSnapshot longest{nomorika::Method::EqualInstallment, "9,999,999,999", "", "99", "100"};

void ScheduleWindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    nomorika::ui::ScheduleWindow window{longest, {}};
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
  }
}

// Each switch recomputes the schedule, the table and the chart, and repaints.
template <typename Switch>
void scheduleSwitch(benchmark::State& state, Switch flip) {
  nomorika::ui::ScheduleWindow window{longest, {}};
  window.show();
  QCoreApplication::processEvents();
  bool on = false;
  for (auto _ : state) {
    flip(window, on = !on);
    window.repaint();
  }
}

void ScheduleSwitchRounding(benchmark::State& state) {
  scheduleSwitch(state, [](nomorika::ui::ScheduleWindow& w, bool on) {
    w.setRounding(on ? nomorika::Rounding::Down : nomorika::Rounding::HalfUp);
  });
}
void ScheduleSwitchView(benchmark::State& state) {
  scheduleSwitch(state, [](nomorika::ui::ScheduleWindow& w, bool on) { w.setYearly(on); });
}
void ScheduleSwitchPrepayment(benchmark::State& state) {
  scheduleSwitch(state, [](nomorika::ui::ScheduleWindow& w, bool on) {
    auto* panel = w.prepaymentPanel();
    panel->findChild<QSpinBox*>(QStringLiteral("PrepaymentAfter"))->setValue(12);
    panel->findChild<QLineEdit*>(QStringLiteral("PrepaymentAmount"))
        ->setText(on ? QStringLiteral("1000000") : QString{});
    if (on) {
      panel->onCalculate();
    } else {
      panel->onCancel();
    }
  });
}

// The chart of the longest schedule painted whole, as the window's chart is at
// its default size, on a usual and on a high-density screen.
void Chart99YearsPaint(benchmark::State& state) {
  const qreal pixelRatio = static_cast<qreal>(state.range(0));
  nomorika::ui::ChartModel model =
      nomorika::ui::scheduleChartModel(nomorika::ui::yearlyRows(*longest.schedule(nomorika::Rounding::HalfUp)));
  QImage image{QSize{520, 320} * pixelRatio, QImage::Format_ARGB32_Premultiplied};
  image.setDevicePixelRatio(pixelRatio);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter{&image};
    nomorika::ui::paintChart(painter, model, QRectF{0, 0, 520, 320});
  }
}

void BorrowingLimitWindowOpen(benchmark::State& state) {
  for (auto _ : state) {
    nomorika::ui::BorrowingLimitWindow window{{}, {}};
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
  }
}

// Each keystroke recomputes the limit and the rate table's eight, and repaints.
void BorrowingLimitKeystroke(benchmark::State& state) {
  nomorika::ui::BorrowingLimitWindow window{{}, {}};
  window.show();
  QCoreApplication::processEvents();
  auto* income = window.findChild<QLineEdit*>(QStringLiteral("Income"));
  QTest::keyClicks(income, "600000");
  for (auto _ : state) {
    QTest::keyClick(income, Qt::Key_1);
    window.repaint();
    QTest::keyClick(income, Qt::Key_Backspace);
    window.repaint();
  }
  state.SetItemsProcessed(2 * state.iterations());  // keystrokes
}

BENCHMARK(KeystrokeAmountField);
BENCHMARK(KeystrokeBareLineEdit);
BENCHMARK(MainWindowBuildAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BareMainWindowBuildAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleSwitchRounding)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleSwitchView)->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleSwitchPrepayment)->Unit(benchmark::kMillisecond);
BENCHMARK(Chart99YearsPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// What choosing the language adds to a start in Japanese: the settings read, the locale asked,
// Qt's Japanese loaded (which a start without the choice loads too).
void LanguageAtStart(benchmark::State& state) {
  auto& translations = nomorika::ui::Translations::of(*QCoreApplication::instance());
  for (auto _ : state) {
    translations.use(
        nomorika::ui::startingLanguage(nomorika::ui::rememberedLanguage(), QLocale::system().uiLanguages()));
  }
}

BENCHMARK(LanguageAtStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BorrowingLimitWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BorrowingLimitKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform warns on every window shown.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", runtimeDir.path().toLocal8Bit());
  qputenv("LANGUAGE", "ja");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app{argc, argv};
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

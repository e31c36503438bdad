// The hot paths of the workbench through the real main window offscreen: choosing a title in
// a list (without the picture effect's pauses) and the recompute after one keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>

#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

namespace {

struct Program {
  QTemporaryDir directory;
  testing_support::FakeServices services;
  driver::MainWindowTarget target{services.messages};
  driver::Driver driver{target};

  Program() { services.sound.file_exists = false; }
};

Program& program() {
  static Program* p = [] {
    QDir::setCurrent(QDir::tempPath());
    auto* made = new Program;
    QDir::setCurrent(made->directory.path());
    return made;
  }();
  return *p;
}

void ListChoice(benchmark::State& state) {
  Program& p = program();
  for (auto _ : state) {
    p.driver.execute("choose Physik \"Mechanik - Kraft - Gravitationskraft\"");
    benchmark::DoNotOptimize(p.target.workbench().picture_id);
  }
}
BENCHMARK(ListChoice)->Unit(benchmark::kMillisecond);

void KeystrokeRecompute(benchmark::State& state) {
  Program& p = program();
  p.driver.execute("choose Mathematik \"Zinsrechnung - Zinseszinsformel\"");
  p.driver.execute("type 1 \"1000\"");
  p.driver.execute("type 2 \"5\"");
  QWidget* box = p.target.form().textb_parameter[2]->widget();
  bool typed = false;
  for (auto _ : state) {
    // A digit typed, then taken back: every iteration is one keystroke and one recompute.
    QKeyEvent key = typed ? QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"))
                          : QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(box, &key);
    typed = !typed;
  }
}
BENCHMARK(KeystrokeRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

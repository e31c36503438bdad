// The hot paths of the workbench through the real main window offscreen, in a folder with a
// settings file and a full history as a user has them: choosing a title in a list (without
// the picture effect's pauses), the recompute after one keystroke, and the first choice on a
// history of 128,000 sections.
//
// Run with "--keystrokes N" it only types N computing keystrokes between two marks written
// to standard error, for counting the system calls of the input path (keystroke_syscalls.sh).
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <utime.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/history.h"
#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

namespace {

void write_file(const char* name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
  // Older than the file system clock's step: the settings are read once and then held.
  const utimbuf old{1'600'000'000, 1'600'000'000};
  utime(name, &old);
}

std::string full_history() {
  std::string text;
  for (int i = 1; i <= 20; ++i)
    text += "[" + std::to_string(i) +
            "]\nParameter3=5\nParameter2=10\nParameter1=1000\nOButton=1\nName=Zinsrechnung - Zinseszinsformel\nGruppe=1\n\n";
  return text;
}

struct Program {
  QTemporaryDir directory;
  testing_support::FakeServices services;
  std::unique_ptr<driver::MainWindowTarget> target;
  std::unique_ptr<driver::Driver> driver;

  Program() {
    services.sound.file_exists = false;
    QDir::setCurrent(directory.path());
    write_file("qv.ini", "[KOMMA]\nergebnis=2\nparameter=2\n\n[SOUND]\neffekt=1\n\n[COLOR]\ncolor=1\n");
    write_file("qv_log.log", full_history());
    target = std::make_unique<driver::MainWindowTarget>(services.messages);
    driver = std::make_unique<driver::Driver>(*target);
  }
};

Program& program() {
  static Program* p = new Program;
  return *p;
}

// A box that holds "1" and, in turn, takes a "2" and loses it again: every keystroke
// changes a complete set of inputs and computes.
class Keystrokes {
 public:
  explicit Keystrokes(Program& p) {
    p.driver->execute("choose Mathematik \"Zinsrechnung - Zinseszinsformel\"");
    p.driver->execute("type 1 \"1000\"");
    p.driver->execute("type 2 \"5\"");
    p.driver->execute("type 3 \"1\"");
    box_ = p.target->form().textb_parameter[2]->widget();
  }
  void next() {
    QKeyEvent key = typed_ ? QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"))
                           : QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(box_, &key);
    typed_ = !typed_;
  }

 private:
  QWidget* box_ = nullptr;
  bool typed_ = false;
};

void ListChoice(benchmark::State& state) {
  Program& p = program();
  for (auto _ : state) {
    p.driver->execute("choose Physik \"Mechanik - Kraft - Gravitationskraft\"");
    benchmark::DoNotOptimize(p.target->workbench().picture_id);
  }
}
BENCHMARK(ListChoice)->Unit(benchmark::kMillisecond);

void KeystrokeRecompute(benchmark::State& state) {
  Program& p = program();
  Keystrokes keys(p);
  std::vector<double> us;
  us.reserve(100000);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    keys.next();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  p.target->form().history().flush();
}
BENCHMARK(KeystrokeRecompute)->Unit(benchmark::kMicrosecond);

// The first choice on a history of 128,000 sections, each a section line alone (just under
// the largest history file the program reads): it counts them, drops all but 19 and appends.
void FirstChoiceOnAHugeHistory(benchmark::State& state) {
  Program& p = program();
  std::string sections;
  for (int i = 1; i <= 128000; ++i) sections += "[" + std::to_string(i) + "]\n";
  for (auto _ : state) {
    state.PauseTiming();
    write_file("qv_log.log", sections);
    state.ResumeTiming();
    p.driver->execute("choose Mathematik \"Zinsrechnung - Zinseszinsformel\"");
  }
}
BENCHMARK(FirstChoiceOnAHugeHistory)->Unit(benchmark::kMillisecond)->Iterations(5);

int type_keystrokes(int n) {
  Program& p = program();
  Keystrokes keys(p);
  keys.next();
  keys.next();
  std::fputs("keystrokes begin\n", stderr);
  for (int i = 0; i < n; ++i) {
    keys.next();
    // A fast typist's pace, with the event loop running between keys as in the program, so
    // that the history's deferred writes happen meanwhile.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fputs("keystrokes end\n", stderr);
  p.target->form().history().flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  if (argc == 3 && std::string_view(argv[1]) == "--keystrokes") return type_keystrokes(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The hot paths of the workbench through the real main window offscreen, in a folder with a
// settings file and a full history as a user has them: choosing a title in a list (without
// the picture effect's pauses), the recompute after one keystroke, and the first choice on a
// history of 128,000 sections.
//
// Run with "--keystrokes N" it only types N computing keystrokes between two marks written
// to standard error, for counting the system calls of the input path (keystroke_syscalls.sh).
// Every run checks what the window computes; a wrong answer ends it with status 1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/history.h"
#include "app/settings.h"
#include "store/ini_store.h"
#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

namespace {

const char* const interest = "Zinsrechnung - Zinseszinsformel";

void write_file(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// A wrong answer of the window is no measurement: the run ends.
void expect(const std::string& shown, const std::string& wanted, const char* what) {
  if (shown == wanted) return;
  std::fprintf(stderr, "FAIL: %s: \"%s\" instead of \"%s\"\n", what, shown.c_str(), wanted.c_str());
  std::exit(1);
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
    // A user types long after the settings were last saved: the cache holds them from its
    // next read on, however soon the first key follows the writes above.
    target->form().settings().set_clock([] {
      timespec now{};
      ::clock_gettime(CLOCK_REALTIME, &now);
      now.tv_sec += 3600;
      return now;
    });
  }
  // Runs a command that answers nothing, as choose and type do when they work.
  void run(const std::string& command) { expect(driver->execute(command), "", command.c_str()); }
  std::string result() const { return target->form().textb_ergebnis->text(); }
};

Program& program() {
  static Program* p = new Program;
  return *p;
}

// 1000 EUR at 5 % over the years in box 3, which holds "1" and, in turn, takes a "2" and
// loses it again: every keystroke changes a complete set of inputs and computes.
class Keystrokes {
 public:
  explicit Keystrokes(Program& p) : program_(p) {
    p.run(std::string("choose Mathematik \"") + interest + "\"");
    p.run("type 1 \"1000\"");
    p.run("type 2 \"5\"");
    p.run("type 3 \"1\"");
    expect(p.result(), "1050,00", "1000 EUR at 5 % over one year");
    box_ = p.target->form().textb_parameter[2]->widget();
  }
  void next() {
    QKeyEvent key = typed_ ? QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"))
                           : QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QApplication::sendEvent(box_, &key);
    typed_ = !typed_;
  }
  // The result of the last keystroke, read from the window without touching a file.
  void check() const {
    expect(program_.result(), typed_ ? "1795,86" : "1050,00", typed_ ? "over 12 years" : "over one year");
  }

 private:
  Program& program_;
  QWidget* box_ = nullptr;
  bool typed_ = false;
};

void ListChoice(benchmark::State& state) {
  Program& p = program();
  for (auto _ : state) {
    p.run("choose Physik \"Mechanik - Kraft - Gravitationskraft\"");
    benchmark::DoNotOptimize(p.target->workbench().picture_id);
  }
  expect(p.target->workbench().picture_id, "p_7_1", "the picture of the gravitational force");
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
    keys.check();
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
    p.run(std::string("choose Mathematik \"") + interest + "\"");
    state.PauseTiming();
    expect(std::to_string(p.target->form().history().count()), "20", "entries after the first choice");
    expect(std::to_string(p.target->form().history().index()), "20", "the new entry's number");
    // The entry is written in the background; the next round starts from the huge file again.
    p.target->form().history().wait_for_background();
    state.ResumeTiming();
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
    keys.check();
    // A fast typist's pace, with the event loop running between keys as in the program, so
    // that the history's deferred writes happen meanwhile.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::fputs("keystrokes end\n", stderr);
  p.target->form().history().flush();
  // The keys typed last reached the history.
  const std::string typed = store::ini_read("qv_log.log", store::history_section(p.target->form().history().index()),
                                          "Parameter3=");
  expect(typed, n % 2 == 0 ? "1" : "12", "box 3 in the history");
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

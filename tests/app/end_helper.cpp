// Runs the program as main() does, in the folder given, with recording services:
//
//   end_helper DIR [--typed FIRST SECOND] [--stall-save] [--choose-nothing]
//
// Once the window is up it chooses "Kaufmännisches Rechnen - Prozentrechnung", types 123
// and 5 (or FIRST and SECOND) into its two boxes and prints "ready"; when its message loop
// has ended it prints "ending". The history keeps typed inputs in memory for an hour here, so
// only the program's end can bring them to the file; another instance's lock is waited for
// half a second at the end. The end test starts it as a process of its own and ends it as a
// desktop would.
//
// --stall-save: the first save to reach its rename waits there, holding its file's lock,
// until a byte comes on standard input, as an instance hung in its save; "ready" waits for it.
// --choose-nothing: nothing is chosen; "ready" comes once the window's work after its first
// paint (merging what ended instances kept aside) is handed to the history's writer.

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "app/application.h"
#include "app/main_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "platform/list_box.h"
#include "store/file_lock.h"
#include "store/history_file.h"
#include "store/text_file.h"
#include "tests/support/fake_services.h"

namespace {

struct Options {
  const char* folder = nullptr;
  const char* typed[2] = {"123", "5"};
  bool stall_save = false;
  bool choose = true;
};

std::optional<Options> options_of(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options o;
  o.folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--typed" && i + 2 < argc) {
      o.typed[0] = argv[++i];
      o.typed[1] = argv[++i];
    } else if (a == "--stall-save") {
      o.stall_save = true;
    } else if (a == "--choose-nothing") {
      o.choose = false;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// What has to happen before "ready"; the window's thread and the writer's may each do a part.
std::atomic<int> awaited{1};

void one_done() {
  if (--awaited != 0) return;
  std::puts("ready");
  std::fflush(stdout);
}

bool stall_first_rename(store::SaveStep s) {
  static std::atomic<bool> stalled{false};
  if (s != store::SaveStep::rename || stalled.exchange(true)) return true;
  one_done();
  char byte = 0;
  while (::read(0, &byte, 1) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before the toolkit takes its own arguments out.
  const std::optional<Options> options = options_of(argc, argv);
  if (!options) return 2;
  QApplication qt(argc, argv);
  if (!QDir::setCurrent(QString::fromLocal8Bit(options->folder))) return 2;
  testing_support::FakeServices services;
  services.sound.file_exists = false;
  store::set_history_write_delay(std::chrono::hours(1));
  store::set_lock_patience({std::chrono::milliseconds(5), std::chrono::milliseconds(500)});
  if (options->stall_save) {
    awaited = 2;
    store::set_save_step_hook(stall_first_rename);
  }
  QObject::connect(&qt, &QCoreApplication::aboutToQuit, [] {
    std::puts("ending");
    std::fflush(stdout);
  });
  QTimer::singleShot(0, [&options] {
    app::Form1_Quintor* form = app::main_form;
    if (!form) return;
    if (!options->choose) {
      std::function<void()> start = std::exchange(form->after_first_paint, nullptr);
      if (start) {
        form->after_first_paint = [start] {
          start();
          one_done();
        };
      } else {
        // Already queued by the first paint: this follows it.
        QTimer::singleShot(0, one_done);
      }
      return;
    }
    platform::ListBox& list = form->subject_list(app::mathematik);
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i) == txt("Kaufmännisches Rechnen - Prozentrechnung")) list.select(i);
    form->select_formula(app::mathematik);
    QTest::keyClicks(form->textb_parameter[0]->widget(), QString::fromLocal8Bit(options->typed[0]));
    QTest::keyClicks(form->textb_parameter[1]->widget(), QString::fromLocal8Bit(options->typed[1]));
    one_done();
  });
  app::ApplicationClass application;
  return application.run();
}

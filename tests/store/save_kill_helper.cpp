// Saves a text into a file and ends itself with SIGKILL at the given step of the save:
//
//   save_kill_helper FILE TEXT_FILE STEP   kill at the STEP-th step (0: never); prints the
//                                          number of steps the save took
//   save_kill_helper FILE TEXT_A TEXT_B    saves A and B in turn until it is killed
//   save_kill_helper FILE TEXT_FILE locked saves TEXT's first line as the key line "k=..." of
//                                          section [A], under the file's lock, as the settings
//                                          are saved; exit status 0 when saved
//
// The kill test starts it as a process of its own.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "store/ini_store.h"
#include "store/text_file.h"

namespace {

std::string contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// In the sanitizer build: the leak check at the end needs /proc, which one test takes away,
// and the sanitizer reads its options from /proc as well, so they are set here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string file = argv[1];
  const std::string text = contents(argv[2]);
  const char* third = argv[3];
  if (std::string(third) == "locked") {
    const std::string value = text.substr(0, text.find('\n'));
    return store::ini_write(file, "[A]", "k=" + value) ? 0 : 1;
  }
  if (third[0] >= '0' && third[0] <= '9') {
    const int kill_at = std::atoi(third);
    int steps = 0;
    store::set_save_step_hook([&](store::SaveStep) {
      if (++steps == kill_at) std::raise(SIGKILL);
      return true;
    });
    const bool saved = store::write_text_file(file, text);
    std::printf("%d\n", steps);
    return saved ? 0 : 1;
  }
  const std::string other = contents(third);
  for (bool first = true;; first = !first)
    if (!store::write_text_file(file, first ? text : other)) return 1;
}

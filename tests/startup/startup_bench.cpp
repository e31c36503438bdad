// Start-up benchmark: starts the program and the bare Qt window in turn on the X display of
// $DISPLAY and measures each from the process start to its first top-level window being
// mapped. Prints the median of each and their ratio.
//
//   startup_bench PROGRAM BARE_WINDOW [RUNS] [DATA_DIR]
//
// Run it without a window manager: a manager reparents the window into a frame of its own.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Display {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
};

Display open_display() {
  Display d;
  int screen_number = 0;
  d.connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(d.connection)) return {};
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  d.root = it.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(d.connection);
  return d;
}

struct Start {
  double ms = -1;          // to the window mapped
  double cpu_ms = 0;       // of the main thread until then: less swayed by a busy machine
  int shared_objects = 0;  // mapped at that moment
  long resident_kb = 0;
};

// The shared objects a process has mapped, and its resident memory.
void look_at(pid_t pid, Start& s) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> objects;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) objects.insert(line.substr(slash));
  }
  s.shared_objects = static_cast<int>(objects.size());
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long cpu_ns = 0;
  schedstat >> cpu_ns;
  s.cpu_ms = static_cast<double>(cpu_ns) / 1e6;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) s.resident_kb = std::atol(line.c_str() + 6);
}

// Milliseconds from the start of the program to the mapping of its first top-level window;
// negative when it exits or takes longer than 20 s.
Start time_to_window(const Display& d, const std::string& program, const std::filesystem::path& dir) {
  std::error_code ignored;
  std::filesystem::current_path(dir, ignored);
  const char* argv[] = {program.c_str(), nullptr};
  // The toolkit's warnings about the display's missing session services go nowhere.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Start s;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return s;
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  const int fd = xcb_get_file_descriptor(d.connection);
  while (Clock::now() < deadline) {
    xcb_generic_event_t* e = xcb_poll_for_event(d.connection);
    if (!e) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) return s;
      fd_set read;
      FD_ZERO(&read);
      FD_SET(fd, &read);
      timeval wait{0, 2000};
      select(fd + 1, &read, nullptr, nullptr, &wait);
      continue;
    }
    const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
    std::free(e);
    if (mapped) {
      s.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      look_at(pid, s);
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  // Drop what the window's end reported.
  free(xcb_get_input_focus_reply(d.connection, xcb_get_input_focus(d.connection), nullptr));
  while (xcb_generic_event_t* e = xcb_poll_for_event(d.connection)) std::free(e);
  return s;
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Series {
  std::vector<double> ms;
  std::vector<double> cpu_ms;
  std::vector<int> objects;
  std::vector<long> resident_kb;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench PROGRAM BARE_WINDOW [RUNS] [DATA_DIR]\n");
    return 2;
  }
  const std::string program = std::filesystem::absolute(argv[1]);
  const std::string bare = std::filesystem::absolute(argv[2]);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  const Display d = open_display();
  if (!d.connection) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  // A working directory as the run script prepares it: the sound and the pages, no settings.
  char pattern[] = "/tmp/quintor-startup-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  if (argc > 4)
    std::filesystem::copy(argv[4], dir, std::filesystem::copy_options::recursive |
                                            std::filesystem::copy_options::overwrite_existing);

  Series quintor, reference;
  // One start of each first, unmeasured: the files come into the page cache.
  (void)time_to_window(d, program, dir);
  (void)time_to_window(d, bare, dir);
  for (int i = 0; i < runs; ++i) {
    for (bool ours : {true, false}) {
      const Start s = time_to_window(d, ours ? program : bare, dir);
      if (s.ms < 0) {
        std::fprintf(stderr, "%s showed no window\n", ours ? "the program" : "the bare window");
        return 1;
      }
      Series& series = ours ? quintor : reference;
      series.ms.push_back(s.ms);
      series.cpu_ms.push_back(s.cpu_ms);
      series.objects.push_back(s.shared_objects);
      series.resident_kb.push_back(s.resident_kb);
    }
  }
  std::filesystem::remove_all(dir);
  const double q = median(quintor.ms), b = median(reference.ms);
  const double qc = median(quintor.cpu_ms), bc = median(reference.cpu_ms);
  std::printf("start-up to the window mapped, median of %d starts each (processor time of the main thread,\n"
              "shared objects and resident memory at that moment):\n", runs);
  std::printf("  bare Qt window  %7.1f ms  %7.1f ms cpu  %3d objects  %6.1f MB\n", b, bc, median(reference.objects),
              static_cast<double>(median(reference.resident_kb)) / 1024);
  std::printf("  Quintor         %7.1f ms  %7.1f ms cpu  %3d objects  %6.1f MB\n", q, qc, median(quintor.objects),
              static_cast<double>(median(quintor.resident_kb)) / 1024);
  std::printf("  ratio           %7.2f     %7.2f\n", q / b, qc / bc);
  return 0;
}

// The program ended from outside, as a desktop ends it: a signal (logging out, kill, Ctrl+C in
// a terminal) or the display connection breaking. Typed inputs that only the end writes reach
// the history either way, and a signal ends the program as closing its window does.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/application.h"
#include "store/history_entries.h"
#include "store/ini_store.h"
#include "tests/app/app_test_support.h"
#include "tests/store/child_process.h"
#include "tests/store/save_hooks.h"

namespace {

using store_test::first_line;
using app_test::read_file;
using store_test::start_piped_child;

// The process's wait status; a process that has not ended after a minute is killed.
int wait_for(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 6000; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  ADD_FAILURE() << "the program did not end";
  return status;
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

bool closed_normally(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == app::exit_closed; }

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The files of entries that ended instances kept aside, waiting or being merged.
std::vector<std::string> kept_files() { return store_test::kept_files("qv_log.log"); }

// Starts the program without choosing anything and ends it once its window is up: what
// ended instances kept aside is merged by then.
void start_and_end(const std::string& folder) {
  const store_test::PipedChild p =
      start_piped_child({{QUINTOR_END_HELPER, folder, "--choose-nothing"}, {"QT_QPA_PLATFORM=offscreen"}});
  ASSERT_GT(p.pid, 0);
  const std::string line = first_line(p.out);
  kill(p.pid, SIGTERM);
  const int status = wait_for(p.pid);
  close(p.out);
  EXPECT_EQ(line, "ready");
  EXPECT_TRUE(closed_normally(status)) << describe(status);
}

class EndedFromOutside : public app_test::ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndedFromOutside, EndsAsClosingTheWindowDoesAndKeepsTheInputs) {
  const store_test::PipedChild p = start_piped_child({{QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=offscreen"}});
  ASSERT_GT(p.pid, 0);
  ASSERT_EQ(first_line(p.out), "ready");
  kill(p.pid, GetParam());
  const int status = wait_for(p.pid);
  close(p.out);
  EXPECT_TRUE(closed_normally(status)) << describe(status);
  EXPECT_NE(read_file("qv_log.log").find("Parameter1=123"), std::string::npos) << read_file("qv_log.log");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedFromOutside, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == SIGTERM ? "term" : i.param == SIGHUP ? "hup" : "int");
                         });

// A second ending signal while the end is under way (a terminal closing sends SIGHUP twice,
// kill may be run twice) changes nothing: here the end waits for another instance's lock,
// keeps the inputs aside for the next holder and ends as closing the window does.
struct TwoSignals {
  const char* name;
  int first;
  int second;
};

class EndedTwice : public app_test::ShellTest, public ::testing::WithParamInterface<TwoSignals> {};

TEST_P(EndedTwice, TheSecondSignalChangesNothing) {
  store_test::HeldLock other_instance("qv_log.log");
  const store_test::PipedChild p =
      start_piped_child({{QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=offscreen"}});
  ASSERT_GT(p.pid, 0);
  ASSERT_EQ(first_line(p.out), "ready");
  kill(p.pid, GetParam().first);
  ASSERT_EQ(first_line(p.out), "ending");
  kill(p.pid, GetParam().second);
  const int status = wait_for(p.pid);
  close(p.out);
  EXPECT_TRUE(closed_normally(status)) << describe(status);
  EXPECT_EQ(occurrences(read_file("qv_log.log"), "Parameter1=123\n"), 0u) << read_file("qv_log.log");
  const std::vector<std::string> kept = kept_files();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(read_file(kept[0]).find("Parameter1=123\n"), std::string::npos) << read_file(kept[0]);

  other_instance.release();
  start_and_end(cwd.path(""));
  EXPECT_EQ(occurrences(read_file("qv_log.log"), "Parameter1=123\n"), 1u) << read_file("qv_log.log");
  EXPECT_TRUE(kept_files().empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedTwice,
                         ::testing::Values(TwoSignals{"hup_twice", SIGHUP, SIGHUP}, TwoSignals{"term_twice", SIGTERM, SIGTERM},
                                           TwoSignals{"int_then_term", SIGINT, SIGTERM}),
                         [](const ::testing::TestParamInfo<TwoSignals>& i) { return std::string(i.param.name); });

// Many instances end at once while another hangs in its save of the history, holding its
// lock (a stopped process, a dead network disk): each ends after its short wait and keeps its
// entry aside; once the hung one goes on and ends, and the program next starts, the history
// holds every entry with its input exactly once, and nothing waits aside any more.
class ManyInstances : public app_test::ShellTest {};

TEST_F(ManyInstances, EndingAtOnceWhileOneHangsInItsSaveLoseNoInput) {
  constexpr int others = 12;
  const std::string folder = cwd.path("");
  const auto start = [&](int typed) {
    return start_piped_child({{QUINTOR_END_HELPER, folder, "--typed", std::to_string(typed), "5"}, {"QT_QPA_PLATFORM=offscreen"}});
  };
  int release[2];
  ASSERT_EQ(pipe2(release, O_CLOEXEC), 0);
  store_test::ChildStart hanging{.arguments = {QUINTOR_END_HELPER, folder, "--typed", "1000", "5", "--stall-save"},
                                 .environment_changes = {"QT_QPA_PLATFORM=offscreen"},
                                 .in = release[0]};
  const store_test::PipedChild hung = start_piped_child(hanging);
  close(release[0]);
  ASSERT_GT(hung.pid, 0);
  // Not an assertion: every instance started is ended below.
  EXPECT_EQ(first_line(hung.out), "ready");

  std::vector<store_test::PipedChild> ending;
  for (int i = 1; i <= others; ++i) ending.push_back(start(1000 + i));
  for (const store_test::PipedChild& p : ending) EXPECT_EQ(first_line(p.out), "ready");
  const auto signalled = std::chrono::steady_clock::now();
  for (const store_test::PipedChild& p : ending) kill(p.pid, SIGTERM);
  for (const store_test::PipedChild& p : ending) {
    const int status = wait_for(p.pid);
    close(p.out);
    EXPECT_TRUE(closed_normally(status)) << describe(status);
  }
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count(), 5.0);
  EXPECT_EQ(kept_files().size(), static_cast<std::size_t>(others));

  EXPECT_EQ(write(release[1], "x", 1), 1);
  close(release[1]);
  kill(hung.pid, SIGTERM);
  const int status = wait_for(hung.pid);
  close(hung.out);
  EXPECT_TRUE(closed_normally(status)) << describe(status);

  start_and_end(folder);
  const std::string history = read_file("qv_log.log");
  EXPECT_EQ(store::history_count(store::IniDocument::load("qv_log.log")), others + 1) << history;
  for (int i = 0; i <= others; ++i)
    EXPECT_EQ(occurrences(history, "Parameter1=" + std::to_string(1000 + i) + "\n"), 1u) << i << "\n" << history;
  EXPECT_TRUE(kept_files().empty());
}

// The X server goes away under the running program (it crashed, or the session ended
// without a signal): the toolkit ends the process at once, and the inputs still reach the file.
class BrokenDisplay : public app_test::ShellTest {};

TEST_F(BrokenDisplay, KeepsTheInputs) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string fd = std::to_string(ready[1]);
  const pid_t server = store_test::start_child(
      {.arguments = {"/usr/bin/Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
       .closed = {ready[0]},
       .quiet = true});
  ASSERT_GT(server, 0);
  close(ready[1]);
  const std::string display = first_line(ready[0]);
  close(ready[0]);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";

  const store_test::PipedChild p =
      start_piped_child({{QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display}});
  ASSERT_GT(p.pid, 0);
  const std::string line = first_line(p.out);
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
  ASSERT_EQ(line, "ready");
  const int status = wait_for(p.pid);
  close(p.out);
  EXPECT_TRUE(WIFEXITED(status)) << describe(status);
  EXPECT_NE(read_file("qv_log.log").find("Parameter1=123"), std::string::npos) << read_file("qv_log.log");
}

}  // namespace

// The program ended from outside, as a desktop ends it: a signal (logging out, kill, Ctrl+C in
// a terminal) or the display connection breaking. Typed inputs that only the end writes reach
// the history either way, and a signal ends the program as closing its window does.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "app/application.h"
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

class EndedFromOutside : public app_test::ShellTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndedFromOutside, EndsAsClosingTheWindowDoesAndKeepsTheInputs) {
  const store_test::PipedChild p = start_piped_child({{QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=offscreen"}});
  ASSERT_GT(p.pid, 0);
  ASSERT_EQ(first_line(p.out), "ready");
  kill(p.pid, GetParam());
  const int status = wait_for(p.pid);
  close(p.out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == app::exit_closed) << describe(status);
  EXPECT_NE(read_file("qv_log.log").find("Parameter1=123"), std::string::npos) << read_file("qv_log.log");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedFromOutside, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == SIGTERM ? "term" : i.param == SIGHUP ? "hup" : "int");
                         });

// A second ending signal while the end is under way (a terminal closing sends SIGHUP twice,
// kill may be run twice) changes nothing: here the end waits for another instance's lock,
// then writes the inputs and ends as closing the window does.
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
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == app::exit_closed) << describe(status);
  EXPECT_NE(read_file("qv_log.log").find("Parameter1=123"), std::string::npos) << read_file("qv_log.log");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedTwice,
                         ::testing::Values(TwoSignals{"hup_twice", SIGHUP, SIGHUP}, TwoSignals{"term_twice", SIGTERM, SIGTERM},
                                           TwoSignals{"int_then_term", SIGINT, SIGTERM}),
                         [](const ::testing::TestParamInfo<TwoSignals>& i) { return std::string(i.param.name); });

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

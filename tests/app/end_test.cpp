// The program ended from outside, as a desktop ends it: a signal (logging out, kill, Ctrl+C in
// a terminal) or the display connection breaking. Typed inputs that only the end writes reach
// the history either way, and a signal ends the program as closing its window does.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "tests/app/app_test_support.h"

extern char** environ;

namespace {

using app_test::read_file;

struct Process {
  pid_t pid = -1;
  int out = -1;  // its standard output
};

// Starts a program with the environment changed as given ("NAME=value"), its standard output
// on a pipe.
Process start(const std::vector<std::string>& arguments, const std::vector<std::string>& changes, bool piped) {
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& c : changes)
      if (entry.substr(0, entry.find('=') + 1) == c.substr(0, c.find('=') + 1)) replaced = true;
    if (!replaced) env_strings.push_back(entry);
  }
  for (const std::string& c : changes) env_strings.push_back(c);
  std::vector<char*> env;
  for (std::string& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  Process p;
  int fds[2] = {-1, -1};
  if (piped && pipe(fds) != 0) return p;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (piped) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
  }
  if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) p.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (piped) {
    close(fds[1]);
    p.out = fds[0];
  }
  return p;
}

// The first line the process prints; empty when it ends first.
std::string first_line(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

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
  Process p = start({QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=offscreen"}, true);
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

// The X server goes away under the running program (it crashed, or the session ended
// without a signal): the toolkit ends the process at once, and the inputs still reach the file.
class BrokenDisplay : public app_test::ShellTest {};

TEST_F(BrokenDisplay, KeepsTheInputs) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string fd = std::to_string(ready[1]);
  pid_t server = -1;
  {
    const std::vector<std::string> arguments = {"/usr/bin/Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-screen", "0",
                                                "1024x768x24"};
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawn(&server, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  close(ready[1]);
  const std::string display = first_line(ready[0]);
  close(ready[0]);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";

  Process p = start({QUINTOR_END_HELPER, cwd.path("")}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display}, true);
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

/*
 * Starts the tests' child processes with posix_spawn: start_child builds the child's environment
 * from this process's own with the named variables replaced, and sets its standard input, output,
 * error and closed descriptors through spawn file actions. start_piped_child puts standard output
 * on a new pipe and returns its read end, which first_line reads up to the first newline.
 */
#include "tests/store/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace store_test {

namespace {

// Keeps the '=' so that "HOME" cannot match "HOMEPATH"; "HOME=/x" gives "HOME=".
std::string name_of(const std::string& variable) { return variable.substr(0, variable.find('=') + 1); }

}  // namespace

pid_t start_child(const ChildStart& start) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string inherited = *e;
    bool changed = false;
    for (const std::string& c : start.environment_changes) changed = changed || name_of(c) == name_of(inherited);
    if (!changed) environment.push_back(inherited);
  }
  environment.insert(environment.end(), start.environment_changes.begin(), start.environment_changes.end());
  std::vector<char*> env;
  // env points into environment's strings, so environment must live until posix_spawn has
  // returned.
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& a : start.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (start.in >= 0) posix_spawn_file_actions_adddup2(&actions, start.in, 0);
  if (start.out >= 0) posix_spawn_file_actions_adddup2(&actions, start.out, 1);
  for (const int fd : start.closed) posix_spawn_file_actions_addclose(&actions, fd);
  if (start.quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // argv[0] is taken as the program's path, with no search of PATH.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

PipedChild start_piped_child(ChildStart start) {
  int fds[2] = {-1, -1};
  if (pipe(fds) != 0) return {};
  start.out = fds[1];
  start.closed.push_back(fds[0]);
  PipedChild child{start_child(start), fds[0]};
  // The parent drops its write end, so the read end sees end of file once the child has exited.
  close(fds[1]);
  return child;
}

std::string first_line(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace store_test

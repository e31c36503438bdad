// A process killed while it saves leaves the old file or the new one, never an empty or a
// half-written file, and (before the new file has its name) no temporary file either.

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string_view>
#include <thread>

#include "tests/store/child_process.h"
#include "tests/store/scratch_folder.h"

namespace {

using store_test::read_file;
using store_test::write_file;

// A history-sized old text and a new one several write blocks long.
std::string text_of(char fill, std::size_t size) {
  std::string t;
  for (std::size_t i = 0; t.size() < size; ++i) t += "[" + std::to_string(i) + "]\nName=" + std::string(40, fill) + "\n\n";
  return t;
}

pid_t start(std::vector<std::string> arguments, int out_fd = -1) {
  return store_test::start_child({.arguments = std::move(arguments), .out = out_fd});
}

int wait_for(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

class KilledSave : public store_test::StoreTest {
 protected:
  const std::string file = "qv_log.log";
  const std::string old_text = text_of('a', 1500);
  const std::string new_text = text_of('b', 300 * 1024);
  void SetUp() override {
    write_file("new.txt", new_text);
    write_file("old.txt", old_text);
  }
  int temporaries() const {
    int n = 0;
    DIR* dir = opendir(".");
    while (const dirent* e = dir ? readdir(dir) : nullptr) n += std::string_view(e->d_name).starts_with(".qv_log.log.") ? 1 : 0;
    if (dir) closedir(dir);
    return n;
  }
};

TEST_F(KilledSave, AtEveryStepLeavesTheOldOrTheNewFile) {
  // A save without a kill tells how many steps it takes.
  write_file(file, old_text);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t counter = start({QUINTOR_SAVE_KILL_HELPER, file, "new.txt", "0"}, pipe_fds[1]);
  ASSERT_GT(counter, 0);
  close(pipe_fds[1]);
  char out[32] = {};
  ASSERT_GT(read(pipe_fds[0], out, sizeof out - 1), 0);
  close(pipe_fds[0]);
  ASSERT_EQ(wait_for(counter), 0);
  const int steps = std::atoi(out);
  ASSERT_GE(steps, 8) << "several blocks of writing";

  for (int kill_at = 1; kill_at <= steps; ++kill_at) {
    write_file(file, old_text);
    const pid_t pid = start({QUINTOR_SAVE_KILL_HELPER, file, "new.txt", std::to_string(kill_at)});
    ASSERT_GT(pid, 0);
    const int status = wait_for(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << kill_at;
    // Up to the rename the old file is in place; the last step is the rename itself.
    EXPECT_EQ(read_file(file), old_text) << "killed before step " << kill_at;
    // The new text has no name before the link step, so nothing stays behind.
    if (kill_at < steps - 2) {
      EXPECT_EQ(temporaries(), 0) << "killed before step " << kill_at;
    }
  }
}

TEST_F(KilledSave, AtAnyMomentLeavesOneOfTheTwoTexts) {
  write_file(file, old_text);
  std::mt19937 random(20240531);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  for (int run = 0; run < 40; ++run) {
    const pid_t pid = start({QUINTOR_SAVE_KILL_HELPER, file, "old.txt", "new.txt"});
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(pid, SIGKILL);
    wait_for(pid);
    const std::string now = read_file(file);
    EXPECT_TRUE(now == old_text || now == new_text) << "run " << run << ": " << now.size() << " bytes";
  }
}

}  // namespace

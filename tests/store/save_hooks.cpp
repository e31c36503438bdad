/*
 * Routes every save step through run_step while any FailingStep or StalledStep lives; each one's
 * constructor and destructor update the shared state under hooks_mutex and call install, which
 * drops the hook once none remains. run_step checks the failing step first, then hands the step to
 * each stall in the order they were made, with a shared flag so a thread one stall stopped is not
 * stopped by a later one.
 */
#include "tests/store/save_hooks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace store_test {

bool run_step(store::SaveStep s);

namespace {

std::mutex hooks_mutex;
std::optional<store::SaveStep> failing_step;
std::vector<StalledStep*> stalls;

// Called with hooks_mutex held; a null hook lets saves run their real steps.
void install() {
  const bool any = failing_step || !stalls.empty();
  store::set_save_step_hook(any ? std::function<bool(store::SaveStep)>(run_step) : nullptr);
}

}  // namespace

bool run_step(store::SaveStep s) {
  std::vector<StalledStep*> now;
  {
    const std::lock_guard<std::mutex> lock(hooks_mutex);
    if (failing_step == s) return false;
    // Copied so that a stall waits without hooks_mutex held, leaving other hooks free to be made
    // or ended meanwhile.
    now = stalls;
  }
  bool stopped_elsewhere = false;
  for (StalledStep* stall : now) stall->at(s, stopped_elsewhere);
  return true;
}

FailingStep::FailingStep(store::SaveStep failing) {
  const std::lock_guard<std::mutex> lock(hooks_mutex);
  failing_step = failing;
  install();
}

FailingStep::~FailingStep() {
  const std::lock_guard<std::mutex> lock(hooks_mutex);
  failing_step.reset();
  install();
}

StalledStep::StalledStep(store::SaveStep step) : step_(step), maker_(std::this_thread::get_id()) {
  const std::lock_guard<std::mutex> lock(hooks_mutex);
  stalls.push_back(this);
  install();
}

StalledStep::~StalledStep() {
  // Released first, so a save waiting at this step wakes before the stall leaves the list.
  release();
  const std::lock_guard<std::mutex> lock(hooks_mutex);
  std::erase(stalls, this);
  install();
}

void StalledStep::at(store::SaveStep s, bool& stopped_elsewhere) {
  const std::thread::id self = std::this_thread::get_id();
  if (self == maker_) ++steps_on_maker_;
  std::unique_lock<std::mutex> lock(mutex_);
  if (stalled_) {
    // Tells later stalls in run_step's list that this thread is already stopped here, so they pass
    // it by.
    stopped_elsewhere = stopped_elsewhere || stalled_thread_ == self;
    return;
  }
  if (s != step_ || stopped_elsewhere) return;
  stalled_ = true;
  stalled_thread_ = self;
  changed_.notify_all();
  // Bounded, so that a save on the wrong thread fails its test instead of hanging it.
  changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
}

void StalledStep::wait_until_stalled() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stalled_; });
}

void StalledStep::release() {
  const std::lock_guard<std::mutex> lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

HeldLock::HeldLock(const std::string& file) : fd_(::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  EXPECT_GE(fd_, 0);
  // The lock the program takes: a write lock on the whole lock file, of this open file.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  // An open-file-description lock conflicts even with a lock this same process takes through
  // another open, so it holds against the program's lock here as another instance's would.
  EXPECT_EQ(::fcntl(fd_, F_OFD_SETLK, &whole), 0);
}

void HeldLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace store_test

#include "tests/store/save_hooks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include <gtest/gtest.h>

namespace store_test {

FailingStep::FailingStep(store::SaveStep failing) {
  store::set_save_step_hook([failing](store::SaveStep s) { return s != failing; });
}

FailingStep::~FailingStep() { store::set_save_step_hook({}); }

StalledSync::StalledSync() : maker_(std::this_thread::get_id()) {
  store::set_save_step_hook([this](store::SaveStep s) {
    if (std::this_thread::get_id() == maker_) ++steps_on_maker_;
    if (s != store::SaveStep::sync) return true;
    std::unique_lock<std::mutex> lock(mutex_);
    if (std::exchange(armed_, false)) {
      stalled_ = true;
      changed_.notify_all();
      // Bounded, so that a save on the wrong thread fails its test instead of hanging it.
      changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
    }
    return true;
  });
}

StalledSync::~StalledSync() {
  release();
  store::set_save_step_hook({});
}

void StalledSync::wait_until_stalled() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stalled_; });
}

void StalledSync::release() {
  const std::lock_guard<std::mutex> lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

HeldLock::HeldLock(const std::string& file) : fd_(::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
  EXPECT_GE(fd_, 0);
  EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
}

void HeldLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace store_test

#pragma once
// Disks and other instances as tests need them: a disk full at one step of every save, or
// slow, with saves waiting at a step until released (each puts the real steps back when it
// ends); a file's lock held as another instance holds it.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "store/text_file.h"

namespace store_test {

// Makes every save fail at one step, as a full disk would, as long as it lives.
class FailingStep {
 public:
  explicit FailingStep(store::SaveStep failing);
  ~FailingStep();
  FailingStep(const FailingStep&) = delete;
  FailingStep& operator=(const FailingStep&) = delete;
};

// Makes the first save that reaches `step` wait there, as on a slow disk, until released (or
// five seconds have passed); counts the steps of saves run on the thread that made it.
// Several may live at once: each stops the first save to reach its step on a thread that no
// other one has stopped.
class StalledStep {
 public:
  explicit StalledStep(store::SaveStep step = store::SaveStep::sync);
  ~StalledStep();
  StalledStep(const StalledStep&) = delete;
  StalledStep& operator=(const StalledStep&) = delete;
  void wait_until_stalled();
  void release();
  int steps_on_maker() const { return steps_on_maker_; }

 private:
  friend bool run_step(store::SaveStep s);
  // Called at every step of every save; waits when this is the step to stall.
  void at(store::SaveStep s, bool& stopped_elsewhere);
  const store::SaveStep step_;
  const std::thread::id maker_;
  std::atomic<int> steps_on_maker_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread::id stalled_thread_{};
  bool stalled_ = false;
  bool released_ = false;
};

// The lock of one of the program's files, held as another instance holds it, until released.
class HeldLock {
 public:
  explicit HeldLock(const std::string& file);
  ~HeldLock() { release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void release();

 private:
  int fd_;
};

}  // namespace store_test

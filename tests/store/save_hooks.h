#pragma once
// Disks and other instances as tests need them: a disk full at one step of every save, or
// slow, with the first save waiting at its sync until released (each puts the real steps
// back when it ends); a file's lock held as another instance holds it.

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

// Makes the first save that reaches its sync wait there, as on a slow disk, until released
// (or five seconds have passed); counts the steps of saves run on the thread that made it.
class StalledSync {
 public:
  StalledSync();
  ~StalledSync();
  StalledSync(const StalledSync&) = delete;
  StalledSync& operator=(const StalledSync&) = delete;
  void wait_until_stalled();
  void release();
  int steps_on_maker() const { return steps_on_maker_; }

 private:
  const std::thread::id maker_;
  std::atomic<int> steps_on_maker_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = true;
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

#pragma once
// A timer of the history's typed inputs that a test runs by hand in place of the event
// loop's, so that no test waits on the clock.

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "store/history_file.h"

namespace store_test {

class HandTimer : public store::WriteTimer {
 public:
  void start(std::chrono::milliseconds delay, std::function<void()> due) override {
    delays.push_back(delay);
    due_ = std::move(due);
  }
  void stop() override { due_ = nullptr; }
  bool running() const override { return due_ != nullptr; }
  // The delay has passed.
  void fire() {
    if (const std::function<void()> due = std::exchange(due_, nullptr)) due();
  }
  std::vector<std::chrono::milliseconds> delays;

 private:
  std::function<void()> due_;
};

}  // namespace store_test

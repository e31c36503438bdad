/*
 * Implements the history's write timer as a single-shot QTimer that is made on the first start;
 * each later start reuses it, replaces the callback and restarts the countdown.
 */
#include "app/event_loop_timer.h"

#include <algorithm>

namespace app {

void EventLoopTimer::start(std::chrono::milliseconds delay, std::function<void()> due) {
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
      if (due_) due_();
    });
  }
  due_ = std::move(due);
  // Capped at 2^30 ms so that the count fits QTimer's int interval.
  timer_->setInterval(static_cast<int>(std::min<long long>(delay.count(), 1LL << 30)));
  timer_->start();
}

void EventLoopTimer::stop() {
  if (timer_) timer_->stop();
}

bool EventLoopTimer::running() const { return timer_ && timer_->isActive(); }

}  // namespace app

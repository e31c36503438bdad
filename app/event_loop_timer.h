#pragma once
// The history's one-second write timer on the window's event loop.

#include <QTimer>
#include <functional>
#include <memory>

#include "store/history_file.h"

namespace app {

// A one-shot timer of the event loop, made when first started (a history that takes no
// inputs needs none).
class EventLoopTimer : public store::WriteTimer {
 public:
  void start(std::chrono::milliseconds delay, std::function<void()> due) override;
  void stop() override;
  bool running() const override;

 private:
  std::unique_ptr<QTimer> timer_;
  std::function<void()> due_;
};

}  // namespace app

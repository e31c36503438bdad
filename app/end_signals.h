#pragma once
// The signals by which a desktop or a terminal ends a program (SIGTERM when the session
// ends or from kill, SIGHUP when its terminal goes, SIGINT from Ctrl+C) end Quintor as
// closing its window does: the history is written and the exit status is that of closing.
// The handler only writes a byte into a pipe; the message loop reads it and closes the
// main window. Once the end is under way, further signals change nothing (closing a
// terminal sends SIGHUP twice, kill may be run twice): the end is bounded by its short wait
// for another instance's lock, and SIGKILL still ends the program at once.

#include <array>
#include <memory>

#include <signal.h>

class QSocketNotifier;

namespace app {

class EndSignals {
 public:
  // Catches the signals for the object's life; a signal ignored when the program started
  // (nohup) stays ignored.
  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void received();
  void ignore();
  void restore();

  int read_end_ = -1;
  bool ending_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::array<struct sigaction, 3> before_{};
  std::array<bool, 3> caught_{};
};

}  // namespace app

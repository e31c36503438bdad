#include "app/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <utility>

#include "app/application.h"
#include "app/main_window.h"

namespace app {

namespace {

constexpr std::array<int, 3> ending_signals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end the handler writes to; -1 while no handler is in place.
volatile sig_atomic_t write_end = -1;

extern "C" void on_ending_signal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a byte that ends the program.
  if (write_end >= 0) (void)!::write(write_end, &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_end_ = fds[0];
  write_end = fds[1];
  notifier_ = std::make_unique<QSocketNotifier>(read_end_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { received(); });

  struct sigaction action {};
  action.sa_handler = on_ending_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < ending_signals.size(); ++i) {
    if (::sigaction(ending_signals[i], nullptr, &before_[i]) != 0 || before_[i].sa_handler == SIG_IGN) continue;
    caught_[i] = ::sigaction(ending_signals[i], &action, nullptr) == 0;
  }
}

EndSignals::~EndSignals() {
  // What is left of an end a signal began is not cut short by another one.
  if (ending_) ignore();
  restore();
  notifier_.reset();
  const int w = write_end;
  write_end = -1;
  if (w >= 0) ::close(w);
  if (read_end_ >= 0) ::close(read_end_);
}

void EndSignals::ignore() {
  for (std::size_t i = 0; i < ending_signals.size(); ++i) {
    if (!caught_[i]) continue;
    ::signal(ending_signals[i], SIG_IGN);
    caught_[i] = false;
  }
}

void EndSignals::restore() {
  for (std::size_t i = 0; i < ending_signals.size(); ++i) {
    if (caught_[i]) ::sigaction(ending_signals[i], &before_[i], nullptr);
    caught_[i] = false;
  }
}

void EndSignals::received() {
  char bytes[64];
  while (::read(read_end_, bytes, sizeof bytes) > 0) {
  }
  if (std::exchange(ending_, true)) return;
  if (main_form)
    main_form->on_close_window();
  else
    QCoreApplication::exit(exit_closed);
}

}  // namespace app

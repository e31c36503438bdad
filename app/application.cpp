#include "app/application.h"

#include <QApplication>
#include <new>

#include "app/end_signals.h"
#include "app/main_window.h"

namespace app {

Form1_Quintor* create_main_form(bool& screen_too_small) {
  screen_too_small = false;
  Form1_Quintor* form = new (std::nothrow) Form1_Quintor;
  if (!form) return nullptr;
  main_form = form;
  try {
    if (form->create() == Form1_Quintor::Created::shown) return form;
    screen_too_small = true;
  } catch (const std::exception&) {
  }
  delete form;
  main_form = nullptr;
  return nullptr;
}

void destroy_main_form() {
  delete main_form;
  main_form = nullptr;
}

bool ApplicationClass::start_application() {
  bool screen_too_small = false;
  create_main_form(screen_too_small);
  if (!main_form) {
    // The screen check has told the user; a window that could not be built says nothing.
    exit_code_ = screen_too_small ? exit_quit : exit_not_created;
    abort_ = true;
  }
  return true;
}

void ApplicationClass::run_application() {
  // The last window closing is no reason to stop: the main window's close decides.
  QApplication::setQuitOnLastWindowClosed(false);
  exit_code_ = QApplication::exec();
}

void ApplicationClass::end_application() { destroy_main_form(); }

int ApplicationClass::run() {
  // A desktop ending the program by a signal ends it as closing the window does.
  const EndSignals end_signals;
  exit_code_ = 0;
  abort_ = false;
  start_application();
  if (!abort_) run_application();
  end_application();
  return exit_code_;
}

}  // namespace app

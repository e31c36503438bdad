#pragma once
// The application: start (the main window), the message loop while the main window exists,
// and the end, with the process's exit status.

namespace app {

class Form1_Quintor;

// Exit statuses.
inline constexpr int exit_closed = 0;       // the main window was closed
inline constexpr int exit_quit = 1;         // "Beenden", or a screen too small for the window
inline constexpr int exit_not_created = -1; // the main window could not be created
inline constexpr int exit_no_display = 1;   // no graphical display to show the window on

class ApplicationClass {
 public:
  // Runs the program to its end and gives the exit status.
  int run();

 private:
  bool start_application();
  void run_application();
  void end_application();

  int exit_code_ = 0;
  bool abort_ = false;
};

// Creates and shows the main window, registered in main_form while it is built; null when
// it could not be created (screen_too_small then tells why).
Form1_Quintor* create_main_form(bool& screen_too_small);
void destroy_main_form();

}  // namespace app

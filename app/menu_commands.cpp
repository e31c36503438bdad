// The commands of the "Programm" and "Impressum" menus: the secondary windows, the pages and
// the calculator, and the end of the program.

#include "app/help_window.h"
#include "app/info_window.h"
#include "app/launchers.h"
#include "app/legend_window.h"
#include "app/main_window.h"
#include "app/options_window.h"
#include "catalogue/catalogue.h"
#include "platform/services.h"

namespace app {

namespace {

void report_failure(std::string_view text) { platform::services().messages->information(nullptr, txt("Fehler"), text); }
void report_no_browser() { report_failure(txt("Ein Internetbrowser muss eingerichtet sein !")); }

}  // namespace

void Form1_Quintor::menu_help() {
  info_form->request_close();
  help_form->create_from_template(this);
  help_form->centre_over_owner();
}

void Form1_Quintor::menu_tutorial() {
  if (!open_tutorial(report_no_browser)) report_no_browser();
}

void Form1_Quintor::menu_full_list() {
  if (!open_full_list(report_no_browser)) report_no_browser();
}

void Form1_Quintor::menu_legend() {
  options_form->request_close();
  info_form->request_close();
  legend_form->create_from_template(this);
  legend_form->centre_over_owner();
}

void Form1_Quintor::menu_options() {
  legend_form->request_close();
  help_form->request_close();
  info_form->request_close();
  options_form->create_from_template(this);
}

void Form1_Quintor::menu_calculator() {
  if (!start_calculator()) report_failure(txt("Der Windows Rechner ist nicht installiert !"));
}

// Ends the message loop with status 1; the application then closes the window cleanly.
void Form1_Quintor::menu_quit() { quit(1); }

void Form1_Quintor::menu_info() {
  options_form->request_close();
  help_form->request_close();
  info_form->create_from_template(this);
}

}  // namespace app

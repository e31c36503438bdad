#pragma once
// The main window: five subject lists paged by a scroll bar, the formula mask, the menu, the
// history buttons and the search buffer; it owns the secondary windows, the find window, the
// picture library object and the formula workbench, and is the workbench's host.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/list_paging.h"
#include "app/mask_controls.h"
#include "picture_library/dll_qv.h"
#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/rich_text_box.h"
#include "platform/scroll_bar.h"
#include "platform/window.h"
#include "workbench/formula_table.h"
#include "workbench/host.h"
#include "workbench/mask.h"

namespace wb {
class Workbench;
}

namespace app {

class Form2_QVoptionen;
class Form3_QVhilfe;
class Form4_QVinfo;
class Form5_QVlegende;
class FindWindow;
class History;
class SettingsCache;

class Form1_Quintor final : public platform::Window, public wb::Host {
 public:
  Form1_Quintor();
  ~Form1_Quintor() override;

  enum class Created { shown, screen_too_small };
  // Builds the whole window and shows it; a screen that is too small has been reported to
  // the user and nothing is shown.
  Created create();

  // --- window events ---
  void on_activate_window();
  // The user closes the window: ends the search, closes the owned windows and asks the
  // message loop to end with status 0.
  bool on_close_window();

  // --- subject lists (the selection itself belongs to the workbench) ---
  void select_formula(int subject);
  void select_formula_on_space(int subject, const platform::KeyEvent& key);
  void refill_other_lists(int subject);
  void fill_subject_list(int subject);
  platform::ListBox& subject_list(int subject) const;
  platform::Label& subject_label(int subject) const;

  // --- paging ---
  void page_subject_lists(platform::ScrollEvent& e);
  void show_list_page(int page);
  // Places the labels and lists of the subjects one below the other, from the top.
  void stack_subject_lists(std::span<const int> subjects);

  // --- menu commands ---
  void menu_help();
  void menu_tutorial();
  void menu_full_list();
  void menu_legend();
  void menu_options();
  void menu_calculator();
  void menu_quit();
  void menu_info();

  // --- subject search ---
  void start_subject_search(int subject);
  void restart_subject_search(int subject);
  void find_in_subject_list();
  void end_subject_search();

  // --- history buttons ---
  void history_back();
  void history_forward();

  // Places the option buttons of the formula shown, each wide enough for its caption.
  void arrange_option_buttons();

  // --- the workbench's host ---
  void read_decimal_settings(int& parameter_decimals, int& result_decimals) override;
  int read_sound_setting() override;
  void history_append(int subject_group, const std::string& title, int option) override;
  void history_save_inputs() override;
  bool open_picture_sound() override;
  void play_picture_sound() override;
  void stop_picture_sound() override;
  void pause(int milliseconds) override;
  void show_information(std::string_view caption, std::string_view text) override;

  wb::Workbench& workbench() const { return *workbench_; }
  History& history() const { return *history_; }
  SettingsCache& settings() const { return *settings_; }
  const wb::Mask& mask() const { return mask_; }
  FindWindow& find_dialog() const { return *find_dialog_; }

  // Ends the message loop with an exit status; tests put a recorder in its place.
  std::function<void(int)> quit;

  // --- members, in the order of creation, tab order and stacking ---
  std::unique_ptr<platform::MenuBar> main_menu;
  platform::Popup* popup_programm = nullptr;
  platform::MenuItem* menuitem_hilfe = nullptr;
  platform::MenuItem* menuitem_tutorials = nullptr;
  platform::MenuItem* menuitem_komplettliste = nullptr;
  platform::MenuItem* menuitem_legende = nullptr;
  platform::MenuItem* menuitem_optionen = nullptr;
  platform::MenuItem* menuitem_rechner = nullptr;
  platform::MenuItem* menuitem_beenden = nullptr;
  platform::Popup* popup_suchen = nullptr;
  platform::MenuItem* menuitem_mathe = nullptr;
  platform::MenuItem* menuitem_phys = nullptr;
  platform::MenuItem* menuitem_chem = nullptr;
  platform::MenuItem* menuitem_inf = nullptr;
  platform::MenuItem* menuitem_bio = nullptr;
  platform::Popup* popup_impressum = nullptr;
  platform::MenuItem* menuitem_info = nullptr;

  std::unique_ptr<platform::ListBox> lb_mathematik;
  std::unique_ptr<platform::ListBox> lb_physik;
  std::unique_ptr<platform::ListBox> lb_chemie;
  std::unique_ptr<platform::ListBox> lb_informatik;
  std::unique_ptr<platform::ListBox> lb_biologie;
  std::unique_ptr<platform::ScrollBar> vscroll_1;
  std::array<std::unique_ptr<platform::TextBox>, wb::row_count> textb_parameter;  // textb_parameter_1 to _7
  std::unique_ptr<platform::TextBox> textb_ergebnis;
  std::array<std::unique_ptr<platform::OptionButton>, wb::option_count> optb_fumstellen;  // _1 to _6
  std::unique_ptr<platform::GroupBox> groupb_1;
  std::unique_ptr<platform::GroupBox> groupb_2;
  std::unique_ptr<platform::Label> label_mathematik;
  std::unique_ptr<platform::Label> label_chemie;
  std::unique_ptr<platform::Label> label_physik;
  std::unique_ptr<platform::Label> label_informatik;
  std::unique_ptr<platform::Label> label_biologie;
  std::unique_ptr<platform::Label> label_formel_;
  std::array<std::unique_ptr<platform::Label>, wb::row_count> label_parameter;  // label_parameter_1 to _7
  std::unique_ptr<Form2_QVoptionen> options_form;
  std::unique_ptr<Form3_QVhilfe> help_form;
  std::unique_ptr<Form4_QVinfo> info_form;
  std::unique_ptr<platform::Label> label_ergebnis_1;
  std::array<std::unique_ptr<platform::PictureBox>, wb::row_count> pictb_parameter;  // row k at k - 1
  std::unique_ptr<platform::Label> label_parametereingabe;
  std::unique_ptr<platform::Label> label_ergebnis_2;
  std::unique_ptr<platform::PictureBox> pictb_1;
  std::unique_ptr<platform::RichTextBox> Richtextfeld_1;
  std::unique_ptr<platform::Label> label_formel_umstellen;
  std::array<std::unique_ptr<platform::Label>, wb::row_count> label_symbol;  // label_symbol_1 to _7
  std::unique_ptr<FindWindow> find_dialog_;
  std::unique_ptr<platform::Label> label_symbol_ergebnis;
  std::unique_ptr<platform::Label> label_ueber_suchen_rtb;
  std::unique_ptr<platform::Label> label_formelname;
  std::unique_ptr<platform::CommandButton> cb_zurueck;
  std::unique_ptr<platform::CommandButton> cb_vor;
  std::unique_ptr<Form5_QVlegende> legend_form;
  dll_qv picture_library_object;

  // --- state of the shell (the formula's own state lives in the workbench) ---
  int search_position = 0;
  int search_line = 0;
  std::array<int, 5> search_flags{};
  std::string saved_caption;
  ListPaging paging;
  int colour_design = 1;

 private:
  void create_controls();
  // The workbench's view of the formula controls.
  void build_mask();
  void build_menu();
  void configure_controls();
  void wire_events();
  // The on-create layout: false when the screen is too small.
  bool initialise_main_form();
  void set_menu_texts();
  void close_owned_windows();
  // The subject group being searched; 0 when there is no search.
  int searching_subject() const;

  std::unique_ptr<MaskControls> mask_controls_;
  wb::Mask mask_;
  std::unique_ptr<wb::FormulaTable> table_;
  std::unique_ptr<wb::Workbench> workbench_;
  std::unique_ptr<History> history_;
  std::unique_ptr<SettingsCache> settings_;
};

// The one main window while it exists.
extern Form1_Quintor* main_form;

}  // namespace app

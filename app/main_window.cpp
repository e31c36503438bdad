/*
 * Builds the main window from the menu, the subject lists, the mask of parameter rows, the option
 * buttons and the owned secondary windows, then ties them to the workbench, the history and the
 * settings cache. create runs in a fixed order: the window frame, the menu, the controls and their
 * settings, and the mask that the workbench is given. The workbench, history and settings cache
 * follow, and the event wiring comes last because its handlers reach these objects. The class also
 * serves as the workbench's host, passing decimals, sound and history calls on to the settings
 * cache, the platform services and the history. The option buttons are laid out again after each
 * history step so that their captions fit.
 */
#include "app/main_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>

#include "app/dialog_units.h"
#include "app/find_window.h"
#include "app/help_window.h"
#include "app/history.h"
#include "app/info_window.h"
#include "app/internet_shortcut.h"
#include "app/legend_window.h"
#include "app/main_window_layout.h"
#include "app/options_window.h"
#include "app/settings.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "platform/services.h"
#include "workbench/family.h"
#include "workbench/workbench.h"

namespace app {

namespace {
// The picture sound, beside the settings in the current directory.
constexpr const char* picture_sound_file = "./camera.wav";
}  // namespace

// The destructor clears this pointer only when it still points at the window being destroyed.
Form1_Quintor* main_form = nullptr;

namespace {

// Positions of the template, in dialog units, for the rows of the mask.
constexpr int row_label_top[wb::row_count] = {150, 169, 190, 209, 230, 249, 270};
// One value per mask row, in dialog units; entry k places row k, counted from 0.
constexpr int row_label_height[wb::row_count] = {10, 11, 10, 11, 10, 9, 11};
constexpr int row_box_top[wb::row_count] = {147, 167, 187, 207, 227, 247, 267};
constexpr int row_icon_top[wb::row_count] = {144, 164, 184, 204, 223, 243, 263};
constexpr int row_icon_height[wb::row_count] = {20, 20, 20, 20, 19, 20, 19};
constexpr int row_symbol_top[wb::row_count] = {150, 168, 188, 208, 228, 247, 268};
// Left edges of the option buttons: index 0 is the rightmost, and each following button lies 30 or
// 32 units further left.
constexpr int option_left[wb::option_count] = {461, 431, 401, 371, 341, 309};

// The name of the k-th control of a numbered set, counted from 0: "textb_parameter_1", ...
std::string numbered(std::string_view stem, int k) { return std::string(stem) + std::to_string(k + 1); }

// The caption of the window before the layout gives it its own.
constexpr const char* template_caption = "QV_Hauptfenster";

// Makes a control of type C as a child of the window, names and places it, and stores it in
// member, replacing any earlier one. The control is returned for further setup.
template <class C>
C& make(std::unique_ptr<C>& member, platform::Window& window, std::string_view name, platform::Rect r) {
  member = std::make_unique<C>(window);
  member->set_name(name);
  member->set_geometry(r);
  return *member;
}

// Only controls whose widget is a QFrame get the sunken panel; others are left unchanged.
void sunken(platform::Control& c) {
  if (auto* frame = qobject_cast<QFrame*>(c.widget())) frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

}  // namespace

Form1_Quintor::Form1_Quintor() {
  // Closing the window calls quit; by default it ends the application's event loop with the given
  // status.
  quit = [](int status) { QCoreApplication::exit(status); };
  on_activate = [this] { on_activate_window(); };
  on_close = [this] { return on_close_window(); };
}

Form1_Quintor::~Form1_Quintor() {
  // Cleared only when the global pointer still names this window, so another main window's
  // registration is kept.
  if (main_form == this) main_form = nullptr;
}

// The window's own caption, size, icon, font and background come first, then the menu and the
// controls.
Form1_Quintor::Created Form1_Quintor::create() {
  // Caption with system menu, minimise and close; the window keeps its size.
  widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  set_caption(template_caption);
  set_client_size(client_width, client_height);
  set_icon(100);
  set_font("8.MS Sans Serif");
  set_background(platform::Colour::index(platform::system_active_border));
  build_menu();
  create_controls();
  configure_controls();

  build_mask();

  // Order matters here: the table before the workbench that reads it, and the workbench and mask
  // before the history that is given them. All of these must exist before wire_events, whose
  // handlers capture the workbench.
  table_ = std::make_unique<wb::FormulaTable>(wb::enrolled_families());
  workbench_ = std::make_unique<wb::Workbench>(mask_, *this, *table_);
  history_ = std::make_unique<History>(*workbench_, mask_, std::string(txt("qv_log.log")));
  settings_ = std::make_unique<SettingsCache>(settings_file());
  wire_events();

  // When initialisation fails, the window is never shown and after_first_paint is not set.
  if (!initialise_main_form()) return Created::screen_too_small;
  // The sound library is mapped once the window is on the screen, off the user interface's
  // thread, long before a formula's picture first asks for its sound; what killed saves left
  // behind goes then too, and history entries that ended instances kept aside come in.
  after_first_paint = [this] {
    platform::services().sound->prepare(picture_sound_file);
    history_->tidy_up({settings_file(), internet_shortcut_file});
  };
  show();
  return Created::shown;
}

// Hands each control of the mask to the workbench's view through wrappers made by mask_controls_,
// which the window keeps.
void Form1_Quintor::build_mask() {
  mask_controls_ = std::make_unique<MaskControls>();
  MaskControls& c = *mask_controls_;
  // Rows are counted from 1 here, so k - 1 is the array index.
  for (int k = 1; k <= wb::row_count; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    mask_.label_parameter[i] = c.label(*label_parameter[i]);
    mask_.textb_parameter[i] = c.box(*textb_parameter[i]);
    mask_.pictb_parameter[i] = c.icon(*pictb_parameter[i]);
    mask_.label_symbol[i] = c.label(*label_symbol[i]);
  }
  mask_.label_ergebnis_2 = c.label(*label_ergebnis_2);
  mask_.textb_ergebnis = c.box(*textb_ergebnis);
  mask_.label_symbol_ergebnis = c.label(*label_symbol_ergebnis);
  mask_.label_formel_umstellen = c.label(*label_formel_umstellen);
  for (int k = 1; k <= wb::option_count; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    mask_.optb_fumstellen[i] = c.option(*optb_fumstellen[i]);
  }
  // The main picture's wrapper also receives picture_library_object.
  mask_.pictb_1 = c.picture(*pictb_1, picture_library_object);
  mask_.label_formelname = c.label(*label_formelname);
  mask_.label_formel_ = c.label(*label_formel_);
  mask_.label_parametereingabe = c.label(*label_parametereingabe);
  mask_.label_ergebnis_1 = c.label(*label_ergebnis_1);
  mask_.cb_zurueck = c.control(*cb_zurueck);
  mask_.cb_vor = c.control(*cb_vor);
}

// Items are made with empty captions. Each one gets its numeric id here, and a letter and a click
// handler below.
void Form1_Quintor::build_menu() {
  main_menu = std::make_unique<platform::MenuBar>(*this);
  popup_programm = &main_menu->add_popup("");
  menuitem_hilfe = &popup_programm->add_item(1001, "");
  menuitem_tutorials = &popup_programm->add_item(1002, "");
  menuitem_komplettliste = &popup_programm->add_item(1003, "");
  menuitem_legende = &popup_programm->add_item(1004, "");
  popup_programm->add_separator();
  menuitem_optionen = &popup_programm->add_item(1006, "");
  popup_programm->add_separator();
  menuitem_rechner = &popup_programm->add_item(1008, "");
  popup_programm->add_separator();
  menuitem_beenden = &popup_programm->add_item(1010, "");
  popup_suchen = &main_menu->add_popup("");
  menuitem_mathe = &popup_suchen->add_item(1012, "");
  menuitem_phys = &popup_suchen->add_item(1013, "");
  menuitem_chem = &popup_suchen->add_item(1014, "");
  menuitem_inf = &popup_suchen->add_item(1015, "");
  menuitem_bio = &popup_suchen->add_item(1016, "");
  menuitem_mathe->set_hint("Formel Suchen");
  popup_impressum = &main_menu->add_popup("");
  menuitem_info = &popup_impressum->add_item(1018, "");

  // Each of the 13 items gets a distinct letter.
  const std::pair<platform::MenuItem*, char> accelerators[] = {
      {menuitem_hilfe, 'H'},    {menuitem_tutorials, 'T'}, {menuitem_komplettliste, 'K'}, {menuitem_legende, 'L'},
      {menuitem_optionen, 'O'}, {menuitem_rechner, 'R'},   {menuitem_beenden, 'Q'},       {menuitem_mathe, 'M'},
      {menuitem_phys, 'P'},     {menuitem_chem, 'E'},      {menuitem_inf, 'I'},           {menuitem_bio, 'B'},
      {menuitem_info, 'F'},
  };
  for (const auto& [item, letter] : accelerators) main_menu->set_accelerator(*item, letter);

  menuitem_hilfe->on_click = [this] { menu_help(); };
  menuitem_tutorials->on_click = [this] { menu_tutorial(); };
  menuitem_komplettliste->on_click = [this] { menu_full_list(); };
  menuitem_legende->on_click = [this] { menu_legend(); };
  menuitem_optionen->on_click = [this] { menu_options(); };
  menuitem_rechner->on_click = [this] { menu_calculator(); };
  menuitem_beenden->on_click = [this] { menu_quit(); };
  // The five search items all start a subject search, each for its own subject.
  menuitem_mathe->on_click = [this] { start_subject_search(mathematik); };
  menuitem_phys->on_click = [this] { start_subject_search(physik); };
  menuitem_chem->on_click = [this] { start_subject_search(chemie); };
  menuitem_inf->on_click = [this] { start_subject_search(informatik); };
  menuitem_bio->on_click = [this] { start_subject_search(biologie); };
  menuitem_info->on_click = [this] { menu_info(); };
}

// Qt stacks later-made siblings above earlier ones, so the group boxes, made after the lists,
// would cover them; configure_controls lowers the boxes again.
void Form1_Quintor::create_controls() {
  platform::Window& w = *this;
  make(lb_mathematik, w, "lb_mathematik", dlu(10, 20, 190, 30));
  make(lb_physik, w, "lb_physik", dlu(10, 65, 190, 25));
  make(lb_chemie, w, "lb_chemie", dlu(10, 105, 190, 30));
  make(lb_informatik, w, "lb_informatik", dlu(10, 190, 190, 30));
  make(lb_biologie, w, "lb_biologie", dlu(11, 235, 190, 81));
  make(vscroll_1, w, "vscroll_1", dlu(214, 19, 10, 292));
  for (int k = 0; k < wb::row_count; ++k)
    make(textb_parameter[static_cast<std::size_t>(k)], w, numbered("textb_parameter_", k), dlu(423, row_box_top[k], 70, 13));
  make(textb_ergebnis, w, "textb_ergebnis", dlu(404, 300, 89, 13));
  for (int k = 0; k < wb::option_count; ++k)
    make(optb_fumstellen[static_cast<std::size_t>(k)], w, numbered("optb_fumstellen_", k), dlu(option_left[k], 108, 30, 10));
  make(groupb_1, w, "groupb_1", dlu(4, 0, 228, 320));
  make(groupb_2, w, "groupb_2", dlu(237, 0, 288, 320));
  make(label_mathematik, w, "label_mathematik", dlu(10, 10, 70, 8));
  make(label_chemie, w, "label_chemie", dlu(10, 95, 75, 10));
  make(label_physik, w, "label_physik", dlu(10, 55, 65, 10));
  make(label_informatik, w, "label_informatik", dlu(10, 180, 85, 8));
  make(label_biologie, w, "label_biologie", dlu(10, 225, 75, 10));
  make(label_formel_, w, "label_formel_", dlu(246, 10, 30, 9));
  for (int k = 0; k < 4; ++k)
    make(label_parameter[static_cast<std::size_t>(k)], w, numbered("label_parameter_", k), dlu(245, row_label_top[k], 174, row_label_height[k]));
  // The options window is made between the two runs of row labels; like the help, info and legend
  // windows, it is given no owner here.
  options_form = std::make_unique<Form2_QVoptionen>();
  for (int k = 4; k < wb::row_count; ++k)
    make(label_parameter[static_cast<std::size_t>(k)], w, numbered("label_parameter_", k),
         dlu(245, row_label_top[k], k == 5 ? 176 : 174, row_label_height[k]));
  help_form = std::make_unique<Form3_QVhilfe>();
  info_form = std::make_unique<Form4_QVinfo>();
  make(label_ergebnis_1, w, "label_ergebnis_1", dlu(245, 285, 46, 10));
  // Made in the order 0, 1, 2, 3, 6, 4, 5, but each picture box still goes to its own index and
  // row place.
  for (int k : {0, 1, 2, 3, 6, 4, 5})
    make(pictb_parameter[static_cast<std::size_t>(k)], w, numbered("pictb_parameter_", k), dlu(497, row_icon_top[k], 22, row_icon_height[k]));
  make(label_parametereingabe, w, "label_parametereingabe", dlu(245, 129, 96, 10));
  make(label_ergebnis_2, w, "label_ergebnis_2", dlu(243, 303, 159, 10));
  make(pictb_1, w, "pictb_1", dlu(245, 20, 270, 70));
  make(Richtextfeld_1, w, "Richtextfeld_1", dlu(300, 285, 195, 9));
  make(label_formel_umstellen, w, "label_formel_umstellen", dlu(245, 108, 60, 10));
  for (int k = 0; k < 4; ++k)
    make(label_symbol[static_cast<std::size_t>(k)], w, numbered("label_symbol_", k), dlu(419, row_symbol_top[k], 0, 8));
  // Unlike the other secondary windows, the find window is given this window as its owner.
  find_dialog_ = std::make_unique<FindWindow>(*this);
  for (int k = 4; k < wb::row_count; ++k)
    make(label_symbol[static_cast<std::size_t>(k)], w, numbered("label_symbol_", k), dlu(419, row_symbol_top[k], 0, 8));
  make(label_symbol_ergebnis, w, "label_symbol_ergebnis", dlu(384, 303, 0, 8));
  make(label_ueber_suchen_rtb, w, "label_ueber_suchen_rtb", dlu(291, 282, 204, 15));
  make(label_formelname, w, "label_formelname", dlu(318, 9, 198, 11));
  make(cb_zurueck, w, "cb_zurueck", dlu(276, 8, 20, 11));
  make(cb_vor, w, "cb_vor", dlu(297, 8, 20, 11));
  legend_form = std::make_unique<Form5_QVlegende>();
}

void Form1_Quintor::configure_controls() {
  for (int s = first_subject; s <= last_subject; ++s) {
    platform::ListBox& list = subject_list(s);
    list.set_font("8.Tahoma");
    list.set_sorted(true);
    list.set_enabled(false);  // until they are filled
    sunken(list);
  }
  // Only the informatik list always shows its scroll bar.
  lb_informatik->set_scroll_bar_always_shown();
  vscroll_1->set_range(first_list_page, last_list_page);
  vscroll_1->set_steps(1, 2);
  for (auto& box : textb_parameter) {
    box->set_font("8.Arial");
    // A parameter entry takes at most 16 characters; the result box takes 25 and is read-only.
    box->set_limit(16);
    box->set_right_aligned(true);
    box->set_background(platform::Colour::rgb(255, 255, 255));
  }
  textb_ergebnis->set_font("8.Arial");
  textb_ergebnis->set_limit(25);
  textb_ergebnis->set_right_aligned(true);
  textb_ergebnis->set_read_only(true);
  textb_ergebnis->set_background(platform::Colour::rgb(255, 255, 255));
  for (auto& option : optb_fumstellen) {
    option->set_font("8.Arial");
    // The caption stands left of the button, towards the quantity's row label.
    option->widget()->setLayoutDirection(Qt::RightToLeft);
  }
  // The frames lie behind what they frame, so that clicks reach the lists and boxes.
  groupb_1->widget()->lower();
  groupb_2->widget()->lower();
  for (platform::Label* l : {label_mathematik.get(), label_chemie.get(), label_physik.get(), label_informatik.get(),
                             label_biologie.get(), label_formel_.get(), label_ergebnis_1.get(),
                             label_parametereingabe.get()})
    l->set_font("8.MS Sans Serif.Bold");
  // Row 6 keeps the window's font.
  for (int k : {0, 1, 2, 3, 4, 6}) label_parameter[static_cast<std::size_t>(k)]->set_font("8.Arial");
  // Every parameter row starts with the cross icon.
  for (int k : {0, 1, 2, 3, 6, 4, 5}) pictb_parameter[static_cast<std::size_t>(k)]->set_icon(wb::icon_cross);
  label_ergebnis_2->set_font("8.Arial");
  pictb_1->set_background(platform::Colour::rgb(255, 255, 255));
  sunken(*pictb_1);
  Richtextfeld_1->set_font("6.MS Serif");
  Richtextfeld_1->set_read_only(true);
  Richtextfeld_1->set_frame(false);
  Richtextfeld_1->set_vertical_scroll_bar(false);
  Richtextfeld_1->set_background(platform::Colour::index(platform::system_active_border));
  // Text colour and background are the same system colour.
  Richtextfeld_1->set_text_colour(platform::Colour::index(platform::system_active_border));
  // The search buffer is never seen: it and the label laid over it stay hidden, so that no
  // patch of colour marks their place.
  Richtextfeld_1->hide();
  label_ueber_suchen_rtb->hide();
  // A few row labels run a little wider in our fonts than the row has room for: they are
  // drawn smaller rather than cut.
  for (auto& label : label_parameter) label->set_shrink_to_fit(true);
  label_ergebnis_2->set_shrink_to_fit(true);
  for (int k = 0; k < wb::row_count; ++k) {
    platform::Label& symbol = *label_symbol[static_cast<std::size_t>(k)];
    symbol.set_font("8.Symbol.CharSet=2");
    symbol.set_auto_size(true);
    // Our Greek letters run wider than the blanks the row's text keeps for them.
    symbol.lie_over(*label_parameter[static_cast<std::size_t>(k)]);
  }
  label_symbol_ergebnis->set_font("8.Symbol.CharSet=2");
  label_symbol_ergebnis->set_auto_size(true);
  label_symbol_ergebnis->lie_over(*label_ergebnis_2);
  label_formelname->set_font("8.Tahoma");
  label_formelname->set_alignment(1);
  // Our font runs wider than the one the label was laid out for: a long title would lose
  // its beginning between the history buttons and the label's left edge.
  label_formelname->set_shrink_to_fit(true);
  cb_zurueck->set_font("8.MS Sans Serif.Bold");
  cb_vor->set_font("8.MS Sans Serif.Bold");
  cb_zurueck->set_text("<<");
  cb_vor->set_text(">>");
  label_formel_umstellen->hide();
  label_informatik->hide();
  label_biologie->hide();
  pictb_1->hide();
  // Of the option buttons, only index 4 starts shown.
  optb_fumstellen[4]->show();
  for (int k : {0, 1, 2, 3, 5}) optb_fumstellen[static_cast<std::size_t>(k)]->hide();
}

void Form1_Quintor::wire_events() {
  for (int s = first_subject; s <= last_subject; ++s) {
    platform::ListBox& list = subject_list(s);
    // A double click or a key press selects a formula from that subject's list; a left button
    // press refills the other lists.
    list.on_double_click = [this, s] { select_formula(s); };
    list.on_key_down = [this, s](const platform::KeyEvent& key) { select_formula_on_space(s, key); };
    list.on_left_button_down = [this, s] { refill_other_lists(s); };
  }
  vscroll_1->on_scroll = [this](platform::ScrollEvent& e) { page_subject_lists(e); };
  for (int s = first_subject; s <= last_subject; ++s) subject_label(s).on_double_click = [this, s] { restart_subject_search(s); };
  find_dialog_->on_end = [this] { end_subject_search(); };
  find_dialog_->on_find_next = [this] { find_in_subject_list(); };
  cb_zurueck->on_click = [this] { history_back(); };
  cb_vor->on_click = [this] { history_forward(); };

  wb::Workbench& bench = *workbench_;
  for (int k = 1; k <= wb::row_count; ++k) {
    platform::TextBox& box = *textb_parameter[static_cast<std::size_t>(k - 1)];
    // k is captured by value, so each box reports its own row counted from 1; bench refers to the
    // workbench owned by workbench_.
    box.on_char = [&bench, k](const platform::CharEvent& c) {
      return bench.filter_parameter_key(k, c.character, c.key_state);
    };
    // Every change of a box recomputes the formula for that box's row.
    box.on_change = [&bench, k] { bench.recompute_formula(k); };
  }
  for (int k = 1; k <= wb::option_count; ++k)
    optb_fumstellen[static_cast<std::size_t>(k - 1)]->on_click = [&bench, k] { bench.select_sought_quantity(k); };
}

// Any number that is not one of the first four subjects, even one out of range, returns the
// biologie list; subject_label below does the same.
platform::ListBox& Form1_Quintor::subject_list(int subject) const {
  switch (subject) {
    case mathematik: return *lb_mathematik;
    case physik: return *lb_physik;
    case chemie: return *lb_chemie;
    case informatik: return *lb_informatik;
    default: return *lb_biologie;
  }
}

platform::Label& Form1_Quintor::subject_label(int subject) const {
  switch (subject) {
    case mathematik: return *label_mathematik;
    case physik: return *label_physik;
    case chemie: return *label_chemie;
    case informatik: return *label_informatik;
    default: return *label_biologie;
  }
}

void Form1_Quintor::on_activate_window() {
  // Activation before the controls exist does nothing; Richtextfeld_1 is taken as the sign that
  // they have been made.
  if (!Richtextfeld_1) return;
  colour_design = settings_->current().colour_design;
  apply_colour_design(*this, *label_ueber_suchen_rtb, *Richtextfeld_1, colour_design);
}

void Form1_Quintor::close_owned_windows() {
  options_form->request_close();
  help_form->request_close();
  info_form->request_close();
  legend_form->request_close();
}

bool Form1_Quintor::on_close_window() {
  // An active subject search is ended before the owned windows are closed and quit is called.
  if (wb::is_subject(searching_subject())) find_dialog_->end();
  close_owned_windows();
  quit(0);
  return false;
}

// --- the workbench's host ---

void Form1_Quintor::read_decimal_settings(int& parameter_decimals, int& result_decimals) {
  // Both out-parameters are filled from the same current values of the settings cache.
  const SettingsValues& v = settings_->current();
  parameter_decimals = v.parameter_decimals;
  result_decimals = v.result_decimals;
}

int Form1_Quintor::read_sound_setting() { return settings_->current().sound_effect; }

void Form1_Quintor::history_append(int subject_group, const std::string& title, int option) {
  history_->append(subject_group, title, option);
}

void Form1_Quintor::history_save_inputs() { history_->save_inputs(); }

// The picture sound is opened, played and stopped through the platform's sound service, and pauses
// go through its pause service.
bool Form1_Quintor::open_picture_sound() { return platform::services().sound->open(picture_sound_file); }
void Form1_Quintor::play_picture_sound() { platform::services().sound->play(); }
void Form1_Quintor::stop_picture_sound() { platform::services().sound->stop(); }
void Form1_Quintor::pause(int milliseconds) { platform::services().pauses->pause(milliseconds); }

void Form1_Quintor::show_information(std::string_view caption, std::string_view text) {
  // The message is shown without a parent window.
  platform::services().messages->information(nullptr, caption, text);
}

void Form1_Quintor::history_back() {
  // After each history step, the option buttons are laid out again for the captions and visibility
  // the step left behind.
  history_->back();
  arrange_option_buttons();
}

void Form1_Quintor::history_forward() {
  history_->forward();
  arrange_option_buttons();
}

void Form1_Quintor::arrange_option_buttons() {
  // Our fonts run wider than those the row was laid out for: a caption that needs more room
  // than its button takes it from the left, pushing the buttons beyond it, so that no caption
  // loses its first letters ("Kn (n)" showing as "n (n)"). Captions that fit keep the places
  // of the template; the row never runs into "Formel umstellen".
  const int left_limit = label_formel_umstellen->geometry().right();
  // right starts at the right edge of option 0's place and moves left as each shown button is
  // placed.
  int right = dlu(option_left[0], 108, 30, 10).right();
  for (int k = 0; k < wb::option_count; ++k) {
    platform::OptionButton& option = *optb_fumstellen[static_cast<std::size_t>(k)];
    const platform::Rect place = dlu(option_left[k], 108, 30, 10);
    // A hidden button returns to its place in the template and does not move right.
    if (!option.shown()) {
      option.set_geometry(place);
      continue;
    }
    // Example: if a place is 45 pixels wide and its caption needs 60, left becomes right - 60, 15
    // pixels left of the place. The next button's right edge then moves 15 pixels left as well.
    const int needed = std::max(place.width, option.widget()->sizeHint().width());
    // A caption that fits keeps its place; a wider one also takes the gap to its neighbour.
    if (needed == place.width) right = std::min(right, place.right());
    // At left_limit the button stops and is narrowed to whatever width remains up to right.
    const int left = std::max(std::min(place.x, right - needed), left_limit);
    option.set_geometry({left, place.y, right - left, place.height});
    right = left;
  }
}

}  // namespace app

// The on-create layout of the main window: screen check, place, lists, settings, the empty
// mask, texts, tool tips and the filled subject lists.

#include "app/label_fit.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/settings.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "platform/services.h"
#include "workbench/workbench.h"

namespace app {

// Each step relies on the ones before it: the work area is checked before anything moves, the
// lists get their size before they are stacked, and the settings reach the workbench before the
// empty mask is set up. On false the window has been neither moved nor filled.
bool Form1_Quintor::initialise_main_form() {
  const platform::Rect area = platform::services().desktop->work_area();
  // A work area whose right edge lies at 789 fails and one at 790 passes; the error message is
  // then the only thing shown.
  if (!screen_fits(area)) {
    // The caption is still the template's: the layout gives the window its own only later.
    platform::services().messages->error(nullptr, caption(), txt("Bildschirmauflösung\nminimal 800 x 600"));
    return false;
  }
  // On a 1280 x 1024 work area at 0, 0 the frame goes to 240, 227 at 800 x 570. A work area
  // reaching no further than 850 to the right becomes the frame rectangle itself.
  set_frame_geometry(main_window_rect(area));

  for (int s = first_subject; s <= last_subject; ++s) {
    subject_list(s).set_height(list_height);
    subject_list(s).set_width(list_width);
  }
  // Stacked in this order from label top 15 in steps of 166 (16 to the list plus 150 to the next
  // label), the labels sit at 15, 181, 347, 513 and 679 and the lists 16 lower. Only the first
  // three subjects therefore fall inside the 526-pixel client height.
  constexpr int all_subjects[subject_count] = {mathematik, physik, chemie, informatik, biologie};
  stack_subject_lists(all_subjects);

  // The workbench gets its own copies of the decimals and the sound setting, while the colour
  // design stays with the window.
  wb::Workbench& bench = workbench();
  const SettingsValues& settings = settings_->current();
  bench.parameter_decimals = settings.parameter_decimals;
  bench.result_decimals = settings.result_decimals;
  bench.sound_effect = settings.sound_effect;
  colour_design = settings.colour_design;
  apply_colour_design(*this, *label_ueber_suchen_rtb, *Richtextfeld_1, colour_design);

  // The formula rows start hidden and editable, and initialise_mask then works on this empty
  // state.
  for (auto& label : label_parameter) label->hide();
  label_ergebnis_2->hide();
  for (auto& box : textb_parameter) box->set_read_only(false);
  for (auto& box : textb_parameter) box->hide();
  textb_ergebnis->hide();
  for (auto& icon : pictb_parameter) icon->hide();
  bench.initialise_mask();

  set_menu_texts();
  set_caption(txt("Quintor 1.0 "));

  label_mathematik->set_text(txt("Mathematik"));
  label_physik->set_text(txt("Physik"));
  label_chemie->set_text(txt("Chemie"));
  label_informatik->set_text(txt("Informatik"));
  label_biologie->set_text(txt("Biologie"));
  label_formel_->set_text(txt("Formel"));
  label_parametereingabe->set_text(txt("Parametereingabe"));
  label_ergebnis_1->set_text(txt("Ergebnis"));
  label_formel_umstellen->set_text(txt("Formel umstellen"));
  // Headings are fitted only after their texts are set, since the fit follows the text.
  for (platform::Label* heading : {label_mathematik.get(), label_physik.get(), label_chemie.get(),
                                   label_informatik.get(), label_biologie.get(), label_formel_.get(),
                                   label_parametereingabe.get(), label_ergebnis_1.get(), label_formel_umstellen.get()})
    fit_to_text(*heading);

  for (int s = first_subject; s <= last_subject; ++s) subject_list(s).set_tooltip(txt("Wähle eine Berechnung"));
  for (auto& box : textb_parameter) box->set_tooltip(txt("Parameter eingeben"));
  textb_ergebnis->set_tooltip(txt("Ergebnis der Berechnung"));
  cb_zurueck->set_tooltip(txt("1 Formel zurück"));
  cb_vor->set_tooltip(txt("1 Formel vorwärts"));

  // All five lists are filled first and enabled afterwards, including the two that are hidden
  // below.
  for (int s = first_subject; s <= last_subject; ++s) fill_subject_list(s);
  for (int s = first_subject; s <= last_subject; ++s) subject_list(s).set_enabled(true);
  // The lists below the panel are out of sight: they take no keyboard focus either.
  lb_informatik->hide();
  lb_biologie->hide();
  return true;
}

void Form1_Quintor::set_menu_texts() {
  popup_programm->set_text(txt("Programm"));
  menuitem_hilfe->set_text(txt("Hilfe       Strg+H"));
  menuitem_tutorials->set_text(txt("Tutorial                       Strg+T"));
  menuitem_komplettliste->set_text(txt("Komplettliste               Strg+K"));
  menuitem_legende->set_text(txt("Legende                     Strg+L"));
  menuitem_optionen->set_text(txt("Optionen                    Strg+O"));
  menuitem_rechner->set_text(txt("Rechner                     Strg+R"));
  menuitem_beenden->set_text(txt("Beenden                    Strg+Q"));
  popup_suchen->set_text(txt("Suchen"));
  menuitem_mathe->set_text(subject_info(mathematik).menu_text);
  menuitem_phys->set_text(subject_info(physik).menu_text);
  menuitem_chem->set_text(subject_info(chemie).menu_text);
  menuitem_inf->set_text(subject_info(informatik).menu_text);
  menuitem_bio->set_text(subject_info(biologie).menu_text);
  popup_impressum->set_text(txt("Impressum"));
  menuitem_info->set_text(txt("Info              Strg+F"));
}

}  // namespace app

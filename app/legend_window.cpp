/*
 * Builds the legend window: a sorted, non-selectable list holding the catalogue's legend lines,
 * and a close button. The background follows the colour design from the settings, and
 * release_controls frees the two controls that build makes.
 */
#include "app/legend_window.h"

#include "app/dialog_units.h"
#include "app/info_window.h"
#include "app/settings.h"
#include "catalogue/catalogue.h"

namespace app {

Form5_QVlegende::Form5_QVlegende() = default;
Form5_QVlegende::~Form5_QVlegende() = default;

void Form5_QVlegende::release_controls() {
  lb_legende.reset();
  cb_abbrechen.reset();
}

void Form5_QVlegende::build() {
  const platform::Rect size = dlu(0, 0, 295, 254);
  set_client_size(size.width, size.height);
  set_font("8.MS Sans Serif");

  lb_legende = std::make_unique<platform::ListBox>(*this);
  cb_abbrechen = std::make_unique<platform::CommandButton>(*this);
  lb_legende->set_name("lb_legende");
  lb_legende->set_geometry(dlu(4, 4, 287, 216));
  lb_legende->set_font("9.Fixedsys");
  // Sorted, so the lines appear in sort order whatever order the catalogue gives them in.
  lb_legende->set_sorted(true);
  // The list is only read; no line can be selected.
  lb_legende->set_selectable(false);
  cb_abbrechen->set_name("cb_abbrechen");
  cb_abbrechen->set_geometry(dlu(221, 225, 70, 13));
  cb_abbrechen->set_font("8.Arial");
  cb_abbrechen->on_click = [this] { close_legend_window(); };
  set_cancel_button(*cb_abbrechen);

  set_caption(txt("Quintor Legende"));
  cb_abbrechen->set_text(txt("Schließen"));
  // Each legend text becomes one list entry.
  for (std::string_view line : catalogue::texts_of(catalogue::Group::legend_lines)) lb_legende->add(line);
  colour_design = read_window_design();
  if (const auto colour = design_background(colour_design)) set_background(*colour);
}

void Form5_QVlegende::close_legend_window() { request_close(); }

}  // namespace app

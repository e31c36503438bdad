/*
 * Builds the info window's controls in dialog units, gives them fonts, colours and texts, and
 * wires the link label and the close button. The two name labels and the version label are
 * auto-sized, so their texts must be set before they are placed side by side. The link label stays
 * hidden while it is set up and is shown near the end of build. The background follows the colour
 * design read from the settings at build time, and release_controls frees the eight controls that
 * build makes.
 */
#include "app/info_window.h"

#include "app/dialog_units.h"
#include "app/internet_shortcut.h"
#include "app/settings.h"
#include "catalogue/catalogue.h"

namespace app {

namespace {
// The product name in the maker's colours, and the version beside it.
constexpr const char* name_blue_part = "Quint";
constexpr const char* name_red_part = "or";
constexpr const char* version = "1.0";
constexpr const char* maker = "Velmont";
}  // namespace

// The info and legend windows both take their colour design from here.
int read_window_design() { return read_colour_setting(); }

Form4_QVinfo::Form4_QVinfo() = default;
Form4_QVinfo::~Form4_QVinfo() = default;

// Frees exactly the eight controls that build makes; colour_design and the window itself are left
// as they are.
void Form4_QVinfo::release_controls() {
  label_www_link.reset();
  cb_abbrechen.reset();
  label_1.reset();
  label_2.reset();
  label_3.reset();
  label_4.reset();
  label_5.reset();
  label_6.reset();
}

void Form4_QVinfo::build() {
  // Only the width and height of the converted rectangle are used, for the client area.
  const platform::Rect size = dlu(0, 0, 257, 147);
  set_client_size(size.width, size.height);
  set_font("8.MS Sans Serif.Bold");

  // Makes each label as a child of this window, then names and places it; fonts and texts are set
  // further down.
  auto make_label = [this](std::unique_ptr<platform::Label>& l, const char* name, platform::Rect r) {
    l = std::make_unique<platform::Label>(*this);
    l->set_name(name);
    l->set_geometry(r);
  };
  make_label(label_www_link, "label_www_link", dlu(15, 130, 105, 8));
  cb_abbrechen = std::make_unique<platform::CommandButton>(*this);
  cb_abbrechen->set_name("cb_abbrechen");
  cb_abbrechen->set_geometry(dlu(184, 130, 70, 13));
  make_label(label_1, "label_1", dlu(15, 10, 41, 12));
  make_label(label_2, "label_2", dlu(57, 10, 9, 12));
  make_label(label_3, "label_3", dlu(76, 10, 17, 12));
  make_label(label_4, "label_4", dlu(67, 4, 1, 13));
  make_label(label_5, "label_5", dlu(15, 30, 132, 10));
  make_label(label_6, "label_6", dlu(12, 55, 143, 75));

  // Hidden until every property below has been set; it is shown again near the end of build.
  label_www_link->hide();
  label_www_link->set_text(txt("https://quintor.example.org"));
  label_www_link->set_font("8.Arial,Underline");
  label_www_link->set_text_colour(platform::Colour::index(platform::palette_blue));
  label_www_link->set_alignment(0);
  // Auto size makes the clickable area as wide as the text, and the link cursor marks it as a
  // link.
  label_www_link->set_auto_size(true);
  label_www_link->set_link_cursor(true);
  label_www_link->on_left_button_down = [this] { open_homepage_link(); };

  cb_abbrechen->set_font("8.Arial");
  cb_abbrechen->on_click = [this] { close_info_window(); };
  set_cancel_button(*cb_abbrechen);

  // These four labels take their width from their texts, so the two set_left calls below must come
  // after the texts are set.
  for (platform::Label* l : {label_1.get(), label_2.get(), label_3.get(), label_4.get()}) {
    l->set_font("12.MS Sans Serif.Bold");
    l->set_auto_size(true);
  }
  label_1->set_text_colour(platform::Colour::rgb(0, 0, 255));
  label_2->set_text_colour(platform::Colour::rgb(255, 0, 0));
  label_1->set_text(name_blue_part);
  label_2->set_text(name_red_part);
  label_3->set_text(version);
  // The two parts of the name stand together as one word; the version follows after a gap.
  label_2->set_left(label_1->geometry().right());
  // Example: if label_2 is 12 pixels high, the version starts 6 pixels right of label_2's right
  // edge.
  label_3->set_left(label_2->geometry().right() + label_2->geometry().height / 2);

  label_5->set_font("10.MS Sans Serif.Bold");
  label_5->set_word_wrap(true);
  label_5->set_text(maker);
  label_6->set_font("8.Arial");
  label_6->set_word_wrap(true);

  set_caption(txt("Quintor Info"));
  label_6->set_text(txt("Quintor\nPostfach 1000\n12345 Musterstadt"));
  cb_abbrechen->set_text(txt("Schließen"));
  label_www_link->show();
  colour_design = read_window_design();
  // A design with no background colour leaves the window's default background.
  if (const auto colour = design_background(colour_design)) set_background(*colour);
}

void Form4_QVinfo::open_homepage_link() {
  // The link turns to the visited colour before it is followed, whether or not the desktop then
  // opens it.
  label_www_link->set_text_colour(platform::visited_link_colour());
  follow_link(Link::web);
}

void Form4_QVinfo::close_info_window() { request_close(); }

}  // namespace app

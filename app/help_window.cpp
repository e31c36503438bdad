/*
 * Builds the help window's controls in dialog units, fills the read-only box with the usage text
 * from the catalogue, and wires the two link labels and the close button. A click on a link first
 * recolours it as visited and then passes it to follow_link. The close button is also the window's
 * cancel button, and it goes through request_close. release_controls resets each control that
 * build creates.
 */
#include "app/help_window.h"

#include <QWidget>

#include "app/dialog_units.h"
#include "app/internet_shortcut.h"
#include "catalogue/catalogue.h"

namespace app {

std::string help_text() {
  // The heading and the body are looked up as two separate catalogue texts and joined by a blank
  // line.
  return std::string(txt("BEDIENUNG")) + "\n\n" +
         std::string(txt("Klicken Sie in der Listbox des gewünschten Themengebietes auf der linken Seite,um eine "
                         "Berechnung auszuwählen.(Doppelklick oder Leertaste)\nDurch Doppelklick auf eine Zeile "
                         "öffnet sich rechts die bildliche Ansicht der gewählten Formel mit den dazugehörigen "
                         "Eingabefeldern.\nStarten Sie die integrierte Suchfunktion im Menue bzw. durch "
                         "Doppelklick auf den Namen der zu durchsuchenden Listbox.\nDie Eingabefelder müssen nun "
                         "mit den zur Berechnung nötigen Parametern ausgefüllt werden. Wurden alle zur Berechnung "
                         "notwendigen Felder ausgefüllt (grünes Häkchen), wird das Ergebnis unten angezeigt.\nEs "
                         "lassen sich einzelne Parameter beliebig oft ändern - bei jeder Eingabe erfolgt eine "
                         "erneute Berechnung.\n\nUnter dem Menüpunkt Optionen lässt sich die Genauigkeit der "
                         "Kommastellen ändern. Desweiteren können Sie das akkustische Signal ab und anschalten "
                         "sowie das Farbprofil ändern."));
}

Form3_QVhilfe::Form3_QVhilfe() = default;
Form3_QVhilfe::~Form3_QVhilfe() = default;

// Resets each of the five controls that build creates.
void Form3_QVhilfe::release_controls() {
  h_rtb_1.reset();
  h_label_homepage.reset();
  h_label_email.reset();
  cb_abbrechen.reset();
  groupb_1.reset();
}

void Form3_QVhilfe::build() {
  // The size also goes through dlu, so the client area scales with the same conversion as the
  // controls placed in it.
  const platform::Rect size = dlu(0, 0, 487, 303);
  set_client_size(size.width, size.height);
  set_font("8.MS Sans Serif");

  h_rtb_1 = std::make_unique<platform::RichTextBox>(*this);
  h_label_homepage = std::make_unique<platform::Label>(*this);
  h_label_email = std::make_unique<platform::Label>(*this);
  cb_abbrechen = std::make_unique<platform::CommandButton>(*this);
  groupb_1 = std::make_unique<platform::GroupBox>(*this);

  h_rtb_1->set_name("h_rtb_1");
  h_rtb_1->set_geometry(dlu(4, 5, 480, 244));
  h_rtb_1->set_read_only(true);
  h_rtb_1->set_word_wrap(true);
  h_rtb_1->set_vertical_scroll_bar(true);
  h_rtb_1->set_frame(true);
  h_rtb_1->set_font("8.Arial");
  // The box sets its own white background and black text, apart from the window background that is
  // set at the end of build.
  h_rtb_1->set_background(platform::Colour::index(platform::palette_white));
  h_rtb_1->set_text_colour(platform::Colour::index(platform::palette_black));

  h_label_homepage->set_name("h_label_homepage");
  h_label_homepage->set_geometry(dlu(10, 260, 105, 13));
  h_label_homepage->set_font("8.Arial,Underline");
  h_label_homepage->set_text_colour(platform::Colour::index(platform::palette_blue));
  h_label_homepage->set_link_cursor(true);
  // The labels react when the left button goes down, not on a completed click, and they show the
  // link cursor.
  h_label_homepage->on_left_button_down = [this] { open_web_link(); };

  h_label_email->set_name("h_label_email");
  h_label_email->set_geometry(dlu(125, 260, 106, 10));
  h_label_email->set_font("8.Arial");
  h_label_email->set_text_colour(platform::Colour::index(platform::palette_blue));
  h_label_email->set_link_cursor(true);
  h_label_email->on_left_button_down = [this] { open_mail_link(); };

  cb_abbrechen->set_name("cb_abbrechen");
  cb_abbrechen->set_geometry(dlu(413, 288, 70, 13));
  cb_abbrechen->set_font("8.Arial");
  cb_abbrechen->on_click = [this] { close_help_window(); };
  // Because the close button is also the cancel button, Escape closes the window the same way the
  // button does.
  set_cancel_button(*cb_abbrechen);

  groupb_1->set_name("groupb_1");
  groupb_1->set_geometry(dlu(0, 250, 240, 48));
  // The frame lies behind the links it holds, so that clicks reach them.
  groupb_1->widget()->lower();

  cb_abbrechen->set_text(txt("Schließen"));
  set_caption(txt("Quintor Hilfe"));
  h_rtb_1->set_text(help_text());
  h_label_homepage->set_text(txt("https://quintor.example.org"));
  h_label_email->set_text(txt("info@quintor.example.org"));
  // The window background is the system's active-border colour, set last, after every control
  // exists.
  set_background(platform::Colour::index(platform::system_active_border));
}

void Form3_QVhilfe::open_web_link() {
  // The label is recoloured before the link is followed, so it shows as visited once it has been
  // clicked.
  h_label_homepage->set_text_colour(platform::visited_link_colour());
  follow_link(Link::web);
}

void Form3_QVhilfe::open_mail_link() {
  h_label_email->set_text_colour(platform::visited_link_colour());
  follow_link(Link::mail);
}

// Asks the window to close through request_close instead of closing it directly.
void Form3_QVhilfe::close_help_window() { request_close(); }

}  // namespace app

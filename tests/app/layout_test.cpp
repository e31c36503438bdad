// The main window as it first shows: filled, sorted and enabled lists, the empty formula
// mask, the fonts and colours of its controls, and the tab order.

#include <QCollator>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QWidget>

#include "app/help_window.h"
#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"
#include "workbench/workbench.h"

namespace {

using app_test::write_file;

class Layout : public app_test::MainWindowTest {};

TEST_F(Layout, TheListsHoldTheirTitlesSortedAndAreEnabled) {
  // German collation, so titles with umlauts sort as German readers expect rather than by byte
  // value.
  const QCollator german{QLocale(QLocale::German)};
  // Row counts in subject order; counts[s - first_subject] assumes exactly five subjects.
  const int counts[] = {184, 207, 11, 6, 13};
  for (int s = app::first_subject; s <= app::last_subject; ++s) {
    const platform::ListBox& list = form->subject_list(s);
    EXPECT_EQ(list.count(), counts[s - app::first_subject]);
    EXPECT_TRUE(list.enabled());
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
    // compare() at or below zero means a pair is in order; equal neighbours are allowed.
    for (std::size_t i = 1; i < rows.size(); ++i)
      EXPECT_LE(german.compare(QString::fromStdString(rows[i - 1]), QString::fromStdString(rows[i])), 0) << rows[i];
    std::vector<std::string> titles;
    for (std::string_view t : app::list_titles(s)) titles.emplace_back(t);
    // is_permutation checks that the list holds exactly the catalogue's titles, with repeats
    // counted, whatever their order.
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), titles.begin(), titles.end()));
  }
  EXPECT_LT(row_of(app::mathematik, std::string(txt("Dreieck allgem. - Fläche (gegeben: 3 Seiten)"))),
            row_of(app::mathematik, std::string(txt("Dreieck allgem. - Umfang (gegeben: 3 Seiten)"))));
}

TEST_F(Layout, TheMaskIsEmptyAndHidden) {
  // Before any choice every row is hidden and editable, and its picture box holds icon_cross.
  for (int k = 0; k < wb::row_count; ++k) {
    EXPECT_FALSE(form->label_parameter[k]->shown());
    EXPECT_FALSE(form->textb_parameter[k]->shown());
    EXPECT_FALSE(form->textb_parameter[k]->read_only());
    EXPECT_FALSE(form->pictb_parameter[k]->shown());
    EXPECT_FALSE(form->label_symbol[k]->shown());
    EXPECT_EQ(form->pictb_parameter[k]->icon(), wb::icon_cross);
  }
  for (const auto& option : form->optb_fumstellen) EXPECT_FALSE(option->shown());
  // The members are owning pointers, so get() lends plain Control pointers for one loop over all
  // of them.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           form->label_ergebnis_2.get(), form->textb_ergebnis.get(), form->label_formel_umstellen.get(),
           form->label_formelname.get(), form->label_formel_.get(), form->label_parametereingabe.get(),
           form->label_ergebnis_1.get(), form->cb_zurueck.get(), form->cb_vor.get(), form->pictb_1.get(),
           form->label_symbol_ergebnis.get()})
    EXPECT_FALSE(c->shown()) << c->name();
  EXPECT_TRUE(form->textb_ergebnis->read_only());
}

TEST_F(Layout, FontsFollowTheirControls) {
  // Indices are zero-based: [0] is row 1 and [6] is row 7.
  EXPECT_EQ(form->label_parameter[0]->font().face, "Arial");
  EXPECT_TRUE(form->label_parameter[5]->font().inherited);  // row 6 keeps the window's font
  EXPECT_EQ(form->label_parameter[6]->font().face, "Arial");
  EXPECT_TRUE(form->label_mathematik->font().bold);
  EXPECT_TRUE(form->label_symbol[0]->font().symbol);
  EXPECT_EQ(form->lb_physik->font().face, "Tahoma");
  EXPECT_EQ(form->textb_parameter[3]->font().face, "Arial");
}

TEST_F(Layout, TheDesignOfTheSettingsColoursTheWindow) {
  // Without a settings file the window uses design 1 and this background colour.
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window), QColor(255, 255, 204));
  // color=0 in qv.ini, read again by rebuild(), switches the window to the system's active-border
  // colour.
  write_file(std::string(txt("qv.ini")), "[COLOR]\ncolor=0\n");
  rebuild();
  EXPECT_EQ(form->colour_design, 0);
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window),
            QColor::fromRgb(platform::Colour::index(platform::system_active_border).resolved()));
}

// A point inside a group box that no control of the group covers, in the coordinates of its
// window; the group box's own top left when there is none.
QPoint free_point_inside(const platform::GroupBox& box) {
  QWidget* w = box.widget();
  // The insets keep the probe off the frame and the title strip along the top.
  const QRect inside = w->rect().adjusted(12, 16, -12, -12);
  // A 4-pixel grid; the first point where childAt returns the box itself lies on no child control,
  // and it is mapped to window coordinates to index the grabbed image.
  for (int y = inside.top(); y <= inside.bottom(); y += 4)
    for (int x = inside.left(); x <= inside.right(); x += 4)
      if (w->parentWidget()->childAt(w->mapToParent(QPoint(x, y))) == w) return w->mapTo(w->window(), QPoint(x, y));
  // ADD_FAILURE does not abort, so the caller still gets a point and runs its checks.
  ADD_FAILURE() << box.name() << " is covered by its controls";
  return w->mapTo(w->window(), QPoint(0, 0));
}

// Inside its frame a group box shows its window's colour, in either design; the frame shows.
void expect_window_colour_inside(const platform::GroupBox& box) {
  QWidget* window = box.widget()->window();
  // grab() renders the whole window; comparing name() compares #rrggbb strings, ignoring alpha.
  const QImage shown = window->grab().toImage();
  const QColor background = window->palette().color(QPalette::Window);
  const QPoint inside = free_point_inside(box);
  EXPECT_EQ(shown.pixelColor(inside).name(), background.name()) << box.name() << " at " << inside.x() << "," << inside.y();
  bool frame = false;
  // The three leftmost pixel columns at half height: one that differs from the background counts
  // as the frame.
  for (int x = 0; x < 3; ++x)
    frame |= shown.pixelColor(box.widget()->mapTo(window, QPoint(x, box.widget()->height() / 2))) != background;
  EXPECT_TRUE(frame) << box.name() << " shows no frame at its left edge";
}

TEST_F(Layout, GroupBoxesShowTheirWindowsColour) {
  // Each design is written and rebuilt in turn, so both the first paint and a repaint after a
  // change are checked.
  for (const char* design : {"1", "0"}) {
    write_file(std::string(txt("qv.ini")), std::string("[COLOR]\ncolor=") + design + "\n");
    rebuild();
    SCOPED_TRACE(std::string("design ") + design);
    expect_window_colour_inside(*form->groupb_1);
    expect_window_colour_inside(*form->groupb_2);
  }
  // menu_help opens the help window, whose group box must follow the same design.
  form->menu_help();
  expect_window_colour_inside(*form->help_form->groupb_1);
}

// The title of the formula shows whole, from its first letter, however long it is.
TEST_F(Layout, EveryTitleFitsTheTitleLabel) {
  QWidget* label = form->label_formelname->widget();
  for (int s = app::first_subject; s <= app::last_subject; ++s)
    for (std::string_view title : app::list_titles(s)) {
      // The text is measured in the label's font after set_text, so a long title passes only if
      // set_text has shrunk the font enough.
      form->label_formelname->set_text(title);
      const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->contentsRect().width()) << title;
    }
  form->label_formelname->set_text("Kurz");
  // A short title brings the font back to its own pixel size, so the shrink for a long title does
  // not carry over.
  EXPECT_EQ(QFontInfo(label->font()).pixelSize(), form->label_formelname->font().pixel_size());
  EXPECT_EQ(form->label_formelname->font().face, "Tahoma");
}

struct OptionRowCase {
  const char* name;
  int subject;
  std::string_view title;
};

class OptionRow : public app_test::MainWindowTest, public ::testing::WithParamInterface<OptionRowCase> {};

// Every caption of the option row shows whole, the row stays right-aligned at button 1 and
// clear of "Formel umstellen", and no button covers another.
TEST_P(OptionRow, ShowsEveryCaptionWhole) {
  // The first option's right edge before any choice is the anchor every layout must keep.
  const platform::Rect first = form->optb_fumstellen[0]->geometry();
  // Step 0 lays the row out on a fresh choice, step 1 on a restore of the same formula from
  // history; both must pass the same checks.
  for (int step = 0; step < 2; ++step) {
    if (step == 0) {
      choose(GetParam().subject, std::string(GetParam().title));
    } else {
      choose(app::mathematik, std::string(txt("Kaufmännisches Rechnen - Prozentrechnung")));
      form->history_back();
      ASSERT_EQ(form->workbench().formula_title, GetParam().title);
    }
    // Buttons are walked from option 1 leftwards: each must end at or before the left edge of the
    // one before it, so none overlap.
    int right = first.right();
    int shown = 0;
    for (const auto& option : form->optb_fumstellen) {
      if (!option->shown()) continue;
      ++shown;
      const platform::Rect r = option->geometry();
      // A width below sizeHint would cut the caption.
      EXPECT_GE(r.width, option->widget()->sizeHint().width()) << option->shown_text();
      EXPECT_LE(r.right(), right) << option->shown_text();
      EXPECT_GE(r.x, form->label_formel_umstellen->geometry().right()) << option->shown_text();
      right = r.x;
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(form->optb_fumstellen[0]->geometry().right(), first.right());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionRow,
    ::testing::Values(OptionRowCase{"wide_captions", app::mathematik, txt("Zinsrechnung - Zahlungsendwert")},
                      OptionRowCase{"six_options", app::chemie, txt("Stöchiometrie - Verhältnisse (Masse/Volumen)")},
                      OptionRowCase{"captions_that_fit", app::mathematik,
                                    txt("Kaufmännisches Rechnen - Prozentrechnung")}),
    [](const ::testing::TestParamInfo<OptionRowCase>& i) { return std::string(i.param.name); });

// Captions that fit leave the buttons where the template puts them.
TEST_F(Layout, OptionsThatFitKeepTheirPlaces) {
  // Geometry is recorded before the choice; percent's captions fit, so no button may move.
  std::vector<platform::Rect> before;
  for (const auto& option : form->optb_fumstellen) before.push_back(option->geometry());
  choose(app::mathematik, std::string(txt("Kaufmännisches Rechnen - Prozentrechnung")));
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(form->optb_fumstellen[k]->geometry(), before[k]) << k;
}

TEST_F(Layout, TabGoesThroughTheControlsInTheirOrder) {
  std::vector<std::string> order;
  QWidget* w = form->lb_mathematik->widget();
  // Six steps through the focus chain, skipping hidden, unfocusable and unnamed widgets; after
  // vscroll_1 the chain wraps to lb_mathematik, so only those four controls take focus at start.
  for (int i = 0; i < 6; ++i) {
    order.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
    while (!w->isVisibleTo(form->widget()) || w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
      w = w->nextInFocusChain();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"lb_mathematik", "lb_physik", "lb_chemie", "vscroll_1",
                                             "lb_mathematik", "lb_physik"}));
}

}  // namespace

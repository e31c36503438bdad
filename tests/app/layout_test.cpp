// The main window as it first shows: filled, sorted and enabled lists, the empty formula
// mask, the fonts and colours of its controls, and the tab order.

#include <QCollator>
#include <QLocale>
#include <QWidget>

#include "app/subjects.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"

namespace {

using app_test::write_file;

class Layout : public app_test::MainWindowTest {};

TEST_F(Layout, TheListsHoldTheirTitlesSortedAndAreEnabled) {
  const QCollator german{QLocale(QLocale::German)};
  const int counts[] = {184, 207, 11, 6, 13};
  for (int s = 0; s < app::subject_count; ++s) {
    const platform::ListBox& list = form->subject_list(s);
    EXPECT_EQ(list.count(), counts[s]);
    EXPECT_TRUE(list.enabled());
    std::vector<std::string> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i));
    for (std::size_t i = 1; i < rows.size(); ++i)
      EXPECT_LE(german.compare(QString::fromStdString(rows[i - 1]), QString::fromStdString(rows[i])), 0) << rows[i];
    std::vector<std::string> titles;
    for (std::string_view t : app::list_titles(s)) titles.emplace_back(t);
    EXPECT_TRUE(std::is_permutation(rows.begin(), rows.end(), titles.begin(), titles.end()));
  }
  EXPECT_LT(row_of(app::mathematik, std::string(txt("Dreieck allgem. - Fläche (gegeben: 3 Seiten)"))),
            row_of(app::mathematik, std::string(txt("Dreieck allgem. - Umfang (gegeben: 3 Seiten)"))));
}

TEST_F(Layout, TheMaskIsEmptyAndHidden) {
  for (int k = 0; k < wb::row_count; ++k) {
    EXPECT_FALSE(form->label_parameter[k]->shown());
    EXPECT_FALSE(form->textb_parameter[k]->shown());
    EXPECT_FALSE(form->textb_parameter[k]->read_only());
    EXPECT_FALSE(form->pictb_parameter[k]->shown());
    EXPECT_FALSE(form->label_symbol[k]->shown());
    EXPECT_EQ(form->pictb_parameter[k]->icon(), wb::icon_cross);
  }
  for (const auto& option : form->optb_fumstellen) EXPECT_FALSE(option->shown());
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           form->label_ergebnis_2.get(), form->textb_ergebnis.get(), form->label_formel_umstellen.get(),
           form->label_formelname.get(), form->label_formel_.get(), form->label_parametereingabe.get(),
           form->label_ergebnis_1.get(), form->cb_zurueck.get(), form->cb_vor.get(), form->pictb_1.get(),
           form->label_symbol_ergebnis.get()})
    EXPECT_FALSE(c->shown()) << c->name();
  EXPECT_TRUE(form->textb_ergebnis->read_only());
}

TEST_F(Layout, FontsFollowTheirControls) {
  EXPECT_EQ(form->label_parameter[0]->font().face, "Arial");
  EXPECT_TRUE(form->label_parameter[5]->font().inherited);  // row 6 keeps the window's font
  EXPECT_EQ(form->label_parameter[6]->font().face, "Arial");
  EXPECT_TRUE(form->label_mathematik->font().bold);
  EXPECT_TRUE(form->label_symbol[0]->font().symbol);
  EXPECT_EQ(form->lb_physik->font().face, "Tahoma");
  EXPECT_EQ(form->textb_parameter[3]->font().face, "Arial");
}

TEST_F(Layout, TheDesignOfTheSettingsColoursTheWindow) {
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window), QColor(255, 255, 204));
  write_file(std::string(txt("qv.ini")), "[COLOR]\ncolor=0\n");
  rebuild();
  EXPECT_EQ(form->colour_design, 0);
  EXPECT_EQ(form->widget()->palette().color(QPalette::Window),
            QColor::fromRgb(platform::Colour::index(platform::system_active_border).resolved()));
}

TEST_F(Layout, TabGoesThroughTheControlsInTheirOrder) {
  std::vector<std::string> order;
  QWidget* w = form->lb_mathematik->widget();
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

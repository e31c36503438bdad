// The family runner and the handlers, proved with small families that exist only here.
#include <gtest/gtest.h>

#include <QTest>

#include "catalogue/catalogue.h"
#include "tests/support/fake_services.h"
#include "tests/support/mask_window.h"
#include "workbench/constants.h"
#include "workbench/family.h"

namespace {

using namespace wb;
using testing_support::FakeServices;
using testing_support::MaskWindow;

const PhysicalConstant& g_constant = physical_constants[14];
const PhysicalConstant& pi_constant = physical_constants[15];

// Sum of two lengths, solved for either quantity, with a picture option.
const Variant sum_c{"t_1_1", result("c - Summe", " ( cm )"),
                    {in("a - erste Länge", " ( cm )"), in("b - zweite Länge", " ( cm )")},
                    [](const Values& v) { return v[1] + v[2]; }};
const Variant sum_a{"t_1_2", result("a - erste Länge", " ( cm )"),
                    {in("c - Summe", " ( cm )"), in("b - zweite Länge", " ( cm )")},
                    [](const Values& v) { return v[1] - v[2]; }};
const Family sum{"t_1", mathematik, {"Test - Summe"}, 2, 3,
                 {{{"c", "", &sum_c}, {"a", "", &sum_a}, {"Bild", "", nullptr, "t_1_bild"}}}};

// Weight with the fixed g row and a Greek result symbol; a quotient with a validity note.
const Variant weight{"t_2_1", result_symbol("w", " - Gewicht", " ( N )"),
                     {in_symbol("r", " - Masse", " ( kg )"), fixed(g_constant, " ( m/ s²)"), fixed(pi_constant)},
                     [](const Values& v) { return v[1] * v[2]; }};
const Variant quotient{"t_2_2", result("q - Quotient plus c"),
                       {in("a - Zähler"), in("b - Nenner"), in("c - Summand"), note("Es gilt:  b > 0")},
                       [](const Values& v) { return v[1] / v[2] + v[3]; },
                       [](const Values& v) { return v[2] > 0; }};
const Variant equation{"t_2_3", {}, {no_row, no_row, note("a und ´alpa´ oder b und ´beta´")}};
const Family physics{"t_2", physik, {"Test - Gewicht", "Test - Gewicht (zweiter Titel)"}, 3, 3,
                     {{{"w", "8.Symbol.CharSet=2", &weight}, {"q", "", &quotient}, {"", "", &equation}}}};

// Borrows the sum variant of the first family.
const Family borrower{"t_3", chemie, {"Test - Leihe"}, 2, 1, {{{"c", "", &sum_c}}}};

const Family* const families[] = {&sum, &physics, &borrower};

struct RunnerTest : ::testing::Test {
  FakeServices services;
  MaskWindow mw{families};
  Workbench& w = mw.workbench();
  const Mask& m = mw.mask();

  void type(int box, const std::string& text) { mw.type(box, text); }
  std::string result_text() const { return m.textb_ergebnis->text(); }
};

TEST_F(RunnerTest, FirstRunShowsEmptyRowsCaptionedOptionsAndPicture) {
  w.select_formula(mathematik, "Test - Summe");

  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m.box(k).shown(), k <= 2);
    EXPECT_EQ(m.label(k).shown(), k <= 2);
    EXPECT_EQ(m.icon(k).shown(), k <= 2);
    EXPECT_EQ(m.box(k).text(), "");
    EXPECT_EQ(m.icon(k).icon(), icon_cross);
  }
  EXPECT_EQ(m.label(1).text(), "a - erste Länge ( cm )");
  EXPECT_EQ(m.label_ergebnis_2->text(), "c - Summe ( cm )");
  EXPECT_TRUE(m.textb_ergebnis->shown());
  EXPECT_EQ(result_text(), "");
  const char* captions[] = {"c", "a", "Bild"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(m.option(k).shown(), k <= 3) << k;
    if (k <= 3) {
      EXPECT_EQ(m.option(k).text(), captions[k - 1]);
    }
  }
  EXPECT_TRUE(m.option(1).checked());
  EXPECT_EQ(w.picture_id, "t_1_1");
  EXPECT_TRUE(m.pictb_1->has_image());
  EXPECT_EQ(m.label_formelname->text(), "Test - Summe");
  ASSERT_EQ(mw.host.appended.size(), 1u);
  EXPECT_EQ(mw.host.appended[0].title, "Test - Summe");
  // The effect: fifteen frames with their pauses, the sound started and stopped.
  EXPECT_EQ(services.pauses.count, 15);
  EXPECT_EQ(services.sound.plays, 1);
  EXPECT_EQ(services.sound.stops, 1);
}

TEST_F(RunnerTest, RecomputesWhileTypingAndCutsDecimals) {
  w.select_formula(mathematik, "Test - Summe");
  type(1, "1,5");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.icon(1).icon(), icon_tick);
  EXPECT_EQ(m.icon(2).icon(), icon_cross);
  type(2, "2,255");
  EXPECT_EQ(m.box(2).text(), "2,25");
  EXPECT_EQ(result_text(), "3,75");
  EXPECT_EQ(m.icon(2).icon(), icon_tick);
  EXPECT_TRUE(m.box(2).has_focus() || !m.box(2).widget()->isActiveWindow());

  // The exponent survives the cut: only the digits after the comma are shortened.
  QTest::keyClick(m.box(2).widget(), Qt::Key_Backspace);
  m.box(2).set_text("");
  type(2, "6,6447e-27");
  EXPECT_EQ(m.box(2).text(), "6,64e-27");

  // Emptying a box withholds the result and shows the cross.
  m.box(1).set_text("1");
  QTest::keyClick(m.box(1).widget(), Qt::Key_Backspace);
  EXPECT_EQ(m.box(1).text(), "");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.icon(1).icon(), icon_cross);
  EXPECT_EQ(services.pauses.count, 15) << "typing never plays the effect again";
}

TEST_F(RunnerTest, OptionChangeResetsAndSameOptionRecomputes) {
  w.select_formula(mathematik, "Test - Summe");
  type(1, "5");
  type(2, "2");
  ASSERT_EQ(result_text(), "7,00");

  // The option already checked only computes again.
  mw.host.result_decimals = 1;
  mw.click_option(1);
  EXPECT_EQ(result_text(), "7,0");
  EXPECT_EQ(m.box(1).text(), "5");
  EXPECT_EQ(services.pauses.count, 15);

  // Another option empties the boxes and loads its picture.
  mw.click_option(2);
  EXPECT_EQ(w.sought_quantity, 2);
  EXPECT_EQ(m.box(1).text(), "");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.label(1).text(), "c - Summe ( cm )");
  EXPECT_EQ(w.picture_id, "t_1_2");
  EXPECT_EQ(services.pauses.count, 30);
  type(1, "7");
  type(2, "2");
  EXPECT_EQ(result_text(), "5,0");
}

TEST_F(RunnerTest, PictureOptionShowsTheFigureWithoutRows) {
  w.select_formula(mathematik, "Test - Summe");
  mw.click_option(3);
  EXPECT_EQ(w.picture_id, "t_1_bild");
  for (int k = 1; k <= 7; ++k) {
    EXPECT_FALSE(m.box(k).shown());
    EXPECT_FALSE(m.label(k).shown());
  }
  EXPECT_FALSE(m.textb_ergebnis->shown());
  EXPECT_FALSE(m.label_ergebnis_2->shown());
  EXPECT_TRUE(m.label_formelname->shown());
}

TEST_F(RunnerTest, FixedConstantRowsAndSymbolLetters) {
  w.select_formula(physik, "Test - Gewicht (zweiter Titel)");
  EXPECT_EQ(m.label_formelname->text(), "Test - Gewicht (zweiter Titel)");
  EXPECT_EQ(m.box(2).text(), "9,806650");
  EXPECT_TRUE(m.box(2).read_only());
  EXPECT_EQ(m.box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(m.option(1).shown_text(), "ω");
  EXPECT_TRUE(m.symbol(1).shown());
  EXPECT_EQ(m.symbol(1).shown_text(), "ρ");
  EXPECT_EQ(m.label(1).text(), "   - Masse ( kg )");
  EXPECT_TRUE(m.symbol(3).shown());
  EXPECT_EQ(m.symbol(3).shown_text(), "π");
  EXPECT_EQ(m.label_symbol_ergebnis->shown_text(), "ω");

  mw.host.parameter_decimals = 0;
  type(1, "2");
  EXPECT_EQ(result_text(), "19,61");
  // Constant rows carry a tick and are never cut.
  EXPECT_EQ(m.box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(m.icon(2).icon(), icon_tick);
  EXPECT_TRUE(m.symbol(1).shown()) << "symbol labels stay during recomputations";
}

TEST_F(RunnerTest, ValidityCheckEmptiesTheResultAndRecovers) {
  w.select_formula(physik, "Test - Gewicht");
  mw.click_option(2);
  EXPECT_FALSE(m.box(2).read_only()) << "the option change clears the constant row";
  EXPECT_TRUE(m.label(4).shown());
  EXPECT_FALSE(m.box(4).shown());
  EXPECT_EQ(m.label(4).text(), "Es gilt:  b > 0");
  type(1, "6");
  type(2, "3");
  type(3, "0");
  EXPECT_EQ(result_text(), "2,00");
  m.box(2).set_text("");
  type(2, "-3");
  EXPECT_EQ(result_text(), "") << "no result of earlier inputs stays on screen";
  EXPECT_TRUE(services.messages.shown.empty());
  QTest::keyClick(m.box(2).widget(), Qt::Key_Home);
  QTest::keyClick(m.box(2).widget(), Qt::Key_Delete);
  EXPECT_EQ(m.box(2).text(), "3");
  EXPECT_EQ(result_text(), "2,00");
}

TEST_F(RunnerTest, EquationOnlyOptionHidesRowsAndShowsItsNote) {
  w.select_formula(physik, "Test - Gewicht");
  mw.click_option(3);
  EXPECT_EQ(w.picture_id, "t_2_3");
  EXPECT_TRUE(m.label(1).shown());
  EXPECT_EQ(m.label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_TRUE(m.label(3).shown());
  EXPECT_FALSE(m.label(2).shown());
  for (int k = 1; k <= 7; ++k) EXPECT_FALSE(m.box(k).shown());
  EXPECT_FALSE(m.textb_ergebnis->shown());
  EXPECT_EQ(m.option(3).text(), "");
}

TEST_F(RunnerTest, BorrowedVariantShowsItsOwnPictureAndLabels) {
  w.select_formula(chemie, "Test - Leihe");
  EXPECT_EQ(w.picture_id, "t_1_1");
  EXPECT_EQ(m.label(2).text(), "b - zweite Länge ( cm )");
  type(1, "1");
  type(2, "2");
  EXPECT_EQ(result_text(), "3,00");
}

TEST_F(RunnerTest, TitlesAreFoundOnlyInTheirOwnSubjectAndExactly) {
  w.select_formula(physik, "Test - Summe");
  EXPECT_TRUE(w.picture_pending) << "nothing ran";
  EXPECT_EQ(w.picture_id, "");
  w.select_formula(mathematik, "Test - Summe ");
  EXPECT_EQ(w.picture_id, "");
  // No selected title chooses nothing and writes no history entry.
  w.select_formula(mathematik, "");
  EXPECT_EQ(mw.host.appended.size(), 2u);
}

TEST_F(RunnerTest, RecomputeWithNothingChosenRunsNothing) {
  w.recompute_formula(1);
  EXPECT_EQ(mw.host.saves, 1);
  EXPECT_EQ(w.picture_id, "");
}

// What the picture box shows at each pause of the effect.
struct FramePauses : platform::Pauses {
  const Mask* mask = nullptr;
  std::vector<int> frames;
  bool mask_empty_and_box_shown = true;
  void pause(int milliseconds) override {
    EXPECT_EQ(milliseconds, 10);
    frames.push_back(mask->pictb_1->resource_bitmap());
    mask_empty_and_box_shown = mask_empty_and_box_shown && mask->pictb_1->shown() &&
                               mask->pictb_1->geometry().width == 408 && mask->pictb_1->geometry().height == 135;
    for (int k = 1; k <= 7; ++k)
      mask_empty_and_box_shown = mask_empty_and_box_shown && mask->box(k).text().empty() && mask->icon(k).icon() == icon_cross;
  }
};

TEST_F(RunnerTest, PictureEffectPlaysItsFramesAndSoundByTheSetting) {
  struct Case {
    int sound;
    bool file;
    int plays;
    int stops;
  };
  const Case cases[] = {{1, true, 1, 1}, {1, false, 0, 1}, {0, true, 0, 0}, {0, false, 0, 0}, {5, true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " file " << c.file);
    FramePauses pauses;
    pauses.mask = &m;
    platform::services().pauses = &pauses;
    services.sound = {};
    services.sound.file_exists = c.file;
    mw.host.sound = c.sound;
    w.select_formula(mathematik, "Test - Summe");
    type(1, "5");
    m.box(2).set_text("1");  // a picture load empties whatever the boxes hold
    mw.click_option(2);
    EXPECT_EQ(pauses.frames.size(), 30u) << "once per choice and per changed option, never while typing";
    pauses.frames.resize(15);
    EXPECT_EQ(pauses.frames, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 106, 105, 104, 103, 102, 101, 100}));
    EXPECT_TRUE(pauses.mask_empty_and_box_shown);
    EXPECT_EQ(services.sound.opened, (std::vector<std::string>{"./camera.wav", "./camera.wav"}));
    EXPECT_EQ(services.sound.plays, 2 * c.plays);
    EXPECT_EQ(services.sound.stops, 2 * c.stops);
    EXPECT_TRUE(m.pictb_1->has_image()) << "the picture replaces the last frame";
    EXPECT_FALSE(w.picture_pending);
  }
  platform::services().pauses = &services.pauses;
}

TEST_F(RunnerTest, MaskOperationsAtTheirEdges) {
  w.select_formula(mathematik, "Test - Summe");
  for (int k : {0, 7, -1}) {
    w.options_pending = true;
    w.prepare_option_buttons(k);
    for (int b = 1; b <= 6; ++b) EXPECT_FALSE(m.option(b).shown()) << k;
    EXPECT_TRUE(m.label_formel_umstellen->shown());
    EXPECT_FALSE(w.options_pending);
  }
  w.prepare_option_buttons(3);
  EXPECT_FALSE(m.option(1).shown()) << "nothing while the option buttons are not pending";

  for (int row : {0, 9}) {
    w.hide_symbol_labels();
    const std::string before = m.label(1).text();
    w.set_symbol_label(row, "a", "x");
    EXPECT_FALSE(w.labels_pending) << row;
    EXPECT_EQ(m.label(1).text(), before);
    EXPECT_FALSE(m.symbol(1).shown());
  }
  w.set_symbol_label(8, "", " - Ergebnis");
  EXPECT_EQ(m.label_ergebnis_2->text(), " - Ergebnis") << "two blanks only in front of a symbol";

  // A group outside 1 to 5 runs no part of the table and leaves the limit; an unknown title
  // in a part still sets it, and leaves the input mode.
  w.set_input_limit(4);
  for (int group : {0, 6}) {
    w.subject_group = group;
    w.switch_gruppe();
    EXPECT_EQ(m.box(1).limit(), 4) << group;
  }
  w.input_mode = mode_hex;
  w.subject_group = informatik;
  w.formula_title = "Umrechnung - unbekannt";
  w.switch_gruppe();
  EXPECT_EQ(m.box(7).limit(), 16);
  EXPECT_EQ(w.input_mode, mode_hex);
}

TEST_F(RunnerTest, NoSoughtQuantityCountsAsAChange) {
  w.select_formula(mathematik, "Test - Summe");
  type(1, "5");
  w.sought_quantity = 0;
  mw.click_option(1);
  EXPECT_EQ(w.sought_quantity, 1);
  EXPECT_EQ(m.box(1).text(), "") << "the mask was reset";
  EXPECT_EQ(services.pauses.count, 30);
}

}  // namespace

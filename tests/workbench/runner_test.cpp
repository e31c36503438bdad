// The family runner and the handlers, proved with small families that exist only here.
#include <gtest/gtest.h>

#include "tests/mask/memory_mask.h"
#include "workbench/constants.h"
#include "workbench/family.h"
#include "workbench/runner.h"

namespace {

using namespace wb;
using memory_mask::MemoryBench;

// Sum of two lengths, solved for either quantity, with a picture option.
constexpr Row c_sum = in("c - Summe", " ( cm )");
constexpr Row a_first = in("a - erste Länge", " ( cm )");
constexpr Row b_second = in("b - zweite Länge", " ( cm )");
// Finds c from a and b: with a = 1,5 and b = 2,25 it gives 3,75.
const Variant sum_c{.id = "t_1_1",
                    .result = c_sum,
                    .rows = {a_first, b_second},
                    .formula = [](const Values& v) { return v[a_first] + v[b_second]; }};
// The same rows in the other order: named reads keep the formula right.
const Variant sum_c_reordered{.id = "t_1_3",
                              .result = c_sum,
                              .rows = {b_second, a_first},
                              .formula = [](const Values& v) { return v[a_first] - v[b_second]; }};
// Solves the same sum for a, so the first box then holds c: c = 7 and b = 2 give 5.
const Variant sum_a{.id = "t_1_2",
                    .result = a_first,
                    .rows = {c_sum, b_second},
                    .formula = [](const Values& v) { return v[c_sum] - v[b_second]; }};
// Four options: c, a, a picture-only option with no variant and its own picture id, and d with the
// rows swapped.
const Family sum{.name = "t_1",
                 .group = mathematik,
                 .titles = {"Test - Summe"},
                 .options = {{{"c", "", &sum_c}, {"a", "", &sum_a}, {"Bild", "", nullptr, "t_1_bild"}, {"d", "", &sum_c_reordered}}}};

// Weight with the fixed g row and a Greek result symbol; a quotient with a validity note.
constexpr Row mass = in_symbol("r", " - Masse", " ( kg )");
// A fixed row shows its constant read-only and carries a tick; g appears as 9,806650.
constexpr Row g_row = fixed(constant_g, " ( m/ s²)");
// Letters given to in_symbol and result_symbol are shown in the Symbol font, so 'r' reads ρ and
// 'w' reads ω.
const Variant weight{.id = "t_2_1",
                     .result = result_symbol("w", " - Gewicht", " ( N )"),
                     .rows = {mass, g_row, fixed(physical_constants[15])},
                     .formula = [](const Values& v) { return v[mass] * v[g_row]; }};
constexpr Row numerator = in("a - Zähler");
constexpr Row denominator = in("b - Nenner");
constexpr Row summand = in("c - Summand");
// The note row gets a label but no box; without a check_message, b ≤ 0 only empties the result.
const Variant quotient{.id = "t_2_2",
                       .result = result("q - Quotient plus c"),
                       .rows = {numerator, denominator, summand, note("Es gilt:  b > 0")},
                       .formula = [](const Values& v) { return v[numerator] / v[denominator] + v[summand]; },
                       .check = [](const Values& v) { return v[denominator] > 0; }};
// No result and no formula: the option shows the fixed text on row 1 and the note on row 3, with
// no boxes and no result.
const Variant equation{.id = "t_2_3", .rows = {no_row, no_row, note("a und ´alpa´ oder b und ´beta´")}};
const Family physics{.name = "t_2",
                     .group = physik,
                     .titles = {"Test - Gewicht", "Test - Gewicht (zweiter Titel)"},
                     .options = {{{"w", "8.Symbol.CharSet=2", &weight}, {"q", "", &quotient}, {"", "", &equation}}}};

// Borrows the sum variant of the first family.
const Family borrower{.name = "t_3", .group = chemie, .titles = {"Test - Leihe"}, .options = {{{"c", "", &sum_c}}}};

// The departures: a message on a failed check, a hidden row, and each hook.
const Variant square_root{.id = "t_4_1",
                          .result = result("w - Wurzel"),
                          .rows = {numerator, denominator, summand},
                          .formula = [](const Values& v) { return v[numerator] * 2; },
                          .check = [](const Values& v) { return v[numerator] >= 0; },
                          .check_caption = "Eingabefehler",
                          .check_message = "Es gilt:  a >= 0"};
// The hidden middle row leaves the mask and counts as filled, so a = 1 and c = 2 already give 3.
const Variant hides_rows{.id = "t_4_2",
                         .result = result("w - Wurzel"),
                         .rows = {numerator, hidden_row, summand},
                         .formula = [](const Values& v) { return v[numerator] + v[summand]; }};
const VariantHooks clearing{.before_formula = [](Run& run) {
  // Above 170 the box is emptied and computed again, which withholds the result.
  if (run.values()[numerator] <= 170) return true;
  run.mask().box(1).set_text("");
  run.recompute(1);
  return false;
}};
const Variant clears_its_box{.id = "t_4_3",
                             .result = result("w - Wurzel"),
                             .rows = {numerator},
                             .formula = [](const Values& v) { return v[numerator] + 1; },
                             .hooks = &clearing};
// Writes into row 2, a no_row, and the text is still there after the labels are written.
const VariantHooks relabelling{.after_picture = [](Run& run) { run.mask().label(2).set_text("vor den Beschriftungen"); }};
const Variant relabels{.id = "t_4_4",
                       .result = result("w - Wurzel"),
                       .rows = {numerator, no_row, no_row, note("Hinweis")},
                       .formula = [](const Values& v) { return v[numerator]; },
                       .hooks = &relabelling};
const Family departures{.name = "t_4",
                        .group = biologie,
                        .titles = {"Test - Abweichungen"},
                        .options = {{{"w", "", &square_root}, {"h", "", &hides_rows}}}};
const Family hooked{.name = "t_7",
                    .group = biologie,
                    .titles = {"Test - Haken"},
                    .options = {{{"k", "", &clears_its_box}, {"l", "", &relabels}}}};

// Opens on its equation (sought quantity 0) after a choice in the list.
const Variant opening{.id = "t_5_0"};
// Acts only on the run that follows a list choice: it sets the sought quantity to 0 and unchecks
// option 1, so the unsought variant t_5_0 runs instead of sum_c.
const FamilyHooks opens_on_equation{.before_options =
                                        [](Run& run) {
                                          FormulaState& s = run.state();
                                          if (!s.options_pending) return;
                                          s.sought_quantity = 0;
                                          run.mask().option(1).set_checked(false);
                                        },
                                    .unsought = &opening};
const Family opens{.name = "t_5", .group = biologie, .titles = {"Test - Gleichung zuerst"}, .options = {{{"c", "", &sum_c}}}, .hooks = &opens_on_equation};

// A mask that shows more rows than its variant uses.
const Family wide{.name = "t_6", .group = biologie, .titles = {"Test - Breit"}, .options = {{{"c", "", &sum_c}}}, .shown_rows = 3};

// Each fixture builds its bench over these seven families.
const Family* const families[] = {&sum, &physics, &borrower, &departures, &opens, &wide, &hooked};

// bench is declared first because w, m and host are references into it, and members are set up in
// declaration order.
struct RunnerTest : ::testing::Test {
  MemoryBench bench{families};
  Workbench& w = bench.workbench();
  const Mask& m = bench.mask();
  memory_mask::RecordingHost& host = bench.host;

  void type(int box, const std::string& text) { bench.type(box, text); }
  std::string result_text() const { return m.textb_ergebnis->text(); }
};

TEST_F(RunnerTest, FirstRunShowsEmptyRowsCaptionedOptionsAndPicture) {
  w.select_formula(mathematik, "Test - Summe");

  // Only the variant's two rows show, and all seven boxes start empty with the cross icon.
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
  const char* captions[] = {"c", "a", "Bild", "d"};
  // Of the six option buttons, only the four backed by options show, captioned in order.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(m.option(k).shown(), k <= 4) << k;
    if (k <= 4) {
      EXPECT_EQ(m.option(k).text(), captions[k - 1]);
    }
  }
  EXPECT_TRUE(m.option(1).checked());
  EXPECT_EQ(w.picture_id, "t_1_1");
  EXPECT_EQ(bench.controls.picture.formula, "t_1_1");
  EXPECT_EQ(m.label_formelname->text(), "Test - Summe");
  // A choice appends one history entry under its title.
  ASSERT_EQ(host.appended.size(), 1u);
  EXPECT_EQ(host.appended[0].title, "Test - Summe");
  // The effect: fifteen frames with their pauses, the sound started and stopped.
  EXPECT_EQ(host.pauses.size(), 15u);
  EXPECT_EQ(host.plays, 1);
  EXPECT_EQ(host.stops, 1);
  EXPECT_EQ(bench.controls.focused, &bench.controls.boxes[0]);
}

TEST_F(RunnerTest, CountsOfRowsAndOptionsComeFromTheData) {
  EXPECT_EQ(sum.mask_rows(), 2);
  EXPECT_EQ(sum.option_buttons(), 4);
  EXPECT_EQ(physics.mask_rows(), 3) << "the equation's note row counts for nothing";
  EXPECT_EQ(departures.mask_rows(), 3) << "a hidden row has its box in the mask";
  EXPECT_EQ(opens.mask_rows(), 2);
  EXPECT_EQ(wide.mask_rows(), 3);
}

TEST_F(RunnerTest, RecomputesWhileTypingAndCutsDecimals) {
  w.select_formula(mathematik, "Test - Summe");
  // Box 1 gets its tick, but the result stays empty until box 2 is filled too.
  type(1, "1,5");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.icon(1).icon(), icon_tick);
  EXPECT_EQ(m.icon(2).icon(), icon_cross);
  // With two parameter decimals, 2,255 is cut to 2,25, and 1,5 + 2,25 gives 3,75.
  type(2, "2,255");
  EXPECT_EQ(m.box(2).text(), "2,25");
  EXPECT_EQ(result_text(), "3,75");
  EXPECT_EQ(m.icon(2).icon(), icon_tick);
  EXPECT_EQ(bench.controls.focused, &bench.controls.boxes[1]) << "the changed box keeps the focus";

  // The exponent survives the cut: only the digits after the comma are shortened.
  bench.clear(2);
  type(2, "6,6447e-27");
  EXPECT_EQ(m.box(2).text(), "6,64e-27");

  // Emptying a box withholds the result and shows the cross.
  type(1, "\b\b\b");
  EXPECT_EQ(m.box(1).text(), "");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.icon(1).icon(), icon_cross);
  EXPECT_EQ(host.pauses.size(), 15u) << "typing never plays the effect again";
}

TEST_F(RunnerTest, NamedReadsFollowTheQuantityNotTheRow) {
  w.select_formula(mathematik, "Test - Summe");
  // Option d puts b in box 1 and a in box 2; the formula reads by name, so a − b = 7 − 2 = 5,00.
  bench.click_option(4);
  EXPECT_EQ(m.label(1).text(), "b - zweite Länge ( cm )");
  type(1, "2");  // b
  type(2, "7");  // a
  EXPECT_EQ(result_text(), "5,00");
}

TEST_F(RunnerTest, OptionChangeResetsAndSameOptionRecomputes) {
  w.select_formula(mathematik, "Test - Summe");
  type(1, "5");
  type(2, "2");
  ASSERT_EQ(result_text(), "7,00");

  // The option already checked only computes again.
  host.result_decimals = 1;
  bench.click_option(1);
  EXPECT_EQ(result_text(), "7,0");
  EXPECT_EQ(m.box(1).text(), "5");
  EXPECT_EQ(host.pauses.size(), 15u);

  // Another option empties the boxes and loads its picture.
  bench.click_option(2);
  EXPECT_EQ(w.sought_quantity, 2);
  EXPECT_EQ(m.box(1).text(), "");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.label(1).text(), "c - Summe ( cm )");
  EXPECT_EQ(w.picture_id, "t_1_2");
  EXPECT_EQ(host.pauses.size(), 30u);
  // c = 7 and b = 2 give a = 5,0, with the single decimal still set.
  type(1, "7");
  type(2, "2");
  EXPECT_EQ(result_text(), "5,0");
}

TEST_F(RunnerTest, PictureOptionShowsTheFigureWithoutRows) {
  w.select_formula(mathematik, "Test - Summe");
  // The picture option has no variant, so every row and the result hide while the formula name
  // stays.
  bench.click_option(3);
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
  // The family's second title opens it too, and it is the title shown.
  w.select_formula(physik, "Test - Gewicht (zweiter Titel)");
  EXPECT_EQ(m.label_formelname->text(), "Test - Gewicht (zweiter Titel)");
  EXPECT_EQ(m.box(2).text(), "9,806650");
  EXPECT_TRUE(m.box(2).read_only());
  EXPECT_EQ(m.box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(m.option(1).shown_text(), "ω");
  EXPECT_TRUE(m.symbol(1).shown());
  EXPECT_EQ(m.symbol(1).shown_text(), "ρ");
  // Two blanks make room for the letter, and the text's own leading blank makes three.
  EXPECT_EQ(m.label(1).text(), "   - Masse ( kg )");
  EXPECT_EQ(m.symbol(1).position().top, m.label(1).position().top) << "the letter stands on its row";
  EXPECT_TRUE(m.symbol(3).shown());
  EXPECT_EQ(m.symbol(3).shown_text(), "π");
  EXPECT_EQ(m.label_symbol_ergebnis->shown_text(), "ω");

  // With zero parameter decimals, 2 kg times 9,80665 gives 19,6133, shown with two result decimals
  // as 19,61.
  host.parameter_decimals = 0;
  type(1, "2");
  EXPECT_EQ(result_text(), "19,61");
  // Constant rows carry a tick and are never cut.
  EXPECT_EQ(m.box(3).text(), "3,14159265358979323846");
  EXPECT_EQ(m.icon(2).icon(), icon_tick);
  EXPECT_TRUE(m.symbol(1).shown()) << "symbol labels stay during recomputations";
}

TEST_F(RunnerTest, ValidityCheckEmptiesTheResultAndRecovers) {
  w.select_formula(physik, "Test - Gewicht");
  // Option 2, the quotient, turns the read-only g row into an input.
  bench.click_option(2);
  EXPECT_FALSE(m.box(2).read_only()) << "the option change clears the constant row";
  EXPECT_TRUE(m.label(4).shown());
  EXPECT_FALSE(m.box(4).shown());
  EXPECT_EQ(m.label(4).text(), "Es gilt:  b > 0");
  type(1, "6");
  type(2, "3");
  type(3, "0");
  // 6 / 3 + 0 = 2,00.
  EXPECT_EQ(result_text(), "2,00");
  bench.clear(2);
  // -3 fails b > 0; the check has no message, so only the result empties.
  type(2, "-3");
  EXPECT_EQ(result_text(), "") << "no result of earlier inputs stays on screen";
  EXPECT_TRUE(host.messages.empty());
  bench.clear(2);
  type(2, "3");
  EXPECT_EQ(result_text(), "2,00");
}

TEST_F(RunnerTest, FailedCheckWithAMessageTellsTheUser) {
  w.select_formula(biologie, "Test - Abweichungen");
  type(1, "4");
  type(2, "1");
  type(3, "1");
  // 4 × 2 = 8,00; the formula ignores boxes 2 and 3, but they must still be filled.
  EXPECT_EQ(result_text(), "8,00");
  // A backspace and then -4: a < 0 fails the check, and its message is shown once.
  type(1, "\b-4");
  EXPECT_EQ(result_text(), "");
  ASSERT_EQ(host.messages.size(), 1u) << "one message for the one change that failed";
  EXPECT_EQ(host.messages[0].caption, "Eingabefehler");
  EXPECT_EQ(host.messages[0].text, "Es gilt:  a >= 0");
}

TEST_F(RunnerTest, HiddenRowLeavesTheMaskAndCountsAsFilled) {
  w.select_formula(biologie, "Test - Abweichungen");
  EXPECT_TRUE(m.box(2).shown());
  bench.click_option(2);
  EXPECT_FALSE(m.box(2).shown());
  EXPECT_FALSE(m.label(2).shown());
  EXPECT_FALSE(m.icon(2).shown());
  EXPECT_TRUE(m.box(3).shown());
  type(1, "1");
  type(3, "2");
  EXPECT_EQ(result_text(), "3,00");
  bench.click_option(1);
  EXPECT_TRUE(m.box(2).shown()) << "the next option's reset shows the row again";
}

TEST_F(RunnerTest, HookBeforeTheFormulaEmptiesItsBoxAndRecomputes) {
  w.select_formula(biologie, "Test - Haken");
  // 17 + 1 = 18,00.
  type(1, "17");
  EXPECT_EQ(result_text(), "18,00");
  // Appending 1 makes 171, above 170, so the hook empties the box and the result.
  type(1, "1");
  EXPECT_EQ(m.box(1).text(), "");
  EXPECT_EQ(result_text(), "");
  EXPECT_EQ(m.icon(1).icon(), icon_cross);
}

TEST_F(RunnerTest, HookAfterThePictureRunsBeforeTheLabels) {
  w.select_formula(biologie, "Test - Haken");
  bench.click_option(2);
  EXPECT_EQ(m.label(2).text(), "vor den Beschriftungen");
  EXPECT_EQ(m.label(4).text(), "Hinweis");
  // The no_row and note rows need no input, so the single value gives 3,00.
  type(1, "3");
  EXPECT_EQ(result_text(), "3,00");
}

TEST_F(RunnerTest, FamilyOpeningOnItsEquationRunsTheUnsoughtVariant) {
  w.select_formula(biologie, "Test - Gleichung zuerst");
  EXPECT_EQ(w.sought_quantity, 0);
  EXPECT_FALSE(m.option(1).checked());
  EXPECT_EQ(w.picture_id, "t_5_0");
  // The unsought variant shows the fixed text on row 1 and no box.
  EXPECT_EQ(m.label(1).text(), "Berechnung nur nach Umformung ! ");
  EXPECT_FALSE(m.box(1).shown());
  // Choosing option 1 afterwards runs sum_c in the normal way.
  bench.click_option(1);
  EXPECT_EQ(w.picture_id, "t_1_1");
  EXPECT_TRUE(m.box(2).shown());
}

TEST_F(RunnerTest, FamilyShowingMoreRowsThanItsVariantUses) {
  w.select_formula(biologie, "Test - Breit");
  EXPECT_TRUE(m.box(3).shown());
  type(1, "1");
  type(2, "2");
  EXPECT_EQ(result_text(), "") << "the third row stays empty";
}

TEST_F(RunnerTest, EquationOnlyOptionHidesRowsAndShowsItsNote) {
  w.select_formula(physik, "Test - Gewicht");
  bench.click_option(3);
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
  // The borrowed variant brings its own picture id and row labels into the chemistry family.
  EXPECT_EQ(w.picture_id, "t_1_1");
  EXPECT_EQ(m.label(2).text(), "b - zweite Länge ( cm )");
  type(1, "1");
  type(2, "2");
  EXPECT_EQ(result_text(), "3,00");
}

TEST_F(RunnerTest, TitlesAreFoundOnlyInTheirOwnSubjectAndExactly) {
  // The title exists only under mathematics, so in physics nothing runs and the picture stays
  // pending.
  w.select_formula(physik, "Test - Summe");
  EXPECT_TRUE(w.picture_pending) << "nothing ran";
  EXPECT_EQ(w.picture_id, "");
  // A trailing blank makes the title unknown.
  w.select_formula(mathematik, "Test - Summe ");
  EXPECT_EQ(w.picture_id, "");
  // No selected title chooses nothing and writes no history entry.
  w.select_formula(mathematik, "");
  // The two unknown but non-empty titles each wrote an entry; the empty one wrote none.
  EXPECT_EQ(host.appended.size(), 2u);
}

TEST_F(RunnerTest, RecomputeWithNothingChosenRunsNothing) {
  // With no formula chosen, a recompute still saves the inputs once but loads no picture.
  w.recompute_formula(1);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(w.picture_id, "");
}

TEST_F(RunnerTest, PictureEffectPlaysItsFramesAndSoundByTheSetting) {
  struct Case {
    int sound;
    bool file;
    int plays;
    int stops;
  };
  // Each case gives the sound setting, whether the sound file exists, and the plays and stops per
  // effect. Setting 1 plays only with a file but stops either way, 0 does neither, and 5 acts as
  // 1.
  const Case cases[] = {{1, true, 1, 1}, {1, false, 0, 1}, {0, true, 0, 0}, {0, false, 0, 0}, {5, true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " file " << c.file);
    MemoryBench b{families};
    b.host.watched = &b.controls;
    b.host.sound_file = c.file;
    b.host.sound = c.sound;
    b.choose(mathematik, "Test - Summe");
    b.type(1, "5");
    // Box 2 is filled directly, so the next effect must find it empty.
    b.controls.boxes[1].set_text("1");  // a picture load empties whatever the boxes hold
    b.click_option(2);
    EXPECT_EQ(b.host.frames.size(), 30u) << "once per choice and per changed option, never while typing";
    // Two effects of 15 frames each, every frame followed by a 10 ms pause.
    EXPECT_EQ(b.host.pauses, std::vector<int>(30, 10));
    // The first effect's frames climb from 100 to 107 and back down to 100.
    b.host.frames.resize(15);
    EXPECT_EQ(b.host.frames, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 106, 105, 104, 103, 102, 101, 100}));
    EXPECT_TRUE(b.host.mask_empty_at_every_frame);
    // The sound is opened once per effect, whatever the setting.
    EXPECT_EQ(b.host.sound_opens, 2);
    EXPECT_EQ(b.host.plays, 2 * c.plays);
    EXPECT_EQ(b.host.stops, 2 * c.stops);
    EXPECT_EQ(b.controls.picture.formula, "t_1_2") << "the picture replaces the last frame";
    EXPECT_FALSE(b.workbench().picture_pending);
  }
}

TEST_F(RunnerTest, MaskOperationsAtTheirEdges) {
  w.select_formula(mathematik, "Test - Summe");
  for (int k : {0, 7, -1}) {
    // Counts 0, 7 and -1 are out of range: no button shows, yet the caption shows and the pending
    // flag clears.
    w.options_pending = true;
    w.prepare_option_buttons(k);
    for (int b = 1; b <= 6; ++b) EXPECT_FALSE(m.option(b).shown()) << k;
    EXPECT_TRUE(m.label_formel_umstellen->shown());
    EXPECT_FALSE(w.options_pending);
  }
  // With the flag already cleared, even a valid count shows nothing.
  w.prepare_option_buttons(3);
  EXPECT_FALSE(m.option(1).shown()) << "nothing while the option buttons are not pending";

  for (int row : {0, 9}) {
    w.hide_symbol_labels();
    const std::string before = m.label(1).text();
    // Rows 0 and 9 lie outside the mask rows and the result row 8, so they change no label and no
    // symbol.
    w.set_symbol_label(row, "a", "x");
    EXPECT_FALSE(w.labels_pending) << row;
    EXPECT_EQ(m.label(1).text(), before);
    EXPECT_FALSE(m.symbol(1).shown());
  }
  // Row 8 is the result label; with an empty symbol the text goes in without the two blanks.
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
  // An unknown computer science title still sets the limit, 16 on box 7, and leaves hex mode as it
  // was.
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
  // A sought quantity of 0 makes even the checked option count as a change, so the mask resets,
  // the sought quantity becomes 1 and the effect plays again.
  w.sought_quantity = 0;
  bench.click_option(1);
  EXPECT_EQ(w.sought_quantity, 1);
  EXPECT_EQ(m.box(1).text(), "") << "the mask was reset";
  EXPECT_EQ(host.pauses.size(), 30u);
}

}  // namespace

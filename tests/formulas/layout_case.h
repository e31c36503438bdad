#pragma once
// What a family shows before anything is typed: the option buttons with their captions and
// fonts, and per option its picture, the labels of its rows (Greek letters as the user sees
// them), its note rows and its result label. Each subsystem's table instantiates Layout with
// one entry per family, written from the families' descriptions independently of the data.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/formulas/formula_case.h"

namespace formula_tests {

// An option caption as the user sees it; a Greek one is drawn in a Symbol font of the given
// size.
struct Caption {
  Caption(const char* shown) : shown(shown) {}  // NOLINT: a plain caption is written as its text
  Caption(const char* shown, int symbol_points) : shown(shown), symbol_points(symbol_points) {}
  std::string shown;
  int symbol_points = 0;
};

struct Note {
  int row;
  std::string text;
};

// One option's mask. rows: the label of every shown row, row 1 first, a Greek symbol label
// written in front of its text as the user sees it ("ω - Winkelgeschwindigkeit ( 1/ s )").
// No rows and no result: the option shows its equation alone (with its notes, if any).
struct VariantLayout {
  int option;  // 0: the family has no option buttons
  std::string picture;
  std::vector<std::string> rows;
  std::string result;
  std::vector<Note> notes{};
  bool general_picture = false;  // the picture option: the figure without any row
};

struct FamilyLayout {
  std::string title;
  std::vector<Caption> captions;
  std::vector<VariantLayout> variants;
};

inline std::ostream& operator<<(std::ostream& os, const FamilyLayout& f) { return os << f.title; }

inline VariantLayout equation(int option, const std::string& picture, std::vector<Note> notes = {}) {
  return {option, picture, {}, {}, std::move(notes)};
}
// The picture option ("Bild"): the family's figure, every row and the result row hidden.
inline VariantLayout general_picture(int option, const std::string& picture) {
  return {option, picture, {}, {}, {}, true};
}
inline VariantLayout figure(int option, const std::string& picture) { return general_picture(option, picture); }

class Layout : public FormulaFixture, public ::testing::WithParamInterface<FamilyLayout> {
 protected:
  void expect_captions(const FamilyLayout& f) {
    for (int k = 1; k <= wb::option_count; ++k) {
      const bool shown = k <= static_cast<int>(f.captions.size());
      EXPECT_EQ(mask().option(k).shown(), shown) << "option " << k;
      if (!shown) continue;
      const Caption& c = f.captions[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(mask().option(k).shown_text(), c.shown) << "option " << k;
      const std::string& font = mask().option(k).font();
      if (c.symbol_points != 0)
        EXPECT_EQ(font, std::to_string(c.symbol_points) + ".Symbol.CharSet=2") << "option " << k;
      else
        EXPECT_EQ(font.find("Symbol"), std::string::npos) << "option " << k;
    }
    EXPECT_EQ(mask().label_formel_umstellen->shown(), !f.captions.empty());
  }

  void expect_variant(const VariantLayout& v) {
    SCOPED_TRACE("option " + std::to_string(v.option) + " " + v.picture);
    EXPECT_EQ(workbench().picture_id, v.picture);
    // The general picture shows no row at all; an equation alone shows its first label and
    // its notes.
    if (v.general_picture || (v.rows.empty() && v.result.empty())) {
      const bool equation = !v.general_picture;
      if (equation) {
        EXPECT_TRUE(mask().label(1).shown());
        EXPECT_EQ(mask().label(1).text(), "Berechnung nur nach Umformung ! ");
      }
      for (int k = 1; k <= wb::row_count; ++k) {
        const Note* note = nullptr;
        for (const Note& n : v.notes)
          if (n.row == k) note = &n;
        EXPECT_EQ(mask().label(k).shown(), equation && (k == 1 || note != nullptr)) << "row " << k;
        if (note != nullptr) {
          EXPECT_EQ(mask().label(k).text(), note->text) << "row " << k;
        }
        EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
        EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
        EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
      }
      EXPECT_FALSE(mask().label_ergebnis_2->shown());
      EXPECT_FALSE(mask().label_symbol_ergebnis->shown());
      EXPECT_FALSE(mask().textb_ergebnis->shown());
      return;
    }
    for (int k = 1; k <= wb::row_count; ++k) {
      const auto row = static_cast<std::size_t>(k - 1);
      const Note* note = nullptr;
      for (const Note& n : v.notes)
        if (n.row == k) note = &n;
      if (row < v.rows.size()) {
        EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
        EXPECT_TRUE(mask().box(k).shown()) << "row " << k;
        if (!mask().box(k).read_only()) {
          EXPECT_EQ(mask().box(k).text(), "") << "row " << k;
        }
        EXPECT_EQ(seen(mask().symbol(k), mask().label(k)), v.rows[row]) << "row " << k;
      } else if (note != nullptr) {
        EXPECT_TRUE(mask().label(k).shown()) << "row " << k;
        EXPECT_EQ(mask().label(k).text(), note->text) << "row " << k;
        EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
        EXPECT_FALSE(mask().icon(k).shown()) << "row " << k;
      } else {
        EXPECT_FALSE(mask().label(k).shown()) << "row " << k;
        EXPECT_FALSE(mask().box(k).shown()) << "row " << k;
        EXPECT_FALSE(mask().symbol(k).shown()) << "row " << k;
      }
    }
    EXPECT_TRUE(mask().label_ergebnis_2->shown());
    EXPECT_TRUE(mask().textb_ergebnis->shown());
    EXPECT_EQ(mask().textb_ergebnis->text(), "");
    EXPECT_EQ(seen(*mask().label_symbol_ergebnis, *mask().label_ergebnis_2), v.result);
  }
};

}  // namespace formula_tests

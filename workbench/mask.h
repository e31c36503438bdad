#pragma once
// The formula mask: the controls of the main window that show and compute the current
// formula. The main window creates them; the workbench and the formula families work on them.

#include <array>

#include "platform/controls.h"

namespace wb {

inline constexpr int row_count = 7;     // parameter rows 1 to 7
inline constexpr int result_row = 8;    // the result row where a row number is expected
inline constexpr int option_count = 6;  // option buttons 1 to 6

inline constexpr int icon_tick = 101;   // the row holds an input
inline constexpr int icon_cross = 102;  // the row lacks one

struct Mask {
  // Row k (1 to 7) is at index k - 1.
  std::array<platform::Label*, row_count> label_parameter{};
  std::array<platform::TextBox*, row_count> textb_parameter{};
  std::array<platform::PictureBox*, row_count> pictb_parameter{};
  std::array<platform::Label*, row_count> label_symbol{};

  platform::Label* label_ergebnis_2 = nullptr;
  platform::TextBox* textb_ergebnis = nullptr;
  platform::Label* label_symbol_ergebnis = nullptr;

  platform::Label* label_formel_umstellen = nullptr;
  // Button k (1 to 6) is at index k - 1; button 1 is the rightmost.
  std::array<platform::OptionButton*, option_count> optb_fumstellen{};

  platform::PictureBox* pictb_1 = nullptr;
  platform::Label* label_formelname = nullptr;
  platform::Label* label_formel_ = nullptr;
  platform::Label* label_parametereingabe = nullptr;
  platform::Label* label_ergebnis_1 = nullptr;
  platform::CommandButton* cb_zurueck = nullptr;
  platform::CommandButton* cb_vor = nullptr;

  platform::Label& label(int row) const { return *label_parameter[row - 1]; }
  platform::TextBox& box(int row) const { return *textb_parameter[row - 1]; }
  platform::PictureBox& icon(int row) const { return *pictb_parameter[row - 1]; }
  platform::Label& symbol(int row) const { return *label_symbol[row - 1]; }
  platform::OptionButton& option(int k) const { return *optb_fumstellen[k - 1]; }
};

}  // namespace wb

#pragma once
// The formula mask as the workbench and the families see it: the labels, boxes, icons and
// option buttons of the parameter rows, the result row, the picture and the heading. The
// main window implements these controls with its widgets; tests use an in-memory mask.

#include <array>
#include <string>
#include <string_view>

namespace wb {

inline constexpr int row_count = 7;     // parameter rows 1 to 7
inline constexpr int result_row = 8;    // the result row where a row number is expected
inline constexpr int option_count = 6;  // option buttons 1 to 6

inline constexpr int icon_tick = 101;   // the row holds an input
inline constexpr int icon_cross = 102;  // the row lacks one

struct Position {
  int left = 0;
  int top = 0;
};

// Every mask control can be shown or hidden; shown() is the control's own flag, whether or
// not its window is on screen.
class MaskControl {
 public:
  virtual ~MaskControl() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool shown() const = 0;
  virtual void set_enabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
};

class MaskLabel : public virtual MaskControl {
 public:
  virtual void set_text(std::string_view text) = 0;
  // As written (Latin letters for a Symbol-font label).
  virtual const std::string& text() const = 0;
  // As the user sees it (Symbol letters already Greek).
  virtual std::string shown_text() const = 0;
  virtual Position position() const = 0;
  virtual void move_to(Position p) = 0;
  virtual void repaint() = 0;
};

class MaskBox : public virtual MaskControl {
 public:
  // A text the program writes never counts as an edit of the user.
  virtual void set_text(std::string_view text) = 0;
  virtual const std::string& text() const = 0;
  virtual bool read_only() const = 0;
  virtual void set_read_only(bool read_only) = 0;
  // The most characters the user can type or paste.
  virtual int limit() const = 0;
  virtual void set_limit(int characters) = 0;
  virtual void set_focus() = 0;
  virtual void caret_to_end() = 0;
};

// A status icon of a row: icon_tick or icon_cross.
class MaskIcon : public virtual MaskControl {
 public:
  virtual void set_icon(int resource) = 0;
  virtual int icon() const = 0;
};

class MaskOption : public virtual MaskControl {
 public:
  virtual void set_text(std::string_view text) = 0;
  virtual const std::string& text() const = 0;
  virtual std::string shown_text() const = 0;
  // A font descriptor: "<Inherited>" or "8.Symbol.CharSet=2" for a Greek caption.
  virtual void set_font(std::string_view descriptor) = 0;
  // The descriptor last set.
  virtual const std::string& font() const = 0;
  virtual bool checked() const = 0;
  // Checks or unchecks without a click.
  virtual void set_checked(bool checked) = 0;
};

// The formula picture box.
class MaskPicture : public virtual MaskControl {
 public:
  virtual void set_size(int width, int height) = 0;
  // One frame (100 to 107) of the picture effect.
  virtual void show_frame(int resource) = 0;
  // The picture of a formula id; an id without a picture leaves the box blank.
  virtual void show_formula(const std::string& id) = 0;
  virtual void repaint() = 0;
};

struct Mask {
  // Row k (1 to 7) is at index k - 1.
  std::array<MaskLabel*, row_count> label_parameter{};
  std::array<MaskBox*, row_count> textb_parameter{};
  std::array<MaskIcon*, row_count> pictb_parameter{};
  std::array<MaskLabel*, row_count> label_symbol{};

  MaskLabel* label_ergebnis_2 = nullptr;
  MaskBox* textb_ergebnis = nullptr;
  MaskLabel* label_symbol_ergebnis = nullptr;

  MaskLabel* label_formel_umstellen = nullptr;
  // Button k (1 to 6) is at index k - 1; button 1 is the rightmost.
  std::array<MaskOption*, option_count> optb_fumstellen{};

  MaskPicture* pictb_1 = nullptr;
  MaskLabel* label_formelname = nullptr;
  MaskLabel* label_formel_ = nullptr;
  MaskLabel* label_parametereingabe = nullptr;
  MaskLabel* label_ergebnis_1 = nullptr;
  MaskControl* cb_zurueck = nullptr;
  MaskControl* cb_vor = nullptr;

  MaskLabel& label(int row) const { return *label_parameter[row - 1]; }
  MaskBox& box(int row) const { return *textb_parameter[row - 1]; }
  MaskIcon& icon(int row) const { return *pictb_parameter[row - 1]; }
  MaskLabel& symbol(int row) const { return *label_symbol[row - 1]; }
  MaskOption& option(int k) const { return *optb_fumstellen[k - 1]; }
  // The label of row 1 to 7, or of the result row for result_row.
  MaskLabel& row_label(int row) const { return row == result_row ? *label_ergebnis_2 : label(row); }
  MaskLabel& row_symbol(int row) const { return row == result_row ? *label_symbol_ergebnis : symbol(row); }
};

}  // namespace wb

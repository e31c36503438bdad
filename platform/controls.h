#pragma once
// The simple controls: label, text box, picture box, option button, check box,
// command button and group box.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class Label : public Control {
 public:
  explicit Label(Window& window);
  // Shows a pointing hand over the label, as over a link.
  void set_link_cursor(bool on);
  // Text alignment: -1 left, 0 centred, 1 right.
  void set_alignment(int alignment);
  // The label takes the size of its text whenever text or font change.
  void set_auto_size(bool on);
  // Long texts break at word ends within the label's width.
  void set_word_wrap(bool on);
  // A text wider than the label is drawn in a smaller size of the label's font.
  void set_shrink_to_fit(bool on);
  // This label shows a letter over the leading blanks of another label's text (a Greek
  // letter in front of a row's name): while it is shown, that text moves right as far as it
  // must to keep one blank between the letter and what follows, as a plain letter has.
  void lie_over(Label& underneath);

 protected:
  void apply_text(const std::string& shown) override;
};

class TextBox : public Control {
 public:
  explicit TextBox(Window& window);
  ~TextBox() override;

  bool read_only() const;
  void set_read_only(bool read_only);
  // Right-aligned text (the parameter boxes) or left-aligned.
  void set_right_aligned(bool right);
  // The most characters the user can type or paste; texts the program writes are not cut.
  int limit() const { return limit_; }
  void set_limit(int characters);
  // Puts the caret at the end of the text with nothing selected.
  void caret_to_end();
  int caret_position() const;
  void set_caret_position(int position);
  void select(int start, int length);

  // A character the user types, before the box takes it: return true to drop it.
  std::function<bool(const CharEvent&)> on_char;
  // The user changed the text (typing, deleting, pasting, cutting, undo). A text the
  // program writes never raises it.
  std::function<void()> on_change;

  // Sends a change of the text as the user would make it: used by the edit widget.
  void user_edited(const std::string& new_text);

 protected:
  void apply_text(const std::string& shown) override;
  // Line breaks and other control characters never reach a box, whoever writes.
  void clean_text(std::string& text) const override;

 private:
  int limit_ = 0;  // 0: no limit
};

// A grey picture by value, as the picture library delivers it.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, top-down, width bytes a row
};

class PictureBox : public Control {
 public:
  explicit PictureBox(Window& window);
  ~PictureBox() override;

  // Shows one of the program's icons (100 program, 101 tick, 102 cross).
  void set_icon(int resource);
  int icon() const { return icon_; }
  // Shows one of the program's bitmaps (the frames 100 to 107 of the picture effect).
  void set_resource_bitmap(int resource);
  int resource_bitmap() const { return bitmap_; }
  // Shows a picture; an empty one leaves the box blank.
  void set_image(int width, int height, const std::uint8_t* grey_pixels);
  void clear_image();
  bool has_image() const;

 protected:
  void apply_text(const std::string&) override {}

 private:
  int icon_ = 0;
  int bitmap_ = 0;
};

class OptionButton : public Control {
 public:
  explicit OptionButton(Window& window);
  bool checked() const;
  // Checks or unchecks without raising a click.
  void set_checked(bool checked);

 protected:
  void apply_text(const std::string& shown) override;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Window& window);
  bool checked() const;
  void set_checked(bool checked);

 protected:
  void apply_text(const std::string& shown) override;
};

class CommandButton : public Control {
 public:
  explicit CommandButton(Window& window);
  // The button that Enter presses.
  void set_default(bool is_default);

 protected:
  void apply_text(const std::string& shown) override;
};

class GroupBox : public Control {
 public:
  explicit GroupBox(Window& window);

 protected:
  void apply_text(const std::string& shown) override;
};

}  // namespace platform

/*
 * Wraps the window's platform controls in the workbench's mask interfaces, so the workbench can
 * change labels, boxes, icons, option buttons and pictures without seeing the platform types. A
 * shared base forwards showing, hiding and enabling to the wrapped control, and each adapter adds
 * the calls of its own interface. MaskControls builds every adapter, owns it and hands out a raw
 * pointer that stays valid as long as the MaskControls object lives. Adapters keep references, so
 * each wrapped control and the picture library must outlive the adapter's use.
 */
#include "app/mask_controls.h"

#include "picture_library/dll_qv.h"

namespace app {

namespace {

// The shown flag and the enabled state, common to every adapter.
template <class Interface, class Control>
class Adapter : public Interface {
 public:
  // Holds a reference, not a copy: every call acts on the window's control itself.
  explicit Adapter(Control& c) : c_(c) {}
  void show() override { c_.show(); }
  void hide() override { c_.hide(); }
  bool shown() const override { return c_.shown(); }
  void set_enabled(bool enabled) override { c_.set_enabled(enabled); }
  bool enabled() const override { return c_.enabled(); }

 protected:
  Control& c_;
};

class ControlAdapter final : public Adapter<wb::MaskControl, platform::Control> {
 public:
  using Adapter::Adapter;
};

class LabelAdapter final : public Adapter<wb::MaskLabel, platform::Label> {
 public:
  using Adapter::Adapter;
  void set_text(std::string_view text) override { c_.set_text(text); }
  const std::string& text() const override { return c_.text(); }
  std::string shown_text() const override { return c_.shown_text(); }
  // The workbench's position is the control's geometry origin, with x as left and y as top.
  wb::Position position() const override { return {c_.geometry().x, c_.geometry().y}; }
  void move_to(wb::Position p) override {
    c_.set_top(p.top);
    c_.set_left(p.left);
  }
  void repaint() override { c_.repaint(); }
};

class BoxAdapter final : public Adapter<wb::MaskBox, platform::TextBox> {
 public:
  using Adapter::Adapter;
  void set_text(std::string_view text) override { c_.set_text(text); }
  const std::string& text() const override { return c_.text(); }
  bool read_only() const override { return c_.read_only(); }
  void set_read_only(bool read_only) override { c_.set_read_only(read_only); }
  int limit() const override { return c_.limit(); }
  void set_limit(int characters) override { c_.set_limit(characters); }
  void set_focus() override { c_.set_focus(); }
  void caret_to_end() override { c_.caret_to_end(); }
};

class IconAdapter final : public Adapter<wb::MaskIcon, platform::PictureBox> {
 public:
  using Adapter::Adapter;
  void set_icon(int resource) override { c_.set_icon(resource); }
  int icon() const override { return c_.icon(); }
};

class OptionAdapter final : public Adapter<wb::MaskOption, platform::OptionButton> {
 public:
  using Adapter::Adapter;
  void set_text(std::string_view text) override { c_.set_text(text); }
  const std::string& text() const override { return c_.text(); }
  std::string shown_text() const override { return c_.shown_text(); }
  void set_font(std::string_view descriptor) override {
    // The descriptor is kept here because font() answers from this copy, not from the control;
    // until the first set_font it reads "<Inherited>".
    font_ = descriptor;
    c_.set_font(descriptor);
  }
  const std::string& font() const override { return font_; }
  bool checked() const override { return c_.checked(); }
  void set_checked(bool checked) override { c_.set_checked(checked); }

 private:
  std::string font_ = "<Inherited>";
};

class PictureAdapter final : public Adapter<wb::MaskPicture, platform::PictureBox> {
 public:
  PictureAdapter(platform::PictureBox& box, dll_qv& library) : Adapter(box), library_(library) {}
  void set_size(int width, int height) override { c_.set_size(width, height); }
  void show_frame(int resource) override { c_.set_resource_bitmap(resource); }
  void show_formula(const std::string& id) override {
    // An empty bitmap, or one with no width or height, clears the box, so the previous formula's
    // picture does not stay.
    const qv_bitmap picture = library_.setze_formel(id);
    if (picture.empty() || picture.width() <= 0 || picture.height() <= 0)
      c_.clear_image();
    else
      c_.set_image(picture.width(), picture.height(), picture.pixels());
  }
  void repaint() override { c_.repaint(); }

 private:
  dll_qv& library_;
};

}  // namespace

MaskControls::~MaskControls() = default;

// Each call creates a new adapter, even for a control that is already wrapped. Moving the
// unique_ptr into adapters_ leaves the adapter where it is, so the returned pointer survives later
// pushes.
template <class A, class... Args>
A* MaskControls::keep(Args&... args) {
  auto adapter = std::make_unique<A>(args...);
  A* raw = adapter.get();
  adapters_.push_back(std::move(adapter));
  return raw;
}

wb::MaskLabel* MaskControls::label(platform::Label& label) { return keep<LabelAdapter>(label); }
wb::MaskBox* MaskControls::box(platform::TextBox& box) { return keep<BoxAdapter>(box); }
wb::MaskIcon* MaskControls::icon(platform::PictureBox& icon) { return keep<IconAdapter>(icon); }
wb::MaskOption* MaskControls::option(platform::OptionButton& option) { return keep<OptionAdapter>(option); }
wb::MaskPicture* MaskControls::picture(platform::PictureBox& box, dll_qv& library) {
  return keep<PictureAdapter>(box, library);
}
wb::MaskControl* MaskControls::control(platform::Control& control) { return keep<ControlAdapter>(control); }

}  // namespace app

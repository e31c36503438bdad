/*
 * Builds the formula mask out of real platform controls on one window and hands the mask to a
 * Workbench. make creates each control, sets its geometry and keeps ownership in controls_, while
 * the mask holds only raw pointers. The Workbench is built after every control exists and the
 * parts are hidden, and initialise_mask runs before the window is shown. type and click_option
 * drive the controls with Qt events, as a user would.
 */
#include "tests/support/mask_window.h"

#include <QTest>

#include "tests/support/clicks.h"
#include <QWidget>

namespace testing_support {

namespace {

template <typename T>
T* make(platform::Window& w, std::vector<std::unique_ptr<platform::Control>>& owned, platform::Rect r) {
  auto c = std::make_unique<T>(w);
  T* raw = c.get();
  raw->set_geometry(r);
  owned.push_back(std::move(c));
  return raw;
}

}  // namespace

MaskWindow::MaskWindow(std::span<const wb::Family* const> families) : table_(families) {
  window_.set_client_size(800, 520);
  for (int k = 0; k < wb::row_count; ++k) {
    // Rows stand 25 pixels apart from 200 down: row 0 at 200, row 1 at 225.
    const int top = 200 + 25 * k;
    mask_.label_parameter[k] = make<platform::Label>(window_, controls_, {330, top, 250, 16});
    mask_.textb_parameter[k] = make<platform::TextBox>(window_, controls_, {600, top, 150, 20});
    mask_.pictb_parameter[k] = make<platform::PictureBox>(window_, controls_, {760, top, 16, 16});
    // The symbol label shares its row's top and left edge, so the letter stands at the start of
    // the row's label.
    mask_.label_symbol[k] = make<platform::Label>(window_, controls_, {330, top, 20, 16});
    mask_.label_symbol[k]->set_font("8.Symbol.CharSet=2");
    mask_.textb_parameter[k]->set_right_aligned(true);
  }
  mask_.label_ergebnis_2 = make<platform::Label>(window_, controls_, {330, 400, 250, 16});
  mask_.textb_ergebnis = make<platform::TextBox>(window_, controls_, {600, 400, 150, 20});
  mask_.textb_ergebnis->set_read_only(true);
  mask_.label_symbol_ergebnis = make<platform::Label>(window_, controls_, {330, 400, 20, 16});
  mask_.label_symbol_ergebnis->set_font("8.Symbol.CharSet=2");
  mask_.label_formel_umstellen = make<platform::Label>(window_, controls_, {330, 440, 100, 16});
  for (int k = 0; k < wb::option_count; ++k)
    mask_.optb_fumstellen[k] = make<platform::OptionButton>(window_, controls_, {700 - 60 * k, 460, 55, 20});
  mask_.pictb_1 = make<platform::PictureBox>(window_, controls_, {330, 40, 408, 135});
  mask_.label_formelname = make<platform::Label>(window_, controls_, {330, 10, 400, 16});
  mask_.label_formel_ = make<platform::Label>(window_, controls_, {330, 25, 100, 16});
  mask_.label_parametereingabe = make<platform::Label>(window_, controls_, {330, 180, 100, 16});
  mask_.label_ergebnis_1 = make<platform::Label>(window_, controls_, {330, 380, 100, 16});
  mask_.cb_zurueck = make<platform::CommandButton>(window_, controls_, {700, 10, 30, 20});
  mask_.cb_vor = make<platform::CommandButton>(window_, controls_, {740, 10, 30, 20});
  // As in the main window: nothing of the mask shows before the first formula.
  for (int k = 1; k <= wb::row_count; ++k) {
    // These accessors take row numbers from 1, unlike the arrays filled above from 0.
    mask_.label(k).hide();
    mask_.box(k).hide();
    mask_.icon(k).hide();
  }
  mask_.label_ergebnis_2->hide();
  mask_.textb_ergebnis->hide();
  mask_.pictb_1->hide();
  workbench_ = std::make_unique<wb::Workbench>(mask_, host, table_);
  workbench_->initialise_mask();
  window_.show();
}

MaskWindow::~MaskWindow() {
  // The workbench goes before the controls its mask points into, and the controls go before the
  // window they were made on.
  workbench_.reset();
  controls_.clear();
}

void MaskWindow::type(int box, const std::string& text) {
  QTest::keyClicks(mask_.box(box).widget(), QString::fromStdString(text));
}

void MaskWindow::click_option(int option) { click_button_mark(mask_.option(option).widget()); }

}  // namespace testing_support

/*
 * Drives the real main window the way a user would. Text reaches the parameter boxes as synthetic
 * key presses and releases, and buttons are clicked at their centre. Subjects are chosen through
 * the list box's own handlers, and settings go through the options window. Boxes and options are
 * numbered from 1 and mapped to the form's zero-based arrays. Messages come from the recorder
 * passed to the constructor, and exit requests are collected in quits_ rather than acted on.
 */
#include "tests/driver/main_window_target.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "store/ini_store.h"
#include "app/subjects.h"
#include "app/options_window.h"
#include "app/settings.h"
#include "platform/list_box.h"
#include "tests/support/clicks.h"

namespace driver {

namespace {

// Each key is sent as a press followed by a release, both delivered synchronously to the widget.
void send_key(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

}  // namespace

void type_into(QWidget* widget, const std::string& utf8_text) {
  const QString text = QString::fromStdString(utf8_text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString c = text.mid(i, 1);
    // A high surrogate followed by its partner is sent as one two-unit text and i skips the low
    // half, so a character outside the basic plane becomes a single key event.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size()) c = text.mid(i++, 2);
    const char16_t u = c.at(0).unicode();
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // Both kinds of newline become Return with the text "\r", so "\n" and "\r" type the same way.
    if (u == '\n' || u == '\r') {
      key = Qt::Key_Return;
      c = QStringLiteral("\r");
    } else if (u == '\t') {
      key = Qt::Key_Tab;
    } else if (u == 8) {
      key = Qt::Key_Backspace;
    } else if (u >= 0x20 && u < 0x7F) {
      // Printable ASCII uses the upper-case code as the key and adds Shift only for capitals: 'a'
      // gives Key_A with no modifier, and 'A' gives Key_A with Shift. Other characters keep
      // Key_unknown and are carried by their text alone.
      key = QChar(u).toUpper().unicode();
      if (QChar(u).isUpper()) mods = Qt::ShiftModifier;
    }
    send_key(widget, key, mods, c);
  }
}

MainWindowTarget::MainWindowTarget(const testing_support::FakeMessageBoxes& messages)
    : messages_(messages), form_(std::make_unique<app::Form1_Quintor>()) {
  // The hook is set before create, so any exit request from then on is recorded in quits_ instead
  // of ending the process.
  form_->quit = [this](int status) { quits_.push_back(status); };
  form_->create();
}

MainWindowTarget::~MainWindowTarget() = default;

bool MainWindowTarget::choose(int group, const std::string& title) {
  // A group that is not a subject fails at once. Otherwise the first item whose text equals the
  // title is chosen, and an unknown title returns false.
  if (!wb::is_subject(group)) return false;
  platform::ListBox& list = form_->subject_list(group);
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i) != title) continue;
    // A double-click first presses the button on the item, then double-clicks it.
    if (list.on_left_button_down) list.on_left_button_down();
    list.select(i);
    if (list.on_double_click) list.on_double_click();
    return true;
  }
  return false;
}

bool MainWindowTarget::click(platform::CommandButton& button) {
  // A hidden or disabled button is not clicked and reports false.
  if (!button.shown() || !button.enabled()) return false;
  QWidget* w = button.widget();
  testing_support::click_at(w, w->width() / 2, w->height() / 2);
  return true;
}

// Box numbers start at 1, so box 1 is textb_parameter[0].
platform::TextBox& MainWindowTarget::box(int k) const { return *form_->textb_parameter[static_cast<std::size_t>(k - 1)]; }

void MainWindowTarget::type(int k, const std::string& text) {
  // The caret moves to the end first, so the typed text is appended to what the box already holds.
  box(k).caret_to_end();
  type_into(box(k).widget(), text);
}

void MainWindowTarget::clear(int k) {
  // Ctrl+A selects the box's contents, and the Delete that follows removes the selection.
  send_key(box(k).widget(), Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  send_key(box(k).widget(), Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
}

void MainWindowTarget::click_option(int k) {
  // Option k is clicked on its mark, found at index k - 1.
  testing_support::click_button_mark(form_->optb_fumstellen[static_cast<std::size_t>(k - 1)]->widget());
}

std::vector<Message> MainWindowTarget::messages() const {
  std::vector<Message> all;
  // Copies each recorded box as kind, caption and text, in the order they were shown.
  for (const auto& m : messages_.shown) all.push_back({m.kind, m.caption, m.text});
  return all;
}

bool MainWindowTarget::back() { return click(*form_->cb_zurueck); }
bool MainWindowTarget::forward() { return click(*form_->cb_vor); }

void MainWindowTarget::settings(int parameter_decimals, int result_decimals) {
  // Through the options window itself: it opens on the stored settings, takes the two
  // places and stores all four keys when "Ok" is clicked.
  form_->menu_options();
  app::Form2_QVoptionen& options = *form_->options_form;
  options.textb_nachkomma_parameter->set_text(std::to_string(parameter_decimals));
  options.textb_nachkomma_ergebnis->set_text(std::to_string(result_decimals));
  // The options window is opened first, so its boxes exist before they are filled; accept_options
  // then stands in for clicking Ok.
  options.accept_options();
}

}  // namespace driver

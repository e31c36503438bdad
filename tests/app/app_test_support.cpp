/*
 * Builds offscreen main windows for the shell's tests and finds or chooses titles in a subject's
 * list; the fixture's window records each quit status in `quits` instead of ending the process,
 * while new_main_window() drops them.
 */
#include "tests/app/app_test_support.h"

#include "platform/list_box.h"

namespace app_test {

void MainWindowTest::SetUp() { rebuild(); }

void MainWindowTest::TearDown() { form.reset(); }

void MainWindowTest::rebuild() {
  // The old window is destroyed before the new one is made, so it is gone before the new one's
  // create() runs.
  form.reset();
  form = std::make_unique<app::Form1_Quintor>();
  form->quit = [this](int status) { quits.push_back(status); };
  ASSERT_EQ(form->create(), app::Form1_Quintor::Created::shown);
}

int MainWindowTest::row_of(int subject, const std::string& title) const {
  const platform::ListBox& list = form->subject_list(subject);
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i) == title) return i;
  // -1 when no row holds the title.
  return -1;
}

void MainWindowTest::choose(int subject, const std::string& title) { ASSERT_TRUE(choose_in(*form, subject, title)) << title; }

std::unique_ptr<app::Form1_Quintor> new_main_window() {
  auto w = std::make_unique<app::Form1_Quintor>();
  w->quit = [](int) {};
  EXPECT_EQ(w->create(), app::Form1_Quintor::Created::shown);
  return w;
}

bool choose_in(app::Form1_Quintor& w, int subject, const std::string& title) {
  platform::ListBox& list = w.subject_list(subject);
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i) != title) continue;
    // Only the first row with that title is selected and then chosen.
    list.select(i);
    w.select_formula(subject);
    return true;
  }
  return false;
}

}  // namespace app_test

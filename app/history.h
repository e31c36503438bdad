#pragma once
// The formula history "qv_log.log": the last 20 formulas chosen in the subject lists, each
// with its subject, title, option and the texts of the visible parameter boxes, and the
// steps back and forward through them.

#include <string>
#include <utility>
#include <vector>

#include "store/history_file.h"
#include "workbench/mask.h"

namespace wb {
class Workbench;
}

namespace app {

class History {
 public:
  History(wb::Workbench& bench, const wb::Mask& mask, std::string file);

  // Number of the entry shown: the section "[n]"; 0 before the first choice.
  int index() const { return history_index_; }
  // The count of consecutive entries "[1]", "[2]", ... in the file.
  int count();

  // A new entry for the formula just chosen in a subject list.
  void append(int subject_group, const std::string& title, int option);
  // The option and the texts of the visible boxes into the entry shown, while it is the
  // newest one that a choice appended. Kept in memory, on disk within a second.
  void save_inputs();
  // Puts what save_inputs kept in memory on disk now.
  void flush() { file_.flush(); }
  // Until the history's writer has done what it was handed so far (a choice is written in
  // the background).
  void wait_for_background() { file_.wait_for_background(); }
  // The history buttons.
  void back();
  void forward();

  const std::string& file() const { return file_.name(); }
  // In the background: removes what saves killed halfway left beside the history and the
  // other files named, and merges the entries that ended instances kept aside.
  void tidy_up(std::vector<std::string> others) { file_.tidy_up(std::move(others)); }

 private:
  void empty_mask();
  void restore(const store::IniDocument& d);
  void clear_option_buttons();

  wb::Workbench& bench_;
  const wb::Mask& mask_;
  store::HistoryFile file_;
  int history_index_ = 0;
};

}  // namespace app

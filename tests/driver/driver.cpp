/*
 * Turns one text command line into a call on a Target and answers with a JSON text or nothing.
 * execute splits the line, picks the command by its first word and its word count, and parses
 * numbers itself. Before type, clear and option reach the target, it checks against the
 * workbench's mask that the control exists, is shown and can be used. dump reads the mask and
 * workbench fields into one JSON object; its member messages_reported_ makes each message box
 * appear in exactly one dump.
 */
#include "tests/driver/driver.h"

#include <cctype>
#include <optional>

#include "tests/driver/json.h"

namespace driver {

namespace {

// Splits a command line into words and quoted texts (with \" and \\ escapes).
std::optional<std::vector<std::string>> split(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    // Only blank, tab and CR separate words; a '\n' inside an unquoted word stays part of it.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          word += line[i++];
        }
      }
      // execute turns this into the "unclosed quote" error; an empty pair of quotes gives an empty
      // word.
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::optional<int> number(const std::string& word) {
  // At most nine characters keeps n below 10^9, inside int, so the loop cannot overflow; with a
  // sign only eight digits remain.
  if (word.empty() || word.size() > 9) return std::nullopt;
  std::size_t i = word[0] == '-' ? 1 : 0;
  // A lone "-" has no digits and is refused.
  if (i == word.size()) return std::nullopt;
  int n = 0;
  for (; i < word.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
    n = n * 10 + (word[i] - '0');
  }
  // "-12" accumulates 12 and returns -12.
  return word[0] == '-' ? -n : n;
}

std::string error(const std::string& text) { return JsonObject().field("error", text).str(); }

std::string icon_name(int icon) {
  if (icon == wb::icon_tick) return "tick";
  if (icon == wb::icon_cross) return "cross";
  return "";
}

}  // namespace

int subject_group_of(const std::string& subject) {
  const char* names[] = {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie"};
  for (int g = 0; g < 5; ++g)
    if (subject == names[g]) return g + 1;
  return 0;
}

// Each command is matched by name and by word count together, so "dump x" or "choose Physik" falls
// through to "unknown command" with the whole line.
std::string Driver::execute(const std::string& line) {
  const auto words = split(line);
  if (!words) return error("unclosed quote");
  // A line of blanks only answers nothing, like a command that works.
  if (words->empty()) return "";
  const std::vector<std::string>& w = *words;
  const std::string& cmd = w[0];

  if (cmd == "dump" && w.size() == 1) return dump();
  if (cmd == "back" && w.size() == 1) return target_.back() ? "" : error("the back button cannot be clicked");
  if (cmd == "forward" && w.size() == 1)
    return target_.forward() ? "" : error("the forward button cannot be clicked");
  if (cmd == "choose" && w.size() == 3) {
    const int group = subject_group_of(w[1]);
    if (group == 0) return error("unknown subject: " + w[1]);
    return target_.choose(group, w[2]) ? "" : error("unknown title: " + w[2]);
  }
  if (cmd == "option" && w.size() == 2) {
    const auto k = number(w[1]);
    return k ? option(*k) : error("option needs a number");
  }
  if (cmd == "type" && w.size() == 3) {
    const auto k = number(w[1]);
    return k ? type(*k, w[2]) : error("type needs a box number");
  }
  if (cmd == "clear" && w.size() == 2) {
    const auto k = number(w[1]);
    return k ? clear(*k) : error("clear needs a box number");
  }
  if (cmd == "settings" && w.size() == 3) {
    const auto p = number(w[1]);
    const auto r = number(w[2]);
    // Both numbers are handed on unchecked; the target stores any values, negatives included.
    if (!p || !r) return error("settings needs two numbers");
    target_.settings(*p, *r);
    return "";
  }
  return error("unknown command: " + line);
}

std::string Driver::option(int k) {
  // Range, visibility and enabled state are checked before click_option, so the target is only
  // asked to click a control that can be clicked.
  if (k < 1 || k > wb::option_count) return error("no option button " + std::to_string(k));
  const wb::MaskOption& b = target_.workbench().mask().option(k);
  if (!b.shown() || !b.enabled()) return error("option button " + std::to_string(k) + " is hidden");
  target_.click_option(k);
  return "";
}

std::string Driver::type(int k, const std::string& text) {
  if (k < 1 || k > wb::row_count) return error("no parameter box " + std::to_string(k));
  const wb::MaskBox& box = target_.workbench().mask().box(k);
  if (!box.shown()) return error("parameter box " + std::to_string(k) + " is hidden");
  // A hidden or read-only box answers an error and the target's type is not called.
  if (box.read_only()) return error("parameter box " + std::to_string(k) + " is read-only");
  target_.type(k, text);
  return "";
}

std::string Driver::clear(int k) {
  if (k < 1 || k > wb::row_count) return error("no parameter box " + std::to_string(k));
  const wb::MaskBox& box = target_.workbench().mask().box(k);
  if (!box.shown()) return error("parameter box " + std::to_string(k) + " is hidden");
  if (box.read_only()) return error("parameter box " + std::to_string(k) + " is read-only");
  // Clearing an empty box answers nothing and sends no edit to the target, so nothing recomputes.
  if (box.text().empty()) return "";
  target_.clear(k);
  return "";
}

std::string Driver::dump() {
  wb::Workbench& w = target_.workbench();
  const wb::Mask& m = w.mask();

  std::string options = "[";
  for (int k = 1; k <= wb::option_count; ++k) {
    const wb::MaskOption& b = m.option(k);
    // A comma goes before every element but the first, giving a valid JSON array.
    if (k > 1) options += ",";
    options += JsonObject().field("caption", b.shown_text()).field("shown", b.shown()).field("checked", b.checked()).str();
  }
  options += "]";

  std::string rows = "[";
  for (int k = 1; k <= wb::row_count; ++k) {
    if (k > 1) rows += ",";
    rows += JsonObject()
                .field("label", m.label(k).shown_text())
                .field("label_shown", m.label(k).shown())
                .field("symbol", m.symbol(k).shown_text())
                .field("symbol_shown", m.symbol(k).shown())
                .field("text", m.box(k).text())
                .field("box_shown", m.box(k).shown())
                .field("readonly", m.box(k).read_only())
                .field("icon", icon_name(m.icon(k).icon()))
                .field("icon_shown", m.icon(k).shown())
                .field("limit", m.box(k).limit())
                .str();
  }
  rows += "]";

  const std::string result = JsonObject()
                                 .field("label", m.label_ergebnis_2->shown_text())
                                 .field("label_shown", m.label_ergebnis_2->shown())
                                 .field("symbol", m.label_symbol_ergebnis->shown_text())
                                 .field("symbol_shown", m.label_symbol_ergebnis->shown())
                                 .field("text", m.textb_ergebnis->text())
                                 .field("shown", m.textb_ergebnis->shown())
                                 .str();

  std::string messages = "[";
  const std::vector<Message> shown = target_.messages();
  // Only messages from index messages_reported_ on are listed. Example: the first dump with 3
  // shown reports 0 to 2 and stores 3; with 5 shown, the next dump reports 3 and 4.
  for (std::size_t i = messages_reported_; i < shown.size(); ++i) {
    if (i > messages_reported_) messages += ",";
    const Message& msg = shown[i];
    messages += JsonObject().field("caption", msg.caption).field("text", msg.text).field("kind", msg.kind).str();
  }
  messages += "]";
  messages_reported_ = shown.size();

  return JsonObject()
      .field("title", w.formula_title)
      .field("title_label", m.label_formelname->shown() ? m.label_formelname->text() : std::string())
      .field("group", w.subject_group)
      .field("sought", w.sought_quantity)
      .field("picture", w.picture_id)
      .field("input_mode", w.input_mode)
      .raw("options", options)
      .raw("rows", rows)
      .raw("result", result)
      .raw("messages", messages)
      .str();
}

}  // namespace driver

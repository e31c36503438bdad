#include "store/history_file.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include "store/file_lock.h"
#include "store/text_file.h"

namespace store {

namespace {

std::atomic<long long> write_delay_ms{1000};

// While another instance holds the lock, the writer looks again after a while, the longer
// the longer it has waited.
constexpr auto first_look = std::chrono::milliseconds(1);
constexpr auto longest_look = std::chrono::milliseconds(32);

constexpr std::string_view key_gruppe = "Gruppe=";
constexpr std::string_view key_name = "Name=";
constexpr std::string_view key_obutton = "OButton=";

// Keeps the newest 19 entries as "[1]" to "[19]"; gives the number of entries dropped.
int trim(IniDocument& d, int count) {
  const int first_kept = count - (history_length - 1) + 1;
  if (first_kept < 2 || !d.drop_until(history_section(first_kept))) return 0;
  for (int i = 1; i < history_length; ++i) d.replace_line(history_section(first_kept + i - 1), history_section(i));
  return first_kept - 1;
}

// What an entry is known by among the others: its title and subject, which no instance
// changes once the entry is written.
std::string identity(const IniDocument& d, int n) {
  const std::string section = history_section(n);
  return d.read(section, key_name) + '\n' + d.read(section, key_gruppe);
}

// The entries 1 to n - 1, each as identity() knows it.
std::vector<std::string> identities_before(const IniDocument& d, int n) {
  std::vector<std::string> ids;
  for (int i = 1; i < n; ++i) ids.push_back(identity(d, i));
  return ids;
}

// Every history file of the process, so that an end by exit() (the toolkit's, when the
// display connection breaks) still writes what they keep in memory.
std::mutex& registry_mutex() {
  static std::mutex m;
  return m;
}
std::vector<HistoryFile*>& registry() {
  static std::vector<HistoryFile*> r;
  return r;
}
void finish_all() {
  const std::lock_guard<std::mutex> lock(registry_mutex());
  for (HistoryFile* h : registry()) h->finish();
}

}  // namespace

std::string history_section(int n) { return "[" + std::to_string(n) + "]"; }

int history_count(const IniDocument& d) {
  // One pass over the lines: which numbers stand as section lines "[n]", then the run from 1.
  const std::vector<std::string>& lines = d.lines();
  std::vector<bool> present(lines.size() + 2, false);
  for (const std::string& line : lines) {
    if (line.size() < 3 || line.front() != '[' || line.back() != ']' || line[1] == '0') continue;
    std::size_t n = 0;
    bool number = true;
    for (std::size_t i = 1; i + 1 < line.size() && number; ++i) {
      number = line[i] >= '0' && line[i] <= '9';
      n = n * 10 + static_cast<std::size_t>(line[i] - '0');
      if (n >= present.size()) number = false;
    }
    if (number) present[n] = true;
  }
  int count = 0;
  while (static_cast<std::size_t>(count) + 1 < present.size() && present[static_cast<std::size_t>(count) + 1]) ++count;
  return count;
}

void set_history_write_delay(std::chrono::milliseconds delay) { write_delay_ms = delay.count(); }

// ---------------------------------------------------------------------------------------

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::post(std::function<void()> job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Started with the first job: a program that never writes never starts it.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void BackgroundWriter::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

// ---------------------------------------------------------------------------------------

// An entry this instance appended: where it stood when last written, among which entries,
// its key lines as last written and as they are to be.
struct HistoryFile::Entry {
  long long id = 0;
  bool in_file = false;
  int section = 0;
  std::vector<std::string> older;    // entries 1 to section - 1 then, by identity()
  std::vector<std::string> first;    // the lines a choice writes, in their order
  std::vector<std::string> written;
  std::vector<std::string> wanted;
  bool pending() const { return !in_file || wanted != written; }
};

// Where an entry stands in a file's lines once the pending entries are put in.
struct HistoryFile::Placed {
  int section = 0;       // 0: no longer in the file (dropped, or changed by hand)
  int count_before = 0;  // the entries it followed when it was appended
  std::vector<std::string> older;
};

struct HistoryFile::Projection {
  IniDocument doc;
  std::vector<Entry> entries;
  std::vector<Placed> placed;
  FileStamp read;     // the file as it was read
  bool anew = false;  // a fresh history in place of the file, which goes aside
};

HistoryFile::HistoryFile(std::string file, std::unique_ptr<WriteTimer> timer)
    : file_(std::move(file)), timer_(std::move(timer)) {
  const std::lock_guard<std::mutex> lock(registry_mutex());
  std::vector<HistoryFile*>& all = registry();
  // Registered after the registry is made, so that it runs before the registry goes.
  static const bool registered = std::atexit(finish_all) == 0;
  (void)registered;
  all.push_back(this);
}

HistoryFile::~HistoryFile() {
  {
    const std::lock_guard<std::mutex> lock(registry_mutex());
    std::erase(registry(), this);
  }
  timer_.reset();
  finish();
}

HistoryFile::Appended HistoryFile::append(int subject_group, std::string_view title, int option) {
  timer_->stop();
  Entry e;
  e.first = {IniDocument::clean_line(std::string(key_gruppe) + std::to_string(subject_group)),
             IniDocument::clean_line(std::string(key_name) + std::string(title)),
             IniDocument::clean_line(std::string(key_obutton) + std::to_string(option))};
  for (const std::string& line : e.first) IniDocument::write_key_line(e.wanted, line);
  long long id = 0;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    id = e.id = ++last_id_;
    // The entry shown before takes no more inputs: it stays while it has something to write.
    std::erase_if(entries_, [](const Entry& x) { return !x.pending(); });
    entries_.push_back(std::move(e));
    current_ = id;
  }
  post_commit();
  // The window goes on with the file as it will be, whether the writer has written the
  // entry yet or not.
  Appended appended;
  const std::lock_guard<std::mutex> lock(commit_mutex_);
  const Projection p = project();
  for (std::size_t i = 0; i < p.entries.size(); ++i)
    if (p.entries[i].id == id) appended = {p.placed[i].count_before, p.placed[i].section};
  return appended;
}

void HistoryFile::write_key(std::string_view line) {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    const auto e = std::find_if(entries_.begin(), entries_.end(), [this](const Entry& x) { return x.id == current_; });
    if (e == entries_.end()) return;
    IniDocument::write_key_line(e->wanted, line);
    if (!e->pending()) return;
  }
  start_timer();
}

void HistoryFile::start_timer() {
  // Not restarted by later keys: steady typing is written every second.
  if (timer_->running()) return;
  timer_->start(std::chrono::milliseconds(write_delay_ms.load()), [this] { post_commit(); });
}

void HistoryFile::post_commit() {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    // One waiting commit takes every change made until it runs.
    if (commit_posted_) return;
    commit_posted_ = true;
  }
  writer_.post([this] {
    {
      const std::lock_guard<std::mutex> lock(state_mutex_);
      commit_posted_ = false;
    }
    commit();
  });
}

void HistoryFile::flush() {
  timer_->stop();
  writer_.post([this] { commit(); });
  writer_.wait();
}

void HistoryFile::finish() {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!ending_) end_by_ = std::chrono::steady_clock::now() + lock_patience().at_end;
    ending_ = true;
  }
  woken_.notify_all();
  writer_.post([this] { commit(); });
  writer_.wait();
}

void HistoryFile::remove_stale_temporaries(std::vector<std::string> others) {
  others.push_back(file_);
  writer_.post([others = std::move(others)] {
    for (const std::string& file : others) store::remove_stale_temporaries(file);
  });
}

IniDocument HistoryFile::read() {
  const std::lock_guard<std::mutex> lock(commit_mutex_);
  return project().doc;
}

HistoryFile::Projection HistoryFile::project() {
  Projection p{IniDocument::load(file_), {}, {}, {}, false};
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    p.entries = entries_;
  }
  p.read = p.doc.stamp();
  p.anew = p.doc.too_large();
  if (p.anew) p.doc = IniDocument::fresh(file_);
  p.placed = place(p.doc, p.entries, p.anew);
  // Never a history the program would refuse to read.
  if (!p.anew && static_cast<std::int64_t>(p.doc.text().size()) > largest_text_file) {
    p.anew = true;
    p.doc = IniDocument::fresh(file_);
    p.placed = place(p.doc, p.entries, true);
  }
  return p;
}

std::vector<HistoryFile::Placed> HistoryFile::place(IniDocument& d, const std::vector<Entry>& entries, bool anew) {
  std::vector<Placed> placed;
  placed.reserve(entries.size());
  for (const Entry& e : entries) {
    Placed p;
    if (e.in_file && !anew) {
      if (const std::optional<int> at = locate(d, e, history_count(d))) {
        p.section = *at;
        p.count_before = *at - 1;
        if (e.wanted != e.written) d.set_key_lines(history_section(*at), e.wanted);
      }
    } else {
      p.count_before = history_count(d);
      int count = p.count_before;
      if (count >= history_length) {
        const int dropped = trim(d, count);
        for (Placed& q : placed) q.section = q.section > dropped ? q.section - dropped : 0;
        count = history_count(d);
      }
      p.section = count + 1;
      const std::string section = history_section(p.section);
      for (const std::string& line : e.first) d.write(section, line);
      if (d.key_lines(section) != e.wanted) d.set_key_lines(section, e.wanted);
    }
    placed.push_back(std::move(p));
  }
  for (Placed& p : placed)
    if (p.section > 0) p.older = identities_before(d, p.section);
  return placed;
}

void HistoryFile::commit() {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!any_pending(entries_)) return;
  }
  FileLock lock(file_, std::chrono::milliseconds(0));
  auto look = first_look;
  while (!lock.held()) {
    {
      std::unique_lock<std::mutex> state(state_mutex_);
      const auto now = std::chrono::steady_clock::now();
      // At the end another instance's lock is waited for only so long; then the atomic save
      // alone protects the file.
      if (ending_ && now >= end_by_) break;
      woken_.wait_for(state, ending_ ? std::min<std::chrono::steady_clock::duration>(look, end_by_ - now) : look);
    }
    look = std::min(look * 2, longest_look);
    lock.retry();
  }

  for (int attempt = 0; attempt < most_save_attempts; ++attempt) {
    const Projection p = project();
    // Another commit may have written everything meanwhile.
    if (!any_pending(p.entries)) return;
    // Written and synced before the window's reads are held up, however slow the disk; only
    // the renames and the bookkeeping hold them.
    PreparedSave save(file_, p.doc.text());
    SaveResult result = SaveResult::failed;
    {
      const std::lock_guard<std::mutex> committing(commit_mutex_);
      if (!save.ready() || !p.doc.replaceable()) {
        result = SaveResult::failed;
      } else if (!p.anew) {
        result = save.replace(p.read);
      } else if (stamp_of(save.target()) != p.read) {
        result = SaveResult::changed;
      } else {
        // The history too big to keep goes aside whole; the fresh one takes its name.
        result = move_aside(save.target()) ? save.replace(FileStamp{}) : SaveResult::failed;
      }
      if (result != SaveResult::changed) account(p, result == SaveResult::saved);
    }
    // A file changed since it was read (a save that did not wait for the lock) is read again
    // and the entries are put in anew.
    if (result == SaveResult::changed) continue;
    if (result == SaveResult::saved) save.sync_folder();
    return;
  }
}

void HistoryFile::account(const Projection& p, bool saved) {
  const std::lock_guard<std::mutex> state(state_mutex_);
  for (std::size_t i = 0; i < p.entries.size(); ++i) {
    const Entry& was = p.entries[i];
    const Placed& at = p.placed[i];
    const auto live = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == was.id; });
    if (live == entries_.end()) continue;
    if (at.section == 0) {
      // Dropped by the trims or changed by hand: nothing more is written for it.
      if (current_ == was.id) current_ = 0;
      entries_.erase(live);
      continue;
    }
    // A save that failed (a full disk) is made again by the next write and at the end.
    if (!saved) continue;
    live->in_file = true;
    live->section = at.section;
    live->older = at.older;
    live->written = was.wanted;
  }
  std::erase_if(entries_, [this](const Entry& x) { return !x.pending() && x.id != current_; });
}

bool HistoryFile::any_pending(const std::vector<Entry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.pending(); });
}

std::optional<int> HistoryFile::locate(const IniDocument& d, const Entry& e, int count) {
  for (int at = std::min(e.section, count); at >= 1; --at) {
    if (d.key_lines(history_section(at)) != e.written) continue;
    const auto dropped = static_cast<std::size_t>(e.section - at);
    bool same = true;
    for (int i = 1; i < at && same; ++i) same = identity(d, i) == e.older[dropped + static_cast<std::size_t>(i) - 1];
    if (same) return at;
  }
  return std::nullopt;
}

}  // namespace store

#include "store/history_file.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <set>

#include "store/file_lock.h"
#include "store/kept_entries.h"
#include "store/links.h"
#include "store/temporary_file.h"
#include "store/text_file.h"

namespace store {

namespace {

std::atomic<long long> write_delay_ms{1000};

// While another instance holds the lock, the writer looks again after a while, the longer
// the longer it has waited.
constexpr auto first_look = std::chrono::milliseconds(1);
constexpr auto longest_look = std::chrono::milliseconds(32);
// A read that a save of ours overtakes is made again, this often at most.
constexpr int most_reads = 10;

constexpr std::string_view key_gruppe = "Gruppe=";
constexpr std::string_view key_name = "Name=";
constexpr std::string_view key_obutton = "OButton=";

// The time of a choice: the real-time clock, which other instances share, yet never
// earlier than this process's choice before (the clock may be set back).
long long made_now() {
  static std::atomic<long long> last{0};
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  long long now = static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
  long long before = last.load();
  while (!last.compare_exchange_weak(before, std::max(now, before + 1))) {
  }
  return std::max(now, before + 1);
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

// A file's lines with the entries put in, and where they stand then: a history too big to
// keep, or one that would grow too big to read, gives way to a fresh one.
struct Placed {
  IniDocument doc;
  std::vector<Placement> placed;
  bool anew = false;
};

Placed put_in(IniDocument doc, const std::vector<HistoryEntry>& entries) {
  Placed p{std::move(doc), {}, false};
  p.anew = p.doc.too_large();
  if (p.anew) p.doc = IniDocument::fresh();
  p.placed = place_entries(p.doc, entries, p.anew);
  // Never a history the program would refuse to read.
  if (!p.anew && static_cast<std::int64_t>(p.doc.text().size()) > largest_text_file) {
    p.anew = true;
    p.doc = IniDocument::fresh();
    p.placed = place_entries(p.doc, entries, true);
  }
  return p;
}

}  // namespace

void set_history_write_delay(std::chrono::milliseconds delay) { write_delay_ms = delay.count(); }

struct HistoryFile::View {
  IniDocument doc;
  std::vector<HistoryEntry> entries;
  std::vector<Placement> placed;
};

struct HistoryFile::Renaming {
  FileStamp written;
  std::vector<HistoryEntry> entries;
  std::vector<Placement> placed;
};

struct HistoryFile::Projection {
  IniDocument doc = IniDocument::fresh();
  FileStamp read;  // the file as it was read
  std::vector<HistoryEntry> entries;
  std::vector<Placement> placed;
  bool anew = false;  // a fresh history in place of the file, which stays aside
  std::vector<KeptEntries> merging;  // files of kept entries whose entries are put in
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
  HistoryEntry e;
  e.made = made_now();
  e.first = {IniDocument::clean_line(std::string(key_gruppe) + std::to_string(subject_group)),
             IniDocument::clean_line(std::string(key_name) + std::string(title)),
             IniDocument::clean_line(std::string(key_obutton) + std::to_string(option))};
  for (const std::string& line : e.first) IniDocument::write_key_line(e.wanted, line);
  long long id = 0;
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    id = e.id = ++last_id_;
    // The entry shown before takes no more inputs: it stays while it has something to write.
    std::erase_if(entries_, [](const HistoryEntry& x) { return !x.pending(); });
    entries_.push_back(std::move(e));
    current_ = id;
  }
  post_commit();
  // The window goes on with the file as it will be, whether the writer has written the
  // entry yet or not.
  const View v = view();
  for (std::size_t i = 0; i < v.entries.size(); ++i)
    if (v.entries[i].id == id) return {v.placed[i].count_before, v.placed[i].section};
  return {};
}

void HistoryFile::write_key(std::string_view line) {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    const auto e = std::find_if(entries_.begin(), entries_.end(), [this](const HistoryEntry& x) { return x.id == current_; });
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
    commit(false);
  });
}

void HistoryFile::flush() {
  timer_->stop();
  writer_.post([this] { commit(false); });
  writer_.wait();
}

void HistoryFile::finish() {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!ending_) end_by_ = std::chrono::steady_clock::now() + lock_patience().at_end;
    ending_ = true;
  }
  woken_.notify_all();
  writer_.post([this] { commit(false); });
  writer_.wait();
}

void HistoryFile::tidy_up(std::vector<std::string> others) {
  others.push_back(file_);
  writer_.post([this, others = std::move(others)] {
    for (const std::string& file : others) store::remove_stale_temporaries(file);
    // Only a folder that holds kept entries makes the start take the lock.
    if (any_kept_entries(file_behind(file_))) commit(true);
  });
}

IniDocument HistoryFile::read() { return view().doc; }

HistoryFile::View HistoryFile::view() {
  for (int look = 1;; ++look) {
    long long saves_before = 0;
    {
      const std::lock_guard<std::mutex> lock(state_mutex_);
      saves_before = saves_;
    }
    IniDocument doc = IniDocument::load(file_);
    std::vector<HistoryEntry> entries;
    {
      const std::lock_guard<std::mutex> lock(state_mutex_);
      // A save of ours ended while the file was read: whether the file read is the one before
      // or after it is not known, so it is read again.
      if (saves_ != saves_before && look < most_reads) continue;
      entries = entries_;
      // The file a rename under way puts in place holds the entries it placed.
      if (renaming_ && doc.stamp().same_version(renaming_->written))
        account_entries(entries, renaming_->entries, renaming_->placed, true, current_);
    }
    Placed p = put_in(std::move(doc), entries);
    return {std::move(p.doc), std::move(entries), std::move(p.placed)};
  }
}

HistoryFile::Projection HistoryFile::project(const std::string& history, const std::set<std::string>& unmovable) {
  Projection p;
  p.doc = IniDocument::load(history);
  p.read = p.doc.stamp();
  {
    const std::lock_guard<std::mutex> state(state_mutex_);
    p.entries = entries_;
  }
  for (KeptEntries& k : read_kept_entries(history)) {
    if (unmovable.contains(k.base)) continue;
    // One whose entries the history already holds (a merge cut short after its history
    // stood), or that holds none to write, has nothing more to give: it goes.
    if (already_merged(k, p.read) || !any_pending(k.entries)) {
      ::unlink(k.file.c_str());
      continue;
    }
    p.entries.insert(p.entries.end(), k.entries.begin(), k.entries.end());
    p.merging.push_back(std::move(k));
  }
  Placed placed = put_in(std::move(p.doc), p.entries);
  p.doc = std::move(placed.doc);
  p.placed = std::move(placed.placed);
  p.anew = placed.anew;
  return p;
}

bool HistoryFile::take_lock(FileLock& lock) {
  auto look = first_look;
  while (lock.try_take() == LockState::busy) {
    std::unique_lock<std::mutex> state(state_mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (ending_ && now >= end_by_) return false;
    woken_.wait_for(state, ending_ ? std::min<std::chrono::steady_clock::duration>(look, end_by_ - now) : look);
    look = std::min(look * 2, longest_look);
  }
  return true;
}

void HistoryFile::commit(bool merge_kept) {
  {
    const std::lock_guard<std::mutex> lock(state_mutex_);
    if (!merge_kept && !any_pending(entries_)) return;
  }
  FileLock lock(file_);
  if (!take_lock(lock)) return keep_aside(lock.file());
  std::set<std::string> unmovable;  // kept files this user may not rename or remove
  for (int attempt = 0; attempt < most_save_attempts; ++attempt) {
    Projection p = project(lock.file(), unmovable);
    if (!any_pending(p.entries)) return;

    // Written and synced before anything else is touched, however slow the disk.
    PreparedSave save(lock.file(), p.doc.text());
    if (!save.ready() || !p.doc.replaceable()) {
      const std::lock_guard<std::mutex> state(state_mutex_);
      if (account_entries(entries_, p.entries, p.placed, false, current_)) current_ = 0;
      return;
    }
    // Each file of kept entries names the history that will hold them before it stands.
    bool all_marked = true;
    for (KeptEntries& k : p.merging) {
      if (mark_merging(k, save.written())) continue;
      unmovable.insert(k.base);
      all_marked = false;
    }
    if (!all_marked) continue;
    if (!p.merging.empty()) save.sync_folder();

    {
      const std::lock_guard<std::mutex> state(state_mutex_);
      renaming_ = std::make_unique<Renaming>(Renaming{save.written(), p.entries, p.placed});
    }
    const SaveResult result = p.anew ? save.replace_keeping_old(p.read, lock) : save.replace(p.read, lock);
    {
      const std::lock_guard<std::mutex> state(state_mutex_);
      renaming_.reset();
      if (result == SaveResult::saved || result == SaveResult::failed) {
        if (account_entries(entries_, p.entries, p.placed, result == SaveResult::saved, current_)) current_ = 0;
      }
      if (result == SaveResult::saved) ++saves_;
    }
    if (result == SaveResult::lock_lost) {
      // Its lock file went or the name leads elsewhere now: the lock is taken anew and the
      // file read again.
      lock.release();
      if (!take_lock(lock)) return keep_aside(lock.file());
      continue;
    }
    // A file edited since it was read (by hand, by another program) is read again and the
    // entries are put in anew.
    if (result == SaveResult::changed) continue;
    if (result == SaveResult::saved) {
      save.sync_folder();
      for (const KeptEntries& k : p.merging) ::unlink(k.file.c_str());
    }
    return;
  }
}

void HistoryFile::keep_aside(const std::string& history) {
  std::vector<HistoryEntry> pending;
  {
    const std::lock_guard<std::mutex> state(state_mutex_);
    for (const HistoryEntry& e : entries_)
      if (e.pending()) pending.push_back(e);
  }
  if (pending.empty() || !keep_entries(history, pending)) return;
  // Handed over: the next holder of the lock writes them.
  const std::lock_guard<std::mutex> state(state_mutex_);
  std::erase_if(entries_, [&](const HistoryEntry& e) {
    return std::any_of(pending.begin(), pending.end(), [&](const HistoryEntry& k) { return k.id == e.id && k.wanted == e.wanted; });
  });
  if (std::none_of(entries_.begin(), entries_.end(), [this](const HistoryEntry& e) { return e.id == current_; })) current_ = 0;
}

}  // namespace store

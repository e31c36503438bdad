#include "app/history_file.h"

#include <QTimer>
#include <climits>

#include "app/file_lock.h"

namespace app {

namespace {

// How long typed inputs may wait in memory before they are written.
constexpr int write_delay_ms = 1000;

// Keeps the newest 19 entries as "[1]" to "[19]"; gives the number of entries dropped.
int trim(IniDocument& d, int count) {
  const int first_kept = count - (history_length - 1) + 1;
  if (first_kept < 2 || !d.drop_until(history_section(first_kept))) return 0;
  for (int i = 1; i < history_length; ++i) d.replace_line(history_section(first_kept + i - 1), history_section(i));
  return first_kept - 1;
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

HistoryFile::HistoryFile(std::string file) : file_(std::move(file)) {}

HistoryFile::~HistoryFile() { flush(); }

HistoryFile::Appended HistoryFile::append(int subject_group, std::string_view title, int option) {
  flush();
  Appended result;
  std::optional<Entry> made;
  {
    FileLock lock(file_);
    IniDocument d = IniDocument::load(file_);
    result.count = history_count(d);
    int dropped = 0;
    int count = result.count;
    if (count >= history_length) {
      dropped = trim(d, count);
      count = history_count(d);
    }
    result.index = count + 1;
    const std::string section = history_section(result.index);
    d.write(section, "Gruppe=" + std::to_string(subject_group));
    d.write(section, "Name=" + std::string(title));
    d.write(section, "OButton=" + std::to_string(option));
    if (lock.held() && d.save()) {
      const long long dropped_before = lock.number();
      if (dropped > 0) lock.set_number(dropped_before + dropped);
      Entry e;
      e.serial = dropped_before + dropped + result.index;
      e.written = d.key_lines(section).value_or(std::vector<std::string>{});
      e.wanted = e.written;
      made = std::move(e);
    } else {
      // The file keeps its entries: the one chosen would have followed them.
      result.index = result.count + 1;
    }
  }
  const std::lock_guard<std::mutex> lock(entry_mutex_);
  entry_ = std::move(made);
  pending_ = false;
  return result;
}

void HistoryFile::write_key(std::string_view line) {
  {
    const std::lock_guard<std::mutex> lock(entry_mutex_);
    if (!entry_) return;
    IniDocument::write_key_line(entry_->wanted, line);
    pending_ = entry_->wanted != entry_->written;
    if (!pending_) return;
  }
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    timer_->setInterval(write_delay_ms);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { writer_.post([this] { write_pending(); }); });
  }
  // Not restarted by later keys: steady typing is written every second.
  if (!timer_->isActive()) timer_->start();
}

void HistoryFile::flush() {
  if (timer_) timer_->stop();
  writer_.post([this] { write_pending(); });
  writer_.wait();
}

IniDocument HistoryFile::read() {
  writer_.wait();
  return IniDocument::load(file_);
}

void HistoryFile::write_pending() {
  Entry e;
  {
    const std::lock_guard<std::mutex> lock(entry_mutex_);
    if (!entry_ || !pending_) return;
    e = *entry_;
    pending_ = false;
  }
  bool saved = false;
  bool ours = false;
  {
    FileLock lock(file_);
    if (lock.held()) {
      IniDocument d = IniDocument::load(file_);
      // Other instances may have dropped entries since: the entry moved down by as many.
      const long long n = e.serial - lock.number();
      const std::string section = n >= 1 && n <= INT_MAX ? history_section(static_cast<int>(n)) : std::string();
      const auto lines = section.empty() ? std::nullopt : d.key_lines(section);
      // An entry that does not hold what we wrote is no longer ours (dropped, or changed by
      // hand): it is left alone.
      ours = lines && *lines == e.written;
      if (ours) {
        d.set_key_lines(section, e.wanted);
        saved = d.save();
      }
    } else {
      ours = true;  // another instance kept the lock: try again later
    }
  }
  const std::lock_guard<std::mutex> lock(entry_mutex_);
  if (!entry_ || entry_->serial != e.serial) return;
  if (!ours) {
    entry_.reset();
    pending_ = false;
    return;
  }
  if (saved)
    entry_->written = e.wanted;
  else
    pending_ = true;  // a full disk: written with the next change or at the end
}

}  // namespace app

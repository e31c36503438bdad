/*
 * Replaces the platform services with recorders: each fake stores or counts what it was asked and
 * answers from a public flag that a test can set beforehand, so no dialog, sound, wait, program or
 * browser is involved. FakeServices owns one of each and installs them together for its lifetime.
 */
#pragma once
// Recording stand-ins for the services that block, sound or leave the process.

#include <string>
#include <vector>

#include "platform/services.h"

namespace testing_support {

struct Message {
  std::string kind;  // "information" or "error"
  std::string caption;
  std::string text;
};

class FakeMessageBoxes : public platform::MessageBoxes {
 public:
  void information(const platform::Window*, std::string_view caption, std::string_view text) override {
    shown.push_back({"information", std::string(caption), std::string(text)});
  }
  void error(const platform::Window*, std::string_view caption, std::string_view text) override {
    shown.push_back({"error", std::string(caption), std::string(text)});
  }
  std::vector<Message> shown;
};

class FakeSound : public platform::Sound {
 public:
  bool open(const std::string& path) override {
    opened.push_back(path);
    // The answer follows file_exists, but the path is recorded either way.
    return file_exists;
  }
  void play() override { ++plays; }
  void stop() override { ++stops; }
  bool file_exists = true;
  std::vector<std::string> opened;
  int plays = 0;
  int stops = 0;
};

class FakePauses : public platform::Pauses {
 public:
  // Pauses are only added up, never waited.
  void pause(int milliseconds) override { total_ms += milliseconds; ++count; }
  int total_ms = 0;
  int count = 0;
};

class FakeLauncher : public platform::Launcher {
 public:
  bool open(const std::string& target) override {
    opened.push_back(target);
    return open_succeeds;
  }
  bool open_page(const std::string& path, std::function<void()> failed_later) override {
    // The page goes through open, so it is recorded; failed_later runs at once, and only when that
    // open succeeded and page_fails_later is set.
    if (!open(path)) return false;
    if (page_fails_later && failed_later) failed_later();
    return true;
  }
  std::string find_program(const std::string& name) override {
    for (const auto& p : programs_on_path)
      if (p == name) return "/usr/bin/" + name;
    return {};
  }
  bool start(const std::string& program, const std::vector<std::string>&) override {
    started.push_back(program);
    return start_succeeds;
  }
  bool open_succeeds = true;
  // The opener starts, then finds no program for the page.
  bool page_fails_later = false;
  bool start_succeeds = true;
  std::vector<std::string> programs_on_path;
  std::vector<std::string> opened;
  std::vector<std::string> started;
};

class FakeDesktop : public platform::Desktop {
 public:
  platform::Rect work_area() override { return area; }
  // Defaults to a 1024 by 768 area at the origin.
  platform::Rect area{0, 0, 1024, 768};
};

// Puts fresh fakes in place for the lifetime of the object.
class FakeServices {
 public:
  FakeServices();
  ~FakeServices();
  FakeMessageBoxes messages;
  FakeSound sound;
  FakePauses pauses;
  FakeLauncher launcher;
  FakeDesktop desktop;
};

}  // namespace testing_support

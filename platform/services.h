#pragma once
// The services that block, make a sound or leave the process. The program reaches them
// only through these interfaces, so tests put recording fakes in their place.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Window;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Task-modal information box in the foreground with an OK button.
  virtual void information(const Window* owner, std::string_view caption, std::string_view text) = 0;
  // Task-modal error box in the foreground with an OK button.
  virtual void error(const Window* owner, std::string_view caption, std::string_view text) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Opens a sound file; false when it is missing or cannot be played.
  virtual bool open(const std::string& path) = 0;
  // Plays the opened file from its beginning without waiting for its end.
  virtual void play() = 0;
  virtual void stop() = 0;
  // Gets ready to play the file soon, without blocking: called once the first window is on
  // screen, so that the first play is not late.
  virtual void prepare(const std::string&) {}
};

class Pauses {
 public:
  virtual ~Pauses() = default;
  // Blocks for the given time while the screen keeps painting.
  virtual void pause(int milliseconds) = 0;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens a page, a file or a link with the desktop's handler; false when that fails.
  virtual bool open(const std::string& target) = 0;
  // Opens a local page with the desktop's handler. False when that fails at once; a handler
  // that turns out to be missing only after the start calls failed_later, from the event
  // loop (the desktop's opener starts and then finds no program for the page).
  virtual bool open_page(const std::string& path, std::function<void()> failed_later) {
    (void)failed_later;
    return open(path);
  }
  // The full path of a program found on PATH, or "" when there is none.
  virtual std::string find_program(const std::string& name) = 0;
  // Starts a program on its own; false when it could not be started.
  virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The work area of the primary screen (without panels and task bars).
  virtual Rect work_area() = 0;
};

struct Services {
  MessageBoxes* messages;
  Sound* sound;
  Pauses* pauses;
  Launcher* launcher;
  Desktop* desktop;
};

// The services in use: the desktop's own unless a test has put others in place.
Services& services();
// Puts the desktop's own services back.
void use_desktop_services();

}  // namespace platform

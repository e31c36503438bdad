// quintor-drive: runs the real main window offscreen and carries out commands read from
// standard input, one a line, answering dump with the state as JSON (see driver.h).
//   quintor-drive [--dir DIR]
// Without --dir the window runs in a fresh temporary directory; message boxes are recorded
// and answered OK; no sound plays and the picture effect does not pause.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "tests/driver/driver.h"
#include "tests/driver/main_window_target.h"
#include "tests/support/fake_services.h"

int main(int argc, char** argv) {
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
      dir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: quintor-drive [--dir DIR]\n");
      return 2;
    }
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);

  QTemporaryDir temporary;
  const QString where = dir.empty() ? temporary.path() : QString::fromStdString(dir);
  if (!QDir().mkpath(where) || !QDir::setCurrent(where)) {
    std::fprintf(stderr, "quintor-drive: cannot use the directory %s\n", where.toLocal8Bit().constData());
    return 2;
  }

  testing_support::FakeServices services;
  services.sound.file_exists = false;
  auto target = std::make_unique<driver::MainWindowTarget>(services.messages);
  driver::Driver drive(*target);

  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string answer = drive.execute(line);
    if (!answer.empty()) std::cout << answer << '\n' << std::flush;
    QApplication::processEvents();
  }
  target.reset();
  return 0;
}

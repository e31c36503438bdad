#include "app/launchers.h"

#include <QDir>
#include <QFileInfo>

#include "platform/services.h"

namespace app {

namespace {

bool open_page(const std::string& path) {
  const QFileInfo page(QString::fromStdString(path));
  if (!page.isFile()) return false;
  return platform::services().launcher->open(page.absoluteFilePath().toStdString());
}

}  // namespace

std::string tutorial_path() { return QDir::currentPath().toStdString() + "/Tutorial/tutorial_start.html"; }

bool open_tutorial() { return open_page(tutorial_path()); }

bool open_full_list() { return open_page(full_list_page); }

bool start_calculator() {
  platform::Launcher& launcher = *platform::services().launcher;
  for (const char* name : calculators) {
    const std::string program = launcher.find_program(name);
    if (!program.empty()) return launcher.start(program, {});
  }
  return false;
}

}  // namespace app

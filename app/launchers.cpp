/*
 * Opens local pages and starts a calculator through the platform's launcher. A page must exist as
 * a regular file; its absolute path is handed on together with the late-failure callback.
 */
#include "app/launchers.h"

#include <QDir>
#include <QFileInfo>

#include "platform/services.h"

namespace app {

namespace {

// A path that is not an existing regular file fails at once, and the launcher is never asked.
bool open_page(const std::string& path, const std::function<void()>& failed_later) {
  const QFileInfo page(QString::fromStdString(path));
  if (!page.isFile()) return false;
  return platform::services().launcher->open_page(page.absoluteFilePath().toStdString(), failed_later);
}

}  // namespace

std::string tutorial_path() { return QDir::currentPath().toStdString() + "/Tutorial/tutorial_start.html"; }

bool open_tutorial(const std::function<void()>& failed_later) { return open_page(tutorial_path(), failed_later); }

bool open_full_list(const std::function<void()>& failed_later) { return open_page(full_list_page, failed_later); }

bool start_calculator() {
  platform::Launcher& launcher = *platform::services().launcher;
  // The first name found on the search path is started, and its result is returned even if the
  // start fails; later names are then not tried.
  for (const char* name : calculators) {
    const std::string program = launcher.find_program(name);
    if (!program.empty()) return launcher.start(program, {});
  }
  return false;
}

}  // namespace app

// How long the program takes from its start to its main window on screen, offscreen, with
// all list titles: the median of several fresh processes. Run without arguments it starts
// itself once per measurement with "--once", which builds and shows the window as the
// program does and reports when it is exposed.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "platform/font.h"

namespace {

constexpr int runs = 9;
// Well above what this machine needs; the measure is for the report, the bound for faults.
constexpr double failing_median_ms = 1000.0;

int show_once(int argc, char** argv) {
  QApplication qt(argc, argv);
  const platform::FontDescriptor base = platform::FontDescriptor::parse("8.MS Sans Serif");
  QFont font(QString::fromStdString(base.family));
  font.setPixelSize(base.pixel_size());
  QApplication::setFont(font);
  app::Form1_Quintor form;
  if (form.create() != app::Form1_Quintor::Created::shown) return 3;
  if (!QTest::qWaitForWindowExposed(form.widget())) return 4;
  std::printf("shown\n");
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--once") return show_once(argc, argv);

  QCoreApplication parent(argc, argv);
  const QString self = QCoreApplication::applicationFilePath();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QTemporaryDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--once")});
    bool shown = false;
    while (child.waitForReadyRead(10000)) {
      if (child.readAllStandardOutput().contains("shown")) {
        shown = true;
        break;
      }
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(10000);
    if (!shown) {
      std::fprintf(stderr, "run %d: the window was not shown (exit %d)\n", i, child.exitCode());
      return 1;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  std::printf("start-up to the main window shown, %d runs: median %.1f ms (fastest %.1f, slowest %.1f)\n", runs,
              median, times.front(), times.back());
  return median < failing_median_ms ? 0 : 1;
}

#include "app/display_watch.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "app/application.h"

namespace app {

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  std::string file;
  std::string function;
  int line;
  QString text;
};

std::mutex held_lock;
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

// The display platforms name the display they could not reach ("could not connect to
// display :0", "Failed to create wl_display").
bool tells_of_missing_display(const HeldMessage& m) {
  return m.category.starts_with("qt.qpa.") && m.text.contains(QLatin1String("display"), Qt::CaseInsensitive);
}

void report_no_display() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty())
    std::fputs("Quintor: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n", stderr);
  else
    std::fprintf(stderr, "Quintor: keine grafische Anzeige gefunden (DISPLAY=%s lässt sich nicht öffnen).\n",
                 display.constData());
}

// Gives the held messages, and then the one given, to the handler that was there before.
void pass_on(std::vector<HeldMessage> messages) {
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    qt_message_output(m.type, context, m.text);
  }
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  HeldMessage m{type, context.category ? context.category : "", context.file ? context.file : "",
                context.function ? context.function : "", context.line, text};
  std::vector<HeldMessage> messages;
  {
    std::lock_guard lock(held_lock);
    held.push_back(std::move(m));
    if (type != QtFatalMsg) return;
    messages.swap(held);
  }
  for (std::size_t i = 0; i + 1 < messages.size(); ++i) {
    if (!tells_of_missing_display(messages[i])) continue;
    report_no_display();
    std::_Exit(exit_no_display);
  }
  // Any other failure is the toolkit's to report, as it always has (the last message
  // passed on, the fatal one, ends the process).
  pass_on(std::move(messages));
}

}  // namespace

void watch_display_connection() { previous_handler = qInstallMessageHandler(hold); }

void display_connected() {
  std::vector<HeldMessage> messages;
  {
    std::lock_guard lock(held_lock);
    messages.swap(held);
  }
  pass_on(std::move(messages));
}

}  // namespace app

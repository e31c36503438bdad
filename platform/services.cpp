#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

#include <dlfcn.h>

#include <chrono>
#include <future>

#include "platform/message_box.h"
#include "platform/sound_module.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

void make_room_for_caption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // Title bars draw their caption bold and larger than the box's text, beside an icon and
  // up to three buttons.
  QFont title = box.font();
  title.setBold(true);
  const int room = QFontMetrics(title).horizontalAdvance(box.windowTitle()) * 5 / 4 + 100;
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

namespace {

class DesktopMessageBoxes : public MessageBoxes {
 public:
  void information(const Window* owner, std::string_view caption, std::string_view text) override {
    show(owner, QMessageBox::Information, caption, text);
  }
  void error(const Window* owner, std::string_view caption, std::string_view text) override {
    show(owner, QMessageBox::Critical, caption, text);
  }

 private:
  static void show(const Window* owner, QMessageBox::Icon icon, std::string_view caption, std::string_view text) {
    QMessageBox box(icon, qstr(caption), qstr(text), QMessageBox::Ok, owner ? owner->widget() : nullptr);
    make_room_for_caption(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
  }
};

// The sound player of the sound module, which a thread of its own maps once the program asks
// to prepare the sound (or the first use, when that comes first). The player itself belongs to
// the user interface's thread: it is made there, when the module is in.
class DesktopSound : public Sound {
 public:
  bool open(const std::string& path) override {
    Sound* player = ready();
    return player && player->open(path);
  }
  void play() override {
    if (Sound* player = ready()) player->play();
  }
  void stop() override {
    if (Sound* player = ready()) player->stop();
  }
  void prepare(const std::string& path) override {
    if (loading_.valid() || player_) return;
    loading_ = std::async(std::launch::async, load_module);
    look_again(path);
  }

 private:
  static constexpr int look_every_ms = 20;

  static CreateSound load_module() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libquintor_sound.so");
    for (const QByteArray& path : {QFile::encodeName(beside), QByteArray(QUINTOR_SOUND_MODULE)}) {
      if (void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL))
        return reinterpret_cast<CreateSound>(::dlsym(module, create_sound_symbol));
    }
    return nullptr;
  }

  // Opens the file as soon as the module is in, without waiting for it.
  void look_again(const std::string& path) {
    QTimer::singleShot(look_every_ms, QCoreApplication::instance(), [this, path] {
      if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        look_again(path);
        return;
      }
      if (Sound* player = ready()) player->open(path);
    });
  }

  Sound* ready() {
    if (player_) return player_.get();
    if (!tried_) {
      module_ = loading_.valid() ? loading_.get() : load_module();
      tried_ = true;
    }
    if (module_) player_.reset(module_());
    return player_.get();
  }

  std::future<CreateSound> loading_;
  bool tried_ = false;
  CreateSound module_ = nullptr;
  std::unique_ptr<Sound> player_;
};

class DesktopPauses : public Pauses {
 public:
  void pause(int milliseconds) override {
    QElapsedTimer timer;
    timer.start();
    // Paint what the pause is meant to show, then wait out the rest.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const qint64 rest = milliseconds - timer.elapsed();
    if (rest > 0) QThread::msleep(static_cast<unsigned long>(rest));
  }
};

class DesktopLauncher : public Launcher {
 public:
  bool open(const std::string& target) override {
    const QString t = qstr(target);
    const QUrl url = t.contains(QStringLiteral("://")) || t.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(t)
                         : QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
    return QDesktopServices::openUrl(url);
  }
  bool open_page(const std::string& path, std::function<void()> failed_later) override {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return open(path);
    // The opener's exit status tells whether it found a program for the page; it is not
    // waited for, and a browser it keeps running is never stopped by us.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QFileInfo(qstr(path)).absoluteFilePath()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failed_later](int status, QProcess::ExitStatus how) {
      process->deleteLater();
      if ((status != 0 || how != QProcess::NormalExit) && failed_later) failed_later();
    });
    process->start();
    if (!process->waitForStarted(5000)) {
      delete process;
      return false;
    }
    return true;
  }
  std::string find_program(const std::string& name) override {
    return ustr(QStandardPaths::findExecutable(qstr(name)));
  }
  bool start(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const auto& a : arguments) args << qstr(a);
    return QProcess::startDetached(qstr(program), args);
  }
};

class DesktopWorkArea : public Desktop {
 public:
  Rect work_area() override {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 800, 600};
    const QRect r = s->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
};

Services desktop_services() {
  static DesktopMessageBoxes messages;
  static DesktopSound sound;
  static DesktopPauses pauses;
  static DesktopLauncher launcher;
  static DesktopWorkArea desktop;
  return {&messages, &sound, &pauses, &launcher, &desktop};
}

}  // namespace

Services& services() {
  static Services s = desktop_services();
  return s;
}

void use_desktop_services() { services() = desktop_services(); }

}  // namespace platform

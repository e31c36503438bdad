#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <memory>

#include "platform/message_box.h"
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

class DesktopSound : public Sound {
 public:
  bool open(const std::string& path) override {
    const QFileInfo info(qstr(path));
    if (!info.isFile() || !info.isReadable()) return false;
    // A child of the application: it must go before the multimedia library's own statics,
    // which a static of ours would outlive.
    if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (effect_->source() != url) effect_->setSource(url);
    return effect_->status() != QSoundEffect::Error;
  }
  void play() override {
    if (effect_) effect_->play();
  }
  void stop() override {
    if (effect_) effect_->stop();
  }

 private:
  QPointer<QSoundEffect> effect_;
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

// The module with the picture sound: a player on Qt Multimedia.

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/services.h"
#include "platform/sound_module.h"

namespace {

class EffectSound : public platform::Sound {
 public:
  bool open(const std::string& path) override {
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile() || !info.isReadable()) return false;
    // A child of the application: it must go before the multimedia library's own statics.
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

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::Sound* quintor_create_sound() { return new EffectSound; }

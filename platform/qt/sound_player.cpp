#include "platform/qt/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform::qt {
namespace {

// How long the end of the program waits for the worker before leaving it to the exit.
constexpr int kWorkerExitWaitMs = 2000;

}  // namespace

// Lives on the worker thread; every call reaches it as a queued call.
class SoundWorker : public QObject {
 public:
  void play(const QString& path) {
    QSoundEffect& player = effect();
    player.stop();
    player.setSource(QUrl::fromLocalFile(path));
    player.play();
  }

  void stop() {
    if (effect_ != nullptr) effect_->stop();
  }

 private:
  QSoundEffect& effect() {
    if (effect_ == nullptr) effect_ = new QSoundEffect(this);
    return *effect_;
  }

  QSoundEffect* effect_ = nullptr;
};

SoundPlayer::SoundPlayer() : thread_(std::make_unique<QThread>()), worker_(new SoundWorker) {
  thread_->setObjectName(QStringLiteral("Sound"));
  worker_->moveToThread(thread_.get());
  QObject::connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
  thread_->start();
}

SoundPlayer::~SoundPlayer() {
  stop();
  thread_->quit();
  if (!thread_->wait(QDeadlineTimer(kWorkerExitWaitMs))) {
    // A sound system that does not let go must not hold up the end of the program: the
    // thread is left running and ends with the process.
    static_cast<void>(thread_.release());
  }
}

void SoundPlayer::play(const QString& path) {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, path] { worker->play(path); }, Qt::QueuedConnection);
}

void SoundPlayer::stop() {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->stop(); }, Qt::QueuedConnection);
}

}  // namespace platform::qt

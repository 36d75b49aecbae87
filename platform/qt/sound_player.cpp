#include "platform/qt/sound_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

namespace platform::qt {
namespace {

// How long the end of the program waits for the worker before leaving it to the exit.
constexpr int kWorkerExitWaitMs = 2000;

QAudioFormat::SampleFormat sampleFormatOf(int bitsPerSample) {
  switch (bitsPerSample) {
    case 8:
      return QAudioFormat::UInt8;
    case 16:
      return QAudioFormat::Int16;
    case 32:
      return QAudioFormat::Int32;
    default:
      return QAudioFormat::Unknown;
  }
}

}  // namespace

// Lives on the worker thread; every call reaches it as a queued call.
class SoundWorker : public QObject {
 public:
  void play(const QString& path, const WavInfo& info) {
    stop();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(info.dataOffset))) {
      return;
    }
    samples_.setData(file.read(static_cast<qint64>(info.dataBytes)));
    samples_.open(QIODevice::ReadOnly);
    QAudioFormat format;
    format.setSampleRate(info.sampleRate);
    format.setChannelCount(info.channels);
    format.setSampleFormat(sampleFormatOf(info.bitsPerSample));
    output_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    output_->start(&samples_);
  }

  void stop() {
    if (output_ != nullptr) {
      output_->stop();
      delete output_;
      output_ = nullptr;
    }
    samples_.close();
  }

 private:
  QAudioSink* output_ = nullptr;
  QBuffer samples_;  // the sound playing, read by the output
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

void SoundPlayer::play(const QString& path, const WavInfo& info) {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, path, info] { worker->play(path, info); }, Qt::QueuedConnection);
}

void SoundPlayer::stop() {
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->stop(); }, Qt::QueuedConnection);
}

}  // namespace platform::qt

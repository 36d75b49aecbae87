#include "platform/qt/sound_player.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <utility>

namespace platform::qt {
namespace {

// How long the end of the program waits for a stopped player to end.
constexpr int kPlayerExitWaitMs = 1000;

// The player's name for a sample format, or nothing when it has none.
QString sampleFormatOf(int bitsPerSample) {
  switch (bitsPerSample) {
    case 8:
      return QStringLiteral("u8");
    case 16:
      return QStringLiteral("s16le");
    case 32:
      return QStringLiteral("s32le");
    default:
      return {};
  }
}

// An anonymous in-memory file holding the sound's samples, or -1. The player reads it as its
// standard input, all of it at once: nothing here has to feed it while the game's thread
// sleeps.
int samplesFile(const QString& path, const WavInfo& info) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(info.dataOffset))) {
    return -1;
  }
  const QByteArray samples = file.read(static_cast<qint64>(info.dataBytes));
  const int fd = memfd_create("quorvane-sound", MFD_CLOEXEC);
  if (fd < 0) return -1;
  qsizetype written = 0;
  while (written < samples.size()) {
    const ssize_t n = ::write(fd, samples.constData() + written,
                              static_cast<std::size_t>(samples.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    written += n;
  }
  return fd;
}

// Raw samples of the format given, named after the file on the sound server.
QStringList playerArguments(const QString& path, const WavInfo& info, const QString& format) {
  return {QStringLiteral("--playback"),
          QStringLiteral("--raw"),
          QStringLiteral("--format=") + format,
          QStringLiteral("--rate=%1").arg(info.sampleRate),
          QStringLiteral("--channels=%1").arg(info.channels),
          QStringLiteral("--client-name=Quorvane"),
          QStringLiteral("--stream-name=") + QFileInfo(path).completeBaseName()};
}

}  // namespace

SoundPlayer::SoundPlayer(QString program) : program_(std::move(program)) {}

SoundPlayer::~SoundPlayer() {
  stop();
  for (const std::unique_ptr<QProcess>& player : ending_) {
    player->waitForFinished(kPlayerExitWaitMs);
  }
}

void SoundPlayer::play(const QString& path, const WavInfo& info) {
  stop();
  const QString format = sampleFormatOf(info.bitsPerSample);
  if (format.isEmpty()) return;
  const int samples = samplesFile(path, info);
  if (samples < 0) return;
  playing_ = std::make_unique<QProcess>();
  // The player opens its own reading of the samples, from the start, as its standard input.
  playing_->setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(samples));
  // Nothing of the player reaches the terminal: without a sound server it would complain there
  // at every sound.
  playing_->setStandardOutputFile(QProcess::nullDevice());
  playing_->setStandardErrorFile(QProcess::nullDevice());
  // The player ends with the game, however the game ends.
  playing_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  playing_->start(program_, playerArguments(path, info, format));
  ::close(samples);
}

void SoundPlayer::waitWhilePlaying(int maxMs) {
  if (playing_ != nullptr) playing_->waitForFinished(maxMs);
}

void SoundPlayer::stop() {
  forgetEnded();
  if (playing_ == nullptr) return;
  playing_->kill();
  // Its end is seen by the event loop later; nothing here waits for it.
  ending_.push_back(std::move(playing_));
}

void SoundPlayer::forgetEnded() {
  std::erase_if(ending_, [](const std::unique_ptr<QProcess>& player) {
    return player->state() == QProcess::NotRunning;
  });
}

}  // namespace platform::qt

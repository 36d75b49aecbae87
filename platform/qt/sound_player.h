// Plays sounds on a worker thread, so that a game that holds its own thread on purpose (a
// sound waited to its end, a line kept on the screen) does not stall them. The samples go to
// the audio output as the WAV header reader found them: no other decoder reads the file, so a
// file that claims more than it holds plays what it holds. With no sound server it plays
// nothing and hangs nothing.
#pragma once

#include <QString>
#include <QThread>
#include <memory>

#include "platform/qt/wav_info.h"

namespace platform::qt {

class SoundWorker;

class SoundPlayer {
 public:
  SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  // Stops the sound and ends the worker, waiting for it a bounded time only.
  ~SoundPlayer();

  // Plays the samples of a file read by readWavInfo; replaces any sound still playing.
  void play(const QString& path, const WavInfo& info);
  void stop();

 private:
  std::unique_ptr<QThread> thread_;
  SoundWorker* worker_;
};

}  // namespace platform::qt

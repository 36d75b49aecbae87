// Plays sounds on a worker thread, so that a game that holds its own thread on purpose (a
// sound waited to its end, a line kept on the screen) does not stall them. The player is
// made on the worker at the first request; with no sound server it plays nothing and hangs
// nothing.
#pragma once

#include <QString>
#include <QThread>
#include <memory>

namespace platform::qt {

class SoundWorker;

class SoundPlayer {
 public:
  SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  // Stops the sound and ends the worker, waiting for it a bounded time only.
  ~SoundPlayer();

  // Replaces any sound still playing.
  void play(const QString& path);
  void stop();

 private:
  std::unique_ptr<QThread> thread_;
  SoundWorker* worker_;
};

}  // namespace platform::qt

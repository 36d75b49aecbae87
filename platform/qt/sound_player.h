// Plays sounds through the sound server's own player, pacat, one short-lived process a sound.
// The sound stack is loaded only while a sound plays, in that process, instead of for the
// whole game in this one; and the sound plays on while the game holds its own thread on
// purpose (a sound waited to its end, a line kept on the screen). The player gets the samples
// raw, as the WAV header reader found them: no other decoder reads the file, so a file that
// claims more than it holds plays what it holds. With no sound server, or no player, it plays
// nothing and hangs nothing; and no sound outlives the game.
#pragma once

#include <QProcess>
#include <QString>
#include <memory>
#include <vector>

#include "platform/qt/wav_info.h"

namespace platform::qt {

class SoundPlayer {
 public:
  // The player is looked up on PATH; tests give one of their own.
  explicit SoundPlayer(QString program = QStringLiteral("pacat"));
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  // Stops the sound, waiting a bounded time for its player to end.
  ~SoundPlayer();

  // Plays the samples of a file read by readWavInfo; replaces any sound still playing.
  void play(const QString& path, const WavInfo& info);
  // Holds the thread while the sound plays, for at most a number of milliseconds: a player that
  // has ended, or never started, ends the wait at once.
  void waitWhilePlaying(int maxMs);
  void stop();

 private:
  // Forgets the players stopped before that have ended.
  void forgetEnded();

  QString program_;
  std::unique_ptr<QProcess> playing_;
  std::vector<std::unique_ptr<QProcess>> ending_;  // stopped, their end not yet seen
};

}  // namespace platform::qt

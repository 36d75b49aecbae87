// The sound player's process: what it is started with, which samples it reads, and that a
// sound ends when it is replaced, stopped or its player goes. A fake player stands in for the
// sound server's: it notes its arguments and the samples it read, then plays until killed.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "platform/qt/sound_player.h"
#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

constexpr int kDeadlineMs = 10000;

// The file's bytes; what a player reads sits between the first ten and the last three.
const QByteArray kFileBytes = "0123456789ABCDEFxyz";

class SoundPlayerProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QFile fake(folder.filePath("player"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    const QByteArray dir = folder.path().toLocal8Bit();
    fake.write(
        "#!/bin/sh\n"
        "cat > '" +
        dir +
        "/samples.'$$\n"
        "printf '%s\\n' \"$@\" > '" +
        dir +
        "/arguments.'$$\n"
        "echo $$ >> '" +
        dir +
        "/started'\n"
        "exec sleep 30\n");
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile sound(folder.filePath("beep.wav"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write(kFileBytes);
  }

  QString fakePlayer() const { return folder.filePath("player"); }
  QString sound() const { return folder.filePath("beep.wav"); }

  static WavInfo info(int bitsPerSample, int sampleRate, int channels) {
    WavInfo result;
    result.bitsPerSample = bitsPerSample;
    result.sampleRate = sampleRate;
    result.channels = channels;
    result.dataOffset = 10;
    result.dataBytes = 6;
    return result;
  }

  // The process ids of the players started so far, in order.
  QList<qint64> started() const {
    QFile file(folder.filePath("started"));
    QList<qint64> pids;
    if (!file.open(QIODevice::ReadOnly)) return pids;
    QTextStream lines(&file);
    while (!lines.atEnd()) pids << lines.readLine().toLongLong();
    return pids;
  }

  QByteArray noted(const char* what, qint64 pid) const {
    QFile file(folder.filePath(QStringLiteral("%1.%2").arg(QLatin1String(what)).arg(pid)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs the event loop until the condition holds or the deadline passes.
  static bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(kDeadlineMs);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  // The n-th player started, once it has noted what it read.
  qint64 player(int n) {
    const bool up = waitFor([&] { return started().size() > n; });
    return up ? started().at(n) : -1;
  }

  // Whether a process has ended: gone, or dead and not yet reaped.
  static bool ended(qint64 pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray fields = stat.readAll();
    const qsizetype name_end = fields.lastIndexOf(')');
    return name_end >= 0 && fields.mid(name_end + 2, 1) == "Z";
  }

  QTemporaryDir folder;
};

struct FormatCase {
  const char* name;
  int bitsPerSample;
  int sampleRate;
  int channels;
  const char* arguments;
};

class SoundPlayerFormat : public SoundPlayerProcess,
                          public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SoundPlayerFormat, StartsThePlayerWithTheSamplesOnly) {
  const FormatCase& c = GetParam();
  SoundPlayer sounds(fakePlayer());
  sounds.play(sound(), info(c.bitsPerSample, c.sampleRate, c.channels));
  const qint64 pid = player(0);
  ASSERT_GT(pid, 0) << "the player did not start";
  EXPECT_EQ(noted("arguments", pid), QByteArray(c.arguments));
  EXPECT_EQ(noted("samples", pid), QByteArray("ABCDEF"));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundPlayerFormat,
    ::testing::Values(FormatCase{"EightBitsUnsigned", 8, 11025, 1,
                                 "--playback\n--raw\n--format=u8\n--rate=11025\n--channels=1\n"
                                 "--client-name=Quorvane\n--stream-name=beep\n"},
                      FormatCase{"SixteenBitsStereo", 16, 22050, 2,
                                 "--playback\n--raw\n--format=s16le\n--rate=22050\n--channels=2\n"
                                 "--client-name=Quorvane\n--stream-name=beep\n"},
                      FormatCase{"ThirtyTwoBits", 32, 44100, 1,
                                 "--playback\n--raw\n--format=s32le\n--rate=44100\n--channels=1\n"
                                 "--client-name=Quorvane\n--stream-name=beep\n"}),
    CaseName());

TEST_F(SoundPlayerProcess, ASoundEndsWhenReplacedStoppedOrItsPlayerGoes) {
  QElapsedTimer leaving;
  {
    SoundPlayer sounds(fakePlayer());
    sounds.play(sound(), info(16, 8000, 1));
    const qint64 first = player(0);
    ASSERT_GT(first, 0);
    EXPECT_FALSE(ended(first));

    sounds.play(sound(), info(16, 8000, 1));
    const qint64 second = player(1);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(waitFor([&] { return ended(first); })) << "the replaced sound plays on";
    EXPECT_FALSE(ended(second));

    sounds.stop();
    EXPECT_TRUE(waitFor([&] { return ended(second); })) << "the stopped sound plays on";

    sounds.play(sound(), info(16, 8000, 1));
    ASSERT_GT(player(2), 0);
    leaving.start();
  }
  EXPECT_LT(leaving.elapsed(), 1000);
  EXPECT_TRUE(waitFor([&] { return ended(started().at(2)); })) << "the sound outlived its player";
}

TEST_F(SoundPlayerProcess, WhatCannotPlayStartsNoPlayerAndHoldsNothing) {
  QElapsedTimer elapsed;
  elapsed.start();
  {
    SoundPlayer sounds(fakePlayer());
    sounds.play(sound(), info(24, 8000, 1));
    sounds.play(folder.filePath("missing.wav"), info(16, 8000, 1));
    SoundPlayer noPlayer(folder.filePath("no-such-player"));
    noPlayer.play(sound(), info(16, 8000, 1));
    QCoreApplication::processEvents();
  }
  EXPECT_LT(elapsed.elapsed(), 1000);
  EXPECT_TRUE(started().isEmpty());
}

}  // namespace
}  // namespace platform::qt::testing

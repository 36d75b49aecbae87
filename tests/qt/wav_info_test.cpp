// The WAV header reader on sound files and on hostile ones: what it accepts, where it finds the
// samples and how long they last, never longer than the file holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/qt/wav_info.h"
#include "qt_test_support.h"
#include "wav_bytes.h"

namespace platform::qt::testing {
namespace {

struct WavCase {
  const char* name;
  QByteArray bytes;
  // What the reader finds, or nothing when it must refuse the file.
  std::optional<std::uint64_t> dataBytes;
  double seconds = 0;
};

QByteArray withListChunkBeforeData() {
  // An odd-sized chunk is followed by a pad byte.
  QByteArray bytes = WavBytes().frames(4).bytes();
  QByteArray list("LIST");
  appendLe(list, 3, 4);
  list.append("abc");
  list.append('\0');
  bytes.insert(36, list);
  return bytes;
}

QByteArray cut(const QByteArray& bytes, qsizetype size) {
  return bytes.left(size);
}

class WavInfoTable : public ::testing::TestWithParam<WavCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QTemporaryDir folder;
};

TEST_P(WavInfoTable, ReadsWhatTheFileHolds) {
  const QString path = folder.filePath("sound.wav");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().bytes);
  file.close();

  const std::optional<WavInfo> info = readWavInfo(path.toStdString());
  if (!GetParam().dataBytes) {
    EXPECT_FALSE(info.has_value());
    return;
  }
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->dataBytes, *GetParam().dataBytes);
  EXPECT_DOUBLE_EQ(info->seconds, GetParam().seconds);
  EXPECT_LE(info->dataOffset + info->dataBytes, static_cast<std::uint64_t>(file.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavInfoTable,
    ::testing::Values(
        WavCase{"Mono16Bit", WavBytes().frames(800).bytes(), 1600, 0.1},
        WavCase{"Stereo8Bit", WavBytes().channels(2).bitsPerSample(8).frames(400).bytes(), 800,
                0.05},
        WavCase{"Mono32Bit", WavBytes().bitsPerSample(32).frames(80).bytes(), 320, 0.01},
        WavCase{"ListChunkBeforeTheData", withListChunkBeforeData(), 8, 0.0005},
        // A header claiming an hour over a tenth of a second plays, and lasts, a tenth.
        WavCase{"DataClaimsMoreThanTheFileHolds",
                WavBytes().frames(800).claimingDataBytes(8000 * 2 * 3600).bytes(), 1600, 0.1},
        WavCase{"CutInsideAFrame", cut(WavBytes().frames(800).bytes(), 44 + 1599), 1598, 0.099875},
        WavCase{"CutInsideTheHeader", cut(WavBytes().frames(800).bytes(), 30), std::nullopt},
        WavCase{"Empty", QByteArray(), std::nullopt},
        WavCase{"NotAWavFile", QByteArray("These bytes are text, not a sound.\n"), std::nullopt},
        WavCase{"FloatSamples", WavBytes().formatTag(3).bitsPerSample(32).frames(8).bytes(),
                std::nullopt},
        WavCase{"TwentyFourBitSamples", WavBytes().bitsPerSample(24).frames(8).bytes(),
                std::nullopt},
        WavCase{"FramesOfTheWrongSize", WavBytes().blockAlign(1).frames(8).bytes(), std::nullopt},
        WavCase{"NoChannels", WavBytes().channels(0).blockAlign(2).frames(8).bytes(), std::nullopt},
        WavCase{"NoSampleRate", WavBytes().sampleRate(0).frames(8).bytes(), std::nullopt}),
    CaseName());

TEST(WavInfo, RefusesWhatIsNotAFileAtOnce) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string directory = folder.filePath("a folder.wav").toStdString();
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(directory)));
  EXPECT_FALSE(readWavInfo(directory).has_value());
  EXPECT_FALSE(readWavInfo(folder.filePath("missing.wav").toStdString()).has_value());

  // Opening a pipe for reading waits for a writer: a reader that opened it would hold the game
  // until this test's writer comes, two seconds later.
  const std::string pipe = folder.filePath("a pipe.wav").toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (int waited = 0; waited < 2000 && !done; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  });
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_FALSE(readWavInfo(pipe).has_value());
  EXPECT_LT(elapsed.elapsed(), 1000);
  done = true;
  writer.join();
}

}  // namespace
}  // namespace platform::qt::testing

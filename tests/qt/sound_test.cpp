// Sound requests: where a named file is looked for, and how long a request holds the caller,
// with or without a sound server.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/game_data_directory.h"
#include "platform/qt/sound_path.h"
#include "qt_test_support.h"
#include "wav_bytes.h"

namespace platform::qt::testing {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct LookupCase {
  const char* name;
  const char* fileName;
  SoundLookup lookup;
  const char* expected;  // "P/" the program's directory, "W/" the working one
};

class SoundLookupTest : public ::testing::TestWithParam<LookupCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.isValid() && working.isValid());
    writeFile(program.filePath("Opening.wav"), "x");
    writeFile(program.filePath("start.wav"), "x");
    writeFile(program.filePath("pause.wav"), "x");
    writeFile(working.filePath("start.wav"), "x");
    writeFile(working.filePath("elsewhere.wav"), "x");
  }

  std::string expand(const std::string& text) const {
    if (text.rfind("P/", 0) == 0) return dir(program) + text.substr(2);
    if (text.rfind("W/", 0) == 0) return dir(working) + text.substr(2);
    return text;
  }

  static std::string dir(const QTemporaryDir& temp) { return temp.path().toStdString() + "/"; }

  QTemporaryDir program;
  QTemporaryDir working;
};

TEST_P(SoundLookupTest, FindsTheFileTheGameMeans) {
  EXPECT_EQ(resolveSoundFile(GetParam().fileName, GetParam().lookup, dir(program), dir(working)),
            expand(GetParam().expected));
}

constexpr auto kProgram = SoundLookup::kProgramDirectory;
constexpr auto kWorkingThenProgram = SoundLookup::kWorkingThenProgramDirectory;
constexpr auto kExactName = SoundLookup::kProgramDirectoryExactName;

INSTANTIATE_TEST_SUITE_P(
    Lookups, SoundLookupTest,
    ::testing::Values(
        LookupCase{"ProgramDirectory", "Opening.wav", kProgram, "P/Opening.wav"},
        LookupCase{"ProgramDirectoryIgnoresCase", "OPENING.WAV", kProgram, "P/Opening.wav"},
        LookupCase{"ProgramDirectoryOnly", "elsewhere.wav", kProgram, "P/elsewhere.wav"},
        LookupCase{"ProgramDirectoryMissingFile", "gone.wav", kProgram, "P/gone.wav"},
        LookupCase{"WorkingDirectoryFirst", "start.wav", kWorkingThenProgram, "W/start.wav"},
        LookupCase{"WorkingDirectoryIgnoresCase", "START.WAV", kWorkingThenProgram, "W/start.wav"},
        LookupCase{"ThenTheProgramDirectory", "pause.wav", kWorkingThenProgram, "P/pause.wav"},
        LookupCase{"MissingEverywhere", "gone.wav", kWorkingThenProgram, "P/gone.wav"},
        LookupCase{"ExactName", "pause.wav", kExactName, "P/pause.wav"},
        LookupCase{"ExactNameTakesNoOtherCase", "PAUSE.WAV", kExactName, "P/PAUSE.WAV"},
        LookupCase{"ExactNameOnlyInTheProgramDirectory", "elsewhere.wav", kExactName,
                   "P/elsewhere.wav"}),
    CaseName());

// The installed folder first, then beside the program; only a folder with the pictures counts.
TEST(GameDataDirectory, IsTheFirstFolderHoldingThePicturesUnderShareOrBesideTheProgram) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const std::string root = QDir(prefix.path()).canonicalPath().toStdString();
  const std::string bin = root + "/bin/";
  const std::string share = root + "/share/quorvane/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin)));
  EXPECT_EQ(gameDataCandidates(bin), (std::vector<std::string>{share, bin}));
  EXPECT_EQ(findGameData(bin), std::nullopt);
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(share)));
  EXPECT_EQ(findGameData(bin), std::nullopt) << "a share folder without pictures";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bin + "pictures")));
  EXPECT_EQ(findGameData(bin), bin);
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(share + "pictures")));
  EXPECT_EQ(findGameData(bin), share);
}

// The platform's sounds, played by a stand-in for the sound server's player: a "pacat" first on
// PATH while a test runs.
class SoundTest : public QtAdapterTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("bin"));
    usualPath = qgetenv("PATH");
    qputenv("PATH", players() + ":" + usualPath);
  }
  void TearDown() override { qputenv("PATH", usualPath); }

  QByteArray players() const { return folder.filePath("bin").toLocal8Bit(); }

  // Makes the stand-in player run a shell script.
  void usePlayer(const QByteArray& script) {
    const QString path = folder.filePath("bin/pacat");
    writeFile(path, "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // How long a request held the caller, in milliseconds.
  template <typename Request>
  static qint64 timed(Request request) {
    QElapsedTimer elapsed;
    elapsed.start();
    request();
    return elapsed.elapsed();
  }
  qint64 timePlay(const std::string& path, bool wait) {
    return timed([&] { qt.playSoundFile(path, wait); });
  }
  qint64 timeStop() {
    return timed([&] { qt.stopSound(); });
  }

  std::string file(const char* name) const { return folder.filePath(name).toStdString(); }

  QTemporaryDir folder;
  QByteArray usualPath;
};

// A waited sound holds the thread while its player plays, for as long as the file holds sound;
// a player that ends, as one without a sound server does, or none at all, ends the wait.
TEST_F(SoundTest, AWaitedSoundHoldsWhileItsPlayerPlaysAndNoLongerThanTheFile) {
  struct Case {
    const char* name;
    const char* player;  // the stand-in's script; none for no player on PATH
    QByteArray sound;
    qint64 atLeastMs;
    qint64 atMostMs;
  };
  const Case cases[] = {
      {"a whole sound", "exec sleep 30", silentWav(300), 295, 600},
      {"300 ms under a header claiming ten times as much", "exec sleep 30",
       WavBytes().frames(2400).claimingDataBytes(48000).bytes(), 295, 600},
      {"a player that ends at once", "exit 1", silentWav(2000), 0, 1000},
      {"no player", nullptr, silentWav(2000), 0, 1000},
  };
  for (const Case& c : cases) {
    if (c.player != nullptr) {
      usePlayer(c.player);
    } else {
      QFile::remove(folder.filePath("bin/pacat"));
      qputenv("PATH", players());
    }
    writeFile(folder.filePath("sound.wav"), c.sound);
    const qint64 held = timePlay(file("sound.wav"), true);
    EXPECT_GE(held, c.atLeastMs) << c.name;
    EXPECT_LE(held, c.atMostMs) << c.name;
  }
}

TEST_F(SoundTest, RequestsThatDoNotWaitReturnAtOnce) {
  writeFile(folder.filePath("long.wav"), silentWav(2000));
  writeFile(folder.filePath("text.wav"), "not a sound at all");
  EXPECT_LT(timePlay(file("long.wav"), false), 100);
  // A new request replaces the sound; broken or missing ones only stop it, as a stop does.
  EXPECT_LT(timePlay(file("missing.wav"), true), 100);
  EXPECT_LT(timePlay(file("text.wav"), true), 100);
  EXPECT_LT(timeStop(), 100);
  EXPECT_LT(timePlay(file("long.wav"), false), 100);
}

TEST(SoundPlayer, LetsGoAtTheEndAfterASoundCutShort) {
  // A player that waited for the rest of a cut file would never take the next request, and the
  // end of the program would wait for it in vain.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  writeFile(folder.filePath("cut.wav"), WavBytes().frames(800).claimingDataBytes(16000).bytes());
  writeFile(folder.filePath("whole.wav"), silentWav(100));
  QElapsedTimer ending;
  {
    QtPlatform platform;
    platform.playSoundFile(folder.filePath("cut.wav").toStdString(), false);
    platform.playSoundFile(folder.filePath("whole.wav").toStdString(), false);
    QThread::msleep(300);
    ending.start();
  }
  EXPECT_LT(ending.elapsed(), 1000);
}

}  // namespace
}  // namespace platform::qt::testing

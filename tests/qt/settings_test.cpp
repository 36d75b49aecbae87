// The settings store on QSettings, in the tests' private configuration folder.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "qt_test_support.h"

namespace platform::qt::testing {
namespace {

class SettingsTest : public QtAdapterTest {
 protected:
  // Each case starts with no file of its own, also when the cases run again in one process.
  void SetUp() override {
    for (const char* application : {"QuorvaneRoundTrip", "QuorvaneGarbage", "QuorvaneFolder"}) {
      QDir(QFileInfo(fileFor(application)).path()).removeRecursively();
    }
  }

  // The file QSettings uses for an application name.
  static QString fileFor(const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
           application + "/" + application + ".conf";
  }

  static void plant(const QString& application, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(fileFor(application)).path());
    QFile file(fileFor(application));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

TEST_F(SettingsTest, ValuesRoundTripThroughTheApplicationsFile) {
  ASSERT_TRUE(fileFor("QuorvaneRoundTrip").startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
  EXPECT_EQ(qt.readSetting("QuorvaneRoundTrip", "Settings", "AutoActivate"), std::nullopt);

  qt.writeSetting("QuorvaneRoundTrip", "Settings", "AutoActivate", "True");
  qt.writeSetting("QuorvaneRoundTrip", "Settings", "Name", "Picard, J.-L. = [captain]");

  EXPECT_EQ(qt.readSetting("QuorvaneRoundTrip", "Settings", "AutoActivate"), "True");
  EXPECT_EQ(qt.readSetting("QuorvaneRoundTrip", "Settings", "Name"), "Picard, J.-L. = [captain]");
  EXPECT_EQ(qt.readSetting("QuorvaneRoundTrip", "Other", "AutoActivate"), std::nullopt);
  QFile file(fileFor("QuorvaneRoundTrip"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Settings]"));
  EXPECT_TRUE(text.contains("AutoActivate=True"));
}

TEST_F(SettingsTest, GarbageFileReadsAsNothing) {
  plant("QuorvaneGarbage", QByteArray("\x00\x01[Settings\nAutoActivate\xff\xfe=\n[[[", 32));
  EXPECT_EQ(qt.readSetting("QuorvaneGarbage", "Settings", "AutoActivate"), std::nullopt);
  qt.writeSetting("QuorvaneGarbage", "Settings", "AutoActivate", "True");
}

TEST_F(SettingsTest, UnreadableFileReadsAsNothingAndTakesNoWrite) {
  // A folder where the file should be cannot be read or written, even by root.
  QDir().mkpath(fileFor("QuorvaneFolder"));
  EXPECT_EQ(qt.readSetting("QuorvaneFolder", "Settings", "AutoActivate"), std::nullopt);
  qt.writeSetting("QuorvaneFolder", "Settings", "AutoActivate", "True");
  EXPECT_EQ(qt.readSetting("QuorvaneFolder", "Settings", "AutoActivate"), std::nullopt);
}

}  // namespace
}  // namespace platform::qt::testing

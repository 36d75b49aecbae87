#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/qt/fonts.h"
#include "platform/qt/game_data_directory.h"
#include "platform/qt/settings_store.h"
#include "platform/qt/sound_path.h"
#include "platform/qt/units.h"
#include "platform/qt/wav_info.h"

namespace platform::qt {
namespace {

// How long a yield waits at most for windows just shown to reach the screen.
constexpr int kShowWaitMs = 1000;

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPlatform::QtPlatform(std::vector<std::string> newGameArguments)
    : newGameArguments_(std::move(newGameArguments)) {
  // Hiding or closing windows never ends the game; only endProgram does.
  QApplication::setQuitOnLastWindowClosed(false);
  clock_.start();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::yield() {
  binder_.syncPointers();
  binder_.showWaitingWindows();
  QCoreApplication::processEvents();
  // The game shows its startup screen, yields once and then loads for a while: the screen
  // would otherwise appear only after the load, or black, when the window manager or the
  // compositor answers the show after this yield.
  binder_.awaitShownWindows(kShowWaitMs);
}

void QtPlatform::block(int ms) {
  hold(ms);
}

void QtPlatform::hold(int ms) {
  binder_.syncPointers();
  binder_.showWaitingWindows();
  binder_.paintPendingNow();
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::playSound(Sound sound, bool wait) {
  const SoundFile& file = soundFile(sound);
  playSoundFile(resolveSoundFile(file.fileName, file.lookup, programDirectory(),
                                 QDir::currentPath().toStdString() + "/"),
                wait);
}

void QtPlatform::stopSound() {
  sound_.stop();
}

void QtPlatform::playSoundFile(const std::string& path, bool wait) {
  const std::optional<WavInfo> info = readWavInfo(path);
  if (!info) {
    sound_.stop();
    return;
  }
  sound_.play(QString::fromStdString(path), *info);
  if (!wait) return;
  hold(0);
  // Timed by the file itself while its player plays: a player may end only once the sound
  // server has drained it, later than the sound. A sound that cannot play delays nothing.
  sound_.waitWhilePlaying(static_cast<int>(std::lround(info->seconds * 1000.0)));
}

std::optional<std::string> QtPlatform::readSetting(std::string_view application,
                                                   std::string_view section, std::string_view key) {
  return qt::readSetting(application, section, key);
}

void QtPlatform::writeSetting(std::string_view application, std::string_view section,
                              std::string_view key, std::string_view value) {
  qt::writeSetting(application, section, key, value);
}

double QtPlatform::monotonicSeconds() {
  return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

double QtPlatform::secondsSinceMidnight() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPlatform::messageBox(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text), QMessageBox::Ok);
  box.exec();
}

std::string QtPlatform::programDirectory() {
  return gameDataDirectory();
}

void QtPlatform::endProgram() {
  // At once: no window's close handling, no sound worker to wait for, no destructors.
  std::fflush(nullptr);
  std::_Exit(0);
}

bool QtPlatform::startProgramAgain() {
  QStringList arguments;
  for (const std::string& argument : newGameArguments_) {
    arguments << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
  }
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

TextSize QtPlatform::measureText(const Font& font, std::string_view text) {
  return TextSize{toTwips(textWidth(font, 1, text)), toTwips(lineHeight(font))};
}

}  // namespace platform::qt

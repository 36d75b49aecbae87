#include "platform/qt/game_data_directory.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::qt {

std::string gameDataDirectory(const std::string& executableDirectory) {
  const QDir installed(QString::fromStdString(executableDirectory + "../share/quorvane"));
  if (installed.exists()) return installed.canonicalPath().toStdString() + "/";
  return executableDirectory;
}

std::string gameDataDirectory() {
  return gameDataDirectory(QCoreApplication::applicationDirPath().toStdString() + "/");
}

}  // namespace platform::qt

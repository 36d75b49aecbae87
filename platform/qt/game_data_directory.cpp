/*
 * Finds the game's files by starting from the running program's own path, deriving candidate
 * folders from it and keeping the first that qualifies; the directories passed along end in a
 * separator, as names are appended to them directly.
 */
#include "platform/qt/game_data_directory.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace platform::qt {

std::vector<std::string> gameDataCandidates(const std::string& executableDirectory) {
  // cleanPath resolves the ".." as text and drops a trailing slash: "/opt/bin/" gives
  // "/opt/share/quorvane", hence the slash added below.
  const QString installed =
      QDir::cleanPath(QString::fromStdString(executableDirectory + "../share/quorvane"));
  return {installed.toStdString() + "/", executableDirectory};
}

std::optional<std::string> findGameData(const std::string& executableDirectory) {
  for (const std::string& candidate : gameDataCandidates(executableDirectory)) {
    const QFileInfo pictures(QString::fromStdString(candidate + "pictures"));
    if (pictures.isDir()) return QFileInfo(pictures.path()).canonicalFilePath().toStdString() + "/";
  }
  return std::nullopt;
}

std::string runningProgramDirectory() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("./") : program.parent_path().string() + "/";
}

std::string gameDataDirectory() {
  // Searched once; later calls return the same folder.
  static const std::string directory =
      findGameData(runningProgramDirectory()).value_or(runningProgramDirectory());
  return directory;
}

}  // namespace platform::qt

#include "platform/qt/sound_path.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace platform::qt {
namespace {

bool hasDriveLetter(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
         path[1] == ':';
}

std::string_view fileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The file of that name in a directory, matched exactly or else ignoring case; empty when
// there is none.
std::string findInDirectory(const std::string& directory, std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const QDir dir(QString::fromStdString(directory));
  if (QFileInfo::exists(dir.filePath(wanted))) return directory + std::string(name);
  const QStringList files = dir.entryList(QDir::Files);
  for (const QString& file : files) {
    if (file.compare(wanted, Qt::CaseInsensitive) == 0) return directory + file.toStdString();
  }
  return {};
}

}  // namespace

std::string resolveSoundPath(std::string_view path, const std::string& programDirectory,
                             const std::string& workingDirectory) {
  const std::string_view name = fileNameOf(path);
  if (hasDriveLetter(path)) {
    const std::string found = findInDirectory(programDirectory, name);
    return found.empty() ? programDirectory + std::string(name) : found;
  }
  if (name.size() == path.size()) {
    for (const std::string* directory : {&workingDirectory, &programDirectory}) {
      const std::string found = findInDirectory(*directory, name);
      if (!found.empty()) return found;
    }
    return programDirectory + std::string(name);
  }
  return std::string(path);
}

}  // namespace platform::qt

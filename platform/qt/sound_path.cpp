/*
 * Builds the path of a sound file by plain joining, or by searching one or two directories on
 * disk, as the lookup asks; a miss still gives a path, so a result doesn't prove that the file
 * exists.
 */
#include "platform/qt/sound_path.h"

#include <QDir>
#include <QFileInfo>

namespace platform::qt {
namespace {

// The file of that name in a directory, matched exactly or else ignoring case; empty when
// there is none.
std::string findInDirectory(const std::string& directory, std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const QDir dir(QString::fromStdString(directory));
  if (QFileInfo::exists(dir.filePath(wanted))) return directory + std::string(name);
  const QStringList files = dir.entryList(QDir::Files);
  for (const QString& file : files) {
    // The spelling on disk is returned, not the one asked for: "BEEP.WAV" finds "beep.wav" and
    // gives the directory plus "beep.wav", which opens on a case-sensitive file system.
    if (file.compare(wanted, Qt::CaseInsensitive) == 0) return directory + file.toStdString();
  }
  return {};
}

}  // namespace

std::string resolveSoundFile(std::string_view fileName, SoundLookup lookup,
                             const std::string& programDirectory,
                             const std::string& workingDirectory) {
  const std::string inProgramDirectory = programDirectory + std::string(fileName);
  switch (lookup) {
    case SoundLookup::kWorkingThenProgramDirectory:
      // The working directory wins even when its match differs in case and the program's directory
      // holds the exact name.
      for (const std::string* directory : {&workingDirectory, &programDirectory}) {
        std::string found = findInDirectory(*directory, fileName);
        if (!found.empty()) return found;
      }
      return inProgramDirectory;
    case SoundLookup::kProgramDirectory: {
      std::string found = findInDirectory(programDirectory, fileName);
      return found.empty() ? inProgramDirectory : found;
    }
    // The disk isn't consulted here.
    case SoundLookup::kProgramDirectoryExactName:
      return inProgramDirectory;
  }
  return inProgramDirectory;
}

}  // namespace platform::qt

/*
 * Words the message once for both the terminal and the message box.
 */
#include "app/missing_game_data.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/qt/display_check.h"

namespace app {
namespace {

// The separator changes after the first folder: "/a/" and "/b/" give "no folder /a/pictures nor
// /b/pictures".
std::string missingGameDataMessage(const std::vector<std::string>& foldersLookedIn) {
  std::string message = "the game's pictures are missing: no folder";
  const char* separator = " ";
  for (const std::string& folder : foldersLookedIn) {
    message += separator + folder + "pictures";
    separator = " nor ";
  }
  return message;
}

}  // namespace

int reportMissingGameData(int& argc, char** argv, const std::vector<std::string>& foldersLookedIn) {
  const std::string message = missingGameDataMessage(foldersLookedIn);
  std::fprintf(stderr, "quorvane: %s\n", message.c_str());
  // main calls this before it makes its own QApplication, so the box needs one here; without a
  // display, constructing it would end the program.
  if (platform::qt::displayAvailable(nullptr)) {
    QApplication application(argc, argv);
    QString text = QString::fromStdString(message);
    text[0] = text[0].toUpper();
    QMessageBox::critical(nullptr, QStringLiteral("Quorvane"), text);
  }
  return 1;
}

}  // namespace app

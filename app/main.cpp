// The program: the game on the Qt platform.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/missing_game_data.h"
#include "app/new_game_arguments.h"
#include "core/game.h"
#include "platform/qt/display_check.h"
#include "platform/qt/game_data_directory.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
  const app::CommandLine line =
      app::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case app::CommandLine::Action::ShowHelp:
      std::fputs(app::helpText(argv[0]).c_str(), stdout);
      return 0;
    case app::CommandLine::Action::ShowVersion:
      std::printf("quorvane %s\n", QUORVANE_VERSION);
      return 0;
    case app::CommandLine::Action::Refuse:
      std::fprintf(stderr, "quorvane: %s; see %s --help\n", line.error.c_str(), argv[0]);
      return 2;
    case app::CommandLine::Action::Play:
      break;
  }
  platform::qt::preferX11OnWayland();
  const std::string programDirectory = platform::qt::runningProgramDirectory();
  if (!platform::qt::findGameData(programDirectory)) {
    return app::reportMissingGameData(argc, argv,
                                      platform::qt::gameDataCandidates(programDirectory));
  }
  std::string why;
  if (!platform::qt::displayAvailable(&why)) {
    std::fprintf(stderr,
                 "quorvane: %s; to play without a screen, run it under Xvfb: xvfb-run -a %s\n",
                 why.c_str(), argv[0]);
    return 1;
  }
  // The game repaints a few small parts many times a second; plain images cost less there
  // than shared-memory ones, which take a round trip to the X server for every paint.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Qt's own event loop, not GLib's: the game wakes about twenty times a second at rest, and
  // each tick's yield runs the loop once more inside it; a pass of Qt's loop costs less.
  if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  // Taken before Qt removes its own options from argv: a new game keeps them too.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // A desktop matches the windows to the menu entry by these: on X11 by the windows' class
  // (the entry's StartupWMClass), kept whatever the program file is called; on Wayland by the
  // app id, the entry's name.
  QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
  QApplication application(argc, argv);
  platform::qt::QtPlatform qtPlatform(app::argumentsForNewGame(arguments));
  core::Game game(qtPlatform, line.seed);
  game.Main();
  return QApplication::exec();
}

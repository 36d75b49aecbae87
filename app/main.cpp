// The program: the game on the Qt platform.
#include <QApplication>
#include <cstdio>
#include <string>

#include "core/game.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
  platform::qt::preferX11OnWayland();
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
  QApplication application(argc, argv);
  platform::qt::QtPlatform qtPlatform;
  core::Game game(qtPlatform);
  game.Main();
  return QApplication::exec();
}

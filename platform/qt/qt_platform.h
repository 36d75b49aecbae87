// The platform on Qt 6 Widgets: the real program's windows, timers, event loop, sound,
// settings, clocks and message box. Made after the QApplication, before the game:
//
//   QApplication app(argc, argv);
//   platform::qt::QtPlatform qtPlatform(newGameArguments);
//   ... the game's windows on qtPlatform; game.main();
//   return app.exec();
//
// The program ends only through endProgram (closing the last window does not quit Qt).
#pragma once

#include <QElapsedTimer>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/binder.h"
#include "platform/qt/sound_player.h"

namespace platform::qt {

class QtPlatform final : public Platform {
 public:
  // A new game starts the program again with these arguments (the program's path not among
  // them).
  explicit QtPlatform(std::vector<std::string> newGameArguments = {});
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  void yield() override;
  void block(int ms) override;
  void bindWindow(Window& window) override { binder_.bindWindow(window); }
  void showWindow(Window& window) override { binder_.showWindow(window); }
  void hideWindow(Window& window) override { binder_.hideWindow(window); }
  void releaseWindow(Window& window) override { binder_.releaseWindow(window); }
  void activateWindow(Window& window) override { binder_.activateWindow(window); }
  void placeBeside(Window& window, const Window& anchor, int gapPixels) override {
    binder_.placeBeside(window, anchor, gapPixels);
  }
  void playSound(Sound sound, bool wait) override;
  void stopSound() override;
  std::optional<std::string> readSetting(std::string_view application, std::string_view section,
                                         std::string_view key) override;
  void writeSetting(std::string_view application, std::string_view section, std::string_view key,
                    std::string_view value) override;
  double monotonicSeconds() override;
  double secondsSinceMidnight() override;
  void messageBox(std::string_view text, std::string_view caption) override;
  [[noreturn]] void endProgram() override;
  bool startProgramAgain() override;
  TextSize measureText(const Font& font, std::string_view text) override;

  // The directory that holds the program's own files (its sounds), ending in a separator.
  std::string programDirectory();
  // Plays the WAV file at a path on this machine as playSound does once the file is found; a
  // file that cannot be played stops the sound still playing.
  void playSoundFile(const std::string& path, bool wait);

  // What shows a control: a window's top-level widget, or the widget of a windowed control,
  // drawing area or group box; nullptr for drawn elements and for controls not bound.
  QWidget* widgetOf(const Control& control) const { return binder_.widgetOf(control); }
  // The widget of a bound window's client area.
  QWidget* clientAreaOf(const Window& window) const { return binder_.clientAreaOf(window); }
  bool isTimerRunning(const Timer& timer) const { return binder_.isTimerRunning(timer); }

 private:
  // Puts every pending change on the screen, then holds the thread.
  void hold(int ms);

  std::vector<std::string> newGameArguments_;
  Binder binder_;
  SoundPlayer sound_;
  QElapsedTimer clock_;
};

}  // namespace platform::qt

// What the game asks of the platform beyond its controls: the event loop's yield and block,
// windows on the screen, sound, the settings store, clocks, the message box, and the end and
// new start of the program. One adapter runs the real program on Qt; the other runs on a virtual
// clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/font.h"
#include "platform/sound.h"

namespace platform {

class Window;

struct TextSize {
  double width = 0;  // twips
  double height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Handles every event that is pending now, each to its end, then returns.
  virtual void yield() = 0;
  // Holds the thread for a number of milliseconds; no event is handled meanwhile.
  virtual void block(int ms) = 0;

  // Window life cycle, called by Window: bind makes the window and its controls real and
  // starts its running timers; release undoes it.
  virtual void bindWindow(Window& window) = 0;
  virtual void showWindow(Window& window) = 0;
  virtual void hideWindow(Window& window) = 0;
  virtual void releaseWindow(Window& window) = 0;
  // Brings a shown window to the front and gives it the keyboard.
  virtual void activateWindow(Window& window) = 0;
  // Moves a shown window sideways so that its outer left edge stands gapPixels right of the
  // anchor's outer right edge; outer edges include the frames a window manager draws.
  virtual void placeBeside(Window& window, const Window& anchor, int gapPixels) = 0;

  // Plays one of the game's sounds from its file, to its end when wait is set; a new request
  // replaces a sound still playing. Failures are silent.
  virtual void playSound(Sound sound, bool wait) = 0;
  // Stops a sound still playing, if any.
  virtual void stopSound() = 0;

  // The settings store: a text value addressed by application, section and key.
  virtual std::optional<std::string> readSetting(std::string_view application,
                                                 std::string_view section,
                                                 std::string_view key) = 0;
  virtual void writeSetting(std::string_view application, std::string_view section,
                            std::string_view key, std::string_view value) = 0;

  // Seconds on a clock that neither jumps nor wraps.
  virtual double monotonicSeconds() = 0;
  // Seconds since local midnight, with their fraction.
  virtual double secondsSinceMidnight() = 0;

  // A modal box with one OK button; returns when it is dismissed.
  virtual void messageBox(std::string_view text, std::string_view caption) = 0;

  // Ends the program at once: no window's close handling runs and nothing returns.
  [[noreturn]] virtual void endProgram() = 0;
  // Starts the program again as a new process of its own, with the command line the adapter
  // keeps for a new game; the running program carries on. False when no process could start.
  virtual bool startProgramAgain() = 0;

  // The size of a text in a font, for labels sized to their text.
  virtual TextSize measureText(const Font& font, std::string_view text) = 0;
};

}  // namespace platform

// The platform on a virtual clock, without Qt: tests, benchmarks and soak runs. Time moves
// only when the test runs the clock or a handler blocks; every sound request, message box and
// setting is recorded for the test to read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/platform.h"

namespace platform {
class Timer;
}

namespace platform::sim {

// Thrown by endProgram so that the running handlers unwind to the test.
struct ProgramEnded {};

struct SoundRequest {
  std::string path;
  bool wait;
  double atMs;
};

struct MessageShown {
  std::string text;
  std::string caption;
  double atMs;
};

class SimPlatform : public Platform, private ControlObserver {
 public:
  SimPlatform();
  ~SimPlatform() override;

  // The virtual clock, in milliseconds since the platform was made.
  double nowMs() const { return nowMs_; }
  // Handles every event that comes due up to a time, in time order (ties in creation order).
  void runUntil(double ms);
  void runFor(double ms) { runUntil(nowMs_ + ms); }
  // An event (a key, a click) that happens at a chosen time.
  void post(double atMs, std::function<void()> event);

  // The player's input. A key goes to the window that has the keyboard, the one last
  // activated; without key preview, a focused list box takes the arrows as the real one does.
  // A click first gives the keyboard to the clicked control's window, as a desktop does; a
  // double-click is a click followed by the double-click.
  void keyDown(int keyCode, int shift);
  void keyUp(int keyCode, int shift);
  void click(Control& control);
  void doubleClick(Control& control);

  bool isScheduled(const Timer& timer) const;
  // When the timer's next tick comes due; nothing when it is stopped or unknown.
  std::optional<double> nextTickMs(const Timer& timer) const;

  // Recordings.
  const std::vector<SoundRequest>& sounds() const { return sounds_; }
  const std::vector<MessageShown>& messages() const { return messages_; }
  std::map<std::string, std::string>& settings() { return settings_; }
  bool ended() const { return ended_; }
  // How many times the program was started again.
  int programStarts() const { return programStarts_; }
  // The window last activated, or nullptr.
  const Window* activeWindow() const { return activeWindow_; }
  int yieldCount() const { return yieldCount_; }
  // Controls put into, and taken out of, bound containers after their window was bound: the
  // elements that control sets load and unload during play.
  template <typename Kind>
  int controlsAdded() const {
    return added_[kKindNumber<Kind>];
  }
  template <typename Kind>
  int controlsRemoved() const {
    return removed_[kKindNumber<Kind>];
  }

  // Test controls.
  // Playing time of sound files by path; a path not listed is a missing file.
  std::map<std::string, double> soundSeconds;
  // Runs while a message box is open, before it is dismissed.
  std::function<void()> whileMessageBoxOpen;
  // Runs at the start of every block, with its length: what stays drawn while the thread is held.
  std::function<void(int ms)> whileBlocked;
  // The wall clock: seconds since midnight at virtual time 0.
  double midnightOffsetSeconds = 0;
  // Settings that fail to be read or written.
  bool settingsBroken = false;
  // A new process of the program that fails to start.
  bool programStartFails = false;
  std::string programDir = "/opt/quorvane/";

  // Platform
  void yield() override;
  void block(int ms) override;
  void bindWindow(Window& window) override;
  void showWindow(Window& window) override;
  void hideWindow(Window& window) override;
  void releaseWindow(Window& window) override;
  void activateWindow(Window& window) override { activeWindow_ = &window; }
  void placeBeside(Window& window, const Window& anchor, int gapPixels) override;
  void playSound(std::string_view path, bool wait) override;
  std::optional<std::string> readSetting(std::string_view application, std::string_view section,
                                         std::string_view key) override;
  void writeSetting(std::string_view application, std::string_view section, std::string_view key,
                    std::string_view value) override;
  double monotonicSeconds() override { return nowMs_ / 1000.0; }
  double secondsSinceMidnight() override;
  void messageBox(std::string_view text, std::string_view caption) override;
  std::string programDirectory() override { return programDir; }
  [[noreturn]] void endProgram() override;
  bool startProgramAgain() override;
  TextSize measureText(const Font& font, std::string_view text) override;

 private:
  struct Scheduled {
    double dueMs;
    std::uint64_t order;
    bool inHandler = false;
  };
  struct Posted {
    double atMs;
    std::uint64_t order;
    std::function<void()> event;
  };

  // ControlObserver
  void childAdded(Container& container, Control& child) override;
  void childRemoved(Container& container, Control& child) override;
  void timerRestarted(Timer& timer) override;
  void timerStopped(Timer& timer) override;

  void bind(Control& control);
  void unbind(Control& control);
  // Delivers the earliest event due at or before limitMs; false when there is none.
  // With oncePerTimer, timers already handled in this round are skipped.
  bool deliverNext(double limitMs, std::vector<const Timer*>* handled);
  void tick(Timer& timer);

  double nowMs_ = 0;
  // By kind number.
  std::array<int, kKindCount> added_{};
  std::array<int, kKindCount> removed_{};
  std::uint64_t nextOrder_ = 0;
  std::map<Timer*, Scheduled> timers_;
  std::vector<Posted> posted_;
  std::vector<SoundRequest> sounds_;
  std::vector<MessageShown> messages_;
  std::map<std::string, std::string> settings_;
  bool ended_ = false;
  int programStarts_ = 0;
  Window* activeWindow_ = nullptr;
  int yieldCount_ = 0;
};

}  // namespace platform::sim

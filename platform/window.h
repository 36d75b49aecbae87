// A top-level window: a container of controls with a caption, a place and a client size in
// twips, and the load, show, hide and unload life cycle that the platform carries out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/picture.h"

namespace platform {

class Platform;

enum class FrameStyle {
  kSizable,     // title bar, minimize and maximize boxes, task-bar entry
  kToolWindow,  // small fixed title bar with a close button, no task-bar entry
  kNone,        // no frame, no caption, no task-bar entry
};

enum class Pointer { kDefault, kHourglass };

// What the player's request to close a window (its close box, the window manager) does.
enum class CloseAction { kUnload, kHide };

class Window : public Control, public Container {
 public:
  Window(Platform& platform, std::string name);

  Platform& platform() const { return platform_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  FrameStyle frameStyle() const { return frameStyle_; }
  void setFrameStyle(FrameStyle style) { frameStyle_ = style; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color color);
  const Picture& icon() const { return icon_; }
  void setIcon(const Picture& icon) { icon_ = icon; }
  Pointer pointer() const { return pointer_; }
  void setPointer(Pointer pointer) { pointer_ = pointer; }
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool preview) { keyPreview_ = preview; }
  const std::vector<MenuItem*>& menuBar() const { return menuBar_; }
  void addMenu(MenuItem& menu) { menuBar_.push_back(&menu); }
  CloseAction closeAction() const { return closeAction_; }
  void setCloseAction(CloseAction action) { closeAction_ = action; }

  bool loaded() const { return loaded_; }
  bool shown() const { return shown_; }
  // Creates the window's presence on the platform (its timers start counting), then runs onLoad.
  void load();
  // Loads the window first when it is not loaded.
  void show();
  void hide();
  // Runs onUnload, then takes the window off the platform. An unload asked for while the
  // window unloads (from onUnload itself) does nothing.
  void unload();

  Control* focused() const { return focused_; }
  // Tab and Shift+Tab: gives the focus to the next (or previous) control of the tab order that
  // can take it, shown and enabled inside shown and enabled containers, wrapping round.
  void tabFocus(bool forward);

  std::function<void()> onLoad;
  std::function<void()> onUnload;
  // Key preview: handlers that see every key of the window first.
  KeyHandler onKeyDown;
  KeyHandler onKeyUp;

 private:
  friend class Control;
  friend class Container;
  Platform& platform_;
  std::string caption_;
  FrameStyle frameStyle_ = FrameStyle::kSizable;
  Color backColor_ = colors::kControlFace;
  Picture icon_;
  Pointer pointer_ = Pointer::kDefault;
  bool keyPreview_ = false;
  std::vector<MenuItem*> menuBar_;
  CloseAction closeAction_ = CloseAction::kUnload;
  bool loaded_ = false;
  bool unloading_ = false;
  bool shown_ = false;
  Control* focused_ = nullptr;
};

// Calls visit(control) for every control inside a container, depth first, front to back.
void forEachControl(const Container& container, const std::function<void(Control&)>& visit);

}  // namespace platform

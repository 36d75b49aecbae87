#include "platform/window.h"

#include <utility>

#include "platform/platform.h"

namespace platform {

Window::Window(Platform& platform, std::string name)
    : Control(ControlKind::kWindow, std::move(name)),
      Container(static_cast<Control&>(*this)),
      platform_(platform) {
  setVisible(false);
}

void Window::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}

void Window::setBackColor(Color color) {
  backColor_ = color;
  changed();
}

void Window::load() {
  if (loaded_) return;
  platform_.bindWindow(*this);
  loaded_ = true;
  // Labels sized to their text are measured from the load on, so that building a window
  // costs no font work before it is needed.
  forEachControl(*this, [](Control& control) {
    if (control.kind() == ControlKind::kLabel) {
      auto& label = static_cast<Label&>(control);
      if (label.autoSize()) label.setAutoSize(true);
    }
  });
  if (onLoad) onLoad();
}

void Window::show() {
  if (!loaded_) load();
  shown_ = true;
  setVisible(true);
  platform_.showWindow(*this);
  // A window first shown gives the focus to the first control of its tab order.
  if (focused_ == nullptr) {
    Control* first = nullptr;
    forEachControl(*this, [&first](Control& control) {
      if (control.tabIndex() < 0 || !control.visible()) return;
      if (first == nullptr || control.tabIndex() < first->tabIndex()) first = &control;
    });
    if (first != nullptr) first->setFocus();
  }
}

void Window::hide() {
  if (!shown_) return;
  shown_ = false;
  setVisible(false);
  platform_.hideWindow(*this);
}

void Window::unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  if (onUnload) {
    // A copy runs: the handler may give the window other handlers.
    const std::function<void()> handler = onUnload;
    handler();
  }
  unloading_ = false;
  shown_ = false;
  setVisible(false);
  loaded_ = false;
  focused_ = nullptr;
  platform_.releaseWindow(*this);
}

void forEachControl(const Container& container, const std::function<void(Control&)>& visit) {
  for (Control* child : container.children()) {
    visit(*child);
    if (auto* inner = dynamic_cast<Container*>(child)) forEachControl(*inner, visit);
  }
}

}  // namespace platform

#include "platform/window.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

namespace platform {

Window::Window(Platform& platform, std::string name)
    : Control(this, std::move(name)), Container(static_cast<Control&>(*this)), platform_(platform) {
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
    if (Label* label = control.as<Label>(); label != nullptr && label->autoSize()) {
      label->setAutoSize(true);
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

void Window::tabFocus(bool forward) {
  std::vector<Control*> order;
  forEachControl(*this, [this, &order](Control& control) {
    if (control.tabIndex() < 0) return;
    for (const Control* at = &control; at != this; at = &at->parent()->self()) {
      if (!at->visible() || !at->enabled()) return;
    }
    order.push_back(&control);
  });
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->tabIndex() < b->tabIndex();
  });
  // Counted from the focused control's place in the order, also when it can no longer take
  // the focus itself; from outside the order, Tab starts at the first control.
  const int from = focused_ != nullptr ? focused_->tabIndex() : -1;
  Control* next = nullptr;
  if (forward) {
    auto after = std::find_if(order.begin(), order.end(),
                              [from](const Control* c) { return c->tabIndex() > from; });
    next = after != order.end() ? *after : order.front();
  } else {
    auto before = std::find_if(order.rbegin(), order.rend(), [from](const Control* c) {
      return from >= 0 && c->tabIndex() < from;
    });
    next = before != order.rend() ? *before : order.back();
  }
  next->setFocus();
}

void forEachControl(const Container& container, const std::function<void(Control&)>& visit) {
  for (Control* child : container.children()) {
    visit(*child);
    if (auto* inner = dynamic_cast<Container*>(child)) forEachControl(*inner, visit);
  }
}

}  // namespace platform

/*
 * Keeps the state of controls and the tree they form, and reports changes to the observer, if one
 * is set. Setters store the new value before they notify, so the observer reads the current state.
 * Focus is one pointer held by the window, which is found by walking up the parents; a control
 * outside a window can't take it.
 */
#include "platform/control.h"

#include <algorithm>
#include <utility>

#include "platform/window.h"

namespace platform {

Control::Control(TypedControl self, std::string name, int index)
    : self_(self), name_(std::move(name)), index_(index) {}

void Control::changed() {
  if (observer_ != nullptr) observer_->controlChanged(*this);
}

void Control::setLeft(double left) {
  if (rect_.left == left) return;
  rect_.left = left;
  changed();
}

void Control::setTop(double top) {
  if (rect_.top == top) return;
  rect_.top = top;
  changed();
}

void Control::setWidth(double width) {
  if (rect_.width == width) return;
  rect_.width = width;
  changed();
}

void Control::setHeight(double height) {
  if (rect_.height == height) return;
  rect_.height = height;
  changed();
}

// Replaces all four values with a single notice, which is sent even when nothing differs.
void Control::setRect(const Rect& rect) {
  rect_ = rect;
  changed();
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Control::setFocus() {
  Window* window = windowOf(*this);
  if (window == nullptr || window->focused_ == this) return;
  // The focus moves before the callbacks run, so hasFocus is already true inside onGotFocus, and
  // asking again from there returns early.
  window->focused_ = this;
  if (observer_ != nullptr) observer_->focusRequested(*this);
  if (onGotFocus) onGotFocus();
}

bool Control::hasFocus() const {
  const Window* window = windowOf(*this);
  return window != nullptr && window->focused() == this;
}

void Container::add(Control& child) {
  child.parent_ = this;
  children_.push_back(&child);
  if (ControlObserver* observer = self_.observer()) observer->childAdded(*this, child);
}

void Container::addInFrontOf(const Control& anchor, Control& child) {
  child.parent_ = this;
  auto at = std::find(children_.begin(), children_.end(), &anchor);
  // The new child takes the anchor's index and pushes it back by one; with an anchor that is not
  // in the list, it goes behind all the others.
  children_.insert(at, &child);
  if (ControlObserver* observer = self_.observer()) observer->childAdded(*this, child);
}

void Container::remove(Control& child) {
  auto at = std::find(children_.begin(), children_.end(), &child);
  if (at == children_.end()) return;
  children_.erase(at);
  if (ControlObserver* observer = self_.observer()) observer->childRemoved(*this, child);
  // The window is looked up from the container, and its focus pointer is cleared so that it does
  // not keep pointing at the removed child.
  if (Window* window = windowOf(self_); window != nullptr && window->focused_ == &child) {
    window->focused_ = nullptr;
  }
  child.parent_ = nullptr;
}

Window* windowOf(const Control& control) {
  const Control* at = &control;
  while (at != nullptr) {
    if (const Window* window = at->as<Window>()) return const_cast<Window*>(window);
    at = at->parent() != nullptr ? &at->parent()->self() : nullptr;
  }
  return nullptr;
}

}  // namespace platform

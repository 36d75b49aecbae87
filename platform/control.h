// The base of every control: a named element with a place, a size and a visible flag, in
// twips relative to its container. The game owns controls as plain objects; an adapter
// watches them through one observer and draws them, schedules them or binds widgets to them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "numbers/rect.h"
#include "platform/control_kinds.h"

namespace platform {

using Rect = numbers::Rect;

class Control;
class Container;
class Timer;

// How an adapter learns of changes. Every method has a default so that an adapter only
// overrides what it acts on.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  // Place, size, visibility or look changed.
  virtual void controlChanged(Control&) {}
  // One pixel of a drawing area's layer took a new colour, in layer pixels; `before` is the
  // value it held until then (0xAARRGGBB, 0 where nothing was drawn).
  virtual void pixelChanged(Control&, int /*x*/, int /*y*/, std::uint32_t /*before*/) {}
  // Every pixel of a drawing area's layer was cleared.
  virtual void layerCleared(Control&) {}
  // A control was put into, or taken out of, a bound container at run time.
  virtual void childAdded(Container&, Control&) {}
  virtual void childRemoved(Container&, Control&) {}
  // A timer was started or given a new interval while running (a full interval counts from
  // now), or stopped.
  virtual void timerRestarted(Timer&) {}
  virtual void timerStopped(Timer&) {}
  // The control asked for the keyboard focus.
  virtual void focusRequested(Control&) {}
};

class Control {
 public:
  // `self` is the control itself as its own kind.
  Control(TypedControl self, std::string name, int index = -1);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const TypedControl& typed() const { return self_; }
  // The control as the kind asked for, or nullptr when it is of another kind.
  template <typename Kind>
  Kind* as() {
    Kind* const* typed = std::get_if<Kind*>(&self_);
    return typed != nullptr ? *typed : nullptr;
  }
  template <typename Kind>
  const Kind* as() const {
    Kind* const* typed = std::get_if<Kind*>(&self_);
    return typed != nullptr ? *typed : nullptr;
  }
  // Calls the visitor with the control as its own kind; the visitor needs a handler for each.
  template <typename Visitor>
  decltype(auto) visit(Visitor&& visitor) {
    return std::visit([&](auto* typed) -> decltype(auto) { return visitor(*typed); }, self_);
  }
  template <typename Visitor>
  decltype(auto) visit(Visitor&& visitor) const {
    return std::visit([&](auto* typed) -> decltype(auto) { return visitor(std::as_const(*typed)); },
                      self_);
  }
  const std::string& name() const { return name_; }
  // The element's index within its control set, -1 for a single control.
  int index() const { return index_; }

  double left() const { return rect_.left; }
  double top() const { return rect_.top; }
  double width() const { return rect_.width; }
  double height() const { return rect_.height; }
  const Rect& rect() const { return rect_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  // Position in the tab order; -1 when the control takes no focus.
  int tabIndex() const { return tabIndex_; }

  void setLeft(double left);
  void setTop(double top);
  void setWidth(double width);
  void setHeight(double height);
  void setRect(const Rect& rect);
  void setVisible(bool visible);
  void setEnabled(bool enabled);
  void setTabIndex(int tabIndex) { tabIndex_ = tabIndex; }

  // Ask for the keyboard focus; runs onGotFocus when the focus moves here.
  void setFocus();
  bool hasFocus() const;

  Container* parent() const { return parent_; }
  ControlObserver* observer() const { return observer_; }
  void setObserver(ControlObserver* observer) { observer_ = observer; }

  std::function<void()> onGotFocus;

 protected:
  void changed();

 private:
  friend class Container;
  TypedControl self_;
  std::string name_;
  int index_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  int tabIndex_ = -1;
  Container* parent_ = nullptr;
  ControlObserver* observer_ = nullptr;
};

// Holds child controls, front to back: the first child is drawn last and takes a click first.
class Container {
 public:
  explicit Container(Control& self) : self_(self) {}
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container() = default;

  // Appends behind every child added before.
  void add(Control& child);
  // Puts a child directly in front of another child.
  void addInFrontOf(const Control& anchor, Control& child);
  void remove(Control& child);

  const std::vector<Control*>& children() const { return children_; }
  Control& self() const { return self_; }
  // Offset of the inner area from the container's own top left, in twips (its border).
  virtual double innerOffset() const { return 0; }

 private:
  Control& self_;
  std::vector<Control*> children_;
};

// The window that holds a control, or nullptr.
class Window;
Window* windowOf(const Control& control);

}  // namespace platform

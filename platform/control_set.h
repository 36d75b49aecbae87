// A numbered set of controls sharing one name. Element 0 is the template that the layout
// places; load(i) creates element i as a copy of it (place, size, look, hidden or stopped
// state, made by copyElement) and puts it into the template's container; unload(i) takes it out
// and destroys it.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/control.h"

namespace platform {

template <typename T>
class ControlSet {
 public:
  // What every element of the set gets, with its index: its event handlers.
  using ElementSetup = std::function<void(T& element, int index)>;
  // The control in front of which a new element goes in the stacking order.
  using StackAnchor = std::function<const Control&()>;

  explicit ControlSet(T& templ) : template_(templ) {}

  T& operator()(int index) const { return index == 0 ? template_ : *elements_.at(index); }
  bool exists(int index) const { return index == 0 || elements_.count(index) != 0; }
  // How many elements load made and unload has not yet destroyed.
  int loadedCount() const { return static_cast<int>(owned_.size()); }
  // The loaded element with the lowest index, or nullptr; the layout's own elements do not
  // count.
  const T* firstLoaded() const { return owned_.empty() ? nullptr : owned_.begin()->second.get(); }

  // Makes an element that the layout places itself part of the set.
  void addLayoutElement(int index, T& element) {
    elements_.emplace(index, &element);
    if (setup_) setup_(element, index);
  }

  // Gives every element, those already there and those loaded later, its handlers.
  void setElementSetup(ElementSetup setup) {
    setup_ = std::move(setup);
    for (auto& [index, element] : elements_) setup_(*element, index);
  }

  // Creates element i unless it exists.
  T& load(int index) {
    auto found = elements_.find(index);
    if (found != elements_.end()) return *found->second;
    std::unique_ptr<T> element = copyElement(template_, index);
    T& ref = *element;
    if (setup_) setup_(ref, index);
    elements_.emplace(index, &ref);
    owned_.emplace(index, std::move(element));
    if (Container* container = template_.parent()) {
      container->addInFrontOf(anchor_ ? anchor_() : template_, ref);
    }
    return ref;
  }

  void unload(int index) {
    auto found = owned_.find(index);
    if (found == owned_.end()) return;
    std::unique_ptr<T> element = std::move(found->second);
    owned_.erase(found);
    elements_.erase(index);
    if (Container* container = element->parent()) container->remove(*element);
  }

  // Sets where new elements go in the stacking order; without it they go directly in front of
  // the template.
  void placeNewElementsInFrontOf(StackAnchor anchor) { anchor_ = std::move(anchor); }

 private:
  T& template_;
  StackAnchor anchor_;
  ElementSetup setup_;
  std::map<int, T*> elements_;
  // The elements made by load; the layout's own elements are not owned here.
  std::map<int, std::unique_ptr<T>> owned_;
};

}  // namespace platform

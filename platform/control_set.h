// A numbered set of controls sharing one name. Element 0 is the template that the layout
// places; load(i) creates element i as a copy of it (place, size, look, hidden or stopped
// state, made by copyElement) and puts it into the template's container; unload(i) takes it out and
// destroys it.
#pragma once

#include <map>
#include <memory>

#include "platform/control.h"

namespace platform {

template <typename T>
class ControlSet {
 public:
  explicit ControlSet(T& templ) : template_(templ) {}

  T& operator()(int index) const { return index == 0 ? template_ : *elements_.at(index); }
  bool exists(int index) const { return index == 0 || elements_.count(index) != 0; }

  // Makes an element that the layout places itself part of the set.
  void addLayoutElement(int index, T& element) { elements_.emplace(index, &element); }

  // Creates element i unless it exists; new elements stand in front of `frontOf` in the
  // template's container, or directly in front of the template when no anchor was given.
  T& load(int index) {
    auto found = elements_.find(index);
    if (found != elements_.end()) return *found->second;
    std::unique_ptr<T> element = copyElement(template_, index);
    T& ref = *element;
    elements_.emplace(index, &ref);
    owned_.emplace(index, std::move(element));
    if (Container* container = template_.parent()) {
      container->addInFrontOf(anchor_ != nullptr ? *anchor_ : template_, ref);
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

  // Sets where new elements go in the stacking order.
  void placeNewElementsInFrontOf(const Control& anchor) { anchor_ = &anchor; }

 private:
  T& template_;
  const Control* anchor_ = nullptr;
  std::map<int, T*> elements_;
  // The elements made by load; the layout's own elements are not owned here.
  std::map<int, std::unique_ptr<T>> owned_;
};

}  // namespace platform

// A numbered set of controls sharing one name. Element 0 is the template that the layout
// places; load(i) creates element i as a copy of it (place, size, look, hidden or stopped
// state, made by copyElement) and puts it into the template's container; unload(i) takes it out
// and destroys it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

  T& operator()(int index) const {
    if (index == 0) return template_;
    T* element = find(index);
    if (element == nullptr) throw std::out_of_range("no element " + std::to_string(index));
    return *element;
  }
  bool exists(int index) const { return index == 0 || find(index) != nullptr; }
  // How many elements load made and unload has not yet destroyed.
  int loadedCount() const { return loadedCount_; }
  // The loaded element with the lowest index, or nullptr; the layout's own elements do not
  // count.
  const T* firstLoaded() const {
    for (const std::unique_ptr<T>& element : owned_) {
      if (element) return element.get();
    }
    return nullptr;
  }

  // Makes an element that the layout places itself part of the set.
  void addLayoutElement(int index, T& element) {
    slot(elements_, index) = &element;
    if (setup_) setup_(element, index);
  }

  // Gives every element, those already there and those loaded later, its handlers.
  void setElementSetup(ElementSetup setup) {
    setup_ = std::move(setup);
    for (std::size_t index = 1; index < elements_.size(); ++index) {
      if (elements_[index] != nullptr) setup_(*elements_[index], static_cast<int>(index));
    }
  }

  // Creates element i (1 or more) unless it exists.
  T& load(int index) {
    if (T* found = find(index)) return *found;
    std::unique_ptr<T> element = copyElement(template_, index);
    T& ref = *element;
    if (setup_) setup_(ref, index);
    slot(elements_, index) = &ref;
    slot(owned_, index) = std::move(element);
    ++loadedCount_;
    if (Container* container = template_.parent()) {
      container->addInFrontOf(anchor_ ? anchor_() : template_, ref);
    }
    return ref;
  }

  void unload(int index) {
    if (index <= 0 || static_cast<std::size_t>(index) >= owned_.size() || !owned_[index]) return;
    std::unique_ptr<T> element = std::move(owned_[index]);
    elements_[index] = nullptr;
    --loadedCount_;
    if (Container* container = element->parent()) container->remove(*element);
  }

  // Sets where new elements go in the stacking order; without it they go directly in front of
  // the template.
  void placeNewElementsInFrontOf(StackAnchor anchor) { anchor_ = std::move(anchor); }

 private:
  T* find(int index) const {
    if (index <= 0 || static_cast<std::size_t>(index) >= elements_.size()) return nullptr;
    return elements_[index];
  }
  // The entry of an index, the table grown to hold it.
  template <typename Entry>
  static Entry& slot(std::vector<Entry>& table, int index) {
    if (index <= 0) throw std::out_of_range("element indexes start at 1");
    if (static_cast<std::size_t>(index) >= table.size()) table.resize(index + 1);
    return table[index];
  }

  T& template_;
  StackAnchor anchor_;
  ElementSetup setup_;
  // Every element by index, the layout's own among them; nullptr where none exists.
  std::vector<T*> elements_;
  // The elements made by load; the layout's own elements are not owned here.
  std::vector<std::unique_ptr<T>> owned_;
  int loadedCount_ = 0;
};

}  // namespace platform

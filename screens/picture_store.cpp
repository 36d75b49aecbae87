/*
 * Looks up all of a store's pictures once, at construction, so that later reads need no catalogue
 * lookup.
 */
#include "screens/picture_store.h"

#include "assets/picture_lookup.h"

namespace screens {

PictureStore::PictureStore(const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) {
    auto element = std::make_unique<platform::Image>(prefix, i);
    element->setPicture(assets::pictureFor(prefix + std::to_string(i)));
    elements_.push_back(std::move(element));
  }
}

platform::Picture PictureStore::picture(int index) const {
  // The range check must precede the cast: -1 turned into std::size_t becomes a huge index, and
  // operator[] on a vector checks nothing.
  if (index < 0 || index >= size()) return {};
  return elements_[static_cast<std::size_t>(index)]->picture();
}

}  // namespace screens

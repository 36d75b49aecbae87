// A numbered store of pictures that is never shown itself: its pictures are copied into
// sprites. Each element is an image outside every container, holding one catalogue picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace screens {

class PictureStore {
 public:
  // Elements 0..count-1 hold the pictures "<prefix>0", "<prefix>1", ...
  PictureStore(const std::string& prefix, int count);

  platform::Image& operator()(int index) const { return *elements_.at(index); }
  // The picture of an element; the empty picture for an index outside the store.
  platform::Picture picture(int index) const;
  int size() const { return static_cast<int>(elements_.size()); }

 private:
  std::vector<std::unique_ptr<platform::Image>> elements_;
};

}  // namespace screens

// Menu bar entries: a top-level menu holds items; an item may carry a shortcut.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Shortcut {
  int keyCode = 0;  // 0: none
  int shift = 0;    // modifier state
};

class MenuItem {
 public:
  MenuItem(std::string name, std::string caption, Shortcut shortcut = {});
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const Shortcut& shortcut() const { return shortcut_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  void add(MenuItem& item) { items_.push_back(&item); }
  // What choosing the item does.
  void click();

  std::function<void()> onClick;
  // Lets the adapter follow caption changes.
  std::function<void()> onCaptionChanged;

 private:
  std::string name_;
  std::string caption_;
  Shortcut shortcut_;
  std::vector<MenuItem*> items_;
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"

namespace wok {

// The picker pages and colour lists as data assets: one shared copy per name for the app run
// (a fresh app starts from the editor values again).
class PickerPages {
 public:
  PickerPages() = delete;

  // Null for an unknown name.
  static std::shared_ptr<ScrollMenuGroup> Page(const std::string& name);
  static std::shared_ptr<ItemsColors> Colors(const std::string& name);
};

}  // namespace wok

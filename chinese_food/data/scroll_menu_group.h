#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/data/items_colors.h"
#include "engine/engine.h"

namespace gb {
class Sprite;
}

namespace wok {

// One page of a picker: its items' pictures or colours, which items are unlocked, and the
// preferences key under which the page's video unlocks are kept ("10110": one '1' or '0' per
// item, in item order).
class ScrollMenuGroup {
 public:
  bool bChangeImage = true;
  bool bChangeColor = false;
  std::string PlayerPrefsName;
  std::vector<std::shared_ptr<gb::Sprite>> MenuGroupSprites;
  std::vector<bool> UnlockedItems;
  std::shared_ptr<ItemsColors> itemColors;
  std::vector<std::shared_ptr<gb::Sprite>> MenuGroupSpritesActive;

  // Items of the page: pictures on a picture page, else colours.
  int ItemCount() const;
  bool IsUnlocked(int item) const;
  // The load rule: with videos offered the stored string decides, else every item unlocks
  // in memory.
  void GetUnlockedItems();
  // Stores the page's unlock string.
  void SetUnlockedItems();
  std::string UnlockString() const;
};

}  // namespace wok

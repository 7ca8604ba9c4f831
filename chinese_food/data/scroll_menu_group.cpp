/*
 * Counts a picker page's items, answers whether one is unlocked, and carries the unlock flags
 * between memory and the preferences as text, so GetUnlockedItems has to run before the flags
 * reflect what was stored.
 */
#include "chinese_food/data/scroll_menu_group.h"

#include "launcher/core/global_value.h"

namespace wok {

int ScrollMenuGroup::ItemCount() const {
  if (bChangeImage) return static_cast<int>(MenuGroupSprites.size());
  if (bChangeColor && itemColors) return static_cast<int>(itemColors->colors.size());
  return 0;
}

bool ScrollMenuGroup::IsUnlocked(int item) const {
  // An item without a flag has nothing locking it.
  if (item < 0 || item >= static_cast<int>(UnlockedItems.size())) return true;
  return UnlockedItems[item];
}

void ScrollMenuGroup::GetUnlockedItems() {
  int count = std::max(ItemCount(), static_cast<int>(UnlockedItems.size()));
  // Grows the list when it is short, with the new items unlocked, so the loops below can index up
  // to count.
  if (static_cast<int>(UnlockedItems.size()) < count) UnlockedItems.resize(count, true);
  if (launcher::GlobalValue::VideoAppear == 1) {
    std::string stored = gb::PlayerPrefs::GetString(PlayerPrefsName, "");
    if (stored.empty()) return;
    // A short string leaves the later flags as they were: "10" on a page of three sets the first
    // two.
    for (int i = 0; i < count && i < static_cast<int>(stored.size()); ++i)
      UnlockedItems[i] = stored[i] == '1';
  } else {
    for (int i = 0; i < count; ++i) UnlockedItems[i] = true;
  }
}

std::string ScrollMenuGroup::UnlockString() const {
  std::string s;
  for (bool b : UnlockedItems) s += b ? '1' : '0';
  return s;
}

void ScrollMenuGroup::SetUnlockedItems() {
  gb::PlayerPrefs::SetString(PlayerPrefsName, UnlockString());
}

}  // namespace wok

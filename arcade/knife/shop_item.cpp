/*
 * Shows one knife skin in the shop and handles clicks on it. KnifeShop calls for a cell's contents
 * through setup, which copies picture and name from the shop's lists and colours the cell by its
 * lock state. Ownership lives in PlayerPrefs, while the highlight is shared between cells through
 * KnifeShop::selectedItem.
 */
#include "arcade/knife/shop_item.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/knife/knife_shop.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/mask.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(ShopItem) {
  GB_FIELD(index);
  m.Method("OnClick", &ShopItem::OnClick);
  m.Method("UpdateUIColor", &ShopItem::UpdateUIColor);
}

bool ShopItem::KnifeUnlock() const {
  return index == 0 || PlayerPrefs::GetInt("KnifeUnlock_" + std::to_string(index), 0) == 1;
}

void ShopItem::SetKnifeUnlock(bool unlocked) {
  PlayerPrefs::SetInt("KnifeUnlock_" + std::to_string(index), unlocked ? 1 : 0);
}

bool ShopItem::selected() const {
  return selectIamge && selectIamge->activeSelf();
}

void ShopItem::SetSelected(bool value) {
  if (value) {
    // The nested call passes false, so it just hides the old highlight and goes no deeper. If the
    // old cell is this one, the highlight is switched on again below.
    if (ShopItem* previous = KnifeShop::selectedItem.get().get()) previous->SetSelected(false);
    KnifeShop::selectedItem = this;
  }
  if (selectIamge) selectIamge->SetActive(value);
}

void ShopItem::setup(int i, KnifeShop* shop) {
  shopRef = shop;
  index = i;
  // An index outside the list leaves knifeRef as it was.
  if (i >= 0 && i < static_cast<int>(shop->shopKnifeList.size()))
    knifeRef = shop->shopKnifeList[static_cast<std::size_t>(i)];
  if (knifeImage && knifeRef)
    if (auto* picture = knifeRef->GetComponent<SpriteRenderer>())
      knifeImage->sprite = picture->sprite;
  if (knifeName && i >= 0 && i < static_cast<int>(shop->shopKnifeName.size()))
    knifeName->text = shop->shopKnifeName[static_cast<std::size_t>(i)];
  UpdateUIColor();
}

void ShopItem::UpdateUIColor() {
  const bool unlocked = KnifeUnlock();
  if (bgImage) bgImage->color = unlocked ? unlockKnifeBGColor : lockKnifeBGColor;
  if (!knifeImage) return;
  if (auto* mask = knifeImage->GetComponent<Mask>()) mask->SetEnabled(!unlocked);
  if (SceneObject* overlay = knifeImage->gameObject()->GetChild(0)) {
    if (auto* image = overlay->GetComponent<Image>())
      image->color = unlocked ? unlockKnifeColor : lockKnifeColor;
    overlay->SetActive(!unlocked);
  }
}

void ShopItem::OnClick() {
  AudioController* audio = BoxAudio();
  auto play = [audio](const std::shared_ptr<AudioClip>& clip) {
    if (audio) audio->PlaySingle(clip, 1);
  };
  // Tested before the cell is selected below, so closing takes two clicks: the first on an owned
  // skin highlights and stores it, the next one hides the shop. Selecting first would close the
  // shop at once.
  if (KnifeUnlock() && selected()) {
    if (shopRef && shopRef->shopUIParent) shopRef->shopUIParent->SetActive(false);
    play(confirmKnifeSfx);
  }
  if (!selected()) {
    SetSelected(true);
    if (!KnifeUnlock()) play(lockKnifesfx);
  }
  // A locked skin can be highlighted, but its index is not stored as the knife to play with.
  if (KnifeUnlock()) {
    Game2Manager::SetSelectedKnifeIndex(index);
    play(unlockKnifesfx);
  }
  if (shopRef) shopRef->UpdateUI();
}

}  // namespace arcade

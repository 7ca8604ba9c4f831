#pragma once

#include <memory>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Sprite;
}

namespace wok {

class DragItem;

// "BakeFortuneCookies": the tray dragged into the oven, where the cookies bake and change
// picture. Home pauses the game, so the oven's clock and animation stop while the pop-up is
// open.
class FortuneCookieBake : public DishScene {
  GB_CLASS(FortuneCookieBake, DishScene)
 public:
  FortuneCookieBake() : DishScene("BakeFortuneCookies") {}

  std::shared_ptr<ItemsColors> itemsColors;
  // Its children from index 1 on are the cookies.
  gb::Ref<gb::Transform> cookieTray;
  gb::Ref<DragItem> diCookieTray;
  gb::Ref<gb::Animator> animCookieTray;
  gb::Ref<gb::Animator> animOven;
  std::shared_ptr<gb::Sprite> sprBaked;

  // From the tray's snap steps.
  void OvenOn();
  void ChangeImages();
  void StoveOff();

  void ButtonHomeClicked() override;
  void ButtonHomeYesClicked() override;
  void ButtonHomeNoClicked() override;

  gb::Sequence EnableTray();

 protected:
  void Prepare() override;
  void OnReady() override;

 private:
  void Resume();
};

}  // namespace wok

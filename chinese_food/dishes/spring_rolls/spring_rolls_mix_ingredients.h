#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace gb

namespace wok {

// "SpringRollsMixIngredients": water, flour and salt into the bowl in that order, then the
// batter mixed with the whisk or with the hand mixer that a watched video unlocks.
class SpringRollsMixIngredients : public DishScene {
  GB_CLASS(SpringRollsMixIngredients, DishScene)
 public:
  SpringRollsMixIngredients() : DishScene("SpringRollsMixIngredients") {}

  gb::Ref<gb::Animator> animBowl;
  std::vector<std::shared_ptr<gb::Sprite>> mixingDoughSprites;
  gb::Ref<gb::Image> imgDough;
  gb::Ref<gb::Transform> MixIngredientdHolder;
  gb::Ref<gb::Transform> DoughHolder;
  gb::Ref<gb::CanvasGroup> cgMixerHolder;

  void Update() override;
  void NextPhase(std::string step) override;
  gb::Sequence WaitNextPhase(int ingredient);
  gb::Sequence EndMixing();
  void LockedItemClick();
  void UnlockItem();

  float mixingTime = 0;
  int mixingPhase = 0;
  bool bShowMixerTutorial = true;
  gb::Ref<gb::Transform> MixerHolder;

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;

 private:
  gb::Sequence OpenMixing();
  // The lock off the hand mixer: its tool works, its trigger is gone.
  void RemoveLock();
};

}  // namespace wok

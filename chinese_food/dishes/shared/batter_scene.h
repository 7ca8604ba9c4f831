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

// The batter scenes' bowl: ingredients poured in one after the other, then the batter mixed
// with the whisk (in frames it moved) or the hand mixer (while it rests in the bowl) until five
// units are done. The hand mixer is locked behind a rewarded video; its unlock is kept in
// `GameData::unlockedItems`[`handMixerSlot`].
class BatterScene : public DishScene {
  GB_CLASS(BatterScene, DishScene)
 public:
  BatterScene(std::string scene = "", int handMixerSlot = 0)
      : DishScene(std::move(scene)), handMixerSlot_(handMixerSlot) {}

  gb::Ref<gb::Animator> animBowl;
  std::vector<std::shared_ptr<gb::Sprite>> mixingDoughSprites;
  gb::Ref<gb::Image> imgDough;
  gb::Ref<gb::Transform> MixIngredientdHolder;
  gb::Ref<gb::Transform> DoughHolder;
  gb::Ref<gb::CanvasGroup> cgMixerHolder;
  float mixingTime = 0;
  int mixingPhase = 0;
  gb::Ref<gb::Transform> MixerHolder;

  // Mixing, once a frame.
  void Update() override;
  virtual gb::Sequence EndMixing();
  void LockedItemClick();
  void UnlockItem();

 protected:
  // The batter's colour while it fades in during the first unit (its alpha is the units done).
  virtual gb::Color BatterColour() const { return gb::Color::white(); }
  // A frame in which a tool mixed.
  virtual void OnMixingFrame() {}
  // The fifth unit: before `EndMixing` starts.
  virtual void OnBatterDone() {}

  // The bowl's tool holder, by its path.
  void FindMixerHolder();
  // The water (1) or the flour (2) into the bowl: its wait, its sound, the bowl's animation.
  gb::Sequence Pour(int ingredient);
  // The rack of tools shown at alpha 0 and faded in by 3 a second, frame by frame.
  gb::Sequence FadeInRack();
  // Clicks blocked; the tool in the bowl flies home and mixing is off.
  void EndTool();
  // The lock off the hand mixer: its tool works, its trigger is gone.
  void RemoveLock();
  bool HandMixerUnlocked() const;

 private:
  int handMixerSlot_;
};

}  // namespace wok

#pragma once

#include <memory>

#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"

namespace gb {
class AnimationClip;
}

namespace wok {
class BatterScene;
}

// The batter scenes' bowl, their ingredients' pour and the rack of mixing tools.
namespace wok::kit {

// An ingredient tipped by `angle` degrees over the bowl for `length` seconds, then upright.
std::shared_ptr<gb::AnimationClip> Tilt(const char* name, float length, float angle);

// "BowlHolder/BowlAnimationHolder" at `pos` in the kitchen: the bowl "Bowl", the poured
// ingredients "MixIngredientdHolder" (water, flour and, with `sugar`, a sugar heap, each grown
// by the bowl's state "Water", "InsertFlour", "InsertSugar"), the batter "DoughHolder/imgDough"
// with five pictures of `batter`, and the tools' holder "MixerHolder". Fills the controller's
// bowl fields.
struct BatterBowl {
  gb::SceneObject* bowl = nullptr;
  gb::SceneObject* topLeft = nullptr;
  gb::SceneObject* bottomRight = nullptr;
  gb::SceneObject* top = nullptr;
};
BatterBowl MakeBatterBowl(BatterScene* ctl, const DishScreen& s, gb::Vector2 pos, gb::Color batter,
                          bool sugar);

// The rack "Canvas/MixerHolder" at `pos` with the whisk "Whisk" and the hand mixer "HandMixer",
// which starts locked: its `Mixer` off, a click trigger calling `LockedItemClick` and its
// "Lock" badge. Hidden by the scene until mixing opens.
void MakeMixerRack(BatterScene* ctl, const DishScreen& s, const BatterBowl& bowl, gb::Vector2 pos);

}  // namespace wok::kit

#pragma once

#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"

namespace wok::kit {

// The bamboo steamer "BambooSteamer" at `pos`: its four places, filled in order 0 to 3, lie at
// `SteamerPlace(k)` from its centre.
gb::SceneObject* Steamer(gb::SceneObject* parent, gb::Vector2 pos);
gb::Vector2 SteamerPlace(int k);
// Dim-sum pieces are drawn in their plain dough colour until their flavour tints them.
constexpr gb::Color kDimSumDough{0.97f, 0.95f, 0.88f, 1};

}  // namespace wok::kit

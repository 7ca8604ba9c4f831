#pragma once

#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"

namespace wok::kit {

// The plate of noodles that comes in from the side of the two noodle pots: its first child is
// where noodles come to lie on it, its second the noodles; a tap action takes it.
gb::SceneObject* NoodlePlate(gb::SceneObject* parent, gb::Vector2 pos, float size,
                             gb::Vector2 noodleSize, gb::Image*& noodles);

}  // namespace wok::kit

/*
 * Builds the bamboo steamer and works out its places as a two-by-two grid, upper row first and
 * left to right, so place 2 is {-115, -75}.
 */
#include "chinese_food/dishes/dim_sum/scenes/dim_sum_props.h"

#include "engine/ui/image.h"

namespace wok::kit {

gb::Vector2 SteamerPlace(int k) {
  return {k % 2 == 0 ? -115.0f : 115.0f, k < 2 ? 75.0f : -75.0f};
}

gb::SceneObject* Steamer(gb::SceneObject* parent, gb::Vector2 pos) {
  gb::SceneObject* steamer =
      Prop("BambooSteamer", parent, pos, {560, 400}, {0.78f, 0.6f, 0.32f, 1}, true)->gameObject();
  Prop("Inside", steamer, {0, 0}, {480, 330}, {0.9f, 0.82f, 0.55f, 1}, true);
  return steamer;
}

}  // namespace wok::kit

/*
 * Builds the plate with a marker and the noodles at the same point, {0, 10}; the marker has to be
 * made first, because the two children are told apart by their order.
 */
#include "chinese_food/dishes/noodles/scenes/noodle_props.h"

#include "chinese_food/frame/item_action.h"
#include "engine/ui/image.h"

namespace wok::kit {

gb::SceneObject* NoodlePlate(gb::SceneObject* parent, gb::Vector2 pos, float size,
                             gb::Vector2 noodleSize, gb::Image*& noodles) {
  gb::SceneObject* plate =
      Prop("Plate", parent, pos, {size, size}, {0.97f, 0.97f, 0.95f, 1}, true)->gameObject();
  Marker("NoodlesPlace", plate, {0, 10});
  noodles = Prop("Noodles", plate, {0, 10}, noodleSize, gb::Color::white(), true);
  Tappable(plate, itemActionType::PlateNoodles, false);
  return plate;
}

}  // namespace wok::kit

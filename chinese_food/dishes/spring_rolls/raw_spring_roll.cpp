/*
 * Supplies the dragging base with one shared settings record, holding the address of this class's
 * own static switch.
 */
#include "chinese_food/dishes/spring_rolls/raw_spring_roll.h"

namespace wok {

GB_DEFINE_CLASS(RawSpringRoll) {
  GB_FIELD(bEnabled);
}

const RawDoughCut::Kind& RawSpringRoll::kind() const {
  static const Kind roll{&bEnabled,          "TopMovementLimit", false,       gb::Vector3::one(),
                         gb::Vector3::one(), gb::Vector3::one(), "SpringRoll"};
  return roll;
}

}  // namespace wok

/*
 * Registers the remaining-roll counter with the engine and supplies the fixed flags that
 * `differences` returns.
 */
#include "chinese_food/dishes/spring_rolls/eat_spring_rolls.h"

namespace wok {

GB_DEFINE_CLASS(EatSpringRolls) {
  GB_FIELD(springRollsLeft);
}

const DipToMouthRow& EatSpringRolls::differences() const {
  static const DipToMouthRow row{false, false, true};
  return row;
}

}  // namespace wok

/*
 * Cycles through the customer figures; an empty list also yields 0.
 */
#include "pizza/data/characters.h"

namespace pizza {

int Characters::returnNext(int i) const {
  return i + 1 < static_cast<int>(chars.size()) ? i + 1 : 0;
}

}  // namespace pizza

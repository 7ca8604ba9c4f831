#pragma once

#include "engine/engine.h"

namespace arcade {

// A marker component of the walker's scene; it has no state and no behaviour.
class Item : public gb::Component {
  GB_CLASS(Item, gb::Component)
};

}  // namespace arcade

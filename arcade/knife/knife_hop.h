#pragma once

#include "engine/engine.h"

namespace arcade {

// A knife skin: the template the shop lists and the play scene throws. Its picture is the
// sprite renderer on its object.
class Knife_hop : public gb::Component {
  GB_CLASS(Knife_hop, gb::Component)
};

}  // namespace arcade

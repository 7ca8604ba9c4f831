#pragma once

#include "engine/engine.h"

namespace launcher {

// A marker component with no fields and no behaviour.
class SellReadMe : public gb::Component {
  GB_CLASS(SellReadMe, gb::Component)
};

}  // namespace launcher

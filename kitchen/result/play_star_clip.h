#pragma once

#include "engine/engine.h"

namespace kitchen {

// The popped-star image of a marker: the star sound each time it becomes active.
class PlayStarClip : public gb::Component {
  GB_CLASS(PlayStarClip, gb::Component)
 public:
  void OnEnable() override;
};

}  // namespace kitchen

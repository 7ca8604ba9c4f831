#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

// A wall piece of the snake's track: one of its layouts, drawn each time it is shown.
class LineBlock : public gb::Component {
  GB_CLASS(LineBlock, gb::Component)
 public:
  // The layout drawn: 0 or 1.
  int _Count = 0;
  int _ID = 0;
  std::vector<gb::Ref<gb::SceneObject>> _LineSet;

  void Start() override;
  void OnEnable() override;

  void _InitObject();
};

}  // namespace arcade

#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

// One row of the snake's track: fills its places with blocks, wall pieces and pick-ups.
class BlockScript : public gb::Component {
  GB_CLASS(BlockScript, gb::Component)
 public:
  std::vector<gb::Ref<gb::SceneObject>> _SpwanPoint;
  std::vector<gb::Ref<gb::SceneObject>> _BlockSet;
  gb::Ref<gb::SceneObject> _NormalBlock_Prefab;
  gb::Ref<gb::SceneObject> _CapBlock_Prefab;
  gb::Ref<gb::SceneObject> _LineBlock_Prefab;
  gb::Ref<gb::SceneObject> _ShieldBlock_Prefab;
  int _BlockType = 0;
  gb::Ref<gb::SceneObject> _ResetPositionObj;

  // What place draw `t` (0 to 12) gives at ramp `s`.
  enum class Kind { Normal, Line, Cap };
  static Kind KindFor(int t, float s);

  void Start() override;

  void RandomBlockType();
  void _ResetPosition();
};

}  // namespace arcade

#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/physics3d/collision.h"

namespace arcade {

// A numbered block of the snake's track: each head contact while its life is above 0 spends a
// ball and a life point; the next contact breaks it.
class NormalBlock : public gb::Component {
  GB_CLASS(NormalBlock, gb::Component)
 public:
  // The life, as a 3D text.
  gb::Ref<gb::SceneObject> _TextCount;
  int _Count = 0;
  int _MaxCount = 0;
  int _ID = 0;
  std::array<gb::Ref<gb::SceneObject>, 2> _SideBlock;
  gb::Ref<gb::SceneObject> _Effect;
  gb::Color targetColor;
  gb::Color colorMedium;
  int pre_random = 0;

  // The ten opaque colours of the blocks.
  static const std::array<gb::Color, 10>& Palette();

  void Start() override;
  void OnEnable() override;
  void OnCollisionEnter(gb::Collision* collision) override;

  void _InitObject();
  gb::Color getTargetColorBasedOnLife();
  gb::Color getTargetColorFadedOnLife();

 private:
  void Break();
};

}  // namespace arcade

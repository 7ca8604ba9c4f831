#pragma once

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace arcade {

// The ring under a perfect drop: it widens and fades out, and goes after its lifetime.
class PerfectPlacementEffect : public gb::Component {
  GB_CLASS(PerfectPlacementEffect, gb::Component)
 public:
  float lifetime = 3;
  gb::Ref<gb::SpriteRenderer> spriteRenderer;
  float fadeSpeed = 1.5f;
  float scaleSpeed = 1;
  gb::Vector3 localScale;
  float RateoScaleValueX = 0;
  float RateoScaleValueZ = 0;
  gb::Color effectColor;

  void Start() override;
  void Update() override;
};

}  // namespace arcade

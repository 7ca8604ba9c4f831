#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace arcade {

// Stretches its sprite over the camera's whole view.
class Background : public gb::Component {
  GB_CLASS(Background, gb::Component)
 public:
  gb::Ref<gb::Camera> cameraToUse;
  gb::Ref<gb::SpriteRenderer> backgroundSpriteRenderer;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
};

}  // namespace arcade

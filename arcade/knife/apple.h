#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace arcade {

// An apple on a log's rim: a knife that cuts it pays two apples and flies on.
class Apple : public gb::Component {
  GB_CLASS(Apple, gb::Component)
 public:
  gb::Ref<gb::ParticleSystem> splatApple;
  gb::Ref<gb::SpriteRenderer> Sprite;
  std::shared_ptr<gb::AudioClip> appleHitSfx;
  gb::Ref<gb::Rigidbody2D> rb;

  void Start() override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
};

}  // namespace arcade

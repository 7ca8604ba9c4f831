#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/physics2d/rigidbody2d.h"

namespace arcade {

// A knife: it waits at the bottom, flies up when thrown, sticks in the wood and ends the run
// when it strikes a knife already in the log.
class Knife_hop : public gb::Component {
  GB_CLASS(Knife_hop, gb::Component)
 public:
  // Size of the upward impulse.
  float speed = 1;
  // Thrown, or placed in a log by a layout.
  bool isFire = false;
  // Stuck, struck, or placed by a layout.
  bool isHitted = false;
  gb::Ref<gb::Rigidbody2D> rb;
  std::shared_ptr<gb::AudioClip> knifeHitsfx;
  std::shared_ptr<gb::AudioClip> ThrowKnifeSfx;

  void Start() override;
  void OnCollisionEnter2D(gb::Collision2D* collision) override;

  void ThrowKnife();
  void DestroyMe();
  void gameOver();

  // Its two box colliders on or off.
  void SetColliders(bool on);
  // The body on the knife or below it.
  gb::Rigidbody2D* Body();
};

}  // namespace arcade

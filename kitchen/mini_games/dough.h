#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace kitchen {

// The dough of the kneading game: its "Kneading" animation stands still (speed 0) and moves only
// by kneading progress, one physics step of contact at a time; played through, it is kneaded.
class Dough : public gb::Component {
  GB_CLASS(Dough, gb::Component)
 public:
  gb::Ref<gb::Animator> animator;
  // Progress as the animation's normalised time; done at 1 or more.
  float a = 0;

  void Awake() override;
  void Start() override;
  void OnTriggerStay2D(gb::Collider2D* other) override;
};

}  // namespace kitchen

#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// "揉面团": rub the dough until its kneading animation has played through (`Dough`).
class MiniGameKneadingTheDoughManager : public gb::Component {
  GB_CLASS(MiniGameKneadingTheDoughManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<MiniGameKneadingTheDoughManager>> Instance;
  gb::Ref<gb::Animator> doughAnimator;  // not read
  // The phase's time limit once the scene starts.
  float maxTime = 8;
  Dish* inCreation = nullptr;
  gb::Ref<gb::SceneObject> canvas;

  static constexpr const char* kLabel = "揉面团";

  void Awake() override;
  void Start() override;
  // The dough is kneaded.
  void Done();
  // The countdown ran out: one Failed record, then the failure path.
  void TimerExpired();
  void MiniGameFailed();
};

}  // namespace kitchen

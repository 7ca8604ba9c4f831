#pragma once

#include "engine/engine.h"
#include "kitchen/data/object_template.h"

namespace kitchen {

// The touch-and-hold game's first-run help: while "TutorialTouchAndHold" is not stored, it opens
// "Canvas/PopUpTutorialTouchAndHolder" and stores the key. The marker keeps moving behind the
// pop-up.
class TutorialTouchAndHold : public gb::Component {
  GB_CLASS(TutorialTouchAndHold, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The key existed when the help woke.
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialTouchAndHold>> Instance;

  void Awake() override;
  void StartTut();
  // A copy of `prefab` in the pop-up's dressing holder, drawn as part of the pop-up (the copy
  // keeps no canvas of its own).
  void InstantiateVersionPrefab(const ObjectTemplate& prefab);
};

}  // namespace kitchen

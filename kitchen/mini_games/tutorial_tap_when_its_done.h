#pragma once

#include "engine/engine.h"
#include "kitchen/data/object_template.h"

namespace kitchen {

// The tap-when-it-is-done game's first-run help: while "TutorialTapWhenItsDone" is not stored, it
// opens "Canvas/PopUpTutorialTapWhenItsDone" and stores the key. The marker keeps moving behind the
// pop-up.
class TutorialtapWhenItsDone : public gb::Component {
  GB_CLASS(TutorialtapWhenItsDone, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The key existed when the help woke.
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialtapWhenItsDone>> Instance;

  void Awake() override;
  void StartTut();
  // A copy of `prefab` in the pop-up's dressing holder, drawn as part of the pop-up (the copy
  // keeps no canvas of its own).
  void InstantiateVersionPrefab(const ObjectTemplate& prefab);
};

}  // namespace kitchen

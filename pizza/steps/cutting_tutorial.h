#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace gb {
class Image;
}  // namespace gb

namespace pizza {

// The cutting hint: after 7 idle seconds the hand strokes the current cut once, from its top end
// to its bottom end in 2 s.
class CuttingTutorial : public IdleHint {
  GB_CLASS(CuttingTutorial, IdleHint)
 public:
  gb::Ref<gb::SceneObject> startPoint;
  gb::Ref<gb::SceneObject> point1;
  gb::Ref<gb::SceneObject> point2;
  bool tutorialEnabled = true;
  gb::Ref<gb::Image> image;
  gb::Ref<gb::SceneObject> HolderForCut;
  int index = 0;

  void Start() override;
  // A new cut line; restarts the count when the hint is shown.
  void ChangePoints(gb::SceneObject* p1, gb::SceneObject* p2);

  gb::Sequence waitFor7sec();
  gb::Sequence ShowTutorial();
};

}  // namespace pizza

#pragma once

#include <vector>

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace gb {
class Image;
}  // namespace gb

namespace pizza {

// The rolling hint of the stretch panel: after its idle count the hand walks a path over the
// dough.
class DoughStretchTutorial : public IdleHint {
  GB_CLASS(DoughStretchTutorial, IdleHint)
 public:
  // The hand's rest point.
  gb::Ref<gb::SceneObject> startPoint;
  gb::Ref<gb::SceneObject> pointUp;
  gb::Ref<gb::SceneObject> pointDown;
  // Counting allowed; cleared while the rolling pin is dragged.
  bool tutorialEnabled = true;
  gb::Ref<gb::Image> image;
  // The current leg of the path.
  int index = 0;
  std::vector<gb::Ref<gb::SceneObject>> points;

  // Takes the dough step's hint switch and hides the hand.
  void Start() override;
  // While the pin is dragged the hand stays hidden at its rest point, the count at 0.
  void Update() override;

  gb::Sequence waitFor7sec();
  // The path: leg 0 eases from where the hand is towards point 1, later legs run point to point.
  gb::Sequence ShowTutorial();

 private:
  gb::Vector3 Point(int i) const;
  void HideAtStart();
};

}  // namespace pizza

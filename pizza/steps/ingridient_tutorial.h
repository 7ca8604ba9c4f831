#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace gb {
class Image;
}  // namespace gb

namespace pizza {

// The ingredient hint of the bowl steps: after its idle wait the hand slides from the
// ingredient whose turn it is to the bowl. Its waits count from 0.
class IngridientTutorial : public IdleHint {
  GB_CLASS(IngridientTutorial, IdleHint)
 public:
  gb::Vector3 startPoint;
  gb::Ref<gb::SceneObject> endPoint;
  gb::Ref<gb::Image> image;
  // The count advances; false while the player drags an ingredient.
  bool tutorialEnabled = true;
  // No gesture and no wait until startTutorial.
  bool stopTutorial = false;
  bool cuttingFinished = false;
  bool salt_pepper = false;
  bool salt_pepperOnStart = false;

  void Start() override;
  // While the gate or the visit is closed the hand stays hidden at its start, the count at 0.
  void Update() override;

  bool CheckIfTutorialsEnabled() const;
  // The 1-second wait.
  void startTutorial();
  // Points the hint at a new ingredient at `start`.
  void setNewIngridientForTutorial(gb::Vector3 start, gb::SceneObject* end, bool sceneEntered);

  gb::Sequence waitFor1sec();
  gb::Sequence waitFor7sec();
  // The slide from the ingredient to the bowl.
  gb::Sequence ShowTutorial();
  // The tap on the ingredient or the shaker: the hand shrinks and grows back.
  gb::Sequence ClickTutorial();
  // The circling round the shaker's checkpoints, at once.
  void startSalt_pepper_tutorial();
  gb::Sequence Circling();

 private:
  // The wait's first checks (the count starts from 0); false: it ends at once.
  bool BeginWait(const char* line);
  // At the end of a wait: the gesture when the count is exactly the threshold.
  void EndWait(int threshold);
  void SetImage(bool on);
};

}  // namespace pizza

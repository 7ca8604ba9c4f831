#pragma once

#include <vector>

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace gb {
class Image;
}  // namespace gb

namespace pizza {

// The ladle hint: the hand slides to the ladle and stirs ("ladleMixing"). The hand object has
// an image, a child 0 shown during the gesture and an animator; its parent is the hint's frame.
class LadleTutorial : public IdleHint {
  GB_CLASS(LadleTutorial, IdleHint)
 public:
  gb::Ref<gb::Image> image;
  // The gesture's path; the slide uses the first two.
  std::vector<gb::Ref<gb::SceneObject>> points;
  // The count advances; false while the ladle is dragged.
  bool tutorialEnabled = true;
  int index = 0;

  void Start() override;
  // While the gate is closed the hand stays hidden at the first point, the count at 0.
  void Update() override;

  bool CheckIfTutorialsEnabled() const;
  void startTutorial();
  void startTutorialImidiatly();
  // The end of the stirring: back to the start and wait again.
  void goBackAndWait7Sec();

  gb::Sequence waitFor7sec();
  // Slide to the ladle, then stir.
  gb::Sequence ShowTutorial2();
  // A multi-point path gesture.
  gb::Sequence ShowTutorial();

 private:
  gb::Vector3 Point(int i) const;
  void SetImage(bool on);
  void SetChild(bool on);
};

}  // namespace pizza

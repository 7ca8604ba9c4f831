#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Collider2D;
class Image;
class Sprite;
}  // namespace gb

namespace pizza {

class DoughSceneController;
class SauceSceneCotroller;
class LadleTutorial;

// The mixing ladle of a bowl step: it follows the finger once every ingredient is in; each drag
// event inside the bowl's mixing region is one step of mixing, and while it is in the region the
// bowl picture changes every 0.3 s.
class Ladle : public gb::Component,
              public gb::IBeginDragHandler,
              public gb::IDragHandler,
              public gb::IEndDragHandler {
  GB_CLASS(Ladle, gb::Component)
 public:
  gb::Vector3 startPos;
  bool fillreadyforMixing = false;
  // Inside the mixing region (a collider tagged "fillRegion").
  bool fillMixing = false;
  bool learping = true;
  std::vector<std::shared_ptr<gb::Sprite>> ingridientsWhenMixing;
  gb::Ref<gb::Image> imageForChangeIngWhenMixing;
  bool soundOn = false;
  int indexForIngridientsWhenMixing = 0;
  bool mixing = false;
  bool changeIngStarted = false;
  gb::Ref<gb::SceneObject> topy;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;
  void OnApplicationPause(bool paused) override;
  void pausedFunc();
  // Mixing is done: home, and no more mixing.
  void setonstart();

  // Held at home for 2 s.
  gb::Sequence setRollOnStartPos();
  // Every 0.3 s while mixing: the next bowl picture and one fade step.
  gb::Sequence waitForSecAndChangeSpriteInBowlWhenMixing();

 private:
  DoughSceneController* Dough() const;
  SauceSceneCotroller* Sauce() const;
  LadleTutorial* Hint() const;
  bool DoughPanelShown() const;
  void StartPictures();
  void SetSound(bool on);
  // The hint counts again after the ladle was put down.
  void HintCountsAgain();
};

}  // namespace pizza

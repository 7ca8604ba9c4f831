#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Collider2D;
}  // namespace gb

namespace pizza {

class DoughStretchTutorial;

// The rolling pin of the stretch panel: each drag event while it touches the dough (a collider
// tagged "dough") rolls a little further; after the full roll it goes home and the shape
// picker shows.
class RollingPinController : public gb::Component,
                             public gb::IBeginDragHandler,
                             public gb::IDragHandler,
                             public gb::IEndDragHandler {
  GB_CLASS(RollingPinController, gb::Component)
 public:
  // The pin's parent, which carries StretchDought.
  gb::Ref<gb::SceneObject> stretchPanel;
  bool stretchingDough = false;
  bool canDrag = true;
  // One home position shared by every pin.
  static inline gb::Static<gb::Vector3> startPos;
  // On its way home: drags are ignored.
  bool learping = false;
  gb::Ref<gb::SceneObject> topy;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;
  void OnApplicationPause(bool paused) override;
  void pausedFunc();
  // The roll is complete: home, and no more dragging.
  void endDragingAndBackToStartPositionAndDisable();

  // Drifts home for 1 s; after a full roll the shape picker shows.
  gb::Sequence setRollOnStartPos();

 private:
  DoughStretchTutorial* Hint() const;
  void SetSound(bool on);
  void ShowShapesIfRolled();
};

}  // namespace pizza

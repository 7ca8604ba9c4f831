#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Collider2D;
}  // namespace gb

namespace pizza {

class ObjForCutting;
class SauceSceneCotroller;

// The knife of the cutting board. It glides to the start of a line by itself, then slides only
// vertically between the line's two ends while dragged; reaching the line's end marker cuts the
// line. A new drag is needed for every line.
class Knife : public gb::Component,
              public gb::IBeginDragHandler,
              public gb::IDragHandler,
              public gb::IEndDragHandler {
  GB_CLASS(Knife, gb::Component)
 public:
  // The piece now on the board; none between pieces.
  gb::Ref<gb::SceneObject> forCut;
  // The knife's parent in the scene data; it returns under it after each piece.
  gb::Ref<gb::SceneObject> knifeStartPos;
  gb::Ref<ObjForCutting> objForCutScript;
  bool cuting_possible = false;
  bool pozicioniran = false;
  gb::Vector3 startPosition;
  gb::Vector3 knifeStand;
  bool moveenabled = false;
  gb::Ref<gb::SceneObject> TutorialCut;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;

  // Glides to the current line's top end.
  gb::Sequence SetToNextStartPoint();
  // After the last line: 1 s, then the piece goes and the knife returns to its stand.
  gb::Sequence waitForSecThenTakeNextObjForCut();
  gb::Sequence SetToKnifeStandPoint();

 private:
  SauceSceneCotroller* Sauce() const;
  void PlaySound();
  void ShowHint(bool on);
};

}  // namespace pizza

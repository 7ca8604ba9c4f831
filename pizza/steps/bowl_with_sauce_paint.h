#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Collider2D;
class Sprite;
}  // namespace gb

namespace pizza {

// The sauce bowl of the painting step: dragged over the pizza it pours, and the canvas paints
// only while it is dragged. Its first drag event only sets up the sauce brush.
class bowlWithSaucePaint : public gb::Component,
                           public gb::IBeginDragHandler,
                           public gb::IDragHandler,
                           public gb::IEndDragHandler {
  GB_CLASS(bowlWithSaucePaint, gb::Component)
 public:
  gb::Vector3 startPos;
  bool draging = false;
  std::vector<std::shared_ptr<gb::Sprite>> sprites;
  int counterForSptes = 0;
  gb::Ref<gb::SceneObject> sauceImage;
  gb::Ref<gb::SceneObject> topy;
  bool tutorialEnabled = true;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;
  void OnApplicationPause(bool paused) override;

  gb::Sequence putBowlWithSauceBack();
  // The pouring picture's three frames, 0.2 s each, for the whole scene.
  gb::Sequence changeImageOFsauce();

 private:
  void Pouring(bool on);
  void RestartHint();
};

}  // namespace pizza

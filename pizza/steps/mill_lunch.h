#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Camera;
class Collider2D;
class Rigidbody2D;
}  // namespace gb

namespace pizza {

// The mill arm of a salt or pepper shaker: while dragged it points at the finger, so circling the
// finger sweeps it over the shaker's ring of checkpoints.
class MillLunch : public gb::Component,
                  public gb::IBeginDragHandler,
                  public gb::IDragHandler,
                  public gb::IEndDragHandler {
  GB_CLASS(MillLunch, gb::Component)
 public:
  gb::Ref<gb::Camera> cam;
  gb::Ref<gb::SceneObject> my;
  gb::Ref<gb::Rigidbody2D> body;
  bool MillEnabled = false;
  // The grinding picture, with an animator, an image and an audio source.
  gb::Ref<gb::SceneObject> forAnimation;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

 private:
  bool OverTheBowl() const;
  void ShowGrinding(bool on);
};

}  // namespace pizza

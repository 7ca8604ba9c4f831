#pragma once

#include "engine/engine.h"

namespace pizza {

// Slides one object of the order desk between two places in 2 s (the title, the menu buttons,
// the customer and the order cloud).
class OnMainSceneScriptForMoveObjects : public gb::Component {
  GB_CLASS(OnMainSceneScriptForMoveObjects, gb::Component)
 public:
  gb::Vector3 start;
  gb::Vector3 destination;
  bool forward = true;
  gb::Ref<gb::SceneObject> pointForStart;
  bool logo = false;
  // The customer or the order cloud: between `start` and `destination`, with no button to lock.
  bool character_or_order = false;

  // `start` := its own position, `destination` := its first child's.
  void Start() override;
  // The slide out (the logo from `start` to `pointForStart`, a customer or the cloud back to
  // `start`, a menu button from `pointForStart` back to `start`).
  gb::Sequence moveObject();
  // The slide in (from `start`); a menu button is locked while it slides.
  gb::Sequence moveObjectToScene();
  // From `a` to `b` with the factor 0.6 t, until t reaches 2 s.
  gb::Sequence Slide(gb::Vector3 a, gb::Vector3 b);

 private:
  gb::Vector3 PointForStart() const;
  void SetOwnButtonInteractable(bool on);
};

}  // namespace pizza

/*
 * Lets a layer follow the play field by a fraction of each slide, listening to DelegateManager
 * only while enabled.
 */
#include "arcade/pole_bridge/layer_movement.h"

#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/movement.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(LayerMovement) {
  m.Method("MoveLayer", &LayerMovement::MoveLayer);
  m.Method("FollowField", &LayerMovement::FollowField);
  GB_FIELD(speed);
}

void LayerMovement::OnEnable() {
  DelegateManager::moveLayer->Add(this, &LayerMovement::MoveLayer);
}

void LayerMovement::OnDisable() {
  DelegateManager::moveLayer->Remove(this, &LayerMovement::MoveLayer);
}

void LayerMovement::MoveLayer() {
  StartCoroutine("FollowField");
}

Sequence LayerMovement::FollowField() {
  Vector3 target = transform().position();
  // Movement::SlideField stores the slide before raising the event: a slide of -5 at speed 0.1
  // moves the layer by -0.5.
  target.x += Movement::totalMovementOfParent * speed;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime();
    // Starts from the current position each frame, so the movement eases out.
    transform().SetPosition(Vector3::Lerp(transform().position(), target, t));
    co_await NextFrame{};
  }
  co_await NextFrame{};
}

}  // namespace arcade

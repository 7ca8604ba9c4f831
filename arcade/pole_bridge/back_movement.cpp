/*
 * Scrolls a background piece at a random speed and, when it leaves the "LeftSide" trigger, moves
 * it back to the right with a newly drawn speed.
 */
#include "arcade/pole_bridge/back_movement.h"

#include "engine/physics2d/physics2d.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(BackMovement) {
  GB_FIELD(speed);
  GB_FIELD(pos);
}

void BackMovement::Start() {
  speed = Random::Range(0.75f, 1.25f);
}

void BackMovement::Update() {
  transform().Translate(Vector3(-speed * Time::deltaTime(), 0, 0), Transform::Space::World);
}

void BackMovement::OnTriggerExit2D(Collider2D* other) {
  if (!other || !other->CompareTag("LeftSide")) return;
  pos = transform().position();
  // A piece leaving at x = -20 goes on from x = 15, with y and z unchanged.
  pos.x += 35;
  transform().SetPosition(pos);
  speed = Random::Range(0.75f, 1.25f);
}

}  // namespace arcade

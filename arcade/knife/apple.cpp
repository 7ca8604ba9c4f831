#include "arcade/knife/apple.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "engine/physics2d/circle_collider2d.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Apple) {}

void Apple::Start() {
  rb = gameObject()->GetComponentInChildren<Rigidbody2D>(true);
  if (rb) rb->SetIsKinematic(true);
}

void Apple::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("Knife")) return;
  // A knife's two colliders can enter in the same step: the apple is cut (and paid) once.
  auto* rim = gameObject()->GetComponent<CircleCollider2D>();
  if (rim && !rim->enabled()) return;
  if (AudioController* a = BoxAudio()) a->PlaySingle(appleHitSfx, 1);
  launcher::GlobalValue::Apple += 2;
  // It stops turning and outlives the log.
  transform().SetParent(nullptr);
  if (rim) rim->SetEnabled(false);
  if (Sprite) Sprite->SetEnabled(false);
  if (splatApple) splatApple->Play();
  Destroy(gameObject(), 3);
}

}  // namespace arcade

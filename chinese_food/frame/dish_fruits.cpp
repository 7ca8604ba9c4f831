/*
 * Moves a dish in two stages, each a coroutine that can be started by name. InsertFruits flies the
 * dish to EndPosition and switches on its ItemAction; InsertFruits2 tips the pieces out, freezes
 * them, reports the end, flies the dish back and destroys it. They share StartPos, which
 * InsertFruits overwrites and InsertFruits2 uses as the way home.
 */
#include "chinese_food/frame/dish_fruits.h"

#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "engine/animation/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(DishFruits) {
  m.Method("InsertFruits2", &DishFruits::InsertFruits2);
  m.Method("InsertFruits", &DishFruits::InsertFruits);
  m.Method("EnableColliders", &DishFruits::EnableColliders);
  m.Method("DisableRigidbodys", &DishFruits::DisableRigidbodys);
}

void DishFruits::Awake() {
  StartPos = transform().position();
}

void DishFruits::EnableColliders() {
  if (colliderDish) colliderDish->SetEnabled(true);
  for (auto& c : collidersDishContent) {
    if (!c) continue;
    c->SetEnabled(true);
    if (auto* rb = c->GetComponent<Rigidbody2D>()) rb->bodyType = RigidbodyType2D::Dynamic;
  }
}

void DishFruits::DisableRigidbodys() {
  if (colliderDish) colliderDish->SetEnabled(false);
  for (auto& c : collidersDishContent) {
    if (!c) continue;
    if (auto* rb = c->GetComponent<Rigidbody2D>()) {
      // Motion is cleared before the switch, since a kinematic body would keep drifting at its
      // last velocity. The pieces' own colliders stay on.
      rb->velocity = Vector2(0, 0);
      rb->angularVelocity = 0;
      rb->bodyType = RigidbodyType2D::Kinematic;
    }
  }
}

void DishFruits::ChangeSprites(std::shared_ptr<Sprite> sprFruit) {
  for (auto& c : collidersDishContent) {
    if (!c) continue;
    if (auto* img = c->GetComponent<Image>()) img->sprite = sprFruit;
  }
}

Sequence DishFruits::InsertFruits2() {
  if (animDish) animDish->Play("DishFruit");
  EnableColliders();
  FrameCalls::StopAndPlaySound("InsertFruit");
  co_await WaitForSeconds{1.0f};
  if (!collidersDishContent.empty() && collidersDishContent[0]) {
    // Moves the parent of the first piece, and with it whatever else hangs there. Pieces left
    // under the dish would fly back and be destroyed with it.
    if (Transform* holder = collidersDishContent[0]->transform().parent())
      holder->SetParent(EndParent.get(), true);
  }
  co_await WaitForSeconds{3.0f};
  DisableRigidbodys();
  // Sent before the return flight, so the next phase does not wait for the dish to leave.
  FrameCalls::SendToMainCamera("NextPhase", std::string("InsertFruitsEnd"), false);
  Vector3 from = EndPosition ? EndPosition->position() : transform().position();
  co_await StartCoroutine(
      ArcMove::Move(&transform(), from, StartPos, Vector3(0, 5, 0), 0.8f, ArcMove::Clock::Frame));
  co_await WaitForSeconds{0.1f};
  Destroy(gameObject());
}

Sequence DishFruits::InsertFruits() {
  co_await WaitForSeconds{1.0f};
  StartPos = transform().position();
  // Without an EndPosition the flight begins and ends at the same spot.
  Vector3 to = EndPosition ? EndPosition->position() : StartPos;
  co_await StartCoroutine(
      ArcMove::Move(&transform(), StartPos, to, Vector3(0, 5, 0), 0.8f, ArcMove::Clock::Frame));
  // Enabled only on arrival, so the action stays off while the dish is in flight.
  if (auto* action = GetComponent<ItemAction>()) action->bEnabled = true;
  FrameCalls::ShowTutorial(3);
}

}  // namespace wok

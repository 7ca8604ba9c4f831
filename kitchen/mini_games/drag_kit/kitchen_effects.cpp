/*
 * Lets scene events switch a drag item on or off, step an animator's integer and walk through a
 * list of objects. The effects are registered by name so that scene data can call them. The group
 * manager keeps its place in counter from one call to the next, so the result of a call depends on
 * those before it.
 */
#include "kitchen/mini_games/drag_kit/kitchen_effects.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "kitchen/mini_games/drag_kit/item_drag.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(OtherBasicEffects) {
  m.Method("Effect_Destroy", &OtherBasicEffects::Effect_Destroy);
  m.Method("Effect_EnableDragableItem", &OtherBasicEffects::Effect_EnableDragableItem);
  m.Method("Effect_PlayAnimation", &OtherBasicEffects::Effect_PlayAnimation);
  m.Method("Effect_StopAnimation", &OtherBasicEffects::Effect_StopAnimation);
  m.Method("IncreaseAnimatorCounter", &OtherBasicEffects::IncreaseAnimatorCounter);
  m.Method("Effect_SoftAppear", &OtherBasicEffects::Effect_SoftAppear);
  m.Method("Effect_SoftDisappear", &OtherBasicEffects::Effect_SoftDisappear);
}

GB_DEFINE_CLASS(BasicEffects_AnimatorStateManager) {
  m.Method("Effect_IncreaseStateCounter",
           &BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter);
  m.Method("Effect_DecreaseStateCounter",
           &BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter);
}

GB_DEFINE_CLASS(BasicEffects_ItemGroupManager) {
  m.Method("SetCounterToZero", &BasicEffects_ItemGroupManager::SetCounterToZero);
  m.Method("SetCounterToMax", &BasicEffects_ItemGroupManager::SetCounterToMax);
  m.Method("Effect_ActivateOneByOneForward",
           &BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward);
  m.Method("Effect_DeactivateOneByOneForward",
           &BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward);
  GB_FIELD(counter);
}

// Each part is optional: without an ItemDrag the collider and body are still switched, and just
// the targets are left out.
void OtherBasicEffects::Effect_EnableDragableItem(bool enabled) {
  auto* item = GetComponent<ItemDrag>();
  if (item) item->isDraggable = enabled;
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
  if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = enabled;
  if (!item) return;
  for (auto& target : item->targets)
    if (target) target->SetEnabled(enabled);
}

void BasicEffects_AnimatorStateManager::Start() {
  // An animator assigned in the scene wins over the one on this object. The counter methods use
  // anim without a check, so Start must have found one before they are called.
  if (!anim) anim = Ref<Animator>(GetComponent<Animator>());
  if (!anim)
    throw std::runtime_error(
        "There is no 'Animator' component set in inspector or attached to this GameObject! ");
}

void BasicEffects_AnimatorStateManager::Effect_IncreaseStateCounter() {
  // The value is read back from the animator each time, so a change made to "Counter" elsewhere is
  // built upon, not overwritten.
  anim->SetInteger("Counter", anim->GetInteger("Counter") + 1);
}

void BasicEffects_AnimatorStateManager::Effect_DecreaseStateCounter() {
  anim->SetInteger("Counter", anim->GetInteger("Counter") - 1);
}

void BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward(bool destroyPrevious) {
  int size = static_cast<int>(items.size());
  // counter can lie outside the list: past the end after earlier calls, or at -1 after
  // SetCounterToMax on an empty list.
  if (destroyPrevious && counter >= 0 && counter < size && items[counter])
    Destroy(items[counter].get());
  counter += 1;
  // The step comes first, so the item shown is the one after counter. With three items and counter
  // 0, two calls show items 1 and 2, and the third raises counter to 3 and fires the event. Calls
  // after that fire it again.
  if (counter < size) {
    if (counter >= 0 && items[counter]) items[counter]->SetActive(true);
  } else {
    finishedGroupOfItems.Invoke();
  }
}

void BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward(bool destroyPrevious) {
  int size = static_cast<int>(items.size());
  // Here the item at counter itself is hidden before the step, so a walk from 0 includes item 0.
  if (counter >= 0 && counter < size && items[counter]) {
    items[counter]->SetActive(false);
    if (destroyPrevious) Destroy(items[counter].get());
  }
  counter += 1;
  // The equality lets the event fire just as counter arrives at the size: with three items from 0,
  // on the third call. Later calls pass it silently until counter is set back.
  if (counter == size) finishedGroupOfItems.Invoke();
}

}  // namespace kitchen

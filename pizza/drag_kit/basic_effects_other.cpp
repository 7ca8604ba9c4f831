/*
 * Changes the look and the playability of its own object on request: alpha and fill of its image,
 * timed hiding, the drag item and its targets, animation, particles and parent. Where an effect
 * needs a component, it looks it up at the moment of the call and skips that part when it is
 * absent. Lasting effects do their first part at once and leave the rest to a coroutine. The fades
 * share `tmpImage` and `tmpColor`, so a fade started while another runs replaces the image and the
 * step that the running one uses.
 */
#include "pizza/drag_kit/basic_effects_other.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/image.h"
#include "pizza/drag_kit/item_drag_oven.h"
#include "pizza/frame/sound_manager_crust.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(BasicEffects_Other) {
  m.Method("Effect_Destroy", &BasicEffects_Other::Effect_Destroy);
  m.Method("Effect_JustEnableItemsTargets", &BasicEffects_Other::Effect_JustEnableItemsTargets);
  m.Method("Effect_EnableDragableItem", &BasicEffects_Other::Effect_EnableDragableItem);
  m.Method("Effect_PlayAnimation", &BasicEffects_Other::Effect_PlayAnimation);
  m.Method("Effect_StopAnimation", &BasicEffects_Other::Effect_StopAnimation);
  m.Method("IncreaseAnimatorCounter", &BasicEffects_Other::IncreaseAnimatorCounter);
  m.Method("Effect_SoftAppear", &BasicEffects_Other::Effect_SoftAppear);
  m.Method("Effect_SoftDisappear", &BasicEffects_Other::Effect_SoftDisappear);
  m.Method("Effect_FadeIn", &BasicEffects_Other::Effect_FadeIn);
  m.Method("Effect_FadeOut", &BasicEffects_Other::Effect_FadeOut);
  m.Method("Effect_FadeInByAmmount", &BasicEffects_Other::Effect_FadeInByAmmount);
  m.Method("Effect_FadeOutByAmmount", &BasicEffects_Other::Effect_FadeOutByAmmount);
  m.Method("Effect_HideImageForPeriodOfTime", &BasicEffects_Other::Effect_HideImageForPeriodOfTime);
  m.Method("Effect_HideChildrenForPeriodOfTime",
           &BasicEffects_Other::Effect_HideChildrenForPeriodOfTime);
  m.Method("Effect_NotDragableForPeriodOfTime",
           &BasicEffects_Other::Effect_NotDragableForPeriodOfTime);
  m.Method("Effect_StopEmitingParticles", &BasicEffects_Other::Effect_StopEmitingParticles);
  m.Method("Effect_FillImage", &BasicEffects_Other::Effect_FillImage);
  m.Method("Effect_SetCanvasAsParent", &BasicEffects_Other::Effect_SetCanvasAsParent);
  m.Method("PlaySound", &BasicEffects_Other::PlaySound);
  m.Method("StopSound", &BasicEffects_Other::StopSound);
}

void BasicEffects_Other::Effect_Destroy() {
  DestroyOwnObject();
}

// Resets the condition of every target in the item's list, so that finished targets can be played
// again. Empty entries and targets without a `TargetConditionBase_oven` are passed over.
void BasicEffects_Other::ReopenTargets() {
  auto* item = GetComponent<ItemDrag_oven>();
  if (!item) return;
  for (const Ref<Collider2D>& target : item->targets)
    if (target)
      if (auto* condition = target->GetComponent<TargetConditionBase_oven>())
        condition->TargetReset();
}

void BasicEffects_Other::Effect_JustEnableItemsTargets() {
  ReopenTargets();
}

// Switches the draggable flag, the collider and the physics body together. Switching on also
// clears the finished state and reopens the targets; switching off leaves both as they are.
// Without an item, only the collider and the body change.
void BasicEffects_Other::Effect_EnableDragableItem(bool enabled) {
  auto* item = GetComponent<ItemDrag_oven>();
  if (item) item->isDraggable = enabled;
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(enabled);
  if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = enabled;
  if (!enabled || !item) return;
  item->ItemReset();
  ReopenTargets();
}

void BasicEffects_Other::Effect_PlayAnimation(std::string animStateName) {
  PlayState(animStateName);
}

void BasicEffects_Other::Effect_StopAnimation() {
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void BasicEffects_Other::IncreaseAnimatorCounter() {
  IncreaseCounter();
}

void BasicEffects_Other::Effect_SoftAppear(float ammount) {
  SoftAppear(ammount);
}

void BasicEffects_Other::Effect_SoftDisappear(float ammount) {
  SoftDisappear(ammount);
}

// Keeps the image and the step for the fades; the step travels in the alpha of `tmpColor`. Callers
// must stop on false, because `tmpImage` is then empty.
bool BasicEffects_Other::TakeImage(float ammount) {
  tmpImage = Ref<Image>(GetComponent<Image>());
  tmpColor = Color(0, 0, 0, ammount);
  return static_cast<bool>(tmpImage);
}

// Fades from the alpha the image has now, without making it transparent first.
void BasicEffects_Other::Effect_FadeIn(float ammount) {
  if (!TakeImage(ammount)) return;
  gameObject()->SetActive(true);
  StartCoroutine(FadeIn());
}

// A hidden object is shown for the fade, and it stays active afterwards, only transparent.
void BasicEffects_Other::Effect_FadeOut(float ammount) {
  if (!TakeImage(ammount)) return;
  gameObject()->SetActive(true);
  StartCoroutine(FadeOut());
}

Sequence BasicEffects_Other::FadeIn() {
  co_await WaitForEndOfFrame{};
  while (tmpImage && tmpImage->color.a < 1) {
    tmpImage->color.a += tmpColor.a;
    co_await WaitForFixedUpdate{};
  }
}

Sequence BasicEffects_Other::FadeOut() {
  co_await WaitForEndOfFrame{};
  while (tmpImage && tmpImage->color.a > 0) {
    tmpImage->color.a -= tmpColor.a;
    co_await WaitForFixedUpdate{};
  }
}

// A single step without a limit: four calls with 0.3 on an opaque image give an alpha of 2.2.
void BasicEffects_Other::Effect_FadeInByAmmount(float ammount) {
  if (TakeImage(ammount)) tmpImage->color.a += tmpColor.a;
}

void BasicEffects_Other::Effect_FadeOutByAmmount(float ammount) {
  if (TakeImage(ammount)) tmpImage->color.a -= tmpColor.a;
}

// Only the image and the collider go off. The object stays active while `ShowImageAfter` waits.
void BasicEffects_Other::Effect_HideImageForPeriodOfTime(float time) {
  if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  StartCoroutine(ShowImageAfter(time));
}

Sequence BasicEffects_Other::ShowImageAfter(float time) {
  co_await WaitForSeconds{time};
  if (auto* image = GetComponent<Image>()) image->SetEnabled(true);
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
}

// Hides the images of the direct children; deeper ones and the object's own image stay visible.
// The object's own collider is off for the same time.
void BasicEffects_Other::Effect_HideChildrenForPeriodOfTime(float time) {
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (auto* image = gameObject()->GetChild(i)->GetComponent<Image>()) image->SetEnabled(false);
  StartCoroutine(ShowChildrenAfter(time));
}

Sequence BasicEffects_Other::ShowChildrenAfter(float time) {
  co_await WaitForSeconds{time};
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
  // The children are listed anew after the wait, so one added meanwhile gets its image switched on
  // too.
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (auto* image = gameObject()->GetChild(i)->GetComponent<Image>()) image->SetEnabled(true);
}

// Disables the item component itself and leaves `isDraggable` as it was.
void BasicEffects_Other::Effect_NotDragableForPeriodOfTime(float time) {
  if (auto* item = GetComponent<ItemDrag_oven>()) item->SetEnabled(false);
  StartCoroutine(DraggableAfter(time));
}

Sequence BasicEffects_Other::DraggableAfter(float time) {
  co_await WaitForSeconds{time};
  // An item finished meanwhile (its collider off) stays switched off.
  auto* collider = GetComponent<Collider2D>();
  // The collider stands for "not finished" here, so an object without one keeps its item switched
  // off as well.
  if (auto* item = GetComponent<ItemDrag_oven>(); item && collider && collider->enabled())
    item->SetEnabled(true);
}

void BasicEffects_Other::Effect_StopEmitingParticles(bool withChildren) {
  if (auto* particles = GetComponent<ParticleSystem>())
    particles->Stop(withChildren, ParticleSystemStopBehavior::StopEmitting);
}

// The step is handed to the coroutine as a copy, so unlike in the fades a later call does not
// change it.
void BasicEffects_Other::Effect_FillImage(float ammount) {
  tmpImage = Ref<Image>(GetComponent<Image>());
  if (tmpImage) StartCoroutine(Fill(ammount));
}

Sequence BasicEffects_Other::Fill(float ammount) {
  co_await WaitForEndOfFrame{};
  while (tmpImage && tmpImage->fillAmount < 1) {
    tmpImage->fillAmount += ammount;
    co_await WaitForFixedUpdate{};
  }
}

// Keeps the world position, so the object does not jump on the screen when its parent changes.
void BasicEffects_Other::Effect_SetCanvasAsParent() {
  if (SceneObject* canvas = SceneObject::Find("Canvas")) gameObject()->SetParent(canvas, true);
}

void BasicEffects_Other::PlaySound() {
  SoundManager_crust::Instance();
}

void BasicEffects_Other::StopSound() {
  SoundManager_crust::Instance();
}

}  // namespace pizza

/*
 * Runs a drag item from the grab to the finish and back to a playable state. `Initialize` records
 * the home pose and the borders that later drags and returns rely on. The pointer handlers move
 * the item, while the overridden hooks react to target contact with indicators, effects and the
 * progress bar. `ItemDone` closes the item and starts `CItemDone`, which raises `itemDone` after
 * the wait. `itemFinished` blocks further dragging until `ItemReset`, and `itemDoneCalled` covers
 * only the time up to that event.
 */
#include "pizza/drag_kit/item_drag_oven.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "pizza/drag_kit/basic_effects_other.h"

namespace pizza {

using namespace gb;

// `BackToStartPosition` and `CItemDone` are also started by these names through `Invoke` and
// `StartCoroutine`, so a renaming has to cover both places.
GB_DEFINE_CLASS(ItemDrag_oven) {
  m.Method("Initialize", &ItemDrag_oven::Initialize);
  m.Method("CallEndDrag", &ItemDrag_oven::CallEndDrag);
  m.Method("ItemDone", &ItemDrag_oven::ItemDone);
  m.Method("BackToStartPosition", &ItemDrag_oven::BackToStartPosition);
  m.Method("ItemReset", &ItemDrag_oven::ItemReset);
  m.Method("CItemDone", &ItemDrag_oven::CItemDone);
  GB_FIELD(goToTargetsPositionPosition);
  GB_FIELD(lockHorizontalMovement);
  GB_FIELD(lockVerticalMovement);
  GB_FIELD(waitBeforeItemDone);
  GB_FIELD(itemDoneCalled);
  GB_FIELD(itemFinished);
  GB_FIELD(isDragging);
  GB_FIELD(topLimit);
  GB_FIELD(botLimit);
  GB_FIELD(leftLimit);
  GB_FIELD(rightLimit);
  GB_FIELD(periodOfTime);
  GB_FIELD(ammount);
}

namespace {

BasicEffects_Other* Effects(SceneObject* o) {
  return o->GetComponent<BasicEffects_Other>();
}

// Gives null for a target of another kind; callers then leave out the pizza-specific part.
TargetConditionBase_oven* Condition(drag_kit::TargetCore& target) {
  return dynamic_cast<TargetConditionBase_oven*>(&target);
}

}  // namespace

void ItemDrag_oven::Initialize() {
  RecordStart();
  SetItemBorders();
}

// A border set beforehand wins over the one found by path. The positions are copied here, so a
// border moved later counts only after another call. A missing border leaves its side open, and
// only a missing top one is reported.
void ItemDrag_oven::SetItemBorders() {
  struct Border {
    Ref<Transform>& field;
    Vector3& position;
    const char* path;
  } borders[] = {{topLimitTransform, topLimit, "Canvas/TopLimit"},
                 {botLimitTransform, botLimit, "Canvas/BotLimit"},
                 {leftLimitTransform, leftLimit, "Canvas/LeftLimit"},
                 {rightLimitTransform, rightLimit, "Canvas/RightLimit"}};
  for (Border& b : borders) {
    if (!b.field)
      if (SceneObject* found = SceneObject::Find(b.path))
        b.field = Ref<Transform>(&found->transform());
    if (b.field)
      b.position = b.field->position();
    else if (&b.field == &topLimitTransform)
      Debug::LogWarning("There is no 'TopLimit' game object on the scene!");
  }
}

// Tests the transforms, not the copied positions, because a missing border must not limit
// anything. With the top at 300, a y of 500 becomes 300. Should the borders cross, the later line
// wins: bottom over top, right over left.
void ItemDrag_oven::ClampToBorders(Vector3& p) const {
  if (topLimitTransform) p.y = std::min(p.y, topLimit.y);
  if (botLimitTransform) p.y = std::max(p.y, botLimit.y);
  if (leftLimitTransform) p.x = std::max(p.x, leftLimit.x);
  if (rightLimitTransform) p.x = std::min(p.x, rightLimit.x);
}

void ItemDrag_oven::SetIndicator(const Ref<Collider2D>& target, bool shown) {
  if (!target) return;
  SceneObject* indicator = target->gameObject()->FindChild("Indicator");
  if (!indicator) {
    Debug::LogWarning("This target has no child named 'Indicator'... ");
    return;
  }
  indicator->SetActive(shown);
}

void ItemDrag_oven::DisableAllIndicators() {
  for (const Ref<Collider2D>& target : targets) SetIndicator(target, false);
}

// The drag is noted even when the item refuses to move, so that `CallEndDrag` can still let go of
// the event.
void ItemDrag_oven::OnBeginDrag(PointerEventData& eventData) {
  isDragging = true;
  currentEventData = &eventData;
  if (!isDraggable || itemFinished) return;
  ApplyGrabPose();
  lastFramePointerPos = PointerScreenPosition();
  // Targets with their collider off get no indicator, as they cannot be hit.
  for (const Ref<Collider2D>& target : targets)
    if (target && target->enabled()) SetIndicator(target, true);
  beginDragEvent.Invoke();
}

void ItemDrag_oven::OnDrag(PointerEventData& eventData) {
  Debug::Log("On drag");
  if (!isDraggable || itemFinished) return;
  tempVector = ScreenToWorld({eventData.position.x, eventData.position.y, 0});
  tempVector.z = 90;
  const Vector3 now = transform().position();
  // A locked axis takes the item's present coordinate. This comes before the borders, so they hold
  // for a locked axis too.
  if (lockHorizontalMovement) tempVector.x = now.x;
  if (lockVerticalMovement) tempVector.y = now.y;
  ClampToBorders(tempVector);
  MoveTowards(tempVector, 0);
}

void ItemDrag_oven::OnEndDrag(PointerEventData&) {
  EndDrag();
  currentEventData = nullptr;
}

// Shared by the lifted finger and `CallEndDrag`. A finished item leaves early because `ItemDone`
// has already raised `endDragEvent`.
void ItemDrag_oven::EndDrag() {
  isDragging = false;
  Debug::Log("OnEndDrag called");
  if (itemFinished) return;
  if (backToStartPosition) {
    // A return still waiting is dropped first, so ending twice in a row leads to one return.
    CancelInvoke("BackToStartPosition");
    Invoke("BackToStartPosition", 0.1f);
  }
  DisableAllIndicators();
  endDragEvent.Invoke();
}

void ItemDrag_oven::CallEndDrag() {
  EndDrag();
  // The finger's later moves no longer reach this item.
  if (currentEventData) currentEventData->pointerDrag = nullptr;
  currentEventData = nullptr;
}

void ItemDrag_oven::OnTargetContact(drag_kit::TargetCore& target) {
  if (TargetConditionBase_oven* condition = Condition(target)) condition->TargetEffects_Start();
  if (BasicEffects_Other* effects = Effects(gameObject())) effects->PlaySound();
}

void ItemDrag_oven::EnterTick(drag_kit::TargetCore& target) {
  // Only an item held by the finger ticks the target; one gliding home over it does not.
  if (isDragging) target.Tick(transform());
  // One target: the bar fills up; with more, 1 / count in whole numbers is 0.
  if (progressBar) StartCoroutine(FillProgressBarUpToAmmount(targets.size() == 1 ? 1.0f : 0.0f));
}

void ItemDrag_oven::AfterStepTick(drag_kit::TargetCore& target) {
  if (!progressBar) return;
  if (TargetConditionBase_oven* condition = Condition(target)) FillProgressBarByAmmount(*condition);
}

void ItemDrag_oven::OnContactEnd() {
  if (BasicEffects_Other* effects = Effects(gameObject())) effects->StopSound();
}

void ItemDrag_oven::OnTargetFinished() {
  Debug::Log("Target done");
  if (BasicEffects_Other* effects = Effects(gameObject())) effects->StopSound();
  // With one target needed, no other has to be pointed out any more, so all indicators go.
  // Otherwise only that of the target just finished is hidden.
  if (targetsToBeDone == 1)
    DisableAllIndicators();
  else if (currentTargetIndex >= 0 && currentTargetIndex < int(targets.size()))
    SetIndicator(targets[currentTargetIndex], false);
}

void ItemDrag_oven::FillProgressBarByAmmount(TargetConditionBase_oven& target) {
  if (auto* timed = target.GetComponent<TargetCondition_FinishAfterPeriodOfTime_oven>())
    periodOfTime = timed->periodOfTime;
  // Each step is the share of one fixed update in the time of all targets together. Three targets
  // of 2 seconds give a sixth of the fixed time step, so the bar is full after 6 seconds of
  // contact.
  ammount = Time::fixedDeltaTime() / (float(targets.size()) * periodOfTime);
  if (progressBar)
    progressBar->fillAmount = std::clamp(progressBar->fillAmount + ammount, 0.0f, 1.0f);
}

// Adds 0.02 per fixed update, so an empty bar needs about 50 of them. With `upTo` at 0 nothing
// changes.
Sequence ItemDrag_oven::FillProgressBarUpToAmmount(float upTo) {
  co_await WaitForEndOfFrame{};
  while (progressBar && progressBar->fillAmount < upTo && progressBar->fillAmount < 1) {
    progressBar->fillAmount = std::min(progressBar->fillAmount + 0.02f, 1.0f);
    co_await WaitForFixedUpdate{};
  }
}

// A return left over from an earlier drag is cancelled first, or it could pull the item away from
// its target. The end event is raised here, and `itemFinished` then keeps `EndDrag` from raising
// it again.
void ItemDrag_oven::ItemDone() {
  CancelInvoke("BackToStartPosition");
  itemDoneCalled = true;
  Debug::Log("Item is done: " + gameObject()->name());
  endDragEvent.Invoke();
  SwitchOff();
  itemFinished = true;
  if (checkMark) checkMark->SetActive(true);
  if (goToTargetsPositionPosition)
    GoToTargetPosition();
  else if (backToStartPosition)
    Invoke("BackToStartPosition", 0.06f);
  StartCoroutine("CItemDone");
}

Sequence ItemDrag_oven::CItemDone() {
  co_await WaitForSeconds{waitBeforeItemDone};
  // The flag falls only after the listeners have run, so `MayFinish` still says no while they do.
  itemDone.Invoke();
  itemDoneCalled = false;
}

void ItemDrag_oven::GoToTargetPosition() {
  if (currentTargetIndex < 0 || currentTargetIndex >= int(targets.size())) return;
  const Ref<Collider2D>& target = targets[currentTargetIndex];
  if (!target) return;
  // Reparenting keeps the world position; the item then slides to local zero, the origin of the
  // target.
  gameObject()->SetParent(target->gameObject(), true);
  LerpToTargetPos(Vector3(0, 0, 0));
}

void ItemDrag_oven::BackToStartPosition() {
  Debug::Log("uso u BackToStartPosition: ");
  // `startPos` is a local position, so the old parent must be back before the glide. Without a
  // recorded home the item stays where it is.
  if (startParent) gameObject()->SetParent(startParent.get(), true);
  UndoGrabPose();
  if (startPos != kNotRecorded) LerpToTargetPos(startPos);
}

void ItemDrag_oven::LerpToTargetPos(Vector3 localTargetPos) {
  GlideTo(localTargetPos);
}

TargetConditionBase_oven* ItemDrag_oven::GetCurrentTarget() {
  TargetConditionBase_oven* target =
      currentTarget ? dynamic_cast<TargetConditionBase_oven*>(currentTarget.get()) : nullptr;
  Debug::Log("current target " + (target ? target->gameObject()->name() : std::string("null")));
  return target;
}

// Makes the item itself playable again. The conditions of the targets are reopened separately, by
// `BasicEffects_Other`.
void ItemDrag_oven::ItemReset() {
  SwitchOn();
  itemFinished = false;
  if (progressBar) progressBar->fillAmount = 0;
  // An item without targets has no target parent to show.
  if (!targets.empty() && targets[0])
    if (SceneObject* parent = targets[0]->gameObject()->parent()) parent->SetActive(true);
}

}  // namespace pizza

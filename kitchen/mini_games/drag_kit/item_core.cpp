/*
 * Runs a drag item from grab to finish. A contact with a listed collider makes its TargetCore the
 * current target, listens for its done event and ticks it by its kind. When that event comes,
 * TargetDone counts the target, disconnects it and finishes the item once the count matches.
 * RecordStart has to run before the grab pose is undone or the item is sent home, since both read
 * the pose it stored.
 */
#include "kitchen/mini_games/drag_kit/item_core.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace drag_kit {

using namespace gb;

GB_DEFINE_CLASS(TargetCore) {
  GB_FIELD(countTarget);
}

GB_DEFINE_CLASS(ItemCore) {
  m.Method("GetCurrentTargetIndex", &ItemCore::GetCurrentTargetIndex);
  m.Method("DecreseTargetsToBeDone", &ItemCore::DecreseTargetsToBeDone);
  GB_FIELD(isDraggable);
  GB_FIELD(targetsToBeDone);
  GB_FIELD(lepring);
  GB_FIELD(draggingSpeed);
  GB_FIELD(backToStartPosition);
  GB_FIELD(scaleWhenGrabbed);
  GB_FIELD(scaleVector);
  GB_FIELD(resizeWhenGrabbed);
  GB_FIELD(resizeVector);
  GB_FIELD(rotateWenGrabbed);
  GB_FIELD(rotationVector);
  GB_FIELD(startPos);
  GB_FIELD(startScale);
  GB_FIELD(startDeltaSize);
  GB_FIELD(tempVector);
  GB_FIELD(targetMovePosition);
  GB_FIELD(onTargetPlace);
  GB_FIELD(lastFramePointerPos);
  GB_FIELD(currentPointerPos);
  GB_FIELD(currentTargetIndex);
  GB_FIELD(targetsDone);
}

Vector3 ItemCore::PointerScreenPosition() {
  if (Input::touchCount() > 0) {
    Vector2 p = Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return Input::mousePosition();
}

Vector3 ItemCore::ScreenToWorld(Vector3 screen) {
  Camera* camera = Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void ItemCore::DecreseTargetsToBeDone() {
  targetsToBeDone -= 1;
  // Needing 2 with 1 done, a call lowers the need to 1 and finishes the item here, without asking
  // MayFinish.
  if (targetsToBeDone == targetsDone) ItemDone();
}

void ItemCore::RecordStart() {
  startPos = transform().localPosition;
  startParent = Ref<SceneObject>(gameObject()->parent());
  startScale = transform().localScale;
  if (auto* rect = GetComponent<RectTransform>()) startDeltaSize = rect->sizeDelta();
  startRot = transform().rotation();
  targetsDone = 0;
}

void ItemCore::ApplyGrabPose() {
  if (scaleWhenGrabbed) transform().localScale = scaleVector;
  if (resizeWhenGrabbed)
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta(resizeVector);
  if (rotateWenGrabbed) transform().SetRotation(Quaternion::Euler(rotationVector));
}

void ItemCore::UndoGrabPose() {
  if (scaleWhenGrabbed) transform().localScale = startScale;
  if (resizeWhenGrabbed)
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta(startDeltaSize);
  if (rotateWenGrabbed) transform().SetRotation(startRot);
}

void ItemCore::MoveTowards(Vector3 point, float snapWithin) {
  targetMovePosition = point;
  if (!lepring) {
    transform().SetPosition(point);
    return;
  }
  // A speed of 15 with a 0.02 second step gives 0.2, so each call covers a fifth of the way that
  // is left.
  float fraction = draggingSpeed * Time::fixedDeltaTime() / 1.5f;
  transform().SetPosition(Vector3::Lerp(transform().position(), point, fraction));
  // The local position is measured against the world point, as the item has always done.
  if (snapWithin > 0 && Vector3::Distance(transform().localPosition, point) < snapWithin)
    transform().SetPosition(point);
}

void ItemCore::BackToStart() {
  // The parent comes first because startPos was measured in its space.
  gameObject()->SetParent(startParent.get(), true);
  UndoGrabPose();
  GlideTo(startPos);
}

SequenceHandle ItemCore::GlideTo(Vector3 localTarget) {
  // Only one glide may run, or two loops would pull the item towards different points.
  if (glide_.valid()) StopCoroutine(glide_);
  glide_ = StartCoroutine(Glide(localTarget));
  return glide_;
}

Sequence ItemCore::Glide(Vector3 localTarget) {
  co_await WaitForFixedUpdate{};
  co_await WaitForFixedUpdate{};
  while (true) {
    Transform& t = transform();
    // At 0.02 seconds the fraction is 0.4, so 100 units shrink to 60, then 36, and fall below 0.2
    // after 13 steps. Such steps only approach the end, so the snap below is what finishes the
    // loop.
    t.localPosition = Vector3::Lerp(t.localPosition, localTarget, Time::deltaTime() * 30 / 1.5f);
    if (Vector3::Distance(t.localPosition, localTarget) < 0.2f) {
      t.localPosition = localTarget;
      break;
    }
    co_await WaitForFixedUpdate{};
  }
  glide_ = {};
}

void ItemCore::OnTriggerEnter2D(Collider2D* other) {
  OnAnyContact();
  int index = -1;
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i].get() == other) {
      index = static_cast<int>(i);
      break;
    }
  // Other colliders leave the current target and its ticking untouched.
  if (index < 0) return;
  currentTargetIndex = index;
  auto* target = other->GetComponent<TargetCore>();
  currentTarget = Ref<TargetCore>(target);
  // currentTarget is null by now, so the end of this contact will not try to disconnect anything.
  if (!target) throw std::runtime_error("You are missing a TargetCondition component");
  // Must come before the tick: an on-enter target can finish in its first tick and raise the event
  // right there.
  target->event_TargetDone.AddListener(this, &ItemCore::TargetDone);
  OnTargetContact(*target);
  switch (target->TickKindValue()) {
    case kTickOnEnter:
      EnterTick(*target);
      break;
    case kTickOnStay:
      onTargetPlace = true;
      // Stops the sequence of an earlier target, so that only one ticks at a time.
      if (lastCoroutine.valid()) StopCoroutine(lastCoroutine);
      lastCoroutine = StartCoroutine(Stay(Ref<TargetCore>(target)));
      break;
    case kTickOnRub:
      onTargetPlace = true;
      if (lastCoroutine.valid()) StopCoroutine(lastCoroutine);
      lastCoroutine = StartCoroutine(Rub(Ref<TargetCore>(target)));
      break;
    // The target stays connected but gets no ticks from the item.
    default:
      Debug::Log("EffectTriggerEnum type not handeled");
  }
}

Sequence ItemCore::Stay(Ref<TargetCore> target) {
  while (onTargetPlace && target) {
    target->Tick(transform());
    // The tick can run listeners that destroy the target, so the reference is tested again.
    if (target) AfterStepTick(*target);
    co_await WaitForFixedUpdate{};
  }
}

Sequence ItemCore::Rub(Ref<TargetCore> target) {
  while (onTargetPlace && target) {
    currentPointerPos = PointerScreenPosition();
    // The distance is squared: a move of 1 passes, while 0.5 gives 0.25 and does not. The position
    // is stored after every step, so movements too small to pass do not add up.
    if ((currentPointerPos - lastFramePointerPos).sqrMagnitude() > 0.5f) {
      target->Tick(transform());
      if (target) AfterStepTick(*target);
    }
    lastFramePointerPos = currentPointerPos;
    co_await WaitForFixedUpdate{};
  }
}

void ItemCore::OnTriggerExit2D(Collider2D* other) {
  OnContactEnd();
  if (currentTargetIndex < 0 || currentTargetIndex >= static_cast<int>(targets.size())) return;
  // Only leaving the current target disconnects. A target that has finished is no longer current,
  // so it gets no ContactEnded when the item moves off.
  if (targets[currentTargetIndex].get() != other || !currentTarget) return;
  currentTarget->ContactEnded();
  DisconnectFromTarget();
}

void ItemCore::DisconnectFromTarget() {
  onTargetPlace = false;
  if (lastCoroutine.valid()) StopCoroutine(lastCoroutine);
  lastCoroutine = SequenceHandle{};
  // Contact adds the listener each time, so it is removed here; left in place, a second visit
  // would count the target twice.
  if (currentTarget) currentTarget->event_TargetDone.RemoveListener(this, &ItemCore::TargetDone);
  currentTarget = nullptr;
}

void ItemCore::TargetDone() {
  OnTargetFinished();
  // Has to be read before disconnecting, which clears currentTarget.
  if (currentTarget && currentTarget->countTarget) targetsDone += 1;
  DisconnectFromTarget();
  // Disconnecting first means that ItemDone starts with no sequence running and no target
  // attached.
  if (targetsDone == targetsToBeDone && MayFinish()) ItemDone();
}

void ItemCore::SwitchOff() {
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = false;
  isDraggable = false;
}

void ItemCore::SwitchOn() {
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
  if (auto* body = GetComponent<Rigidbody2D>()) body->simulated = true;
  isDraggable = true;
  // Only the count starts over: targetsToBeDone keeps earlier decreases, and finished targets are
  // not reopened here.
  targetsDone = 0;
}

void ItemCore::RaiseItemDoneAfter(float seconds) {
  StartCoroutine(ItemDoneLater(seconds));
}

Sequence ItemCore::ItemDoneLater(float seconds) {
  co_await WaitForSeconds{seconds};
  itemDone.Invoke();
}

}  // namespace drag_kit

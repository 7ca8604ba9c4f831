/*
 * Lets the player drag a spoon that picks up an item in the dish and carries it to a target.
 * OnBeginDrag moves the spoon under a holder and starts repeated TestTarget calls, while Update
 * makes it follow the pointer. When a target is near, SnapToTarget moves the item and switches
 * bEmpty, which decides whether the next snap picks up or delivers. Releasing the spoon starts
 * MoveBack to where the drag began. bIskoriscen blocks grabs and target tests during a snap, and
 * bMovingBack blocks grabs during the flight home.
 */
#include "chinese_food/frame/spoon.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/target_search.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(Spoon) {
  m.Method("TestTarget", &Spoon::TestTarget);
  m.Method("StartMoveBack", &Spoon::StartMoveBack);
  m.Method("SnapToTarget", &Spoon::SnapToTarget);
  m.Method("MoveBack", &Spoon::MoveBack);
  GB_FIELD(StartPosition);
  GB_FIELD(bIskoriscen);
  GB_FIELD(bDrag);
  GB_FIELD(testDistance);
  GB_FIELD(childIndex);
  GB_FIELD(bInDish);
  GB_FIELD(bEmpty);
  GB_FIELD(snapSpeed);
  GB_FIELD(bMovingBack);
}

namespace {

Transform* FindHolder(const char* name) {
  SceneObject* o = SceneObject::Find(name);
  return o ? &o->transform() : nullptr;
}

}  // namespace

void Spoon::Awake() {
  StartCoroutine(TakeStartPose());
}

Sequence Spoon::TakeStartPose() {
  co_await WaitForSeconds{0.1f};
  DragItemParent = FindHolder("ActiveItemHolder");
  DragItemParent2 = FindHolder("ActiveItemHolderDish");
  StartPosition = transform().position();
  ParentOld = transform().parent();
  childIndex = transform().GetSiblingIndex();
  bIskoriscen = false;
  if (!TestPoint) TestPoint = transform().Find("TestPoint");
  if (DishTopLeft) TL = DishTopLeft->position();
  if (DishBottomRight) BR = DishBottomRight->position();
  PrevPos = transform().position();
}

void Spoon::Update() {
  if (!bDrag) return;
  Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  Vector3 pos = transform().position();
  Vector3 target = DragPointer::World(10) + diffPos;
  target = ClampToMovementLimits(target, pos, TestTopMovementLimit.get(), TopMovementLimit.get(),
                                 TestBotMovementLimit.get(), BotMovementLimit.get());
  // Inside the dish the bottom and sides act as walls while the top stays open, so the spoon
  // leaves upwards.
  if (bInDish) {
    if (target.y < BR.y) target.y = BR.y;
    if (target.x < TL.x) {
      target.x = TL.x;
    } else if (target.x > BR.x) {
      target.x = BR.x;
    }
  }
  bool inside = BR.y <= target.y && target.y < TL.y && TL.x <= target.x && target.x <= BR.x;
  if (inside && !bInDish) {
    // Only from above: a spoon slid in from the side stays outside.
    if (PrevPos.y > TL.y && TL.x < PrevPos.x && PrevPos.x < BR.x) {
      transform().SetParent(DragItemParent2.get(), true);
      bInDish = true;
    }
  } else if (!inside && bInDish) {
    transform().SetParent(DragItemParent.get(), true);
    bInDish = false;
  }
  // Covers a share of the remaining distance: at 0.02 s per frame, a fifth. The spoon therefore
  // lags behind the pointer, and PrevPos keeps where it really was for the next entry test.
  transform().SetPosition(Vector3::Lerp(pos, target, 10 * Time::deltaTime()));
  PrevPos = transform().position();
}

void Spoon::TestTarget() {
  // An empty spoon can pick up just inside the dish; a loaded one may deliver anywhere.
  if (bIskoriscen || (bEmpty && !bInDish)) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  int index = NearestTargetIndex(test, TargetPoint, testDistance, false);
  if (index >= 0)
    StartCoroutine("SnapToTarget", Ref<SceneObject>(TargetPoint[index]->gameObject()));
}

Sequence Spoon::SnapToTarget(SceneObject* targetObject) {
  // Held as a Ref because the object may be destroyed during the waits below.
  Ref<Transform> target = targetObject ? &targetObject->transform() : nullptr;
  co_await WaitForEndOfFrame{};
  bIskoriscen = true;
  if (!target) co_return;
  if (bEmpty) {
    activeItem = target.get();
    target->SetParent(&transform(), true);
    // Without its body and collider the item is no longer moved by physics and can follow the
    // spoon.
    if (auto* rb = target->gameObject()->GetComponent<Rigidbody2D>()) Destroy(rb);
    if (auto* col = target->gameObject()->GetComponent<CircleCollider2D>()) Destroy(col);
    float t = 0;
    while (t < 1) {
      t += 3 * Time::fixedDeltaTime();
      if (!target) co_return;
      // TestPoint is read again on each step, since the spoon may still be moving with the
      // pointer.
      target->SetPosition(
          Vector3::Lerp(target->position(), Checked(TestPoint.get(), "TestPoint")->position(), t));
      co_await WaitForFixedUpdate{};
    }
    FrameCalls::SendToMainCamera("NextPhase", target->gameObject()->name(), false);
    // bIskoriscen stays set through this pause, so TestTarget cannot start a delivery right after
    // the pickup.
    co_await WaitForSeconds{0.5f};
    bEmpty = false;
    bIskoriscen = false;
    // The search distance is wider for delivering, 1, than for picking up, 0.25.
    testDistance = 1;
  } else {
    float t = 0;
    Ref<Transform> item = activeItem;
    // Taken off the spoon first, so the item flies to the target without following the spoon's own
    // movement.
    if (item) item->SetParent(transform().parent(), true);
    while (t < 1) {
      t += snapSpeed * Time::deltaTime();
      if (!item || !target) co_return;
      item->SetPosition(Vector3::Lerp(item->position(), target->position(), t));
      co_await WaitForEndOfFrame{};
    }
    if (item) item->SetParent(target.get(), true);
    activeItem = nullptr;
    FrameCalls::SendToMainCamera("NextPhase", std::string("EndDrag"), false);
    co_await WaitForSeconds{0.5f};
    bEmpty = true;
    bIskoriscen = false;
    testDistance = 0.25f;
  }
}

void Spoon::OnBeginDrag(PointerEventData&) {
  if (bIskoriscen || bMovingBack) return;
  StopAllCoroutines();
  if (bIskoriscen || bDrag) return;
  bDrag = true;
  // Recorded anew at each grab, so MoveBack returns to this spot.
  StartPosition = transform().position();
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  // StopAllCoroutines above can end TakeStartPose before its 0.1 s wait is over, so the holder and
  // home parent are filled in here if missing.
  if (!DragItemParent) DragItemParent = FindHolder("ActiveItemHolder");
  if (!ParentOld) {
    ParentOld = transform().parent();
    childIndex = transform().GetSiblingIndex();
  }
  if (DragItemParent) {
    Transform* parent = transform().parent();
    DragItemParent->SetPosition(parent ? parent->position() : Vector3::zero());
    transform().SetParent(DragItemParent.get(), true);
  }
  // Clears earlier timers so that one repeating test runs per drag.
  CancelInvoke();
  InvokeRepeating("TestTarget", 0.1f, 0.1f);
  TestTarget();
}

void Spoon::OnDrag(PointerEventData&) {}

void Spoon::OnEndDrag(PointerEventData&) {
  if (!bDrag) return;
  bDrag = false;
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
}

void Spoon::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag && !bIskoriscen,
                [this] { EndDragAndFlyHome(*this, bDrag); });
}

void Spoon::StartMoveBack() {
  StopAllCoroutines();
  // A flight home cut off here starts again from where the spoon is.
  bMovingBack = false;
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
}

Sequence Spoon::MoveBack() {
  if (bMovingBack) co_return;
  bMovingBack = true;
  co_await WaitForEndOfFrame{};
  float t = 0;
  Vector3 p = transform().position();
  while (t < 1) {
    // Two units per second make the flight last about half a second, at even speed because p stays
    // fixed.
    t += 2 * Time::fixedDeltaTime();
    transform().SetPosition(Vector3::Lerp(p, StartPosition, t));
    co_await WaitForFixedUpdate{};
  }
  // The parent has to be restored before the sibling index, which counts among that parent's
  // children.
  transform().SetParent(ParentOld.get(), true);
  transform().SetSiblingIndex(childIndex);
  transform().SetPosition(StartPosition);
  bMovingBack = false;
}

}  // namespace wok

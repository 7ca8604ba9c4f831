/*
 * Lets an item follow the pointer and then either snaps it to a target or flies it home.
 * OnBeginDrag stores the start place and the grab offset, Update moves the item, and TestTarget
 * looks for a target, repeatedly during the drag or once on release. A hit starts SnapToTarget,
 * which runs the script found for animationType; a miss on release starts MoveBack. The flags
 * bDrag, bIskoriscen and bMovingBack decide which of these steps may begin.
 */
#include "chinese_food/frame/drag_item.h"

#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_snap_table.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/target_search.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(DragItem) {
  m.Method("TestTarget", &DragItem::TestTarget);
  m.Method("StartMoveBack", &DragItem::StartMoveBack);
  m.Method("AnimationFinished", &DragItem::AnimationFinished);
  m.Method("CutDough", &DragItem::CutDough);
  m.Method("PitcherFillWater", &DragItem::PitcherFillWater);
  m.Method("MoveBack", &DragItem::MoveBack);
  m.Method("HideShadow", &DragItem::HideShadow);
  m.Method("ShowShadow", &DragItem::ShowShadow);
  m.Method("SnapToTarget", &DragItem::SnapToTarget);
  GB_FIELD(OneItemEnabledNo);
  GB_FIELD(ItemNo);
  GB_FIELD(animationType);
  GB_FIELD(targetPointIndex);
  GB_FIELD(testDistance);
  GB_FIELD(bTestOnlyOnEndDrag);
  GB_FIELD(bOnlyEmptyTargetPoints);
  GB_FIELD(StartPosition);
  GB_FIELD(bDrag);
  GB_FIELD(bIskoriscen);
  GB_FIELD(bMovingBack);
  GB_FIELD(bShowShadow);
}

namespace {

// Leaves z out, so a difference in depth does not count as distance still to travel.
float PlaneDistance(Vector3 a, Vector3 b) {
  return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y));
}

}  // namespace

void DragItem::Start() {
  StartCoroutine(CStart());
}

Sequence DragItem::CStart() {
  co_await WaitForSeconds{0.1f};
  if (SceneObject* holder = SceneObject::Find("ActiveItemHolder"))
    DragItemParent = &holder->transform();
  StartPosition = transform().position();
  ParentOld = transform().parent();
  bIskoriscen = false;
  if (!TestPoint) TestPoint = transform().Find("TestPoint");
}

void DragItem::OnBeginDrag(PointerEventData& eventData) {
  if (bIskoriscen || bMovingBack) return;
  StopAllCoroutines();
  pointerEventData = eventData;
  // A negative number frees all items. Otherwise the numbers must match: with 2 enabled, item 2
  // can be dragged and item 3 cannot.
  if (!(OneItemEnabledNo < 0 || OneItemEnabledNo == ItemNo)) {
    bDrag = false;
    return;
  }
  if (bIskoriscen || bDrag) return;
  bDrag = true;
  StartPosition = transform().position();
  // Keeps the grabbed spot under the finger; without the offset the item's origin would move to
  // the pointer.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  // A drag begun within the first 0.1 s stops CStart, so the holder and the old parent may still
  // be unset.
  if (!DragItemParent) {
    if (SceneObject* holder = SceneObject::Find("ActiveItemHolder"))
      DragItemParent = &holder->transform();
  }
  // Has to come before the change of parent, or MoveBack would later return the item to the
  // holder.
  if (!ParentOld) ParentOld = transform().parent();
  transform().SetParent(DragItemParent.get(), true);
  if (!bTestOnlyOnEndDrag) {
    CancelInvoke();
    RestartTargetTest();
  }
  if (animationType == "FortuneCookieChocolate" || animationType == "BSTop")
    FrameCalls::PlaySound("PlugInSound");
}

void DragItem::OnDrag(PointerEventData&) {}

void DragItem::OnEndDrag(PointerEventData&) {
  // A snap that has already cleared bDrag ends here, so the release does not pull the item home
  // again.
  if (!bDrag) return;
  bDrag = false;
  // Items tested only on release get their one test now, and TestTarget sends them home on a miss.
  // The others were tested during the drag and just fly back.
  if (bTestOnlyOnEndDrag && !bIskoriscen) {
    TestTarget();
  } else {
    StartMoveBack();
  }
}

void DragItem::Update() {
  if (!bDrag) return;
  Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  Vector3 target = DragPointer::World(10) + diffPos;
  Vector3 pos = transform().position();
  target = ClampToMovementLimits(target, pos, TestTopMovementLimit.get(), TopMovementLimit.get(),
                                 TestBotMovementLimit.get(), BotMovementLimit.get());
  float dt = Time::deltaTime();
  // Far away the speed is fixed at 10 units per second, nearby the item eases in. At distance 5
  // and 60 frames per second that is about 0.17 a frame, where easing alone would leap 0.67.
  if (PlaneDistance(pos, target) > 1) {
    transform().SetPosition(Vector3::MoveTowards(pos, target, 10 * dt));
  } else {
    transform().SetPosition(Vector3::Lerp(pos, target, 8 * dt));
  }
}

void DragItem::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag && !bIskoriscen,
                [this] { EndDragAndFlyHome(*this, bDrag); });
}

void DragItem::TestTarget() {
  if (bIskoriscen) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  int index = NearestTargetIndex(test, TargetPoint, testDistance, bOnlyEmptyTargetPoints);
  // Stored even when negative, so that CutDough can tell a miss from a hit.
  targetPointIndex = index;
  if (index >= 0) {
    StartCoroutine("SnapToTarget", Ref<SceneObject>(TargetPoint[index]->gameObject()));
  } else if (bTestOnlyOnEndDrag) {
    // A miss during the drag needs no action, because the next test follows 0.1 s later.
    StartCoroutine("MoveBack");
  }
}

void DragItem::RestartTargetTest() {
  // At once, then every 0.1 s.
  CancelInvoke("TestTarget");
  InvokeRepeating("TestTarget", 0.1f, 0.1f);
  TestTarget();
}

void DragItem::StartMoveBack() {
  // The repeating test must stop first, or the item could snap to a target on its way home.
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
}

void DragItem::AnimationFinished() {
  // Stopping a flight already under way would leave bMovingBack set, and the item could then no
  // longer be dragged.
  if (bMovingBack) return;
  StopAllCoroutines();
  StartMoveBack();
}

void DragItem::CutDough() {
  // A cutter that never snapped, or a scene without the dough controller, cuts nothing.
  if (targetPointIndex < 0 || targetPointIndex >= static_cast<int>(TargetPoint.size())) return;
  Transform* target = TargetPoint[targetPointIndex].get();
  SceneObject* cam = FrameCalls::MainCamera();
  auto* scene = cam ? cam->GetComponent<FortuneCookieStretchAndCutDough>() : nullptr;
  if (!scene || !target) return;
  scene->CutDough(target);
  StartMoveBack();
}

void DragItem::PitcherFillWater() {}

bool DragItem::StillDragging() const {
  // Asks about the pointer that began the drag, so another finger on the screen does not count.
  return Input::IsPointerDown(pointerEventData.pointerId);
}

Sequence DragItem::MoveBack() {
  // A second request during the flight ends at once, so two flights never pull at the same item.
  if (bMovingBack) co_return;
  bMovingBack = true;
  if (animationType == "PitcherFillWater" && Shadow) bShowShadow = true;
  co_await WaitForEndOfFrame{};
  float t = 0;
  Vector3 p = transform().position();
  while (t < 1) {
    // The flight takes half a second: at a fixed step of 0.02 s, t grows by 0.04 and reaches 1
    // after 25 steps.
    t += 2 * Time::fixedDeltaTime();
    transform().SetPosition(Vector3::Lerp(p, StartPosition, t));
    co_await WaitForFixedUpdate{};
    if (bShowShadow && t > 0.8f) {
      co_await WaitForEndOfFrame{};
      // Fades the shadow in over the last fifth of the flight: t = 0.9 gives 0.1 * 5 = 0.5.
      if (Shadow) Shadow->color = Color(1, 1, 1, (t - 0.8f) * 5);
    }
  }
  transform().SetParent(ParentOld.get(), true);
  // Set after the change of parent, so the item ends exactly at its start place. Only then does
  // the flag allow a new drag.
  transform().SetPosition(StartPosition);
  bMovingBack = false;
}

Sequence DragItem::HideShadow() {
  if (!Shadow) co_return;
  // Alpha falls by 10 per second, so the shadow is gone in about 0.1 s; ShowShadow takes twice as
  // long.
  float a = 1 - 10 * Time::deltaTime();
  Shadow->color = Color(1, 1, 1, a);
  while (a > 0) {
    co_await WaitForEndOfFrame{};
    a -= 10 * Time::deltaTime();
    if (Shadow) Shadow->color = Color(1, 1, 1, a);
  }
}

Sequence DragItem::ShowShadow() {
  if (!Shadow) co_return;
  float a = 5 * Time::deltaTime();
  Shadow->color = Color(1, 1, 1, a);
  while (a < 1) {
    co_await WaitForEndOfFrame{};
    a += 5 * Time::deltaTime();
    if (Shadow) Shadow->color = Color(1, 1, 1, a);
  }
}

Sequence DragItem::SnapToTarget(SceneObject* targetObject) {
  Ref<Transform> target = targetObject ? &targetObject->transform() : nullptr;
  // For the types without an exemption, the drag and the repeating test end before the first wait.
  // Otherwise a release could send the item home, or a further test could start a second snap.
  if (!DragSnapTable::SkipsCommonStart(animationType)) {
    // Zero is not negative, so it blocks every item except those numbered 0.
    OneItemEnabledNo = 0;
    bDrag = false;
    CancelInvoke("TestTarget");
  }
  co_await WaitForEndOfFrame{};
  // The row depends on the type and also on whether the item has an animator. With no row, script
  // or target the snap ends after the common start.
  const DragSnapRow* row = DragSnapTable::Find(animationType, static_cast<bool>(animator));
  if (!row || !row->script || !target) co_return;
  co_await StartCoroutine(row->script(this, target.get()));
}

Sequence DragItem::SnapMove(Transform* targetT, float k, bool withOffset) {
  Ref<Transform> target = targetT;
  Vector3 p = transform().position();
  Vector3 offset;
  // Brings TestPoint to the target instead of the item's origin. If TestPoint lies 1 below the
  // origin, the offset is 1 upwards and the item stops that much above the target.
  if (withOffset) offset = p - Checked(TestPoint.get(), "TestPoint")->position();
  float t = 0;
  while (t < 1) {
    // k is the share of the way per second, so 2 takes half a second. The target is read at each
    // step and may move meanwhile.
    t += k * Time::fixedDeltaTime();
    if (!target) co_return;
    transform().SetPosition(Vector3::Lerp(p, target->position() + offset, t));
    co_await WaitForFixedUpdate{};
  }
}

Sequence DragItem::SnapMoveScaling(Transform* targetT, float k, Vector3 scaleTo) {
  // The tray: position and local scale share one t, from their values at the start.
  Ref<Transform> target = targetT;
  Vector3 p = transform().position();
  Vector3 s = transform().localScale;
  float t = 0;
  while (t < 1) {
    t += k * Time::fixedDeltaTime();
    if (!target) co_return;
    transform().SetPosition(Vector3::Lerp(p, target->position(), t));
    transform().localScale = Vector3::Lerp(s, scaleTo, t);
    co_await WaitForFixedUpdate{};
  }
}

Sequence DragItem::SnapMoveScalingToCurrent(Transform* targetT, float k, bool withOffset,
                                            Vector3 scaleTo) {
  // The steamer top: the scale eases from its current value at each step.
  Ref<Transform> target = targetT;
  Vector3 p = transform().position();
  Vector3 offset;
  if (withOffset) offset = p - Checked(TestPoint.get(), "TestPoint")->position();
  float t = 0;
  while (t < 1) {
    t += k * Time::fixedDeltaTime();
    if (!target) co_return;
    transform().SetPosition(Vector3::Lerp(p, target->position() + offset, t));
    // The scale therefore runs ahead of the position: with t at 0.25, 0.5, 0.75 and 1, a scale
    // going from 1 to 0 reads 0.75, 0.375, 0.09 and 0.
    transform().localScale = Vector3::Lerp(transform().localScale, scaleTo, t);
    co_await WaitForFixedUpdate{};
  }
}

// The sign of dx picks the side. The closing pause is part of the sequence, so a script that
// awaits it goes on 0.3 s after the flight.
Sequence DragItem::FlyOff(float dx) {
  Vector3 start = transform().position();
  Vector3 end = start + Vector3(dx, 0, 0);
  co_await StartCoroutine(
      ArcMove::Move(&transform(), start, end, Vector3(0, 2, 0), 1, ArcMove::Clock::PhysicsStep));
  co_await WaitForSeconds{0.3f};
}

// Holds up a waiting script for as long as the game is paused, and returns at once when it is not.
Sequence DragItem::Hold() {
  while (GlobalVariables_wok::bPauseGame) co_await WaitForEndOfFrame{};
}

void DragItem::AnimatorOn() {
  if (animator) animator->SetEnabled(true);
}

void DragItem::PlayAnimation(const std::string& state, bool fromStart) {
  if (!animator) return;
  if (fromStart) {
    // Time 0 asks for the state from its beginning, while the plain call leaves the time to the
    // animator.
    animator->Play(state, -1, 0);
  } else {
    animator->Play(state);
  }
}

void DragItem::SendToScene(const std::string& method, const MethodArg& arg) {
  FrameCalls::SendToMainCamera(method, arg, false);
}

}  // namespace wok

/*
 * Carries a piece of dough from its start pose to a free place, or home again. During a drag
 * `TestTarget` looks for the nearest place in reach and hands it to `SnapToTarget`, which ends the
 * drag, flies the piece there and reports the step. `MoveBack` is the other way out and restores
 * the parent taken at the start. Scales, limits and the reported step come from `kind()`, so a
 * derived piece changes those and shares the coroutines.
 */
#include "chinese_food/frame/raw_dough_cut.h"

#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/target_search.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(RawDoughCut) {
  m.Method("SetFryerStartPostionAndScale", &RawDoughCut::SetFryerStartPostionAndScale);
  m.Method("TestTarget", &RawDoughCut::TestTarget);
  m.Method("SnapToTarget", &RawDoughCut::SnapToTarget);
  m.Method("MoveBack", &RawDoughCut::MoveBack);
  GB_FIELD(bEnabled);
  GB_FIELD(StartPosition);
  GB_FIELD(StartScale);
  GB_FIELD(DragScale);
  GB_FIELD(EndScale);
  GB_FIELD(bDrag);
  GB_FIELD(bIskoriscen);
  GB_FIELD(testDistance);
  GB_FIELD(scaleFactor);
  GB_FIELD(bMovingBack);
}

const RawDoughCut::Kind& RawDoughCut::kind() const {
  // Built once and shared by the pieces. It holds the address of the switch, not its value, so
  // `Enabled()` sees later changes.
  static const Kind dough{&bEnabled,
                          "DoughMovementLimit",
                          true,
                          Vector3(1.6f, 1, 1),
                          Vector3(1.2f, 0.75f, 1),
                          Vector3(1, 0.85f, 1),
                          "Dough"};
  return dough;
}

void RawDoughCut::Awake() {
  StartCoroutine(TakeStartPose());
}

Sequence RawDoughCut::TakeStartPose() {
  co_await WaitForSeconds{0.1f};
  RememberHome();
  DragScale = kind().dragScale;
  EndScale = kind().endScale;
  // The scale to fly home to is that of the holder's parent: 0.8 on a board scaled to 0.8, or one
  // without such a parent.
  Transform* holder = ParentOld ? ParentOld->parent() : nullptr;
  StartScale = holder ? holder->localScale : Vector3::one();
  TestPoint = &transform();
}

// Makes the current pose the new home. With a `scaleFactor` of 1.2 the end scale (1, 0.85, 1)
// becomes (1.2, 1.02, 1.2).
void RawDoughCut::SetFryerStartPostionAndScale() {
  StartScale = transform().localScale;
  DragScale = StartScale * scaleFactor;
  EndScale = kind().fryerEndScale * scaleFactor;
  StartPosition = transform().position();
}

FollowFingerDrag::MovementLimits RawDoughCut::Limits() {
  if (!TopMovementLimit) {
    if (SceneObject* limit = SceneObject::Find(kind().topLimitName))
      TopMovementLimit = &limit->transform();
  }
  if (!TestTopMovementLimit) TestTopMovementLimit = &transform();
  MovementLimits limits = FollowFingerDrag::Limits();
  if (!kind().bottomLimit) limits.testBottom = limits.bottom = nullptr;
  return limits;
}

void RawDoughCut::TestTarget() {
  if (!Enabled() || bIskoriscen) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  int index = NearestTargetIndex(test, TargetPoint, testDistance, true);
  if (index >= 0)
    StartCoroutine("SnapToTarget", Ref<SceneObject>(TargetPoint[index]->gameObject()));
}

Sequence RawDoughCut::SnapToTarget(SceneObject* placeObject) {
  Ref<Transform> place = placeObject ? &placeObject->transform() : nullptr;
  // Set before the first wait, so that a further `TestTarget` call cannot start a second flight.
  bIskoriscen = true;
  bDrag = false;
  CancelInvoke("TestTarget");
  co_await WaitForEndOfFrame{};
  float t = 0;
  Vector3 p = transform().position();
  while (t < 1) {
    // With physics steps of 0.02 s, t grows by 0.1, so the flight takes about ten steps.
    t += 5 * Time::fixedDeltaTime();
    if (!place) co_return;
    // The place's position is read again in every step, so a moving place is followed.
    transform().SetPosition(Vector3::Lerp(p, place->position(), t));
    transform().localScale = Vector3::Lerp(DragScale, EndScale, t);
    co_await WaitForFixedUpdate{};
  }
  co_await WaitForSeconds{0.1f};
  FrameCalls::SendToMainCamera("NextPhase", std::string(kind().settledStep), false);
  if (place) transform().SetParent(place.get(), true);
  SetEnabled(false);
}

Sequence RawDoughCut::MoveBack() {
  CancelInvoke("TestTarget");
  bMovingBack = true;
  float t = 0;
  Vector3 p = transform().position();
  Vector3 s = transform().localScale;
  while (t < 1) {
    t = FlyHomeStep(transform(), t, 1.5f, p, s, StartPosition, StartScale);
    co_await WaitForEndOfFrame{};
  }
  bMovingBack = false;
  transform().SetParent(ParentOld.get(), true);
  // Back under its holder the piece gets the board's scale from above: local scale one on a 0.8
  // board looks like the 0.8 the flight ended with.
  transform().localScale = Vector3::one();
  co_await WaitForFixedUpdate{};
}

}  // namespace wok

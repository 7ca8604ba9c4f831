/*
 * Carries one cookie from its tray to the work spot, through its folding and home again. A drag
 * that comes near a target starts the snap, which clears the shared bEnabled and so holds back
 * every cookie. The message paper then calls AddedMessage, which fades in the closed cookie and
 * lets a tap start the fold. The fold marks this cookie as used, reports to the main camera, sets
 * bEnabled again and starts the flight home. The steps are coroutines that hand over to one
 * another, so the flags have to change in the order written.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_drag.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/target_search.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

// SnapToTarget, CChangeImage, CChangeShape and MoveBack are started below by these same strings,
// so a method that is renamed has to change in both places.
GB_DEFINE_CLASS(FortuneCookieDrag) {
  GB_FIELD(bEnabled);
  GB_FIELD(bShowTut);
  GB_FIELD(StartPosition);
  GB_FIELD(StartScale);
  GB_FIELD(DragScale);
  GB_FIELD(EndScale);
  GB_FIELD(bDrag);
  GB_FIELD(bStretchDough);
  GB_FIELD(x);
  GB_FIELD(y);
  GB_FIELD(diffPos);
  GB_FIELD(bIskoriscen);
  GB_FIELD(targetPointIndex);
  GB_FIELD(testDistance);
  GB_FIELD(scaleFactor);
  GB_FIELD(bShapeCookie);
  GB_FIELD(shapeNo);
  GB_FIELD(bMovingBack);
  GB_FIELD(appFoucs);
  m.Method("SetColor", &FortuneCookieDrag::SetColor);
  m.Method("AddedMessage", &FortuneCookieDrag::AddedMessage);
  m.Method("TestTarget", &FortuneCookieDrag::TestTarget);
  m.Method("SnapToTarget", &FortuneCookieDrag::SnapToTarget);
  m.Method("CChangeImage", &FortuneCookieDrag::CChangeImage);
  m.Method("CChangeShape", &FortuneCookieDrag::CChangeShape);
  m.Method("MoveBack", &FortuneCookieDrag::MoveBack);
}

void FortuneCookieDrag::Awake() {
  StartCoroutine(TakeStartPose());
}

Sequence FortuneCookieDrag::TakeStartPose() {
  // The home pose is read 0.1 s after Awake, so a position or scale set within that time still
  // counts as the start.
  co_await WaitForSeconds{0.1f};
  RememberHome();
  StartScale = transform().localScale;
  DragScale = Vector3(1.3f, 1.3f, 1);
  EndScale = Vector3(1.3f, 1.3f, 1);
  TestPoint = &transform();
  // A limit that is already assigned is kept; the search by name serves only as a fallback.
  if (!TopMovementLimit)
    if (SceneObject* top = SceneObject::Find("TopMovementLimit"))
      TopMovementLimit = &top->transform();
}

// Gives null for an index past the last child, so the fades can run on a cookie with fewer
// pictures. The index must not be negative.
Image* FortuneCookieDrag::ChildImage(int i) const {
  if (i >= transform().childCount()) return nullptr;
  return transform().GetChild(i)->gameObject()->GetComponent<Image>();
}

void FortuneCookieDrag::SetColor(float r, float g, float b, float a) {
  for (int i = 0; i < transform().childCount(); ++i) {
    SceneObject* child = transform().GetChild(i)->gameObject();
    if (!child->CompareTag("ScrollMenuColor")) continue;
    if (auto* img = child->GetComponent<Image>()) img->color = Color(r, g, b, a);
  }
}

void FortuneCookieDrag::PickedUp() {
  FrameCalls::PlaySound("PlugInSound");
}

void FortuneCookieDrag::DragLost() {
  bStretchDough = false;
  FollowFingerDrag::DragLost();
}

void FortuneCookieDrag::TestTarget() {
  if (!bEnabled || bIskoriscen) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  targetPointIndex = NearestTargetIndex(test, TargetPoint, testDistance, true);
  // Below 0 means that no target was found, and then the drag simply goes on.
  if (targetPointIndex >= 0)
    StartCoroutine("SnapToTarget", Ref<SceneObject>(TargetPoint[targetPointIndex]->gameObject()));
}

Sequence FortuneCookieDrag::SnapToTarget(SceneObject* targetObject) {
  Ref<Transform> target = targetObject ? &targetObject->transform() : nullptr;
  FrameCalls::StopTutorial();
  // The flag is static, so this stops all the cookies and not just this one until CChangeShape
  // sets it again.
  bEnabled = false;
  bDrag = false;
  // Without this a test still pending could start a second snap on top of this one.
  CancelInvoke("TestTarget");
  co_await WaitForEndOfFrame{};
  Vector3 p = transform().position();
  float t = 0;
  while (t < 1) {
    // Moves at 3 a second: with a physics step of 0.02 s, t grows by 0.06 and passes 1 after 17
    // steps, about a third of a second.
    t += 3 * Time::fixedDeltaTime();
    // Checked on every step because the target can be destroyed while the coroutine waits.
    if (!target) co_return;
    transform().SetPosition(Vector3::Lerp(p, target->position(), t));
    transform().localScale = Vector3::Lerp(DragScale, EndScale, t);
    co_await WaitForFixedUpdate{};
  }
  co_await WaitForSeconds{0.1f};
  DragItem::OneItemEnabledNo = 1;
  if (bShowTut) Tutorial::Show(1);
}

void FortuneCookieDrag::AddedMessage() {
  // The flag is shared by all the cookies, so hint 2 appears for the first message paper only.
  if (bShowTut) {
    Tutorial::Stop();
    Tutorial::Show(2);
    bShowTut = false;
  }
  shapeNo = 1;
  StartCoroutine("CChangeImage");
}

Sequence FortuneCookieDrag::CrossFade(int from, int to, Color c) {
  Image* a = ChildImage(from);
  Image* b = ChildImage(to);
  float t = 0;
  while (t < 1) {
    // The colours are written before t grows, so the loop ends without ever drawing t = 1. With
    // frames of 0.125 s it draws 0, 0.25, 0.5 and 0.75, and the line after the loop gives the new
    // picture its full colour.
    if (a) a->color = Color(c.r, c.g, c.b, 1 - t);
    if (b) b->color = Color(c.r, c.g, c.b, t);
    t += 2 * Time::deltaTime();
    co_await NextFrame{};
  }
  if (b) b->color = c;
  if (from < transform().childCount()) transform().GetChild(from)->gameObject()->SetActive(false);
  if (to < transform().childCount()) transform().GetChild(to)->gameObject()->SetActive(true);
}

Sequence FortuneCookieDrag::CChangeImage() {
  if (transform().childCount() > 1) transform().GetChild(1)->gameObject()->SetActive(true);
  Image* flat = ChildImage(0);
  Color c = flat ? flat->color : Color::white();
  // The closed cookie takes the flat one's tint at alpha 0, so it is invisible when the fade
  // starts.
  if (Image* closed = ChildImage(1)) closed->color = Color(c.r, c.g, c.b, 0);
  co_await StartCoroutine(CrossFade(0, 1, c));
  co_await WaitForSeconds{0.2f};
  bShapeCookie = true;
}

void FortuneCookieDrag::OnPointerClick(PointerEventData&) {
  // CChangeShape sets shapeNo to 2 at once, so a second tap during the fold does not start
  // another.
  if (bShapeCookie && shapeNo == 1) StartCoroutine("CChangeShape");
}

Sequence FortuneCookieDrag::CChangeShape() {
  shapeNo = 2;
  if (transform().childCount() > 2) transform().GetChild(2)->gameObject()->SetActive(true);
  Image* folded = ChildImage(2);
  // Read before the next line clears the alpha; otherwise the fade would end on an invisible
  // cookie.
  Color c = folded ? folded->color : Color::white();
  if (folded) folded->color = Color(c.r, c.g, c.b, 0);
  co_await StartCoroutine(CrossFade(1, 2, c));
  // Set before bEnabled comes back, so the other cookies can be dragged again while this one stays
  // used.
  bIskoriscen = true;
  FrameCalls::SendToMainCamera("FinishMakingFortuneCookie", {}, true);
  co_await WaitForSeconds{1.0f};
  bEnabled = true;
  StartCoroutine("MoveBack");
}

Sequence FortuneCookieDrag::MoveBack() {
  // A call during a flight starts no second one; it only restores the parent and the scale.
  if (bMovingBack) {
    transform().SetParent(ParentOld.get(), true);
    transform().localScale = StartScale;
    co_return;
  }
  CancelInvoke("TestTarget");
  bMovingBack = true;
  Vector3 p = transform().position();
  Vector3 s = transform().localScale;
  float t = 0;
  while (t < 1) {
    t = FlyHomeStep(transform(), t, 2.5f, p, s, StartPosition, StartScale);
    co_await NextFrame{};
  }
  bMovingBack = false;
  transform().SetParent(ParentOld.get(), true);
  transform().localScale = StartScale;
}

}  // namespace wok

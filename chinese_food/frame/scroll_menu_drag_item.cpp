/*
 * Turns one pointer gesture on a strip item into either a scroll or a pick-up. OnBeginDrag and
 * OnDrag pass events to the scroll rect until the finger is far enough down; InitBeginDrag then
 * takes the gesture over and Update makes the item follow the finger. TestTarget looks for a drop
 * target, during the drag or at its end, and starts SnapToTarget or MoveBack. The flags bDrag,
 * bMovingBack and bIskoriscen keep these phases apart, and the static bEnableDrag blocks input for
 * all items at once.
 */
#include "chinese_food/frame/scroll_menu_drag_item.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/target_search.h"
#include "engine/animation/animator.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scroll_rect.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(ScrollMenuDragItem) {
  // Invoke, StartCoroutine and CancelInvoke below name these methods by string, so the strings
  // have to match.
  m.Method("Init", &ScrollMenuDragItem::Init);
  m.Method("TestTarget", &ScrollMenuDragItem::TestTarget);
  m.Method("StartMoveBack", &ScrollMenuDragItem::StartMoveBack);
  m.Method("AnimationFinished", &ScrollMenuDragItem::AnimationFinished);
  m.Method("SnapToTarget", &ScrollMenuDragItem::SnapToTarget);
  m.Method("MoveBack", &ScrollMenuDragItem::MoveBack);
  m.Method("CScaleOnBeginDrag", &ScrollMenuDragItem::CScaleOnBeginDrag);
  GB_FIELD(bEnableDrag);
  GB_FIELD(buttonNo);
  GB_FIELD(bLocked);
  GB_FIELD(animationType);
  GB_FIELD(testDistance);
  GB_FIELD(targetPointIndex);
  GB_FIELD(bTestOnlyOnEndDrag);
  GB_FIELD(DragScaleFactor);
  GB_FIELD(StartScale);
  GB_FIELD(bDrag);
  GB_FIELD(bMovingBack);
  GB_FIELD(bIskoriscen);
}

void ScrollMenuDragItem::Start() {
  Invoke("Init", 0.1f);
}

// Runs 0.1 s after Start. InitBeginDrag looks up the holder and the home parent itself if they are
// still unset when a drag begins.
void ScrollMenuDragItem::Init() {
  if (SceneObject* holder = SceneObject::Find("ActiveItemHolder"))
    DragItemParent = &holder->transform();
  ParentOld = transform().parent();
  bIskoriscen = false;
  if (!TestPoint) TestPoint = transform().Find("TestPoint");
}

// Without a menu or a valid page the item counts as unlocked. buttonNo counts from 1, the page's
// flags from 0.
bool ScrollMenuDragItem::LockedOnShownPage() const {
  if (!scrollMenu) return false;
  int page = scrollMenu->activeMenu;
  if (page < 0 || page >= static_cast<int>(scrollMenu->menus.size()) || !scrollMenu->menus[page])
    return false;
  return !scrollMenu->menus[page]->IsUnlocked(buttonNo - 1);
}

// Positive when the finger is below the start point, as screen y grows upward. On a screen 1920
// pixels high, 96 pixels down give 0.05.
float ScrollMenuDragItem::DownFraction(const PointerEventData& eventData) const {
  return (mouseStartDragPosY - eventData.position.y) / static_cast<float>(Screen::height());
}

void ScrollMenuDragItem::OnPointerClick(PointerEventData& eventData) {
  if (!bEnableDrag || eventData.dragging) return;
  // Asked anew at each tap and drag start, because the same button stands for another item once
  // the page changes.
  bLocked = LockedOnShownPage();
  if (bLocked && scrollMenu) scrollMenu->MenuButtonClick(buttonNo);
}

void ScrollMenuDragItem::OnBeginDrag(PointerEventData& eventData) {
  if (!bEnableDrag) return;
  bLocked = LockedOnShownPage();
  // Has to be set before any DownFraction call of this gesture, which measures from here.
  mouseStartDragPosY = eventData.position.y;
  if (!scrollRect) {
    InitBeginDrag(eventData);
    return;
  }
  bInitBeginDrag = false;
  // The strip gets the begin event even if the item is picked up later, so that the drag events
  // forwarded by OnDrag follow a begin.
  ExecuteEvents::Execute<IBeginDragHandler>(scrollRect->gameObject(), eventData,
                                            &IBeginDragHandler::OnBeginDrag);
}

void ScrollMenuDragItem::OnDrag(PointerEventData& eventData) {
  // Once the item is picked up, bInitBeginDrag keeps the rest of the gesture away from the strip;
  // Update moves the item instead.
  if (!bEnableDrag || !scrollRect || bInitBeginDrag) return;
  if (DownFraction(eventData) < 0.05f) {
    ExecuteEvents::Execute<IDragHandler>(scrollRect->gameObject(), eventData,
                                         &IDragHandler::OnDrag);
  } else {
    InitBeginDrag(eventData);
  }
}

void ScrollMenuDragItem::OnEndDrag(PointerEventData& eventData) {
  // A snap made during the drag has already cleared bDrag, so lifting the finger then does not
  // send the item home. With bTestOnlyOnEndDrag the release is the moment to test; otherwise the
  // repeated tests had their chance and the item goes back.
  if (bDrag) {
    bDrag = false;
    if (!bTestOnlyOnEndDrag || bIskoriscen) {
      StartMoveBack();
    } else {
      TestTarget();
    }
  }
  if (!bInitBeginDrag && scrollRect && DownFraction(eventData) < 0.05f)
    ExecuteEvents::Execute<IEndDragHandler>(scrollRect->gameObject(), eventData,
                                            &IEndDragHandler::OnEndDrag);
  bInitBeginDrag = false;
}

void ScrollMenuDragItem::InitBeginDrag(PointerEventData& eventData) {
  // bMovingBack has to be checked before StopAllCoroutines: killing a running MoveBack would leave
  // that flag set and the item away from its slot.
  if (bIskoriscen || bLocked || bMovingBack || bDrag) return;
  bDrag = true;
  StopAllCoroutines();
  bInitBeginDrag = true;
  if (!DragItemParent) {
    if (SceneObject* holder = SceneObject::Find("ActiveItemHolder"))
      DragItemParent = &holder->transform();
  }
  // The home parent must be known before SetParent below, since MoveBack returns the item to it.
  if (!ParentOld) ParentOld = transform().parent();
  StartScale = transform().localScale;
  // Remembers where the item was gripped, so it does not jump to centre itself under the finger.
  diffPos = transform().position() - DragPointer::ToWorld(eventData.position, 0);
  diffPos.z = 0;
  transform().SetParent(DragItemParent.get(), true);
  if (DragScaleFactor != 1) StartCoroutine("CScaleOnBeginDrag");
  if (!bTestOnlyOnEndDrag) {
    // Drops an earlier schedule first, so only one repeat of TestTarget runs.
    CancelInvoke();
    InvokeRepeating("TestTarget", 0.1f, 0.1f);
  }
}

Sequence ScrollMenuDragItem::CScaleOnBeginDrag() {
  co_await NextFrame{};
  float t = 0;
  Vector3 from = StartScale;
  Vector3 to = StartScale * DragScaleFactor;
  while (t < 1) {
    // Five units per second make the scaling last about 0.2 s.
    t += 5 * Time::deltaTime();
    transform().localScale = Vector3::Lerp(from, to, t);
    co_await NextFrame{};
  }
}

void ScrollMenuDragItem::Update() {
  if (!bDrag) return;
  Vector3 target = DragPointer::World(10) + diffPos;
  Vector3 pos = transform().position();
  target = ClampToMovementLimits(target, pos, TestTopMovementLimit.get(), TopMovementLimit.get(),
                                 TestBotMovementLimit.get(), BotMovementLimit.get());
  // Closes a fraction of the gap each frame, so the item trails the finger softly: at 60 frames
  // per second, 10 / 60 or a sixth of the distance.
  transform().SetPosition(Vector3::Lerp(pos, target, 10 * Time::deltaTime()));
}

void ScrollMenuDragItem::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag && !bIskoriscen,
                [this] { EndDragAndFlyHome(*this, bDrag); });
}

void ScrollMenuDragItem::TestTarget() {
  // A spent item must not snap a second time.
  if (bIskoriscen) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  int index = NearestTargetIndex(test, TargetPoint, testDistance, false);
  targetPointIndex = index;
  if (index >= 0) {
    StartCoroutine("SnapToTarget", Ref<SceneObject>(TargetPoint[index]->gameObject()));
  } else if (bTestOnlyOnEndDrag) {
    // A miss sends the item home only when the test was made on release. During a drag a miss
    // means nothing, as the next test follows 0.1 s later.
    StartCoroutine("MoveBack");
  }
}

void ScrollMenuDragItem::StartMoveBack() {
  // Without this a repeated test could snap the item to a target while it flies home.
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
}

void ScrollMenuDragItem::AnimationFinished() {
  // A flight already under way is left alone: stopping it would leave bMovingBack set, and the new
  // MoveBack would then return at once.
  if (bMovingBack) return;
  StopAllCoroutines();
  StartMoveBack();
}

Sequence ScrollMenuDragItem::SnapToTarget(SceneObject* targetObject) {
  Ref<Transform> target = targetObject ? &targetObject->transform() : nullptr;
  // Ends the drag from this side, so Update stops pulling towards the finger during the snap.
  bDrag = false;
  CancelInvoke("TestTarget");
  co_await WaitForEndOfFrame{};
  static const char* kinds[] = {"flavorBottle", "fillPlate", "selectFlavorJar", "dimSumFlavor",
                                "dimSumSauce"};
  bool known = false;
  for (const char* k : kinds) known = known || animationType == k;
  // dimSumSauce is the one kind that plays no animation and so may come without an animator.
  bool animated = animationType != "dimSumSauce";
  if (!known || (animated && !animator) || !target) co_return;

  // Blocks drags and taps on all items. Of the kinds below only dimSumFlavor sets it back; after
  // the others the flag stays false until other code sets it.
  bEnableDrag = false;
  bIskoriscen = true;
  Vector3 start = transform().position();
  float t = 0;
  while (t < 1) {
    // Three units per second bring the item onto the target in about a third of a second. The
    // target is tested again after each wait because it may be gone by then.
    t += 3 * Time::fixedDeltaTime();
    if (!target) co_return;
    transform().SetPosition(Vector3::Lerp(start, target->position(), t));
    co_await WaitForFixedUpdate{};
  }
  std::string n = std::to_string(buttonNo);
  if (animationType == "flavorBottle") {
    animator->SetEnabled(true);
    animator->Play("flavorBottle", -1, 0);
    // The message joins a prefix and the 1-based button number, so button 2 sends "F2" here and
    // "JF2" or "ds2" in other kinds.
    FrameCalls::SendToMainCamera("NextPhase", std::string("F") + n, true);
    co_await WaitForSeconds{0.7f};
    FrameCalls::PlaySound("WaterSound");
    co_await WaitForSeconds{2.8f};
    StartCoroutine("MoveBack");
  } else if (animationType == "fillPlate") {
    animator->SetEnabled(true);
    animator->Play("SelectFill", -1, 0);
    FrameCalls::PlaySound("PickMeatSound");
    co_await WaitForSeconds{1.0f};
    Ref<SceneObject> dough;
    // The dough is found by position: second child of the target's parent. Reordering those
    // children breaks the step.
    if (target && target->parent()) dough = target->parent()->gameObject()->GetChild(1);
    Ref<SceneObject> picture;
    if (SceneObject* first = gameObject()->GetChild(0)) picture = first->GetChild(0);
    if (dough && picture) {
      SceneObject* slot = dough->GetChild(5);
      SceneObject* copy = Instantiate(picture.get(), slot, false);
      if (copy) {
        // Copies the local placement, so the picture sits in the dough's slot as the original sits
        // in its own parent.
        copy->transform().localPosition = picture->transform().localPosition;
        copy->transform().localRotation = picture->transform().localRotation;
        copy->transform().localScale = picture->transform().localScale;
      }
    }
    // The item flies home without its filling, which now lies on the dough; it is shown again two
    // seconds later, well after the half-second flight.
    if (picture) picture->SetActive(false);
    StartCoroutine("MoveBack");
    co_await WaitForSeconds{1.0f};
    if (dough) {
      // From here on the dough reacts through its ItemAction and can no longer be dragged. This is
      // done before the message, so the next phase starts with the dough ready.
      if (auto* action = dough->GetComponent<ItemAction>()) action->SetEnabled(true);
      if (auto* drag = dough->GetComponent<DragItem>()) drag->SetEnabled(false);
    }
    FrameCalls::SendToMainCamera("NextPhase", std::string("F") + n, true);
    co_await WaitForSeconds{1.0f};
    if (picture) picture->SetActive(true);
    bIskoriscen = false;
  } else if (animationType == "selectFlavorJar") {
    animator->SetEnabled(true);
    animator->Play("selectFlavorJar", -1, 0);
    FrameCalls::SendToMainCamera("NextPhase", std::string("JF") + n, true);
    co_await WaitForSeconds{1.5f};
    FrameCalls::PlaySound("WaterSound");
    co_await WaitForSeconds{3.0f};
    StartCoroutine("MoveBack");
  } else if (animationType == "dimSumFlavor") {
    animator->SetEnabled(true);
    animator->Play("flavorBottle2", -1, 0);
    FrameCalls::PlaySound("WaterSound");
    FrameCalls::SendToMainCamera("NextPhase", std::string("ds") + n, true);
    co_await WaitForSeconds{3.5f};
    StartCoroutine("MoveBack");
    if (animator) animator->SetEnabled(false);
    // Outlasts the half-second flight, so the item is back in its slot before it can be picked up
    // again.
    co_await WaitForSeconds{1.0f};
    bIskoriscen = false;
    bEnableDrag = true;
  } else {  // dimSumSauce
    // The sauce stays on the target: no MoveBack follows and bIskoriscen stays true.
    if (target) transform().SetParent(target.get(), true);
    FrameCalls::SendToMainCamera("NextPhase", std::string("ds") + n, true);
  }
}

Sequence ScrollMenuDragItem::MoveBack() {
  // A second start, for instance from AnimationFinished and a timer together, must not run two
  // flights over the same transform.
  if (bMovingBack) co_return;
  bMovingBack = true;
  Vector3 p = transform().position();
  Vector3 s = transform().localScale;
  float t = 0;
  while (t < 1) {
    // Two units per second give a flight of about half a second.
    t += 2 * Time::deltaTime();
    // Reads the home position anew each frame, so the item still lands in its slot if the strip
    // scrolls meanwhile.
    if (ParentOld) transform().SetPosition(Vector3::Lerp(p, ParentOld->position(), t));
    if (DragScaleFactor != 1) transform().localScale = Vector3::Lerp(s, StartScale, t);
    co_await NextFrame{};
  }
  transform().SetParent(ParentOld.get(), true);
  if (ParentOld) transform().SetPosition(ParentOld->position());
  bMovingBack = false;
}

}  // namespace wok

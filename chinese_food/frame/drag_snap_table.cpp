/*
 * Plays what happens to an item after it snaps: Find picks the first row that fits the item's
 * animationType, and that row's coroutine is the script. Typically a script awaits a move onto the
 * target, plays an animation and tells the scene at fixed times, then leaves the item in its own
 * way. Scripts steer the drag through the item's flags and the static gate, so the order of these
 * writes and waits decides when the finger can take an item again.
 */
#include "chinese_food/frame/drag_snap_table.h"

#include <algorithm>
#include <cctype>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "engine/animation/animator.h"

using namespace gb;

namespace wok {

namespace {

// Takes D7 but neither D nor D12; the second character may be anything.
bool IsDType(const std::string& type) {
  return type.size() == 2 && type[0] == 'D';
}

// Stays raised unless a script lowers it again, as EatDimSum and Ladle do when they hand the item
// back to the finger.
void Used(DragItem* item) {
  item->bIskoriscen = true;
}
void DragOff(DragItem* item) {
  item->bDrag = false;
}
// All items share this value, so a script that sets it also decides for the rest of the scene.
// Gate(0) still lets items with the default ItemNo 0 through.
void Gate(int n) {
  DragItem::OneItemEnabledNo = n;
}
void Send(DragItem* item, const std::string& method, const MethodArg& arg = {}) {
  item->SendToScene(method, arg);
}

// 1
Sequence PitcherFillWater(DragItem* item, Transform* target) {
  // The factor given to SnapMove is a speed: t grows by k per second, so 3 takes about 0.33 s, 2
  // takes 0.5 s and 5 takes 0.2 s. Here NextPhase follows at 0.33 + 0.5 + 4.5 = 5.33 s.
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, false));
  item->AnimatorOn();
  item->PlayAnimation("PitcherFillWater", true);
  Send(item, "FillWater");
  co_await WaitForSeconds{0.5f};
  FrameCalls::PlaySound("WaterSound");
  co_await WaitForSeconds{4.5f};
  Send(item, "NextPhase", std::string("PitcherFillWater"));
  co_await item->StartCoroutine(item->FlyOff(-8.5f));
  Destroy(item->gameObject());
}

// 2
Sequence Strainer(DragItem* item, Transform* target) {
  DragOff(item);
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, true));
  Send(item, "NextPhase", std::string("Strainer"));
  item->RestartTargetTest();
}

// 3
Sequence OilOrSoySauce(DragItem* item, Transform* target) {
  // A copy taken before the first wait, so a later write to item->animationType cannot change the
  // state, sound or message of this run.
  std::string type = item->animationType;
  FrameCalls::StopTutorial();
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, false));
  item->AnimatorOn();
  item->PlayAnimation(type, true);
  co_await WaitForSeconds{1.0f};
  Send(item, "NextPhase", type);
  FrameCalls::PlaySound(type == "Oil" ? "OilSound" : "SauceSound");
  co_await WaitForSeconds{3.5f};
  co_await item->StartCoroutine(item->FlyOff(-5.5f));
  Destroy(item->gameObject());
}

// 4
Sequence SaltOrPepper(DragItem* item, Transform* target) {
  std::string type = item->animationType;
  FrameCalls::StopTutorial();
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, false));
  item->AnimatorOn();
  // Salt and Papper both play the state named Flour, so the item's animator must have it; the
  // message still carries the item's own type.
  item->PlayAnimation("Flour", true);
  co_await WaitForSeconds{0.5f};
  FrameCalls::PlaySound("SugarSound");
  co_await WaitForSeconds{3.0f};
  Send(item, "NextPhase", type);
  co_await item->StartCoroutine(item->FlyOff(-5.5f));
  Destroy(item->gameObject());
}

// 5
Sequence DoughFlavour(DragItem* item, Transform* target) {
  std::string type = item->animationType;
  Gate(0);
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 2, false));
  item->AnimatorOn();
  if (item->animator) item->animator->speed = 0;
  // The parent is the first target even when the item was dropped on another one; an empty list or
  // an empty first entry leaves the parent as it is.
  if (!item->TargetPoint.empty() && item->TargetPoint[0])
    item->transform().SetParent(item->TargetPoint[0].get(), true);
  co_await WaitForSeconds{0.1f};
  Send(item, "NextPhase", type);
}

// 6
Sequence PitcherFillMold(DragItem* item, Transform* target) {
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, false));
  item->AnimatorOn();
  item->PlayAnimation("PitcherFillWater2", true);
  co_await WaitForSeconds{0.1f};
  Send(item, "NextPhase", std::string("PitcherFillMold"));
  co_await WaitForSeconds{2.5f};
  Send(item, "NextPhase", std::string("PitcherFillMoldEnd"));
  co_await item->StartCoroutine(item->FlyOff(-5.5f));
  item->gameObject()->SetActive(false);
}

// 7
Sequence BatterIngredient(DragItem* item, Transform* target) {
  std::string type = item->animationType;
  FrameCalls::StopTutorial();
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, false));
  item->AnimatorOn();
  Send(item, "NextPhase", type);
  if (type == "Butter") {
    item->PlayAnimation("Butter", true);
    co_await WaitForSeconds{1.5f};
    // Butter takes 1.5 s and three cuts of 2 s, so ButterEnd goes out 7.5 s after Butter. Each
    // round restarts the sound.
    for (int i = 0; i < 3; ++i) {
      FrameCalls::StopAndPlaySound("KnifeCutSound");
      co_await WaitForSeconds{2.0f};
    }
  } else if (type == "Sirup") {
    item->PlayAnimation("Sirup", true);
    co_await WaitForSeconds{3.0f};
  } else {
    item->PlayAnimation("Flour", true);
    co_await WaitForSeconds{3.5f};
  }
  Send(item, "NextPhase", type + "End");
  co_await item->StartCoroutine(item->FlyOff(-5.5f));
  item->gameObject()->SetActive(false);
}

// 8
Sequence DoughCutter(DragItem* item, Transform* target) {
  DragOff(item);
  // The cut starts along with the move, not after it. This script sends nothing and does not bring
  // the cutter home itself.
  item->PlayAnimation("Cut", true);
  co_await item->StartCoroutine(item->SnapMove(target, 2, false));
}

// 9
Sequence JarFlavor(DragItem* item, Transform* target) {
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 5, false));
  item->transform().SetParent(target, true);
  item->PlayAnimation("fill", true);
  const std::string& name = item->gameObject()->name();
  int flavour = 0;
  // The flavour is read from the object's name: Jar03 gives 0 * 10 + 3 = 3. A name shorter than
  // five characters, or without digits in fourth and fifth place, gives 0.
  if (name.size() >= 5 && std::isdigit(static_cast<unsigned char>(name[3])) &&
      std::isdigit(static_cast<unsigned char>(name[4])))
    flavour = (name[3] - '0') * 10 + (name[4] - '0');
  Send(item, "SelectedFill", flavour);
  co_await WaitForSeconds{2.5f};
  item->StartCoroutine("MoveBack");
}

// 10
Sequence BakeFC(DragItem* item, Transform* target) {
  Used(item);
  co_await item->StartCoroutine(item->SnapMoveScaling(target, 2, Vector3(0.7f, 0.5f, 0.7f)));
  item->transform().SetParent(target, true);
  FrameCalls::StopTutorial();
  Send(item, "OvenOn");
  FrameCalls::StopAndPlaySound("FreezerDoorClose");
  co_await item->StartCoroutine(item->Hold());
  FrameCalls::StopAndPlaySound("MachineOnSound");
  // Three seconds in half second pieces with a Hold after each, so a pause takes effect at the
  // next piece. Undisturbed, ChangeImages comes at 0.5 + 3 = 3.5 s and StoveOff at 6.5 s.
  for (int i = 0; i < 6; ++i) {
    co_await WaitForSeconds{0.5f};
    co_await item->StartCoroutine(item->Hold());
  }
  Send(item, "ChangeImages");
  for (int i = 0; i < 6; ++i) {
    co_await item->StartCoroutine(item->Hold());
    co_await WaitForSeconds{0.5f};
  }
  FrameCalls::StopSound("MachineOnSound");
  FrameCalls::StopAndPlaySound("FreezerDoorClose");
  Send(item, "StoveOff");
  co_await item->StartCoroutine(item->Hold());
  item->transform().SetParent(item->ParentOld.get(), true);
  co_await item->StartCoroutine(item->Hold());
  // Read after the change of parent, as the start of the slide. At 0.8 per second it takes 1.25 s.
  Vector3 p = item->transform().position();
  Vector3 s = item->transform().localScale;
  float t = 0;
  while (t < 1) {
    co_await item->StartCoroutine(item->Hold());
    t += 0.8f * Time::fixedDeltaTime();
    item->transform().SetPosition(Vector3::Lerp(p, Vector3::zero(), t));
    item->transform().localScale = Vector3::Lerp(s, Vector3(1.5f, 1.5f, 1.5f), t);
    co_await WaitForFixedUpdate{};
  }
  item->SetEnabled(false);
}

// 11
Sequence FortuneMessage(DragItem* item, Transform*) {
  Gate(0);
  Transform* parent = item->transform().parent();
  Transform* cookie = parent ? parent->Find("FortuneCookie/fc1") : nullptr;
  if (cookie) item->transform().SetParent(cookie, true);
  // Relative to the new parent, so easing it to zero ends on fc1. If fc1 was not found, the slide
  // ends on the old parent's origin.
  Vector3 p = item->transform().localPosition;
  float t = 0;
  while (t < 1) {
    t += 3 * Time::fixedDeltaTime();
    item->transform().localPosition = Vector3::Lerp(p, Vector3::zero(), t);
    item->transform().localScale = Vector3::Lerp(Vector3::one(), Vector3(0.7f, 0.7f, 0.7f), t);
    co_await WaitForFixedUpdate{};
  }
  co_await WaitForSeconds{0.5f};
  // With fc1 as the parent, the grandparent is FortuneCookie, so the cookie itself hears
  // AddedMessage.
  Transform* p1 = item->transform().parent();
  Transform* grand = p1 ? p1->parent() : nullptr;
  if (grand)
    grand->gameObject()->SendMessage("AddedMessage", {}, SendMessageOptions::DontRequireReceiver);
  co_await WaitForSeconds{0.1f};
  item->transform().SetParent(item->ParentOld.get(), true);
  item->transform().SetPosition(item->StartPosition);
  item->transform().localScale = Vector3::one();
}

// 12
Sequence FortuneCookieChocolate(DragItem* item, Transform* target) {
  Gate(0);
  DragOff(item);
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, true));
  item->AnimatorOn();
  item->PlayAnimation("FortuneCookieChocolate", true);
  co_await WaitForSeconds{3.5f};
  Send(item, "NextPhase", std::string("FCChocolateDone"));
  item->StartCoroutine("MoveBack");
  Gate(1);
}

// 13
Sequence BSTop(DragItem* item, Transform* target) {
  Gate(0);
  DragOff(item);
  Used(item);
  co_await item->StartCoroutine(item->SnapMoveScalingToCurrent(target, 1.5f, true, Vector3::one()));
  Send(item, "NextPhase", std::string("BSTop"));
}

// The dragged piece and the ladle take the drag holder as their new home.
void HomeAtHolder(DragItem* item) {
  // Has to run while the item still hangs under the holder. Without a parent the old StartPosition
  // stays.
  item->ParentOld = item->transform().parent();
  if (item->ParentOld) item->StartPosition = item->ParentOld->position();
}

// 14
Sequence EatDimSum(DragItem* item, Transform* target) {
  // The gate and the item's own number change together, otherwise this piece would be shut out
  // when it is grabbed again.
  Gate(2);
  item->ItemNo = 2;
  DragOff(item);
  Used(item);
  HomeAtHolder(item);
  co_await item->StartCoroutine(item->SnapMove(target, 1.5f, false));
  Send(item, "NextPhase", std::string("InSauce"));
  item->PlayAnimation("sauce", false);
  co_await WaitForSeconds{2.0f};
  // No wait lies between these writes, so the piece becomes draggable and changes type in one go,
  // and its next snap finds row 15.
  item->bIskoriscen = false;
  item->bDrag = item->StillDragging();
  item->animationType = "eatDimSum2";
}

// 15
Sequence EatDimSum2(DragItem* item, Transform*) {
  item->bIskoriscen = false;
  DragOff(item);
  Send(item, "NextPhase", std::string("DSEat"));
  // There is no await here; co_return is what makes the function a coroutine.
  co_return;
}

// 16
Sequence Ladle(DragItem* item, Transform* target) {
  Gate(1);
  DragOff(item);
  Used(item);
  HomeAtHolder(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, true));
  Send(item, "NextPhase", std::string("Ladle"));
  item->PlayAnimation("Ladle", false);
  co_await WaitForSeconds{1.5f};
  // The 1.5 s before this give the scene time to set new target points, which the same drag can
  // then reach.
  item->RestartTargetTest();
  item->bIskoriscen = false;
  item->bDrag = item->StillDragging();
  item->animationType = "Ladle2";
}

// 17
Sequence Ladle2(DragItem* item, Transform* target) {
  DragOff(item);
  Used(item);
  co_await item->StartCoroutine(item->SnapMove(target, 3, true));
  item->PlayAnimation("Ladle2", false);
  Send(item, "NextPhase", std::string("Ladle2"));
}

}  // namespace

// Built once, on the first call. Row 18 has no script, so a caller that got a row must still check
// `script` before starting it.
const std::vector<DragSnapRow>& DragSnapTable::Rows() {
  static const std::vector<DragSnapRow> rows = {
      {1, {"PitcherFillWater"}, nullptr, true, &PitcherFillWater, "destroyed"},
      {2, {"Strainer"}, nullptr, false, &Strainer, "on the target, used"},
      {3, {"Oil", "SoySauce"}, nullptr, true, &OilOrSoySauce, "destroyed"},
      {4, {"Salt", "Papper"}, nullptr, true, &SaltOrPepper, "destroyed"},
      {5, {}, &IsDType, true, &DoughFlavour, "on the target"},
      {6, {"PitcherFillMold2"}, nullptr, true, &PitcherFillMold, "hidden"},
      {7, {"Flour", "Sugar", "Butter", "Sirup"}, nullptr, true, &BatterIngredient, "hidden"},
      {8, {"DoughCutter"}, nullptr, true, &DoughCutter, "home again, usable"},
      {9, {"JarFlavor"}, nullptr, false, &JarFlavor, "home, used"},
      {10, {"BakeFC"}, nullptr, false, &BakeFC, "at the world origin, disabled"},
      {11, {"FortuneMessage"}, nullptr, false, &FortuneMessage, "home, usable"},
      {12, {"FortuneCookieChocolate"}, nullptr, false, &FortuneCookieChocolate, "home, used"},
      {13, {"BSTop"}, nullptr, false, &BSTop, "on the target, used"},
      {14, {"eatDimSum"}, nullptr, false, &EatDimSum, "in the sauce, draggable again"},
      {15, {"eatDimSum2"}, nullptr, false, &EatDimSum2, "destroyed by the eating stage"},
      {16, {"Ladle"}, nullptr, false, &Ladle, "on the target, draggable again"},
      {17, {"Ladle2"}, nullptr, false, &Ladle2, "on the target, used"},
      {18, {"StrainerDish"}, nullptr, false, nullptr, "where it is"},
  };
  return rows;
}

const DragSnapRow* DragSnapTable::Find(const std::string& animationType, bool hasAnimator) {
  for (const DragSnapRow& row : Rows()) {
    bool typeMatches = row.matches ? row.matches(animationType)
                                   : std::find(row.types.begin(), row.types.end(), animationType) !=
                                         row.types.end();
    if (!typeMatches) continue;
    // Goes on instead of giving up, so a later row could still take the type. Sugar without an
    // animator ends with null.
    if (row.needsAnimator && !hasAnimator) continue;
    return &row;
  }
  return nullptr;
}

// Exact names: eatDimSum2 does get the common start.
bool DragSnapTable::SkipsCommonStart(const std::string& animationType) {
  return animationType == "StrainerDish" || animationType == "eatDimSum";
}

}  // namespace wok

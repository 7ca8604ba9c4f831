/*
 * Turns a press or drag on one item into the next step of a cooking stage, chosen by the item's
 * action type or phase name. Most steps are named messages to the main camera, some with a sound
 * first. bEnabled gates the presses: one-time items switch themselves off completely, while
 * repeating ones clear only the flag and can be armed again by WaitEnable. The `fill` item instead
 * runs its own coroutine across four presses.
 */
#include "chinese_food/frame/item_action.h"

#include "chinese_food/frame/frame_calls.h"
#include "engine/animation/animator.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(ItemAction) {
  m.Method("CMakeSweetDumplings", &ItemAction::CMakeSweetDumplings);
  m.Method("WaitEnable", &ItemAction::WaitEnable);
  GB_FIELD(bEnabled);
  GB_FIELD(bClickForAction);
  GB_FIELD(bDragForAction);
  GB_FIELD(gamePhaseState);
  GB_FIELD(actionType);
  GB_FIELD(phase);
  GB_FIELD(makeSweetDumplingsPhase);
}

void ItemAction::Awake() {
  if (actionType == itemActionType::fill) {
    // StartPos is 20 units below the first place and is measured in the parent kept in EndPos, so
    // the two are only valid together.
    StartPos = transform().localPosition - Vector3(0, 20, 0);
    EndPos = transform().parent();
  }
}

// This is final as far as WaitEnable goes, because that sets the flag again but does not enable
// the component.
void ItemAction::Off() {
  bEnabled = false;
  SetEnabled(false);
}

// The first matching branch wins, and tests of the action type and of the phase name are mixed, so
// their order matters for an item that has both set.
void ItemAction::OnPointerDown(PointerEventData&) {
  if (!bClickForAction || !bEnabled) return;
  auto send = [](const std::string& step) {
    FrameCalls::SendToMainCamera("NextPhase", step, true);
  };
  if (actionType == itemActionType::plug) {
    FrameCalls::StopAndPlaySound("PlugInSound");
    send("Plug");
    Off();
  } else if (gamePhaseState == "NoodleMachineOn") {
    FrameCalls::StopAndPlaySound("OnOffSound");
    send(gamePhaseState);
    Off();
  } else if (actionType == itemActionType::StoveOn) {
    FrameCalls::StopAndPlaySound("OnOffSound");
    send("StoveOn");
    Off();
  } else if (actionType == itemActionType::PlateNoodles) {
    send("PlateNoodles");
    Off();
  } else if (gamePhaseState == "DishFruits") {
    FrameCalls::StopTutorial();
    if (Component* dish = gameObject()->GetComponent("DishFruits"))
      dish->StartCoroutine("InsertFruits2");
    Off();
  } else if (actionType == itemActionType::fill) {
    // The animator is looked up on the first press only and kept for the later ones.
    if (!animator) {
      animator = GetComponent<Animator>();
      if (animator) animator->speed = 1;
    }
    StartCoroutine("CMakeSweetDumplings");
  } else if (actionType == itemActionType::chocolateBowl) {
    if (SceneObject* first = gameObject()->GetChild(0)) animator = first->GetComponent<Animator>();
    if (animator) animator->SetEnabled(true);
    send("ChocolateBowl");
  } else if (actionType == itemActionType::fortuneCookieMessage) {
    Debug::Log("FinishReadingMessage");
    FrameCalls::SendToMainCamera("FinishReadingMessage", {}, true);
    Off();
  } else if (actionType == itemActionType::machineOn) {
    FrameCalls::StopAndPlaySound("OnOffSound");
    send("MachineOn");
    // Only the flag is cleared, so the item can be pressed again once WaitEnable has run.
    bEnabled = false;
  } else if (actionType == itemActionType::shapeDimSum) {
    ++phase;
    FrameCalls::SendToMainCamera("ShapeDimSum", phase, false);
    bEnabled = false;
  } else if (actionType == itemActionType::shapeSpringRolls) {
    ++phase;
    // Presses one to three send 1, 2 and 3. The fourth raises the phase to 4 without a message,
    // which is the state OnBeginDrag waits for.
    if (phase <= 3) FrameCalls::SendToMainCamera("ShapeSprinRolls", phase, false);
    bEnabled = false;
  }
}

void ItemAction::OnBeginDrag(PointerEventData&) {
  // The drag sends phase 5 once, since the new phase no longer matches. It does not look at
  // bEnabled, which the fourth press has cleared.
  if (actionType == itemActionType::shapeSpringRolls && phase == 4) {
    bEnabled = false;
    phase = 5;
    FrameCalls::SendToMainCamera("ShapeSprinRolls", phase, false);
  }
}

void ItemAction::OnDrag(PointerEventData&) {}
void ItemAction::OnEndDrag(PointerEventData&) {}

Sequence ItemAction::CMakeSweetDumplings() {
  // Cleared before the first wait, so a press during the animation cannot start a second copy.
  bEnabled = false;
  ++makeSweetDumplingsPhase;
  if (animator) animator->Play("P" + std::to_string(makeSweetDumplingsPhase));
  co_await WaitForSeconds{0.5f};
  // Presses one to three play "P1" to "P3" and re-arm the item after 0.5 s; the fourth plays "P4"
  // and goes on to the closing move.
  if (makeSweetDumplingsPhase < 4) {
    bEnabled = true;
    co_return;
  }
  co_await WaitForSeconds{0.5f};
  // The animator is stopped before the move so that it does not compete for the transform.
  if (animator) animator->SetEnabled(false);
  transform().SetParent(EndPos.get(), true);
  // Read after the change of parent, because local positions depend on it and StartPos belongs to
  // this one.
  Vector3 from = transform().localPosition;
  Vector3 scale = transform().localScale;
  float t = 0;
  while (t < 1) {
    // t gains 2 per second of fixed time, so the move takes about half a second and shrinks the
    // item to 0.6 of its size.
    t += 2 * Time::fixedDeltaTime();
    transform().localPosition = Vector3::Lerp(from, StartPos, t);
    transform().localScale = Vector3::Lerp(scale, scale * 0.6f, t);
    co_await WaitForFixedUpdate{};
  }
  FrameCalls::SendToMainCamera("NextPhase", std::string("End"), false);
  SetEnabled(false);
  if (Component* raycastTarget = gameObject()->GetComponent("RaycastTarget"))
    raycastTarget->SetEnabled(false);
}

Sequence ItemAction::WaitEnable(float timeE) {
  co_await WaitForSeconds{timeE};
  bEnabled = true;
}

}  // namespace wok

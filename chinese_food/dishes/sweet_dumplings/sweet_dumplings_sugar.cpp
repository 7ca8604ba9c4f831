/*
 * Lets the player drag a dumpling into the sugar tray, coat it by rubbing and watch it fly home.
 * The pointer handlers set the state, Update moves the dumpling after the finger, and TestTarget
 * polls for its arrival in the tray. From then on OnDrag adds sugar until the coat is full, tells
 * the main camera and starts MoveBack. Start must have recorded the home position and parent
 * before the first drag, since MoveBack returns to them.
 */
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(SweetDumplingsSugar) {
  GB_FIELD(bIskoriscen);
  GB_FIELD(bDrag);
  GB_FIELD(bEnableDrag);
  GB_FIELD(bInSugar);
  GB_FIELD(sugarAlpha);
  GB_FIELD(sign);
  GB_FIELD(bMovingBack);
  m.Method("TestTarget", &SweetDumplingsSugar::TestTarget);
  m.Method("StartMoveBack", &SweetDumplingsSugar::StartMoveBack);
  m.Method("MoveBack", &SweetDumplingsSugar::MoveBack);
}

void SweetDumplingsSugar::Start() {
  TestPoint = &transform();
  TestTopMovementLimit = &transform();
  TestBotMovementLimit = &transform();
  StartRotation = transform().rotation();
  StartPosition = transform().position();
  StartParent = transform().parent();
}

// The bounds are strict, so a point exactly on an edge is outside. With either corner missing
// nothing counts as in the tray.
bool SweetDumplingsSugar::InTray(gb::Vector3 p) const {
  if (!TrayLimitTopLeft || !TrayLimitBottomRight) return false;
  gb::Vector3 tl = TrayLimitTopLeft->position();
  gb::Vector3 br = TrayLimitBottomRight->position();
  return p.y < tl.y && p.y > br.y && p.x > tl.x && p.x < br.x;
}

void SweetDumplingsSugar::OnBeginDrag(gb::PointerEventData& eventData) {
  if (!bEnableDrag || bIskoriscen) return;
  // A dumpling waiting in the tray is still the holder's child, so it can be picked up again while
  // the others are refused.
  if (ActiveItemHolder && ActiveItemHolder->childCount() > 0 &&
      ActiveItemHolder->GetChild(0) != &transform())
    return;
  // This must come before StopAllCoroutines: a flight stopped midway would leave bMovingBack set,
  // and the dumpling could not be taken again.
  if (bMovingBack) return;
  StopAllCoroutines();
  pointerEventData = eventData;
  // A draw of 0 gives -1 and a draw of 1 gives +1, the direction of the spin.
  sign = 2.0f * gb::Random::Range(0, 2) - 1;
  if (bIskoriscen || bDrag) return;
  bDrag = true;
  transform().SetParent(ActiveItemHolder.get(), true);
  // Keeps the grip where the finger touched, so the dumpling does not jump to centre itself under
  // it. With z cleared, the depth in Update comes from World(10) alone.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  FrameCalls::StopTutorial();
  InvokeRepeating("TestTarget", 0.1f, 0.1f);
}

void SweetDumplingsSugar::Update() {
  if (!bDrag || !bEnableDrag) return;
  gb::Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  gb::Vector3 target = DragPointer::World(10) + diffPos;
  if (bInSugar && TrayLimitTopLeft && TrayLimitBottomRight) {
    gb::Vector3 tl = TrayLimitTopLeft->position();
    gb::Vector3 br = TrayLimitBottomRight->position();
    if (target.y > tl.y) target.y = tl.y;
    if (target.y < br.y) target.y = br.y;
    if (target.x < tl.x) target.x = tl.x;
    if (target.x > br.x) target.x = br.x;
  } else if (!bInSugar && TestTopMovementLimit && TopMovementLimit) {
    if (target.y > TopMovementLimit->position().y) target.y = TopMovementLimit->position().y;
    if (BotMovementLimit && target.y < BotMovementLimit->position().y)
      target.y = BotMovementLimit->position().y;
  }
  // The limits apply to the target, not to the dumpling, which glides after it: at 60 frames per
  // second it covers a sixth of the remaining distance each frame.
  transform().SetPosition(
      gb::Vector3::Lerp(transform().position(), target, 10 * gb::Time::deltaTime()));
}

void SweetDumplingsSugar::TestTarget() {
  if (!TestPoint || !InTray(TestPoint->position())) return;
  bInSugar = true;
  CancelInvoke("TestTarget");
}

void SweetDumplingsSugar::OnDrag(gb::PointerEventData&) {
  if (!bInSugar) return;
  const float dt = gb::Time::deltaTime();
  if (sugarAlpha < 1) {
    if (sugarAlpha == 0) FrameCalls::StopTutorial();
    if (bFirstTut) {
      if (sugarAlpha == 0) {
        FrameCalls::ShowTutorial(1);
      } else if (sugarAlpha > 0.3f) {
        FrameCalls::StopTutorial();
        bFirstTut = false;
      }
    }
    // Sugar grows by frame time per drag event, so holding still adds none. At 60 events per
    // second one event adds 1/120: 30 give 0.25, about 120 fill the coat, and the event after that
    // finishes it.
    sugarAlpha += dt * 0.5f;
    if (sugar) {
      sugar->SetEnabled(true);
      gb::Color c = sugar->color;
      c.a = sugarAlpha;
      sugar->color = c;
    }
    transform().Rotate(gb::Vector3(0, 0, sign * dt * 500));
    FrameCalls::PlaySound("RollInSugarSound");
  } else {
    // Clearing bDrag before the flight makes the coming OnEndDrag return early; otherwise lifting
    // the finger would stop MoveBack midway.
    bIskoriscen = true;
    bDrag = false;
    bInSugar = false;
    FrameCalls::SendToMainCamera("FinishAddingSugar", gb::MethodArg{}, true);
    StartMoveBack();
    FrameCalls::StopSound("RollInSugarSound");
  }
}

void SweetDumplingsSugar::OnEndDrag(gb::PointerEventData&) {
  if (!bDrag) return;
  bDrag = false;
  // Let go in the tray, the dumpling waits there to be rubbed on.
  if (bInSugar) return;
  FrameCalls::StopSound("RollInSugarSound");
  StopAllCoroutines();
  StartCoroutine("MoveBack");
}

void SweetDumplingsSugar::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag && !bIskoriscen, [this] {
    // bInSugar is left as it was, so a dumpling sent home from the tray is confined to the tray
    // again as soon as it is next dragged.
    bDrag = false;
    StopAllCoroutines();
    StartCoroutine("MoveBack");
  });
}

void SweetDumplingsSugar::StartMoveBack() {
  StopAllCoroutines();
  StartCoroutine("MoveBack");
}

gb::Sequence SweetDumplingsSugar::MoveBack() {
  if (bMovingBack) co_return;
  bMovingBack = true;
  const gb::Vector3 from = transform().position();
  const gb::Quaternion turn = transform().localRotation;
  float t = 0;
  while (t < 1) {
    // Twice the fixed step makes the flight last half a second: 25 steps of 0.02 s.
    t += 2 * gb::Time::fixedDeltaTime();
    transform().SetPosition(gb::Vector3::Lerp(from, StartPosition, t));
    transform().localRotation = gb::Quaternion::Lerp(turn, StartRotation, t);
    if (t >= 1) break;
    co_await gb::WaitForFixedUpdate{};
  }
  transform().SetPosition(StartPosition);
  // The holder is given up only after landing, so no other dumpling can be taken during the
  // flight.
  transform().SetParent(StartParent.get(), true);
  bMovingBack = false;
}

}  // namespace wok

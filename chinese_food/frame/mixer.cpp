/*
 * Lets the player drag a mixing tool by its tip into a bowl and flies it home on release. While a
 * drag lasts, Update moves the tool and TestTarget, on a 0.1 second timer, decides whether the tip
 * is in the bowl and sets the shared flags. Releasing the tool or calling EndMixing stops that
 * timer and starts MoveBack. Init must have stored the resting pose before the first drag, since
 * MoveBack returns to it.
 */
#include "chinese_food/frame/mixer.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"
#include "engine/animation/animator.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(Mixer) {
  m.Method("Init", &Mixer::Init);
  m.Method("EndMixing", &Mixer::EndMixing);
  m.Method("TestTarget", &Mixer::TestTarget);
  m.Method("MoveBack", &Mixer::MoveBack);
  GB_FIELD(bEnabled);
  GB_FIELD(bMixBowl);
  GB_FIELD(bHandMixer);
  GB_FIELD(StartPosition);
  GB_FIELD(StartScale);
  GB_FIELD(DragRotation);
  GB_FIELD(EndScaleFactor);
  GB_FIELD(bDrag);
  GB_FIELD(bInBowl);
  GB_FIELD(bMovingBack);
}

void Mixer::Awake() {
  // The resting pose is read 0.1 seconds after Awake, so placement done in the meantime is
  // included.
  Invoke("Init", 0.1f);
}

void Mixer::Init() {
  if (!BowlParent) {
    if (SceneObject* holder = SceneObject::Find("BowlHolder/BowlAnimationHolder/MixerHolder"))
      BowlParent = &holder->transform();
  }
  StartPosition = transform().position();
  StartScale = transform().localScale;
  StartRotation = transform().rotation();
  DragRotation2 = Quaternion::Euler(0, 0, static_cast<float>(DragRotation));
  ParentOld = transform().parent();
  if (!TestPoint) TestPoint = transform().Find("TestPoint");
}

void Mixer::Update() {
  if (!bDrag) return;
  Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  Vector3 pos = transform().position();
  Vector3 target = DragPointer::World(10) + diffPos;
  diffTP = pos - Checked(TestPoint.get(), "TestPoint")->position();
  // Limits apply to the tip, not to the tool's origin, so diffTP is taken off for the comparison
  // and added back afterwards. With the origin 2 above the tip, a target y of 4 puts the tip at 2;
  // a floor of 2.5 then raises the target to 4.5.
  tmpPosM = target - diffTP;
  if (bInBowl) {
    Vector3 tl = LimitTopLeft->position();
    Vector3 br = LimitBotomRight->position();
    if (tmpPosM.x < tl.x - 0.01f) {
      target = Vector3(tl.x, tmpPosM.y, pos.z) + diffTP;
    } else if (tmpPosM.x > br.x + 0.01f) {
      target = Vector3(br.x, tmpPosM.y, pos.z) + diffTP;
    }
    // There is no upper limit here, so the tool can be lifted out of the bowl again.
    if (tmpPosM.y < br.y + 0.01f) target = Vector3(target.x, br.y + diffTP.y, pos.z);
  }
  target = ClampToMovementLimits(target, pos, TestTopMovementLimit.get(), TopMovementLimit.get(),
                                 TestBotMovementLimit.get(), BotMovementLimit.get());
  // At 0.02 seconds a frame, f is 0.2: the tool covers a fifth of the remaining gap and trails the
  // finger smoothly.
  float f = 10 * Time::deltaTime();
  transform().SetPosition(Vector3::Lerp(pos, target, f));
  transform().SetRotation(Quaternion::Lerp(transform().rotation(), DragRotation2, f));
}

void Mixer::TestTarget() {
  if (!bEnabled) return;
  Vector3 test = Checked(TestPoint.get(), "TestPoint")->position();
  Vector3 tl = LimitTopLeft->position();
  Vector3 br = LimitBotomRight->position();
  bool inside = tl.x < test.x && test.x < br.x && br.y < test.y && test.y < tl.y;
  if (inside) {
    transform().SetParent(BowlParent.get(), true);
    bInBowl = true;
    // A tool with an animator mixes as soon as it is inside; one without waits for OnDrag, that
    // is, for actual movement.
    if (animMixer) bMixBowl = true;
    FrameCalls::StopTutorial();
  } else {
    transform().SetParent(ParentActiveItem.get(), true);
    bInBowl = false;
    bMixBowl = false;
  }
}

void Mixer::OnBeginDrag(PointerEventData&) {
  if (!bEnabled || bMovingBack) return;
  StopAllCoroutines();
  if (bDrag) return;
  transform().localScale = StartScale * EndScaleFactor;
  bDrag = true;
  transform().SetParent(ParentActiveItem.get(), true);
  // Keeps the offset between finger and tool, so that the tool does not jump to the finger when
  // grabbed.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  CancelInvoke("TestTarget");
  InvokeRepeating("TestTarget", 0.1f, 0.1f);
  TestTarget();
  if (animMixer) {
    animMixer->SetEnabled(true);
    bHandMixer = true;
  } else {
    bHandMixer = false;
  }
  FrameCalls::StopTutorial();
}

void Mixer::OnDrag(PointerEventData&) {
  if (bInBowl && !bMovingBack) bMixBowl = true;
}

void Mixer::OnEndDrag(PointerEventData&) {
  if (!bDrag) return;
  bDrag = false;
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
}

void Mixer::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag, [this] { EndDragAndFlyHome(*this, bDrag); });
}

void Mixer::EndMixing() {
  bInBowl = false;
  bMixBowl = false;
  bDrag = false;
  CancelInvoke("TestTarget");
  StartCoroutine("MoveBack");
  // Unlike a plain release, this also refuses new drags until bEnabled is set again.
  bEnabled = false;
}

Sequence Mixer::MoveBack() {
  // A second call must not start a rival flight, so it ends after one fixed step.
  if (bMovingBack) {
    co_await WaitForFixedUpdate{};
    co_return;
  }
  bMovingBack = true;
  bInBowl = false;
  bMixBowl = false;
  if (animMixer) animMixer->SetEnabled(false);
  float t = 0;
  Vector3 p = transform().position();
  while (t < 1) {
    if (t > 0) {
      if (t > 0.6f && EndScaleFactor != 1) transform().localScale = Vector3(2 - t, 2 - t, 2 - t);
      transform().SetRotation(Quaternion::Lerp(DragRotation2, StartRotation, t));
    }
    // With a fixed step of 0.02, t grows by 0.03 a pass, so the flight takes 34 passes.
    t += 1.5f * Time::fixedDeltaTime();
    transform().SetPosition(Vector3::Lerp(p, StartPosition, t));
    co_await WaitForEndOfFrame{};
  }
  transform().SetParent(ParentOld.get(), true);
  transform().SetPosition(StartPosition);
  t = 0;
  bMovingBack = false;
  co_await WaitForFixedUpdate{};
}

}  // namespace wok

/*
 * Runs the hint hand of a scene as coroutines. ShowTutorial looks up the scene's step in the hint
 * table and starts one of four gestures. Begin first cancels what was running, then the gesture's
 * coroutine awaits Opening, plays its motion, hides the hand and arms a replay timer. That timer
 * calls RepeatTutorial, which starts the gesture named in lastTutorial again until StopTutorial or
 * a new hint cancels it. During a gesture, phase holds the index of the hint points, which can
 * differ from the step number passed to ShowTutorial.
 */
#include "chinese_food/frame/tutorial.h"

#include <algorithm>

#include "chinese_food/data/tutorial_hint_table.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace wok {

// StartCoroutine, InvokeRepeating and CancelInvoke below refer to methods by these strings, so a
// renamed method needs its string changed in both places.
GB_DEFINE_CLASS(Tutorial) {
  m.Method("ShowTutorial", &Tutorial::ShowTutorial);
  m.Method("StopTutorial", &Tutorial::StopTutorial);
  m.Method("ShowPointer", &Tutorial::ShowPointer);
  m.Method("HidePointer", &Tutorial::HidePointer);
  m.Method("RepeatTutorial", &Tutorial::RepeatTutorial);
  m.Method("SwitchState", &Tutorial::SwitchState);
  m.Method("PauseTutorial", &Tutorial::PauseTutorial);
  m.Method("CShowPointerAndMoveToPosition", &Tutorial::CShowPointerAndMoveToPosition);
  m.Method("CShowPointerAndTapOnPosition", &Tutorial::CShowPointerAndTapOnPosition);
  m.Method("CShowPointerAndMoveToPosition2", &Tutorial::CShowPointerAndMoveToPosition2);
  GB_FIELD(phase);
  GB_FIELD(MidPointsCount);
  GB_FIELD(bActive);
  GB_FIELD(repeatTime);
  GB_FIELD(lefttTimeToRepeat);
  GB_FIELD(lastTutorial);
}

namespace {
// A leg takes 1 / 1.3, about 0.77 s, however long it is. With a fixed step of 0.02 s, t grows by
// 0.026 and passes 1 on the 39th step.
constexpr float kHandSpeed = 1.3f;  // path fractions per second of physics time
}

void Tutorial::Awake() {
  Instance = this;
}

void Tutorial::OnDestroy() {
  // Clears the slot only if it still points here, so a tutorial that woke up later is not wiped
  // out by the old one's end.
  if (Instance.get() == this) Instance = nullptr;
}

void Tutorial::Show(int phase) {
  if (Tutorial* t = Instance.get()) t->ShowTutorial(phase);
}

void Tutorial::Stop() {
  if (Tutorial* t = Instance.get()) t->StopTutorial();
}

gb::Transform* Tutorial::Hand() const {
  return animTutorial ? &animTutorial->transform() : nullptr;
}

// An index outside the list throws from at(). The position is read anew on each call, so a running
// gesture follows a hint point that moves.
gb::Vector3 Tutorial::StartPoint(int k) const {
  return gb::Checked(tutStartPos.at(k).get(), "tutorial start point")->position();
}

gb::Vector3 Tutorial::EndPoint(int k) const {
  return gb::Checked(tutEndPos.at(k).get(), "tutorial end point")->position();
}

void Tutorial::PlaceHand(gb::Vector3 p) {
  if (gb::Transform* h = Hand()) h->SetPosition(p);
}

void Tutorial::ShowTutorial(int _phase) {
  const TutorialHintTable::Entry* e =
      TutorialHintTable::Find(gb::SceneManager::GetActiveScene().name, _phase);
  // A step without an entry returns before Begin, so a hint that is already running or waiting
  // goes on.
  if (!e) return;
  switch (e->kind) {
    case TutorialHintTable::Kind::Move:
      ShowPointerAndMoveToPosition(e->index, e->delay);
      break;
    case TutorialHintTable::Kind::Tap:
      ShowPointerAndTapOnPosition(e->index, e->delay);
      break;
    case TutorialHintTable::Kind::Repeating:
      ShowPointerAndMoveRepeating(e->index, e->delay);
      break;
    case TutorialHintTable::Kind::MultiPoint:
      ShowPointerAndMoveToPosition2(e->index, e->delay, e->midPoints);
      break;
  }
}

// Ends the gesture and the pending replay together. The hand stays where it was and only fades
// out, since nothing moves it back.
void Tutorial::StopTutorial() {
  CancelInvoke("RepeatTutorial");
  lastTutorial = "";
  StopAllCoroutines();
  HidePointer();
  bActive = false;
}

// Leaves bActive as it is: if the cancelled hint was showing the hand, Opening sees the flag and
// hides the hand first.
void Tutorial::Begin(int tutorialPhase) {
  phase = tutorialPhase;
  StopAllCoroutines();
  CancelInvoke("RepeatTutorial");
  lastTutorial = "";
}

void Tutorial::ShowPointerAndMoveToPosition(int tutorialPhase) {
  ShowPointerAndMoveToPosition(tutorialPhase, 0);
}

void Tutorial::ShowPointerAndMoveToPosition(int tutorialPhase, float delay) {
  Begin(tutorialPhase);
  StartCoroutine("CShowPointerAndMoveToPosition", delay);
}

void Tutorial::ShowPointerAndTapOnPosition(int tutorialPhase) {
  ShowPointerAndTapOnPosition(tutorialPhase, 0);
}

void Tutorial::ShowPointerAndTapOnPosition(int tutorialPhase, float delay) {
  Begin(tutorialPhase);
  StartCoroutine("CShowPointerAndTapOnPosition", delay);
}

void Tutorial::ShowPointerAndMoveRepeating(int tutorialPhase, float dly) {
  // The start position is read here, before the delay, while the other gestures read theirs in
  // Opening once the delay is over.
  ShowPointerAndMoveRepeating(tutorialPhase, StartPoint(tutorialPhase), dly);
}

void Tutorial::ShowPointerAndMoveRepeating(int tutorialPhase, gb::Vector3 StartPosition,
                                           float dly) {
  Begin(tutorialPhase);
  StartCoroutine(CShowPointerAndMoveRepeating(StartPosition, dly));
}

void Tutorial::ShowPointerAndMoveToPosition2(int tutorialPhase, int midPointsCount) {
  ShowPointerAndMoveToPosition2(tutorialPhase, 0, midPointsCount);
}

void Tutorial::ShowPointerAndMoveToPosition2(int tutorialPhase, float delay, int midPointsCount) {
  // Kept in a field because the coroutine reads it after the opening and a replay needs it again.
  MidPointsCount = midPointsCount;
  Begin(tutorialPhase);
  StartCoroutine("CShowPointerAndMoveToPosition2", delay);
}

void Tutorial::ShowPointer() {
  if (animTutorialHolder) animTutorialHolder->CrossFade("ShowTutorial", 0.05f);
}

void Tutorial::HidePointer() {
  if (!animTutorialHolder) return;
  auto* group = animTutorialHolder->GetComponent<gb::CanvasGroup>();
  // A hand that is already hidden gets no second fade-out, and without a CanvasGroup no fade-out
  // starts at all.
  if (group && group->alpha > 0.05f) animTutorialHolder->CrossFade("HideTutorial", 0.05f);
}

// Shared lead-in of the gestures. The hand appears 0.1 s plus delay after the start, or 0.2 s plus
// delay if one was still showing: a delay of 2 gives 2.1 or 2.2 s. `settle` is the pause after
// that, before the gesture begins.
gb::Sequence Tutorial::Opening(float delay, float settle, bool useStart, gb::Vector3 start) {
  if (bActive) {
    HidePointer();
    co_await gb::WaitForSeconds{0.1f};
  }
  co_await gb::WaitForSeconds{0.1f};
  if (animTutorial) animTutorial->Play("default");
  co_await gb::WaitForSeconds{delay};
  if (gb::Transform* h = Hand()) {
    // The hand also takes the scale of the start point, so each hint can set its own hand size.
    h->localScale = gb::Checked(tutStartPos.at(phase).get(), "tutorial start point")->localScale;
    h->SetPosition(useStart ? start : StartPoint(phase));
  }
  bActive = true;
  ShowPointer();
  co_await gb::WaitForSeconds{settle};
}

void Tutorial::StartReplayCheck() {
  // Fires every 0.5 s until Begin or StopTutorial cancels it.
  InvokeRepeating("RepeatTutorial", 0.5f, 0.5f);
}

gb::Sequence Tutorial::CShowPointerAndMoveToPosition(float delay) {
  // Opening runs as a coroutine of this component too, so StopAllCoroutines ends it along with the
  // gesture that waits for it.
  gb::SequenceHandle opening = StartCoroutine(Opening(delay, 0.2f, false, {}));
  co_await opening;
  if (animTutorial) animTutorial->CrossFade("pointerDown", 0.05f);
  co_await gb::WaitForSeconds{1.0f};
  float t = 0;
  do {
    t += kHandSpeed * gb::Time::fixedDeltaTime();
    // The last step overshoots, for example to 1.014, and the clamp keeps the hand from going past
    // the end point.
    PlaceHand(gb::Vector3::Lerp(StartPoint(phase), EndPoint(phase), std::min(t, 1.0f)));
    co_await gb::WaitForFixedUpdate{};
  } while (t < 1);
  PlaceHand(EndPoint(phase));
  co_await gb::WaitForSeconds{0.3f};
  HidePointer();
  co_await gb::WaitForSeconds{0.2f};
  // The flag falls only after the fade-out, so a hint started during the fade still goes through
  // the hiding branch of Opening.
  bActive = false;
  // Set only when a gesture has run to its end. An interrupted one leaves the empty string from
  // Begin and is not replayed.
  lastTutorial = "MoveToPosition";
  StartReplayCheck();
}

gb::Sequence Tutorial::CShowPointerAndTapOnPosition(float delay) {
  gb::SequenceHandle opening = StartCoroutine(Opening(delay, 0.8f, false, {}));
  co_await opening;
  if (animTutorial) animTutorial->CrossFade("pointerTap", 0.05f);
  co_await gb::WaitForSeconds{1.0f};
  HidePointer();
  co_await gb::WaitForSeconds{0.2f};
  bActive = false;
  lastTutorial = "TapOnPosition";
  StartReplayCheck();
}

gb::Sequence Tutorial::CShowPointerAndMoveRepeating(gb::Vector3 startPosition, float delay) {
  gb::SequenceHandle opening = StartCoroutine(Opening(delay, 0.2f, true, startPosition));
  co_await opening;
  if (animTutorial) animTutorial->CrossFade("pointerDown", 0.05f);
  co_await gb::WaitForSeconds{1.0f};
  float t = 0;
  for (int cycle = 0; cycle < 2; ++cycle) {
    t = 0;
    do {
      t += kHandSpeed * gb::Time::fixedDeltaTime();
      // Only the first way out starts at the given position. The ways back and the second way out
      // use the start point from the list.
      gb::Vector3 from = cycle == 0 ? startPosition : StartPoint(phase);
      PlaceHand(gb::Vector3::Lerp(from, EndPoint(phase), std::min(t, 1.0f)));
      co_await gb::WaitForFixedUpdate{};
    } while (t < 1);
    PlaceHand(EndPoint(phase));
    // Runs t back down to 0 from where the way out left it, so the hand retraces the path at the
    // same speed.
    while (t > 0) {
      t -= kHandSpeed * gb::Time::fixedDeltaTime();
      PlaceHand(gb::Vector3::Lerp(StartPoint(phase), EndPoint(phase), std::max(t, 0.0f)));
      co_await gb::WaitForFixedUpdate{};
    }
  }
  co_await gb::WaitForSeconds{0.3f};
  HidePointer();
  co_await gb::WaitForSeconds{0.2f};
  bActive = false;
  lastTutorial = "MoveRepeating";
  RepStartPosition = startPosition;
  StartReplayCheck();
}

// Goes through the start points phase to phase + n and then to the end point of phase. With phase
// 5 and n 3 that is 5, 6, 7, 8 and end point 5, so the start list must reach index phase + n. Each
// leg takes the same time, whatever its length.
gb::Sequence Tutorial::CShowPointerAndMoveToPosition2(float delay) {
  gb::SequenceHandle opening = StartCoroutine(Opening(delay, 0.2f, false, {}));
  co_await opening;
  if (animTutorial) animTutorial->CrossFade("pointerDown", 0.05f);
  co_await gb::WaitForSeconds{1.0f};
  const int n = MidPointsCount;
  for (int c = 0; c < n; ++c) {
    float t = 0;
    do {
      t += kHandSpeed * gb::Time::fixedDeltaTime();
      PlaceHand(
          gb::Vector3::Lerp(StartPoint(phase + c), StartPoint(phase + c + 1), std::min(t, 1.0f)));
      co_await gb::WaitForFixedUpdate{};
    } while (t < 1);
  }
  float t = 0;
  do {
    t += kHandSpeed * gb::Time::fixedDeltaTime();
    PlaceHand(gb::Vector3::Lerp(StartPoint(phase + n), EndPoint(phase), std::min(t, 1.0f)));
    co_await gb::WaitForFixedUpdate{};
  } while (t < 1);
  PlaceHand(EndPoint(phase));
  co_await gb::WaitForSeconds{0.3f};
  HidePointer();
  co_await gb::WaitForSeconds{0.2f};
  bActive = false;
  lastTutorial = "MoveToPosition2";
  StartReplayCheck();
}

void Tutorial::RepeatTutorial() {
  // Counts idle time in half seconds. With repeatTime 3, six calls raise the counter to 3 and the
  // seventh replays, 3.5 s after the gesture ended.
  if (lefttTimeToRepeat < repeatTime) {
    lefttTimeToRepeat += 0.5f;
    return;
  }
  lefttTimeToRepeat = 0;
  // A replay reuses the stored point index directly, without the hint table, and has no delay.
  if (lastTutorial == "MoveToPosition")
    ShowPointerAndMoveToPosition(phase);
  else if (lastTutorial == "TapOnPosition")
    ShowPointerAndTapOnPosition(phase);
  else if (lastTutorial == "MoveRepeating")
    ShowPointerAndMoveRepeating(phase, RepStartPosition, 0);
  else if (lastTutorial == "MoveToPosition2")
    ShowPointerAndMoveToPosition2(phase, MidPointsCount);
}

void Tutorial::SwitchState() {
  if (!bActive) {
    ShowTutorial(phase);
  } else {
    // No replay timer is running while bActive is true, since Begin cancelled it and it is armed
    // again only after the flag falls. Stopping the coroutines is therefore enough.
    StopAllCoroutines();
    HidePointer();
    bActive = false;
  }
}

}  // namespace wok

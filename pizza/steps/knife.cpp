/*
 * Cuts the piece on the board line by line, with the knife dragged from a line's top end to its
 * bottom end. Hitting an end marker counts the cut, advances the board's index and glides the
 * knife to the next line; after the last line the piece is destroyed, the knife returns to its
 * stand and the sauce step is asked for the next piece. Dragging needs two flags: cuting_possible,
 * armed by a new drag, and moveenabled, which is off during glides. Each glide starts from
 * startPosition, so that must be set before the coroutine starts.
 */
#include "pizza/steps/knife.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/cutting_tutorial.h"
#include "pizza/steps/obj_for_cutting.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(Knife) {
  m.Method("SetToNextStartPoint", &Knife::SetToNextStartPoint);
  m.Method("waitForSecThenTakeNextObjForCut", &Knife::waitForSecThenTakeNextObjForCut);
  m.Method("SetToKnifeStandPoint", &Knife::SetToKnifeStandPoint);
  GB_FIELD(cuting_possible);
  GB_FIELD(pozicioniran);
  GB_FIELD(startPosition);
  GB_FIELD(knifeStand);
  GB_FIELD(moveenabled);
}

namespace {

Vector3 PositionOf(const Ref<SceneObject>& o, Vector3 otherwise) {
  return o ? o->transform().position() : otherwise;
}

}  // namespace

SauceSceneCotroller* Knife::Sauce() const {
  return OnMainCamera<SauceSceneCotroller>();
}

void Knife::ShowHint(bool on) {
  SetActive(TutorialCut, on);
}

void Knife::Start() {
  // Remembered before the reparenting below, since the knife goes back under it after each piece.
  knifeStartPos = gameObject()->parent();
  if (SceneObject* start = gameObject()->parent())
    if (SceneObject* panel = start->parent()) {
      transform().SetParent(&panel->transform(), true);
      // No early exit: with several children tagged forCut, the last one is used.
      for (int i = 0; i < panel->childCount(); ++i) {
        SceneObject* child = panel->GetChild(i);
        if (!child || !child->CompareTag("forCut")) continue;
        forCut = child;
        objForCutScript = panel->GetComponent<ObjForCutting>();
      }
    }
  // Taken once as the resting place; every return ends here.
  knifeStand = transform().position();
  startPosition = knifeStand;
  moveenabled = false;
}

void Knife::OnBeginDrag(PointerEventData&) {
  if (pozicioniran) cuting_possible = true;
}

void Knife::OnDrag(PointerEventData& eventData) {
  if (!cuting_possible || !moveenabled || !forCut || !objForCutScript) return;
  Point* line = objForCutScript->current();
  if (!line || !line->p1 || !line->p2) return;
  // Hidden only once the checks pass, so a drag that cannot move the knife leaves the hint
  // showing.
  ShowHint(false);
  const float y = ScreenToWorld(eventData.position).y;
  const Vector3 top = line->p1->transform().position();
  const Vector3 bottom = line->p2->transform().position();
  transform().SetPosition({top.x, y, 0});
  transform().localPosition.z = 0;
  // Assumes p1 lies above p2. With ends at y = 3 and y = -2, a finger at 5 holds the knife at the
  // top and one at -4 holds it at the bottom.
  if (transform().position().y > top.y)
    transform().SetPosition(top);
  else if (transform().position().y < bottom.y)
    transform().SetPosition(bottom);
}

void Knife::OnEndDrag(PointerEventData&) {
  ShowHint(false);
}

void Knife::PlaySound() {
  // Needs both switches on; music turned off silences the cut as well.
  if (SoundManager_crust::musicOn != 1 || SoundManager_crust::soundOn != 1) return;
  if (auto* source = GetComponent<AudioSource>()) source->Play();
}

void Knife::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("endPoint")) return;
  // Disarmed at any end marker, even when no cut follows, so a finger kept down cannot carry on
  // into the next line.
  cuting_possible = false;
  if (!moveenabled || !objForCutScript) return;
  ObjForCutting& board = *objForCutScript;
  // With three lines, indexes 0 and 1 take this branch and index 2 the other, which finishes the
  // piece.
  if (board.index + 1 < board.count()) {
    Point* line = board.current();
    if (!line || line->cutted || !forCut) return;
    // Must be read before the index advances: the glide starts from the end of the line just cut.
    startPosition = PositionOf(line->p2, transform().position());
    line->cutted = true;
    board.index += 1;
    // SetToNextStartPoint takes the knife's parent as the line's top, so this has to come before
    // it starts.
    if (Point* next = board.current(); next && next->p1)
      transform().SetParent(&next->p1->transform(), true);
    StartCoroutine("SetToNextStartPoint");
    if (auto* piece = forCut->GetComponent<ObjForCutting>()) piece->part1Animation();
    Debug::Log("Cut");
  } else {
    Debug::Log("KRAJ");
    // Blocks dragging and further cuts until the next glide to a line has finished.
    moveenabled = false;
    if (forCut)
      if (auto* piece = forCut->GetComponent<ObjForCutting>()) {
        if (piece->name == "Tomato") {
          piece->part2Animation();
          piece->part3Animation();
        } else if (piece->name == "Garlic") {
          piece->part3Animation();
        }
      }
    StartCoroutine("waitForSecThenTakeNextObjForCut");
  }
  PlaySound();
}

void Knife::OnTriggerExit2D(Collider2D* other) {
  if (!other) return;
  Debug::Log("Napustam: " + other->gameObject()->name());
}

Sequence Knife::SetToNextStartPoint() {
  Ref<SceneObject> top = gameObject()->parent();
  // Raised one level for the glide and put back under the same parent afterwards.
  if (top && top->parent()) transform().SetParent(&top->parent()->transform(), true);
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    // Repeated every frame, so dragging stays off for the whole glide even if something else turns
    // it on.
    moveenabled = false;
    Point* line = objForCutScript ? objForCutScript->current() : nullptr;
    const Vector3 target = line ? PositionOf(line->p1, startPosition) : startPosition;
    // The factor reaches 1 after about 0.56 s; for the rest of the second the knife rests at the
    // line's top.
    transform().SetPosition(Vector3::Lerp(startPosition, target, std::min(1.8f * t, 1.0f)));
    if (t >= 1) break;
  }
  if (top) transform().SetParent(&top->transform(), true);
  moveenabled = true;
  if (TutorialCut) {
    TutorialCut->SetActive(true);
    // The hint object is made active, but its image starts hidden.
    if (auto* image = TutorialCut->GetComponent<Image>()) image->SetEnabled(false);
    if (forCut)
      if (auto* piece = forCut->GetComponent<ObjForCutting>(); piece && piece->count() > 0)
        if (auto* hint = TutorialCut->GetComponent<CuttingTutorial>()) {
          const Point& first = (*piece->points)[0];
          hint->ChangePoints(first.p1.get(), first.p2.get());
        }
  }
}

Sequence Knife::waitForSecThenTakeNextObjForCut() {
  co_await WaitForSeconds{1.0f};
  if (objForCutScript && objForCutScript->count() > 0) {
    // Read before the piece is destroyed; with no points, startPosition keeps its old value.
    const Point& last = objForCutScript->points->back();
    startPosition = PositionOf(last.p2, transform().position());
  }
  if (forCut) Destroy(forCut.get());
  forCut = nullptr;
  // The knife may still hang under a line's end point, so it is moved back to its own parent.
  if (knifeStartPos) transform().SetParent(&knifeStartPos->transform(), true);
  cuting_possible = false;
  pozicioniran = false;
  StartCoroutine("SetToKnifeStandPoint");
  // The next piece is requested only after the one-second return, so it finds the index at the
  // first line.
  if (objForCutScript) objForCutScript->index = 0;
}

Sequence Knife::SetToKnifeStandPoint() {
  Debug::Log("GOBACK");
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    transform().SetPosition(Vector3::Lerp(startPosition, knifeStand, std::min(1.8f * t, 1.0f)));
    if (t >= 1) break;
  }
  // Set before the next piece is requested, because the next glide starts from this position.
  startPosition = knifeStand;
  if (SauceSceneCotroller* sauce = Sauce()) sauce->putNextCutObjOnStand();
}

}  // namespace pizza

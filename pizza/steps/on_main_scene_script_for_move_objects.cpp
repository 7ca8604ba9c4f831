/*
 * Moves an object in a straight line between two places, a step per frame. Both registered
 * coroutines pick the end points, run Slide as a nested coroutine and wait for it before they
 * change a flag or a button. Start has to run first, as it records the places they use.
 */
#include "pizza/steps/on_main_scene_script_for_move_objects.h"

#include "engine/ui/button.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(OnMainSceneScriptForMoveObjects) {
  m.Method("moveObject", &OnMainSceneScriptForMoveObjects::moveObject);
  m.Method("moveObjectToScene", &OnMainSceneScriptForMoveObjects::moveObjectToScene);
  GB_FIELD(start);
  GB_FIELD(destination);
  GB_FIELD(forward);
  GB_FIELD(logo);
  GB_FIELD(character_or_order);
}

void OnMainSceneScriptForMoveObjects::Start() {
  start = transform().position();
  // Read once as a world position: the child moves along with this object, so a later reading
  // would give a shifted target.
  if (SceneObject* first = gameObject()->GetChild(0)) destination = first->transform().position();
}

Vector3 OnMainSceneScriptForMoveObjects::PointForStart() const {
  return pointForStart ? pointForStart->transform().position() : start;
}

void OnMainSceneScriptForMoveObjects::SetOwnButtonInteractable(bool on) {
  if (auto* button = GetComponent<Button>()) button->interactable = on;
}

Sequence OnMainSceneScriptForMoveObjects::Slide(Vector3 a, Vector3 b) {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    // The factor passes 1 at about 1.67 s and is at least 1.2 on the last step, so a stop exactly
    // at `b` needs Lerp to hold it at 1.
    transform().SetPosition(Vector3::Lerp(a, b, 0.6f * t));
    if (t >= 2) break;
  }
}

Sequence OnMainSceneScriptForMoveObjects::moveObject() {
  Vector3 a, b;
  if (logo) {
    a = start;
    b = PointForStart();
  } else if (character_or_order) {
    a = destination;
    b = start;
  } else {
    a = PointForStart();
    b = start;
  }
  SequenceHandle slide = StartCoroutine(Slide(a, b));
  co_await slide;
  // `forward` flips after each run. Only a run that began with it true unlocks the button on the
  // third child of "order".
  if (forward) {
    forward = false;
    if (name() == "order")
      if (SceneObject* third = gameObject()->GetChild(2))
        if (auto* button = third->GetComponent<Button>()) button->interactable = true;
  } else {
    forward = true;
  }
}

Sequence OnMainSceneScriptForMoveObjects::moveObjectToScene() {
  if (!character_or_order) SetOwnButtonInteractable(false);
  SequenceHandle slide =
      StartCoroutine(Slide(start, character_or_order ? destination : PointForStart()));
  co_await slide;
  if (!character_or_order) SetOwnButtonInteractable(true);
}

}  // namespace pizza

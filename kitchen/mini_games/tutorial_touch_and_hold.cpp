/*
 * Wakes the touch-and-hold help and copies the scene's dressing into its pop-up. Awake and
 * InstantiateVersionPrefab share the canvas reference, and whichever needs it first looks it up.
 */
#include "kitchen/mini_games/tutorial_touch_and_hold.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialTouchAndHold) {
  m.Method("StartTut", &TutorialTouchAndHold::StartTut);
  GB_FIELD(done);
}

void TutorialTouchAndHold::Awake() {
  Instance = Ref<TutorialTouchAndHold>(this);
  bool shown = mini_game::WakeFirstRunHelp("TutorialTouchAndHold", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  done = !shown;
  if (!shown) gameObject()->SetActive(false);
}

void TutorialTouchAndHold::StartTut() {
  // The pop-up's name ends in Holder, unlike the key and the class; the path in
  // InstantiateVersionPrefab repeats that spelling and has to match it.
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialTouchAndHolder", "", 0.05f, false);
}

void TutorialTouchAndHold::InstantiateVersionPrefab(const ObjectTemplate& prefab) {
  if (!canvas) canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
  mini_game::CopyIntoHelp(canvas.get(),
                          "PopUpTutorialTouchAndHolder/AnimationHolder/Body/ContentHolder/"
                          "Background/VersionPrefabHolder",
                          prefab);
}

}  // namespace kitchen

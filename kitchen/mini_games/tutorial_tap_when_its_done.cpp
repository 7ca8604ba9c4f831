/*
 * Wakes the tap-when-it-is-done help and can dress its pop-up. Its pop-up waits a full second,
 * longer than those of the other helps.
 */
#include "kitchen/mini_games/tutorial_tap_when_its_done.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialtapWhenItsDone) {
  m.Method("StartTut", &TutorialtapWhenItsDone::StartTut);
  GB_FIELD(done);
}

void TutorialtapWhenItsDone::Awake() {
  Instance = Ref<TutorialtapWhenItsDone>(this);
  bool shown = mini_game::WakeFirstRunHelp("TutorialTapWhenItsDone", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  done = !shown;
  if (!shown) gameObject()->SetActive(false);
}

void TutorialtapWhenItsDone::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialTapWhenItsDone", "", 1, false);
}

void TutorialtapWhenItsDone::InstantiateVersionPrefab(const ObjectTemplate& prefab) {
  // Awake looks the canvas up just in the callback for a shown help, so a call that comes without
  // it finds the canvas here.
  if (!canvas) canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
  // The path starts at the pop-up's name, so it must change together with the name in StartTut.
  mini_game::CopyIntoHelp(canvas.get(),
                          "PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ContentHolder/"
                          "Background/VersionPrefabHolder",
                          prefab);
}

}  // namespace kitchen

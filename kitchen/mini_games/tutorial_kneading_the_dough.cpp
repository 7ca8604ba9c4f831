/*
 * Wakes the kneading help: either the callback finds the canvas and opens the pop-up through
 * StartTut, or the help's object is switched off.
 */
#include "kitchen/mini_games/tutorial_kneading_the_dough.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialKneadingTheDough) {
  m.Method("StartTut", &TutorialKneadingTheDough::StartTut);
  GB_FIELD(done);
}

void TutorialKneadingTheDough::Awake() {
  Instance = Ref<TutorialKneadingTheDough>(this);
  // The key is shorter than the class name; storing it under another name would show the help
  // again to players who have seen it.
  bool shown = mini_game::WakeFirstRunHelp("TutorialKneading", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  if (!shown) {
    done = true;
    gameObject()->SetActive(false);
  }
}

void TutorialKneadingTheDough::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialKneadingTheDough",
                           "PopUpTutorialKneadingTheDough/AnimationHolder/Body/ButtonExit", 0.2f,
                           true);
}

}  // namespace kitchen

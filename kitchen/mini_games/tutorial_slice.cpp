/*
 * Wakes the slice help, whose callback finds the canvas before StartTut opens the pop-up on it.
 */
#include "kitchen/mini_games/tutorial_slice.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialSlice) {
  m.Method("StartTut", &TutorialSlice::StartTut);
  GB_FIELD(done);
}

void TutorialSlice::Awake() {
  Instance = Ref<TutorialSlice>(this);
  // The key, like the pop-up's name, ends in SliceFood, unlike the class; renaming it would bring
  // the help back for players who have seen it.
  bool shown = mini_game::WakeFirstRunHelp("TutorialSliceFood", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  if (!shown) {
    done = true;
    gameObject()->SetActive(false);
  }
}

void TutorialSlice::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialSliceFood",
                           "PopUpTutorialSliceFood/AnimationHolder/Body/ButtonExit", 0.05f, true);
}

}  // namespace kitchen

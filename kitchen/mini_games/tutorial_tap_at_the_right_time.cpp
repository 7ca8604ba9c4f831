/*
 * Wakes the tap-at-the-right-time help: the callback opens the pop-up after 0.05 seconds, and when
 * the help is not shown its object is deactivated.
 */
#include "kitchen/mini_games/tutorial_tap_at_the_right_time.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialTapAtTheRightTime) {
  m.Method("StartTut", &TutorialTapAtTheRightTime::StartTut);
  GB_FIELD(done);
}

void TutorialTapAtTheRightTime::Awake() {
  Instance = Ref<TutorialTapAtTheRightTime>(this);
  bool shown = mini_game::WakeFirstRunHelp("TutorialTapAtTheRightTime", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  // Both outcomes set the class-wide flag, so it describes the latest wake.
  done = !shown;
  if (!shown) gameObject()->SetActive(false);
}

void TutorialTapAtTheRightTime::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialTapAtTheRightTime", "", 0.05f, false);
}

}  // namespace kitchen

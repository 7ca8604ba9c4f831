/*
 * Wakes the mix-food help, which either opens its pop-up through the callback or switches its own
 * object off.
 */
#include "kitchen/mini_games/tutorial_mix_food.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialMixFood) {
  m.Method("StartTut", &TutorialMixFood::StartTut);
  GB_FIELD(done);
}

void TutorialMixFood::Awake() {
  Instance = Ref<TutorialMixFood>(this);
  bool shown = mini_game::WakeFirstRunHelp("TutorialMixFood", [this] {
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  // Written on both outcomes, so a value from an earlier wake does not linger.
  done = !shown;
  if (!shown) gameObject()->SetActive(false);
}

void TutorialMixFood::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialMixFood", "", 0.05f, false);
}

}  // namespace kitchen

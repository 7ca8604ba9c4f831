/*
 * Decides on waking whether the drag help is needed. Awake publishes Instance and passes
 * WakeFirstRunHelp a callback that finds the canvas and calls StartTut, which opens the pop-up 0.2
 * seconds later.
 */
#include "kitchen/mini_games/tutorial_drag_the_ingredients.h"

#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(TutorialDragTheIngredients) {
  m.Method("StartTut", &TutorialDragTheIngredients::StartTut);
  GB_FIELD(done);
}

void TutorialDragTheIngredients::Awake() {
  Instance = Ref<TutorialDragTheIngredients>(this);
  bool shown = mini_game::WakeFirstRunHelp("TutorialDragTheIngredients", [this] {
    // StartTut passes this reference on, so it has to be set first.
    canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
    StartTut();
  });
  if (!shown) {
    done = true;
    gameObject()->SetActive(false);
  }
}

void TutorialDragTheIngredients::StartTut() {
  mini_game::OpenHelpPopUp(this, canvas.get(), "PopUpTutorialDragIngredients",
                           "PopUpTutorialDragIngredients/AnimationHolder/Body/ButtonExit", 0.2f,
                           true);
}

}  // namespace kitchen

/*
 * Shows a run's score and apples, or the tutorial's hand, and plays the landing animation Movement
 * asks for. OnEnable picks the layout from UIManager's isTutorial, so that flag must be set before
 * activation. ResetAnimation hides and rewinds a finished animation, and Play activates it again
 * for the next landing.
 */
#include "arcade/pole_bridge/in_game_view.h"

#include "arcade/pole_bridge/ui_manager.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(InGameView) {
  m.Method("GoodPointAnimation", &InGameView::GoodPointAnimation);
  m.Method("GreatPointAnimation", &InGameView::GreatPointAnimation);
  m.Method("PerfectPointAnimation", &InGameView::PerfectPointAnimation);
  m.Method("ResetAnimation", &InGameView::ResetAnimation);
  m.Method("OnBack", &InGameView::OnBack);
}

namespace {
void Play(const Ref<TweenPosition>& tween) {
  if (!tween) return;
  tween->gameObject()->SetActive(true);
  tween->PlayForward();
}
// Switches the label's parent, so whatever else sits under that parent appears and disappears with
// the label.
void ShowParent(const Ref<Text>& label, bool shown) {
  if (label && label->gameObject()->parent()) label->gameObject()->parent()->SetActive(shown);
}
}  // namespace

void InGameView::Awake() {
  instance = this;
}

void InGameView::OnEnable() {
  UIManager* ui = UIManager::instance.get().get();
  const bool tutorial = ui && ui->isTutorial;
  ShowParent(score, !tutorial);
  ShowParent(apple, !tutorial);
  if (!tutorial) {
    // Only the label is reset here, not the score in DataManager.
    if (score) score->text = "0";
    if (apple) apple->text = std::to_string(launcher::GlobalValue::Apple());
  }
  if (touch) touch->gameObject()->SetActive(tutorial);
  if (homeButton) homeButton->SetActive(tutorial);
}

void InGameView::GoodPointAnimation() {
  Play(good);
}
void InGameView::GreatPointAnimation() {
  Play(great);
}
void InGameView::PerfectPointAnimation() {
  Play(perfect);
}

void InGameView::ResetAnimation() {
  for (const Ref<TweenPosition>* tween : {&good, &great, &perfect}) {
    if (!*tween || !(*tween)->gameObject()->activeSelf()) continue;
    (*tween)->gameObject()->SetActive(false);
    (*tween)->ResetToBeginning();
    // One call resets a single animation, the first active one in the order good, great, perfect.
    return;
  }
}

void InGameView::OnBack() {
  SceneManager::LoadScene("Game3");
}

}  // namespace arcade

/*
 * Plays the delivery as a chain of coroutines, each starting the next by name when its own moves
 * and pauses are over. Start places the ordered customer and begins the chain; the verdict is
 * stored in happyWithPizza and read later, when the customer answers. The chain halts with the
 * button on screen, and a tap on it starts the last step toward the next order. Scene references
 * may be missing: moves are then skipped while the chain itself goes on.
 */
#include "pizza/steps/deliver_scene_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/frame/crust_services.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/char_controller.h"

namespace pizza {

using namespace gb;

// The steps are started by these names, so renaming one means changing its string here and in the
// StartCoroutine call.
GB_DEFINE_CLASS(DeliverSceneController) {
  m.Method("SetNewChar", &DeliverSceneController::SetNewChar);
  m.Method("DeliverOrNot", &DeliverSceneController::DeliverOrNot);
  m.Method("takeAnotherOrder", &DeliverSceneController::takeAnotherOrder);
  m.Method("PizzaToCourier", &DeliverSceneController::PizzaToCourier);
  m.Method("VerdictAndCourier", &DeliverSceneController::VerdictAndCourier);
  m.Method("CustomerReaction", &DeliverSceneController::CustomerReaction);
  m.Method("ButtonEntrance", &DeliverSceneController::ButtonEntrance);
  m.Method("NextOrder", &DeliverSceneController::NextOrder);
  GB_FIELD(startPosDelPizza);
  GB_FIELD(happyWithPizza);
  GB_FIELD(reaction);
  GB_FIELD(startPosTakeAnotherOrderBtn);
}

namespace {

// A missing object counts as the origin, so the walks need no null checks of their own.
Vector3 PositionOf(const Ref<SceneObject>& o) {
  return o ? o->transform().position() : Vector3::zero();
}

void SetButton(const Ref<SceneObject>& o, bool interactable) {
  if (o)
    if (auto* b = o->GetComponent<Button>()) b->interactable = interactable;
}

void SetAnimator(const Ref<SceneObject>& o, bool on) {
  if (o)
    if (auto* a = o->GetComponent<Animator>()) a->SetEnabled(on);
}

}  // namespace

void DeliverSceneController::Start() {
  if (TakeAnotherOrderBtn) TakeAnotherOrderBtn->SetActive(false);
  if (GameMenager_crust* manager = Manager()) manager->indexOfScene = 7;
  PlayTransitionOverlay("TransitionHide");
  // Taken before PizzaToCourier starts, which moves the pizza away from this point.
  startPosDelPizza = PositionOf(deliveryPizza);
  // The verdict and the reaction both look for CharController on Character, so the real customer
  // must replace the placeholder first.
  SetNewChar();
  StartCoroutine("PizzaToCourier");
}

void DeliverSceneController::SetNewChar() {
  GameMenager_crust* manager = Manager();
  if (!manager || !chars || !Character) return;
  const int index = manager->charPrefabIndex;
  // An index outside the list leaves the placeholder standing.
  if (index < 0 || index >= static_cast<int>(chars->chars.size())) return;
  // Read before the placeholder is destroyed, so the new customer stands in the same place.
  const Vector3 at = Character->transform().position();
  Destroy(Character.get());
  SceneObject* made = chars->chars[static_cast<std::size_t>(index)].Instantiate(canvas.get());
  if (!made) return;
  made->transform().SetPosition(at);
  made->transform().localScale = Vector3::one();
  // Drawn behind the pizza.
  if (deliveryPizza) made->SetSiblingIndex(deliveryPizza->GetSiblingIndex() - 1);
  Character = made;
}

Sequence DeliverSceneController::PizzaToCourier() {
  Debug::Log("PIZZA");
  co_await WaitForSeconds{1.0f};
  float t = 0;
  while (t < 2 && deliveryPizza) {
    t += Time::deltaTime();
    // The factor 1.2 * t reaches 1 after about 0.83 s, while the loop runs on to 2 s so that the
    // first child can be hidden past 1.8 s.
    deliveryPizza->transform().SetPosition(
        Vector3::Lerp(startPosDelPizza, PositionOf(deliveryCharPizzaPos), 1.2f * t));
    if (t > 1.8f)
      if (SceneObject* box = deliveryPizza->GetChild(0)) box->SetActive(false);
    co_await NextFrame{};
  }
  // With 1 s before and about 2 s of movement, this pause puts the verdict about 4 s after Start.
  co_await WaitForSeconds{1.0f};
  StartCoroutine("VerdictAndCourier");
}

Sequence DeliverSceneController::VerdictAndCourier() {
  DeliverOrNot();
  co_await WaitForSeconds{1.0f};
  // As a child of the courier, the pizza is carried along by the walk below.
  if (deliveryPizza && deliveryChar) deliveryPizza->SetParent(deliveryChar.get(), true);
  const Vector3 from = PositionOf(startPosOfDeliveryChar);
  const Vector3 to = PositionOf(startPosOfCharacter);
  float t = 0;
  while (t < 2 && deliveryChar) {
    t += Time::deltaTime();
    deliveryChar->transform().SetPosition(Vector3::Lerp(from, to, t));
    co_await NextFrame{};
  }
  co_await WaitForSeconds{1.0f};
  StartCoroutine("CustomerReaction");
}

Sequence DeliverSceneController::CustomerReaction() {
  if (deliveryPizza && deliveryChar) deliveryPizza->SetParent(deliveryChar.get(), true);
  co_await WaitForSeconds{1.0f};
  // The two marks are swapped compared with the courier's walk, so the customer moves in the
  // opposite direction.
  const Vector3 from = PositionOf(startPosOfCharacter);
  const Vector3 to = PositionOf(startPosOfDeliveryChar);
  float t = 0;
  while (t < 2 && Character) {
    t += Time::deltaTime();
    Character->transform().SetPosition(Vector3::Lerp(from, to, t));
    co_await NextFrame{};
  }
  // Without a CharController the cloud stays hidden, because changePictureInCloud is what shows
  // it.
  if (auto* customer = Character ? Character->GetComponent<CharController>() : nullptr) {
    changePictureInCloud(happyWithPizza ? customer->randomFromHappyList()
                                        : customer->randomFromUnHappyList());
    // Picture and line have to come from the same index of the customer's lists.
    const std::string line =
        happyWithPizza ? customer->FromHappyListTxt() : customer->FromUnHappyTxt();
    if (dialogCloud)
      if (SceneObject* second = dialogCloud->GetChild(1))
        if (auto* text = second->GetComponent<Text>()) text->text = line;
  }
  co_await WaitForSeconds{2.0f};
  if (TakeAnotherOrderBtn) TakeAnotherOrderBtn->SetActive(true);
  // The animator runs the button's entrance; ButtonEntrance switches it off 2 s later.
  SetAnimator(TakeAnotherOrderBtn, true);
  SetButton(TakeAnotherOrderBtn, true);
  StartCoroutine("ButtonEntrance");
  // Called once in the chain, so one visit makes one request.
  CallShowAds();
}

Sequence DeliverSceneController::ButtonEntrance() {
  co_await WaitForSeconds{2.0f};
  SetAnimator(TakeAnotherOrderBtn, false);
  // Saved after the animator is off, when the button rests at its final place.
  startPosTakeAnotherOrderBtn = PositionOf(TakeAnotherOrderBtn);
}

void DeliverSceneController::takeAnotherOrder() {
  // Disabled before the 2 s wait in NextOrder, so a second tap can't start that step twice.
  SetButton(TakeAnotherOrderBtn, false);
  StartCoroutine("NextOrder");
}

Sequence DeliverSceneController::NextOrder() {
  // The tap may come before ButtonEntrance has ended the animation, so it is switched off here
  // too.
  SetAnimator(TakeAnotherOrderBtn, false);
  co_await WaitForSeconds{2.0f};
  // Counts 0, 1, 0, 1: from 1 the sum is 2 and wraps to 0.
  if (GameMenager_crust* manager = Manager())
    manager->counterForInterstitial =
        manager->counterForInterstitial + 1 >= 2 ? 0 : manager->counterForInterstitial + 1;
  PlayClick();
  PlayTransitionOverlay("TransitionShow");
  // Static, so it outlives this scene and tells the order desk that the player comes from a
  // delivery.
  GlobalVariables_oven::takeAnotherOrder = true;
  // Gives the overlay half a second to play before the interstitial is requested.
  co_await WaitForSeconds{0.5f};
  ShowInterstitial();
}

void DeliverSceneController::DeliverOrNot() {
  GameMenager_crust* manager = Manager();
  // Without a manager there is no order to compare, and the customer is unhappy.
  const bool same = manager && manager->CheckIfPizzaIsSameAsOrdered();
  auto* customer = Character ? Character->GetComponent<CharController>() : nullptr;
  if (same) {
    Debug::Log("好评 :) :) :) ");
    // CustomerReaction reads this seconds later to choose between the happy and unhappy lists.
    happyWithPizza = true;
    reaction = "我们对披萨很满意! :) :) :)";
    if (customer) customer->HappyReaction();
  } else {
    Debug::Log("差评! :( :( :( ");
    happyWithPizza = false;
    reaction = "我们对披萨不满意! :( :( :(";
    if (customer) customer->UnhappyReaction();
  }
}

void DeliverSceneController::changePictureInCloud(std::shared_ptr<Sprite> s) {
  if (!dialogCloud) return;
  if (SceneObject* first = dialogCloud->GetChild(0))
    if (auto* image = first->GetComponent<Image>()) image->sprite = std::move(s);
  // The cloud is shown even if its first child has no Image, so the line can still appear.
  dialogCloud->SetActive(true);
}

}  // namespace pizza

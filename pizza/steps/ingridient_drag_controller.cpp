/*
 * Moves one ingredient between its place on the table and the bowl, in both the dough and the
 * sauce step. A drag that touches the bowl locks the item, glides it to the fill point and plays
 * its pouring clip; goBack then brings it home and passes the turn to the next slot. A drop
 * elsewhere goes home by a second route that keeps the turn. Salt and pepper are clicked instead
 * of dragged. The controller on the main camera holds the turn index, and its shared hint is held
 * back during a drag.
 */
#include "pizza/steps/ingridient_drag_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

// StartCoroutine finds the coroutines by these strings, so renaming a method means changing its
// name here and at each call.
GB_DEFINE_CLASS(IngridientDragController) {
  m.Method("pausedFunc", &IngridientDragController::pausedFunc);
  m.Method("fillBowl", &IngridientDragController::fillBowl);
  m.Method("fillBowlWithTomatosOrGarlic", &IngridientDragController::fillBowlWithTomatosOrGarlic);
  m.Method("fillWithOregano", &IngridientDragController::fillWithOregano);
  m.Method("fillWithOil", &IngridientDragController::fillWithOil);
  m.Method("startSound", &IngridientDragController::startSound);
  m.Method("stopSound", &IngridientDragController::stopSound);
  m.Method("goBack", &IngridientDragController::goBack);
  m.Method("reachFillPoint", &IngridientDragController::reachFillPoint);
  m.Method("MoveBackIngridientOnStartPlace",
           &IngridientDragController::MoveBackIngridientOnStartPlace);
  m.Method("MoveBackIngridientOnStartPlace2",
           &IngridientDragController::MoveBackIngridientOnStartPlace2);
  m.Method("fillWithTomatos", &IngridientDragController::fillWithTomatos);
  m.Method("fillWithGarlics", &IngridientDragController::fillWithGarlics);
  m.Method("fillBowlAndPrepareNextIng", &IngridientDragController::fillBowlAndPrepareNextIng);
  m.Method("MoveSaltOrPepperToBowlPos", &IngridientDragController::MoveSaltOrPepperToBowlPos);
  m.Method("salt_pepper_finished", &IngridientDragController::salt_pepper_finished);
  GB_FIELD(water);
  GB_FIELD(startPos);
  GB_FIELD(learping);
  GB_FIELD(bowlCollEntered);
  GB_FIELD(index);
  GB_FIELD(enabledForDrag);
  GB_FIELD(RemainingCutts);
  GB_FIELD(salt_or_pepper);
  GB_FIELD(returnStreightToStart);
  GB_FIELD(siblingsIndex);
}

DoughSceneController* IngridientDragController::Dough() const {
  return OnMainCamera<DoughSceneController>();
}

SauceSceneCotroller* IngridientDragController::Sauce() const {
  return OnMainCamera<SauceSceneCotroller>();
}

// Both steps share this code, so the hint comes from whichever controller the main camera has. It
// is null with neither, which is why callers test it.
IngridientTutorial* IngridientDragController::Hint() const {
  if (DoughSceneController* dough = Dough()) return On<IngridientTutorial>(dough->Tutorial);
  if (SauceSceneCotroller* sauce = Sauce()) return On<IngridientTutorial>(sauce->Tutorial);
  return nullptr;
}

bool IngridientDragController::DoughPanelShown() const {
  DoughSceneController* dough = Dough();
  return dough && dough->doughMaking && dough->doughMaking->activeInHierarchy();
}

bool IngridientDragController::SaucePanelShown() const {
  SauceSceneCotroller* sauce = Sauce();
  return sauce && sauce->MakeSauce && sauce->MakeSauce->activeInHierarchy();
}

SceneObject* IngridientDragController::FillPointAnimations() const {
  if (DoughSceneController* dough = Dough()) return dough->fillPointAnimations.get();
  if (SauceSceneCotroller* sauce = Sauce()) return sauce->fillPointAnimations.get();
  return nullptr;
}

// False throughout the dough step, where enabledForDrag alone decides whose turn it is.
bool IngridientDragController::MyTurnInSauce() const {
  SauceSceneCotroller* sauce = Sauce();
  return ActiveSceneIs("MakeSauce") && sauce && sauce->indexOfIngridient == index;
}

void IngridientDragController::OpenBoard() {
  if (SauceSceneCotroller* sauce = Sauce()) {
    sauce->indexForCut = 0;
    sauce->GoToCutting();
  }
}

void IngridientDragController::Start() {
  // Items with "Oil" in their name, capital O included, use a reference point of their own for the
  // finger offset.
  topy = SceneObject::Find(name().find("Oil") != std::string::npos ? "topy2" : "topy");
  animator = GetComponent<Animator>();
  // Each way home ends at this position, so the item must stand in its place before Start runs.
  startPos = transform().position();
  if (!ActiveSceneIs("MakeDough"))
    if (SauceSceneCotroller* sauce = Sauce()) bowl = sauce->bowl;
}

void IngridientDragController::OnBeginDrag(PointerEventData&) {
  returnStreightToStart = false;
  // Has to be read before SetAsLastSibling changes it; the way home after a pour puts the item
  // back at this index.
  siblingsIndex = gameObject()->GetSiblingIndex();
  if (ActiveSceneIs("MakeSauce")) {
    if (MyTurnInSauce() && SaucePanelShown()) {
      transform().SetAsLastSibling();
      if (IngridientTutorial* hint = Hint()) {
        hint->tutorialEnabled = false;
        hint->stopTutorial = true;
      }
    }
    // An ingredient that still needs cutting opens the board when dragged.
    if (RemainingCutts > 0 && MyTurnInSauce()) {
      transform().SetAsLastSibling();
      OpenBoard();
    }
    return;
  }
  if (!ActiveSceneIs("MakeDough")) return;
  transform().SetAsLastSibling();
  if (DoughPanelShown()) {
    if (IngridientTutorial* hint = Hint()) {
      hint->tutorialEnabled = false;
      hint->stopTutorial = true;
    }
    transform().SetAsLastSibling();
    // Raised after the ingredient, so the label is drawn above it.
    if (labelName) labelName->transform().SetAsLastSibling();
  }
}

// Clicks count only in the sauce step and only for the item whose turn it is. Salt and pepper
// depend on them, because OnDrag ignores both.
void IngridientDragController::OnPointerClick(PointerEventData&) {
  if (!MyTurnInSauce()) return;
  IngridientTutorial* hint = Hint();
  if (salt_or_pepper) {
    StartCoroutine("MoveSaltOrPepperToBowlPos");
    if (hint) {
      hint->counter = 5;
      hint->salt_pepper = false;
    }
  } else if (RemainingCutts > 0) {
    OpenBoard();
  }
  if (RemainingCutts > 0)
    if (SauceSceneCotroller* sauce = Sauce()) sauce->currentIngridient = ingridient;
}

void IngridientDragController::OnDrag(PointerEventData& eventData) {
  // learping keeps the finger from pulling the item away while it glides to the bowl or pours.
  if (!enabledForDrag || learping || salt_or_pepper) return;
  transform().SetPosition(
      FingerBelowTopy(eventData.position, topy.get(), transform().position().z));
}

void IngridientDragController::OnEndDrag(PointerEventData&) {
  // Once the bowl has taken the item, reachFillPoint moves it, and a second glide would pull
  // against that one.
  if (!bowlCollEntered && enabledForDrag) StartCoroutine("MoveBackIngridientOnStartPlace2");
  if ((ActiveSceneIs("MakeDough") && DoughPanelShown()) ||
      (ActiveSceneIs("MakeSauce") && SaucePanelShown())) {
    if (IngridientTutorial* hint = Hint()) {
      hint->tutorialEnabled = true;
      hint->counter = 5;
    }
    // Keeps the bowl from taking the item if its way home crosses the collider. The next drag
    // clears it, as does the end of the glide.
    returnStreightToStart = true;
  }
}

void IngridientDragController::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("bowl")) return;
  if (!enabledForDrag || returnStreightToStart) return;
  if (IngridientTutorial* hint = Hint()) hint->stopTutorial = true;
  // These three are set before the coroutine starts: the finger may still be down, and a further
  // drag event or trigger must not act on the item.
  learping = true;
  bowlCollEntered = true;
  enabledForDrag = false;
  StartCoroutine("reachFillPoint");
}

void IngridientDragController::OnTriggerExit2D(Collider2D* other) {
  if (!other || !other->CompareTag("bowl")) return;
  // After the bowl has taken the item enabledForDrag is false, so leaving the collider on the way
  // home does not clear the flag.
  if (enabledForDrag) bowlCollEntered = false;
}

void IngridientDragController::OnApplicationPause(bool paused) {
  if (paused) pausedFunc();
}

void IngridientDragController::pausedFunc() {
  // Puts a loose item home without a glide. One that the bowl has taken is left to its own
  // coroutine.
  if (!bowlCollEntered && enabledForDrag) transform().SetPosition(startPos);
  if ((ActiveSceneIs("MakeDough") && DoughPanelShown()) ||
      (ActiveSceneIs("MakeSauce") && SaucePanelShown())) {
    if (IngridientTutorial* hint = Hint()) {
      hint->tutorialEnabled = true;
      hint->counter = 0;
    }
    returnStreightToStart = true;
  }
}

// Each frame covers a share of the distance still left, and the share grows with time: 0.125 after
// 1 s, 0.25 after 2 s. The item comes close to the target without landing exactly on it, so the
// ways home set startPos afterwards.
Sequence IngridientDragController::Glide(Vector3 target, float seconds) {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    transform().SetPosition(Vector3::Lerp(transform().position(), target, 0.125f * t));
    if (t >= seconds) break;
  }
}

Sequence IngridientDragController::reachFillPoint() {
  enabledForDrag = false;
  SceneObject* fill = FillPointAnimations();
  // Without a fill point the item stays about where it is.
  Vector3 target = fill ? fill->transform().position() : transform().position();
  // Water is shifted sideways in the sauce step and uses the exact fill point in the dough step;
  // everything else stops 1 unit lower.
  if (water && ActiveSceneIs("MakeSauce")) target.x += 1.5f;
  if (!water) target.y -= 1;
  SequenceHandle glide = StartCoroutine(Glide(target, 2));
  co_await glide;
  // Salt and pepper have no pouring clip here; for them salt_pepper_finished starts the way home.
  if (salt_or_pepper || !animator) co_return;
  animator->SetEnabled(true);
  animator->Play(ingridient.name == "oregano" ? "oregano" : "action");
}

void IngridientDragController::fillBowl() {
  if (ActiveSceneIs("MakeDough")) {
    DoughSceneController* dough = Dough();
    // The last slot leaves the picture as it is: with four slots, index 3 fails 3 + 1 < 4.
    if (dough && index + 1 < static_cast<int>(dough->ingridientsOnTable.size()) &&
        dough->imageAfterIngridientsInBowl) {
      Image* bowlPicture = dough->imageAfterIngridientsInBowl.get();
      std::shared_ptr<Sprite> inBowl;
      if (index >= 0 && index < static_cast<int>(dough->choosenDough.ingridients.size()))
        inBowl = dough->choosenDough.ingridients[static_cast<std::size_t>(index)].WhenInBowl;
      // Compared by name, so an ingredient with the same bowl picture as the one before changes
      // neither sprite nor colour.
      const bool same = bowlPicture->sprite && inBowl && bowlPicture->sprite->name == inBowl->name;
      if (!same) {
        bowlPicture->sprite = inBowl;
        // The first ingredient keeps the picture's present colour; from index 1 on it takes the
        // colour of the dough.
        if (index > 0)
          if (GameMenager_crust* manager = Manager())
            bowlPicture->color = manager->pizza.dough.color;
      }
      bowlPicture->SetEnabled(true);
    }
  }
  // Hidden for the time of the pour; goBack shows it again.
  if (IngridientTutorial* hint = Hint()) hint->gameObject()->SetActive(false);
}

void IngridientDragController::fillBowlWithTomatosOrGarlic() {
  if (salt_or_pepper) return;
  if (name() == "tomato") StartCoroutine("fillWithTomatos");
  if (name() == "garlic") StartCoroutine("fillWithGarlics");
}

// Shows the pieces under the holder's first child one after another. The name is taken by value
// because the coroutine outlives the caller's temporary string.
Sequence IngridientDragController::RevealPieces(std::string holder, float gap) {
  SceneObject* bowlPart = SceneObject::Find(holder);
  SceneObject* pieces = bowlPart ? bowlPart->GetChild(0) : nullptr;
  if (!pieces) co_return;
  pieces->SetActive(true);
  // The pieces may be gone after a wait, for instance through a scene change, so the reference is
  // tested again each time.
  Ref<SceneObject> keep = pieces;
  for (int i = 0; keep && i < keep->childCount(); ++i) {
    co_await WaitForSeconds{gap};
    if (!keep) co_return;
    if (SceneObject* piece = keep->GetChild(i)) piece->SetActive(true);
  }
}

// Started by name and without arguments, so the holder and the gap are fixed here. Ten pieces
// would take 0.2 s.
Sequence IngridientDragController::fillWithTomatos() {
  SequenceHandle reveal = StartCoroutine(RevealPieces("TomatosInBowl", 0.02f));
  co_await reveal;
}

Sequence IngridientDragController::fillWithGarlics() {
  SequenceHandle reveal = StartCoroutine(RevealPieces("GarlicsInBowl", 0.04f));
  co_await reveal;
}

void IngridientDragController::fillWithOregano() {
  if (!ActiveSceneIs("MakeSauce")) return;
  if (SceneObject* o = SceneObject::Find("OreganoInBowl"))
    if (auto* a = o->GetComponent<Animator>()) a->Play("bowl");
}

// Has no scene check: where there is no "OilInBowl", nothing happens.
void IngridientDragController::fillWithOil() {
  if (SceneObject* o = SceneObject::Find("OilInBowl"))
    if (auto* a = o->GetComponent<Animator>()) a->Play("bowl");
}

void IngridientDragController::startSound() {
  if (auto* source = GetComponent<AudioSource>()) {
    source->loop = true;
    source->Play();
  }
}

void IngridientDragController::stopSound() {
  if (auto* source = GetComponent<AudioSource>()) source->Stop();
}

void IngridientDragController::goBack() {
  if (IngridientTutorial* hint = Hint()) hint->gameObject()->SetActive(true);
  // Switched off before the glide, since a running animator could keep writing the transform; the
  // rotation a clip may have left is then reset.
  if (animator) animator->SetEnabled(false);
  transform().localRotation = Quaternion::identity();
  StartCoroutine("MoveBackIngridientOnStartPlace");
}

// The way home after a pour, and the one that ends by passing on the turn. The item is back in its
// place and its drawing order before the next slot is unlocked.
Sequence IngridientDragController::MoveBackIngridientOnStartPlace() {
  SequenceHandle glide = StartCoroutine(Glide(startPos, 1));
  co_await glide;
  transform().SetPosition(startPos);
  learping = false;
  co_await WaitForSeconds{0.2f};
  gameObject()->SetSiblingIndex(siblingsIndex);
  fillBowlAndPrepareNextIng();
}

// The way home after a miss: no call to fillBowlAndPrepareNextIng, so the same item can be dragged
// again.
Sequence IngridientDragController::MoveBackIngridientOnStartPlace2() {
  SequenceHandle glide = StartCoroutine(Glide(startPos, 1));
  co_await glide;
  transform().SetPosition(startPos);
  learping = false;
  returnStreightToStart = false;
  co_await WaitForSeconds{1.0f};
}

// Ends this slot's turn. The controller's index goes up first, so the hint and the check for
// completion both run with the new value, and the next slot is unlocked before this one is locked.
void IngridientDragController::fillBowlAndPrepareNextIng() {
  if (ActiveSceneIs("MakeSauce")) {
    SauceSceneCotroller* sauce = Sauce();
    if (!sauce) return;
    IngridientTutorial* hint = Hint();
    if (hint) {
      hint->stopTutorial = false;
      hint->tutorialEnabled = true;
    }
    if (!salt_or_pepper) {
      const char* holder = name() == "tomato"   ? "TomatosInBowl"
                           : name() == "garlic" ? "GarlicsInBowl"
                                                : nullptr;
      // Shows the pieces' parent even if no reveal has run; doing so twice changes nothing.
      if (holder)
        if (SceneObject* o = SceneObject::Find(holder))
          if (SceneObject* first = o->GetChild(0)) first->SetActive(true);
    }
    sauce->indexOfIngridient += 1;
    if (index + 1 < static_cast<int>(sauce->ingridientsOnTable.size())) {
      if (const Ref<SceneObject>& next =
              sauce->ingridientsOnTable[static_cast<std::size_t>(index + 1)])
        if (auto* drag = next->GetComponent<IngridientDragController>()) {
          drag->enabledForDrag = true;
          sauce->currentIngridient = drag->ingridient;
        }
      sauce->moveTutorialToNextIngridient();
    }
    enabledForDrag = false;
    if (salt_or_pepper && hint) hint->counter = 0;
    sauce->CheckIfAllIngridientsAreInBowl();
    return;
  }
  if (!ActiveSceneIs("MakeDough")) return;
  DoughSceneController* dough = Dough();
  if (!dough) return;
  dough->indexOfIngridient += 1;
  const int slots = static_cast<int>(dough->ingridientsOnTable.size());
  // With four slots, index 2 unlocks slot 3, while index 3 unlocks nothing and goes straight on to
  // the check.
  if (index + 1 < slots) {
    if (dough->imageAfterIngridientsInBowl) dough->imageAfterIngridientsInBowl->SetEnabled(true);
    dough->moveTutorialToNextIngridient();
    if (const Ref<SceneObject>& next =
            dough->ingridientsOnTable[static_cast<std::size_t>(index + 1)])
      if (auto* drag = next->GetComponent<IngridientDragController>()) drag->enabledForDrag = true;
  }
  enabledForDrag = false;
  dough->CheckIfAllIngridientsAreInBowl();
  // Measured against the recipe rather than the slots: the hint starts again only while an
  // ingredient is left to pour.
  if (index + 1 < static_cast<int>(dough->choosenDough.ingridients.size()))
    if (IngridientTutorial* hint = Hint()) {
      hint->startTutorial();
      hint->counter = 0;
    }
}

Sequence IngridientDragController::MoveSaltOrPepperToBowlPos() {
  auto* sapc = GetComponent<SaltAndPepperController>();
  // False on a second click, which skips the move and just shows the stars again.
  if (enabledForDrag) {
    enabledForDrag = false;
    const Vector3 target =
        bowl && bowl->GetChild(1) ? bowl->GetChild(1)->transform().position() : startPos;
    float t = 0;
    while (true) {
      t += Time::deltaTime();
      co_await WaitForEndOfFrame{};
      // Runs from the fixed start position, so the factor reaches 1 after a third of a second,
      // although the loop lasts a full one.
      transform().SetPosition(Vector3::Lerp(startPos, target, 3 * t));
      if (t >= 1) break;
    }
  }
  if (sapc) {
    for (auto& star : sapc->collidersForCircling)
      if (auto* image = On<Image>(star)) image->SetEnabled(true);
    sapc->onRightPlaceForUse = true;
  }
  // One tick short of 7, so a running wait shows the hint about a second later.
  if (IngridientTutorial* hint = Hint()) hint->counter = 6;
}

void IngridientDragController::salt_pepper_finished() {
  auto* sapc = GetComponent<SaltAndPepperController>();
  if (salt_or_pepper && sapc) sapc->DisableAllStars();
  IngridientTutorial* hint = Hint();
  if (hint) hint->counter = 5;
  if (ActiveSceneIs("MakeSauce"))
    if (SauceSceneCotroller* sauce = Sauce()) {
      // Unlocks the next slot before the glide home. The turn index is not touched here;
      // fillBowlAndPrepareNextIng raises it once the item is back.
      if (index + 1 < static_cast<int>(sauce->ingridientsOnTable.size()))
        if (const Ref<SceneObject>& next =
                sauce->ingridientsOnTable[static_cast<std::size_t>(index + 1)])
          if (auto* drag = next->GetComponent<IngridientDragController>()) {
            drag->enabledForDrag = true;
            sauce->currentIngridient = drag->ingridient;
          }
      if (sapc) sapc->onRightPlaceForUse = false;
      enabledForDrag = false;
      if (hint) {
        // The picture is switched off before its object is shown, so the hand does not appear
        // until its wait is over.
        if (hint->image) hint->image->SetEnabled(false);
        hint->gameObject()->SetActive(true);
      }
    }
  StartCoroutine("MoveBackIngridientOnStartPlace");
}

}  // namespace pizza

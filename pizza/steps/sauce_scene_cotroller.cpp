/*
 * Drives the sauce step from the first ingredient to the mixed sauce. Start copies the first
 * recipe onto the table slots, and indexOfIngridient then selects the slot being worked. An
 * ingredient to be cut passes through GoToCutting, PutPiece and the sliding coroutine, which arms
 * the knife; putNextCutObjOnStand repeats this until the pieces run out, and AllCutted frees the
 * slot for dragging. Once the index equals the recipe's length, the slider and ladle are made
 * ready and Mix fills the slider.
 */
#include "pizza/steps/sauce_scene_cotroller.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/cutting_tutorial.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/knife.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/ladle_tutorial.h"
#include "pizza/steps/obj_for_cutting.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(SauceSceneCotroller) {
  m.Method("GoToCutting", &SauceSceneCotroller::GoToCutting);
  m.Method("putNextCutObjOnStand", &SauceSceneCotroller::putNextCutObjOnStand);
  m.Method("AllCutted", &SauceSceneCotroller::AllCutted);
  m.Method("GoToMakeSauce", &SauceSceneCotroller::GoToMakeSauce);
  m.Method("CheckIfAllIngridientsAreInBowl", &SauceSceneCotroller::CheckIfAllIngridientsAreInBowl);
  m.Method("moveTutorialToNextIngridient", &SauceSceneCotroller::moveTutorialToNextIngridient);
  m.Method("Mix", &SauceSceneCotroller::Mix);
  m.Method("GoBackOnDoughStretchScene", &SauceSceneCotroller::GoBackOnDoughStretchScene);
  m.Method("Forward", &SauceSceneCotroller::Forward);
  m.Method("back", &SauceSceneCotroller::back);
  GB_FIELD(indexOfIngridient);
  GB_FIELD(indexForCut);
  GB_FIELD(startPosOfNextFruit);
  GB_FIELD(tutorialsEnabled);
}

namespace {

IngridientDragController* DragOf(SceneObject* slot) {
  return slot ? slot->GetComponent<IngridientDragController>() : nullptr;
}

// Shifts in local units and also sets local z to 0.
void MoveUp(SceneObject* o, float by) {
  if (!o) return;
  const Vector3 local = o->transform().localPosition;
  o->transform().localPosition = {local.x, local.y + by, 0};
}

}  // namespace

// Gives null outside the list, which callers rely on once indexOfIngridient has moved past the
// last slot.
SceneObject* SauceSceneCotroller::Slot(int i) const {
  if (i < 0 || i >= static_cast<int>(ingridientsOnTable.size())) return nullptr;
  return ingridientsOnTable[static_cast<std::size_t>(i)].get();
}

void SauceSceneCotroller::Start() {
  GameMenager_crust* manager = Manager();
  IngridientTutorial* hint = On<IngridientTutorial>(Tutorial);
  // The manager's flag is cleared at the end of Start, so hints run on the first visit only while
  // the flag is set, and a later visit with it still cleared turns them all off here.
  if (manager && !manager->TutorialEnabledOnMakeSauceScene) {
    tutorialsEnabled = false;
    if (hint) hint->tuorialInThisSceneEnabled = false;
    if (auto* t = On<LadleTutorial>(ladleTutorial)) t->tuorialInThisSceneEnabled = false;
    if (auto* t = On<CuttingTutorial>(CutTutorial)) t->tuorialInThisSceneEnabled = false;
  }
  if (hint) hint->startTutorial();
  if (Camera* camera = GetComponent<Camera>()) {
    const double aspect = camera->aspect();
    // Matches screens of about 3:4 in portrait, for example 768 x 1024 = 0.75; there the slider,
    // the second slot and its label move up together.
    if (aspect > 0.73 && aspect < 0.77) {
      if (slider) MoveUp(slider->gameObject(), 120);
      if (SceneObject* slot = Slot(1)) {
        MoveUp(slot, 120);
        // The drag controller keeps its own start position, so it has to follow the moved slot.
        if (auto* drag = DragOf(slot)) drag->startPos = slot->transform().position();
      }
      if (labelNames.size() > 1) MoveUp(labelNames[1].get(), 120);
    }
  }
  if (manager) manager->indexOfScene = kBuildIndex;
  PlayTransitionOverlay("TransitionHide");

  indexForCut = 0;
  SetActive(MakeSauce, true);
  SetActive(cuttingPanel, false);
  indexOfIngridient = 0;
  // Hide all slots first: those beyond the recipe's length then stay hidden, as the loop below
  // shows only the ones it fills.
  for (auto& slot : ingridientsOnTable) SetActive(slot, false);

  if (sauces && !sauces->sauces.empty()) choosenSauce = sauces->sauces.front();
  if (!choosenSauce.ingridients.empty()) currentIngridient = choosenSauce.ingridients.front();
  for (std::size_t i = 0; i < choosenSauce.ingridients.size() && i < ingridientsOnTable.size();
       ++i) {
    const Ingridient& entry = choosenSauce.ingridients[i];
    SceneObject* slot = ingridientsOnTable[i].get();
    if (!slot) continue;
    slot->SetActive(true);
    if (auto* drag = DragOf(slot)) {
      drag->RemainingCutts = entry.intCuttingTimes;
      drag->index = static_cast<int>(i);
      drag->ingridient = entry;
      // Only the first ingredient can be draggable at once, and only if it needs no cutting; one
      // that does is enabled by AllCutted.
      if (i == 0 && entry.intCuttingTimes <= 0) drag->enabledForDrag = true;
    }
    if (auto* image = slot->GetComponent<Image>()) image->sprite = entry.tableSprite;
    if (i < labelNames.size() && labelNames[i])
      if (SceneObject* text = labelNames[i]->GetChild(0))
        if (auto* label = text->GetComponent<Text>()) label->text = entry.name;
  }
  if (hint)
    if (SceneObject* first = Slot(0))
      hint->setNewIngridientForTutorial(first->transform().position(), fillPoint.get(), true);
  if (manager) manager->TutorialEnabledOnMakeSauceScene = false;
}

// Does nothing when the template is empty or the panel's piece can't be created, so the knife then
// keeps its former target.
void SauceSceneCotroller::PutPiece(const ObjectTemplate& from) {
  SceneObject* panel = SceneObject::Find("Canvas/PanelCut");
  SceneObject* piece = from ? from.Instantiate(panel) : nullptr;
  if (!piece) return;
  piece->transform().localScale = {1, 1, 1};
  if (CuttingObjHolder) piece->transform().SetPosition(CuttingObjHolder->transform().position());
  // The coroutine starts its slide from this shared position, so it's stored after the piece has
  // been placed and before the coroutine begins.
  startPosOfNextFruit = piece->transform().position();
  StartCoroutine(putFruitOnStandForCutting(piece));
  if (auto* k = On<Knife>(knife)) k->forCut = piece;
}

void SauceSceneCotroller::GoToCutting() {
  SetActive(MakeSauce, false);
  SetActive(cuttingPanel, true);
  PutPiece(currentIngridient.prefabIfForCut);
  // Must follow PutPiece, which sets the knife's forCut; the hint takes the two ends of that
  // piece's first line, if it has one.
  if (auto* hint = On<CuttingTutorial>(CutTutorial)) {
    if (auto* k = On<Knife>(knife); k && k->forCut)
      if (auto* piece = k->forCut->GetComponent<ObjForCutting>(); piece && piece->count() > 0) {
        const Point& first = (*piece->points)[0];
        hint->ChangePoints(first.p1.get(), first.p2.get());
      }
    if (auto* image = CutTutorial->GetComponent<Image>()) image->SetEnabled(false);
  }
}

// The lerp factor reaches 1 after about 0.56 s (1 / 1.8), but the knife is armed only when
// moveTime reaches 1 s. The piece may be destroyed during a wait, so it's tested again after each
// one before use.
Sequence SauceSceneCotroller::putFruitOnStandForCutting(Ref<SceneObject> piece) {
  float moveTime = 0;
  while (piece) {
    moveTime += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    if (!piece) co_return;
    piece->transform().SetPosition(
        Vector3::Lerp(startPosOfNextFruit, Vector3::zero(), moveTime * 1.8f));
    if (moveTime < 1) continue;
    SceneObject* cutPanel = SceneObject::Find("Canvas/PanelCut");
    auto* board = cutPanel ? cutPanel->GetComponent<ObjForCutting>() : nullptr;
    auto* own = piece->GetComponent<ObjForCutting>();
    if (board && own) {
      board->points = own->points;
      board->index = 0;
    }
    if (auto* k = On<Knife>(knife)) {
      if (own && own->count() > 0 && (*own->points)[0].p1)
        knife->transform().SetParent(&(*own->points)[0].p1->transform(), true);
      k->moveenabled = true;
      k->pozicioniran = true;
      k->cuting_possible = true;
      k->StartCoroutine("SetToNextStartPoint");
    }
    co_return;
  }
}

// Called when a piece is finished. With intCuttingTimes 2, the first call makes indexForCut 1,
// brings the second piece and lowers RemainingCutts from 2 to 1; the second call reaches 2, sets
// RemainingCutts to 0 and ends the cutting.
void SauceSceneCotroller::putNextCutObjOnStand() {
  indexForCut += 1;
  SceneObject* slot = Slot(indexOfIngridient);
  IngridientDragController* drag = DragOf(slot);
  if (indexForCut >= currentIngridient.intCuttingTimes) {
    Debug::Log("Cutting finished");
    if (drag) drag->RemainingCutts = 0;
    if (slot && slot->childCount() > 1) slot->GetChild(1)->SetActive(true);
    if (auto* hint = On<IngridientTutorial>(Tutorial); hint && slot) {
      hint->setNewIngridientForTutorial(slot->transform().position(), fillPoint.get(), true);
      hint->startTutorial();
    }
    AllCutted();
    return;
  }
  // Pieces after the first may use the horizontal template; the first one comes from GoToCutting
  // and is always upright.
  PutPiece(currentIngridient.cutHorizontal ? currentIngridient.prefabIfForCutHorizontal
                                           : currentIngridient.prefabIfForCut);
  if (drag) drag->RemainingCutts -= 1;
}

// Uses the slot of the current ingredient, so indexOfIngridient mustn't advance before this has
// run.
void SauceSceneCotroller::AllCutted() {
  SceneObject* slot = Slot(indexOfIngridient);
  if (slot)
    if (auto* image = slot->GetComponent<Image>()) image->sprite = currentIngridient.cuttedSprite;
  if (auto* drag = DragOf(slot)) drag->enabledForDrag = true;
  if (auto* hint = On<IngridientTutorial>(Tutorial)) hint->counter = 6;
  GoToMakeSauce();
}

void SauceSceneCotroller::GoToMakeSauce() {
  SetActive(MakeSauce, true);
  SetActive(cuttingPanel, false);
}

// The index counts finished ingredients: with five in the recipe, only 5 passes, and 4 or less
// returns at once.
void SauceSceneCotroller::CheckIfAllIngridientsAreInBowl() {
  if (indexOfIngridient != static_cast<int>(choosenSauce.ingridients.size())) return;
  Debug::Log("Napravljen sos");
  if (auto* hint = On<IngridientTutorial>(Tutorial)) hint->stopTutorial = true;
  if (slider) slider->gameObject()->SetActive(true);
  if (auto* tool = On<Ladle>(ladle)) {
    tool->fillreadyforMixing = true;
    tool->learping = false;
  }
  // The slider and ladle are ready by now, so switching hints off skips only the ladle's hint.
  if (!tutorialsEnabled || !ladleTutorial) return;
  if (SceneObject* frame = ladleTutorial->parent()) frame->SetActive(true);
  if (auto* hint = ladleTutorial->GetComponent<LadleTutorial>()) hint->startTutorial();
}

// Each call adds 0.002, so an empty slider needs about 500 calls. The button appears on the next
// call, the first to find the slider full, and the ladle is sent to its start then.
void SauceSceneCotroller::Mix() {
  if (!slider) return;
  if (slider->value() < 1) {
    slider->SetValue(slider->value() + 0.002f);
    if (imageAfterIngridientsInBowl) imageAfterIngridientsInBowl->SetEnabled(true);
  } else {
    SetActive(forwardBtnFinishedSauce, true);
    if (auto* tool = On<Ladle>(ladle)) tool->setonstart();
  }
}

// Past the last ingredient the slot is null, and the hint is left as it was.
void SauceSceneCotroller::moveTutorialToNextIngridient() {
  SceneObject* slot = Slot(indexOfIngridient);
  IngridientDragController* drag = DragOf(slot);
  auto* hint = On<IngridientTutorial>(Tutorial);
  if (!slot || !drag || !hint) return;
  // An ingredient without cuts counts as already cut, since its RemainingCutts starts at 0 or
  // below.
  hint->cuttingFinished = drag->RemainingCutts <= 0;
  hint->salt_pepper = drag->salt_or_pepper;
  hint->salt_pepperOnStart = drag->salt_or_pepper;
  hint->setNewIngridientForTutorial(slot->transform().position(), fillPoint.get(), false);
}

void SauceSceneCotroller::GoBackOnDoughStretchScene() {
  if (SoundManager_crust* sound = SoundManager_crust::Instance()) sound->Play_ButtonClick();
  // Written before the load, so that the manager holds this scene's index, 3, when MakeDough is
  // requested.
  if (GameMenager_crust* manager = Manager()) manager->indexOfScene = kBuildIndex;
  SceneManager::LoadScene("MakeDough");
}

void SauceSceneCotroller::Forward() {
  SceneManager::LoadScene("BakeAndSeasonings");
}

// Only logs; the scene and its progress stay as they are.
void SauceSceneCotroller::back() {
  Debug::Log("Trenutno se vratiti na mozete");
}

}  // namespace pizza

/*
 * Runs the timed eating round, in which a spoon carries dumplings to the mouth one by one. The
 * spoon is locked during the lead-in, freed when eating starts and locked again when time runs
 * out. Each spoonful takes two messages: a name starting with SD sends the spoon to EatPos and
 * records its item, then EndDrag makes Eat remove that item and either retarget the spoon or win
 * the round.
 */
#include "chinese_food/dishes/sweet_dumplings/eat_sweet_dumplings_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/spoon.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(EatSweetDumplingsScene) {
  GB_FIELD(dumplingsLeft);
}

void EatSweetDumplingsScene::Prepare() {
  if (PopupTapToEat) PopupTapToEat->gameObject()->SetActive(false);
  dumplingsLeft = static_cast<int>(dumplings.size());
  const int flavour = dish::ChosenFlavour();
  for (const auto& d : dumplings) {
    auto* img = d ? d->gameObject()->GetComponent<gb::Image>() : nullptr;
    if (!dish::Tint(img, sweetDumplingsDoughColors.get(), flavour, "EatSweetDumplingsScene")) break;
  }
}

void EatSweetDumplingsScene::LockSpoon(bool locked) {
  if (!spoon) return;
  spoon->bIskoriscen = locked;
}

gb::Sequence EatSweetDumplingsScene::LeadToTapToEat() {
  // Nothing may be scooped before the round starts.
  LockSpoon(true);
  co_await StartCoroutine(EatingStage::LeadToTapToEat());
}

void EatSweetDumplingsScene::OnEatingStarted() {
  LockSpoon(false);
}

void EatSweetDumplingsScene::OnOutOfTime() {
  LockSpoon(true);
  // The lock is paired with clearing the drag flag, so a drag in progress is dropped too.
  if (spoon) spoon->bDrag = false;
}

void EatSweetDumplingsScene::NextPhase(std::string step) {
  // A spoonful that was under way when the round ended counts no more.
  if (bRoundOver) return;
  if (step.rfind("SD", 0) == 0) {
    if (spoon) {
      spoon->TargetPoint = {EatPos};
      // Recorded at pick-up because Eat needs it later to know which dumpling to remove.
      activeItem = spoon->activeItem;
    }
  } else if (step == "EndDrag") {
    Eat();
  }
}

void EatSweetDumplingsScene::Eat() {
  FrameCalls::StopAndPlaySound("EatSound");
  --dumplingsLeft;
  const std::string eaten = activeItem ? activeItem->gameObject()->name() : std::string();
  if (dumplingsLeft > 0) {
    std::vector<gb::Ref<gb::Transform>> targets;
    targets.reserve(dumplingsLeft);
    for (auto& d : dumplings) {
      // The eaten dumpling is found by name, so names must be unique in the list. Its entry is
      // cleared before the object is destroyed, which keeps it out of these targets and later
      // ones: of four dumplings, the first one eaten leaves three targets.
      if (d && d->gameObject()->name() == eaten) d = nullptr;
      if (d) targets.push_back(d);
    }
    if (spoon) spoon->TargetPoint = std::move(targets);
    if (activeItem) gb::Destroy(activeItem->gameObject());
    return;
  }
  if (activeItem) gb::Destroy(activeItem->gameObject());
  if (spoon) {
    spoon->bIskoriscen = true;
    spoon->bDrag = false;
    spoon->StartMoveBack();
  }
  Win();
}

}  // namespace wok

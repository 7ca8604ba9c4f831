/*
 * Leads the player through pitcher, flour and salt, then opens the mixing.
 * DragItem::OneItemEnabledNo holds the number of the one ingredient allowed, from 1 to 3. For the
 * first two, one step name starts the pour and its "End" name moves the gate on and shows the next
 * hint. The salt has no such second name, so its coroutine opens the mixing by itself.
 */
#include "chinese_food/dishes/spring_rolls/spring_rolls_mix_ingredients.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace wok {

GB_DEFINE_CLASS(SpringRollsMixIngredients) {
  GB_FIELD(bShowMixerTutorial);
  m.Method("WaitNextPhase", &SpringRollsMixIngredients::WaitNextPhase);
}

void SpringRollsMixIngredients::Prepare() {
  // These flags are static and outlive a scene, so old values have to be cleared here.
  Mixer::bEnabled = false;
  Mixer::bMixBowl = false;
  DragItem::OneItemEnabledNo = 0;
}

void SpringRollsMixIngredients::OnOpeningWait(int i) {
  if (i != 0) return;
  DragItem::OneItemEnabledNo = 1;
  dish::SetActive(DoughHolder.get(), false);
  FindMixerHolder();
  if (GameData::unlockedItems[1] == 1) RemoveLock();
  if (cgMixerHolder) cgMixerHolder->gameObject()->SetActive(false);
}

void SpringRollsMixIngredients::NextPhase(std::string step) {
  Tutorial::Stop();
  if (step == "PitcherFillMold") {
    StartCoroutine("WaitNextPhase", 1);
  } else if (step == "PitcherFillMoldEnd") {
    DragItem::OneItemEnabledNo = 2;
    Tutorial::Show(1);
  } else if (step == "Flour") {
    StartCoroutine("WaitNextPhase", 2);
  } else if (step == "FlourEnd") {
    DragItem::OneItemEnabledNo = 3;
    Tutorial::Show(2);
  } else if (step == "Salt") {
    Tutorial::Show(3);
    StartCoroutine("WaitNextPhase", 3);
  }
}

gb::Sequence SpringRollsMixIngredients::WaitNextPhase(int ingredient) {
  co_await gb::NextFrame{};
  if (ingredient == 1 || ingredient == 2) {
    co_await StartCoroutine(Pour(ingredient));
  } else if (ingredient == 3) {
    // Together 2.3 seconds for the salt to fall before the tools open.
    co_await gb::WaitForSeconds{0.8f};
    co_await gb::WaitForSeconds{1.5f};
    co_await StartCoroutine(OpenMixing());
  }
}

gb::Sequence SpringRollsMixIngredients::OpenMixing() {
  // Zero matches no ingredient, so none can be dragged during the mixing.
  DragItem::OneItemEnabledNo = 0;
  Mixer::bEnabled = true;
  mixingPhase = 1;
  dish::SetActive(DoughHolder.get(), true);
  co_await StartCoroutine(FadeInRack());
}

void SpringRollsMixIngredients::OnMixingFrame() {
  // The flag makes the first mixing frame stop the hint and later frames leave it alone.
  if (bShowMixerTutorial) {
    Tutorial::Stop();
    bShowMixerTutorial = false;
  }
}

gb::Sequence SpringRollsMixIngredients::EndMixing() {
  EndTool();
  co_await gb::WaitForSeconds{1.0f};
  if (animBowl) animBowl->Play("EndMixing", -1, 0);
  CompletionStep();
  co_await gb::WaitForSeconds{1.0f};
  ShowNext(true);
  co_await gb::WaitForSeconds{0.5f};
  dish::Block(false);
}

}  // namespace wok

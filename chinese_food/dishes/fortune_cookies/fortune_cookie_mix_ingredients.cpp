/*
 * Leads the player through the batter as a chain of reports by name. NextPhase receives each
 * report, sets which drag item is enabled and starts WaitNextPhase with a number for the
 * animation, sound or picker that follows. The jar's report stores the flavour for later scenes
 * and sets the batter's colour. EndMixing closes the scene once the mixing is done.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_mix_ingredients.h"

#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "launcher/core/global_value.h"

namespace wok {

GB_DEFINE_CLASS(FortuneCookieMixIngredients) {
  GB_FIELD(CompletedActionNo);
  m.Method("WaitNextPhase", &FortuneCookieMixIngredients::WaitNextPhase);
}

void FortuneCookieMixIngredients::Prepare() {
  // Comes before the HandMixerUnlocked test, so that a mixer given free here loses its lock in
  // this same run.
  if (launcher::GlobalValue::VideoAppear != 1) GameData::unlockedItems[0] = 1;
  if (HandMixerUnlocked()) {
    // The holder is switched on just for RemoveLock; the lines below hide it again in either case.
    dish::SetActive(cgMixerHolder.get(), true);
    RemoveLock();
  }
  dish::SetActive(scrollMenu.get(), false);
  dish::SetActive(cgMixerHolder.get(), false);
  Mixer::bEnabled = false;
  Mixer::bMixBowl = false;
  DragItem::OneItemEnabledNo = 0;
}

void FortuneCookieMixIngredients::OnOpeningWait(int i) {
  if (i != 0) return;
  DragItem::OneItemEnabledNo = 1;
  dish::SetActive(DoughHolder.get(), false);
  FindMixerHolder();
}

void FortuneCookieMixIngredients::NextPhase(std::string gameStatePhase) {
  const std::string& s = gameStatePhase;
  // The pouring steps report twice: the plain name starts the animation and the name with "End"
  // enables the next item. "Flour" starts phase 2, and "FlourEnd" enables item 3 and shows hint 2.
  if (s == "PitcherFillMold") {
    StartCoroutine("WaitNextPhase", 1);
  } else if (s == "PitcherFillMoldEnd") {
    DragItem::OneItemEnabledNo = 2;
    Tutorial::Show(1);
  } else if (s == "Flour") {
    StartCoroutine("WaitNextPhase", 2);
  } else if (s == "FlourEnd") {
    DragItem::OneItemEnabledNo = 3;
    Tutorial::Show(2);
  } else if (s == "Sugar") {
    StartCoroutine("WaitNextPhase", 3);
  } else if (s == "SugarEnd") {
    DragItem::OneItemEnabledNo = 4;
    Tutorial::Show(3);
  } else if (s == "ButterEnd") {
    DragItem::OneItemEnabledNo = -1;
    Mixer::bEnabled = true;
    dish::SetActive(DoughHolder.get(), true);
    mixingPhase = 1;
    StartCoroutine("WaitNextPhase", 4);
    // WaitNextPhase begins by stopping the hint, so the new hint is asked for after the coroutine
    // is started.
    Tutorial::Show(4);
  } else if (auto flavour = FortuneCookieFlavour::FromJar(s)) {
    ChooseFlavour(*flavour);
    StartCoroutine("WaitNextPhase", 5);
  }
}

void FortuneCookieMixIngredients::ChooseFlavour(int flavour) {
  // Stored before the colour is looked up, so the choice holds even when the list or the colour is
  // missing; the batter then keeps the colour it had.
  GameData::selectedFlavor = flavour;
  const ItemsColors* colors = nullptr;
  if (scrollMenu && scrollMenu->activeMenu >= 0 &&
      scrollMenu->activeMenu < static_cast<int>(scrollMenu->menus.size()))
    if (const auto& page = scrollMenu->menus[scrollMenu->activeMenu])
      colors = page->itemColors.get();
  if (!colors) {
    gb::Debug::LogWarning("FortuneCookieMixIngredients: no colour list");
    return;
  }
  if (const gb::Color* c = colors->At(flavour, "FortuneCookieMixIngredients")) imgDoughColor = *c;
}

gb::Sequence FortuneCookieMixIngredients::WaitNextPhase(int phase) {
  Tutorial::Stop();
  co_await gb::NextFrame{};
  if (phase == 1 || phase == 2) {
    co_await StartCoroutine(Pour(phase));
  } else if (phase == 3) {
    co_await gb::WaitForSeconds{0.8f};
    if (animBowl) animBowl->Play("InsertSugar");
    FrameCalls::StopAndPlaySound("SugarSound");
  } else if (phase == 4) {
    dish::SetActive(scrollMenu.get(), true);
    // Gives the menu a frame as an active object before ShowMenu is called on it.
    co_await gb::NextFrame{};
    if (scrollMenu) scrollMenu->ShowMenu(0);
    FrameCalls::PlaySound("ShowItemSound");
  } else if (phase == 5) {
    // The picker is hidden 5 s after the jar's report, and the rack fades in one second later. The
    // menu object is switched off only after that fade.
    co_await gb::WaitForSeconds{5.0f};
    if (scrollMenu) scrollMenu->HideMenu();
    co_await gb::WaitForSeconds{1.0f};
    FrameCalls::PlaySound("ShowItemSound");
    co_await StartCoroutine(FadeInRack());
    dish::SetActive(scrollMenu.get(), false);
    Tutorial::Show(5);
  }
}

gb::Sequence FortuneCookieMixIngredients::EndMixing() {
  EndTool();
  co_await gb::WaitForSeconds{1.0f};
  if (animBowl) animBowl->Play("EndMixing", -1, 0);
  PlayParticles();
  co_await gb::WaitForSeconds{1.0f};
  // Runs 2 s after the mixing ends; input is released half a second later, so the closing
  // animation cannot be interrupted by taps.
  CompletionStep();
  co_await gb::WaitForSeconds{0.5f};
  dish::Block(false);
}

}  // namespace wok

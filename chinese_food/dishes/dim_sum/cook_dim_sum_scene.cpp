/*
 * Drives the cooking scene by step names and colours the dim-sum pieces. "MachineOn" starts the
 * fryer and sets phase 1, "cookingEnd" hands over to the coroutine that opens the sauce strip, and
 * "ds" plus a number stores the sauce and completes the step. The piece colouring is a free
 * function that the eating scene calls too.
 */
#include "chinese_food/dishes/dim_sum/cook_dim_sum_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(CookDimSumScene) {
  GB_FIELD(selectedSauce);
  m.Method("CNextPhase", &CookDimSumScene::CNextPhase);
}

bool ColourDimSumPieces(const std::vector<gb::Ref<gb::Image>>& pieces, const ItemsColors* colors,
                        std::string_view user) {
  const auto& flavors = GameData::dimSumFlavors.get();
  for (std::size_t i = 0; i < flavors.size(); ++i) {
    // Skipped before the size check, so a short piece list fails only when a flavour needs the
    // absent piece. With {-1, 1, 1, 2}, piece 0 is left alone and pieces 1 to 3 take colours 1, 1
    // and 2.
    if (flavors[i] < 0) continue;
    if (i >= pieces.size()) {
      gb::Debug::LogWarning(std::string(user) + ": no piece " + std::to_string(i));
      return false;
    }
    if (!dish::Tint(pieces[i].get(), colors, flavors[i], user)) return false;
  }
  return true;
}

void CookDimSumScene::Prepare() {
  ColourDimSumPieces(dimSumPieces, dimSumColors.get(), "CookDimSumScene");
  DragItem::OneItemEnabledNo = 0;
  if (scrollMenu) scrollMenu->HideMenu();
  if (psSmoke) psSmoke->gameObject()->SetActive(false);
}

void CookDimSumScene::NextPhase(std::string step) {
  if (step == "BSTop") {
    if (ButtonDeepFryer) ButtonDeepFryer->bEnabled = true;
    Tutorial::Show(1);
  } else if (step == "MachineOn") {
    Tutorial::Stop();
    if (animDeepFryer) {
      animDeepFryer->SetEnabled(true);
      animDeepFryer->Play("startCooking");
    }
    phase = 1;
    // Loops or not, it is stopped by name in the "cookingEnd" branch, so both names must match.
    FrameCalls::PlaySound("FryingSound");
  } else if (step.rfind("cookingEnd", 0) == 0) {
    FrameCalls::StopSound("FryingSound");
    StartCoroutine("CNextPhase");
  } else if (step.rfind("ds", 0) == 0) {
    Tutorial::Stop();
    int n = 0;
    // A bad number leaves selectedSauce and GameData untouched and the step uncompleted, though
    // the tutorial has already stopped.
    if (!gb::TryParseInt(step.substr(2), n)) {
      gb::Debug::LogWarning("CookDimSumScene: no sauce number in '" + gb::LogExcerpt(step) + "'");
      return;
    }
    // Step names count from 1 and colours from 0: "ds3" gives 2.
    selectedSauce = n - 1;
    gb::Debug::Log(std::to_string(selectedSauce));
    CompletionStep();
    GameData::selectedColor = selectedSauce;
  }
}

gb::Sequence CookDimSumScene::CNextPhase() {
  Tutorial::Stop();
  co_await gb::WaitForEndOfFrame{};
  // Checked after the wait, so an end signal without "MachineOn" before it opens no strip.
  if (phase != 1) co_return;
  if (animDeepFryer) animDeepFryer->SetEnabled(false);
  Tutorial::Show(2);
  if (scrollMenu) scrollMenu->ShowMenu(0);
  FrameCalls::PlaySound("ShowItemSound");
  ScrollMenuDragItem::bEnableDrag = true;
}

}  // namespace wok

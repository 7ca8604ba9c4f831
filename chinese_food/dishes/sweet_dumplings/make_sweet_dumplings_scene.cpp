/*
 * Turns step names into a count, `phase`, which is odd while a piece is being worked on and even
 * once it is finished. A "D" step picks the piece's animator and starts CNextPhase, which fades
 * the pin in; the pin's drag event then feeds OnStretchDough until normalisedTime reaches 1 and
 * CEndStretching swaps the pin for the filling strip. An "F" step hides the strip and "End" closes
 * the piece. The static DragItem::OneItemEnabledNo holds the other pieces back meanwhile, and the
 * handler that Prepare adds has to come off again in OnLeave.
 */
#include "chinese_food/dishes/sweet_dumplings/make_sweet_dumplings_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(MakeSweetDumplingsScene) {
  GB_FIELD(rollingPinStartPos);
  GB_FIELD(normalisedTime);
  m.Method("CNextPhase", &MakeSweetDumplingsScene::CNextPhase);
  m.Method("CEndStretching", &MakeSweetDumplingsScene::CEndStretching);
  m.Method("OnStretchDough", &MakeSweetDumplingsScene::OnStretchDough);
}

void MakeSweetDumplingsScene::PinParentActive(bool active) {
  if (!rollingPin) return;
  if (gb::Transform* p = rollingPin->transform().parent()) p->gameObject()->SetActive(active);
}

void MakeSweetDumplingsScene::PinAlpha(float a) {
  if (imgRollingPin) imgRollingPin->color = gb::Color(1, 1, 1, a);
}

void MakeSweetDumplingsScene::Prepare() {
  if (scrollMenu) scrollMenu->gameObject()->SetActive(false);
  RollingPin::OnStretchDough->Add(this, &MakeSweetDumplingsScene::OnStretchDough);
  PinParentActive(false);
  if (rollingPin) rollingPinStartPos = rollingPin->transform().position();
  // Tinting stops at the first lookup the table cannot answer (logged): the pieces keep the
  // colours they were built with.
  for (const gb::Ref<gb::Transform>& piece : Dough) {
    if (!piece) continue;
    for (gb::Image* img : piece->gameObject()->GetComponentsInChildren<gb::Image>(true))
      if (!dish::Tint(img, sweetDumplingsDoughColors.get(), GameData::selectedFlavor,
                      "MakeSweetDumplingsScene"))
        return;
  }
}

void MakeSweetDumplingsScene::OnLeave() {
  // The event belongs to the RollingPin class, not to this scene, so a handler left on it would
  // outlast the scene.
  RollingPin::OnStretchDough->Remove(this, &MakeSweetDumplingsScene::OnStretchDough);
}

void MakeSweetDumplingsScene::NextPhase(std::string step) {
  if (!step.empty() && step[0] == 'D') {
    // The piece's number is the one character after "D"; a number naming no piece is logged and
    // changes nothing.
    const int n = step.size() >= 2 ? step[1] - '0' : 0;
    // The range is tested first, so Dough is not read out of bounds: "Dx" gives 72 and "D" gives
    // 0.
    if (n < 1 || n > static_cast<int>(Dough.size()) || !Dough[n - 1]) {
      gb::Debug::LogWarning("MakeSweetDumplingsScene: no dough piece in '" + gb::LogExcerpt(step) +
                            "'");
      return;
    }
    DragItem::OneItemEnabledNo = 0;
    animKneadDough = Dough[n - 1]->gameObject()->GetComponent<gb::Animator>();
    ++phase;
    StartCoroutine("CNextPhase");
  } else if (!step.empty() && step[0] == 'F') {
    if (scrollMenu) scrollMenu->HideMenu();
    if (phase == 1) Tutorial::Show(3);
  } else if (step == "End") {
    ++phase;
    Tutorial::Stop();
    // Each piece adds two to `phase`, one for "D" and one for "End": 2, 4 and 6 release the next
    // piece, 8 finishes the scene.
    if (phase != 8) {
      DragItem::OneItemEnabledNo = 1;
    } else {
      StartCoroutine("CNextPhase");
    }
  }
}

gb::Sequence MakeSweetDumplingsScene::CNextPhase() {
  Tutorial::Stop();
  if (phase == 1 || phase == 3 || phase == 5 || phase == 7) {
    DragItem::OneItemEnabledNo = 0;
    FrameCalls::PlaySound("ShowItemSound");
    PinParentActive(true);
    if (rollingPin) rollingPin->transform().SetPosition(rollingPinStartPos);
    float a = 0;
    // Two units a second make a half-second fade; the last step can overshoot, so exactly 1 is set
    // afterwards.
    while (a < 1) {
      a += 2 * gb::Time::deltaTime();
      PinAlpha(a);
      co_await gb::NextFrame{};
    }
    PinAlpha(1);
    co_await gb::WaitForEndOfFrame{};
    if (rollingPin) rollingPin->bEnabled = true;
    // Without this the next piece would start at 1 or more and be finished by its first stroke.
    normalisedTime = 0;
    if (phase == 1) Tutorial::Show(1);
  } else if (phase == 8) {
    gb::Debug::Log("Kraj IGRE");
    CompletionStep();
  }
}

void MakeSweetDumplingsScene::OnStretchDough() {
  if (!rollingPin || !rollingPin->bStretchDough) return;
  rollingPin->bStretchDough = false;
  // A quarter per second asks for four seconds of dragging: 120 events at 60 frames a second give
  // 0.5.
  normalisedTime += gb::Time::deltaTime() * 0.25f;
  // The piece's animator stands still: the pose follows the rolling and holds between strokes.
  if (animKneadDough) animKneadDough->Play("stretchDough", -1, normalisedTime);
  if (normalisedTime >= 1) {
    StartCoroutine("CEndStretching");
    gb::Debug::Log("CEndStretching");
  }
}

gb::Sequence MakeSweetDumplingsScene::CEndStretching() {
  DragItem::OneItemEnabledNo = 0;
  co_await gb::WaitForEndOfFrame{};
  if (rollingPin) rollingPin->EndStretching();
  float a = 1;
  do {
    a -= 2 * gb::Time::deltaTime();
    PinAlpha(a);
    co_await gb::NextFrame{};
  } while (a > 0);
  if (scrollMenu) {
    scrollMenu->gameObject()->SetActive(true);
    scrollMenu->ShowMenu(0);
  }
  FrameCalls::PlaySound("ShowItemSound");
  ScrollMenuDragItem::bEnableDrag = true;
  co_await gb::WaitForSeconds{1.0f};
  PinParentActive(false);
  if (phase == 1) Tutorial::Show(2);
}

}  // namespace wok

/*
 * Runs the dough from rolling to tray. Rolling moves the stretch animation on until it is
 * complete, then the pin leaves and cutting can begin. The fourth cut brings in the tray and frees
 * the pieces, and the fourth piece to report "Dough" ends the scene. normalisedTime, doughCount
 * and doughInTrayCount hold the progress of the three stages, and CompletedActionNo counts the
 * finished actions.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(FortuneCookieStretchAndCutDough) {
  GB_FIELD(normalisedTime);
  GB_FIELD(doughCount);
  GB_FIELD(doughInTrayCount);
  GB_FIELD(CompletedActionNo);
  GB_FIELD(unlockItem);
  m.Method("EndStretching", &FortuneCookieStretchAndCutDough::EndStretching);
  m.Method("ShowTray", &FortuneCookieStretchAndCutDough::ShowTray);
  m.Method("WaitNextPhase", &FortuneCookieStretchAndCutDough::WaitNextPhase);
  m.Method("LockedItemClick", &FortuneCookieStretchAndCutDough::LockedItemClick);
  m.Method("UnlockItem", &FortuneCookieStretchAndCutDough::UnlockItem);
}

void FortuneCookieStretchAndCutDough::Prepare() {
  if (animTray) animTray->gameObject()->SetActive(false);
  // With no colour found, imgDoughColor keeps its value, and both the dough and the pieces cut
  // later use that.
  if (const Color* c = FortuneCookieFlavour::ChosenColour(itemsColors.get(), sceneName()))
    imgDoughColor = *c;
  if (animDough) {
    Transform& dough = animDough->transform();
    for (int i = 0; i < dough.childCount(); ++i)
      if (auto* img = dough.GetChild(i)->gameObject()->GetComponent<Image>())
        img->color = imgDoughColor;
    // At speed 0 the animation does not run by itself; Update sets its position as the player
    // rolls.
    animDough->speed = 0;
  }
  DragItem::OneItemEnabledNo = 0;
}

void FortuneCookieStretchAndCutDough::OnOpeningWait(int i) {
  if (i != 0) return;
  if (rollingPin) rollingPin->bEnabled = true;
  // The flag is static, so every cut piece stays fixed until ShowTray sets it.
  RawDoughCut::bEnabled = false;
}

void FortuneCookieStretchAndCutDough::Update() {
  if (!rollingPin || !rollingPin->bStretchDough) return;
  // Takes the pin's signal and clears it, so the dough stretches only in frames where the pin has
  // reported rolling anew.
  rollingPin->bStretchDough = false;
  const float before = normalisedTime;
  // A quarter of the animation per second: the dough needs 4 s of actual rolling, and pauses do
  // not count.
  normalisedTime += Time::deltaTime() * 0.25f;
  if (animDough) animDough->Play("stretchDough", -1, normalisedTime);
  // Tests for the crossing and not just for the end, so EndStretching starts once: a step from
  // 0.99 to 1.01 starts it, one from 1.01 to 1.03 does not.
  if (before < 1 && normalisedTime >= 1) StartCoroutine("EndStretching");
}

Sequence FortuneCookieStretchAndCutDough::EndStretching() {
  ++CompletedActionNo;
  FrameCalls::PlaySound("ActionCompleted");
  // Held in a local reference because the coroutine uses the pin again after several waits.
  Ref<RollingPin> pin = rollingPin;
  if (pin) pin->EndStretching();
  co_await WaitForSeconds{0.5f};
  if (pin) pin->SetEnabled(false);
  co_await WaitForSeconds{1.0f};
  DragItem::OneItemEnabledNo = -1;
  if (pin) {
    Vector3 from = pin->transform().position();
    // Carries the pin 5.5 units to the left; it is switched off only after this move and a short
    // pause.
    co_await StartCoroutine(ArcMove::Move(&pin->transform(), from, from + Vector3(-5.5f, 0, 0),
                                          Vector3(0, 2, 0), 1, ArcMove::Clock::PhysicsStep));
  }
  co_await WaitForSeconds{0.3f};
  if (pin) pin->gameObject()->SetActive(false);
  Tutorial::Show(1);
}

void FortuneCookieStretchAndCutDough::CutDough(Transform* doughParent) {
  FrameCalls::StopTutorial();
  if (doughParent && DoughCutPrefab) {
    // The new piece is made under the given parent and then set to scale one and position zero, so
    // it sits exactly on that parent.
    SceneObject* piece = Instantiate(DoughCutPrefab.get(), doughParent->gameObject(), false);
    if (piece) {
      piece->SetActive(true);
      piece->transform().localScale = Vector3::one();
      piece->transform().localPosition = Vector3::zero();
      if (SceneObject* cut = piece->FindChild("DoughCut")) {
        if (auto* dough = cut->GetComponent<RawDoughCut>()) {
          SceneObject* top = SceneObject::Find("Canvas/TopMovementLimit");
          SceneObject* bot = SceneObject::Find("Canvas/BotMovementLimit");
          dough->TopMovementLimit = top ? &top->transform() : nullptr;
          dough->BotMovementLimit = bot ? &bot->transform() : nullptr;
          // The piece itself serves as the test point for both limits.
          dough->TestTopMovementLimit = &cut->transform();
          dough->TestBotMovementLimit = &cut->transform();
          dough->TargetPoint = DoughEndPos;
        }
        if (auto* img = cut->GetComponent<Image>()) img->color = imgDoughColor;
      }
    }
  }
  // Counts the cut even when no piece could be made, so a missing prefab does not keep the tray
  // from coming.
  ++doughCount;
  FrameCalls::PlaySound("CutDoughSound");
  // Only the fourth cut brings in the tray; a later one would still be counted and heard but would
  // not start it again.
  if (doughCount == 4) {
    FrameCalls::PlaySound("ActionCompleted");
    StartCoroutine("ShowTray");
    Tutorial::Show(2);
  } else if (doughCount < 4) {
    DragItem::OneItemEnabledNo = -1;
  }
}

Sequence FortuneCookieStretchAndCutDough::ShowTray() {
  if (animTray) {
    animTray->gameObject()->SetActive(true);
    animTray->Play("ShowTray", -1, 0);
  }
  co_await WaitForSeconds{0.5f};
  // The pieces can be dragged half a second after the tray starts to come in.
  RawDoughCut::bEnabled = true;
}

void FortuneCookieStretchAndCutDough::NextPhase(std::string gameStatePhase) {
  if (gameStatePhase != "Dough") return;
  Tutorial::Stop();
  ++doughInTrayCount;
  // An equality test, so the closing step starts once, at the fourth piece.
  if (doughInTrayCount == 4) {
    ++CompletedActionNo;
    FrameCalls::PlaySound("ActionCompleted");
    StartCoroutine("WaitNextPhase", 10);
  }
}

Sequence FortuneCookieStretchAndCutDough::WaitNextPhase(int phase) {
  if (phase != 10) co_return;
  if (animTray) animTray->Play("HideTray", -1, 0);
  PlayParticles();
  co_await WaitForSeconds{2.0f};
  ShowNext(true);
  PlayParticles();
}

void FortuneCookieStretchAndCutDough::LockedItemClick(int itemNo) {
  // Locked items respond only after the stretching, which raises CompletedActionNo from 0 to 1.
  if (CompletedActionNo < 1 || CompletedActionNo > 4) return;
  unlockItem = itemNo;
  if (WatchVideoPopUp* broker = WatchVideoPopUp::instance.get().get())
    broker->ShowPopUpWatchVideo();
}

}  // namespace wok

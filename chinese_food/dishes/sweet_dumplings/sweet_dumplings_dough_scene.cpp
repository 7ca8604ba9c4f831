/*
 * Runs the dough scene through one coroutine whose two branches are told apart by phase: a flavour
 * spreads over the dough, then the kneaded dough gives way to four pieces for cutting. NextPhase
 * receives step names and either starts that coroutine or finishes the scene. The flavour is kept
 * in GameData::selectedFlavor, from which both branches look up the colour. Kneading stays
 * disabled until the flavour has spread, and the knife stays hidden until the pieces are in place.
 */
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_dough_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/knead_dough_script.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {

// StartCoroutine is given the coroutine as a string, so the name registered here must match the
// one used in NextPhase.
GB_DEFINE_CLASS(SweetDumplingsDoughScene) {
  GB_FIELD(DoughKneadEndScale);
  m.Method("CNextPhase", &SweetDumplingsDoughScene::CNextPhase);
}

namespace {
void Alpha(gb::Image* img, gb::Color c, float a) {
  c.a = a;
  img->color = c;
}
}  // namespace

void SweetDumplingsDoughScene::Prepare() {
  if (cs && cs->knife) cs->knife->gameObject()->SetActive(false);
  if (DoughCut) DoughCut->gameObject()->SetActive(false);
  if (imgFlavorDough) imgFlavorDough->gameObject()->SetActive(false);
  if (knd) {
    knd->SetEnabled(false);
    knd->bEnableDrag = false;
  }
}

void SweetDumplingsDoughScene::OnReady() {
  if (scrollMenu) {
    scrollMenu->gameObject()->SetActive(true);
    scrollMenu->ShowMenu(0);
  }
  ScrollMenuDragItem::bEnableDrag = true;
}

const gb::Color* SweetDumplingsDoughScene::FlavourColour() const {
  if (!sweetDumplingsDoughColors) {
    gb::Debug::LogWarning("SweetDumplingsDoughScene: no colour list");
    return nullptr;
  }
  return sweetDumplingsDoughColors->At(GameData::selectedFlavor, "SweetDumplingsDoughScene");
}

void SweetDumplingsDoughScene::NextPhase(std::string step) {
  if (!step.empty() && step[0] == 'F') {
    // Bottles carry the numbers 1 to 9: the one character after "F" is the number.
    if (step.size() < 2 || step[1] < '1' || step[1] > '9') return;
    // Stored as a zero-based index into the colour table: "F3" gives 2.
    GameData::selectedFlavor = step[1] - '1';
    StartCoroutine("CNextPhase");
  } else if (step == "DoughReady") {
    StartCoroutine("CNextPhase");
  } else if (step == "CutEnd") {
    CompletionStep();
  }
}

gb::Sequence SweetDumplingsDoughScene::CNextPhase() {
  Tutorial::Stop();
  const gb::Color* chosen = FlavourColour();
  if (phase == 0) {
    co_await gb::WaitForSeconds{1.0f};
    gb::Image* overlay = imgFlavorDough.get();
    // Without a colour for the flavour the overlay keeps its own, and the kneading script keeps
    // the one it had.
    gb::Color c = chosen ? *chosen : (overlay ? overlay->color : gb::Color::white());
    if (chosen && knd) knd->color = c;
    if (overlay) {
      Alpha(overlay, c, 0);
      overlay->transform().localScale = gb::Vector3(0.3f, 0.3f, 0.3f);
      overlay->gameObject()->SetActive(true);
    }
    float t = 0;
    while (t < 1) {
      // At 0.45 per second the spreading lasts about 2.2 s. Alpha is twice t, so the overlay is
      // opaque halfway through, while it is still growing.
      t += gb::Time::deltaTime() * 0.45f;
      if (!imgFlavorDough) co_return;
      Alpha(overlay, c, 2 * t);
      const float s = gb::Mathf::Lerp(0.3f, 1, t);
      overlay->transform().localScale = gb::Vector3(s, s, s);
      co_await gb::NextFrame{};
    }
    if (imgFlavorDough) Alpha(overlay, c, 1);
    co_await gb::WaitForSeconds{1.0f};
    if (scrollMenu) scrollMenu->HideMenu();
    co_await gb::WaitForSeconds{1.0f};
    if (scrollMenu) gb::Destroy(scrollMenu->gameObject());
    phase = 1;
    if (knd) {
      knd->SetEnabled(true);
      knd->bEnableDrag = true;
    }
    Tutorial::Show(1);
  } else if (phase == 1) {
    if (DoughCut && chosen)
      for (int i = 1; i <= 4; ++i)
        if (gb::SceneObject* p = DoughCut->gameObject()->FindChild("P" + std::to_string(i)))
          if (auto* img = p->GetComponent<gb::Image>()) img->color = *chosen;
    float t = 0, u = 0;
    while (t < 1) {
      if (!DoughCut || !DoughKnead) co_return;
      DoughCut->gameObject()->SetActive(true);
      DoughCut->alpha = 0;
      t += gb::Time::deltaTime();
      gb::Transform& knead = DoughKnead->transform();
      // Each frame blends from the scale already reached, so the shrinking runs ahead of a
      // straight blend: with 0.25 s frames and an end scale of 0.8, 1 becomes 0.95 and then 0.875,
      // not 0.9.
      knead.localScale = gb::Vector3::Lerp(knead.localScale, DoughKneadEndScale, t);
      DoughCut->alpha = 1.5f * t;
      // The whole dough starts to fade only when the pieces are about three quarters opaque (1.5 x
      // 0.5); the doubled rate fits its fade into the remaining half second.
      if (t > 0.5f) {
        u += 2 * gb::Time::deltaTime();
        DoughKnead->alpha = 1 - u;
      }
      co_await gb::NextFrame{};
    }
    DoughKnead->gameObject()->SetActive(false);
    DoughCut->alpha = 1;
    co_await gb::WaitForEndOfFrame{};
    if (cs) {
      if (cs->knife) cs->knife->gameObject()->SetActive(true);
      cs->InitKnife();
    }
    FrameCalls::PlaySound("ShowItemSound");
    Tutorial::Show(2);
  }
}

}  // namespace wok

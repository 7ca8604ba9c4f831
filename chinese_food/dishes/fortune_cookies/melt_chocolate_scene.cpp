/*
 * Runs the chocolate step as a chain of phases: a colour pick moves phase from 0 to 1, CNextPhase
 * makes it 2 while the bowl comes in, "ChocolateBowl" makes it 3, "StoveOn" 4, and the end of the
 * melt 5. The phase is set before CNextPhase starts, because the coroutine picks its branch from
 * that number. The picked index is kept in GameData::chocolateFillColor and read again for the
 * pieces and for the melt. The next control is switched on only after the flight before it has
 * ended.
 */
#include "chinese_food/dishes/fortune_cookies/melt_chocolate_scene.h"

#include <algorithm>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(MeltChocolateScene) {
  GB_FIELD(mixingPhase);
  GB_FIELD(mixingTime);
  GB_FIELD(chocolateFillColor);
  GB_FIELD(cookiesDone);
  // StartCoroutine finds CNextPhase by this string, so a renamed method needs its name changed
  // here and at the calls.
  m.Method("ScrollMenuButtonClicked", &MeltChocolateScene::ScrollMenuButtonClicked);
  m.Method("CNextPhase", &MeltChocolateScene::CNextPhase);
}

namespace {

constexpr const char* kUser = "MeltChocolateScene";
const gb::Vector3 kArc{0, 0.7f, 0};

void TapActionOff(ItemAction* action) {
  if (!action) return;
  action->SetEnabled(false);
  action->bEnabled = false;
}

// The knob's looks: off (child 0) or on (child 1).
void StoveLook(ItemAction* knob, bool on) {
  if (!knob) return;
  if (gb::SceneObject* off = knob->gameObject()->GetChild(0)) off->SetActive(!on);
  if (gb::SceneObject* lit = knob->gameObject()->GetChild(1)) lit->SetActive(on);
}

}  // namespace

gb::Transform* MeltChocolateScene::PiecesHolder() const {
  return Dish ? Dish->GetChild(4) : nullptr;
}

// Children without the tag stay behind in the bowl. Once phase 3 has moved the pieces to the dish,
// this list is empty.
std::vector<gb::Transform*> MeltChocolateScene::Pieces() const {
  std::vector<gb::Transform*> pieces;
  gb::Transform* holder = bowl ? bowl->GetChild(0) : nullptr;
  if (!holder) return pieces;
  for (int i = 0; i < holder->childCount(); ++i) {
    gb::Transform* c = holder->GetChild(i);
    if (c->gameObject()->CompareTag("ScrollMenuColor")) pieces.push_back(c);
  }
  return pieces;
}

void MeltChocolateScene::Prepare() {
  // A static value shared beyond this scene: it stays 0 until Melt sets it to 1, when the tray has
  // landed.
  DragItem::OneItemEnabledNo = 0;
  TapActionOff(ButtonStove.get());
  TapActionOff(bowl ? bowl->gameObject()->GetComponent<ItemAction>() : nullptr);
  if (BowlCollider) BowlCollider->SetActive(false);
  dish::SetActive(Tray.get(), false);
  if (progressBar) progressBar->gameObject()->SetActive(false);
}

void MeltChocolateScene::OnOpeningWait(int i) {
  if (i == 0 && scrollMenu) scrollMenu->ShowMenu(0);
}

void MeltChocolateScene::OnReady() {
  dish::SetActive(bowl.get(), false);
}

void MeltChocolateScene::ScrollMenuButtonClicked(int itemIndex) {
  if (phase != 0) return;
  phase = 1;
  // The index is stored without a range check; one beyond the colour table is caught at lookup,
  // where the old colours are kept.
  GameData::chocolateFillColor = itemIndex;
  StartCoroutine("CNextPhase");
}

void MeltChocolateScene::NextPhase(std::string step) {
  if (step == "ChocolateBowl") {
    // Only the waiting bowl: the bowl stays tappable while it tips, and a second run of this
    // step would fly it back again and switch the stove on again after the melt began.
    if (phase != 2) return;
    phase = 3;
    StartCoroutine("CNextPhase");
  } else if (step == "StoveOn") {
    phase = 4;
    StartCoroutine("CNextPhase");
  } else if (step == "FCChocolateDone") {
    ++cookiesDone;
    Tutorial::Stop();
    // Equality, not >=, so a count that runs past four cannot complete the scene again.
    if (cookiesDone == kCookies) CompletionStep();
  }
}

// The Refs are taken by value because the coroutine outlives the call's arguments. t grows by
// physics time, so a flight lasts about one second whatever the distance; if a transform is
// missing it ends at once.
gb::Sequence MeltChocolateScene::Fly(gb::Ref<gb::Transform> what, gb::Ref<gb::Transform> from,
                                     gb::Ref<gb::Transform> to) {
  float t = 0;
  while (t < 1 && what && from && to) {
    t += gb::Time::fixedDeltaTime();
    what->SetPosition(ArcMove::At(from->position(), to->position(), kArc, t));
    co_await gb::WaitForFixedUpdate{};
  }
}

gb::Sequence MeltChocolateScene::CNextPhase() {
  Tutorial::Stop();
  if (phase == 1) {
    phase = 2;
    if (scrollMenu) scrollMenu->HideMenu();
    co_await gb::WaitForSeconds{0.2f};
    // Shown and tinted with no wait in between, so the pieces do not appear in their old colour
    // first.
    dish::SetActive(bowl.get(), true);
    for (gb::Transform* piece : Pieces())
      dish::Tint(piece->gameObject()->GetComponent<gb::Graphic>(),
                 smgChocolate ? smgChocolate->itemColors.get() : nullptr,
                 GameData::chocolateFillColor, kUser);
    co_await StartCoroutine(Fly(bowl, BowlStartPos, BowlEndPos));
    co_await gb::WaitForFixedUpdate{};
    dish::TapActionOn(bowl->gameObject()->GetComponent<ItemAction>());
    if (BowlCollider) BowlCollider->SetActive(true);
    Tutorial::Show(1);
  } else if (phase == 3) {
    FrameCalls::PlaySound("InsertFruit");
    co_await gb::WaitForSeconds{0.5f};
    // Collected before the loop, since reparenting changes the child list that Pieces walks. The
    // stove becomes tappable about 5.5 s after the bowl's tap: 0.5 s, 4 s, then a flight of 1 s.
    std::vector<gb::Transform*> pieces = Pieces();
    // Into the dish at their places in the bowl.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
      (*it)->SetParent(PiecesHolder(), false);
    co_await gb::WaitForSeconds{4.0f};
    co_await StartCoroutine(Fly(bowl, BowlEndPos, BowlStartPos));
    dish::TapActionOn(ButtonStove.get());
    dish::SetActive(bowl.get(), false);
    Tutorial::Show(2);
  } else if (phase == 4) {
    co_await StartCoroutine(Melt());
  }
}

// From the stove's tap to phase 5 takes about 13.1 s: 1 s of waiting, 10 s of melting, 0.1 s, 1 s,
// and the tray's flight of 1 s.
gb::Sequence MeltChocolateScene::Melt() {
  StoveLook(ButtonStove.get(), true);
  progressBar->SetProgress(0, false);
  progressBar->gameObject()->SetActive(true);
  co_await gb::WaitForSeconds{1.0f};
  FrameCalls::PlaySound("FryingSound");
  // A chocolate outside the table (logged) leaves the melted chocolate and the coats as they are.
  const gb::Color* found = nullptr;
  if (smgChocolate && smgChocolate->itemColors)
    found = smgChocolate->itemColors->At(GameData::chocolateFillColor, kUser);
  else
    gb::Debug::LogWarning(std::string(kUser) + ": no colour list");
  const bool chosen = found != nullptr;
  // The fallback is the image's present colour made opaque, as the fade below overwrites its alpha
  // and the last assignment must leave it fully visible.
  gb::Color c = imgMeltedChocolate->color;
  c.a = 1;
  if (chosen) c = *found;
  // Taken once before the loop, which moves the image: interpolating from its live position would
  // add up the shifts.
  gb::Vector3 start = imgMeltedChocolate->transform().position();
  gb::Transform* pieces = PiecesHolder();
  gb::CanvasGroup* fade = pieces ? pieces->gameObject()->GetComponent<gb::CanvasGroup>() : nullptr;
  const float step = gb::Time::fixedDeltaTime() * kMeltRate;
  float m = 0;
  while (m < 0.5f) {
    progressBar->SetProgress(m, false);
    m += step;
    // m has just grown, so the step that reaches 0.5 is left to the lines after the loop, which
    // hide the pieces and set the full colour. At m = 0.25 pieces and chocolate are both at alpha
    // 0.5.
    if (m < 0.5f) {
      if (fade) fade->alpha = 1 - 2 * m;
      imgMeltedChocolate->color = gb::Color(c.r, c.g, c.b, 2 * m);
      imgMeltedChocolate->transform().SetPosition(
          gb::Vector3::Lerp(start, MeltedChocolateEndPos->position(), 2 * m));
    }
    co_await gb::WaitForFixedUpdate{};
  }
  if (chocolateBoilParticles) {
    chocolateBoilParticles->gameObject()->SetActive(true);
    chocolateBoilParticles->Play();
  }
  dish::SetActive(pieces, false);
  imgMeltedChocolate->color = c;
  while (m < 1) {
    progressBar->SetProgress(m, false);
    m += step;
    co_await gb::WaitForFixedUpdate{};
  }
  progressBar->SetProgress(1, false);
  StoveLook(ButtonStove.get(), false);
  FrameCalls::StopSound("FryingSound");
  co_await gb::WaitForSeconds{0.1f};
  progressBar->gameObject()->SetActive(false);
  if (chocolateBoilParticles) chocolateBoilParticles->Stop();
  co_await gb::WaitForSeconds{1.0f};
  if (chocolateBoilParticles) chocolateBoilParticles->gameObject()->SetActive(false);
  dish::SetActive(Tray.get(), true);
  // With no flavour selected the value is -1, which becomes colour 0.
  const int flavour = std::max(0, GameData::selectedFlavor.get());
  for (const gb::Ref<DragItem>& cookie : FortuneCookies) {
    gb::Transform* image = cookie ? cookie->transform().GetChild(0) : nullptr;
    if (!image) continue;
    dish::Tint(image->gameObject()->GetComponent<gb::Graphic>(), itemsColors.get(), flavour, kUser);
    gb::Transform* coat = image->GetChild(0);
    if (gb::Graphic* g = coat ? coat->gameObject()->GetComponent<gb::Graphic>() : nullptr)
      if (chosen) g->color = c;
  }
  co_await StartCoroutine(Fly(Tray, TrayStartPos, TrayEndPos));
  phase = 5;
  DragItem::OneItemEnabledNo = 1;
  Tutorial::Show(3);
}

}  // namespace wok

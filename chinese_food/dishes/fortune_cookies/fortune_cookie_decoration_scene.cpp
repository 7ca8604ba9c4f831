/*
 * Lets the player stamp decorations on a cookie while building an identical copy for the final
 * capture. A menu pick stores the sprite and sets bEnableCreateDec; Update then turns taps into
 * calls of Place until decCounter reaches decorationMaxCount. Reset empties both holders and the
 * count. Next moves phase from 0 to 1, which closes picking and reset, then captures the copy and
 * loads the next scene.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_decoration_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace wok {

GB_DEFINE_CLASS(FortuneCookieDecorationScene) {
  GB_FIELD(selectedDecotartionMenu);
  GB_FIELD(bEnableCreateDec);
  GB_FIELD(decorationMaxCount);
  GB_FIELD(decCounter);
  m.Method("SelectDecorationsMenuButtonClicked",
           &FortuneCookieDecorationScene::SelectDecorationsMenuButtonClicked);
  m.Method("ScrollMenuButtonClicked", &FortuneCookieDecorationScene::ScrollMenuButtonClicked);
  m.Method("ButtonResetClicked", &FortuneCookieDecorationScene::ButtonResetClicked);
  m.Method("CNextPhase", &FortuneCookieDecorationScene::CNextPhase);
  m.Method("LoadNextScene", &FortuneCookieDecorationScene::LoadNextScene);
}

namespace {

constexpr const char* kUser = "FortuneCookieDecorationScene";

void DestroyChildren(gb::Transform* holder) {
  if (!holder) return;
  // Runs from the last child down, so a child leaving the list cannot shift those still to be
  // visited.
  for (int i = holder->childCount() - 1; i >= 0; --i)
    gb::Destroy(holder->GetChild(i)->gameObject());
}

}  // namespace

std::string FortuneCookieDecorationScene::DecorationName(int count) {
  // Pads to two digits: 7 gives dec07 and 12 gives dec12.
  return std::string("dec") + (count < 10 ? "0" : "") + std::to_string(count);
}

gb::Sequence FortuneCookieDecorationScene::Opening() {
  // The value -1 means nothing was chosen; the default is written back, so later readers of
  // GameData see the same choice.
  if (GameData::selectedFlavor == -1) GameData::selectedFlavor = kDefaultFlavor;
  if (GameData::chocolateFillColor == -1) GameData::chocolateFillColor = kDefaultChocolate;
  // Input stays blocked until the routine ends, after one frame and 0.1 + 0.3 + 0.5 seconds of
  // waits.
  dish::Block(true);
  // The shown cookie and its SC_ copy get the same tints, so the captured picture matches what the
  // player saw.
  for (gb::Image* dough : {imgFortuneCookie.get(), SC_imgFortuneCookie.get()})
    dish::Tint(dough, doughColors.get(), GameData::selectedFlavor, kUser);
  for (gb::Image* coat : {imgFortuneCookieChocolate.get(), SC_imgFortuneCookieChocolate.get()})
    dish::Tint(coat, chocolateColors.get(), GameData::chocolateFillColor, kUser);
  // Kept off until the first pick in ScrollMenuButtonClicked, so the tap test in Update cannot hit
  // it earlier.
  if (colider2D) colider2D->gameObject()->SetActive(false);
  co_await gb::WaitForEndOfFrame{};
  co_await gb::WaitForSeconds{0.1f};
  dish::ShowScene();
  co_await gb::WaitForSeconds{0.3f};
  Tutorial::Show(0);
  EscapeButtonManager::AddEscapeButonFunction("ButtonHomeClicked", "");
  if (scrollMenu) {
    scrollMenu->ShowMenu(0);
    if (scrollMenu->scrollRect) scrollMenu->scrollRect->SetHorizontalNormalizedPosition(0);
  }
  co_await gb::WaitForSeconds{0.5f};
  dish::Block(false);
}

void FortuneCookieDecorationScene::SelectDecorationsMenuButtonClicked(int itemIndex) {
  FrameCalls::PlayButtonClick();
  // Tapping the page that is already open keeps the current pick, since bEnableCreateDec is not
  // cleared here.
  if (itemIndex == selectedDecotartionMenu) {
    dish::Block(true);
    dish::UnblockAfterRealTime(1.0f);
    return;
  }
  // Changing the page drops the pick: taps place nothing until an item is chosen again.
  bEnableCreateDec = false;
  dish::Block(true);
  dish::UnblockAfterRealTime(1.0f);
  if (scrollMenu) scrollMenu->ChangeMenu(itemIndex);
  selectedDecotartionMenu = itemIndex;
}

void FortuneCookieDecorationScene::ScrollMenuButtonClicked(int itemIndex) {
  dish::Block(true);
  // After Next this returns with input still blocked, because the scene is being left.
  if (phase != 0) return;
  Tutorial::Stop();
  // The flag still holds the state before this pick, so hint 1 appears only when a decoration was
  // already active, not on the first pick.
  if (bEnableCreateDec) Tutorial::Show(1);
  std::shared_ptr<gb::Sprite> picture;
  // Both the page and the item index are checked against their lists; an index out of range leaves
  // the picture empty and is logged below.
  if (scrollMenu && selectedDecotartionMenu >= 0 &&
      selectedDecotartionMenu < static_cast<int>(scrollMenu->menus.size())) {
    const auto& sprites = scrollMenu->menus[selectedDecotartionMenu]->MenuGroupSprites;
    if (itemIndex >= 0 && itemIndex < static_cast<int>(sprites.size()))
      picture = sprites[itemIndex];
  }
  if (!picture)
    gb::Debug::LogWarning(std::string(kUser) + ": no decoration " + std::to_string(itemIndex) +
                          " on page " + std::to_string(selectedDecotartionMenu));
  bEnableCreateDec = true;
  sNewDecoration = picture;
  if (colider2D) colider2D->gameObject()->SetActive(true);
  dish::UnblockAfterRealTime(0.3f);
}

// Placing also stops while activeMenu is not empty, so taps meant for an open menu leave no
// decoration.
void FortuneCookieDecorationScene::Update() {
  // Once the limit is reached nothing more happens here, also after a new pick, until a reset.
  if (!bEnableCreateDec || decCounter >= decorationMaxCount ||
      !MenuManager_wok::activeMenu->empty())
    return;
  if (!gb::Input::GetMouseButtonDown(0)) return;
  gb::Vector3 m = gb::Input::mousePosition();
  gb::Vector3 at = Decoration::PointerWorld({m.x, m.y});
  // A zero direction turns the ray into a point test: the tap counts if a collider on any layer
  // lies under it.
  if (gb::Physics2D::Raycast({at.x, at.y}, gb::Vector2::zero(), gb::Physics2D::kInfinity,
                             gb::Physics2D::AllLayers))
    Place(at);
  // The tap that places the last allowed decoration also opens the dialog.
  if (decCounter >= decorationMaxCount) {
    if (MenuManager_wok* menus = Menus()) {
      menus->ShowPopUpDialogTitleText(kLimitTitle);
      menus->ShowPopUpDialogCustomMessageText(kLimitMessage);
    }
    Tutorial::Stop();
    // Because the pick is dropped here, a reset alone does not resume placing; an item must be
    // picked again.
    bEnableCreateDec = false;
  }
}

gb::SceneObject* FortuneCookieDecorationScene::NewDecoration(gb::Transform* holder,
                                                             const std::string& name) {
  // Without a holder the decoration goes under this scene's own object.
  gb::SceneObject* o = gb::SceneObject::Create(name, holder ? holder->gameObject() : gameObject());
  o->AddComponent<gb::RectTransform>()->SetSizeDelta({kDecorationSide, kDecorationSide});
  auto* img = o->AddComponent<gb::Image>();
  img->sprite = sNewDecoration;
  // Sprites that are not square are fitted into the square without distortion.
  img->preserveAspect = true;
  return o;
}

void FortuneCookieDecorationScene::Place(gb::Vector3 at) {
  // The integer range excludes 360, so the turn is 0 to 359 degrees and no angle comes up twice as
  // likely.
  const int turn = gb::Random::Range(0, 360);
  const float size = gb::Random::Range(0.6f, 1.0f);
  // Taken before the count goes up, so the first decoration is dec00.
  const std::string name = DecorationName(decCounter);
  gb::SceneObject* shown = NewDecoration(decorationsHolder.get(), name);
  shown->transform().SetPosition({at.x, at.y, 0});
  shown->transform().localRotation = gb::Quaternion::Euler(0, 0, static_cast<float>(turn));
  shown->transform().localScale = {size, size, size};
  // With the plate's holder at x 2 and the copy's at x 10, a decoration shown at x 3 is copied to
  // x 11, keeping its distance of 1 from the holder.
  gb::SceneObject* copy = NewDecoration(SC_decorationsHolder.get(), name);
  // The copy stands on the capture layer's cookie where the shown one stands on the plate's.
  if (SC_decorationsHolder && decorationsHolder)
    copy->transform().SetPosition(
        shown->transform().position() +
        (SC_decorationsHolder->position() - decorationsHolder->position()));
  // Turn and size are taken from the shown decoration, not drawn again, or the capture would
  // differ from the screen.
  copy->transform().localRotation = shown->transform().localRotation;
  copy->transform().localScale = shown->transform().localScale;
  ++decCounter;
  Tutorial::Stop();
  FrameCalls::StopAndPlaySound("Decoration");
}

void FortuneCookieDecorationScene::ButtonResetClicked() {
  FrameCalls::PlayButtonClick();
  Tutorial::Stop();
  dish::Block(true);
  dish::UnblockAfterRealTime(1.0f);
  // Once Next is pressed the decorations must stay, as they are about to be captured.
  if (phase != 0) return;
  DestroyChildren(decorationsHolder.get());
  DestroyChildren(SC_decorationsHolder.get());
  // A zero count lets Update place again and restarts the names at dec00.
  decCounter = 0;
}

void FortuneCookieDecorationScene::ButtonNextClicked() {
  StartCoroutine("CNextPhase");
}

gb::Sequence FortuneCookieDecorationScene::CNextPhase() {
  FrameCalls::PlayButtonClick();
  dish::Block(true);
  // A second press of Next ends here, so the capture and the scene load run only once.
  if (phase != 0) {
    co_await gb::WaitForEndOfFrame{};
    co_return;
  }
  // Set before the first long wait, so that presses arriving during it already see the changed
  // phase.
  phase = 1;
  if (scrollMenu) scrollMenu->HideMenu();
  PlayParticles();
  co_await gb::WaitForSeconds{1.0f};
  if (auto* capture = gameObject()->GetComponent<CaptureImage>()) {
    // Only the parent of the copy is scaled, just before the capture.
    if (gb::Transform* root =
            SC_imgFortuneCookie ? SC_imgFortuneCookie->transform().parent() : nullptr)
      root->localScale = {kCaptureScale, kCaptureScale, kCaptureScale};
    capture->ScreenshotMeal();
  }
  co_await gb::WaitForSeconds{1.0f};
  // The load runs as its own coroutine, started before the interstitial is requested.
  StartCoroutine("LoadNextScene");
  GlobalVariables_wok::ShowHomeNextInterstitial("next");
  co_await gb::WaitForEndOfFrame{};
}

gb::Sequence FortuneCookieDecorationScene::LoadNextScene() {
  // Together with the two waits in CNextPhase, the load comes about three seconds after Next is
  // pressed.
  co_await gb::WaitForSeconds{1.0f};
  dish::LoadScene(row().next);
}

}  // namespace wok

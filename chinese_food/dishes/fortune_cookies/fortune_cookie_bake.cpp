/*
 * Runs the baking step from tinted dough to finished cookies. Prepare colours the cookies and
 * EnableTray later unlocks the tray; after that the methods registered by name switch the oven on,
 * swap the pictures and complete the step. Home pauses the game and freezes the oven's animator,
 * and both answers go through Resume before the base class acts.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_bake.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(FortuneCookieBake) {
  m.Method("OvenOn", &FortuneCookieBake::OvenOn);
  m.Method("ChangeImages", &FortuneCookieBake::ChangeImages);
  m.Method("StoveOff", &FortuneCookieBake::StoveOff);
  m.Method("EnableTray", &FortuneCookieBake::EnableTray);
}

namespace {
// The tray's cookies: its children from index 1 on.
template <class F>
void ForEachCookie(Transform* tray, F f) {
  if (!tray) return;
  // Children without an Image are passed over, so other objects may lie on the tray.
  for (int i = 1; i < tray->childCount(); ++i)
    if (auto* img = tray->GetChild(i)->gameObject()->GetComponent<Image>()) f(*img);
}
}  // namespace

void FortuneCookieBake::Prepare() {
  // With no colour found the cookies keep the colours they already have.
  if (const Color* c = FortuneCookieFlavour::ChosenColour(itemsColors.get(), sceneName()))
    ForEachCookie(cookieTray.get(), [c](Image& img) { img.color = *c; });
  DragItem::OneItemEnabledNo = 1;
}

void FortuneCookieBake::OnReady() {
  // The routine is started by its name, which has to match the one registered above.
  StartCoroutine("EnableTray");
}

Sequence FortuneCookieBake::EnableTray() {
  co_await WaitForSeconds{1.0f};
  if (diCookieTray) diCookieTray->SetEnabled(true);
}

void FortuneCookieBake::OvenOn() {
  if (animOven) animOven->SetEnabled(true);
}

void FortuneCookieBake::ChangeImages() {
  ForEachCookie(cookieTray.get(), [this](Image& img) { img.sprite = sprBaked; });
}

void FortuneCookieBake::StoveOff() {
  CompletionStep();
}

void FortuneCookieBake::ButtonHomeClicked() {
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI);
  // Speed 0 holds the animation at its current point, so setting it back to 1 continues from
  // there.
  if (animOven) animOven->speed = 0;
  DishScene::ButtonHomeClicked();
}

void FortuneCookieBake::Resume() {
  // Uses the same pause source as ButtonHomeClicked, so that the two calls pair up.
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
  if (animOven) animOven->speed = 1;
}

void FortuneCookieBake::ButtonHomeYesClicked() {
  // Resumed first, because the scene change would otherwise wait on the paused game.
  Resume();
  DishScene::ButtonHomeYesClicked();
}

void FortuneCookieBake::ButtonHomeNoClicked() {
  Resume();
  DishScene::ButtonHomeNoClicked();
}

}  // namespace wok

/*
 * Runs the folding scene: the cookies are locked and tinted while it is prepared, unlocked when it
 * is ready, and report back after folding until the fourth completes it.
 */
#include "chinese_food/dishes/fortune_cookies/make_fortune_cookies.h"

#include "chinese_food/dishes/fortune_cookies/fortune_cookie_drag.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/tutorial.h"

namespace wok {

GB_DEFINE_CLASS(MakeFortuneCookies) {
  GB_FIELD(fortuneCookiesDone);
  m.Method("FinishMakingFortuneCookie", &MakeFortuneCookies::FinishMakingFortuneCookie);
}

void MakeFortuneCookies::Prepare() {
  FortuneCookieDrag::bShowTut = true;
  DragItem::OneItemEnabledNo = 0;
  FortuneCookieDrag::bEnabled = false;
  // A null colour leaves the cookies as they were.
  if (const gb::Color* c = FortuneCookieFlavour::ChosenColour(itemsColors.get(), sceneName()))
    for (auto& cookie : fortuneCookies)
      if (cookie) cookie->SetColor(c->r, c->g, c->b, c->a);
}

void MakeFortuneCookies::OnReady() {
  FortuneCookieDrag::bEnabled = true;
}

void MakeFortuneCookies::FinishMakingFortuneCookie() {
  ++fortuneCookiesDone;
  Tutorial::Stop();
  // Equality, so a further report could not complete the scene twice.
  if (fortuneCookiesDone == 4) CompletionStep();
}

}  // namespace wok

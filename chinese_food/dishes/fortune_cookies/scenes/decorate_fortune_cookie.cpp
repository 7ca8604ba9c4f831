// "DecorateFortuneCookie": the chocolate-dipped cookie on a plate, the decoration group buttons
// and Reset under it, the strip of decorations at the bottom; and, seen only by the capture
// camera, the copy of the cookie that the photograph is taken from.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_decoration_scene.h"
#include "chinese_food/dishes/fortune_cookies/scenes/cookie_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

constexpr gb::Vector2 kCookie{0, 250};
constexpr gb::Vector2 kCookieSize{520, 400};
const char* const kPages[] = {"CookieSprinkles", "CookieStars", "CookieHearts", "CookieFlowers"};

}  // namespace

void BuildDecorateFortuneCookie() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<FortuneCookieDecorationScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->doughColors = PickerPages::Colors("FortuneCookieColors");
  ctl->chocolateColors = PickerPages::Colors("ChocolateColors");

  Prop("Table", s.kitchen, {0, 0}, {1080, 1500}, {0.72f, 0.52f, 0.38f, 1});
  Prop("Plate", s.kitchen, kCookie, {820, 620}, {0.97f, 0.97f, 0.95f, 1}, true);
  Prop("PlateRim", s.kitchen, kCookie, {680, 500}, {0.9f, 0.9f, 0.88f, 1}, true);

  // The cookie: its tap area is a child of its own, switched on at the first pick.
  gb::SceneObject* cookie = gb::kit::UIRect("DecorationCookie", s.kitchen, kCookie, kCookieSize);
  ctl->imgFortuneCookie = FortuneCookiePicture("FortuneCookie", cookie, {0, 0}, kCookieSize);
  ctl->imgFortuneCookieChocolate =
      ctl->imgFortuneCookie->gameObject()->FindChild("Chocolate")->GetComponent<gb::Image>();
  gb::SceneObject* area = gb::kit::UIRect("CookieTapArea", cookie, {0, -10}, {480, 280});
  ctl->colider2D = area->AddComponent<gb::BoxCollider2D>();
  area->GetComponent<gb::BoxCollider2D>()->size = {480, 280};
  ctl->decorationsHolder =
      &gb::kit::UIRect("DecorationsHolder", cookie, {0, 0}, kCookieSize)->transform();

  // The copy on the capture layer, the same size: Next enlarges its root for the photograph.
  gb::SceneObject* frame = CaptureLayer(cam);
  gb::SceneObject* root = gb::kit::UIRect("SC_DecorationCookie", frame, {0, 0}, kCookieSize);
  ctl->SC_imgFortuneCookie = FortuneCookiePicture("SC_FortuneCookie", root, {0, 0}, kCookieSize);
  ctl->SC_imgFortuneCookieChocolate =
      ctl->SC_imgFortuneCookie->gameObject()->FindChild("Chocolate")->GetComponent<gb::Image>();
  ctl->SC_decorationsHolder =
      &gb::kit::UIRect("SC_DecorationsHolder", root, {0, 0}, kCookieSize)->transform();

  std::vector<std::shared_ptr<ScrollMenuGroup>> pages;
  for (const char* p : kPages) pages.push_back(PickerPages::Page(p));
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    gb::Button* b =
        RoundedButton("ButtonGroup" + std::to_string(i + 1), s.kitchen, {-400.0f + 170 * i, -330},
                      {150, 150}, kGold, "", cam, "SelectDecorationsMenuButtonClicked", i);
    gb::kit::Picture("Icon", b->gameObject(), {0, 0}, {100, 100}, gb::Color::white(),
                     pages[i]->MenuGroupSprites.front())
        ->raycastTarget = false;
  }
  RoundedButton("ButtonReset", s.kitchen, {390, -330}, {220, 150}, kRed, "Reset", cam,
                "ButtonResetClicked");
  Strip strip = MakeStrip(s.kitchen, {0, -700}, "Item", 6, "Image", pages);
  ctl->scrollMenu = strip.menu;

  TutorialHand(s, {{{-423, -700}, {-423, -700}}, {kCookie, kCookie}});
}

}  // namespace wok

// "MakeFortuneCookies": the four baked cookies in a row at the top, the work spot in the middle,
// the message paper at the bottom left.
#include "chinese_food/dishes/fortune_cookies/make_fortune_cookies.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_drag.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

const float kPlaceX[4] = {-360, -120, 120, 360};
constexpr float kPlaceY = 420;
constexpr gb::Vector2 kWorkSpot{0, -200};
constexpr gb::Vector2 kPaper{-330, -640};

// One cookie: flat, closed over the paper ("fc1") and folded. The flat and the folded one take
// the flavour's tint; the closed one waits transparent (and active, so that the paper can nest in
// it) until it takes the flat one's colour.
FortuneCookieDrag* Cookie(gb::SceneObject* place, gb::SceneObject* workSpot,
                          gb::SceneObject* bottom) {
  using namespace kit;
  gb::SceneObject* cookie = gb::kit::UIRect("FortuneCookie", place, {0, 0}, {180, 180});
  gb::SceneObject* flat =
      gb::kit::Picture("fc0", cookie, {0, 0}, {180, 180}, gb::Color::white())->gameObject();
  flat->GetComponent<gb::Image>()->sprite = CircleArt(180, 180, {0.96f, 0.8f, 0.55f, 1});
  gb::SceneObject* closed =
      gb::kit::Picture("fc1", cookie, {0, -20}, {180, 120}, {1, 1, 1, 0})->gameObject();
  closed->GetComponent<gb::Image>()->sprite = CircleArt(180, 120, {0.93f, 0.74f, 0.46f, 1});
  gb::SceneObject* folded =
      gb::kit::Picture("fc2", cookie, {0, 0}, {170, 110}, gb::Color::white())->gameObject();
  folded->GetComponent<gb::Image>()->sprite = CircleArt(170, 110, {0.9f, 0.68f, 0.4f, 1});
  Prop("Fold", folded, {0, -20}, {40, 90}, {0.8f, 0.55f, 0.3f, 1}, true)->raycastTarget = false;
  for (gb::SceneObject* o : {flat, folded}) o->SetTag("ScrollMenuColor");
  folded->SetActive(false);
  auto* drag = cookie->AddComponent<FortuneCookieDrag>();
  drag->TargetPoint.push_back(&workSpot->transform());
  // Its centre stays between the shelf's top and the table's foot (the top limit is found by
  // name).
  drag->TestTopMovementLimit = &cookie->transform();
  drag->TestBotMovementLimit = &cookie->transform();
  drag->BotMovementLimit = &bottom->transform();
  return drag;
}

}  // namespace

void BuildMakeFortuneCookies() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<MakeFortuneCookies>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->itemsColors = PickerPages::Colors("FortuneCookieColors");

  Prop("Table", s.kitchen, {0, -300}, {1080, 1300}, {0.62f, 0.42f, 0.26f, 1});
  Prop("Shelf", s.kitchen, {0, kPlaceY}, {1000, 240}, {0.55f, 0.56f, 0.6f, 1});
  gb::kit::UIRect("TopMovementLimit", s.kitchen, {0, 620}, {10, 10});
  Prop("Plate", s.kitchen, kWorkSpot, {420, 420}, {0.97f, 0.97f, 0.95f, 1}, true);
  gb::SceneObject* workSpot = Marker("WorkSpot", s.kitchen, kWorkSpot);
  gb::SceneObject* bottom = Marker("BotMovementLimit", s.kitchen, {0, -860});

  for (int i = 0; i < 4; ++i) {
    gb::SceneObject* place =
        Marker("CookiePlace" + std::to_string(i + 1), s.kitchen, {kPlaceX[i], kPlaceY});
    ctl->fortuneCookies.push_back(Cookie(place, workSpot, bottom));
  }

  // The paper goes into the cookie at the work spot and comes back for the next one.
  gb::SceneObject* paper =
      Prop("MessagePaper", s.kitchen, kPaper, {240, 90}, gb::Color::white())->gameObject();
  gb::kit::Label("Text", paper, {0, 0}, {220, 80}, "福", 48)->color = kRed;
  Draggable(paper, "FortuneMessage", 1, {workSpot});

  TutorialHand(s,
               {{{kPlaceX[0], kPlaceY}, kWorkSpot}, {kPaper, kWorkSpot}, {kWorkSpot, kWorkSpot}});
}

}  // namespace wok

// "MeltChocolate": the chocolate strip at the top, the bar below it, the tray of folded cookies
// that comes in from the left, the dish on the stove at the bottom and the bowl of chocolate
// pieces that comes in from the right and tips over the dish.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/melt_chocolate_scene.h"
#include "chinese_food/dishes/fortune_cookies/scenes/cookie_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

constexpr gb::Vector2 kTrayEnd{0, 180};
constexpr gb::Vector2 kBowlEnd{170, -210};
constexpr gb::Vector2 kDish{0, -420};

// A folded cookie on the tray, dipped by dragging it onto the chocolate.
DragItem* Cookie(int n, gb::SceneObject* tray, gb::Vector2 pos, gb::SceneObject* target) {
  gb::SceneObject* c = gb::kit::UIRect("FortuneCookie" + std::to_string(n), tray, pos, {220, 170});
  gb::Image* image = kit::FortuneCookiePicture("CookieImage", c, {0, 0}, {220, 170});
  image->gameObject()->FindChild("Chocolate")->SetActive(false);
  DragItem* d = kit::Draggable(c, "FortuneCookieChocolate", 1, {target}, {-60, -20});
  // The dip: the coated end goes down into the chocolate and comes out coated.
  d->animator = kit::States(c, {{"Idle", nullptr},
                                {"FortuneCookieChocolate",
                                 gb::AnimationClipBuilder("FortuneCookieChocolate", 3)
                                     .RotationZ({{0, 0}, {0.6f, 35}, {2.2f, 35}, {3, 0}})
                                     .Active({{0, false}, {1.4f, true}}, "CookieImage/Chocolate")
                                     .Build()}});
  return d;
}

}  // namespace

void BuildMeltChocolate() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<MeltChocolateScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->smgChocolate = PickerPages::Page("Chocolates");
  ctl->itemsColors = PickerPages::Colors("FortuneCookieColors");

  Prop("Wall", s.kitchen, {0, 300}, {1080, 900}, {0.93f, 0.86f, 0.74f, 1});
  Prop("Counter", s.kitchen, {0, -420}, {1080, 700}, {0.78f, 0.62f, 0.45f, 1});
  ctl->ButtonStove = Stove(s.kitchen, {0, -600});
  ctl->progressBar = Bar(s.kitchen, {0, 420}, {720, 70});

  // The dish: child 4 holds the pieces and fades them out; the melted chocolate rises under it.
  gb::SceneObject* dish = gb::kit::UIRect("Dish", s.kitchen, kDish, {560, 240});
  Prop("DishBody", dish, {0, -10}, {560, 220}, {0.85f, 0.86f, 0.9f, 1}, true);
  Prop("DishInside", dish, {0, 10}, {470, 160}, {0.72f, 0.73f, 0.78f, 1}, true);
  gb::Image* melted = Prop("MeltedChocolate", dish, {0, -40}, {440, 140}, gb::Color::white(), true);
  melted->color = {1, 1, 1, 0};
  melted->raycastTarget = false;
  gb::SceneObject* target = Marker("ChocolateTarget", dish, {0, 20});
  gb::SceneObject* pieces = gb::kit::UIRect("PiecesHolder", dish, {0, 0}, {440, 140});
  pieces->AddComponent<gb::CanvasGroup>()->blocksRaycasts = false;
  ctl->Dish = &dish->transform();
  ctl->imgMeltedChocolate = melted;
  ctl->MeltedChocolateEndPos = &Marker("MeltedChocolateEndPos", dish, {0, 10})->transform();
  gb::ParticleSystem* boil = Particles("ChocolateBoilParticles", dish, {0, 30});
  boil->main.loop = true;
  boil->gameObject()->SetActive(false);
  ctl->chocolateBoilParticles = boil;

  // The bowl: its first child holds the pieces and tips over the dish when tapped.
  ctl->BowlStartPos = &Marker("BowlStartPos", s.kitchen, {900, 160})->transform();
  ctl->BowlEndPos = &Marker("BowlEndPos", s.kitchen, kBowlEnd)->transform();
  gb::SceneObject* bowl = gb::kit::UIRect("ChocolateBowl", s.kitchen, {900, 160}, {340, 240});
  gb::SceneObject* tip = gb::kit::UIRect("BowlTip", bowl, {0, 0}, {340, 240});
  gb::Image* body = Prop("BowlBody", tip, {0, -40}, {340, 170}, {0.95f, 0.95f, 0.97f, 1}, true);
  body->raycastTarget = false;
  for (int k = 0; k < 7; ++k) {
    gb::Image* piece =
        Prop("Piece" + std::to_string(k + 1), tip, {-110.0f + 36 * k, -12.0f + (k % 2) * 22},
             {70, 50}, gb::Color::white());
    piece->raycastTarget = false;
    piece->gameObject()->SetTag("ScrollMenuColor");
  }
  States(tip, {{"Tip", gb::AnimationClipBuilder("Tip", 4.5f)
                           .RotationZ({{0, 0}, {0.5f, 70}, {4, 70}, {4.5f, 0}})
                           .Build()}});
  tip->GetComponent<gb::Animator>()->SetEnabled(false);
  gb::Image* area = gb::kit::Picture("BowlCollider", bowl, {0, 0}, {340, 240}, {1, 1, 1, 0});
  ctl->BowlCollider = area->gameObject();
  Tappable(bowl, itemActionType::chocolateBowl, false);
  ctl->bowl = &bowl->transform();

  // The tray of the four folded cookies.
  ctl->TrayStartPos = &Marker("TrayStartPos", s.kitchen, {-1100, kTrayEnd.y})->transform();
  ctl->TrayEndPos = &Marker("TrayEndPos", s.kitchen, kTrayEnd)->transform();
  gb::SceneObject* tray =
      Prop("Tray", s.kitchen, {-1100, kTrayEnd.y}, {980, 260}, {0.6f, 0.62f, 0.66f, 1})
          ->gameObject();
  tray->GetComponent<gb::Image>()->raycastTarget = false;
  ctl->Tray = &tray->transform();
  for (int i = 0; i < MeltChocolateScene::kCookies; ++i)
    ctl->FortuneCookies.push_back(Cookie(i + 1, tray, {-360.0f + 240 * i, 0}, target));

  Strip strip = MakeStrip(s.kitchen, {0, 760}, "Item", 6, "Image", {ctl->smgChocolate});
  ctl->scrollMenu = strip.menu;
  ctl->scrollMenuContent = &strip.content->transform();

  TutorialHand(
      s,
      {{{0, 760}, {0, 760}}, {kBowlEnd, kBowlEnd}, {{300, -600}, {300, -600}}, {kTrayEnd, kDish}});
}

}  // namespace wok

// "BakeFortuneCookies": the oven above, the tray with the four flat cookies below it.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_bake.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

void BuildBakeFortuneCookies() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  // The controller goes on the camera first because MakeDishScreen takes it as an argument.
  auto* ctl = cam->AddComponent<FortuneCookieBake>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->itemsColors = PickerPages::Colors("FortuneCookieColors");
  ctl->sprBaked = CircleArt(150, 150, {0.93f, 0.72f, 0.42f, 1});

  Prop("Table", s.kitchen, {0, -600}, {1080, 720}, {0.62f, 0.42f, 0.26f, 1});
  gb::SceneObject* oven =
      Prop("Oven", s.kitchen, {0, 300}, {860, 760}, {0.3f, 0.3f, 0.33f, 1})->gameObject();
  Prop("OvenInside", oven, {0, -20}, {700, 520}, {0.12f, 0.12f, 0.14f, 1});
  // Alpha 0 keeps the glow invisible until the "Baking" clip drives it; the clip finds this child
  // by the name "OvenGlow".
  gb::Image* glow = Prop("OvenGlow", oven, {0, -20}, {700, 520}, {1, 0.55f, 0.15f, 0}, false);
  glow->raycastTarget = false;
  // The alpha starts and ends at 0.35, so the loop repeats without a jump.
  ctl->animOven =
      States(oven, {{"Baking", gb::AnimationClipBuilder("Baking", 1.2f)
                                   .Loop()
                                   .Alpha({{0, 0.35f}, {0.6f, 0.75f}, {1.2f, 0.35f}}, "OvenGlow")
                                   .Build()}});
  ctl->animOven->SetEnabled(false);
  gb::SceneObject* target = Marker("OvenTarget", oven, {0, -20});

  // The tray: child 0 its plate, then the four cookies.
  gb::SceneObject* tray = gb::kit::UIRect("CookieTray", s.kitchen, {0, -560}, {640, 220});
  Prop("TrayPlate", tray, {0, 0}, {640, 220}, {0.55f, 0.56f, 0.6f, 1});
  // Centres fall at x = -225, -75, 75 and 225, which leaves 20 between cookies 130 wide. They
  // ignore raycasts so that a press reaches the tray, which is dragged as a whole.
  for (int i = 0; i < 4; ++i)
    Prop("Cookie" + std::to_string(i + 1), tray, {-225.0f + 150 * i, 0}, {130, 130},
         gb::Color::white(), true)
        ->raycastTarget = false;
  ctl->cookieTray = &tray->transform();
  DragItem* drag = Draggable(tray, "BakeFC", 1, {target});
  // The tray cannot be dragged until this component is enabled.
  drag->SetEnabled(false);
  ctl->diCookieTray = drag;

  // The hand moves from the tray to the oven's target, at 300 - 20 = 280.
  TutorialHand(s, {{{0, -560}, {0, 280}}});
}

}  // namespace wok

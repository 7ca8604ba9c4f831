// "SelectMiniGame": the five dishes on a display that opens when the scene starts.
#include "chinese_food/frame/scenes/wok_scene_kit.h"
#include "chinese_food/frame/select_mini_game_scene.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// Builds the display's animations, which work on its height: opening stretches it from 0.05 to
// full in 0.6 s, closing takes 0.4 s for the way back. The looping states "closed" and "open" hold
// the end heights, so nothing jumps when "openScroll" passes into "open".
std::shared_ptr<gb::AnimatorController> DisplayController() {
  auto open = gb::AnimationClipBuilder("openScroll", 0.6f)
                  .Scale({{0, {1, 0.05f, 1}}, {0.6f, {1, 1, 1}}})
                  .Build();
  auto close = gb::AnimationClipBuilder("closeScroll", 0.4f)
                   .Scale({{0, {1, 1, 1}}, {0.4f, {1, 0.05f, 1}}})
                   .Build();
  // The one transition leaves "openScroll" when its clip has run once. No transition leads into
  // "openScroll" or "closeScroll", so code has to play them.
  return gb::AnimatorControllerBuilder("DishDisplay")
      .State("closed", gb::AnimationClipBuilder("closed", 1).Loop().Scale({{0, {1, 0.05f, 1}}}))
      .State("openScroll", open)
      .State("open", gb::AnimationClipBuilder("open", 1).Loop().Scale({{0, {1, 1, 1}}}))
      .State("closeScroll", close)
      .Transition("openScroll", "open")
      .ExitTime(1)
      .Build();
}

// One row of the display: `plate` colours the button and `food` the circle drawn on it.
struct Dish {
  const char* name;
  gb::Color plate;
  gb::Color food;
};

void BuildSelectMiniGame() {
  using namespace wok_scene;
  gb::SceneObject* cam = MainCamera();
  // Sits on the camera because the buttons below send their messages there.
  auto* scene = cam->AddComponent<SelectMiniGameScene>();
  Frame f = CanvasFrame(cam, kCream);
  Label("Title", f.menus, "Choose a dish", {0, 780}, {900, 140}, 72)->color = kRed;

  gb::SceneObject* display = Ui("DishDisplay", f.menus, {0, -40}, {980, 1400});
  Picture("Shelf", display, kDark, {0, 0}, {980, 1400});
  // On the display itself, so that its scaling carries the shelf and the dish buttons along.
  auto* anim = display->AddComponent<gb::Animator>();
  anim->controller = DisplayController();
  scene->animScroll = anim;

  const Dish dishes[] = {{"Noodles", kGold, {0.98f, 0.86f, 0.45f, 1}},
                         {"Sweet Dumplings", kGold, {0.96f, 0.62f, 0.72f, 1}},
                         {"Fortune Cookies", kGold, {0.86f, 0.58f, 0.25f, 1}},
                         {"Dim Sum", kGold, {0.95f, 0.95f, 0.90f, 1}},
                         {"Spring Rolls", kGold, {0.80f, 0.50f, 0.18f, 1}}};
  // The count must match the rows of `dishes`.
  for (int i = 0; i < 5; ++i) {
    // Rows lie at y = 520, 260, 0, -260 and -520; with buttons 230 high, 30 stay free between
    // them.
    gb::Vector2 pos{0, 520 - i * 260.0f};
    // Names count from 1, but the index sent with the click counts from 0: "Dish1" sends 0.
    gb::Button* b = ButtonTo("Dish" + std::to_string(i + 1), display, "", pos, {900, 230},
                             dishes[i].plate, cam, "ScrollMenuButtonClicked", i);
    gb::Image* food = Ui("Food", b->gameObject(), {-300, 0}, {180, 180})->AddComponent<gb::Image>();
    food->sprite = gb::PlaceholderArt::CircleSprite(60, 60, dishes[i].food);
    // Lets a touch on the picture through to the button.
    food->raycastTarget = false;
    Label("Name", b->gameObject(), dishes[i].name, {100, 0}, {560, 200}, 56)->color = kDark;
  }
  // Hangs on the menu, not on the display, so the opening and closing do not squash it.
  ButtonTo("ButtonHome", f.menus, "Home", {-360, -840}, {280, 150}, kRed, cam, "ButtonHomeClicked");
}

GB_SCENE("SelectMiniGame", 22, &BuildSelectMiniGame);

}  // namespace

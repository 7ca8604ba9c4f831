// "MakeSpringRolls": the baked wrapper in the middle, the ingredient picker above it, the sauce
// bottles' picker in its place later; the roll rolls up from the wrapper's lower edge.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/dishes/spring_rolls/make_spring_rolls_scene.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

// The same colour as WrapperBaked in the bake scene, so the wrapper looks alike in both; change
// the two together.
const gb::Color kWrapper{0.96f, 0.82f, 0.52f, 1};

// Roll state `name`: the wrapper folded to `fold` of its height, the roll `roll` high at `y`.
std::shared_ptr<gb::AnimationClip> RollState(const char* name, float fold, float roll, float y,
                                             float lastY, float lastFold, float lastRoll) {
  // Every clip starts from the last* values, which must equal the end of the state before it, or
  // the roll would jump when the states change. "Wrapper" and "SpringRoll" must match the names of
  // the holder's children built below.
  return gb::AnimationClipBuilder(name, 0.5f)
      .Scale({{0, {1, lastFold, 1}}, {0.5f, {1, fold, 1}}}, "Wrapper")
      .Scale({{0, {1, lastRoll, 1}}, {0.5f, {1, roll, 1}}}, "SpringRoll")
      .Position({{0, {0, lastY, 0}}, {0.5f, {0, y, 0}}}, "SpringRoll")
      .Build();
}

}  // namespace

void BuildMakeSpringRolls() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<MakeSpringRollsScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->smgMeat = PickerPages::Page("Meats");
  ctl->smgVegetables = PickerPages::Page("Vegetables");
  ctl->SpringRollsFlavorColors = PickerPages::Colors("SpringRollsFlavorColors");

  Prop("Board", s.kitchen, {0, -250}, {1000, 1000}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* holder = gb::kit::UIRect("RollHolder", s.kitchen, {0, -250}, {700, 700});
  gb::SceneObject* wrapper =
      Prop("Wrapper", holder, {0, 0}, {680, 680}, kWrapper, true)->gameObject();
  // The fillings are children of the wrapper, so its shrinking height flattens them with it: at P4
  // they too are down to a fifth of their height, and at P5 they are gone.
  ctl->imgMeat = gb::kit::Picture("Meat1", wrapper, {0, 0}, {200, 150}, gb::Color::white());
  ctl->imgMeat2 = gb::kit::Picture("Meat2", wrapper, {0, 0}, {200, 150}, gb::Color::white());
  ctl->imgVegetables1 =
      gb::kit::Picture("Vegetables1", wrapper, {0, 0}, {200, 150}, gb::Color::white());
  ctl->imgVegetables2 =
      gb::kit::Picture("Vegetables2", wrapper, {0, 0}, {200, 150}, gb::Color::white());
  ctl->imgSauce = Prop("Sauce", wrapper, {0, 0}, {420, 300}, gb::Color::white(), true);
  // Touches pass through the sauce picture, so it cannot cover the wrapper that the bottles are
  // given below.
  ctl->imgSauce->raycastTarget = false;
  auto at = [&](const char* name, gb::Vector2 p) {
    return &Marker(name, s.kitchen, p)->transform();
  };
  // These points lie in kitchen coordinates, not the wrapper's. The wrapper's centre is at y -250,
  // so the meat ends 50 above it (-200) and the vegetables 60 below it (-310). The start points
  // share y 640 with the picker strip.
  ctl->Meat1StartPos = at("Meat1StartPos", {-300, 640});
  ctl->Meat1EndPos = at("Meat1EndPos", {-110, -200});
  ctl->Meat2StartPos = at("Meat2StartPos", {-150, 640});
  ctl->Meat2EndPos = at("Meat2EndPos", {110, -200});
  ctl->Vegetables1StartPos = at("Vegetables1StartPos", {0, 640});
  ctl->Vegetables1EndPos = at("Vegetables1EndPos", {-90, -310});
  ctl->Vegetables2StartPos = at("Vegetables2StartPos", {150, 640});
  ctl->Vegetables2EndPos = at("Vegetables2EndPos", {90, -310});

  // The roll: flat at the wrapper's lower edge until the rolling step, then rolling upwards.
  gb::SceneObject* roll =
      Prop("SpringRoll", holder, {0, -300}, {600, 170}, {0.93f, 0.76f, 0.45f, 1})->gameObject();
  // The ends are 70 wide and centred at 290, so they reach 325, 25 past the 600 wide body on
  // either side.
  for (float x : {-290.0f, 290.0f}) {
    Prop("RollEnd", roll, {x, 0}, {70, 170}, {0.85f, 0.62f, 0.32f, 1}, true)->raycastTarget = false;
  }
  for (float x : {-150.0f, 0.0f, 150.0f}) {
    gb::Image* fold = Prop("Fold", roll, {x, 0}, {18, 170}, {0.86f, 0.66f, 0.36f, 1});
    fold->raycastTarget = false;
    fold->transform().SetLocalEulerAngles({0, 0, -20});
  }
  // Zero height hides the roll until P1 plays; this and the y of -300 are the start values handed
  // to P1.
  roll->transform().localScale = {1, 0, 1};
  ctl->actionSpringRolls = Tappable(roll, itemActionType::shapeSpringRolls, false);
  ctl->actionSpringRolls->bEnabled = true;
  // After the name come fold, roll and y, then the start values in another order: y, fold, roll.
  // P2 thus starts at -280, 0.85, 0.35, just where P1 ends. P5 leaves the wrapper with no height
  // and the roll at full height in the holder's centre.
  ctl->animSpringRoll =
      States(holder, {{"Idle", nullptr},
                      {"P1", RollState("P1", 0.85f, 0.35f, -280, -300, 1, 0)},
                      {"P2", RollState("P2", 0.6f, 0.55f, -200, -280, 0.85f, 0.35f)},
                      {"P3", RollState("P3", 0.4f, 0.7f, -120, -200, 0.6f, 0.55f)},
                      {"P4", RollState("P4", 0.2f, 0.85f, -40, -120, 0.4f, 0.7f)},
                      {"P5", RollState("P5", 0, 1, 0, -40, 0.2f, 0.85f)}});
  ctl->animSpringRoll->SetEnabled(false);

  Strip strip =
      MakeStrip(s.kitchen, {0, 640}, "Item", 5, "Image", {ctl->smgMeat, ctl->smgVegetables});
  ctl->scrollMenu = strip.menu;
  strip.menu->gameObject()->SetActive(false);
  Strip sauces = MakeStrip(s.kitchen, {0, 640}, "Bottle", 3, "Image",
                           {PickerPages::Page("SpringRollSauces")}, "flavorBottle", {wrapper});
  ctl->scrollMenu2 = sauces.menu;
  // Both strips stand at {0, 640} and start hidden, so they must be shown one at a time.
  sauces.menu->gameObject()->SetActive(false);

  // The points repeat the layout above and must move with it. The fourth row goes from the strip
  // to the wrapper's centre; the fifth is the resting roll, -250 for the holder plus -300 for the
  // roll, which makes -550.
  TutorialHand(s, {{{-380, 640}, {-380, 640}},
                   {{-380, 640}, {-380, 640}},
                   {{-190, 640}, {-190, 640}},
                   {{-380, 640}, {0, -250}},
                   {{0, -550}, {0, -550}},
                   {{0, -290}, {0, 0}}});
}

}  // namespace wok

// "CookDimSum": the steamer with the four pieces and its lid on the cooker, the sauce strip at the
// top (sauces are pulled down onto the dish) and the sauce dish between them.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/dim_sum/cook_dim_sum_scene.h"
#include "chinese_food/dishes/dim_sum/scenes/dim_sum_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/animation_events_wok.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

// Lays out the cooking scene and gives CookDimSumScene references to the parts it drives.
// Positions are fixed numbers that depend on one another, as the lid does on the steamer and the
// hints do on the props.
void BuildCookDimSum() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<CookDimSumScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->dimSumColors = PickerPages::Colors("DimSumColors");

  Prop("Wall", s.kitchen, {0, 300}, {1080, 900}, {0.9f, 0.85f, 0.75f, 1});
  gb::SceneObject* cooker = gb::kit::UIRect("DeepFryer", s.kitchen, {0, -480}, {760, 560});
  Prop("CookerBody", cooker, {0, -140}, {760, 280}, {0.3f, 0.3f, 0.34f, 1});
  // Children are placed from the cooker's centre, so the steamer stands at -480 + 110 = -370 in
  // the kitchen, the height at which the lid is put over it.
  gb::SceneObject* steamer = Steamer(cooker, {0, 110});
  for (int i = 0; i < 4; ++i) {
    // The piece made i-th sits in steamer place 3 - i.
    gb::Image* piece = Prop("DimSumPiece" + std::to_string(i), steamer, SteamerPlace(3 - i),
                            {130, 130}, gb::Color::white(), true);
    piece->color = kDimSumDough;
    // Pushed in the order of making, so index i here is the same piece as index i in the making
    // scene.
    ctl->dimSumPieces.push_back(piece);
  }
  gb::SceneObject* steam =
      Prop("Steam", cooker, {0, 380}, {460, 220}, {1, 1, 1, 0.4f}, true)->gameObject();
  auto* ps = steam->AddComponent<gb::ParticleSystem>();
  ps->main.loop = true;
  ctl->psSmoke = ps;
  gb::SceneObject* button = gb::kit::UIRect("ButtonDeepFryer", cooker, {300, -160}, {120, 120});
  Prop("Idle", button, {0, 0}, {120, 120}, kRed, true);
  ItemAction* fryer = Tappable(button, itemActionType::machineOn, true);
  // The component is on from the start, but bEnabled is held off, so the button waits until it is
  // allowed to act.
  fryer->bEnabled = false;
  ctl->ButtonDeepFryer = fryer;
  // The steam appears at 0.3 and the steamer is squashed by 2 percent at 0.5, 1.5 and 2.5, coming
  // to rest at 3. The event at 4 marks the end of cooking. The tracks find their targets by name,
  // so "Steam" and "BambooSteamer" must match the cooker's children.
  auto cooking = gb::AnimationClipBuilder("startCooking", 4)
                     .Active({{0, false}, {0.3f, true}}, "Steam")
                     .Scale({{0, {1, 1, 1}},
                             {0.5f, {1.02f, 0.98f, 1}},
                             {1, {1, 1, 1}},
                             {1.5f, {1.02f, 0.98f, 1}},
                             {2, {1, 1, 1}},
                             {2.5f, {1.02f, 0.98f, 1}},
                             {3, {1, 1, 1}}},
                            "BambooSteamer")
                     .Event(4, "AnimDimSumCookingEnd")
                     .Build();
  auto* anim = States(cooker, {{"Idle", nullptr}, {"startCooking", cooking}});
  // Kept off so that the cooker stands still until cooking starts.
  anim->SetEnabled(false);
  ctl->animDeepFryer = anim;
  // Sits on the animator's own object, where the clip's end event is raised.
  cooker->AddComponent<AnimationEvents_wok>();

  // The lid: dragged off to its place, and only it may move until it is off.
  gb::SceneObject* lid =
      Prop("BambooSteamerTop", s.kitchen, {0, -370}, {580, 420}, {0.72f, 0.55f, 0.28f, 1}, true)
          ->gameObject();
  // A child of the lid, so it is dragged along with it.
  Prop("Knob", lid, {0, 0}, {120, 80}, {0.55f, 0.4f, 0.2f, 1}, true);
  gb::SceneObject* lidPlace = Marker("BSTopEndPos", s.kitchen, {-300, 250});
  Draggable(lid, "BSTop", 1, {lidPlace});

  gb::SceneObject* dish =
      Prop("SauceDish", s.kitchen, {200, 220}, {340, 220}, {0.97f, 0.97f, 0.95f, 1}, true)
          ->gameObject();
  Strip strip = MakeStrip(s.kitchen, {0, 640}, "Sauce", 3, "Image",
                          {PickerPages::Page("DimSumSauces")}, "dimSumSauce", {dish});
  ctl->scrollMenu = strip.menu;

  // Each pair is a hint's start and end in kitchen coordinates. The second is a tap, so both are
  // equal: the button at {300, -160} on the cooker at {0, -480} gives {300, -640}. A prop that
  // moves needs its hint moved too.
  TutorialHand(s,
               {{{0, -370}, {-300, 250}}, {{300, -640}, {300, -640}}, {{-413, 640}, {200, 220}}});
}

}  // namespace wok

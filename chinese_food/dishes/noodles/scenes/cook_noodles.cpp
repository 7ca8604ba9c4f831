// "CookNoodles": the pan on the stove, the oil bottle, the ingredient strip at the top, the tray
// of condiments, the spatula and the plate; and, seen only by the capture camera, the copy of
// the meal that its picture is taken from.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/noodles/cook_noodles_scene.h"
#include "chinese_food/dishes/noodles/scenes/noodle_props.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace wok {

namespace {

// A bottle that pours its animation state `pour` over the pan.
gb::SceneObject* Bottle(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                        gb::Color color, const std::string& type, int itemNo, const char* pour,
                        gb::SceneObject* pan) {
  gb::SceneObject* b = kit::Prop(name, parent, pos, {130, 230}, color)->gameObject();
  kit::Prop("Cap", b, {0, 130}, {70, 50}, kit::kDark);
  // The drag point lies 120 above the centre, at the cap, so it stands for the mouth of the bottle
  // and not its middle.
  DragItem* d = kit::Draggable(b, type, itemNo, {pan}, {0, 120});
  // `pour` names both the state and its clip: 0.5 s to tip to 130 degrees, 3 s of pouring, 0.5 s
  // back.
  d->animator = kit::States(b, {{"Idle", nullptr},
                                {pour, gb::AnimationClipBuilder(pour, 4)
                                           .RotationZ({{0, 0}, {0.5f, 130}, {3.5f, 130}, {4, 0}})
                                           .Build()}});
  return b;
}

// The copy of the meal on the capture layer: a plate, the noodles and three ingredient heaps.
void MealCopy(CookNoodlesScene* ctl, gb::SceneObject* cam) {
  using namespace kit;
  // The noodles are white here so that the tint from Prepare shows true; the three heaps get their
  // sprites in Plating, just before the capture.
  gb::SceneObject* frame = CaptureLayer(cam);
  Prop("PlateSC", frame, {0, 0}, {930, 900}, {0.97f, 0.97f, 0.95f, 1}, true);
  Prop("RimSC", frame, {0, 0}, {760, 730}, {0.9f, 0.9f, 0.88f, 1}, true);
  ctl->imgNoodlesSC = Prop("imgNoodlesSC", frame, {0, 0}, {600, 470}, gb::Color::white(), true);
  ctl->imgMeatSC =
      gb::kit::Picture("imgMeatSC", frame, {-150, -70}, {320, 240}, gb::Color::white());
  ctl->imgVegetablesSC =
      gb::kit::Picture("imgVegetablesSC", frame, {160, 70}, {320, 240}, gb::Color::white());
  ctl->imgVegetables2SC =
      gb::kit::Picture("imgVegetables2SC", frame, {20, -200}, {320, 240}, gb::Color::white());
}

}  // namespace

// Builds the screen and wires CookNoodlesScene to it. Object names and nesting matter here: the
// plating clip finds its parts by path, and the scene reaches the pan by walking up from
// MixHolder.
void BuildCookNoodles() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<CookNoodlesScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->noodleColors = PickerPages::Colors("NoodleColors");
  ctl->smgMeat = PickerPages::Page("Meats");
  ctl->smgVegetables = PickerPages::Page("Vegetables");

  Prop("Wall", s.kitchen, {0, 300}, {1080, 900}, {0.9f, 0.85f, 0.75f, 1});
  ctl->ButtonStove = Stove(s.kitchen, {0, -640});

  // The pan: MixHolder's parent's parent's parent is the assembly that the plating turns over.
  gb::SceneObject* pan = gb::kit::UIRect("FryingPan", s.kitchen, {0, -360}, {600, 340});
  Prop("PanHandle", pan, {420, 0}, {320, 60}, kDark);
  Prop("PanBody", pan, {0, 0}, {600, 340}, {0.22f, 0.22f, 0.25f, 1}, true);
  gb::SceneObject* holder = gb::kit::UIRect("PanHolder", pan, {0, 0}, {560, 300});
  gb::SceneObject* inside = gb::kit::UIRect("PanInside", holder, {0, 0}, {560, 300});
  // Oil and sauce are siblings of MixHolder and come before it, so the food is drawn over them and
  // does not take them along when it turns.
  ctl->oilFryingPan = Prop("Oil", inside, {0, 0}, {520, 280}, {0.95f, 0.85f, 0.3f, 0.9f}, true);
  ctl->imgSoySauce = Prop("SoySauce", inside, {0, 0}, {480, 250}, {0.4f, 0.2f, 0.08f, 0.8f}, true);
  gb::SceneObject* mix = gb::kit::UIRect("MixHolder", inside, {0, 0}, {560, 300});
  ctl->MixHolder = &mix->transform();
  // The three pictures rest where their flights end: the pan's centre {0, -360} plus the meat's
  // {-80, -10} gives MeatEndPos, {-80, -370}. The vegetables follow the same sum, so change both
  // places together.
  ctl->imgMeat = gb::kit::Picture("Meat", mix, {-80, -10}, {220, 165}, gb::Color::white());
  ctl->imgVegetables1 =
      gb::kit::Picture("Vegetables1", mix, {90, 30}, {220, 165}, gb::Color::white());
  ctl->imgVegetables2 =
      gb::kit::Picture("Vegetables2", mix, {10, -70}, {220, 165}, gb::Color::white());
  // Smoke belongs to the pan and not to MixHolder, so stirring does not turn it; the plating clip
  // and Plating therefore carry it separately.
  gb::SceneObject* smoke =
      Prop("Smoke", pan, {0, 140}, {460, 200}, {1, 1, 1, 0.35f}, true)->gameObject();
  smoke->AddComponent<gb::ParticleSystem>()->main.loop = true;
  smoke->SetActive(false);
  ctl->smokeParticles = smoke;
  gb::SceneObject* mixerHolder = gb::kit::UIRect("MixerHolder", pan, {0, 0}, {10, 10});
  ctl->NoodlesEndPos = &Marker("NoodlesEndPos", s.kitchen, {0, -360})->transform();
  ctl->MeatStartPos = &Marker("MeatStartPos", s.kitchen, {-300, 520})->transform();
  ctl->MeatEndPos = &Marker("MeatEndPos", s.kitchen, {-80, -370})->transform();
  ctl->Vegetables1StartPos = &Marker("Vegetables1StartPos", s.kitchen, {0, 520})->transform();
  ctl->Vegetables1EndPos = &Marker("Vegetables1EndPos", s.kitchen, {90, -330})->transform();
  ctl->Vegetables2StartPos = &Marker("Vegetables2StartPos", s.kitchen, {300, 520})->transform();
  ctl->Vegetables2EndPos = &Marker("Vegetables2EndPos", s.kitchen, {10, -430})->transform();

  gb::SceneObject* shelf = gb::kit::UIRect("OilShelf", s.kitchen, {-380, 160}, {10, 10});
  Bottle("OilBottle", shelf, {0, 0}, {0.95f, 0.8f, 0.2f, 1}, "Oil", 0, "Oil", pan);

  // The condiments: salt, soy sauce, salt again; each may move only when its turn comes.
  gb::SceneObject* tray =
      Prop("Ingredients", s.kitchen, {0, 180}, {900, 300}, {0.6f, 0.42f, 0.25f, 1})->gameObject();
  // ShowMenu grows the tray from nothing in 0.4 s; IngredientFlight plays it once the third
  // ingredient has landed.
  ctl->animIngredients = States(tray, {{"Idle", nullptr},
                                       {"ShowMenu", gb::AnimationClipBuilder("ShowMenu", 0.4f)
                                                        .Scale({{0, {0, 0, 1}}, {0.4f, {1, 1, 1}}})
                                                        .Build()}});
  const char* types[] = {"Salt", "SoySauce", "Salt"};
  const gb::Color colors[] = {
      {0.95f, 0.95f, 0.95f, 1}, {0.35f, 0.18f, 0.08f, 1}, {0.85f, 0.85f, 0.9f, 1}};
  // Numbers 2, 3 and 4 are the values the scene writes to DragItem::OneItemEnabledNo. Each bottle
  // gets a place of its own, at x = -260, 0 and 260.
  for (int k = 0; k < 3; ++k) {
    gb::SceneObject* place = gb::kit::UIRect("CondimentPlace" + std::to_string(k + 2), tray,
                                             {-260.0f + 260 * k, 0}, {10, 10});
    std::string type = types[k];
    // Both salts use the pouring state named Flour, although their drag type is Salt.
    Bottle("Condiment" + std::to_string(k + 2), place, {0, 0}, colors[k], type, k + 2,
           type == "Salt" ? "Flour" : "SoySauce", pan);
  }

  // The order of the pages is their index: ShowMenu(0) opens the meats and ChangeMenu(1) the
  // vegetables.
  Strip strip =
      MakeStrip(s.kitchen, {0, 640}, "Item", 5, "Image", {ctl->smgMeat, ctl->smgVegetables});
  ctl->scrollMenu = strip.menu;
  ctl->progressBar = Bar(s.kitchen, {0, 420}, {720, 70});

  gb::Image* noodles = nullptr;
  gb::SceneObject* plate = NoodlePlate(s.kitchen, {-1000, 60}, 440, {340, 560}, noodles);
  // Half height is where the tipping into the pan starts its scaling, so the two values must
  // agree.
  noodles->transform().localScale = {1, 0.5f, 1};
  ctl->Plate = &plate->transform();
  ctl->noodlesPlate = &noodles->transform();
  ctl->PlateEndPos = &Marker("PlateEndPos", s.kitchen, {-290, 60})->transform();

  // The spatula stirs inside the pan's rectangle.
  gb::SceneObject* spatulaHolder = gb::kit::UIRect("SpatulaHolder", s.kitchen, {0, 0}, {10, 10});
  gb::SceneObject* spatula =
      Prop("Spatula", spatulaHolder, {900, -200}, {90, 360}, {0.55f, 0.35f, 0.2f, 1})->gameObject();
  Prop("Blade", spatula, {0, -150}, {150, 110}, {0.7f, 0.7f, 0.72f, 1});
  auto* mixer = spatula->AddComponent<Mixer>();
  // The test point is on the blade, which reaches from y = -205 to -95 on the spatula, so it is
  // the blade that is held against the limits.
  mixer->TestPoint = &Marker("TestPoint", spatula, {0, -170})->transform();
  // The limits span 460 by 240 around {0, -350}, inside the pan of 600 by 340, whose rectangle
  // reaches from y = -190 to -530.
  mixer->LimitTopLeft = &Marker("PanTopLeft", s.kitchen, {-230, -230})->transform();
  mixer->LimitBotomRight = &Marker("PanBottomRight", s.kitchen, {230, -470})->transform();
  mixer->BowlParent = &mixerHolder->transform();
  mixer->ParentActiveItem = &s.holder->transform();
  mixer->DragRotation = 20;
  ctl->Spatula = &spatula->transform();
  ctl->SpatulaStartPos = &Marker("SpatulaStartPos", s.kitchen, {900, -200})->transform();
  ctl->SpatulaEndPos = &Marker("SpatulaEndPos", s.kitchen, {380, -220})->transform();
  ctl->SpatulaEndAnimPos = &Marker("SpatulaEndAnimPos", s.kitchen, {900, -220})->transform();

  // The plating: the plate slides in under the pan, the pan lifts away and leaves the food on
  // the plate.
  const gb::Vector3 plateIn(0, -360, 0), plateOut(-1250, 60, 0);
  // The plate arrives at the pan's own position, right under the food. While the pan then goes
  // from {0, -360} to {900, 700}, a shift of {900, 1060}, MixHolder and Smoke shift by {-900,
  // -1060} inside it. The two cancel, so food and smoke stay over the plate; the shared times, 1.6
  // and 3.6 s, keep them level on the way.
  auto plating =
      gb::AnimationClipBuilder("endAnim", 4)
          .Position({{0, plateOut}, {1.2f, plateIn}}, "Plate")
          .Position({{0, {0, -360, 0}}, {1.6f, {0, -360, 0}}, {3.6f, {900, 700, 0}}}, "FryingPan")
          .Position({{0, {0, 0, 0}}, {1.6f, {0, 0, 0}}, {3.6f, {-900, -1060, 0}}},
                    "FryingPan/PanHolder/PanInside/MixHolder")
          .Position({{0, {0, 140, 0}}, {1.6f, {0, 140, 0}}, {3.6f, {-900, -920, 0}}},
                    "FryingPan/Smoke")
          .Build();
  // The animator sits on the kitchen, so the clip's paths start at its children Plate and
  // FryingPan.
  ctl->EndGameAnim = States(s.kitchen, {{"Idle", nullptr}, {"endAnim", plating}});

  MealCopy(ctl, cam);

  // Eight entries in the order of the numbers the scene gives Tutorial::Show: the oil, the stove,
  // the plate, the strip, the three condiments and the spatula.
  TutorialHand(s, {{{-380, 160}, {0, -360}},
                   {{300, -640}, {300, -640}},
                   {{-290, 60}, {-290, 60}},
                   {{-413, 640}, {-413, 640}},
                   {{-260, 180}, {0, -360}},
                   {{0, 180}, {0, -360}},
                   {{260, 180}, {0, -360}},
                   {{300, -300}, {-150, -380}}});
}

}  // namespace wok

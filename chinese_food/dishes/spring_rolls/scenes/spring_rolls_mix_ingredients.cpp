// "SpringRollsMixIngredients": the bowl in the middle, the pitcher, the flour and the salt on the
// shelf above it, and below it the rack with the whisk and the locked hand mixer.
#include "chinese_food/dishes/spring_rolls/spring_rolls_mix_ingredients.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

const gb::Color kBatter{0.97f, 0.93f, 0.8f, 1};

std::shared_ptr<gb::AnimationClip> Tilt(const char* name, float length, float angle) {
  return gb::AnimationClipBuilder(name, length)
      .RotationZ({{0, 0}, {0.4f, angle}, {length - 0.4f, angle}, {length, 0}})
      .Build();
}

// A mixing tool on the rack, dragged into the bowl's rectangle.
Mixer* Tool(const std::string& name, gb::SceneObject* rack, gb::Vector2 pos, gb::Color color,
            const kit::DishScreen& s, gb::SceneObject* topLeft, gb::SceneObject* bottomRight,
            gb::SceneObject* top) {
  gb::SceneObject* tool = kit::Prop(name, rack, pos, {120, 380}, color)->gameObject();
  auto* m = tool->AddComponent<Mixer>();
  m->TestPoint = &kit::Marker("TestPoint", tool, {0, -150})->transform();
  m->LimitTopLeft = &topLeft->transform();
  m->LimitBotomRight = &bottomRight->transform();
  m->ParentActiveItem = &s.holder->transform();
  // A tool pulled on upwards stays in the bowl and goes on mixing.
  m->TestTopMovementLimit = m->TestPoint;
  m->TopMovementLimit = &top->transform();
  m->DragRotation = 15;
  return m;
}

}  // namespace

void BuildSpringRollsMixIngredients() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<SpringRollsMixIngredients>();
  DishScreen s = MakeDishScreen(ctl, kCream);

  Prop("Shelf", s.kitchen, {0, 330}, {1000, 40}, {0.55f, 0.35f, 0.2f, 1});
  Prop("Table", s.kitchen, {0, -560}, {1080, 700}, {0.62f, 0.42f, 0.26f, 1});

  // The bowl: the poured ingredients, the batter and the holder of the tool that mixes.
  gb::SceneObject* holder = gb::kit::UIRect("BowlHolder", s.kitchen, {0, -150}, {640, 420});
  gb::SceneObject* anim = gb::kit::UIRect("BowlAnimationHolder", holder, {0, 0}, {640, 420});
  gb::SceneObject* bowl =
      Prop("Bowl", anim, {0, 0}, {640, 420}, {0.85f, 0.9f, 0.95f, 1}, true)->gameObject();
  Prop("BowlInside", anim, {0, 40}, {540, 300}, {0.7f, 0.78f, 0.86f, 1}, true);
  gb::SceneObject* poured = gb::kit::UIRect("MixIngredientdHolder", anim, {0, 40}, {540, 300});
  ctl->MixIngredientdHolder = &poured->transform();
  gb::Image* water = Prop("Water", poured, {0, 0}, {500, 260}, {0.55f, 0.78f, 0.98f, 0.9f}, true);
  water->transform().localScale = {0, 0, 1};
  gb::Image* flour = Prop("FlourHeap", poured, {0, 20}, {300, 160}, gb::Color::white(), true);
  flour->transform().localScale = {0, 0, 1};
  gb::SceneObject* dough = gb::kit::UIRect("DoughHolder", anim, {0, 40}, {500, 260});
  ctl->DoughHolder = &dough->transform();
  for (int k = 0; k < 5; ++k) {
    float lumps = 1 - 0.2f * k;
    ctl->mixingDoughSprites.push_back(
        CircleArt(250, 130, {kBatter.r, kBatter.g - 0.08f * lumps, kBatter.b - 0.2f * lumps, 1}));
  }
  ctl->imgDough = gb::kit::Picture("imgDough", dough, {0, 0}, {500, 260}, {1, 1, 1, 0});
  ctl->imgDough->sprite = ctl->mixingDoughSprites[0];
  gb::kit::UIRect("MixerHolder", anim, {0, 0}, {10, 10});
  gb::SceneObject* topLeft = Marker("BowlTopLeft", anim, {-260, 170});
  gb::SceneObject* bottomRight = Marker("BowlBottomRight", anim, {260, -250});
  gb::SceneObject* top = Marker("BowlTop", anim, {0, 140});
  ctl->animBowl = States(
      anim, {{"Idle", nullptr},
             {"Water", gb::AnimationClipBuilder("Water", 2)
                           .Scale({{0, {0, 0, 1}}, {2, {1, 1, 1}}}, "MixIngredientdHolder/Water")
                           .Build()},
             {"InsertFlour",
              gb::AnimationClipBuilder("InsertFlour", 2)
                  .Scale({{0, {0, 0, 1}}, {2, {1, 1, 1}}}, "MixIngredientdHolder/FlourHeap")
                  .Build()},
             {"EndMixing", gb::AnimationClipBuilder("EndMixing", 0.6f)
                               .Scale({{0, {1, 1, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.6f, {1, 1, 1}}})
                               .Build()}});

  // The ingredients, each allowed when its number is the gate's.
  gb::SceneObject* pitcher =
      Prop("Pitcher", s.kitchen, {-330, 500}, {200, 250}, {0.55f, 0.75f, 0.95f, 1})->gameObject();
  Prop("Spout", pitcher, {-120, 80}, {70, 50}, {0.55f, 0.75f, 0.95f, 1});
  DragItem* pour = Draggable(pitcher, "PitcherFillMold2", 1, {bowl}, {-120, 80});
  pour->animator =
      States(pitcher, {{"Idle", nullptr}, {"PitcherFillWater2", Tilt("Pour", 2.6f, 60)}});
  gb::SceneObject* bag =
      Prop("Flour", s.kitchen, {0, 500}, {200, 260}, {0.93f, 0.9f, 0.82f, 1})->gameObject();
  Prop("Label", bag, {0, 0}, {140, 90}, {0.8f, 0.3f, 0.25f, 1});
  DragItem* fl = Draggable(bag, "Flour", 2, {bowl}, {0, 120});
  fl->animator = States(bag, {{"Idle", nullptr}, {"Flour", Tilt("Flour", 3.5f, 140)}});
  gb::SceneObject* salt =
      Prop("Salt", s.kitchen, {330, 480}, {120, 200}, {0.9f, 0.92f, 0.95f, 1})->gameObject();
  Prop("Cap", salt, {0, 110}, {90, 40}, kDark);
  DragItem* sa = Draggable(salt, "Salt", 3, {bowl}, {0, 110});
  sa->animator = States(salt, {{"Idle", nullptr}, {"Flour", Tilt("Shake", 3.5f, 150)}});

  // The rack: on the canvas beside the kitchen, shown once the mixing step opens.
  gb::SceneObject* rack = gb::kit::UIRect("MixerHolder", s.frame.canvas, {0, -660}, {900, 420});
  rack->SetSiblingIndex(2);
  ctl->cgMixerHolder = rack->AddComponent<gb::CanvasGroup>();
  Prop("Rack", rack, {0, -150}, {900, 60}, {0.45f, 0.3f, 0.18f, 1});
  Mixer* whisk =
      Tool("Whisk", rack, {-220, 0}, {0.75f, 0.75f, 0.78f, 1}, s, topLeft, bottomRight, top);
  Prop("Wires", whisk->gameObject(), {0, -120}, {120, 150}, {0.85f, 0.85f, 0.88f, 1}, true);
  Mixer* hand =
      Tool("HandMixer", rack, {220, 0}, {0.9f, 0.3f, 0.3f, 1}, s, topLeft, bottomRight, top);
  gb::SceneObject* beaters =
      Prop("Beaters", hand->gameObject(), {0, -140}, {90, 120}, {0.8f, 0.8f, 0.82f, 1})
          ->gameObject();
  hand->animMixer = States(beaters, {{"Spin", gb::AnimationClipBuilder("Spin", 0.2f)
                                                  .Loop()
                                                  .RotationZ({{0, -8}, {0.1f, 8}, {0.2f, -8}})
                                                  .Build()}});
  hand->animMixer->SetEnabled(false);
  hand->SetEnabled(false);
  auto* trigger = hand->gameObject()->AddComponent<gb::EventTrigger>();
  gb::EventTrigger::Entry click;
  click.eventID = gb::EventTriggerType::PointerClick;
  click.callback.AddPersistentListener(cam, "LockedItemClick");
  trigger->triggers.push_back(std::move(click));
  Prop("Lock", hand->gameObject(), {50, 140}, {90, 90}, kDark);

  TutorialHand(s, {{{-330, 500}, {0, -150}},
                   {{0, 500}, {0, -150}},
                   {{330, 480}, {0, -150}},
                   {{-220, -660}, {0, -150}},
                   // hint 3 stirs round the bowl through these
                   {{-150, -120}, {0, 0}},
                   {{0, -30}, {0, 0}},
                   {{150, -120}, {0, 0}}});
}

}  // namespace wok

// The object templates the bundled data names: the drag games' dressings (each ingredient to
// place, named "...Start", and its place in the bowl) and the slice templates ("Lines" with their
// ends "P1" and "P2" over "Parts").
#include "kitchen/scenes/kitchen_scenes.h"

#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/data/object_template.h"
#include "kitchen/mini_games/dragable_item.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

namespace kitchen {

using namespace gb;
namespace {

struct Place {
  const char* ingredient;
  Vector2 item;    // where it waits
  Vector2 target;  // its place in the bowl
};

void DragDressing(SceneObject* root, const std::vector<Place>& places) {
  root->AddComponent<RectTransform>()->Stretch();
  gb::kit::Picture("Bowl", root, {0, 120}, {700, 420}, {1, 1, 1, 1},
                   PlaceholderArt::CircleSprite(140, 84, {0.85f, 0.9f, 0.95f, 1}))
      ->raycastTarget = false;
  for (const Place& p : places) {
    Ingredient* ingredient = FindIngredient(p.ingredient);
    std::string name = p.ingredient;
    // The place: a ring to aim at; the ingredient's picture shows there once it is placed.
    Image* target = gb::kit::Picture(name + "Target", root, p.target, {200, 200}, {1, 1, 1, 1},
                                     ingredient ? ingredient->sprite : nullptr);
    target->raycastTarget = false;
    target->SetEnabled(false);
    gb::kit::Picture("Ring", target->gameObject(), {0, 0}, {210, 210}, {1, 1, 1, 1},
                     PlaceholderArt::SpriteOf(PlaceholderArt::Ring(64, 64, 3, kit::kInk)))
        ->raycastTarget = false;
    auto* zone = target->gameObject()->AddComponent<BoxCollider2D>();
    zone->size = {200, 200};
    zone->isTrigger = true;

    Image* item = gb::kit::Picture(name + "Start", root, p.item, {200, 200}, {1, 1, 1, 1},
                                   ingredient ? ingredient->sprite : nullptr);
    kit::Text("Label", item->gameObject(), {0, -125}, {260, 60}, name, 40);
    item->gameObject()->AddComponent<BoxCollider2D>()->size = {150, 150};
    auto* drag = item->gameObject()->AddComponent<DragableItem>();
    drag->endPos = Ref<SceneObject>(target->gameObject());
    drag->enableImageAtEnd = true;
  }
}

struct Cut {
  Vector2 pos;
  float length;
};

// `pieces` in cutting order; lines after the first start switched off.
void SliceTemplate(SceneObject* root, Color color, const std::vector<Rect>& pieces,
                   const std::vector<Cut>& cuts, bool vertical) {
  root->AddComponent<RectTransform>()->SetSizeDelta({800, 800});
  SceneObject* parts = gb::kit::UIRect("Parts", root, {0, 0}, {800, 800});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Rect& r = pieces[i];
    gb::kit::Picture("Part" + std::to_string(i), parts, {r.x, r.y}, {r.width, r.height},
                     {1, 1, 1, 1},
                     PlaceholderArt::RoundedBoxSprite(static_cast<int>(r.width) / 4,
                                                      static_cast<int>(r.height) / 4, 6, color))
        ->raycastTarget = false;
  }
  SceneObject* lines = gb::kit::UIRect("Lines", root, {0, 0}, {800, 800});
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const Cut& c = cuts[i];
    Image* line =
        gb::kit::Picture("Line" + std::to_string(i), lines, c.pos, {c.length, 12}, {1, 1, 1, 0.9f});
    line->raycastTarget = false;
    SceneObject* l = line->gameObject();
    if (vertical) l->transform().SetLocalEulerAngles({0, 0, 90});
    for (int end = 0; end < 2; ++end) {
      Image* dot =
          gb::kit::Picture(end == 0 ? "P1" : "P2", l, {(end == 0 ? -0.5f : 0.5f) * c.length, 0},
                           {44, 44}, {1, 1, 1, 1}, PlaceholderArt::CircleSprite(16, 16, kit::kInk));
      dot->raycastTarget = false;
    }
    if (i > 0) l->SetActive(false);
  }
}

// A picture that takes no taps (the accuracy games' tap zone lies over the dressings anyway).
Image* Art(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
           std::shared_ptr<Sprite> sprite, Color color = {1, 1, 1, 1}) {
  Image* i = gb::kit::Picture(name, parent, pos, size, color, std::move(sprite));
  i->raycastTarget = false;
  return i;
}

// A filling that grows from the bottom of its parent as its y scale goes from 0 to 1.
SceneObject* FillFromBelow(Image* image) {
  auto* rect = image->GetComponent<RectTransform>();
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, -rect->sizeDelta().y / 2});
  image->gameObject()->transform().localScale = {1, 0, 1};
  return image->gameObject();
}

std::shared_ptr<Sprite> Box(Color color) {
  return PlaceholderArt::RoundedBoxSprite(32, 32, 6, color);
}

// An egg that cracks open on "Start": it tips over and its yolk drops out.
void EggToCrack(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({220, 280});
  Art("Shell", root, {0, 40}, {200, 260},
      PlaceholderArt::CircleSprite(50, 64, {1, 0.97f, 0.9f, 1}));
  Art("Yolk", root, {0, -150}, {130, 110},
      PlaceholderArt::CircleSprite(40, 34, {1, 0.78f, 0.1f, 1}))
      ->gameObject()
      ->SetActive(false);
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto crack = AnimationClipBuilder("Crack", 0.6f)
                     .RotationZ({{0, 0}, {0.2f, -25}, {0.6f, -160}}, "Shell")
                     .Active({{0, false}, {0.3f, true}}, "Yolk")
                     .Build();
    return AnimatorControllerBuilder("Egg")
        .Trigger("Start")
        .State("Whole")
        .State("Crack", crack)
        .Transition("Whole", "Crack")
        .If("Start")
        .Build();
  }();
  root->AddComponent<Animator>()->controller = controller;
}

// The omelette pan: its first child, the pan, simmers from "Start" until "Stop".
void OmeletteStove(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({760, 560});
  Image* pan = Art("Pan", root, {0, 0}, {560, 560},
                   PlaceholderArt::CircleSprite(128, 128, {0.3f, 0.3f, 0.33f, 1}));
  Art("Handle", root, {400, 0}, {260, 70}, Box({0.2f, 0.15f, 0.12f, 1}));
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto simmer = AnimationClipBuilder("Simmer", 0.4f)
                      .Loop()
                      .Scale({{0, {1, 1, 1}}, {0.2f, {1.02f, 0.98f, 1}}, {0.4f, {1, 1, 1}}})
                      .Build();
    return AnimatorControllerBuilder("Pan")
        .Trigger("Start")
        .Trigger("Stop")
        .State("Cold")
        .State("Simmer", simmer)
        .State("Off")
        .Transition("Cold", "Simmer")
        .If("Start")
        .Transition("Simmer", "Off")
        .If("Stop")
        .Build();
  }();
  pan->gameObject()->AddComponent<Animator>()->controller = controller;
}

// The eggs in the pan, yellow at first, golden when the omelette is done (about 3 s after the
// scene starts) and brown after that.
void OmeletteInPan(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
  Art("Omelette", root, {0, 0}, {400, 400}, PlaceholderArt::CircleSprite(96, 96, {1, 1, 1, 1}));
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto cook = AnimationClipBuilder("Cooking", 3.8f)
                    .ColorKeys({{0, {1, 0.95f, 0.45f, 1}},
                                {0.8f, {1, 0.95f, 0.45f, 1}},
                                {3.05f, {0.95f, 0.68f, 0.22f, 1}},
                                {3.8f, {0.5f, 0.3f, 0.1f, 1}}},
                               "Omelette")
                    .Build();
    return AnimatorControllerBuilder("OmeletteInPan").State("Cooking", cook).Build();
  }();
  root->AddComponent<Animator>()->controller = controller;
}

// The blender: each "next" fills the jar by a third; the jar (its first child) shakes while it
// mixes.
void MilkshakeBlender(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({360, 580});
  Image* jar = Art("Jar", root, {0, 70}, {300, 420}, Box({0.85f, 0.93f, 1, 0.85f}));
  FillFromBelow(
      Art("Contents", jar->gameObject(), {0, 0}, {260, 380}, Box({0.96f, 0.7f, 0.8f, 1})));
  Art("Base", root, {0, -220}, {340, 140}, Box({0.3f, 0.35f, 0.45f, 1}));
  static const std::shared_ptr<AnimatorController> levels = [] {
    auto fill = [](const char* name, float from, float to) {
      return AnimationClipBuilder(name, 0.3f)
          .Curve(AnimatedProperty::LocalScaleY, {{0, from}, {0.3f, to}}, "Jar/Contents")
          .Build();
    };
    return AnimatorControllerBuilder("Blender")
        .Trigger("next")
        .State("Empty")
        .State("Third", fill("Third", 0, 0.33f))
        .State("TwoThirds", fill("TwoThirds", 0.33f, 0.66f))
        .State("Full", fill("Full", 0.66f, 1))
        .Transition("Empty", "Third")
        .If("next")
        .Transition("Third", "TwoThirds")
        .If("next")
        .Transition("TwoThirds", "Full")
        .If("next")
        .Build();
  }();
  static const std::shared_ptr<AnimatorController> mixing = [] {
    auto shake = AnimationClipBuilder("Mixing", 0.3f)
                     .Loop()
                     .RotationZ({{0, -4}, {0.15f, 4}, {0.3f, -4}})
                     .Build();
    return AnimatorControllerBuilder("Jar").State("Mixing", shake).Build();
  }();
  root->AddComponent<Animator>()->controller = levels;
  jar->gameObject()->AddComponent<Animator>()->controller = mixing;
}

// The milkshake glass, a canvas of its own: it fills over 2 s once its animator is switched on;
// the line marks the level to stop at.
void MilkshakeGlass(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({320, 460});
  root->AddComponent<Canvas>();
  Image* glass = Art("Glass", root, {0, 0}, {300, 440}, Box({0.85f, 0.93f, 1, 0.85f}));
  FillFromBelow(Art("Shake", glass->gameObject(), {0, 0}, {270, 410}, Box({0.96f, 0.7f, 0.8f, 1})));
  Art("GoalLine", glass->gameObject(), {0, 0.6f * 410 - 205}, {300, 8}, Box(kit::kInk));
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto fill = AnimationClipBuilder("Filling", 2)
                    .Curve(AnimatedProperty::LocalScaleY, {{0, 0}, {2, 1}}, "Glass/Shake")
                    .Build();
    return AnimatorControllerBuilder("Glass").State("Filling", fill).Build();
  }();
  auto* animator = root->AddComponent<Animator>();
  animator->controller = controller;
  animator->SetEnabled(false);
}

// The milk carton: "Start" tips it over the glass and pours, "Stop" sets it upright.
void MilkToPour(SceneObject* root) {
  root->AddComponent<RectTransform>()->SetSizeDelta({200, 300});
  Image* carton = Art("Carton", root, {0, 0}, {180, 280}, Box({0.95f, 0.97f, 1, 1}));
  Art("Label", carton->gameObject(), {0, 0}, {180, 90}, Box(kit::kBlue));
  // From the tipped carton's spout down into the glass.
  Art("Stream", root, {150, -80}, {26, 280}, Box({1, 1, 1, 1}))->gameObject()->SetActive(false);
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto pour = AnimationClipBuilder("Pouring", 0.3f)
                    .RotationZ({{0, 0}, {0.3f, -60}}, "Carton")
                    .Active({{0, false}, {0.3f, true}}, "Stream")
                    .Build();
    auto upright = AnimationClipBuilder("Upright", 0.3f)
                       .RotationZ({{0, -60}, {0.3f, 0}}, "Carton")
                       .Active({{0, false}}, "Stream")
                       .Build();
    return AnimatorControllerBuilder("Milk")
        .Trigger("Start")
        .Trigger("Stop")
        .State("Waiting")
        .State("Pouring", pour)
        .State("Upright", upright)
        .Transition("Waiting", "Pouring")
        .If("Start")
        .Transition("Pouring", "Upright")
        .If("Stop")
        .Build();
  }();
  root->AddComponent<Animator>()->controller = controller;
}

}  // namespace

void RegisterTemplates() {
  ObjectTemplate::Register("EggToCrack", &EggToCrack);
  ObjectTemplate::Register("OmeletteStove", &OmeletteStove);
  ObjectTemplate::Register("OmeletteInPan", &OmeletteInPan);
  ObjectTemplate::Register("MilkshakeBlender", &MilkshakeBlender);
  ObjectTemplate::Register("MilkshakeGlass", &MilkshakeGlass);
  ObjectTemplate::Register("MilkToPour", &MilkToPour);
  ObjectTemplate::Register("PancakesDressing", [](SceneObject* root) {
    DragDressing(root, {{"Flour", {-260, -520}, {-130, 150}}, {"Eggs", {260, -520}, {130, 150}}});
  });
  ObjectTemplate::Register("SaladDressing", [](SceneObject* root) {
    DragDressing(root,
                 {{"Tomato", {-260, -520}, {-130, 150}}, {"Cheese", {260, -520}, {130, 150}}});
  });
  ObjectTemplate::Register("FlatbreadDressing", [](SceneObject* root) {
    DragDressing(root, {{"Flour", {-320, -520}, {-200, 150}},
                        {"Milk", {0, -520}, {0, 150}},
                        {"Cheese", {320, -520}, {200, 150}}});
  });
  // Three horizontal cuts over four slices; slice 0 at the bottom moves down first.
  ObjectTemplate::Register("TomatoSlice", [](SceneObject* root) {
    SliceTemplate(root, {0.88f, 0.2f, 0.15f, 1},
                  {{0, -210, 520, 116}, {0, -70, 520, 116}, {0, 70, 520, 116}, {0, 210, 520, 116}},
                  {{{0, -140}, 600}, {{0, 0}, 600}, {{0, 140}, 600}}, false);
  });
  // Two vertical cuts over three pieces of dough; piece 0 on the left moves left first.
  ObjectTemplate::Register("FlourSlice", [](SceneObject* root) {
    SliceTemplate(root, {0.96f, 0.9f, 0.72f, 1},
                  {{-210, 0, 196, 520}, {0, 0, 196, 520}, {210, 0, 196, 520}},
                  {{{-105, 0}, 600}, {{105, 0}, 600}}, true);
  });
}

}  // namespace kitchen

// The object templates the bundled data names: the drag games' dressings (each ingredient to
// place, named "...Start", and its place in the bowl) and the slice templates ("Lines" with their
// ends "P1" and "P2" over "Parts").
#include "kitchen/scenes/kitchen_scenes.h"

#include <string>
#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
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
  root->AddComponent<RectTransform>()->sizeDelta = {800, 800};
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

}  // namespace

void RegisterTemplates() {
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

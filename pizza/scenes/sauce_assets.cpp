// The sauce catalogue: entry 0 is the tomato sauce of the sauce step, with its cut-piece
// templates (the pieces, their cut lines with an "endPoint" marker near each line's bottom end,
// and the parts that fall apart).
#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/obj_for_cutting.h"

namespace pizza {

using namespace gb;

namespace {

Static<std::shared_ptr<Sauces>> saucesAsset;

// A cut part slides off and tips over.
std::shared_ptr<AnimatorController> PartController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto action = AnimationClipBuilder("action", 0.4f).RotationZ({{0, 0}, {0.4f, -18}}).Build();
    controller = AnimatorControllerBuilder("CutPart").State("Idle").State("action", action).Build();
  }
  return controller.get();
}

// Renames the sprite in place, so it needs a freshly made one. A sprite from the kit's cache would
// change its name for its other users too.
std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> sprite, const std::string& name) {
  sprite->name = name;
  return sprite;
}

// The line half-length and the end marker's place, in canvas units from the piece's centre.
constexpr float kLineTop = 300;
constexpr float kLineBottom = -300;
// With its 60-unit trigger box the marker covers y -280 to -220, so the box ends above
// kLineBottom.
constexpr float kEndMarker = -250;

struct PieceLook {
  Vector2 size;
  Color color;
};

// Returns a template whose builder makes one piece per run: the body image, three parts, and the
// cut lines with their end markers. The lambda copies `kind`, `look` and `lineXs`, since it can
// run after this function has returned. An empty `lineXs` gives a piece without cut lines.
ObjectTemplate CutPiece(const std::string& name, const std::string& kind, PieceLook look,
                        std::vector<float> lineXs) {
  return {name, [kind, look, lineXs](SceneObject* root) {
            // Tagged like the board, so a knife that starts later still finds the piece.
            root->SetTag("forCut");
            auto* rect = root->AddComponent<RectTransform>();
            rect->SetSizeDelta({look.size.x, look.size.y});
            auto* image = root->AddComponent<Image>();
            image->raycastTarget = false;
            image->sprite = kit::CircleSprite(static_cast<int>(look.size.x / 5),
                                              static_cast<int>(look.size.y / 5), look.color);
            auto* piece = root->AddComponent<ObjForCutting>();
            // The component gets the kind, not the template's name: "Tomato" and
            // "TomatoHorizontal" both carry "Tomato".
            piece->name = kind;
            Ref<Animator>* parts[] = {&piece->part1, &piece->part2, &piece->part3};
            // Left, right and centre, for part1 to part3. A 520-wide piece puts them at -130, 130
            // and 0, each about 173 wide, so the centre one overlaps both others.
            const float partXs[] = {-look.size.x / 4, look.size.x / 4, 0};
            for (int k = 0; k < 3; ++k) {
              Image* part =
                  gb::kit::Picture("part" + std::to_string(k + 1), root, {partXs[k], 0},
                                   {look.size.x / 3, look.size.y / 2}, Color(1, 1, 1, 0.35f),
                                   kit::CircleSprite(24, 24, Color::white()));
              part->raycastTarget = false;
              auto* animator = part->gameObject()->AddComponent<Animator>();
              animator->controller = PartController();
              *parts[k] = animator;
            }
            for (std::size_t k = 0; k < lineXs.size(); ++k) {
              const std::string n = std::to_string(k);
              Point line;
              line.p1 = kit::Marker("Line" + n + "Top", root, {lineXs[k], kLineTop});
              line.p2 = kit::Marker("Line" + n + "Bottom", root, {lineXs[k], kLineBottom});
              // This 6 by 600 strip is only the visible line; the piece itself works from the
              // markers in p1 and p2.
              Image* cut = gb::kit::Picture("Line" + n, root, {lineXs[k], 0},
                                            {6, kLineTop - kLineBottom}, Color(1, 1, 1, 0.6f));
              cut->raycastTarget = false;
              SceneObject* end = kit::Marker("endPoint" + n, root, {lineXs[k], kEndMarker});
              end->SetTag("endPoint");
              kit::TriggerBox(end, {60, 60});
              // Lines are stored in the order of `lineXs`, so an index in `points` matches the
              // number in the marker names.
              piece->points->push_back(line);
            }
          }};
}

// The pictures come straight from PlaceholderArt and not from the kit's cache, because Named
// alters them. `cuts` is 2 for the tomato, 1 for garlic and 0 for the ingredients without a
// cutting template.
Ingridient SauceIngredient(const char* name, Color color, int cuts) {
  Ingridient i;
  i.name = name;
  i.ing_Type = IngridientType::sauce;
  i.tableSprite = Named(PlaceholderArt::CircleSprite(48, 48, color), std::string(name) + "Table");
  i.cuttedSprite =
      Named(PlaceholderArt::RoundedBoxSprite(48, 40, 10, color), std::string(name) + "Cutted");
  i.WhenInBowl = Named(PlaceholderArt::CircleSprite(84, 40, color), std::string(name) + "InBowl");
  i.intCuttingTimes = cuts;
  return i;
}

}  // namespace

// Size and colour are fixed to those of the upright tomato piece. `kind` changes only the name on
// the component, so "Garlic" would still look like a tomato.
ObjectTemplate SauceCutPiece(const std::string& name, const std::string& kind,
                             std::vector<float> lineXs) {
  return CutPiece(name, kind, {{520, 520}, kit::kTomato}, std::move(lineXs));
}

// Builds the catalogue on the first call and returns the same object afterwards, so a change made
// through one pointer shows for every holder. The shared pointer is set only once the catalogue is
// complete.
std::shared_ptr<Sauces> SaucesAsset() {
  if (!saucesAsset.get()) {
    auto sauces = std::make_shared<Sauces>();
    Ingridient tomato = SauceIngredient("tomato", kit::kTomato, 2);
    tomato.cutHorizontal = true;
    tomato.prefabIfForCut =
        CutPiece("Tomato", "Tomato", {{520, 520}, kit::kTomato}, {-150, 0, 150});
    tomato.prefabIfForCutHorizontal =
        CutPiece("TomatoHorizontal", "Tomato", {{560, 420}, kit::kTomato}, {-100, 100});
    // Equals the number of lines in prefabIfForCut, here -150, 0 and 150; garlic's 2 matches its
    // lines at -80 and 80.
    tomato.intCuttingPoints = 3;
    Ingridient garlic = SauceIngredient("garlic", Color(0.95f, 0.93f, 0.85f, 1), 1);
    garlic.prefabIfForCut =
        CutPiece("Garlic", "Garlic", {{420, 460}, Color(0.95f, 0.93f, 0.85f, 1)}, {-80, 80});
    garlic.intCuttingPoints = 2;
    Ingridient oil = SauceIngredient("Oil", Color(0.9f, 0.8f, 0.2f, 1), 0);
    Ingridient oregano = SauceIngredient("oregano", Color(0.35f, 0.55f, 0.25f, 1), 0);
    Ingridient salt = SauceIngredient("salt", Color(0.92f, 0.92f, 0.96f, 1), 0);
    // The ingredients are copied in here, so their fields must be set before this line.
    sauces->sauces.push_back(Sauce{{tomato, garlic, oil, oregano, salt}});
    saucesAsset = sauces;
  }
  return saucesAsset.get();
}

}  // namespace pizza

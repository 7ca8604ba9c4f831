/*
 * Builds the game's catalogue in code: toppings, cheeses, seasonings, doughs, the customers'
 * orders and the customers themselves. Each catalogue is made at the first call of its accessor,
 * kept in a static and handed out again on later calls, so callers share one object and see each
 * other's changes. Things that appear in a scene are stored as templates, a name with a function
 * that fills an empty root object, so nothing is created in a scene while the catalogues are
 * built. Orders refer to the doughs by index and to the other items by name, which ties them to
 * the entries defined here.
 */
#include "pizza/scenes/pizza_assets.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/engine.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/char_controller.h"
#include "pizza/steps/char_move_controller.h"
#include "pizza/steps/on_main_scene_script_for_move_objects.h"

namespace pizza {

using namespace gb;

namespace {

// These six start empty, and an empty pointer is what tells an accessor to build. Code in this
// namespace should go through the accessors, as OrdersAsset does, because reading a static
// directly may find nothing.
Static<std::shared_ptr<Toppings>> toppingsAsset;
Static<std::shared_ptr<Cheeses>> cheesesAsset;
Static<std::shared_ptr<Seasonings>> seasoningsAsset;
Static<std::shared_ptr<Doughs>> doughsAsset;
Static<std::shared_ptr<OrdersCombinations>> ordersAsset;
Static<std::shared_ptr<Characters>> charactersAsset;

// Renames the sprite it is given and returns that same sprite, not a copy. Pass a freshly made
// one: a sprite shared with another item would be renamed there as well.
std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> sprite, const std::string& name) {
  sprite->name = name;
  return sprite;
}

// A piece put on the pizza: a picture of `size` canvas units.
ObjectTemplate Piece(const std::string& name, Vector2 size) {
  // The size is captured by value because the function runs later, when Piece has returned and its
  // parameter is gone.
  return {name, [size](SceneObject* root) {
            auto* rect = root->AddComponent<RectTransform>();
            rect->SetSizeDelta(size);
            auto* image = root->AddComponent<Image>();
            image->raycastTarget = false;
            // Fits the sprite into the rectangle without stretching: a 30 by 14 picture in a 60 by
            // 60 piece would show as 60 by 28. No sprite is set here, so the piece needs one after
            // it is created.
            image->preserveAspect = true;
          }};
}

// One sprite serves both the menu and the pizza, so altering that object changes both places.
// Cheeses and seasonings get two separate sprites instead.
std::shared_ptr<Topping> MakeTopping(const char* name, const char* category, bool locked,
                                     std::shared_ptr<Sprite> onPizza) {
  auto t = std::make_shared<Topping>();
  t->name = name;
  t->categoryName = category;
  t->video_unlocked = locked;
  t->MenuSprite = onPizza;
  t->OnPizzaSprite = onPizza;
  t->prefab = Piece(name, {60, 60});
  return t;
}

// `round` affects the table picture alone, a 48 by 48 circle or a 40 by 56 box; in the bowl each
// ingredient is an 84 by 40 ellipse. The sprites are named from the ingredient, so "水" gives
// "水Table" and "水InBowl".
Ingridient MakeIngredient(const char* name, Color color, bool round) {
  Ingridient i;
  i.name = name;
  i.tableSprite = Named(round ? PlaceholderArt::CircleSprite(48, 48, color)
                              : PlaceholderArt::RoundedBoxSprite(40, 56, 8, color),
                        std::string(name) + "Table");
  i.WhenInBowl = Named(PlaceholderArt::CircleSprite(84, 40, color), std::string(name) + "InBowl");
  return i;
}

Dough_oven MakeDough(const char* name, Color color, std::vector<Ingridient> ingredients) {
  Dough_oven d;
  d.name = name;
  // The list arrives by value and is moved on, which saves a second copy of the ingredients.
  d.ingridients = std::move(ingredients);
  // Ball and rolled dough are drawn white, with the dough's own colour kept in d.color, so a tint
  // can colour them. Drawing them in colour would apply it twice under such a tint. The text
  // picture is drawn in the colour directly.
  d.DoughPicture = Named(PlaceholderArt::CircleSprite(64, 48, Color::white()), "DoughBall");
  d.StetchDough = Named(PlaceholderArt::CircleSprite(96, 96, Color::white()), "DoughRolled");
  d.DoughText = Named(PlaceholderArt::RoundedBoxSprite(64, 16, 6, color), std::string(name));
  d.color = color;
  return d;
}

// One controller for both customers. The clips reach the mouth through the path "Face/Mouth" below
// the animated object, so those two names in Customer must stay as they are.
std::shared_ptr<AnimatorController> CustomerPose() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    // Stretches the height by 2 percent and back. The first and last keys are equal, so the loop
    // closes without a jump; the mouth colour equals the one Customer starts with.
    auto waiting = AnimationClipBuilder("Waiting", 1)
                       .Loop()
                       .Scale({{0, {1, 1, 1}}, {0.5f, {1, 1.02f, 1}}, {1, {1, 1, 1}}})
                       .ColorKeys({{0, kit::kDark}}, "Face/Mouth")
                       .Build();
    auto happy = AnimationClipBuilder("Happy", 0.6f)
                     .Loop()
                     .Scale({{0, {1, 1, 1}}, {0.3f, {1.04f, 1.04f, 1}}, {0.6f, {1, 1, 1}}})
                     .ColorKeys({{0, kit::kTomato}}, "Face/Mouth")
                     .Build();
    // Has a mouth colour but no scale keys, unlike the other two poses.
    auto sad = AnimationClipBuilder("Sad", 1)
                   .Loop()
                   .ColorKeys({{0, Color(0.3f, 0.3f, 0.6f, 1)}}, "Face/Mouth")
                   .Build();
    // Setting "happy" leads from Waiting to Happy, and clearing it then leads to Sad; those two
    // can alternate. There is no transition from Waiting to Sad, so a false "happy" leaves a
    // waiting customer waiting, and none leads back to Waiting. Sad straight from Waiting needs
    // the state to be played by name.
    controller = AnimatorControllerBuilder("Customer")
                     .Bool("happy")
                     .State("Waiting", waiting)
                     .State("Happy", happy)
                     .State("Sad", sad)
                     .Transition("Waiting", "Happy")
                     .If("happy")
                     .Transition("Happy", "Sad")
                     .IfNot("happy")
                     .Transition("Sad", "Happy")
                     .If("happy")
                     .Build();
  }
  return controller.get();
}

// A customer figure: body, face, the point its slide in ends at (child 0), the pose and the
// reaction lists.
ObjectTemplate Customer(const std::string& name, Color shirt, Color hair) {
  // Both colours are captured by value, so each template keeps its own after Customer returns and
  // can be run more than once.
  return {name, [shirt, hair](SceneObject* root) {
            auto* rect = root->AddComponent<RectTransform>();
            rect->SetSizeDelta({420, 760});
            // Must stay the first object created under the root: it is found as child 0, and
            // anything added before it would take that place.
            gb::kit::UIRect("Destination", root, {700, 0}, {10, 10});
            Image* body = gb::kit::Picture("Body", root, {0, -170}, {420, 420}, Color::white(),
                                           PlaceholderArt::RoundedBoxSprite(64, 64, 24, shirt));
            body->raycastTarget = false;
            Image* face =
                gb::kit::Picture("Face", root, {0, 170}, {300, 320}, Color::white(),
                                 PlaceholderArt::CircleSprite(64, 64, Color(1, 0.86f, 0.72f, 1)));
            face->raycastTarget = false;
            gb::kit::Picture("Hair", face->gameObject(), {0, 130}, {320, 110}, Color::white(),
                             PlaceholderArt::CircleSprite(64, 24, hair))
                ->raycastTarget = false;
            for (float x : {-60.0f, 60.0f})
              gb::kit::Picture("Eye", face->gameObject(), {x, 20}, {40, 40}, Color::white(),
                               PlaceholderArt::CircleSprite(16, 16, kit::kDark))
                  ->raycastTarget = false;
            // Has no sprite of its own, so its look is the tint, which the pose clips then
            // overwrite.
            gb::kit::Picture("Mouth", face->gameObject(), {0, -80}, {120, 24}, kit::kDark)
                ->raycastTarget = false;
            // Added after the face and mouth, so the objects named in the clips' paths already
            // exist.
            root->AddComponent<Animator>()->controller = CustomerPose();
            auto* reactions = root->AddComponent<CharController>();
            // Three pictures and three lines for each mood. Keep picture and text lists the same
            // length when adding a reaction, so that an index valid in one is valid in the other.
            reactions->reactionsHappy = {kit::ShapeSprite("心形", 96, kit::kTomato),
                                         kit::ShapeSprite("星形", 96, kit::kCheese),
                                         kit::ShapeSprite("圆形", 96, kit::kBasil)};
            reactions->reactionsHappytxt = {"太好吃了!", "正是我点的!", "谢谢, 很满意!"};
            // The twelve corners run once round a diagonal cross: the outer ones lie near the
            // corners of the square, and the four inner ones are 0.1 from its centre (0.5, 0.5).
            // Their order matters, as a swapped pair would make the outline cross itself.
            reactions->reactionsUnhappy = {
                PlaceholderArt::PolygonSprite(96, 96,
                                              {{0.15f, 0.25f},
                                               {0.25f, 0.15f},
                                               {0.5f, 0.4f},
                                               {0.75f, 0.15f},
                                               {0.85f, 0.25f},
                                               {0.6f, 0.5f},
                                               {0.85f, 0.75f},
                                               {0.75f, 0.85f},
                                               {0.5f, 0.6f},
                                               {0.25f, 0.85f},
                                               {0.15f, 0.75f},
                                               {0.4f, 0.5f}},
                                              Color(0.6f, 0.1f, 0.1f, 1)),
                kit::ShapeSprite("菱形", 96, Color(0.5f, 0.5f, 0.55f, 1)),
                kit::ShapeSprite("圆形", 96, Color(0.3f, 0.3f, 0.6f, 1))};
            reactions->reactionsUnhappytxt = {"这不是我点的!", "我不满意!", "下次做好点吧!"};
            root->AddComponent<CharMoveController>();
            root->AddComponent<OnMainSceneScriptForMoveObjects>()->character_or_order = true;
          }};
}

}  // namespace

// The catalogue is filled through a local pointer and stored at the end, so the static holds
// either nothing or a complete list. The other accessors follow the same pattern.
std::shared_ptr<Toppings> ToppingsAsset() {
  if (!toppingsAsset.get()) {
    auto toppings = std::make_shared<Toppings>();
    auto dot = [](Color c) { return PlaceholderArt::CircleSprite(24, 24, c); };
    // The category name is written twice, for the group and in each topping, and the two must be
    // kept equal. Every group has one entry with the flag false and one with it true.
    toppings->toppingsCatgegories = {
        {"蛋肉",
         {MakeTopping("Salami", "蛋肉", false, dot(Color(0.7f, 0.1f, 0.15f, 1))),
          MakeTopping("Bacon", "蛋肉", true,
                      PlaceholderArt::RoundedBoxSprite(30, 14, 4, Color(0.85f, 0.45f, 0.4f, 1)))}},
        {"蔬果",
         {MakeTopping("Olive", "蔬果", false,
                      PlaceholderArt::SpriteOf(
                          PlaceholderArt::Ring(20, 20, 6, Color(0.15f, 0.15f, 0.1f, 1)))),
          MakeTopping("Mushroom", "蔬果", true, dot(Color(0.8f, 0.7f, 0.55f, 1)))}},
        {"海鲜",
         {MakeTopping("Shrimp", "海鲜", false, dot(Color(1, 0.55f, 0.45f, 1))),
          MakeTopping("Tuna", "海鲜", true, dot(Color(0.75f, 0.6f, 0.6f, 1)))}},
    };
    toppingsAsset = toppings;
  }
  return toppingsAsset.get();
}

std::shared_ptr<Cheeses> CheesesAsset() {
  if (!cheesesAsset.get()) {
    auto cheeses = std::make_shared<Cheeses>();
    // Deducing std::tuple turns the string literals into const char*, so both entries have one
    // type despite names of different length, and can share the braced list.
    for (auto [name, locked, color] : {std::tuple{"Mozzarella", false, Color(1, 0.98f, 0.9f, 1)},
                                       std::tuple{"Cheddar", true, Color(1, 0.65f, 0.15f, 1)}}) {
      auto c = std::make_shared<Cheese>();
      c->name = name;
      c->video_unlocked = locked;
      c->MenuSprite = PlaceholderArt::RoundedBoxSprite(32, 24, 6, color);
      c->OnPizzaSprite = PlaceholderArt::RoundedBoxSprite(20, 12, 4, color);
      // The 50 by 30 rectangle has the same 5 to 3 proportions as the 20 by 12 sprite above, so
      // the cheese fills its piece fully.
      c->prefab = Piece(name, {50, 30});
      cheeses->cheeses.push_back(c);
    }
    cheesesAsset = cheeses;
  }
  return cheesesAsset.get();
}

std::shared_ptr<Seasonings> SeasoningsAsset() {
  if (!seasoningsAsset.get()) {
    auto seasonings = std::make_shared<Seasonings>();
    for (auto [name, locked, color] : {std::tuple{"Oregano", false, Color(0.3f, 0.5f, 0.2f, 1)},
                                       std::tuple{"Chili", true, Color(0.9f, 0.1f, 0.05f, 1)}}) {
      auto s = std::make_shared<Seasoning>();
      s->name = name;
      s->video_locked = locked;
      s->tableSprite = PlaceholderArt::RoundedBoxSprite(32, 48, 8, color);
      s->OnPizzaSprite = PlaceholderArt::CircleSprite(12, 12, color);
      // Square like its 12 by 12 sprite, and the smallest of the pieces: toppings use 60 by 60 and
      // cheeses 50 by 30.
      s->prefab = Piece(name, {28, 28});
      seasonings->seasonings.push_back(s);
    }
    seasoningsAsset = seasonings;
  }
  return seasoningsAsset.get();
}

std::shared_ptr<Doughs> DoughsAsset() {
  if (!doughsAsset.get()) {
    auto doughs = std::make_shared<Doughs>();
    // The positions count: OrdersAsset takes entry 0 for the first order and entry 1 for the
    // second. Append new doughs at the end, or the orders change their dough.
    doughs->testa = {
        MakeDough("Classic", Color(0.98f, 0.9f, 0.72f, 1),
                  {MakeIngredient("面粉", Color(0.97f, 0.96f, 0.92f, 1), false),
                   MakeIngredient("水", Color(0.45f, 0.7f, 0.95f, 1), false),
                   MakeIngredient("酵母", Color(0.85f, 0.7f, 0.4f, 1), true),
                   MakeIngredient("盐", Color(0.9f, 0.9f, 0.95f, 1), true)}),
        MakeDough("Wholemeal", Color(0.72f, 0.52f, 0.32f, 1),
                  {MakeIngredient("全麦粉", Color(0.65f, 0.48f, 0.3f, 1), false),
                   MakeIngredient("水", Color(0.45f, 0.7f, 0.95f, 1), false),
                   MakeIngredient("酵母", Color(0.85f, 0.7f, 0.4f, 1), true)}),
    };
    doughsAsset = doughs;
  }
  return doughsAsset.get();
}

std::shared_ptr<OrdersCombinations> OrdersAsset() {
  if (!ordersAsset.get()) {
    auto orders = std::make_shared<OrdersCombinations>();
    // Goes through the accessor, which builds the doughs if nobody asked for them yet, so orders
    // can be requested first.
    const std::shared_ptr<Doughs> doughs = DoughsAsset();
    auto first = std::make_shared<Pizza>();
    first->dough = doughs->testa[0];
    first->shape = Shapes::心形;
    // These strings repeat the names given in ToppingsAsset, and the cheese and seasoning below do
    // the same with theirs. Rename an item in both places.
    first->toppings = {ItemNamed<Topping>("Salami"), ItemNamed<Topping>("Olive")};
    first->cheeses = {ItemNamed<Cheese>("Mozzarella")};
    first->bakedOption = BakedOption::小火;
    first->seasoning = {ItemNamed<Seasoning>("Oregano")};
    first->putSauceOnPizza = true;
    // Sets no toppings, cheeses, seasoning or sauce, so those fields keep the defaults of Pizza.
    auto second = std::make_shared<Pizza>();
    second->dough = doughs->testa[1];
    second->shape = Shapes::圆形;
    second->bakedOption = BakedOption::大火;
    // Two orders: the draw never returns the last one, so the first always comes up.
    orders->orders = {first, second};
    ordersAsset = orders;
  }
  return ordersAsset.get();
}

std::shared_ptr<Characters> CharactersAsset() {
  if (!charactersAsset.get()) {
    auto chars = std::make_shared<Characters>();
    // Stores two templates that differ in name, shirt and hair colour; the figures themselves are
    // built when a template is run on a root object.
    chars->chars = {Customer("Customer1", Color(0.25f, 0.45f, 0.8f, 1), kit::kDark),
                    Customer("Customer2", kit::kBasil, Color(0.85f, 0.55f, 0.2f, 1))};
    charactersAsset = chars;
  }
  return charactersAsset.get();
}

}  // namespace pizza

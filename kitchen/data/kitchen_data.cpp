/*
 * Builds the kitchen's ingredients, appliances, menus and dishes in code, with placeholder art as
 * their pictures, and finds them by name. The Add helpers make a record, fill it and list it.
 * MakeKitchenData calls them in order of need, because dishes point at ingredients, appliances and
 * a menu that must exist already. KitchenData makes the set on the first request and then hands
 * out the same object, so progress cached in a record is seen by everyone who looks that record
 * up.
 */
#include "kitchen/data/kitchen_data.h"

#include "engine/render/placeholder_art.h"

namespace kitchen {

using namespace gb;
namespace {

std::shared_ptr<Sprite> Icon(Color color) {
  return PlaceholderArt::CircleSprite(64, 64, color);
}

// `cost` pays for a whole pack of `pack` units: Flour at 25 for 10 counts as 2 a unit in a dish's
// cost, the half being dropped. The name is also the stem of the stored key ("FlourStock"), so
// renaming an ingredient loses its saved stock.
Ingredient* AddIngredient(Data& d, const std::string& name, int cost, int pack, int start,
                          Color color) {
  Ingredient* i = d.Make<Ingredient>();
  i->name = name;
  i->cost = cost;
  i->buyingAmount = pack;
  i->startingAmount = start;
  i->sprite = Icon(color);
  d.AllIngredients.push_back(i);
  return i;
}

Appliance* AddAppliance(Data& d, const std::string& name, int cost, Color color) {
  Appliance* a = d.Make<Appliance>();
  a->name = name;
  a->cost = cost;
  a->sprite = PlaceholderArt::RoundedBoxSprite(64, 64, 10, color);
  d.AllAppliances.push_back(a);
  return a;
}

// `source` is the menu whose stars open this one; it is null for a menu that needs none.
FoodMenu* AddMenu(Data& d, const std::string& name, FoodMenu* source, int starsRequired,
                  Color color) {
  FoodMenu* m = d.Make<FoodMenu>();
  m->name = name;
  m->menuToEarnStarsIn = source;
  m->starsRequiredToUnlockNextMenu = starsRequired;
  m->icon = PlaceholderArt::RoundedBoxSprite(96, 128, 12, color);
  m->titleSprite = PlaceholderArt::RoundedBoxSprite(128, 32, 8, color);
  d.AllMenus.push_back(m);
  return m;
}

struct Earnings {
  int one, two, three;
};

// The dish is listed through its menu, so `menu` must not be null. The name also forms the key of
// its saved stars, as in "PancakesStars".
Dish* AddDish(Data& d, FoodMenu* menu, const std::string& name, Earnings e, StarGoals goals,
              std::vector<DishIngredient> needs, std::vector<Appliance*> appliances, Color color) {
  Dish* dish = d.Make<Dish>();
  dish->name = name;
  dish->sprite = Icon(color);
  dish->earnings1Star = e.one;
  dish->earnings2Star = e.two;
  dish->earnings3Star = e.three;
  dish->goals = goals;
  dish->ingredients = std::move(needs);
  dish->appliances = std::move(appliances);
  menu->dishes.push_back(dish);
  return dish;
}

// `ingredient` may stay null, and an empty `dressing` leaves the phase without a template.
DishCreationPhase Phase(const std::string& scene, float timeLimit, Ingredient* ingredient = nullptr,
                        const std::string& dressing = "") {
  DishCreationPhase p;
  p.sceneName = scene;
  p.timeLimit = timeLimit;
  p.ingredient = ingredient;
  // A default that callers may overwrite on the returned phase, as the egg phase of the Omelette
  // does with 7.
  p.ingredientAmount = 1;
  if (!dressing.empty()) p.gameVersionPrefab = ObjectTemplate(dressing);
  return p;
}

// An arrow game's phase: the sweep time and the bar position that scores best.
DishCreationPhase ArrowPhase(const std::string& scene, float timeLimit, float goal,
                             Ingredient* ingredient = nullptr, const std::string& dressing = "") {
  DishCreationPhase p = Phase(scene, timeLimit, ingredient, dressing);
  p.barPerfectGoal = goal;
  return p;
}

std::shared_ptr<Data> MakeKitchenData() {
  auto data = std::make_shared<Data>();
  Data& d = *data;
  Ingredient* flour = AddIngredient(d, "Flour", 25, 10, 10, Color(0.96f, 0.93f, 0.82f, 1));
  Ingredient* eggs = AddIngredient(d, "Eggs", 7, 1, 4, Color(0.98f, 0.85f, 0.35f, 1));
  Ingredient* milk = AddIngredient(d, "Milk", 12, 4, 4, Color(0.92f, 0.95f, 1.0f, 1));
  Ingredient* tomato = AddIngredient(d, "Tomato", 30, 5, 2, Color(0.88f, 0.2f, 0.15f, 1));
  // With a starting stock of 0, a dish that needs Cheese, such as Bread, is not ready until some
  // is added.
  Ingredient* cheese = AddIngredient(d, "Cheese", 40, 5, 0, Color(1.0f, 0.78f, 0.2f, 1));
  Ingredient* sugar = AddIngredient(d, "Sugar", 10, 5, 5, Color(0.97f, 0.97f, 0.97f, 1));
  // A SliceFood phase takes its slice template from its ingredient, so an ingredient sliced in a
  // phase below (Tomato and Flour) needs prefabSlice set here.
  tomato->prefabSlice = ObjectTemplate("TomatoSlice");
  flour->prefabSlice = ObjectTemplate("FlourSlice");
  eggs->prefabTapAtTheRightTime = ObjectTemplate("EggToCrack");
  eggs->prefabTapWhenItsDone = ObjectTemplate("OmeletteInPan");
  milk->prefabTouchAndHold = ObjectTemplate("MilkToPour");

  Appliance* oven = AddAppliance(d, "Oven", 120, Color(0.45f, 0.45f, 0.5f, 1));
  Appliance* blender = AddAppliance(d, "Blender", 90, Color(0.4f, 0.6f, 0.85f, 1));

  // The menu without a source goes first: the tests expect it at the front of AllMenus, and each
  // later menu points back at the one before it.
  FoodMenu* breakfast = AddMenu(d, "Breakfast", nullptr, 0, Color(0.98f, 0.7f, 0.3f, 1));
  FoodMenu* lunch = AddMenu(d, "Lunch", breakfast, 3, Color(0.45f, 0.75f, 0.35f, 1));
  FoodMenu* dinner = AddMenu(d, "Dinner", lunch, 3, Color(0.45f, 0.35f, 0.7f, 1));

  Dish* pancakes = AddDish(d, breakfast, "Pancakes", {10, 20, 40}, {50, 70, 90},
                           {{flour, 3}, {eggs, 1}}, {}, Color(0.9f, 0.65f, 0.3f, 1));
  pancakes->creationPhases = {Phase("DragTheIngredients", 10, nullptr, "PancakesDressing"),
                              Phase("KneadTheDough", 10)};

  Dish* bread = AddDish(d, breakfast, "Bread", {5, 10, 20}, {50, 70, 90}, {{flour, 2}, {cheese, 1}},
                        {oven}, Color(0.75f, 0.5f, 0.25f, 1));
  bread->creationPhases = {Phase("KneadTheDough", 8), Phase("SliceFood", 10, flour)};

  Dish* omelette = AddDish(d, breakfast, "Omelette", {12, 25, 45}, {62, 75, 88},
                           {{eggs, 2}, {milk, 1}}, {}, Color(0.98f, 0.82f, 0.3f, 1));
  DishCreationPhase crack = ArrowPhase("TapAtTheRightTime", 2, 0.5f, eggs);
  // Belongs to the phase and is separate from the 2 Eggs the dish itself needs.
  crack.ingredientAmount = 7;
  DishCreationPhase fry = ArrowPhase("TapWhenItsDone", 3, 0.75f, eggs, "OmeletteStove");
  fry.soundEffect = AudioClip::Create("sizzle", 4);
  // The list takes copies of both phases, so the amount and the sound have to be set before this
  // line; later changes to `crack` or `fry` would not reach the dish.
  omelette->creationPhases = {crack, fry};

  Dish* salad = AddDish(d, lunch, "Salad", {15, 30, 50}, {50, 70, 90}, {{tomato, 2}, {cheese, 1}},
                        {}, Color(0.4f, 0.8f, 0.35f, 1));
  salad->creationPhases = {Phase("SliceFood", 12, tomato),
                           Phase("DragTheIngredients", 10, nullptr, "SaladDressing")};

  Dish* milkshake = AddDish(d, lunch, "Milkshake", {10, 20, 35}, {50, 70, 90},
                            {{milk, 2}, {sugar, 1}}, {blender}, Color(0.95f, 0.75f, 0.85f, 1));
  DishCreationPhase pour = ArrowPhase("TouchAndHold", 2, 0.6f, milk, "MilkshakeGlass");
  pour.soundEffect = AudioClip::Create("milkPour", 2);
  // The mixing phase has a time limit of 0. The arrow games are different: the tests require a
  // limit above 0 and a goal above 0 and up to 1 for them.
  milkshake->creationPhases = {Phase("MixFood", 0, nullptr, "MilkshakeBlender"), pour};

  Dish* flatbread =
      AddDish(d, dinner, "Flatbread", {20, 40, 70}, {60, 75, 90},
              {{flour, 2}, {milk, 1}, {cheese, 2}}, {oven}, Color(0.85f, 0.7f, 0.45f, 1));
  flatbread->creationPhases = {Phase("DragTheIngredients", 8, nullptr, "FlatbreadDressing"),
                               Phase("KneadTheDough", 8), Phase("SliceFood", 10, flour)};
  return data;
}

// Walks the list from the front and compares whole names, case included. If two records shared a
// name, the later one could not be found.
template <class T>
T* FindByName(const std::vector<T*>& list, const std::string& name) {
  for (T* t : list)
    if (t->name == name) return t;
  return nullptr;
}

}  // namespace

Data& KitchenData() {
  // Held in a gb::Static, whose value starts again with each app run, so a record pointer kept
  // from an earlier run does not belong to the new data.
  static Static<std::shared_ptr<Data>> data;
  if (!data.get()) data = MakeKitchenData();
  return *data.get();
}

Dish* FindDish(const std::string& name) {
  return FindByName(KitchenData().AllDishes(), name);
}
Ingredient* FindIngredient(const std::string& name) {
  return FindByName(KitchenData().AllIngredients, name);
}
Appliance* FindAppliance(const std::string& name) {
  return FindByName(KitchenData().AllAppliances, name);
}
FoodMenu* FindMenu(const std::string& name) {
  return FindByName(KitchenData().AllMenus, name);
}

}  // namespace kitchen

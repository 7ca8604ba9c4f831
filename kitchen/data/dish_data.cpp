/*
 * Answers what dishes cost, whether they can be made and which menus are open. Asset fields give
 * the defaults, while progress sits in PlayerPrefs under the record's name plus a suffix, so
 * records of one kind with equal names share it. Dish checks build on ingredient and appliance
 * queries, and menu locks on the dishes' stars.
 */
#include "kitchen/data/dish_data.h"

#include "engine/engine.h"

namespace kitchen {

using namespace gb;

int Ingredient::Stock() const {
  const std::string key = name + "Stock";
  // Testing for the key keeps a stored 0 apart from no entry, so used-up stock does not return to
  // the starting amount.
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : startingAmount;
}

void Ingredient::SetStock(int value) {
  stockAmount = value;
  PlayerPrefs::SetInt(name + "Stock", value);
  PlayerPrefs::Save();
}

int Ingredient::Cost() const {
  return buyingAmount == 0 ? 0 : cost / buyingAmount;
}

bool Appliance::Locked() const {
  return !PlayerPrefs::HasKey(name + "UNLOCKED");
}

void Appliance::SetLocked(bool value) {
  locked = value;
  if (!value) {
    PlayerPrefs::SetString(name + "UNLOCKED", "yes");
    PlayerPrefs::Save();
  }
}

int Dish::Cost() const {
  int sum = 0;
  // Unit prices are truncated before multiplying: with a pack of 4 costing 10, three units add 6.
  for (const DishIngredient& i : ingredients)
    if (i.ingredient) sum += i.ingredient->Cost() * i.amount;
  return sum;
}

int Dish::Stars() {
  const std::string key = name + "Stars";
  if (PlayerPrefs::HasKey(key)) stars = PlayerPrefs::GetInt(key);
  return stars;
}

void Dish::SetStars(int value) {
  stars = value;
  PlayerPrefs::SetInt(name + "Stars", value);
  PlayerPrefs::Save();
}

bool Dish::HasFoodIngredients() const {
  for (const DishIngredient& i : ingredients)
    if (i.ingredient && i.ingredient->Stock() < i.amount) return false;
  return true;
}

bool Dish::HasIngredients() const {
  if (!HasFoodIngredients()) return false;
  for (const Appliance* a : appliances)
    if (a && a->Locked()) return false;
  return true;
}

// Stock is not checked here: 1 in stock less an amount of 3 is stored as -2. HasFoodIngredients is
// the test to make beforehand.
void Dish::RemoveIngredientsNeededForDish() {
  for (const DishIngredient& i : ingredients)
    if (i.ingredient) i.ingredient->SetStock(SaturatingSubtract(i.ingredient->Stock(), i.amount));
}

void Dish::AddIngredientsNeededForDish() {
  for (const DishIngredient& i : ingredients)
    if (i.ingredient) i.ingredient->SetStock(SaturatingAdd(i.ingredient->Stock(), i.amount));
}

int FoodMenu::TotalStarsEarned() const {
  int sum = 0;
  for (Dish* d : dishes)
    if (d) sum = SaturatingAdd(sum, d->Stars());
  return sum;
}

bool FoodMenu::Locked() const {
  if (!menuToEarnStarsIn) return false;
  // Reaching the requirement exactly opens the menu: 10 stars of 10 is enough.
  return menuToEarnStarsIn->TotalStarsEarned() < starsRequiredToUnlockNextMenu;
}

// Menu pointers must not be null. Null dishes are kept, and a dish listed in two menus appears
// twice.
std::vector<Dish*> Data::AllDishes() const {
  std::vector<Dish*> out;
  for (const FoodMenu* m : AllMenus)
    for (Dish* d : m->dishes) out.push_back(d);
  return out;
}

}  // namespace kitchen

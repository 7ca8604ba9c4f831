#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "kitchen/data/object_template.h"

// The kitchen game's data assets: menus of dishes, each dish with its ingredients, appliances,
// cooking phases and star goals, and the ingredients and appliances the shops sell. The player's
// progress that hangs off them (stock, best stars, owned appliances) lives in the preferences
// store; every write is saved at once.
namespace kitchen {

struct Ingredient {
  std::string name;
  std::shared_ptr<gb::Sprite> sprite;
  // The stock before the player ever bought or used the ingredient.
  int startingAmount = 0;
  // Price of one pack of `buyingAmount` units.
  int cost = 0;
  ObjectTemplate prefabTapAtTheRightTime;
  ObjectTemplate prefabSlice;
  // Not read: the drag game shows the phase's `gameVersionPrefab`.
  ObjectTemplate prefabDragIngredients;
  ObjectTemplate prefabTapWhenItsDone;
  ObjectTemplate prefabTouchAndHold;
  int buyingAmount = 0;

  // Units in stock: the stored name + "Stock", else `startingAmount`. Writing stores and saves;
  // no bounds are applied.
  int Stock() const;
  void SetStock(int value);
  // The unit price: `cost` / `buyingAmount` truncated; 0 for a pack of 0.
  int Cost() const;

 private:
  int stockAmount = 0;  // the last value written
};

struct Appliance {
  std::string name;
  std::shared_ptr<gb::Sprite> sprite;
  int cost = 0;
  // Not read.
  std::shared_ptr<gb::AudioClip> applianceSound;

  // True unless name + "UNLOCKED" is stored (whatever its value). Writing false stores "yes";
  // writing true changes only the cached field, so an appliance once owned stays owned.
  bool Locked() const;
  void SetLocked(bool value);

 private:
  bool locked = false;  // the last value written
};

// Percent thresholds for 1, 2 and 3 stars.
struct StarGoals {
  int goal1Star = 0;
  int goal2Star = 0;
  int goal3Star = 0;
};

struct DishIngredient {
  Ingredient* ingredient = nullptr;
  int amount = 0;  // units used per dish
};

// One phase scene of a dish run.
struct DishCreationPhase {
  std::string sceneName;
  // Seconds: the countdown of a time-rule game or the sweep of the arrow bar.
  float timeLimit = 0;
  // 0 to 1: the arrow position that scores best.
  float barPerfectGoal = 0;
  // The ingredient whose mini-game template the scene shows.
  Ingredient* ingredient = nullptr;
  // Rounds of the tap-at-the-right-time game (at least one is played).
  int ingredientAmount = 0;
  // The phase's scene dressing.
  ObjectTemplate gameVersionPrefab;
  // Played on the sound service's effect channel during the phase.
  std::shared_ptr<gb::AudioClip> soundEffect;
};

struct Dish {
  std::string name;
  std::shared_ptr<gb::Sprite> sprite;
  // Not read.
  ObjectTemplate prefab;
  int earnings1Star = 0;
  int earnings2Star = 0;
  int earnings3Star = 0;
  StarGoals goals;
  std::vector<DishIngredient> ingredients;
  std::vector<Appliance*> appliances;
  std::vector<DishCreationPhase> creationPhases;

  // The sum of the ingredients' unit prices times their amounts.
  int Cost() const;
  // Best stars: the stored name + "Stars" (then also cached), else the asset's value. Writing
  // stores and saves; only the result screen writes it, and only upwards.
  int Stars();
  void SetStars(int value);
  // Every ingredient in stock (checked first, stopping at the first shortfall) and no appliance
  // locked.
  bool HasIngredients() const;
  bool HasFoodIngredients() const;
  // Make: each stock drops by its amount, stored at once.
  void RemoveIngredientsNeededForDish();
  // The free-groceries gift: each stock grows by its amount.
  void AddIngredientsNeededForDish();

  // The best stars when nothing is stored (0 unless the asset sets it).
  int stars = 0;
};

struct FoodMenu {
  // Shown on the card; also the key of the menu's reveal marker.
  std::string name;
  std::shared_ptr<gb::Sprite> icon;
  std::shared_ptr<gb::Sprite> titleSprite;
  // The menu whose stars unlock this one; none: always open.
  FoodMenu* menuToEarnStarsIn = nullptr;
  int starsRequiredToUnlockNextMenu = 0;
  std::vector<Dish*> dishes;

  int TotalStarsEarned() const;
  bool Locked() const;
};

// The root asset the restaurant scene refers to. It owns every record the lists point to.
struct Data {
  std::vector<FoodMenu*> AllMenus;          // the menu picker's order
  std::vector<Ingredient*> AllIngredients;  // the grocery shop's order
  std::vector<Appliance*> AllAppliances;    // the appliance shop's order

  // A new record owned by this asset.
  template <class T>
  T* Make() {
    auto record = std::make_shared<T>();
    T* raw = record.get();
    owned_.push_back(std::move(record));
    return raw;
  }
  // Every dish of every menu, in menu order.
  std::vector<Dish*> AllDishes() const;

 private:
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace kitchen

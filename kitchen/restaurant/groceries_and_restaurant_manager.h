#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace gb {
class Button;
}

namespace kitchen {

class MenuManager;

// The restaurant hub's controller on the object "GroceriesAndRestaurantManager": the buildings
// screen, the menu picker, the single-menu screen and the dish information screen under
// "Canvas", and the hub's one back button, whose handler changes with the screen.
//
// Replacing a button's handlers removes every handler added at run time and adds the new one;
// the scene's own bindings stay. The shops, the intro tutorial and the daily reward build on the
// same fields and rules.
class GroceriesAndRestaurantManager : public gb::Component {
  GB_CLASS(GroceriesAndRestaurantManager, gb::Component)
 public:
  // The menus (picker order), ingredients and appliances; the game's bundled data by default.
  Data* data = nullptr;
  gb::Ref<gb::SceneObject> canvas;
  // The menu last shown by OpenMenu; not read.
  FoodMenu* menuOpened = nullptr;

  void Awake() override;
  void Start() override;

  // Rebuilds the dish rows of every card, or builds the picker when it has fewer cards than
  // there are menus.
  void LoadMenues();
  void OpenChooseMenuScreen();
  // Builds the picker, pages it to the last unlocked menu and plays that card's reveal once.
  void OpenChooseMenuScreenFocusLastUnlocked();
  void OpenMenu(FoodMenu* menu);
  void OpenDishInformationScreen(Dish* dish);
  // The same by name (for buttons and scenarios); an unknown name does nothing.
  void OpenMenuNamed(std::string menuName);
  void OpenDishInformationScreenNamed(std::string dishName);
  // The shop screen on its grocery tab, and its two tabs (each guarded against a double tap).
  void OpenGroceriesOrAppliancesShop();
  void OpenGroceriesShop();
  void OpenAppliancesShop();
  // The intro tutorial: started when the hub starts until "TutorialDone" exists; its steps.
  void StartTutorial();
  void Tut1();
  void Tut2();
  void Tut3();
  void Tut4();
  void Tut4Remove();

  // The hub's back button and the rule for replacing a button's handlers.
  gb::Button* BackButton() const;
  static void ReplaceHandlers(gb::Button* button, std::function<void()> handler);
  // The back steps of the chain: load "HomeScene_chef"; hide "MenuPicker", then back leads home.
  void BackToHome();
  void BackFromPicker();

 private:
  gb::SceneObject* Canvas();
  gb::SceneObject* Find(const std::string& path);
  MenuManager* Menus();
  void SetActive(const std::string& path, bool active);
  void FillDishRow(gb::SceneObject* row, Dish* dish, bool cardRow);
  void RebuildRows(gb::SceneObject* container, FoodMenu* menu, bool cardRow);
  void ShowAfter(float delay, const std::string& path, bool active);
  // The dish information screen's handlers.
  void StartDishRun(Dish* dish);
  void ShortageToast();
  void BuyIngredient(Dish* dish, int row, DishIngredient need);
  void BuyAppliance(Dish* dish, Appliance* appliance);
  void ReevaluateMake(Dish* dish);
  void OfferFreeGroceries(Dish* dish);
  void BackFromDishScreen();
  // The shop screen (groceries_and_restaurant_shops.cpp).
  void GuardAgainstDoubleTap();
  void SetTabOrders(int groceries, int appliances);
  void ShopBackStep();
  void ShowShopBack();
  bool Pay(int cost);
  void BuyGroceryPack(gb::Ref<gb::SceneObject> row, Ingredient* ingredient);
  void BuyShopAppliance(gb::Ref<gb::SceneObject> row, Appliance* appliance);
  void PlayTutorial(const std::string& state);
  void ClaimTutorialCoins();
};

}  // namespace kitchen

#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "pizza/data/orders_combinations.h"
#include "pizza/data/pizza.h"

namespace gb {
class Sprite;
class Texture2D;
}  // namespace gb

namespace pizza {

// Kind of the pending video unlock.
enum class UnlockType { topping = 1, cheese = 2, seasoning = 3 };

// The pizza game's one kept manager for a visit of the game: the working pizza and the order,
// the catalogues with their video locks, the pending video unlock, the painted-sauce picture and
// the flow values the step scenes share. Reached through `instance`; leaving for the launcher
// destroys it, and the next entry makes a new one.
class GameMenager_crust : public gb::Component {
  GB_CLASS(GameMenager_crust, gb::Component)
 public:
  // The most entries of one name one list of the working pizza may hold.
  static constexpr int MaxSameItemsOnPizza = 20;

  Pizza pizza;
  // An entry of the order catalogue itself once an order is taken.
  std::shared_ptr<Pizza> orderedPizza = std::make_shared<Pizza>();
  static inline gb::Static<gb::Ref<GameMenager_crust>> instance;
  std::shared_ptr<gb::Texture2D> textura;
  std::shared_ptr<gb::Sprite> sprite;
  std::shared_ptr<OrdersCombinations> orders;
  std::shared_ptr<gb::Sprite> ShapeMask;
  std::shared_ptr<gb::Sprite> mask;
  bool MainSceneAlreadyLoadedOnce = false;
  int charPrefabIndex = 0;
  int lastOneIndexOfChars = -1;
  int indexOfScene = 0;
  bool PaintSceneBack = false;
  std::shared_ptr<gb::Texture2D> texturaIfBack;
  std::shared_ptr<Toppings> toppings;
  std::shared_ptr<Cheeses> cheeses;
  std::shared_ptr<Seasonings> seasonings;
  UnlockType type = UnlockType::topping;
  std::shared_ptr<Cheese> currentCheeseToUnlock;
  std::shared_ptr<Topping> currentToppingToUnlock;
  std::shared_ptr<Seasoning> currentSeasoningToUnlock;
  // The picker button of the pending item; its first child is the lock badge.
  gb::Ref<gb::SceneObject> toUnlockIfCheeseOrSeasoning;
  int counterForInterstitial = 0;
  bool TutorialEnabledOnDoughScene = true;
  bool TutorialEnabledOnMakeSauceScene = true;
  bool TutorialEnabledOnPaintScene = true;
  bool TutorialEnabledOnCheeseAndToppingsScene = true;
  bool TutorialEnabledOnBakingScene = true;

  void Awake() override;

  // True when the working pizza's list already holds MaxSameItemsOnPizza entries of the name.
  bool checkIfMaxNumberOfCheese(const std::string& name) const;
  bool checkIfMaxNumberOfTopping(const std::string& name) const;
  bool checkIfMaxNumberOfSeasoning(const std::string& name) const;
  // The delivery's verdict: the working pizza against the order, criterion by criterion, each
  // writing its debug line; false at the first that fails.
  bool CheckIfPizzaIsSameAsOrdered();
  // The order check with its result in the debug log.
  void check();
  // `sprite` := the whole of `textura`; the sizes passed do not change it.
  void CreateSpriteFromPaintTexture(float width, float height);
  // At game entry: opens the video-locked items that the stored unlock lists name (all of them
  // while the host offers no videos).
  void InitPlayerPrefsAndUnlockItems();
  // After a watched video: opens the pending item when it fits the active scene.
  void unlock();
};

}  // namespace pizza

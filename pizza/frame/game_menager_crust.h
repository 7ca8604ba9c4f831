#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "pizza/data/cheeses.h"
#include "pizza/data/seasonings.h"
#include "pizza/data/toppings.h"

namespace pizza {

// Kind of the pending video unlock.
enum class UnlockType { topping = 1, cheese = 2, seasoning = 3 };

// The pizza game's one kept manager: the catalogues with their video locks, the pending video
// unlock and the flow values the step scenes share. Reached through `instance`.
class GameMenager_crust : public gb::Component {
  GB_CLASS(GameMenager_crust, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GameMenager_crust>> instance;

  bool MainSceneAlreadyLoadedOnce = false;
  int indexOfScene = 0;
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

  void Awake() override;

  // At game entry: opens the video-locked items that the stored unlock lists name (all of them
  // while the host offers no videos).
  void InitPlayerPrefsAndUnlockItems();
  // After a watched video: opens the pending item of the toppings or seasonings scene.
  void unlock();
};

}  // namespace pizza

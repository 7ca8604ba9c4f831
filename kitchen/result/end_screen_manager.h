#pragma once

#include "engine/engine.h"

namespace kitchen {

struct Dish;

// The result screen "EndGameScreen": the merged phase rows, and after a finished run the score
// bar with its stars, the stars stored, the reward and its double for a video; after a failed
// run the failure panel. Each opening asks the host for an interstitial.
class EndScreenManager : public gb::Component {
  GB_CLASS(EndScreenManager, gb::Component)
 public:
  // The run failed: set by the mini-games, cleared by the restaurant's start.
  static inline gb::Static<bool> failed{false};
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> star1;
  gb::Ref<gb::SceneObject> star2;
  gb::Ref<gb::SceneObject> star3;
  // The coins of a finished run, paid by a reward button.
  int reward = 0;
  // The screen pays once: the first Take, or a watched Double while nothing was paid.
  bool rewardPaid = false;

  void Start() override;

  // One-time hooks on the next completed scene load: the restaurant opens on the dish screen of
  // the dish just cooked, or on the menu picker paged to the last unlocked menu.
  static void LoadDishMenuWhenReturnedToRestaurantScene();
  static void LoadMenuPickerWhenreturnedToRestaurantScene();

  // The reward buttons.
  void TakeReward();
  void DoubleReward();
  // The bar fill up to `finalQuality`, popping the stars it passes.
  gb::Sequence FillBar(float finalQuality);

 private:
  Dish* dish() const;
  gb::SceneObject* Find(const std::string& path) const;
  void PlaceStars();
  void ListRows(const std::string& list, const std::string& title);
  void ShowFailed();
  void ShowFinished();
  void PayDoubled();
  void SetRewardButtonsOff();
};

}  // namespace kitchen

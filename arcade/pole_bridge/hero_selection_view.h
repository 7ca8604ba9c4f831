#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

// The walker's hero selection: step through the heroes, buy a locked one with apples, keep
// the shown one when it is unlocked.
class HeroSelectionView : public gb::Component {
  GB_CLASS(HeroSelectionView, gb::Component)
 public:
  gb::Ref<gb::Component> service;
  std::vector<gb::Ref<gb::SceneObject>> players;
  int currentPlayer = 0;
  gb::Ref<gb::SceneObject> leftArrow;
  gb::Ref<gb::SceneObject> rightArrow;
  // Per hero: 1 locked, 0 unlocked.
  std::vector<int> playersData;
  std::vector<int> playerPrice;
  gb::Ref<gb::SceneObject> lockParent;
  gb::Ref<gb::Text> playerPriceLabel;
  gb::Ref<gb::Text> buy;
  gb::Ref<gb::Text> appleLabel;

  void Awake() override;
  void OnEnable() override;

  void OnLeftArrow();
  void OnRightArrow();
  void OnBuyPlyer();
  void OnBack();
  void OnSelectHero();

  // The stored hero ("Player"); one outside the list reads as hero 0, with a log line.
  static int StoredPlayer(int heroCount);
  // Only hero `index` is shown.
  void ShowOnly(int index);
  gb::Animator* AnimatorOf(int index) const;

 private:
  void Step(int by);
  void UpdateArrows();
  void UpdateLock();
  bool Locked(int index) const;
};

}  // namespace arcade

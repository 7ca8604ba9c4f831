#pragma once

#include <vector>

#include "engine/engine.h"

namespace kitchen {

// The daily reward pop-up "PopUps/PopUpDailyReward": Take credits `reward`, Double credits twice
// it after a rewarded video. Which amount and which day are the scene's to decide.
class DailyCoinsReward : public gb::Component {
  GB_CLASS(DailyCoinsReward, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // Set in scene data; not read.
  std::vector<int> rewardsForEachDay;
  // From "DRCurrentDay" when the scene starts.
  int currentDay = 0;
  // The pop-up's coin amount; nothing assigns it.
  static inline gb::Static<int> reward{0};

  void Start() override;
  void ShowDailyRewardPopUp();

 private:
  gb::SceneObject* Find(const std::string& path) const;
  void Take();
  void Double();
  void DoubleReward();
};

}  // namespace kitchen

#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// "混合配料": three taps on the turning knob of the mix dial (`GoalCircle`), each scored on the
// angle between knob and zone. Taps before the last turn the knob back and move the zone; the
// last stops it.
class MinigameMixFoodManager : public gb::Component {
  GB_CLASS(MinigameMixFoodManager, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> prefabHolder;
  int phaseIndex = 0;
  Dish* dish = nullptr;
  // The dressing: its animator takes "next" per tap, its first child's animator mixes.
  gb::Ref<gb::SceneObject> prefab;
  int timesToClick = 3;
  int clickCount = 0;

  static constexpr const char* kLabel = "混合配料";

  void Start() override;
  // A tap on "TapZone".
  void Clicked();
  // A second Failed record; the run ends 1 s later while knob and taps stay live.
  void MiniGameFailed();
  void MiniGameDone();

 private:
  void ScoreTap(float difference);
};

}  // namespace kitchen

#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// "抓住时机点": the arrow sweeps the bar and one tap stops it, once per turn; a turn per unit of
// the phase's ingredient, each with a fresh copy of its template and a black fade in between.
class MiniGameTapAtTheRightTimeManager : public gb::Component {
  GB_CLASS(MiniGameTapAtTheRightTimeManager, gb::Component)
 public:
  Dish* currentlyMaking = nullptr;
  const DishCreationPhase* phase = nullptr;
  gb::Ref<gb::SceneObject> prefabHolder;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> progressBar;
  // Turns still to play.
  int amountToDo = 0;

  static constexpr const char* kLabel = "抓住时机点";

  void Start() override;
  // One turn: the tap zone on, the arrow from the start, a fresh ingredient copy.
  void StartMiniGame();
  // A tap on "TapZone".
  void Tapped();
  void MiniGameDone();

 private:
  gb::SceneObject* TapZone() const;
};

}  // namespace kitchen

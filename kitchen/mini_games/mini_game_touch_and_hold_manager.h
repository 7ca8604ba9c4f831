#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "kitchen/data/dish_data.h"

namespace kitchen {

// "触摸并按住": pressing "TapZone" starts the arrow, releasing stops it and scores where it
// stopped.
class MiniGameTouchAndHoldManager : public gb::Component {
  GB_CLASS(MiniGameTouchAndHoldManager, gb::Component)
 public:
  Dish* dish = nullptr;
  // The image of "TapZone": it takes no further touches after the press.
  gb::Ref<gb::Image> tapZone;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> gameVersionHolder;
  gb::Ref<gb::SceneObject> prefabHolder;
  gb::Ref<gb::SceneObject> gameVersion;
  // The ingredient's copy: its animator takes "Start" and "Stop".
  gb::Ref<gb::SceneObject> prefab;

  static constexpr const char* kLabel = "触摸并按住";

  void Start() override;
  void Touch();
  void TouchEnded();
  void MiniGameFailed();
  void MiniGameDone();

 private:
  void SetPrefabTrigger(const std::string& trigger);
  const DishCreationPhase* phase_ = nullptr;
};

}  // namespace kitchen

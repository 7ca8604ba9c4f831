#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"
#include "kitchen/mini_games/quality_manager.h"

namespace kitchen {

// "抓住时机点" while the food cooks: 0.8 s after the scene starts the arrow sweeps once; one tap
// stops it, and letting it run out fails.
class MiniGameTapWhenItsDoneManager : public gb::Component {
  GB_CLASS(MiniGameTapWhenItsDoneManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<MiniGameTapWhenItsDoneManager>> Instance;
  Dish* dish = nullptr;
  // Failed once the sweep ran out.
  Quality quality = Quality::Failed;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> versionPrefabHolder;
  gb::Ref<gb::SceneObject> prefabHolder;
  gb::Ref<gb::SceneObject> versionPrefab;
  gb::Ref<gb::SceneObject> prefab;
  // The one tap was taken.
  bool done = false;

  static constexpr const char* kLabel = "抓住时机点";

  void Awake() override;
  void Start() override;
  // A tap on "TapZone"; only the first counts.
  void Done();
  // The sweep passed the bar's end.
  void TimerExpired();
  void MiniGameFailed();
  void MiniGameDone();

 private:
  gb::Sequence Prepare();
  void SetCookingTrigger(const std::string& trigger);
  const DishCreationPhase* phase_ = nullptr;
};

}  // namespace kitchen

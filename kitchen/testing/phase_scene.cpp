/*
 * Puts a test straight into one phase of a dish. BeginRun writes the run's global state, and
 * LoadPhase reads it back to choose the scene, so it must come second.
 */
#include "kitchen/testing/phase_scene.h"

#include "engine/render/camera.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/mini_games/quality_manager.h"

namespace kitchen::testing {

using namespace gb;

Dish* BeginRun(KitchenApp& k, const std::string& dish, int phaseIndex, bool withHelp) {
  k.Start();
  // Any value stored under these keys marks a help as seen; a new tutorial needs its key added
  // here.
  if (!withHelp)
    for (const char* key :
         {"TutorialDragTheIngredients", "TutorialKneading", "TutorialSliceFood", "TutorialMixFood",
          "TutorialTapAtTheRightTime", "TutorialTapWhenItsDone", "TutorialTouchAndHold"})
      PlayerPrefs::SetString(key, "WK");
  Dish* d = FindDish(dish);
  GlobalVariables::dishInCreation = d;
  GlobalVariables::creationPhaseIndex = phaseIndex;
  // Drops the qualities of an earlier run, so this one starts with none.
  QualityManager::qualities->clear();
  return d;
}

void LoadPhase(KitchenApp& k) {
  k.Load(GlobalVariables::CurrentPhase()->sceneName);
}

void StartPhase(KitchenApp& k, const std::string& dish, int phaseIndex, bool withHelp) {
  BeginRun(k, dish, phaseIndex, withHelp);
  LoadPhase(k);
}

Vector2 ScreenOf(Vector3 world) {
  Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace kitchen::testing

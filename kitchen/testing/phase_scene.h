#pragma once

#include <string>

#include "kitchen/data/dish_data.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen::testing {

// Starts a dish run of the bundled `dish` at phase `phaseIndex` and loads that phase's scene,
// with the first-run help already seen unless `withHelp`.
void StartPhase(KitchenApp& k, const std::string& dish, int phaseIndex, bool withHelp = false);
// The same without loading the scene (the bundled data may be adjusted before `k.Load`).
// Returns the dish.
Dish* BeginRun(KitchenApp& k, const std::string& dish, int phaseIndex, bool withHelp = false);
// The scene of the run's current phase.
void LoadPhase(KitchenApp& k);

// The screen point of a world position (through the main camera).
gb::Vector2 ScreenOf(gb::Vector3 world);

}  // namespace kitchen::testing

#pragma once

#include <string>

#include "engine/engine.h"
#include "kitchen/scenes/kitchen_scene_kit.h"

// What the accuracy games' phase scenes have in common: the tap area over the dressings, the
// arrow bar and the mix dial, and the help pop-ups that show a copy of the dressing.
namespace kitchen::kit {

// "TapZone": a clear area over the lower screen; a tap calls `method` on `manager`.
gb::SceneObject* TapZone(const Frame& frame, gb::SceneObject* manager, const std::string& method);
// "TapZone" for pressing: a press calls `press` on `manager`, its release `release`.
gb::SceneObject* PressZone(const Frame& frame, gb::SceneObject* manager, const std::string& press,
                           const std::string& release);

// "ProgressBar": a one-way `GoalProgressBar` with its track, "LeftBorder", "RightBorder", the
// goal zone "Track/Zone" (bands of the accuracy tolerances) and "Arrow".
gb::SceneObject* ProgressBar(const Frame& frame, gb::Vector2 pos);

// "MixDial": the `GoalCircle` with its face, "Zone" (the tolerance wedges) and "Knob".
gb::SceneObject* MixDial(const Frame& frame, gb::Vector2 pos, float size);

// Under the help pop-up `popUp` (built by EndPhaseScene): its text moved up and, below it,
// "AnimationHolder/Body/ContentHolder/Background/VersionPrefabHolder" for a dressing copy.
void HelpDressingHolder(const Frame& frame, const std::string& popUp);

}  // namespace kitchen::kit

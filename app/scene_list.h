#pragma once

#include "engine/core/scene_registry.h"

namespace gb::app {

// The shipped build: every game's scene list, in this order (docs/scenes.md).
void RegisterGameScenes(SceneRegistry& scenes);

}  // namespace gb::app

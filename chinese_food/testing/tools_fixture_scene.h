#pragma once

#include "engine/core/scene_registry.h"

namespace wok::testing {

// The fixture scenes that tests and fixture scenarios visit (never shipped): "ToolsFixture" (58).
void RegisterFixtureScenes(gb::SceneRegistry& scenes);

// The fixture kitchen "ToolsFixture": a pitcher and its pot, a picker with a video-locked item,
// a fruit with the knife, and the capture layer with its camera.
void BuildToolsFixtureScene();

}  // namespace wok::testing

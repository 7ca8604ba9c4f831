#pragma once

#include "engine/core/scene_registry.h"

namespace kitchen {

// The kitchen game's scene list: every scene's name, build index and builder (docs/scenes.md lists
// them all). A new scene: its builder below (in its own .cpp of this folder) and one line in
// RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// home_scene_chef.cpp
void BuildHomeSceneChef();

}  // namespace kitchen

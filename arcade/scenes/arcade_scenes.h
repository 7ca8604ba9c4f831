#pragma once

#include "engine/core/scene_registry.h"

namespace arcade {

// The arcade box's scene list: every scene's name, build index and builder (docs/scenes.md lists
// them all). A new scene: its builder below (in its own .cpp of this folder) and one line in
// RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// main_menu_scene.cpp
void BuildMainMenu();
// box_game_scenes.cpp
void BuildStartHop();
void BuildHopHop();
void BuildHome2();
void BuildGame2();
void BuildGame4();
void BuildGame5();
// pole_bridge/scenes/game3_scene.cpp
void BuildGame3();

}  // namespace arcade

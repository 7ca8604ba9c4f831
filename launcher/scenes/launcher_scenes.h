#pragma once

#include "engine/core/scene_registry.h"

namespace launcher {

// The launcher's scene list: every scene's name, build index and builder (docs/scenes.md lists them
// all). A new scene: its builder below (in its own .cpp of this folder) and one line in
// RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// main_ui_scenes.cpp
void BuildLoading();
void BuildMainUI();
void BuildMainUI2();
// splash_scenes.cpp
void BuildSplash();
void BuildSplashChef();
void BuildSplashWok();
void BuildIntroLoading();

}  // namespace launcher

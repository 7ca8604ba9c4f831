#pragma once

#include "engine/core/scene_registry.h"

namespace pizza {

// The pizza game's scene list: every scene's name, build index and builder (docs/scenes.md lists
// them all). The steps are loaded by build index, so the indices are fixed. A new scene: its
// builder below (in its own .cpp of this folder) and one line in RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// main_scene.cpp
void BuildMainScene();
// make_dough.cpp
void BuildMakeDough();
// make_sauce.cpp
void BuildMakeSauce();
// paint_with_sauce.cpp
void BuildPaintWithSauce();
// cheeses_and_toppings.cpp
void BuildCheesesAndToppings();
// bake_and_seasonings.cpp
void BuildBakeAndSeasonings();
// deliver_pizza.cpp
void BuildCheckOrderAndDeliverPizza();
// transition_scene.cpp
void BuildTransitionScene();
// The drag kit on one screen (not on the game's road).
void BuildDragKitFixture_oven();

}  // namespace pizza

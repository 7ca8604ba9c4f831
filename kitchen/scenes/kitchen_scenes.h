#pragma once

#include "engine/core/scene_registry.h"

namespace kitchen {

// The kitchen game's scene list: every scene's name, build index and builder (docs/scenes.md lists
// them all), and the object templates its data names. A new scene: its builder below (in its own
// .cpp of this folder) and one line in RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// home_scene_chef.cpp
void BuildHomeSceneChef();
// groceries_and_restaurant.cpp
void BuildGroceriesAndRestaurant();
// end_game_screen.cpp
void BuildEndGameScreen();
// drag_the_ingredients.cpp
void BuildDragTheIngredients();
// knead_the_dough.cpp
void BuildKneadTheDough();
// slice_food.cpp
void BuildSliceFood();
// mix_food.cpp
void BuildMixFood();
// tap_at_the_right_time.cpp
void BuildTapAtTheRightTime();
// tap_when_its_done.cpp
void BuildTapWhenItsDone();
// touch_and_hold.cpp
void BuildTouchAndHold();
// 70 "DragKitFixture": one item of each kind of the drag-to-target kit beside its target.
void BuildDragKitFixture();

// kitchen_templates.cpp: the dressings and slice templates of the bundled data.
void RegisterTemplates();

}  // namespace kitchen

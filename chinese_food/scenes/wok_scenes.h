#pragma once

#include "engine/core/scene_registry.h"

namespace wok {

// The Chinese-food game's scene list: every scene's name, build index and builder (docs/scenes.md
// lists them all). A new scene: its builder below (in its own .cpp of this folder) and one line in
// RegisterScenes.
void RegisterScenes(gb::SceneRegistry& scenes);

// The builders, by the file that holds them.
// home_scene_wok.cpp
void BuildHomeSceneWok();
// transition_scene_wok.cpp
void BuildTransitionSceneWok();
// select_mini_game.cpp
void BuildSelectMiniGame();
// dishes/noodles/scenes/
void BuildNoodlesMakingMachine();
void BuildBoilNoodles();
void BuildCookNoodles();
void BuildEatNoodles();
// dishes/dim_sum/scenes/
void BuildDimSumMakingMachine();
void BuildCookDimSum();
void BuildEatDimSum();
// dishes/sweet_dumplings/scenes/: the glaze, the cooking and the eating round
void BuildSugarGlaze();
void BuildCookSweetDumplings();
void BuildEatSweetDumplings();
// dishes/spring_rolls/scenes/
void BuildSpringRollsMixIngredients();
void BuildSpringRollsBakeWrapper();
void BuildMakeSpringRolls();
void BuildFrySpringRolls();
void BuildEatSpringRolls();
// dishes/sweet_dumplings/scenes/
void BuildSweetDumplingsDough();
void BuildMakeSweetDumplings();
// dishes/fortune_cookies/scenes/
void BuildFortuneCookieMixIngredients();
void BuildStretchAndCutDough();
void BuildBakeFortuneCookies();
void BuildMakeFortuneCookies();
void BuildMeltChocolate();
void BuildDecorateFortuneCookie();
void BuildEatFortuneCookie();
void BuildWriteFortuneCookieMessage();
// countdown_check_wok.cpp
void BuildCountdownCheckWok();

}  // namespace wok

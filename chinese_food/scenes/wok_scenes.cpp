/*
 * Fills the given registry with the game's scenes, each entry pairing a name and a build index
 * with a builder function. The host services and the painting hooks are installed before the first
 * entry is added. The builders are handed over as function pointers and are not called here.
 */
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/painting_hooks.h"
#include "launcher/chinese_food/wok_bridge_services.h"

namespace wok {

void RegisterScenes(gb::SceneRegistry& scenes) {
  // The frame reaches the game's router and host bridge through these.
  launcher::InstallWokServices();
  // Painting a picture stops the tutorial pointer.
  InstallPaintingHooks();
  // The string is the key for loading: DishTestApp::Open, for one, passes a scene's name to
  // LoadScene, so renaming an entry means changing such callers too.
  scenes.Register("HomeScene_wok", 20, &BuildHomeSceneWok);
  scenes.Register("TransitionScene_wok", 21, &BuildTransitionSceneWok);
  scenes.Register("SelectMiniGame", 22, &BuildSelectMiniGame);
  scenes.Register("NoodlesMakingMachine", 23, &BuildNoodlesMakingMachine);
  scenes.Register("SweetDumplingsDough", 24, &BuildSweetDumplingsDough);
  scenes.Register("FortuneCookieMixIngredients", 25, &BuildFortuneCookieMixIngredients);
  scenes.Register("DimSumMakingMachine", 26, &BuildDimSumMakingMachine);
  scenes.Register("SpringRollsMixIngredients", 27, &BuildSpringRollsMixIngredients);
  // The index is written out and does not follow from the place in the list: it jumps from 27 to
  // 37 here and from 56 to 59 at the last entry. A dish's scenes need not be adjacent either, as
  // SweetDumplingsDough has 24 and this one 37.
  scenes.Register("MakeSweetDumplings", 37, &BuildMakeSweetDumplings);
  scenes.Register("SugarGlaze", 38, &BuildSugarGlaze);
  scenes.Register("CookSweetDumplings", 39, &BuildCookSweetDumplings);
  scenes.Register("EatSweetDumplings", 40, &BuildEatSweetDumplings);
  scenes.Register("BoilNoodles", 41, &BuildBoilNoodles);
  scenes.Register("CookNoodles", 42, &BuildCookNoodles);
  scenes.Register("EatNoodles", 43, &BuildEatNoodles);
  scenes.Register("CookDimSum", 44, &BuildCookDimSum);
  scenes.Register("EatDimSum", 45, &BuildEatDimSum);
  scenes.Register("SpringRollsBakeWrapper", 46, &BuildSpringRollsBakeWrapper);
  scenes.Register("MakeSpringRolls", 47, &BuildMakeSpringRolls);
  scenes.Register("FrySpringRolls", 48, &BuildFrySpringRolls);
  scenes.Register("EatSpringRolls", 49, &BuildEatSpringRolls);
  scenes.Register("StretchAndCutDough", 50, &BuildStretchAndCutDough);
  scenes.Register("WriteFortuneCookieMessage", 51, &BuildWriteFortuneCookieMessage);
  scenes.Register("BakeFortuneCookies", 52, &BuildBakeFortuneCookies);
  scenes.Register("MakeFortuneCookies", 53, &BuildMakeFortuneCookies);
  scenes.Register("MeltChocolate", 54, &BuildMeltChocolate);
  scenes.Register("DecorateFortuneCookie", 55, &BuildDecorateFortuneCookie);
  scenes.Register("EatFortuneCookie", 56, &BuildEatFortuneCookie);
  scenes.Register("CountdownCheck_wok", 59, &BuildCountdownCheckWok);
}

}  // namespace wok

#pragma once

namespace pizza {

// Scene data of the objects the pizza game keeps for one visit: "SoundManager_crust",
// "GameMenager_crust" (with the catalogues) and "AdsManager_crust", and, once per app run,
// "GlobalVariables_oven". The splash holds them, so that they are made once per visit and the
// manager is awake before the splash starts.
void BuildKeptObjects();

}  // namespace pizza

#pragma once

namespace kitchen {

// Scene data of the objects the kitchen game keeps for one visit: "SoundManager_chef" and
// "AdsManager_chef". Neither removes a later copy of itself, so the splash (visited once per
// visit) holds them.
void BuildKeptObjects();

}  // namespace kitchen

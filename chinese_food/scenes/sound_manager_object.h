#pragma once

namespace gb {
class SceneObject;
}

namespace wok {

class SoundManager_wok;

// Scene data of the sound service: the object "SoundManager_wok" with one child per source,
// each with its clip.
SoundManager_wok* BuildSoundManagerObject();

}  // namespace wok

#pragma once

#include "arcade/scenes/arcade_scenes.h"
#include "engine/core/scene_registry.h"

namespace arcade::testing {

// The box's scenes behind an empty first scene, for tests through real scenes.
inline const gb::SceneRegistry& BoxScenes() {
  static const gb::SceneRegistry scenes = [] {
    gb::SceneRegistry r;
    r.Register("Empty", 0, [] {});
    RegisterScenes(r);
    return r;
  }();
  return scenes;
}

}  // namespace arcade::testing

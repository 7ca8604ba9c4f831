#include "painting/scenes/painting_scenes.h"

#include "engine/engine.h"

namespace DaubCanvas {

void RegisterScenes(gb::SceneRegistry& scenes) {
  // Nothing in the games loads it; from "HomeScene_wok": MenuManager_wok's LoadScene.
  scenes.Register("PaintDemo_wok", 57, &BuildPaintDemoWok);
}

}  // namespace DaubCanvas

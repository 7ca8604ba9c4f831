#pragma once

#include "engine/core/scene_registry.h"

namespace gb::app {

// A tiny scene set that shows the engine at work when no game scenes are linked in:
//   0 "Start": "Main Camera" with DemoBoot (asks the host for the UI type, loads "Main" after 2 s)
//   1 "Main":  "Main Camera" with DemoMain (counts launches in the preferences) and an inactive
//              "Canvas/Panel".
// A registry of its own, so that it never clashes with the games' build indices.
const SceneRegistry& DemoScenes();

}  // namespace gb::app

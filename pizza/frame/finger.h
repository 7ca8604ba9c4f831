#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {
class SceneObject;
}

namespace pizza {

// A screen point carried into the world by the main camera, on the camera's own plane (the
// point itself without a camera). The pizza scenes' canvases lie in that world.
gb::Vector3 ScreenToWorld(gb::Vector2 screen);
// The primary pointer (the first touch, else the mouse) in the world.
gb::Vector3 PointerWorld();
// Where a dragged tool goes: the finger's world point, held below `topy` when there is one, at
// depth `z`.
gb::Vector3 FingerBelowTopy(gb::Vector2 screen, const gb::SceneObject* topy, float z);

}  // namespace pizza

#pragma once

#include "engine/core/internal/engine_module.h"
#include "engine/core/internal/live_list.h"

namespace gb {

class Collider;

// The engine's 3D physics: for now the colliders that take part (for ray casts); no bodies.
class Physics3DModule : public EngineModule {
 public:
  static Physics3DModule* Get();  // of the current engine

  // The colliders enabled on active objects (they join and leave themselves).
  LiveList<Collider>& colliders() { return colliders_; }

 private:
  LiveList<Collider> colliders_;
};

}  // namespace gb

#include "engine/physics3d/internal/physics3d_module.h"

#include "engine/core/internal/engine.h"
#include "engine/physics3d/collider.h"

namespace gb {

Physics3DModule* Physics3DModule::Get() {
  Engine* e = Engine::current();
  return e ? e->GetModule<Physics3DModule>() : nullptr;
}

}  // namespace gb

#include "engine/physics3d/collider.h"

#include "engine/physics3d/internal/physics3d_module.h"
#include "engine/physics3d/raycast_hit.h"

namespace gb {

GB_DEFINE_CLASS(Collider) {}

bool Collider::Raycast(const Ray& /*ray*/, RaycastHit& /*hitInfo*/, float /*maxDistance*/) const {
  return false;
}

void Collider::OnEnable() {
  if (Physics3DModule* m = Physics3DModule::Get()) m->colliders().Add(this);
}

void Collider::OnDisable() {
  if (Physics3DModule* m = Physics3DModule::Get()) m->colliders().Remove(this);
}

}  // namespace gb

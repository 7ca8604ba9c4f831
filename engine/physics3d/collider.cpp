/*
 * Gives 3D colliders their shared behaviour: an id, a place in the physics module's list, a pose
 * relative to a body, and the filling in of ray hits. The module's steps visit what OnEnable has
 * listed, until OnDisable takes it out. Without a current module, the constructors and these
 * callbacks leave the module work undone.
 */
#include "engine/physics3d/collider.h"

#include <algorithm>

#include "engine/physics3d/internal/physics3d_module.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/physics3d/rigidbody.h"

namespace gb {

GB_DEFINE_CLASS(Collider) {}

float ColliderShape::Volume() const {
  const float pi = 3.14159265f;
  switch (kind) {
    case Kind::Box:
      return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere:
      return 4.0f / 3 * pi * radius * radius * radius;
    case Kind::Capsule:
      // A cylinder between the end balls plus one whole ball: radius 0.5 and height 2 give pi *
      // 0.25 * (1 + 0.667), about 1.31.
      return pi * radius * radius * (std::max(0.0f, height - 2 * radius) + 4.0f / 3 * radius);
    case Kind::None:
      break;
  }
  return 0;
}
GB_DEFINE_CLASS(PrimitiveCollider) {}

Collider::Collider() {
  if (Physics3DModule* m = Physics3DModule::Get()) physicsId_ = m->NextId();
}

// The copy draws its own id, because the module keys its solver objects and contacts by id.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {
  if (Physics3DModule* m = Physics3DModule::Get()) physicsId_ = m->NextId();
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::PoseInBody(const Rigidbody& body, Vector3& position, Quaternion& rotation) const {
  position = localCenter();
  rotation = Quaternion::identity();
  const SceneObject* top = body.gameObject();
  // Stops below the body's object, whose scale is applied afterwards and whose position and
  // rotation stay out. A centre (1, 0, 0) under local scale 2 and local position (0, 1, 0) becomes
  // (2, 1, 0).
  for (const SceneObject* o = gameObject(); o && o != top; o = o->parent()) {
    const Transform& t = o->transform();
    position = t.localPosition + t.localRotation * Vector3::Scale(t.localScale, position);
    rotation = t.localRotation * rotation;
  }
  position = Vector3::Scale(body.transform().lossyScale(), position);
  rotation = rotation.normalized();
}

bool Collider::Raycast(const Ray& /*ray*/, RaycastHit& /*hitInfo*/, float /*maxDistance*/) const {
  return false;
}

bool Collider::Report(const Ray& ray, float distance, Vector3 normal, RaycastHit& hitInfo) const {
  hitInfo = RaycastHit();
  hitInfo.collider = const_cast<Collider*>(this);
  hitInfo.transform = &transform();
  hitInfo.distance = distance;
  hitInfo.point = ray.GetPoint(distance);
  hitInfo.normal = normal.normalized();
  return true;
}

void Collider::OnEnable() {
  if (Physics3DModule* m = Physics3DModule::Get()) {
    // A collider constructed without a module still has id 0; it needs a real one before a step
    // sorts by id.
    if (physicsId_ == 0) physicsId_ = m->NextId();
    m->colliders().Add(this);
  }
}

void Collider::OnDisable() {
  if (Physics3DModule* m = Physics3DModule::Get()) m->colliders().Remove(this);
}

void Collider::OnDestroy() {
  // Ends the contacts now, while the other side can still be told which collider left.
  if (Physics3DModule* m = Physics3DModule::Get()) m->ColliderDestroying(this);
}

}  // namespace gb

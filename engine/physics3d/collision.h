#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace gb {

class Collider;
class Rigidbody;

// One point of a 3D contact, as seen by the receiving collider (`thisCollider`).
struct ContactPoint {
  Vector3 point;                // on the surface of `otherCollider`, in world space
  Vector3 normal;               // unit, from `otherCollider` towards the receiver
  float separation = 0;         // negative: how deep the two overlap there
  Ref<Collider> thisCollider;   // the receiver's own collider
  Ref<Collider> otherCollider;  // the one it touches
};

// A 3D collision as seen by one side, handed to OnCollisionEnter/Stay/Exit: `collider` is the
// other side's collider.
class Collision {
 public:
  Ref<Collider> collider;              // the other side's collider
  Ref<Rigidbody> rigidbody;            // the other side's body (empty when it has none)
  Ref<SceneObject> gameObject;         // the other side: its body's object, else its collider's
  Ref<Transform> transform;            // gameObject's transform
  std::vector<ContactPoint> contacts;  // empty on exit
  Vector3 relativeVelocity;            // other body's velocity minus this body's, before the step

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // A copy of contact i; a default contact when out of range.
  ContactPoint GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[index];
  }
};

}  // namespace gb

#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/contact_point2d.h"

namespace gb {

class Collider2D;
class Rigidbody2D;

// A 2D collision as seen by one side, handed to OnCollisionEnter2D/Stay2D/Exit2D: `collider` is
// the incoming (other) collider and `otherCollider` the receiver's own.
class Collision2D {
 public:
  Ref<Collider2D> collider;              // the other side's collider
  Ref<Collider2D> otherCollider;         // this side's collider
  Ref<Rigidbody2D> rigidbody;            // the other side's body (empty when it has none)
  Ref<Rigidbody2D> otherRigidbody;       // this side's body
  Ref<SceneObject> gameObject;           // the other side: its body's object, else its collider's
  Ref<Transform> transform;              // gameObject's transform
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vector2 relativeVelocity;              // other body's velocity minus this body's, at impact

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // A copy of contact i; a default contact when out of range.
  ContactPoint2D GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[index];
  }
};

}  // namespace gb

#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace gb {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent. Every scene object has
// exactly one; it lives and dies with its object. Hierarchy calls forward to the object.
class Transform : public Object {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  // The copy made when cloning an object: same local pose, new owner.
  Transform(const Transform& other, SceneObject* owner)
      : Object(other),
        localPosition(other.localPosition),
        localRotation(other.localRotation),
        localScale(other.localScale),
        owner_(owner) {}

  SceneObject* gameObject() const { return owner_; }

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};

  // World space.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation = Quaternion::Euler(e); }
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  enum class Space { Self, World };
  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

  // Hierarchy (forwarded to the scene object).
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Relative path such as "Body/ContentHolder/Text"; reaches inactive children too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

 private:
  SceneObject* owner_;
};

}  // namespace gb

/*
 * Works out world poses on demand from the stored local values by recursing through the parents up
 * to the root. Nothing is cached, so a change to an ancestor shows at the next read, at the cost
 * of one walk up the chain per call. World setters go the other way: they convert into the
 * parent's space and store only local values. Hierarchy calls go to the owning scene object, and
 * its results are turned back into transforms.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

namespace gb {

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
  SceneObject* p = owner_->parent();
  // The parent's matrix stands on the left, so a point gets the local scale, rotation and offset
  // first and the ancestors' after that. Swapping the factors would break every nested object.
  return p ? p->transform().localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  SceneObject* p = owner_->parent();
  return p ? p->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& pos) {
  SceneObject* p = owner_->parent();
  // With an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
  // (2, 0, 0).
  localPosition = p ? p->transform().InverseTransformPoint(pos) : pos;
}

Quaternion Transform::rotation() const {
  SceneObject* p = owner_->parent();
  return p ? p->transform().rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  SceneObject* p = owner_->parent();
  // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
  localRotation = p ? Quaternion::Inverse(p->transform().rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
  SceneObject* p = owner_->parent();
  if (!p) return localScale;
  Vector3 ps = p->transform().lossyScale();
  // Multiplied per axis without regard to rotation: parent (2, 1, 1) and local (3, 1, 1) give (6,
  // 1, 1).
  return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

Vector3 Transform::TransformPoint(const Vector3& pt) const {
  return localToWorldMatrix().MultiplyPoint3x4(pt);
}

Vector3 Transform::InverseTransformPoint(const Vector3& pt) const {
  return worldToLocalMatrix().MultiplyPoint3x4(pt);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  // Uses rotation only, so the length of the direction is kept; the vector variants go through the
  // matrix and also apply scale.
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(const Vector3& delta, Space space) {
  // In Self space the delta is turned but not scaled, so its length counts in world units even
  // under a scaled parent.
  if (space == Space::World) SetPosition(position() + delta);
  else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes; on the left, as below, about the
  // world's.
  if (space == Space::Self) localRotation = localRotation * q;
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  if (space == Space::Self) localRotation = localRotation * q;
  else SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 dir = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays as it was.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const { return &owner_->root()->transform(); }

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  SceneObject* c = owner_->GetChild(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* c = owner_->FindChild(path);
  return c ? &c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { owner_->SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { owner_->SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  return other && owner_->IsChildOf(other->gameObject());
}

}  // namespace gb

/*
 * Holds a 3D body's settings and the motion asked of it, and keeps the body in the physics
 * module's list while the component is enabled. The pose lives in the transform, which the
 * position and rotation methods read and write directly. Continuous forces and move targets wait
 * in private fields, while impulses go straight into the velocity.
 */
#include "engine/physics3d/rigidbody.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/internal/physics3d_module.h"

namespace gb {

GB_DEFINE_CLASS(Rigidbody) {}

Rigidbody::Rigidbody() {
  if (Physics3DModule* m = Physics3DModule::Get()) physicsId_ = m->NextId();
}

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      constraints(other.constraints),
      centerOfMass_(other.centerOfMass_) {
  // The copy takes an id of its own instead of sharing the other body's.
  if (Physics3DModule* m = Physics3DModule::Get()) physicsId_ = m->NextId();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  int c = static_cast<int>(constraints);
  int r = static_cast<int>(RigidbodyConstraints::FreezeRotation);
  // Position flags survive: clearing rotation from FreezeAll gives 126 & ~112 = 14,
  // FreezePosition.
  constraints = static_cast<RigidbodyConstraints>(freeze ? (c | r) : (c & ~r));
}

Vector3 Rigidbody::centerOfMass() const {
  if (centerOfMass_) return *centerOfMass_;
  // The volume-weighted middle of the solid colliders that belong to this body.
  Vector3 sum;
  float total = 0;
  for (Collider* c : GetComponentsInChildren<Collider>()) {
    if (c->isTrigger || !c->enabled() || c->attachedRigidbody() != this) continue;
    float v = c->WorldShape().Volume();
    // Written as a negation so that a NaN volume is skipped too.
    if (!(v > 0)) continue;
    Vector3 position;
    Quaternion rotation;
    c->PoseInBody(*this, position, rotation);
    sum += v * position;
    total += v;
  }
  // Volumes 1 at x = 0 and 3 at x = 2 give 6 / 4 = 1.5; with no solid collider it is the object's
  // position.
  return total > 0 ? sum / total : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  centerOfMass_ = local;
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMass_.reset();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
  return transform().position();
}

void Rigidbody::SetPosition(Vector3 p) {
  transform().SetPosition(p);
}

Quaternion Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::SetRotation(Quaternion q) {
  transform().SetRotation(q);
}

void Rigidbody::MovePosition(Vector3 p) {
  movePosition_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  moveRotation_ = q;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  // With a mass of zero or less, Force and Impulse have no effect, but the other two modes still
  // work.
  float inverseMass = mass > 0 ? 1 / mass : 0;
  switch (mode) {
    case ForceMode::Force:
      force_ += force * inverseMass;
      break;
    case ForceMode::Acceleration:
      force_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::OnEnable() {
  if (Physics3DModule* m = Physics3DModule::Get()) {
    // An id of 0 means no module existed at construction, so one is taken before joining the list.
    if (physicsId_ == 0) physicsId_ = m->NextId();
    m->bodies().Add(this);
  }
}

void Rigidbody::OnDisable() {
  if (Physics3DModule* m = Physics3DModule::Get()) m->bodies().Remove(this);
}

}  // namespace gb

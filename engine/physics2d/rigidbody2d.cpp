/*
 * Holds the state changes of a 2D body and registers each instance with the physics module.
 * Position and rotation are read from and written to the transform directly, while the Move calls
 * and continuous forces are only recorded in fields. Most changes that should set a body moving
 * also clear its sleeping flag.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/internal/engine.h"
#include "engine/physics2d/internal/physics2d_module.h"

namespace gb {

GB_DEFINE_CLASS(Rigidbody2D) {
  m.Method("Sleep", &Rigidbody2D::Sleep);
  m.Method("WakeUp", &Rigidbody2D::WakeUp);
}

namespace {
// Degrees in (-180, 180].
float Wrap180(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
}  // namespace

Rigidbody2D::Rigidbody2D() {
  Register();
}

// A copy must register itself too. Pending moves and accumulated force are not carried over.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      simulated(other.simulated),
      mass(other.mass),
      gravityScale(other.gravityScale),
      drag(other.drag),
      angularDrag(other.angularDrag),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      constraints(other.constraints),
      useFullKinematicContacts(other.useFullKinematicContacts),
      sleeping_(other.sleeping_) {
  Register();
}

void Rigidbody2D::Register() {
  // Without a current engine or physics module the body is still constructed, just not registered.
  if (Engine* e = Engine::current())
    if (auto* m = e->GetModule<Physics2DModule>()) m->Register(this);
}

// Passing false makes the body Dynamic whatever its type was before.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
  bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  sleeping_ = false;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  int flags = static_cast<int>(constraints);
  int bit = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  // Only the rotation bits change, so position constraints survive.
  constraints = static_cast<RigidbodyConstraints2D>(freeze ? (flags | bit) : (flags & ~bit));
}

Vector2 Rigidbody2D::position() const {
  return transform().position();
}

void Rigidbody2D::SetPosition(Vector2 p) {
  Vector3 cur = transform().position();
  // Keeps the world z, which a 2D position does not carry and which orders query results.
  transform().SetPosition(Vector3(p.x, p.y, cur.z));
}

float Rigidbody2D::rotation() const {
  return Wrap180(transform().eulerAngles().z);
}

void Rigidbody2D::SetRotation(float degrees) {
  Vector3 e = transform().eulerAngles();
  transform().SetEulerAngles(Vector3(e.x, e.y, degrees));
}

// The transform is untouched here; a second call before the target is used replaces the first.
void Rigidbody2D::MovePosition(Vector2 p) {
  hasMovePosition_ = true;
  movePosition_ = p;
  sleeping_ = false;
}

void Rigidbody2D::MoveRotation(float degrees) {
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
  sleeping_ = false;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Bodies of other types ignore forces and are not woken by them.
  if (bodyType != RigidbodyType2D::Dynamic) return;
  sleeping_ = false;
  if (mode == ForceMode2D::Impulse)
    velocity += force / std::max(mass, 0.0001f);
  else
    force_ += force;
}

void Rigidbody2D::Sleep() {
  sleeping_ = true;
  velocity = Vector2::zero();
  angularVelocity = 0;
  // Drops force gathered before the sleep so that it cannot act after waking.
  force_ = Vector2::zero();
}

void Rigidbody2D::WakeUp() {
  sleeping_ = false;
}

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
  Engine* e = Engine::current();
  auto* m = e ? e->GetModule<Physics2DModule>() : nullptr;
  return m && collider && m->IsTouching(this, collider);
}

}  // namespace gb

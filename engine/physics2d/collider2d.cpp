/*
 * Ties a collider to the physics module and answers questions about it. Construction registers it
 * and obtains its id, and destruction lets the module end its contacts. Bounds and point tests
 * build the shape from the current transform, while the touching queries read the contacts the
 * module has stored.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/core/internal/engine.h"
#include "engine/physics2d/internal/physics2d_module.h"
#include "engine/physics2d/rigidbody2d.h"

namespace gb {

GB_DEFINE_CLASS(Collider2D) {}

Collider2D::Collider2D() {
  Register();
}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset) {
  // A copy registers on its own and gets a new id; sharing one would mix up the contact keys.
  Register();
}

void Collider2D::Register() {
  if (Engine* e = Engine::current())
    if (auto* m = e->GetModule<Physics2DModule>()) m->Register(this);
}

// Looked up on every call, so moving the object under another parent takes effect at once.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Rect Collider2D::bounds() const {
  if (!gameObject()) return Rect::zero();
  return WorldShape().Bounds();
}

bool Collider2D::takesPart() const {
  Rigidbody2D* body;
  return takesPart(body);
}

bool Collider2D::takesPart(Rigidbody2D*& body) const {
  body = nullptr;
  // An id of 0 means no module registered this collider, so it could not be told apart in contact
  // keys.
  if (!alive() || !enabled() || physicsId_ == 0 || !gameObject() ||
      !gameObject()->activeInHierarchy())
    return false;
  body = attachedRigidbody();
  return !body || body->simulated;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  return takesPart() && WorldShape().Contains(point);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  Engine* e = Engine::current();
  auto* m = e ? e->GetModule<Physics2DModule>() : nullptr;
  return m && other && m->IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  Engine* e = Engine::current();
  auto* m = e ? e->GetModule<Physics2DModule>() : nullptr;
  return m && m->IsTouchingLayers(this, layerMask);
}

void Collider2D::OnDestroy() {
  if (Engine* e = Engine::current())
    if (auto* m = e->GetModule<Physics2DModule>()) m->ColliderDestroying(this);
}

}  // namespace gb

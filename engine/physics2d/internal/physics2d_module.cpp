/*
 * Steps 2D physics and reports contacts. FixedStep moves the bodies, snapshots the colliders
 * taking part, pulls fast bodies back to their first impact, finds touching pairs, corrects
 * velocities, pushes overlaps apart and then updates the contact table and runs callbacks. The
 * pairs point into the snapshot by index, so it must keep its order throughout the step. Contacts
 * are keyed by the two collider ids, smaller first, and the table persists between steps to tell
 * enter, stay and exit apart. Destroying objects or colliders removes their contacts through the
 * same delivery path.
 */
#include "engine/physics2d/internal/physics2d_module.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/internal/engine.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace gb {

namespace {
// Collision pairs alone get a physical response. Trigger and KinematicContact pairs are just
// reported, and None pairs are dropped.
enum class PairKind { None, Trigger, Collision, KinematicContact };

bool IsDynamic(const Rigidbody2D* b) {
  return b && b->bodyType == RigidbodyType2D::Dynamic;
}

// 0 stands for a body that can't be pushed, which lets the solver treat static, kinematic and
// missing bodies alike. The floor on mass avoids a division by zero and caps the result at about
// 10000.
float InvMass(const Rigidbody2D* b) {
  return IsDynamic(b) ? 1.0f / std::max(b->mass, 0.0001f) : 0.0f;
}

// How a body moves this step, as the other side of a contact sees it.
Vector2 BodyVelocity(const Rigidbody2D* b, Vector2 stepVelocity) {
  if (!b || b->bodyType == RigidbodyType2D::Static) return Vector2::zero();
  // A kinematic body may be moved by a target position with its velocity left at zero, so its real
  // displacement per second is used.
  return IsDynamic(b) ? b->velocity : stepVelocity;
}

Vector2 Frozen(const Rigidbody2D* b, Vector2 v) {
  if (HasFlag(b->constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (HasFlag(b->constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  return v;
}

// Keeps z, and leaves the transform alone when the constraints cancel the whole move.
void MoveBody(Rigidbody2D* b, Vector2 delta) {
  delta = Frozen(b, delta);
  if (delta.x == 0 && delta.y == 0) return;
  Transform& t = b->transform();
  Vector3 p = t.position();
  t.SetPosition(Vector3(p.x + delta.x, p.y + delta.y, p.z));
}

// A cheap rejection test before the exact shape test. Edges that just meet count as touching, and
// the margin widens both axes.
bool BoundsTouch(const Rect& a, const Rect& b, float margin) {
  return a.xMin() <= b.xMax() + margin && b.xMin() <= a.xMax() + margin &&
         a.yMin() <= b.yMax() + margin && b.yMin() <= a.yMax() + margin;
}

}  // namespace

// A collider taking part in this step.
struct Physics2DModule::Live {
  Collider2D* collider;
  uint64_t id;
  Rigidbody2D* body;
  SceneObject* object;
  int layer;
  bool trigger;
  // World shape as of the snapshot. SweepContinuous shifts it along with the body, but PushOut
  // does not, so later rounds there ask the collider again.
  Shape2D shape;
  Rect bounds;
};

// A callback waiting for delivery. It holds references, not raw pointers, because an earlier
// callback may destroy either collider.
struct Physics2DModule::Event {
  enum Kind { Enter, Stay, Exit } kind;
  bool trigger;
  Key key;
  Ref<Collider2D> a, b;
  Shape2D::Manifold manifold;  // collisions: normal from a to b
  // Taken before the collision response, so callbacks see the speed at impact.
  Vector2 velocityA, velocityB;
  const SceneObject* dying = nullptr;  // objects under it get no callback
};

void Physics2DModule::Register(Collider2D* collider) {
  // Ids grow with registration and colliders_ is appended in the same order, so walking the list
  // visits ids in ascending order. FindPairs relies on this to build keys with the smaller id
  // first.
  collider->physicsId_ = nextId_++;
  colliders_.emplace_back(collider);
}

void Physics2DModule::Register(Rigidbody2D* body) {
  bodies_.emplace_back(body);
}

std::vector<Collider2D*> Physics2DModule::ActiveColliders() const {
  std::vector<Collider2D*> out;
  for (auto& r : colliders_)
    if (Collider2D* c = r.get(); c && c->takesPart()) out.push_back(c);
  return out;
}

bool Physics2DModule::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b) return false;
  // Sorting makes the argument order irrelevant: ids 7 and 3 give (3, 7). Keep the explicit type,
  // since std::minmax returns references to temporaries that auto would leave dangling.
  Key k = std::minmax(a->physicsId(), b->physicsId());
  return contacts_.count(k) > 0;
}

bool Physics2DModule::IsTouchingLayers(const Collider2D* c, int layerMask) const {
  for (auto& [key, contact] : contacts_) {
    const Collider2D* other = nullptr;
    if (contact.a.get() == c)
      other = contact.b.get();
    else if (contact.b.get() == c)
      other = contact.a.get();
    if (!other) continue;
    int layer = other->gameObject()->layer();
    // Shifting by 32 or more, or by a negative amount, is undefined, hence the range test. A mask
    // of 5 matches layers 0 and 2.
    if (layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u)) return true;
  }
  return false;
}

bool Physics2DModule::IsTouching(const Rigidbody2D* body, const Collider2D* c) const {
  for (auto& [key, contact] : contacts_) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b) continue;
    if ((a == c && b->attachedRigidbody() == body) || (b == c && a->attachedRigidbody() == body))
      return true;
  }
  return false;
}

std::vector<Physics2DModule::Live> Physics2DModule::Snapshot() {
  // Null references go first, so the loop below can use each pointer without a check.
  std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
  std::vector<Live> live;
  for (auto& r : colliders_) {
    Collider2D* c = r.get();
    Rigidbody2D* body;
    // takesPart also hands back the attached body, which saves a second walk up the parents.
    if (!c->takesPart(body)) continue;
    Live l{c,
           c->physicsId(),
           body,
           c->gameObject(),
           c->gameObject()->layer(),
           c->isTrigger,
           c->WorldShape(),
           {}};
    l.bounds = l.shape.Bounds();
    live.push_back(l);
  }
  return live;
}

void Physics2DModule::Integrate(float dt) {
  std::erase_if(bodies_, [](const Ref<Rigidbody2D>& r) { return !r; });
  Vector2 gravity = Physics2D::gravity;
  // Snapshot: game code cannot run here, but keep the loop independent of the list anyway.
  std::vector<Rigidbody2D*> bodies;
  for (auto& r : bodies_) bodies.push_back(r.get());
  for (Rigidbody2D* b : bodies) {
    SceneObject* o = b->gameObject();
    if (!o || !o->activeInHierarchy() || !b->simulated) continue;
    // Cleared before the early exits below, so a static or sleeping body doesn't show the velocity
    // of an earlier step to its contacts.
    b->stepVelocity_ = Vector2::zero();
    if (b->bodyType == RigidbodyType2D::Static) {
      // Forces and move requests made while static are discarded, so they don't take effect if the
      // body type changes later.
      b->force_ = Vector2::zero();
      b->hasMovePosition_ = b->hasMoveRotation_ = false;
      continue;
    }
    // Setting a velocity on a sleeping body wakes it here.
    if (b->sleeping_ && (b->velocity != Vector2::zero() || b->angularVelocity != 0))
      b->sleeping_ = false;
    if (b->sleeping_) continue;

    bool dynamic = b->bodyType == RigidbodyType2D::Dynamic;
    bool freezeRotation = b->freezeRotation();
    if (dynamic) {
      // Semi-implicit Euler; drag damps as v /= 1 + dt * drag.
      Vector2 v = b->velocity + dt * (gravity * b->gravityScale + b->force_ * InvMass(b));
      // Dividing by 1 + dt * drag slows the body without reversing it, however large a positive
      // drag is: dt 0.5 and drag 2 halve the velocity.
      v = v * (1.0f / (1.0f + dt * b->drag));
      b->velocity = Frozen(b, v);
      float w = b->angularVelocity * (1.0f / (1.0f + dt * b->angularDrag));
      b->angularVelocity = freezeRotation ? 0.0f : w;
    }
    Transform& t = b->transform();
    Vector3 p0 = t.position();
    // Recorded before the move, because SweepContinuous measures the path of the step from here.
    b->stepStart_ = Vector2(p0);
    // A requested position takes the place of velocity for this step. The line after next applies
    // the position constraints to velocity-driven motion.
    Vector2 target = b->hasMovePosition_ ? b->movePosition_ : Vector2(p0) + dt * b->velocity;
    if (!b->hasMovePosition_) target = Vector2(p0) + Frozen(b, target - Vector2(p0));
    if (target.x != p0.x || target.y != p0.y) t.SetPosition(Vector3(target.x, target.y, p0.z));
    // Derived from the actual displacement, so a kinematic body sent 1 unit away in a step of 0.02
    // s counts as moving at 50 units per second. A step of zero length gives zero instead of
    // dividing by it.
    b->stepVelocity_ = dt > 0 ? (target - Vector2(p0)) / dt : Vector2::zero();

    // A requested rotation wins over angular velocity in the same way.
    if (b->hasMoveRotation_) {
      b->SetRotation(b->moveRotation_);
    } else if (!freezeRotation && b->angularVelocity != 0) {
      Vector3 e = t.eulerAngles();
      t.SetEulerAngles(Vector3(e.x, e.y, e.z + dt * b->angularVelocity));
    }
    // Forces and move requests last for one step and must be issued again for the next.
    b->force_ = Vector2::zero();
    b->hasMovePosition_ = b->hasMoveRotation_ = false;
  }
}

// A touching pair. a and b are indices into the live list, valid while that list is neither
// reordered nor resized.
struct Physics2DModule::Found {
  Key key;
  std::size_t a, b;
  PairKind kind;
  Shape2D::Manifold manifold;
  Vector2 velocityA, velocityB;
};

// Callbacks come last, so no game code runs from here while the earlier stages hold raw pointers.
// The sweep must precede FindPairs, which works on the shapes it corrects, and velocities are
// solved before PushOut changes positions.
void Physics2DModule::FixedStep(float dt) {
  Integrate(dt);
  std::vector<Live> live = Snapshot();
  SweepContinuous(live);
  std::vector<Found> found = FindPairs(live);
  SolveVelocities(live, found);
  PushOut(live, found);
  UpdateContacts(live, found);
}

namespace {
// Works on a copy. The centre and the vertices are both in world space, so both have to move.
Shape2D Shifted(Shape2D s, Vector2 d) {
  s.center = s.center + d;
  for (int i = 0; i < s.count; ++i) s.vertices[i] = s.vertices[i] + d;
  return s;
}
}  // namespace

// Continuous bodies go back along their step to just before the first solid collider that the
// step would have run into, so the step reports that impact only (not what lies behind it).
// Other bodies are taken where their own step left them.
void Physics2DModule::SweepContinuous(std::vector<Live>& live) {
  for (std::size_t i = 0; i < live.size(); ++i) {
    Rigidbody2D* body = live[i].body;
    if (!IsDynamic(body) || live[i].trigger ||
        body->collisionDetectionMode != CollisionDetectionMode2D::Continuous)
      continue;
    // This also skips sleeping bodies, whose stepStart_ was not refreshed and may be out of date.
    if (body->stepVelocity_ == Vector2::zero()) continue;  // it did not move this step
    Vector2 end = Vector2(body->transform().position());
    // Reads the current position, so if the body has several colliders, later passes work on the
    // step as already shortened.
    Vector2 move = end - body->stepStart_;
    float length = move.magnitude();
    if (length == 0) continue;
    // The body's solid colliders and every solid collider it could strike.
    std::vector<std::size_t> own, others;
    for (std::size_t j = 0; j < live.size(); ++j)
      if (!live[j].trigger) (live[j].body == body ? own : others).push_back(j);
    // The colliders struck at fraction f of the step (0 = its start), minus those touched
    // already at its start.
    auto struck = [&](float f, const std::vector<std::size_t>& among) {
      std::vector<std::size_t> hit;
      // The shapes sit at the end of the step, so the offset is negative: f = 1 means no shift, f
      // = 0.25 goes back three quarters of the move and f = 0 the whole way.
      Vector2 back = move * (f - 1);
      for (std::size_t j : among)
        for (std::size_t k : own) {
          if (Physics2D::GetIgnoreLayerCollision(live[k].layer, live[j].layer)) continue;
          if (Shape2D::Collide(Shifted(live[k].shape, back), live[j].shape, 0, false).touching) {
            hit.push_back(j);
            break;
          }
        }
      return hit;
    };
    std::vector<std::size_t> atStart = struck(0, others);
    // What the body touches at the start, such as the floor it slides along, would otherwise count
    // as an impact at once and pin it in place.
    std::erase_if(others, [&](std::size_t j) {
      return std::find(atStart.begin(), atStart.end(), j) != atStart.end();
    });
    if (others.empty()) continue;
    // Samples no farther apart than half the body's smallest extent, then halving.
    float extent = 1e9f;
    for (std::size_t k : own)
      extent = std::min({extent, live[k].bounds.width, live[k].bounds.height});
    // A step of 2 units with a smallest extent of 0.5 gives 2 / 0.25 = 8 samples, 0.25 apart. The
    // lower limit keeps a flat shape from causing a division by zero.
    int samples = std::max(1, static_cast<int>(std::ceil(length / std::max(extent * 0.5f, 1e-4f))));
    // lo is the last fraction known to be clear. hi is the first one found to strike, and stays
    // negative if none does.
    float lo = 0, hi = -1;
    for (int n = 1; n <= samples; ++n) {
      float f = static_cast<float>(n) / samples;
      if (!struck(f, others).empty()) {
        hi = f;
        break;
      }
      lo = f;
    }
    if (hi < 0) continue;
    // Halves the interval while lo stays clear and hi stays struck. It ends at a quarter of the
    // contact offset, so the gap left is small enough for FindPairs to still see the contact.
    while ((hi - lo) * length > kContactOffset * 0.25f) {
      float mid = (lo + hi) * 0.5f;
      (struck(mid, others).empty() ? lo : hi) = mid;
    }
    Vector2 back = move * (lo - 1);
    MoveBody(body, back);
    for (std::size_t k : own) {
      // FindPairs reads these stored shapes, not the transform, so they have to follow the body
      // back.
      live[k].shape = Shifted(live[k].shape, back);
      live[k].bounds = live[k].shape.Bounds();
    }
  }
}

// Every pair of colliders that touches now and takes part in triggers, collisions or kinematic
// contacts, with its manifold and the bodies' velocities before the response.
std::vector<Physics2DModule::Found> Physics2DModule::FindPairs(const std::vector<Live>& live) {
  std::vector<Found> found;
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Live& a = live[i];
    // Starting after i visits each pair once and puts the smaller id first, as the contact keys
    // need.
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      const Live& b = live[j];
      // Colliders of one body never meet each other; without bodies, the same goes for colliders
      // on one object.
      if (a.body ? a.body == b.body : (!b.body && a.object == b.object)) continue;
      if (Physics2D::GetIgnoreLayerCollision(a.layer, b.layer)) continue;
      PairKind kind = PairKind::None;
      // The trigger test comes first, so a trigger pair is reported whatever its bodies are, even
      // with none at all.
      if (a.trigger || b.trigger) {
        kind = PairKind::Trigger;
      } else if (IsDynamic(a.body) || IsDynamic(b.body)) {
        kind = PairKind::Collision;
      } else {
        auto full = [](const Rigidbody2D* r) {
          return r && r->bodyType == RigidbodyType2D::Kinematic && r->useFullKinematicContacts;
        };
        // Without a dynamic body, a pair counts if at least one side is kinematic and has asked
        // for full contacts.
        if (full(a.body) || full(b.body)) kind = PairKind::KinematicContact;
      }
      // Triggers need a real overlap; bodies stay in contact while they touch.
      float margin = kind == PairKind::Trigger ? 0.0f : kContactOffset;
      if (kind == PairKind::None || !BoundsTouch(a.bounds, b.bounds, margin)) continue;
      Shape2D::Manifold m = Shape2D::Collide(a.shape, b.shape, margin, kind != PairKind::Trigger);
      if (!m.touching) continue;
      Vector2 va = a.body ? BodyVelocity(a.body, a.body->stepVelocity_) : Vector2::zero();
      Vector2 vb = b.body ? BodyVelocity(b.body, b.body->stepVelocity_) : Vector2::zero();
      found.push_back({{a.id, b.id}, i, j, kind, m, va, vb});
    }
  }
  return found;
}

// Collision response, one velocity pass: no bounce, Coulomb friction.
void Physics2DModule::SolveVelocities(const std::vector<Live>& live,
                                      const std::vector<Found>& found) {
  for (const Found& f : found) {
    if (f.kind != PairKind::Collision) continue;
    Rigidbody2D* ba = live[f.a].body;
    Rigidbody2D* bb = live[f.b].body;
    float ia = InvMass(ba), ib = InvMass(bb);
    if (ia + ib == 0) continue;
    Vector2 n = f.manifold.normal;
    // Read afresh instead of taken from the pair, because an earlier pair in this loop may have
    // changed the velocity of a shared body.
    Vector2 va = ba ? BodyVelocity(ba, ba->stepVelocity_) : Vector2::zero();
    Vector2 vb = bb ? BodyVelocity(bb, bb->stepVelocity_) : Vector2::zero();
    float vn = Vector2::Dot(vb - va, n);
    // The normal points from a to b, so a value of zero or more means the two are resting or
    // parting and need no impulse.
    if (vn >= 0) continue;
    // The impulse that brings the closing speed to zero. A static a and a b of mass 2 closing at 4
    // give j = 4 / 0.5 = 8, which changes b by 8 * 0.5 = 4.
    float j = -vn / (ia + ib);
    if (ia > 0) va = va - n * (j * ia);
    if (ib > 0) vb = vb + n * (j * ib);
    Vector2 rel = vb - va;
    Vector2 tangent = rel - n * Vector2::Dot(rel, n);
    float vt = tangent.magnitude();
    if (vt > 0) {
      tangent = tangent / vt;
      // Both values are negative, so the larger is the weaker: friction is either just enough to
      // stop the sliding or limited by the normal impulse, and never reverses it.
      float jt = std::max(-vt / (ia + ib), -kFriction * j);
      if (ia > 0) va = va - tangent * (jt * ia);
      if (ib > 0) vb = vb + tangent * (jt * ib);
    }
    if (ia > 0) {
      // The impulse may point along a locked axis, so the constraints are applied again before the
      // velocity is stored.
      ba->velocity = Frozen(ba, va);
      ba->sleeping_ = false;
    }
    if (ib > 0) {
      bb->velocity = Frozen(bb, vb);
      bb->sleeping_ = false;
    }
  }
}

// Rounds of push-out that move dynamic bodies apart by their depth, shared by the inverse masses.
void Physics2DModule::PushOut(const std::vector<Live>& live, const std::vector<Found>& found) {
  // Separating one pair can press a body into another, so the pairs are revisited until a round
  // moves nothing or the rounds run out.
  for (int iter = 0; iter < kPositionIterations; ++iter) {
    bool moved = false;
    for (const Found& f : found) {
      if (f.kind != PairKind::Collision) continue;
      Rigidbody2D* ba = live[f.a].body;
      Rigidbody2D* bb = live[f.b].body;
      float ia = InvMass(ba), ib = InvMass(bb);
      if (ia + ib == 0) continue;
      // The stored manifold still fits in the first round. Later rounds rebuild the shapes from
      // the transforms, which the pushes have changed.
      Shape2D::Manifold m =
          iter == 0 ? f.manifold
                    : Shape2D::Collide(live[f.a].collider->WorldShape(),
                                       live[f.b].collider->WorldShape(), kContactOffset, true);
      // A pair can touch within the contact margin without overlapping; it stays in contact but
      // needs no push.
      if (!m.touching || m.depth <= 0) continue;
      Vector2 push = m.normal * m.depth;
      // The lighter body moves further. With masses 1 and 3 and a depth of 0.4, a backs off 0.3
      // and b moves 0.1.
      if (ia > 0) MoveBody(ba, push * (-ia / (ia + ib)));
      if (ib > 0) MoveBody(bb, push * (ib / (ia + ib)));
      moved = true;
    }
    if (!moved) break;
  }
}

// The new contact table, then the callbacks: exits first, then enters and stays.
void Physics2DModule::UpdateContacts(const std::vector<Live>& live,
                                     const std::vector<Found>& found) {
  std::map<Key, Contact> next;
  for (const Found& f : found) {
    bool trigger = f.kind == PairKind::Trigger;
    // The announced flag carries over just when the pair keeps its kind. A collider switched to or
    // from a trigger starts a new contact.
    auto old = contacts_.find(f.key);
    bool announced =
        old != contacts_.end() && old->second.trigger == trigger && old->second.announced;
    next[f.key] = {live[f.a].collider, live[f.b].collider, trigger, announced};
  }
  std::vector<Event> events;
  for (auto& [key, old] : contacts_) {
    auto it = next.find(key);
    // An exit is sent only if the enter went out before, so callbacks come in matching pairs. A
    // change of kind ends the old contact and begins the new one in the same step.
    if ((it == next.end() || it->second.trigger != old.trigger) && old.announced)
      events.push_back({Event::Exit, old.trigger, key, old.a, old.b, {}, {}, {}, nullptr});
  }
  for (const Found& f : found) {
    auto old = contacts_.find(f.key);
    bool trigger = f.kind == PairKind::Trigger;
    bool stays = old != contacts_.end() && old->second.trigger == trigger && old->second.announced;
    events.push_back({stays ? Event::Stay : Event::Enter, trigger, f.key, live[f.a].collider,
                      live[f.b].collider, f.manifold, f.velocityA, f.velocityB, nullptr});
  }
  // The new table is in place before any callback, so touching queries made there see this step
  // and removals act on current contacts. The events are held separately, so callbacks may alter
  // the table during the loop.
  contacts_ = std::move(next);
  for (const Event& e : events) Deliver(e);
}

void Physics2DModule::Deliver(const Event& e) {
  Engine* engine = Engine::current();
  if (!engine || !e.a || !e.b) return;
  if (e.kind != Event::Exit) {
    // A callback before this one may have ended the contact (destroyed an object).
    auto it = contacts_.find(e.key);
    if (it == contacts_.end() || it->second.trigger != e.trigger) return;
    // From here on its end is reported, even from inside these callbacks.
    it->second.announced = true;
  }
  for (int side = 0; side < 2; ++side) {
    Collider2D* self = side == 0 ? e.a.get() : e.b.get();
    Collider2D* other = side == 0 ? e.b.get() : e.a.get();
    // Checked again for the second side, because callbacks on the first may have destroyed a
    // collider.
    if (!self || !other) return;
    Rigidbody2D* body = self->attachedRigidbody();
    std::vector<Ref<SceneObject>> receivers{self->gameObject()};
    // A collider on a child object reports to that object and to the one holding the body. If they
    // are the same, it is told once.
    if (body && body->gameObject() != self->gameObject())
      receivers.emplace_back(body->gameObject());

    Collision2D collision;
    if (!e.trigger) {
      Rigidbody2D* otherBody = other->attachedRigidbody();
      collision.collider = other;
      collision.otherCollider = self;
      collision.rigidbody = otherBody;
      collision.otherRigidbody = body;
      SceneObject* go = otherBody ? otherBody->gameObject() : other->gameObject();
      collision.gameObject = go;
      collision.transform = &go->transform();
      if (e.kind != Event::Exit) {
        // Normals point towards the receiver.
        Vector2 n = side == 0 ? -e.manifold.normal : e.manifold.normal;
        for (int i = 0; i < e.manifold.pointCount; ++i)
          collision.contacts.push_back(
              {e.manifold.points[i], n, e.manifold.separations[i], other, self});
        // Other minus own: if a rests and b moves at (0, -3), a is given (0, -3) and b is given
        // (0, 3).
        collision.relativeVelocity =
            side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
      }
    }

    for (auto& ro : receivers) {
      SceneObject* o = ro.get();
      if (!o || !o->activeInHierarchy()) continue;
      if (e.dying && o->IsChildOf(e.dying)) continue;
      // Copied as references because a callback may add or destroy components while this list is
      // being walked.
      std::vector<Ref<Component>> components;
      for (int i = 0; i < o->componentCount(); ++i) components.emplace_back(o->GetComponentAt(i));
      for (auto& rc : components) {
        Component* c = rc.get();
        if (!c) continue;
        // Repeated before each call, since the previous component may have destroyed one of the
        // colliders. The argument is then fetched anew for the same reason.
        if (!e.a || !e.b) return;
        Collider2D* arg = side == 0 ? e.b.get() : e.a.get();
        switch (e.kind) {
          case Event::Enter:
            if (e.trigger)
              engine->Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(arg); });
            else
              engine->Guard(c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(&collision); });
            break;
          case Event::Stay:
            if (e.trigger)
              engine->Guard(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(arg); });
            else
              engine->Guard(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(&collision); });
            break;
          case Event::Exit:
            if (e.trigger)
              engine->Guard(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(arg); });
            else
              engine->Guard(c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(&collision); });
            break;
        }
      }
    }
  }
}

// Erases every contact before delivering any exit, so callbacks find them gone and a destruction
// started inside one can't report the same exit twice. Contacts never announced vanish silently.
void Physics2DModule::RemoveContacts(const std::vector<Key>& keys, const SceneObject* dying) {
  std::vector<Event> events;
  for (const Key& k : keys) {
    auto it = contacts_.find(k);
    if (it == contacts_.end()) continue;
    if (it->second.announced)
      events.push_back(
          {Event::Exit, it->second.trigger, k, it->second.a, it->second.b, {}, {}, {}, dying});
    contacts_.erase(it);
  }
  for (const Event& e : events) Deliver(e);
}

void Physics2DModule::OnObjectDestroying(SceneObject& object) {
  // Keys are gathered first because RemoveContacts erases from the map being walked here.
  std::vector<Key> keys;
  for (auto& [key, contact] : contacts_) {
    Collider2D* a = contact.a.get();
    Collider2D* b = contact.b.get();
    if (!a || !b || a->gameObject()->IsChildOf(&object) || b->gameObject()->IsChildOf(&object))
      keys.push_back(key);
  }
  // Passing the object keeps exit callbacks away from the hierarchy being destroyed, while the
  // other side still hears of it.
  if (!keys.empty()) RemoveContacts(keys, &object);
}

void Physics2DModule::ColliderDestroying(Collider2D* collider) {
  std::vector<Key> keys;
  for (auto& [key, contact] : contacts_)
    if (contact.a.get() == collider || contact.b.get() == collider || !contact.a || !contact.b)
      keys.push_back(key);
  // No dying object is named here, as the collider may go while its object lives on and its other
  // components should still get the exit.
  if (!keys.empty()) RemoveContacts(keys, nullptr);
}

}  // namespace gb

#include "engine/physics3d/internal/physics3d_module.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/internal/engine.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"

namespace gb {

namespace {

btVector3 Bt(Vector3 v) {
  return {v.x, v.y, v.z};
}
btQuaternion Bt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
Vector3 Gb(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// A contact normal as an exact unit vector: Bullet's own normalisation is approximate (a
// normal straight up can come out as (0, 0.99999994, 0)), so it is done again in double.
Vector3 UnitNormal(const btVector3& v) {
  const double x = v.x(), y = v.y(), z = v.z();
  const double length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0)) return Gb(v);
  return {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}
Quaternion Gb(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
bool Same(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

enum class Motion { Static, Kinematic, Dynamic };

// What one solver object stands for; its user pointer.
struct Proxy {
  Motion motion = Motion::Static;
  bool trigger = false;
  uint64_t body = 0;                    // the body's id; 0 for a collider without one
  const SceneObject* object = nullptr;  // the collider's object (colliders without a body)
  // The colliders it is made of: one, or a compound body's parts in child order.
  std::vector<Ref<Collider>> parts;

  Collider* PartAt(int index) const {
    if (parts.size() == 1) return parts[0].get();
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index].get() : nullptr;
  }
};

// Which pairs the solver looks at: triggers with everything, collisions where a side is
// dynamic; never two parts of one body, nor two colliders of one object without a body.
bool Pairs(const Proxy& a, const Proxy& b) {
  if (a.body != 0 ? a.body == b.body : (b.body == 0 && a.object == b.object)) return false;
  if (a.trigger || b.trigger) return true;
  return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

const Proxy& ProxyOf(const btCollisionObject* o) {
  return *static_cast<const Proxy*>(o->getUserPointer());
}

struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return Pairs(ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                 ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
  }
};

// Two objects that stand still (a trigger among colliders without bodies) are still looked at.
class Dispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return Pairs(ProxyOf(a), ProxyOf(b));
  }
};

// The smallest half size of a shape: how far it may move in a step before it could pass
// through something as thin.
float Thinness(const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::Box)
    return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
  return s.radius;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
  using Kind = ColliderShape::Kind;
  switch (s.kind) {
    case Kind::Box: {
      // A unit box scaled to size, so that a box that grows or shrinks keeps its solver shape.
      auto box = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
      // The margin is inside the half extents; small, so only the very edges are rounded.
      box->setMargin(std::min(Physics3DModule::kBoxMargin, 0.5f * Thinness(s)));
      box->setLocalScaling(Bt(s.halfExtents));
      return box;
    }
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(s.radius);
    case Kind::Capsule:
      return std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2 * s.radius));
    case Kind::None:
      break;
  }
  return nullptr;
}

// Gives a solver shape of the same kind its new size in place where it can (boxes, balls), so
// the object keeps its contacts; false when it must be made again.
bool Resize(btCollisionShape& shape, const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::Box) {
    auto& box = static_cast<btBoxShape&>(shape);
    if (box.getMargin() > 0.5f * Thinness(s)) return false;
    box.setLocalScaling(Bt(s.halfExtents));
    return true;
  }
  if (s.kind == ColliderShape::Kind::Sphere) {
    static_cast<btSphereShape&>(shape).setUnscaledRadius(s.radius);
    return true;
  }
  return false;
}

bool ShapeUsable(const ColliderShape& s) {
  auto ok = [](float v) { return std::isfinite(v) && v > 1e-6f; };
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return ok(s.halfExtents.x) && ok(s.halfExtents.y) && ok(s.halfExtents.z);
    case ColliderShape::Kind::Sphere:
      return ok(s.radius);
    case ColliderShape::Kind::Capsule:
      return ok(s.radius) && std::isfinite(s.height);
    case ColliderShape::Kind::None:
      break;
  }
  return false;
}

Motion MotionOf(const Rigidbody* b) {
  if (!b) return Motion::Static;
  return b->isKinematic ? Motion::Kinematic : Motion::Dynamic;
}

// The solver's damping d for a per-second drag: (1 - d)^dt = 1 / (1 + drag dt).
float Damping(float drag, float dt) {
  if (!(drag > 0) || !(dt > 0)) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

btVector3 Axes(bool x, bool y, bool z) {
  return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
}

}  // namespace

// A collider standing alone in the solver: one without a body, or a trigger.
struct Standalone {
  Ref<Collider> collider;
  ColliderShape shape;
  Vector3 position;
  Quaternion rotation;
  Proxy proxy;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;
  bool seen = false;
};

// A body: the colliders that make up its shape, its solver body, its last known pose.
struct Body {
  struct Part {
    Ref<Collider> collider;
    ColliderShape shape;
    Vector3 position;  // in the body's frame (its object's position and rotation)
    Quaternion rotation;
    friend bool operator==(const Part& a, const Part& b) {
      return a.collider.get() == b.collider.get() && a.shape == b.shape &&
             a.position == b.position && Same(a.rotation, b.rotation);
    }
  };
  Ref<Rigidbody> body;
  std::vector<Part> parts;  // this step's
  // What the solver body was built from.
  std::vector<Part> built;
  Motion builtMotion = Motion::Static;
  Vector3 com;  // in the body's frame
  Proxy proxy;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;  // null: the one part's shape directly
  std::unique_ptr<btRigidBody> rb;
  bool inWorld = false;
  float mass = 0;
  // The pose the transform had after the last step (a different one now is a teleport).
  bool known = false;
  Vector3 lastPosition;
  Quaternion lastRotation;
  Vector3 velocityBefore;  // at the start of this step, for the collisions' relative velocity
  std::optional<Vector3> movedTo;
  std::optional<Quaternion> turnedTo;
  bool seen = false;
};

struct Physics3DModule::World {
  // A ball against a box: Bullet's own algorithm for the pair, which takes the box's point
  // nearest the ball's centre, so a ball on an upright box's top gets the normal (0, 1, 0)
  // exactly. (The default convex-convex path leaves errors of about 1e-7 in it.)
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  std::map<uint64_t, Standalone> standalone;  // by collider id
  std::map<uint64_t, Body> bodies;            // by body id
  int built = 0;                              // solver bodies made so far

  World() {
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, 0, 0));  // each body has its own
  }
  ~World() {
    for (auto& [id, s] : standalone)
      if (s.object) world.removeCollisionObject(s.object.get());
    for (auto& [id, b] : bodies)
      if (b.inWorld) world.removeRigidBody(b.rb.get());
  }

  void Sync(Physics3DModule& m, float dt);
  void SyncStandalone(Collider* c, Rigidbody* body);
  void SyncBody(Body& b, Rigidbody* rb, float dt);
  void Rebuild(Body& b, Rigidbody* rb);
  static Vector3 CentreOfMass(const Body& b, const Rigidbody& rb);
  void MoveWithoutShape(Body& b, Rigidbody* rb, float dt);
  void WriteBack();
  std::vector<Found> Gather() const;
};

void Physics3DModule::World::Sync(Physics3DModule& m, float dt) {
  for (auto& [id, s] : standalone) s.seen = false;
  for (auto& [id, b] : bodies) {
    b.seen = false;
    b.parts.clear();
  }
  for (Rigidbody* rb : m.bodies_.Snapshot()) {
    Body& b = bodies[rb->physicsId_];
    b.body = rb;
    b.seen = true;
  }
  std::vector<Collider*> colliders = m.colliders_.Snapshot();
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->physicsId() < b->physicsId(); });
  for (Collider* c : colliders) {
    ColliderShape shape = c->WorldShape();
    if (!ShapeUsable(shape)) continue;
    Rigidbody* rb = c->attachedRigidbody();
    auto body = rb ? bodies.find(rb->physicsId_) : bodies.end();
    if (body == bodies.end() || !body->second.seen) rb = nullptr;  // a body that takes no part
    if (rb && !c->isTrigger) {
      Body::Part part{c, shape, {}, {}};
      c->PoseInBody(*rb, part.position, part.rotation);
      body->second.parts.push_back(std::move(part));
    } else {
      SyncStandalone(c, rb);
    }
  }
  for (auto it = standalone.begin(); it != standalone.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    world.removeCollisionObject(it->second.object.get());
    it = standalone.erase(it);
  }
  for (auto it = bodies.begin(); it != bodies.end();) {
    Body& b = it->second;
    if (!b.seen) {
      if (b.inWorld) world.removeRigidBody(b.rb.get());
      it = bodies.erase(it);
      continue;
    }
    SyncBody(b, b.body.get(), dt);
    ++it;
  }
}

void Physics3DModule::World::SyncStandalone(Collider* c, Rigidbody* body) {
  Standalone& s = standalone[c->physicsId()];
  s.seen = true;
  ColliderShape shape = c->WorldShape();
  Vector3 position = c->worldCenter();
  Quaternion rotation = c->transform().rotation().normalized();
  Motion motion = MotionOf(body);
  uint64_t bodyId = body ? body->physicsId_ : 0;
  bool fresh = !s.object;
  bool reshaped = fresh || !(s.shape == shape);
  bool remade = reshaped && (fresh || s.shape.kind != shape.kind || !Resize(*s.btShape, shape));
  // A different kind of object pairs differently: it goes out and in again.
  bool rekinded = remade || s.proxy.motion != motion || s.proxy.trigger != c->isTrigger ||
                  s.proxy.body != bodyId;
  if (!fresh && rekinded) world.removeCollisionObject(s.object.get());
  s.shape = shape;
  if (remade) {
    s.btShape = MakeShape(shape);
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.btShape.get());
  }
  if (rekinded) {
    s.collider = c;
    s.proxy.motion = motion;
    s.proxy.trigger = c->isTrigger;
    s.proxy.body = bodyId;
    s.proxy.object = c->gameObject();
    s.proxy.parts = {Ref<Collider>(c)};
    int flags = motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                         : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    s.object->setFriction(std::sqrt(kFriction));
    s.object->setRestitution(0);
    s.object->setUserPointer(&s.proxy);
    s.object->forceActivationState(DISABLE_DEACTIVATION);
  }
  if (reshaped || !(s.position == position) || !Same(s.rotation, rotation)) {
    s.position = position;
    s.rotation = rotation;
    btTransform t(Bt(rotation), Bt(position));
    s.object->setWorldTransform(t);
    s.object->setInterpolationWorldTransform(t);
  }
  if (rekinded) world.addCollisionObject(s.object.get());
}

// The body's centre of mass: set, or the volume-weighted middle of this step's parts.
Vector3 Physics3DModule::World::CentreOfMass(const Body& b, const Rigidbody& rb) {
  if (rb.centerOfMass_) return *rb.centerOfMass_;
  Vector3 sum;
  float total = 0;
  for (const Body::Part& p : b.parts) {
    float v = p.shape.Volume();
    sum += v * p.position;
    total += v;
  }
  return total > 0 ? sum / total : Vector3::zero();
}

void Physics3DModule::World::Rebuild(Body& b, Rigidbody* rb) {
  if (b.inWorld) world.removeRigidBody(b.rb.get());
  b.inWorld = false;
  b.shapes.clear();
  b.compound.reset();
  b.com = CentreOfMass(b, *rb);
  ++built;
  // The explicit centre of mass, or the parts' volume-weighted middle.
  btCollisionShape* shape = nullptr;
  for (const Body::Part& p : b.parts) b.shapes.push_back(MakeShape(p.shape));
  bool direct = b.parts.size() == 1 && b.parts[0].position == b.com &&
                Same(b.parts[0].rotation, Quaternion::identity());
  if (direct) {
    shape = b.shapes[0].get();
  } else {
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
    for (std::size_t i = 0; i < b.parts.size(); ++i)
      b.compound->addChildShape(
          btTransform(Bt(b.parts[i].rotation), Bt(b.parts[i].position - b.com)), b.shapes[i].get());
    shape = b.compound.get();
  }
  // Inertia: each part's own about its centre, moved to the centre of mass (parallel axes),
  // the mass shared by volume.
  Motion motion = MotionOf(rb);
  float mass = motion == Motion::Dynamic ? std::max(rb->mass, 1e-7f) : 0.0f;
  float volume = 0;
  for (const Body::Part& p : b.parts) volume += p.shape.Volume();
  btVector3 inertia(0, 0, 0);
  if (mass > 0 && volume > 0) {
    for (std::size_t i = 0; i < b.parts.size(); ++i) {
      float m = mass * b.parts[i].shape.Volume() / volume;
      btVector3 own;
      b.shapes[i]->calculateLocalInertia(m, own);
      Vector3 d = b.parts[i].position - b.com;
      inertia +=
          own + m * btVector3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    }
  }
  b.mass = mass;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_friction = std::sqrt(kFriction);
  info.m_restitution = 0;
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserPointer(&b.proxy);
  b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (motion == Motion::Kinematic)
    b.rb->setCollisionFlags(b.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  // Bodies never fall asleep by themselves: a block that sinks under a resting figure takes
  // it along.
  b.rb->forceActivationState(DISABLE_DEACTIVATION);
  float thin = 1e9f;
  for (const Body::Part& p : b.parts) thin = std::min(thin, Thinness(p.shape));
  if (motion == Motion::Dynamic) {
    // A fast thin body is swept, so it does not pass through a ledge between two steps.
    b.rb->setCcdMotionThreshold(thin);
    b.rb->setCcdSweptSphereRadius(0.8f * thin);
  }
  b.proxy.motion = motion;
  b.proxy.trigger = false;
  b.proxy.body = rb->physicsId_;
  b.proxy.object = rb->gameObject();
  b.proxy.parts.clear();
  for (const Body::Part& p : b.parts) b.proxy.parts.push_back(p.collider);
  b.known = false;
}

void Physics3DModule::World::SyncBody(Body& b, Rigidbody* rb, float dt) {
  b.movedTo = rb->movePosition_;
  b.turnedTo = rb->moveRotation_;
  rb->movePosition_.reset();
  rb->moveRotation_.reset();
  b.velocityBefore = rb->isKinematic ? Vector3::zero() : rb->velocity;
  if (b.parts.empty()) {
    // No shape: the module moves it without the solver.
    if (b.inWorld) world.removeRigidBody(b.rb.get());
    b.inWorld = false;
    b.rb.reset();
    b.built.clear();
    b.proxy.parts.clear();
    return;
  }
  Vector3 force = rb->force_;
  rb->force_ = Vector3::zero();
  Motion motion = MotionOf(rb);
  if (!b.rb || !(b.parts == b.built) || b.builtMotion != motion || b.com != CentreOfMass(b, *rb) ||
      (motion == Motion::Dynamic && b.mass != std::max(rb->mass, 1e-7f))) {
    Rebuild(b, rb);
    b.built = b.parts;
    b.builtMotion = motion;
  }

  Transform& t = rb->transform();
  Vector3 position = t.position();
  Quaternion rotation = t.rotation().normalized();
  bool teleported = !b.known || !(position == b.lastPosition) || !Same(rotation, b.lastRotation);
  btRigidBody& body = *b.rb;
  auto poseAt = [&b](Vector3 p, Quaternion q) { return btTransform(Bt(q), Bt(p + q * b.com)); };
  if (motion == Motion::Kinematic) {
    btTransform now = poseAt(position, rotation);
    // From where it is to where it is moved: the solver takes the velocity from the two.
    if (teleported || b.movedTo || b.turnedTo) body.setInterpolationWorldTransform(now);
    body.setWorldTransform(b.movedTo || b.turnedTo
                               ? poseAt(b.movedTo.value_or(position), b.turnedTo.value_or(rotation))
                               : now);
  } else {
    if (b.movedTo || b.turnedTo) {
      position = b.movedTo.value_or(position);
      rotation = b.turnedTo.value_or(rotation);
      teleported = true;
    }
    if (teleported) {
      btTransform now = poseAt(position, rotation);
      body.setWorldTransform(now);
      body.setInterpolationWorldTransform(now);
    }
    btVector3 linear = Axes(HasFlag(rb->constraints, RigidbodyConstraints::FreezePositionX),
                            HasFlag(rb->constraints, RigidbodyConstraints::FreezePositionY),
                            HasFlag(rb->constraints, RigidbodyConstraints::FreezePositionZ));
    btVector3 angular = Axes(HasFlag(rb->constraints, RigidbodyConstraints::FreezeRotationX),
                             HasFlag(rb->constraints, RigidbodyConstraints::FreezeRotationY),
                             HasFlag(rb->constraints, RigidbodyConstraints::FreezeRotationZ));
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(Bt(rb->velocity) * linear);
    body.setAngularVelocity(Bt(rb->angularVelocity) * angular);
    body.setDamping(Damping(rb->drag, dt), Damping(rb->angularDrag, dt));
    body.setGravity(rb->useGravity ? Bt(Physics::gravity.get()) : btVector3(0, 0, 0));
    body.clearForces();
    if (force != Vector3::zero()) body.applyCentralForce(Bt(force) * b.mass);
  }
  if (!b.inWorld) {
    world.addRigidBody(b.rb.get());
    b.inWorld = true;
  }
}

// A body without colliders, moved as the solver would move it (semi-implicit Euler).
void Physics3DModule::World::MoveWithoutShape(Body& b, Rigidbody* rb, float dt) {
  Transform& t = rb->transform();
  Vector3 force = rb->force_;
  rb->force_ = Vector3::zero();
  Vector3 position = b.movedTo.value_or(t.position());
  Quaternion rotation = b.turnedTo.value_or(t.rotation());
  if (!rb->isKinematic) {
    auto frozen = [rb](Vector3 v, RigidbodyConstraints x, RigidbodyConstraints y,
                       RigidbodyConstraints z) {
      if (HasFlag(rb->constraints, x)) v.x = 0;
      if (HasFlag(rb->constraints, y)) v.y = 0;
      if (HasFlag(rb->constraints, z)) v.z = 0;
      return v;
    };
    Vector3 gravity = rb->useGravity ? Physics::gravity.get() : Vector3::zero();
    Vector3 v = (rb->velocity + dt * (gravity + force)) * (1 / (1 + dt * std::max(0.0f, rb->drag)));
    rb->velocity =
        frozen(v, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
               RigidbodyConstraints::FreezePositionZ);
    Vector3 w = rb->angularVelocity * (1 / (1 + dt * std::max(0.0f, rb->angularDrag)));
    rb->angularVelocity =
        frozen(w, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
               RigidbodyConstraints::FreezeRotationZ);
    position = position + dt * rb->velocity;
    float turn = rb->angularVelocity.magnitude() * dt;
    if (turn > 0)
      rotation = Quaternion::AngleAxis(turn * Mathf::Rad2Deg, rb->angularVelocity / (turn / dt)) *
                 rotation;
  }
  if (!(position == t.position())) t.SetPosition(position);
  if (!Same(rotation, t.rotation())) t.SetRotation(rotation);
  b.known = false;
}

void Physics3DModule::World::WriteBack() {
  for (auto& [id, b] : bodies) {
    Rigidbody* rb = b.body.get();
    if (!rb || !b.rb || !b.inWorld) continue;
    Transform& t = rb->transform();
    if (b.builtMotion == Motion::Dynamic) {
      const btTransform& pose = b.rb->getWorldTransform();
      Quaternion rotation = Gb(pose.getRotation());
      Vector3 position = Gb(pose.getOrigin()) - rotation * b.com;
      if (!(position == t.position())) t.SetPosition(position);
      if (!Same(rotation, t.rotation())) t.SetRotation(rotation);
      rb->velocity = Gb(b.rb->getLinearVelocity());
      rb->angularVelocity = Gb(b.rb->getAngularVelocity());
    } else if (b.movedTo || b.turnedTo) {
      if (b.movedTo) t.SetPosition(*b.movedTo);
      if (b.turnedTo) t.SetRotation(*b.turnedTo);
    }
    b.movedTo.reset();
    b.turnedTo.reset();
    b.lastPosition = t.position();
    b.lastRotation = t.rotation().normalized();
    b.known = true;
  }
}

// A pair of colliders the solver found touching (collisions) or overlapping (triggers), from
// its contact manifolds.
struct Physics3DModule::Found {
  Key key;
  Ref<Collider> a, b;  // a: the lower id
  bool trigger = false;
  struct Point {
    Vector3 onA, onB, normalOnB;  // normal: from b towards a
    float distance;
  };
  std::vector<Point> points;
  Vector3 velocityA, velocityB;
  Ref<Rigidbody> bodyA, bodyB;  // the colliders' bodies (empty: none)
};

std::vector<Physics3DModule::Found> Physics3DModule::World::Gather() const {
  std::vector<Found> out;
  auto bodyOf = [this](const Proxy& p) -> const Body* {
    auto it = p.body ? bodies.find(p.body) : bodies.end();
    return it == bodies.end() ? nullptr : &it->second;
  };
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const Proxy& p0 = ProxyOf(m->getBody0());
    const Proxy& p1 = ProxyOf(m->getBody1());
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* c0 = p0.PartAt(pt.m_index0);
      Collider* c1 = p1.PartAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger || c1->isTrigger;
      float distance = pt.getDistance();
      // Triggers need a real overlap; bodies touch within the contact offset.
      if (trigger ? !(distance < 0) : !(distance <= kContactOffset)) continue;
      bool swap = c1->physicsId() < c0->physicsId();
      Key key =
          swap ? Key{c1->physicsId(), c0->physicsId()} : Key{c0->physicsId(), c1->physicsId()};
      // The points of one manifold belong to one pair: they follow each other.
      if (out.empty() || out.back().key != key) {
        Found f;
        f.key = key;
        f.a = swap ? c1 : c0;
        f.b = swap ? c0 : c1;
        f.trigger = trigger;
        const Body* a = bodyOf(swap ? p1 : p0);
        const Body* b = bodyOf(swap ? p0 : p1);
        if (a) f.velocityA = a->velocityBefore, f.bodyA = a->body;
        if (b) f.velocityB = b->velocityBefore, f.bodyB = b->body;
        out.push_back(std::move(f));
      }
      Vector3 onA = Gb(pt.getPositionWorldOnA()), onB = Gb(pt.getPositionWorldOnB());
      Vector3 normal = UnitNormal(pt.m_normalWorldOnB);
      if (swap)
        out.back().points.push_back({onB, onA, -normal, distance});
      else
        out.back().points.push_back({onA, onB, normal, distance});
    }
  }
  // In pair order, a pair found in two manifolds once.
  std::stable_sort(out.begin(), out.end(),
                   [](const Found& x, const Found& y) { return x.key < y.key; });
  std::size_t w = 0;
  for (std::size_t r = 0; r < out.size(); ++r) {
    if (w > 0 && out[w - 1].key == out[r].key) {
      auto& points = out[w - 1].points;
      points.insert(points.end(), out[r].points.begin(), out[r].points.end());
    } else {
      if (w != r) out[w] = std::move(out[r]);
      ++w;
    }
  }
  out.resize(w);
  return out;
}

Physics3DModule::Physics3DModule() = default;
Physics3DModule::~Physics3DModule() = default;

Physics3DModule* Physics3DModule::Get() {
  Engine* e = Engine::current();
  return e ? e->GetModule<Physics3DModule>() : nullptr;
}

int Physics3DModule::bodiesBuilt() const {
  return world_ ? world_->built : 0;
}

void Physics3DModule::FixedStep(float dt) {
  // The solver is made when the first collider or body takes part.
  if (!world_) {
    if (colliders_.Snapshot().empty() && bodies_.Snapshot().empty()) return;
    world_ = std::make_unique<World>();
  }
  World& w = *world_;
  w.Sync(*this, dt);
  for (auto& [id, b] : w.bodies)
    if (!b.rb)
      if (Rigidbody* rb = b.body.get()) w.MoveWithoutShape(b, rb, dt);
  if (!w.standalone.empty() || !w.bodies.empty()) w.world.stepSimulation(dt, 0, dt);
  w.WriteBack();
  UpdateContacts(w.Gather());
}

struct Physics3DModule::Event {
  enum Kind { Enter, Stay, Exit } kind;
  bool trigger;
  Key key;
  Ref<Collider> a, b;
  const Found* found;                  // enters and stays
  const SceneObject* dying = nullptr;  // objects under it hear nothing
};

Physics3DModule::Contact* Physics3DModule::FindContact(const Key& key) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& c, const Key& k) { return c.key < k; });
  return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

// The new contact table and the callbacks, walking the old table and the pairs found (both in
// pair order) side by side: exits first, then enters and stays.
void Physics3DModule::UpdateContacts(const std::vector<Found>& found) {
  std::vector<Contact> next;
  next.reserve(found.size());
  std::vector<Event> exits, events;
  auto ended = [&exits](const Contact& old) {
    if (old.announced) exits.push_back({Event::Exit, old.trigger, old.key, old.a, old.b, nullptr});
  };
  std::size_t i = 0;
  for (const Found& f : found) {
    for (; i < contacts_.size() && contacts_[i].key < f.key; ++i) ended(contacts_[i]);
    bool announced = false;
    if (i < contacts_.size() && contacts_[i].key == f.key) {
      // Another kind of contact between the same two is an exit and a new enter.
      if (contacts_[i].trigger == f.trigger)
        announced = contacts_[i].announced;
      else
        ended(contacts_[i]);
      ++i;
    }
    next.push_back({f.key, f.a, f.b, f.trigger, announced});
    events.push_back({announced ? Event::Stay : Event::Enter, f.trigger, f.key, f.a, f.b, &f});
  }
  for (; i < contacts_.size(); ++i) ended(contacts_[i]);
  contacts_ = std::move(next);
  for (const Event& e : exits) Deliver(e);
  for (const Event& e : events) Deliver(e);
}

namespace {

// The callbacks of an enter, a stay and an exit.
struct Hooks {
  const char* triggerName;
  void (Component::*trigger)(Collider*);
  const char* collisionName;
  void (Component::*collision)(Collision*);
};
const Hooks kHooks[3] = {
    {"OnTriggerEnter", &Component::OnTriggerEnter, "OnCollisionEnter",
     &Component::OnCollisionEnter},
    {"OnTriggerStay", &Component::OnTriggerStay, "OnCollisionStay", &Component::OnCollisionStay},
    {"OnTriggerExit", &Component::OnTriggerExit, "OnCollisionExit", &Component::OnCollisionExit},
};

// Who hears a collider's contacts: every component of its object and, when its body sits on
// another object, of the body's object, disabled ones too; inactive objects, and objects under
// one being destroyed, hear nothing. The components are listed before the first call.
// (Destroyed components keep their memory until the end of the frame: `alive()` tells.)
std::vector<Component*> Receivers(Collider* self, Rigidbody* body, const SceneObject* dying) {
  std::vector<Component*> out;
  SceneObject* objects[2] = {self->gameObject(), nullptr};
  if (body && body->gameObject() != objects[0]) objects[1] = body->gameObject();
  for (SceneObject* o : objects) {
    if (!o || !o->activeInHierarchy() || (dying && o->IsChildOf(dying))) continue;
    for (int i = 0; i < o->componentCount(); ++i) out.push_back(o->GetComponentAt(i));
  }
  return out;
}

}  // namespace

void Physics3DModule::Deliver(const Event& e) {
  Engine* engine = Engine::current();
  if (!engine || !e.a || !e.b) return;
  if (e.kind != Event::Exit) {
    // A callback before this one may have ended the contact (destroyed an object).
    Contact* c = FindContact(e.key);
    if (!c || c->trigger != e.trigger) return;
    // From here on its end is reported, even from inside these callbacks.
    c->announced = true;
  }
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? e.a.get() : e.b.get();
    Collider* other = side == 0 ? e.b.get() : e.a.get();
    if (!self || !other) return;
    // The bodies as the step found them; looked up for an exit.
    Rigidbody* selfBody =
        e.found ? (side == 0 ? e.found->bodyA : e.found->bodyB).get() : self->attachedRigidbody();
    Rigidbody* otherBody =
        e.found ? (side == 0 ? e.found->bodyB : e.found->bodyA).get() : other->attachedRigidbody();
    Collision collision;
    if (!e.trigger) {
      collision.collider = other;
      collision.rigidbody = otherBody;
      SceneObject* go = otherBody ? otherBody->gameObject() : other->gameObject();
      collision.gameObject = go;
      collision.transform = &go->transform();
      if (e.found) {
        // Each side sees the point on the other's surface and the normal towards itself.
        for (const Found::Point& p : e.found->points)
          collision.contacts.push_back({side == 0 ? p.onB : p.onA,
                                        side == 0 ? p.normalOnB : -p.normalOnB, p.distance, self,
                                        other});
        collision.relativeVelocity = side == 0 ? e.found->velocityB - e.found->velocityA
                                               : e.found->velocityA - e.found->velocityB;
      }
    }
    const Hooks& hooks = kHooks[e.kind];
    for (Component* c : Receivers(self, selfBody, e.dying)) {
      if (!c->alive()) continue;
      if (!e.a || !e.b) return;
      if (e.trigger)
        engine->Guard(c, hooks.triggerName, [&] { (c->*hooks.trigger)(other); });
      else
        engine->Guard(c, hooks.collisionName, [&] { (c->*hooks.collision)(&collision); });
    }
  }
}

void Physics3DModule::EndContacts(const std::vector<Key>& keys, const SceneObject* dying) {
  std::vector<Event> events;
  for (const Key& k : keys) {
    Contact* c = FindContact(k);
    if (!c) continue;
    if (c->announced) events.push_back({Event::Exit, c->trigger, k, c->a, c->b, nullptr, dying});
    contacts_.erase(contacts_.begin() + (c - contacts_.data()));
  }
  for (const Event& e : events) Deliver(e);
}

// The pairs of the table with a collider for which `ends` holds (or one already gone).
template <class Ends>
std::vector<Physics3DModule::Key> Physics3DModule::KeysWhere(Ends ends) const {
  std::vector<Key> keys;
  for (const Contact& c : contacts_) {
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (!a || !b || ends(a) || ends(b)) keys.push_back(c.key);
  }
  return keys;
}

void Physics3DModule::OnObjectDestroying(SceneObject& object) {
  std::vector<Key> keys =
      KeysWhere([&object](const Collider* c) { return c->gameObject()->IsChildOf(&object); });
  if (!keys.empty()) EndContacts(keys, &object);
}

void Physics3DModule::ColliderDestroying(Collider* collider) {
  std::vector<Key> keys = KeysWhere([collider](const Collider* c) { return c == collider; });
  if (!keys.empty()) EndContacts(keys, nullptr);
}

}  // namespace gb

#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/internal/live_list.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace gb {

class Collider;
class Rigidbody;
class SceneObject;

// The engine's 3D physics: a rigid-body solver (Bullet, behind this module; nothing outside
// engine/physics3d/ sees it) stepped once per physics step, after FixedUpdate:
//   1. Sync: the live colliders and bodies become the solver's objects (made, reshaped, moved or
//      taken out as their components say), bodies teleported where their transforms were moved,
//      pending moves, velocities and forces handed over;
//   2. the solver's step (bodies without colliders are moved here instead);
//   3. WriteBack: the dynamic bodies' poses to their transforms, their velocities to the fields;
//   4. UpdateContacts: the touching and overlapping pairs from the solver's contact manifolds,
//      then the callbacks: exits first, then enters and stays, in collider creation order.
// Colliders and bodies join the live lists in OnEnable and leave them in OnDisable, so each
// step visits only them; the solver itself is made when the first of them takes part.
class Physics3DModule : public EngineModule {
 public:
  Physics3DModule();
  ~Physics3DModule() override;

  static Physics3DModule* Get();  // of the current engine

  // The colliders and bodies enabled on active objects (they join and leave themselves).
  LiveList<Collider>& colliders() { return colliders_; }
  LiveList<Rigidbody>& bodies() { return bodies_; }
  uint64_t NextId() { return nextId_++; }

  void FixedStep(float dt) override;
  // Solver bodies made so far (a body is made again only when its shape or kind changes).
  int bodiesBuilt() const;
  void OnObjectDestroying(SceneObject& object) override;
  // A collider component going away on its own: its contacts end now.
  void ColliderDestroying(Collider* collider);

  // Bodies count as touching while their surfaces are this close, so resting contacts do not
  // flicker; triggers need a real overlap.
  static constexpr float kContactOffset = 0.01f;
  // The friction of every contact (each object has its square root: the solver multiplies).
  static constexpr float kFriction = 0.6f;
  // The box shapes' rounded margin: a box's edges are rounded this much for the solver.
  static constexpr float kBoxMargin = 0.005f;

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // collider ids, lower first
  struct Contact {
    Key key;
    Ref<Collider> a, b;  // a was created first
    bool trigger = false;
    bool announced = false;  // its enter was reported, so its end will be
  };
  struct Found;
  struct Event;
  struct World;

  void UpdateContacts(const std::vector<Found>& found);
  Contact* FindContact(const Key& key);
  void Deliver(const Event& e);
  void EndContacts(const std::vector<Key>& keys, const SceneObject* dying);
  template <class Ends>
  std::vector<Key> KeysWhere(Ends ends) const;

  LiveList<Collider> colliders_;
  LiveList<Rigidbody> bodies_;
  uint64_t nextId_ = 1;
  std::unique_ptr<World> world_;
  std::vector<Contact> contacts_;  // by key
};

}  // namespace gb

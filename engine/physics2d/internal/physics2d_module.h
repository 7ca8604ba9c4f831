#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/shape2d.h"

namespace gb {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// The engine's 2D physics: runs once per physics step (after FixedUpdate). Each step
//   1. moves the bodies (semi-implicit Euler: Integrate),
//   2. finds the touching pairs of every collider that takes part, from the transforms as they
//      are (FindPairs),
//   3. solves the colliding bodies' velocities (no bounce, simple friction: SolveVelocities),
//   4. pushes dynamic bodies out of what they hit (PushOut),
//   5. updates the contact table and reports exits, then enters and stays, in collider creation
//      order (UpdateContacts).
// Colliders and bodies register themselves when they are created.
class Physics2DModule : public EngineModule {
 public:
  void FixedStep(float dt) override;
  void OnObjectDestroying(SceneObject& object) override;

  void Register(Collider2D* collider);
  void Register(Rigidbody2D* body);
  // A collider component going away on its own: its contacts end now.
  void ColliderDestroying(Collider2D* collider);

  // Colliders that take part now, in creation order.
  std::vector<Collider2D*> ActiveColliders() const;
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* c, int layerMask) const;
  bool IsTouching(const Rigidbody2D* body, const Collider2D* c) const;

  // Friction coefficient of every collision.
  static constexpr float kFriction = 0.4f;
  // Rounds of push-out per step (stacks settle over a few steps).
  static constexpr int kPositionIterations = 4;
  // Bodies this close count as touching, so that resting contacts do not flicker.
  static constexpr float kContactOffset = 0.005f;

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // physics ids, lower first
  struct Contact {
    Ref<Collider2D> a, b;  // a was created first
    bool trigger = false;
    bool announced = false;  // its enter was reported, so its end will be
  };
  struct Event;
  struct Live;
  struct Found;

  // The phases of a step, in order.
  void Integrate(float dt);
  void SweepContinuous(std::vector<Live>& live);
  std::vector<Live> Snapshot();
  std::vector<Found> FindPairs(const std::vector<Live>& live);
  void SolveVelocities(const std::vector<Live>& live, const std::vector<Found>& found);
  void PushOut(const std::vector<Live>& live, const std::vector<Found>& found);
  void UpdateContacts(const std::vector<Live>& live, const std::vector<Found>& found);
  void Deliver(const Event& e);
  void RemoveContacts(const std::vector<Key>& keys, const SceneObject* dying);

  std::vector<Ref<Collider2D>> colliders_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  std::map<Key, Contact> contacts_;
  uint64_t nextId_ = 1;
};

}  // namespace gb

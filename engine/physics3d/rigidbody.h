#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace gb {

// Bit flags: axes of the world along which a body does not move or about which it does not turn.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Force and Acceleration act over the next physics step; Impulse and VelocityChange change the
// velocity at once. Force and Impulse are divided by the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A 3D body, simulated by the engine's rigid-body solver at every physics step: dynamic bodies
// fall under gravity, are pushed by what they hit and tumble; kinematic ones move only where
// their transform or MovePosition/MoveRotation puts them and push dynamic bodies on their way.
// Its shape is made of the colliders on its object and its children that have no body of their
// own (triggers excepted). Its pose is its object's transform: moving the transform between
// steps teleports the body (keeping its velocity), and after a step the body's new pose is
// written to the transform.
class Rigidbody : public Component {
  GB_CLASS(Rigidbody, Component)
 public:
  Rigidbody();
  // A copy takes the settings and the motion, not what is pending for the next step.
  Rigidbody(const Rigidbody& other);

  float mass = 1;
  float drag = 0;             // linear damping, per second
  float angularDrag = 0.05f;  // angular damping, per second
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity;         // units per second
  Vector3 angularVelocity;  // radians per second, about the world axes
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  bool freezeRotation() const { return HasFlag(constraints, RigidbodyConstraints::FreezeRotation); }
  // Sets or clears all three rotation flags.
  void SetFreezeRotation(bool freeze);

  // In the body's own frame (its object's rotation, world units from its position): set, or
  // else the volume-weighted middle of its colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // World pose (the transform's); setting it moves the transform at once.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);

  // Moves the body there during the next physics step: a kinematic body travels there with the
  // velocity that takes (pushing dynamic bodies on its way); a dynamic one is put there.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics3DModule;
  uint64_t physicsId_ = 0;  // creation order
  std::optional<Vector3> centerOfMass_;
  Vector3 force_;  // accumulated for the next step, as an acceleration
  std::optional<Vector3> movePosition_;
  std::optional<Quaternion> moveRotation_;
};

}  // namespace gb

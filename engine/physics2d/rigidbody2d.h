#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace gb {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Bit flags.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode2D { Force, Impulse };

// Discrete: a body is tested where each step leaves it. Continuous: a dynamic body is swept
// along its step and stops at the first solid collider in its way.
enum class CollisionDetectionMode2D { Discrete, Continuous };

// A 2D body. Its pose is its object's transform (world position x/y and the rotation about z),
// read at every physics step, so moving the transform between steps teleports the body.
// Dynamic bodies fall under gravity and are pushed by collisions; kinematic bodies move only by
// their velocity or MovePosition/MoveRotation; static bodies never move. Velocities are in
// units per second, angles in degrees.
class Rigidbody2D : public Component {
  GB_CLASS(Rigidbody2D, Component)
 public:
  Rigidbody2D();
  Rigidbody2D(const Rigidbody2D& other);

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  // Off: the body does not move and its colliders take no part in contacts or queries.
  bool simulated = true;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // linear damping
  float angularDrag = 0.05f;
  Vector2 velocity;
  float angularVelocity = 0;  // degrees per second, counter-clockwise
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  // Kinematic bodies normally make contacts only with dynamic ones; this adds collision
  // callbacks against static and kinematic colliders too (never a push).
  bool useFullKinematicContacts = false;
  CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void SetIsKinematic(bool kinematic);
  bool freezeRotation() const {
    return HasFlag(constraints, RigidbodyConstraints2D::FreezeRotation);
  }
  void SetFreezeRotation(bool freeze);

  // World pose (from the transform); setting it moves the transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;  // degrees in (-180, 180]
  void SetRotation(float degrees);

  // Moves the body there during the next physics step (a kinematic body moves with the implied
  // velocity for that step, so it pushes dynamic bodies on its way).
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);
  // Force: accumulated and applied over the next step (v += F / m * dt). Impulse: the velocity
  // changes at once (v += I / m). Only dynamic bodies react.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  // A sleeping dynamic body does not move until woken: by WakeUp, AddForce, MovePosition, a
  // non-zero velocity set on it or a push from another body.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping_; }
  bool IsAwake() const { return !sleeping_; }

  // Whether a collider attached to this body touched that collider at the last physics step.
  bool IsTouching(const Collider2D* collider) const;

 private:
  friend class Physics2DModule;
  void Register();
  Vector2 force_;
  bool hasMovePosition_ = false;
  Vector2 movePosition_;
  bool hasMoveRotation_ = false;
  float moveRotation_ = 0;
  bool sleeping_ = false;
  Vector2 stepVelocity_;  // how the body moved in the last step (MovePosition included)
  Vector2 stepStart_;     // where the last step began
};

}  // namespace gb

#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/vector3.h"

namespace gb {

// Unit quaternion rotation. Angles are in degrees. a * b applies b first, then a.
// Euler angles turn about Z, then X, then Y (world frame); positive angles turn counter-clockwise looking down the axis at the
// origin, e.g. Euler(0, 0, 90) * right() == up() and Euler(0, 90, 0) * forward() == right().
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr float kEpsilon = 1e-6f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
    }
    throw std::out_of_range("Invalid Quaternion index");
  }
  constexpr float operator[](int i) const {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
    }
    throw std::out_of_range("Invalid Quaternion index");
  }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Degrees, each in [0, 360). At x = +-90 (gimbal lock) z is 0 and y carries the turn.
  Vector3 eulerAngles() const;
  // A zero axis gives identity.
  static Quaternion AngleAxis(float angle, Vector3 axis);

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Quaternion Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n <= 0) return identity();
    float inv = 1.0f / n;
    return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
  }
  // Degrees in [0, 180]; rotations within ~0.16 degrees of each other count as equal.
  static float Angle(Quaternion a, Quaternion b);

  void Normalize() { *this = normalized(); }
  // A zero quaternion normalises to identity.
  Quaternion normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < Mathf::Epsilon) return identity();
    return {x / m, y / m, z / m, w / m};
  }

  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  // Rotates v (v + 2w(u x v) + 2u x (u x v), u = xyz).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
  }
  // Approximate: equal when the dot product exceeds 1 - kEpsilon.
  // q and -q (the same rotation) compare unequal; use Angle for that.
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Dot(a, b) > 1.0f - kEpsilon;
  }

  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend along the shorter arc; cheaper than Slerp.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta; never overshoots.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Rotation whose forward() is forward and whose up() is as close to upwards as possible.
  // A zero forward gives identity; an upwards parallel to forward falls back to
  // FromToRotation(forward(), forward).
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // Shortest rotation taking direction from to direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
};

}  // namespace gb

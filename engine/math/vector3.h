/*
 * Supplies the 3D vector as a plain value type with arithmetic, lengths, interpolation, angles and
 * projections. The static helpers and free operators take copies and return new values, while
 * Normalize, the compound operators and the non-const indexer give write access to the vector
 * itself. Lengths build on sqrMagnitude, and range checks compare squares so that a root is taken
 * just where a real length is needed. Normalize, Angle and Project test for near-zero lengths
 * before they divide and then return zero.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace gb {

// Left-handed, Y up, +Z forward. Converts implicitly to and from Vector2 (z = 0 / dropped).
struct Vector3 {
  float x = 0, y = 0, z = 0;

  // Length at or below which Normalize gives up and returns zero.
  static constexpr float kEpsilon = 1e-5f;
  // Lower limit for the product of two lengths in Angle, far smaller than kEpsilon so that short
  // vectors still have an angle.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit on purpose
  // Passing a Vector3 where a Vector2 is expected compiles silently and loses z, so code that must
  // keep the depth has to carry it separately.
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT: implicit on purpose

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // Out-of-range indices throw std::out_of_range (the engine's callback guard logs it).
  constexpr float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Invalid Vector3 index");
  }
  constexpr float operator[](int i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Invalid Vector3 index");
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors shorter than kEpsilon normalise to zero.
  void Normalize() {
    // The length is read before the components are overwritten. (3, 0, 4) has length 5 and becomes
    // (0.6, 0, 0.8). A NaN length fails the comparison and also ends as zero.
    float m = magnitude();
    *this = m > kEpsilon ? Vector3{x / m, y / m, z / m} : zero();
  }
  Vector3 normalized() const {
    Vector3 v = *this;
    v.Normalize();
    return v;
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  // There is no check on d: dividing by 0 follows the float rules and yields infinities or NaN.
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr Vector3& operator*=(float d) { return *this = *this * d; }
  constexpr Vector3& operator/=(float d) { return *this = *this / d; }
  // Exact comparison.
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: right x up gives (0, 0, 1), which is forward, and up
  // x right gives back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // t outside 0 to 1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Never overshoots; a negative maxDistanceDelta moves away from target.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqrDist = to.sqrMagnitude();
    // Comparing squares avoids the root, and returning target itself makes the arrival exact, so
    // callers can test for it with ==. The zero test also keeps the division below from seeing a
    // zero distance.
    if (sqrDist == 0 || (maxDistanceDelta >= 0 && sqrDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From the origin to (3, 4, 0) with a delta of 1, the distance is 5 and the result is (0.6,
    // 0.8, 0).
    return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
  }
  // Unsigned, degrees in [0, 180].
  static float Angle(Vector3 from, Vector3 to) {
    // One root over the product of both squared lengths gives the product of the lengths, so
    // neither input has to be normalised.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Sign follows the rotation about axis that takes from to to.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // About forward, right to up gives +90 and up to right gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sqrMag = v.sqrMagnitude();
    // (6, 8, 0) with a limit of 5 has 100 > 25, so it is scaled to (3, 4, 0). Shorter vectors come
    // back untouched and cost no root.
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // The normal must have unit length, or the result is scaled wrongly. (1, -1, 0) against (0, 1,
  // 0) has a dot of -1, so (0, 2, 0) is added and gives (1, 1, 0).
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
  }
  // A zero onNormal gives zero.
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6
    // / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }
  // Removes the part along the normal, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). A zero
  // normal removes nothing and returns v.
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
  }
};

}  // namespace gb

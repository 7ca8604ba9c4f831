/*
 * Provides a two-float value type with arithmetic, interpolation and angle helpers. Operators take
 * copies and return new values, and the compound assignments are written through them.
 * Length-based helpers start from sqrMagnitude and take a square root only when they need a real
 * length. Angles are in degrees.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace gb {

// Operators are hidden friends, so Vector2 + Vector3 does not compile (ambiguous) while either
// type alone converts freely to the other (see Vector3).
struct Vector2 {
  float x = 0, y = 0;

  // The shortest length Normalize still divides by; equality does not use it.
  static constexpr float kEpsilon = 1e-5f;
  // Limit for the product of two lengths in Angle, hence far smaller than kEpsilon.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  // Out-of-range indices throw std::out_of_range (the engine's callback guard logs it).
  constexpr float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Invalid Vector2 index");
  }
  constexpr float operator[](int i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Invalid Vector2 index");
  }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors shorter than kEpsilon normalise to zero.
  void Normalize() {
    // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison and also gives
    // zero.
    float m = magnitude();
    *this = m > kEpsilon ? Vector2{x / m, y / m} : zero();
  }
  Vector2 normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component-wise (2D vectors only).
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Divisors are not checked: a zero component gives infinity or NaN under the usual float rules.
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float d) { return *this = *this * d; }
  constexpr Vector2& operator/=(float d) { return *this = *this / d; }
  // Exact comparison.
  friend constexpr bool operator==(const Vector2&, const Vector2&) = default;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Never overshoots; a negative maxDistanceDelta moves away from target.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqrDist = to.sqrMagnitude();
    // Comparing squares avoids a root, but squaring loses the sign, so the step must be checked
    // first: a step of -5 with 3 to go would otherwise pass 9 <= 25 and jump to target. The zero
    // test keeps the division below from dividing by zero.
    if (sqrDist == 0 || (maxDistanceDelta >= 0 && sqrDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From (0, 0) towards (3, 4) with a step of 2, the unit direction (0.6, 0.8) gives (1.2, 1.6).
    return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
  }
  // Unsigned, degrees in [0, 180].
  static float Angle(Vector2 from, Vector2 to) {
    // One root of the multiplied squares gives the product of both lengths, so neither input needs
    // to be normalised.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // With a zero or nearly zero vector the angle is undefined and reported as 0.
    if (denominator < kEpsilonNormalSqrt) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving 90, and
    // swapping the arguments gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sqrMag = v.sqrMagnitude();
    // (3, 4) limited to 2 becomes (1.2, 1.6). A zero vector never gets here, because 0 cannot
    // exceed a square, so the divisor is above zero.
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per axis, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    // normal must have unit length, or the part along it is scaled wrongly. Direction (1, -1) on
    // normal (0, 1) has a dot of -1, so (0, 2) is added and the result is (1, 1).
    return -2.0f * Dot(normal, direction) * normal + direction;
  }
};

}  // namespace gb

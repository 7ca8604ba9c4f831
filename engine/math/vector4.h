/*
 * Supplies the four-component counterpart of Vector3, with the same value semantics, arithmetic
 * and interpolation. The fourth component is treated like the others throughout, so w counts in
 * lengths, dot products, normalising and equality. Moving between the two types takes an explicit
 * constructor or cast, and the caller chooses w on the way in.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace gb {

// Conversions to and from Vector3 are explicit: an implicit one would let a point slip into a
// Matrix4x4 * Vector4 product with w = 0.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // The default w = 0 suits directions. A point needs w = 1 passed in, or the translation of an
  // affine matrix has no effect on it.
  constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
  // Drops w without dividing by it, so a projected point needs its perspective division done by
  // the caller.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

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
    // Reached for negative indices as well as those above 3, since the switch has no default.
    throw std::out_of_range("Invalid Vector4 index");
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
    throw std::out_of_range("Invalid Vector4 index");
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    float m = magnitude();
    // Lengths of 1e-5 or less, and NaN, give zero. Otherwise w is scaled too: (0, 0, 3, 4) becomes
    // (0, 0, 0.6, 0.8).
    return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  constexpr Vector4& operator*=(float d) { return *this = *this * d; }
  constexpr Vector4& operator/=(float d) { return *this = *this / d; }
  friend constexpr bool operator==(const Vector4&, const Vector4&) = default;

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // At t = 1 rounding may leave the result a hair off b, so don't rely on == there.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
};

}  // namespace gb

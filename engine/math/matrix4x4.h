#pragma once

#include <stdexcept>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace gb {

// 4x4 matrix acting on column vectors (M * v), stored column-major: m[col * 4 + row].
// Default-constructed it is the identity.
//
// Projection convention: the view space is the camera's own local space, left-handed with the
// camera looking along +z (view = inverse(camera TRS), no z flip). Ortho and Perspective map
// it to clip space whose normalised x, y and z all run -1..1, with z = -1 on the near plane
// and +1 on the far plane; screen x grows to the right and y upwards.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() {
    Matrix4x4 z;
    for (float& v : z.m) v = 0;
    return z;
  }

  // Out-of-range indices throw std::out_of_range.
  constexpr float& operator()(int row, int col) {
    Check(row, col);
    return m[col * 4 + row];
  }
  constexpr float operator()(int row, int col) const {
    Check(row, col);
    return m[col * 4 + row];
  }
  // Column-major index 0..15.
  constexpr float& operator[](int i) {
    Check(0, 0, i);
    return m[i];
  }
  constexpr float operator[](int i) const {
    Check(0, 0, i);
    return m[i];
  }

  constexpr Vector4 GetColumn(int c) const {
    Check(0, c);
    return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
  }
  constexpr Vector4 GetRow(int r) const {
    Check(r, 0);
    return {m[r], m[4 + r], m[8 + r], m[12 + r]};
  }
  constexpr void SetColumn(int c, Vector4 v) {
    Check(0, c);
    m[c * 4] = v.x, m[c * 4 + 1] = v.y, m[c * 4 + 2] = v.z, m[c * 4 + 3] = v.w;
  }
  constexpr void SetRow(int r, Vector4 v) {
    Check(r, 0);
    m[r] = v.x, m[4 + r] = v.y, m[8 + r] = v.z, m[12 + r] = v.w;
  }
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  static constexpr Matrix4x4 Translate(Vector3 v) {
    Matrix4x4 r;
    r.m[12] = v.x, r.m[13] = v.y, r.m[14] = v.z;
    return r;
  }
  static constexpr Matrix4x4 Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x, r.m[5] = s.y, r.m[10] = s.z;
    return r;
  }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // fov is the vertical field of view in degrees; aspect is width / height.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

  friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k)
        for (int row = 0; row < 4; ++row) r.m[c * 4 + row] += a.m[k * 4 + row] * b.m[c * 4 + k];
    return r;
  }
  friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
  }
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
      if (a.m[i] != b.m[i]) return false;
    return true;
  }

  // Full transform with the divide by w (for projections).
  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1);
    float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
  }
  // Affine transform, ignoring the bottom row: faster for TRS matrices.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Direction: no translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  constexpr Matrix4x4 transpose() const {
    Matrix4x4 t;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) t.m[r * 4 + c] = m[c * 4 + r];
    return t;
  }
  float determinant() const;
  // A singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;

 private:
  static constexpr void Check(int row, int col, int index = 0) {
    if (row < 0 || row > 3 || col < 0 || col > 3 || index < 0 || index > 15)
      throw std::out_of_range("Invalid Matrix4x4 index");
  }
};

}  // namespace gb

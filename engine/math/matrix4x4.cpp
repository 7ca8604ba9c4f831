/*
 * Builds transform and projection matrices and inverts them. The builders write the column-major
 * array directly: TRS and Ortho start from the default identity and fill in only the entries that
 * differ, while Perspective starts from zero. determinant and inverse both go through
 * ComputeMinors, which works in double, and narrow to float only at the end.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace gb {

// Each of the first three columns is a rotated axis times its own scale factor. The 1 - 2 * (...)
// terms hold only for a unit quaternion, and q is not normalised here. For a quarter turn about z,
// zz and wz are both 0.5, so column 0 becomes (0, 1, 0) * s.x.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  r.m[0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[1] = 2 * (xy + wz) * s.x;
  r.m[2] = 2 * (xz - wy) * s.x;
  r.m[4] = 2 * (xy - wz) * s.y;
  r.m[5] = (1 - 2 * (xx + zz)) * s.y;
  r.m[6] = 2 * (yz + wx) * s.y;
  r.m[8] = 2 * (xz + wy) * s.z;
  r.m[9] = 2 * (yz - wx) * s.z;
  r.m[10] = (1 - 2 * (xx + yy)) * s.z;
  r.m[12] = pos.x, r.m[13] = pos.y, r.m[14] = pos.z;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r;
  // Each pair of bounds must differ, since their difference is the divisor. With left = -2 and
  // right = 6 the scale is 0.25 and the offset -0.5, so x = -2 lands on -1 and x = 6 on 1.
  r.m[0] = 2.0f / (right - left);
  r.m[5] = 2.0f / (top - bottom);
  r.m[10] = 2.0f / (zFar - zNear);
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  r.m[14] = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  // Starting from identity would leave m[15] at 1 and add it to w, which has to be view z alone.
  Matrix4x4 r = zero();
  r.m[0] = f / aspect;
  r.m[5] = f;
  // With zNear = 1 and zFar = 3 this is 2 and m[14] is -3: z = 1 gives -1 / 1 = -1, and z = 3
  // gives 3 / 3 = 1 after the divide by w.
  r.m[10] = (zFar + zNear) / (zFar - zNear);
  r.m[11] = 1.0f;  // w = view z
  r.m[14] = -2.0f * zFar * zNear / (zFar - zNear);
  return r;
}

namespace {

// 2x2 minors of the top two and bottom two rows (Laplace expansion), in double.
struct Minors {
  // s comes from rows 0 and 1, c from rows 2 and 3. Index i stands for the same column pair in
  // both: 01, 02, 03, 12, 13, 23.
  double s[6], c[6], det;
};

Minors ComputeMinors(const float* m) {
  auto a = [m](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
  Minors r;
  r.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  r.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  r.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  r.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  r.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  r.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  r.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  r.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  r.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  r.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  r.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  r.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  // Each s[i] meets c[5 - i], the minor over the two columns it leaves out.
  r.det = r.s[0] * r.c[5] - r.s[1] * r.c[4] + r.s[2] * r.c[3] + r.s[3] * r.c[2] - r.s[4] * r.c[1] +
          r.s[5] * r.c[0];
  return r;
}

}  // namespace

float Matrix4x4::determinant() const {
  return static_cast<float>(ComputeMinors(m).det);
}

Matrix4x4 Matrix4x4::inverse() const {
  Minors mi = ComputeMinors(m);
  // Only an exactly zero or non-finite determinant is rejected; a tiny one is still inverted and
  // can give very large entries.
  if (mi.det == 0 || !std::isfinite(mi.det)) return zero();
  const double* s = mi.s;
  const double* c = mi.c;
  auto a = [this](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
  // The adjugate, laid out as [row][col]. Its left two columns combine entries of rows 1 and 0
  // with c, its right two combine rows 3 and 2 with s. The loop below switches to column-major
  // order.
  double inv[4][4] = {
      {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3],
       -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
       a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3],
       -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
      {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1],
       a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
       -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1],
       a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
      {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0],
       -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
       a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0],
       -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
      {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0],
       a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
       -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0],
       a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
  };
  double invDet = 1.0 / mi.det;
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      r.m[col * 4 + row] = static_cast<float>(inv[row][col] * invDet);
  return r;
}

}  // namespace gb

/*
 * Converts angles, axes and directions to and from quaternions, and blends between rotations.
 * LookRotation normally builds an orthonormal basis for FromBasis but falls back to
 * FromToRotation, which in turn uses AngleAxis for opposite directions. RotateTowards turns a step
 * in degrees into a fraction for SlerpUnclamped, which passes nearly equal inputs on to
 * LerpUnclamped.
 */
#include "engine/math/quaternion.h"

#include <cmath>

namespace gb {

namespace {

// Rotation from an orthonormal basis given as the images of right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // m<row><col> with the basis vectors as columns.
  float m00 = r.x, m10 = r.y, m20 = r.z;
  float m01 = u.x, m11 = u.y, m21 = u.z;
  float m02 = f.x, m12 = f.y, m22 = f.z;
  // For a rotation matrix the trace is 4w² - 1, so a positive one means w is large enough to
  // divide by. Otherwise the largest diagonal entry picks the largest of x, y and z as divisor. A
  // half turn about y has diagonal (-1, 1, -1): the trace is -1, the m11 branch gets s = 4, and y
  // = 1.
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = 0.5f / std::sqrt(trace + 1.0f);
    q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
  } else if (m00 > m11 && m00 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

// Degrees into [0, 360).
float WrapDegrees(double deg) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative angle becomes just under 360 in double but can round up to 360.0f, which lies
  // outside the range.
  if (f >= 360.0f || f == 0.0f) f = 0.0f;  // also turns -0 into 0
  return f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Closed form of AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
  float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
        hz = z * Mathf::Deg2Rad * 0.5f;
  float sx = std::sin(hx), cx = std::cos(hx);
  float sy = std::sin(hy), cy = std::cos(hy);
  float sz = std::sin(hz), cz = std::cos(hz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
  // Decompose R = Ry * Rx * Rz in double; the matrix terms tolerate a non-unit quaternion.
  double qx = x, qy = y, qz = z, qw = w;
  double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n == 0) return Vector3::zero();
  // Dividing by the squared length cancels any scale in the quaternion; for a unit one s is simply
  // 2.
  double s = 2.0 / n;
  double r00 = 1 - s * (qy * qy + qz * qz);
  double r02 = s * (qx * qz + qw * qy);
  double r10 = s * (qx * qy + qw * qz);
  double r11 = 1 - s * (qx * qx + qz * qz);
  double r12 = s * (qy * qz - qw * qx);
  double r20 = s * (qx * qz - qw * qy);
  double r22 = 1 - s * (qx * qx + qy * qy);
  double sinX = -r12;
  // r02 and r22 are sin y and cos y times cos x, so this is |cos x| and x lands within -90..90
  // before wrapping. Euler(100, 0, 0) therefore reads back as about (80, 180, 180), the same
  // rotation.
  double cosX = std::hypot(r02, r22);
  double ex = std::atan2(sinX, cosX), ey, ez;
  // Near x = +-90 both arguments of these atan2 calls shrink towards rounding noise. The other
  // branch fixes z at 0, where the first column of R is (cos y, 0, -sin y), and reads y from that.
  if (cosX > 1e-4) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
    ey = std::atan2(-r20, r00);
    ez = 0;
  }
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(ex * kToDeg), WrapDegrees(ey * kToDeg), WrapDegrees(ez * kToDeg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  float m = axis.magnitude();
  if (m < Vector3::kEpsilon) return identity();
  float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by m lets callers pass an axis of any length: 180 degrees about (0, 2, 0) has s = 0.5
  // and gives y = 1.
  float s = std::sin(half) / m;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot is the cosine of half the angle between the rotations. Abs treats q and -q alike, and
  // Min keeps rounding from pushing acos outside its domain.
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
               a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
  // A straight blend cuts inside the unit sphere, so its length must be restored.
  return r.normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float dot = Dot(a, b);
  if (dot < 0) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // This threshold is about 3.6 degrees of rotation. The dot is no longer negative here, so
  // LerpUnclamped does not flip b again.
  if (dot > 0.9995f) return LerpUnclamped(a, b, t);  // nearly parallel: sin(theta) ~ 0
  float theta = std::acos(dot);
  float sinTheta = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  return r.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, so this also prevents a division by zero
  // below.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. A negative step gives a negative t and turns
  // away from to.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(upwards, f);
  float rm = r.magnitude();
  if (rm < Vector3::kEpsilon) return FromToRotation(Vector3::forward(), f);
  r = r / rm;
  // f and r are perpendicular unit vectors, so their cross product is already unit length; it
  // replaces upwards, which may be tilted.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  float d = Vector3::Dot(a, b);
  // Near -1 both the cross product and s below approach zero and no longer define an axis.
  if (d <= -1.0f + kEpsilon) {
    // Opposite: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // The first cross product vanishes when a lies along right; up is then perpendicular to it.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // s is twice the cosine of the half angle. At 90 degrees d = 0 and s is about 1.414, so w and
  // the length of c / s are both about 0.707.
  float s = std::sqrt((1.0f + d) * 2.0f);
  return Quaternion{c.x / s, c.y / s, c.z / s, s * 0.5f}.normalized();
}

}  // namespace gb

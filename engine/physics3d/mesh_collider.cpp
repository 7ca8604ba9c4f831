/*
 * Gives a collider the triangles of a mesh and casts rays against them in world space. A cast
 * first tests the ray against the slightly widened world box, then moves the vertices to world
 * space and tries the triangles one by one, keeping the nearest front-face hit. Nothing is cached
 * between calls, so each cast reads the mesh and transform as they stand, at a cost that grows
 * with the vertex and triangle counts.
 */
#include "engine/physics3d/mesh_collider.h"

#include <cmath>

#include "engine/physics3d/raycast_hit.h"
#include "engine/render/mesh_filter.h"

namespace gb {

GB_DEFINE_CLASS(MeshCollider) {}

void MeshCollider::Awake() {
  // A mesh that is already set wins over the filter's.
  if (sharedMesh) return;
  if (MeshFilter* filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
}

Bounds MeshCollider::bounds() const {
  if (!sharedMesh || sharedMesh->vertexCount() == 0) return Collider::bounds();
  return sharedMesh->WorldBounds(transform().localToWorldMatrix());
}

namespace {

// The triangle arithmetic runs in double, since differences and products of float coordinates lose
// digits quickly.
struct D3 {
  double x, y, z;
};
D3 Of(Vector3 v) {
  return {v.x, v.y, v.z};
}
D3 Sub(D3 a, D3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
D3 CrossD(D3 a, D3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double DotD(D3 a, D3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whether the ray meets the box within [0, maxDistance] (slabs).
bool RayMeetsBox(const Ray& ray, const Bounds& box, double maxDistance) {
  Vector3 mn = box.min(), mx = box.max();
  // Starting at 0 cuts off what lies behind the origin and lets a ray that starts inside the box
  // pass.
  double t0 = 0, t1 = maxDistance;
  for (int a = 0; a < 3; ++a) {
    double o = ray.origin[a], d = ray.direction[a];
    // Nearly parallel to this pair of faces: no division, the origin just has to lie between them.
    if (std::fabs(d) < 1e-12) {
      if (o < mn[a] || o > mx[a]) return false;
      continue;
    }
    double ta = (mn[a] - o) / d, tb = (mx[a] - o) / d;
    // A negative direction meets the far face first: for a slab from 2 to 4, origin 10 and
    // direction -1, ta = 8 and tb = 6 become 6 and 8.
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  const Mesh* mesh = sharedMesh.get();
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (!mesh || mesh->vertexCount() == 0 || !(maxDistance >= 0)) return false;
  // Edges of the box count as inside: a flat mesh has a box of zero depth.
  Bounds box = bounds();
  box.Expand(1e-4f * (1 + box.size().magnitude()));
  if (!RayMeetsBox(ray, box, maxDistance)) return false;

  Matrix4x4 toWorld = transform().localToWorldMatrix();
  bool mirrored = toWorld.determinant() < 0;  // turns the faces round, as drawn
  std::vector<D3> world;
  world.reserve(mesh->vertexCount());
  for (const Vector3& v : mesh->vertices()) world.push_back(Of(toWorld.MultiplyPoint3x4(v)));
  D3 origin = Of(ray.origin), dir = Of(ray.direction);

  bool found = false;
  double best = maxDistance;
  int triangleBase = 0;
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    const std::vector<int>& tris = mesh->GetTriangles(s);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
      // A triangle with a bad index is passed over but still keeps its number in triangleIndex.
      if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= mesh->vertexCount() || i1 >= mesh->vertexCount() ||
          i2 >= mesh->vertexCount())
        continue;
      D3 e1 = Sub(world[i1], world[i0]), e2 = Sub(world[i2], world[i0]);
      D3 n = CrossD(e1, e2);
      // Front faces run clockwise as seen: their normal e1 x e2 points back along the ray.
      double facing = DotD(n, dir);
      // Zero is refused either way, which drops edge-on triangles and those without area.
      if (mirrored ? facing <= 0 : facing >= 0) continue;
      // Moller-Trumbore.
      D3 p = CrossD(dir, e2);
      double det = DotD(e1, p);
      if (std::fabs(det) < 1e-300) continue;
      double inv = 1.0 / det;
      D3 s0 = Sub(origin, world[i0]);
      // u is the weight of corner i1 and v that of i2; i0 gets the rest, w0.
      double u = DotD(s0, p) * inv;
      if (u < 0 || u > 1) continue;
      D3 q = CrossD(s0, e1);
      double v = DotD(dir, q) * inv;
      if (v < 0 || u + v > 1) continue;
      double dist = DotD(e2, q) * inv;
      // A hit exactly at maxDistance counts, but once one is found an equal distance does not
      // replace it, so the earlier triangle wins.
      if (dist < 0 || dist > best || (found && dist == best)) continue;
      found = true;
      best = dist;
      double len = std::sqrt(DotD(n, n));
      double k = len > 0 ? (mirrored ? -1.0 : 1.0) / len : 0;  // towards the ray's side
      hitInfo.normal = {static_cast<float>(n.x * k), static_cast<float>(n.y * k),
                        static_cast<float>(n.z * k)};
      hitInfo.distance = static_cast<float>(dist);
      hitInfo.point = ray.GetPoint(hitInfo.distance);
      // Numbers run on through the submeshes: after a first submesh of 10 triangles, triangle 2 of
      // the next is 12.
      hitInfo.triangleIndex = triangleBase + static_cast<int>(t / 3);
      double w0 = 1 - u - v;
      hitInfo.barycentricCoordinate = {static_cast<float>(w0), static_cast<float>(u),
                                       static_cast<float>(v)};
      const auto& uv = mesh->uv();
      if (uv.empty()) {
        hitInfo.textureCoord = {};
      } else {
        hitInfo.textureCoord = {static_cast<float>(w0 * uv[i0].x + u * uv[i1].x + v * uv[i2].x),
                                static_cast<float>(w0 * uv[i0].y + u * uv[i1].y + v * uv[i2].y)};
      }
    }
    triangleBase += static_cast<int>(tris.size() / 3);
  }
  // On a miss hitInfo is left as the caller passed it.
  if (!found) return false;
  hitInfo.collider = const_cast<MeshCollider*>(this);
  hitInfo.transform = &transform();
  return true;
}

}  // namespace gb

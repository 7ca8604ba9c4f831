/*
 * Stores and edits triangle meshes and builds the cube, sphere and capsule. Setters check their
 * input before they touch a member, so a refused edit leaves data and version as they were, while
 * an accepted one ends in Changed(). Vertices go in first, because the other per-vertex arrays are
 * measured against them and triangle indices are checked against their count. The shape builders
 * follow that order; sphere and capsule share Revolve and pass it their own ring functions.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug_log.h"

namespace gb {

// version_ is not copied, so a copy counts from 0 again and versions compare only within one mesh.
Mesh::Mesh(const Mesh& other)
    : Object(),
      name(other.name),
      vertices_(other.vertices_),
      uv_(other.uv_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

template <class V>
bool Mesh::FitsVertices(const std::vector<V>& values, const char* what) const {
  // An empty array passes whatever the vertex count, which is how a caller removes uv, normals or
  // tangents.
  if (values.empty() || values.size() == vertices_.size()) return true;
  Debug::LogError(std::string("Mesh.") + what + " is out of bounds. The supplied array (" +
                  std::to_string(values.size()) +
                  ") needs to be the same size as the Mesh.vertices array (" +
                  std::to_string(vertices_.size()) + ").");
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // The highest index in use plus one, over all sub-meshes: indices up to 23 need 24 vertices.
  // Without triangles it stays 0, and even an empty array is accepted.
  int used = 0;
  for (const auto& tris : subMeshes_)
    for (int i : tris) used = std::max(used, i + 1);
  if (static_cast<int>(vertices.size()) < used) {
    Debug::LogError("Mesh.vertices is too small. The supplied vertex array has less vertices (" +
                    std::to_string(vertices.size()) + ") than are referenced by the triangles (" +
                    std::to_string(used) + ").");
    return;
  }
  vertices_ = std::move(vertices);
  // Arrays of matching length survive, so moving vertices without changing their number keeps the
  // old normals until they are set or recalculated.
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (tangents_.size() != vertices_.size()) tangents_.clear();
  RecalculateBounds();
  Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
  if (!FitsVertices(uv, "uv")) return;
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!FitsVertices(normals, "normals")) return;
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  if (!FitsVertices(tangents, "tangents")) return;
  tangents_ = std::move(tangents);
  Changed();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> out;
  for (const auto& tris : subMeshes_) out.insert(out.end(), tris.begin(), tris.end());
  return out;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // The return type is a reference, so bad indices share one static empty list. A valid index
  // gives a reference into subMeshes_, which SetSubMeshCount can invalidate.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return subMeshes_[subMesh];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Failed setting triangles. Submesh index " + std::to_string(subMesh) +
                    " is out of bounds (" + std::to_string(subMeshCount()) + " sub-meshes).");
    return;
  }
  if (triangles.size() % 3 != 0) {
    Debug::LogError(
        "Failed setting triangles. The number of supplied triangle indices must be a multiple "
        "of 3.");
    return;
  }
  // The whole list is checked before the move, so one bad index leaves the old triangles in place.
  // RecalculateNormals indexes vertices_ unchecked and relies on this and on the size check in
  // SetVertices.
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError(
          "Failed setting triangles. Some indices are referencing out of bounds vertices.");
      return;
    }
  subMeshes_[subMesh] = std::move(triangles);
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Debug::LogError("Mesh.subMeshCount can't be negative (" + std::to_string(count) + ").");
    return;
  }
  subMeshes_.resize(static_cast<std::size_t>(count));
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size());
  for (const auto& tris : subMeshes_)
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      Vector3 a = vertices_[tris[t]], b = vertices_[tris[t + 1]], c = vertices_[tris[t + 2]];
      // Not normalised here: its length is twice the triangle's area, which gives larger triangles
      // more weight in the sum. For a (0, 0, 0), b (0, 1, 0), c (1, 0, 0) it is (0, 0, -1),
      // towards the side where they run clockwise.
      Vector3 n = Vector3::Cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) sum[tris[t + k]] += n;
    }
  // The sum is also zero where the normals of adjoining triangles cancel out; such a vertex has no
  // direction to normalise.
  for (Vector3& n : sum) n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::zero();
  normals_ = std::move(sum);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const Vector3& v : vertices_) mn = Vector3::Min(mn, v), mx = Vector3::Max(mx, v);
  bounds_.SetMinMax(mn, mx);
}

Bounds Mesh::WorldBounds(const Matrix4x4& toWorld) const {
  Vector3 mn = bounds_.min(), mx = bounds_.max();
  // Begins on the first transformed corner, and the loop adds the other seven, since a rotation
  // can make a different corner the extreme. The bits of i choose the corner: 5 (binary 101) takes
  // the largest x, the smallest y and the largest z.
  Bounds b(toWorld.MultiplyPoint3x4(mn), {});
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(toWorld.MultiplyPoint3x4(
        {(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
  return b;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  normals_.clear();
  tangents_.clear();
  // One empty sub-mesh has to remain, or SetTriangles with its default index 0 would be refused
  // after a Clear.
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

namespace {

// Faces as seen from outside: bottom-left, top-left, top-right, bottom-right corners.
struct CubeFace {
  Vector3 normal;
  Vector3 corners[4];
};

constexpr float h = 0.5f;
// The corner order must match the uv list in Cube() and keeps both triangles of a face clockwise.
const CubeFace kCubeFaces[6] = {
    {{-1, 0, 0}, {{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}},
    {{0, 1, 0}, {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}},
    {{1, 0, 0}, {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}},
    {{0, -1, 0}, {{h, -h, -h}, {h, -h, h}, {-h, -h, h}, {-h, -h, -h}}},
    {{0, 0, -1}, {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}},
    {{0, 0, 1}, {{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}},
};

// A surface of revolution about y: rings from the bottom to the top, each `slices` + 1
// vertices around (the seam twice, for its uv). `ring(i)` gives ring i's radius and height and
// `normalAt(i, around)` its normal. Triangles are wound clockwise as seen from outside.
template <class Ring, class NormalAt>
std::shared_ptr<Mesh> Revolve(const char* name, int slices, int rings, Ring ring,
                              NormalAt normalAt) {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  const double pi = 3.14159265358979323846;
  // Both loops include their upper end: 16 bands of 24 slices make 17 rings of 25 vertices, 425 in
  // all.
  for (int i = 0; i <= rings; ++i) {
    auto [radius, y] = ring(i);
    for (int k = 0; k <= slices; ++k) {
      double a = 2 * pi * k / slices;
      // From -z towards +x: the seam at the back of a camera's view along +z is at the front.
      Vector3 around(static_cast<float>(std::sin(a)), 0, static_cast<float>(-std::cos(a)));
      // The sine of a full turn does not round to exactly 0, so the last column is set to the
      // direction of k = 0 and the seam closes without a gap.
      if (k == slices) around = {0, 0, -1};
      vertices.push_back({around.x * radius, y, around.z * radius});
      normals.push_back(normalAt(i, around));
      uv.push_back({static_cast<float>(k) / slices, static_cast<float>(i) / rings});
    }
  }
  std::vector<int> tris;
  auto at = [slices](int i, int k) { return i * (slices + 1) + k; };
  for (int i = 0; i < rings; ++i)
    for (int k = 0; k < slices; ++k) {
      int a = at(i, k), b = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
      // Seen from outside, k runs to the right and i upwards: a bl, b tl, c tr, d br.
      // The bottom and the top rings are single points: their quads are triangles.
      if (i + 1 < rings) tris.insert(tris.end(), {a, b, c});
      // Skipped in the lowest band, where a and d are the same point; the test above skips the top
      // one, where b and c are. With 16 bands and 24 slices that leaves 2 * 15 * 24 = 720
      // triangles.
      if (i > 0) tris.insert(tris.end(), {a, c, d});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  // Must come before the other setters, which would refuse their data against a vertex count of 0.
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uv));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(tris));
  return mesh;
}

constexpr int kSlices = 24;
// Has to be even, because Capsule halves it: with 17, half would be 8 and the last ring would lie
// at 9/8 of the way from equator to pole.
constexpr int kBands = 16;

}  // namespace

std::shared_ptr<Mesh> Mesh::Cube() {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<int> tris;
  const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const CubeFace& f : kCubeFaces) {
    // Faces share no vertices, since a cube corner needs a different normal for each of its three
    // faces. The second face starts at 4 and gets the indices 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(vertices.size());
    for (int k = 0; k < 4; ++k) {
      vertices.push_back(f.corners[k]);
      normals.push_back(f.normal);
      uv.push_back(corners[k]);
    }
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cube";
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uv));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(tris));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
  const double pi = 3.14159265358979323846;
  // Runs from -pi/2 at ring 0 through 0 at ring 8 to pi/2 at ring 16. The product with pi comes
  // first, so the division is not an integer one.
  auto latitude = [pi](int i) { return -pi / 2 + pi * i / kBands; };
  return Revolve(
      "Sphere", kSlices, kBands,
      [&](int i) {
        double phi = latitude(i);
        return std::pair<float, float>(static_cast<float>(0.5 * std::cos(phi)),
                                       static_cast<float>(0.5 * std::sin(phi)));
      },
      [&](int i, Vector3 around) {
        double phi = latitude(i);
        float c = static_cast<float>(std::cos(phi));
        return Vector3(around.x * c, static_cast<float>(std::sin(phi)), around.z * c);
      });
}

std::shared_ptr<Mesh> Mesh::Capsule() {
  // Each half sphere gets half the bands, and the equator twice: at the top of the cylinder
  // and at its bottom.
  const double pi = 3.14159265358979323846;
  const int half = kBands / 2;
  // With half at 8, rings 8 and 9 both lie at latitude 0, and rings 0 and 17 are the poles.
  auto latitude = [pi, half](int i) {
    return i <= half ? -pi / 2 + pi / 2 * i / half : pi / 2 * (i - half - 1) / half;
  };
  // The extra band is the cylinder. As v counts rings and not height, this half of the capsule's
  // height takes only 8/17 to 9/17 of the texture.
  return Revolve(
      "Capsule", kSlices, kBands + 1,
      [&](int i) {
        double phi = latitude(i);
        // Moves each half sphere to its end of the cylinder: ring 8 lands at height -0.5, ring 9
        // at 0.5, and the poles at -1 and 1.
        double centre = i <= half ? -0.5 : 0.5;
        return std::pair<float, float>(static_cast<float>(0.5 * std::cos(phi)),
                                       static_cast<float>(centre + 0.5 * std::sin(phi)));
      },
      [&](int i, Vector3 around) {
        double phi = latitude(i);
        float c = static_cast<float>(std::cos(phi));
        return Vector3(around.x * c, static_cast<float>(std::sin(phi)), around.z * c);
      });
}

}  // namespace gb

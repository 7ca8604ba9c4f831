#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/debug_log.h"

namespace gb {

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
  if (values.empty() || values.size() == vertices_.size()) return true;
  Debug::LogError(std::string("Mesh.") + what + " is out of bounds. The supplied array (" +
                  std::to_string(values.size()) +
                  ") needs to be the same size as the Mesh.vertices array (" +
                  std::to_string(vertices_.size()) + ").");
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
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
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError(
          "Failed setting triangles. Some indices are referencing out of bounds vertices.");
      return;
    }
  subMeshes_[subMesh] = std::move(triangles);
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sum(vertices_.size());
  for (const auto& tris : subMeshes_)
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      Vector3 a = vertices_[tris[t]], b = vertices_[tris[t + 1]], c = vertices_[tris[t + 2]];
      Vector3 n = Vector3::Cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) sum[tris[t + k]] += n;
    }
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
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

}  // namespace gb

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace gb {

// Triangles over a list of vertices with per-vertex texture coordinates, normals and tangents,
// in the local space of the object that shows it (MeshFilter) or hits it (MeshCollider). Held
// by std::shared_ptr: a filter and a collider share one mesh, and see each other's edits.
//
// The triangles form sub-meshes, each drawn with its own material (the renderer's material of
// the same index); a new mesh has one sub-mesh. A triangle's front face is the one from which its
// vertices run clockwise; renderers and ray casts see front faces only.
//
// Bad input is logged and changes nothing: per-vertex arrays whose length is not the vertex
// count, index lists whose length is no multiple of 3 or that point past the vertices.
class Mesh : public Object {
 public:
  Mesh() = default;
  Mesh(const Mesh& other);

  std::string name;

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  // A new vertex count empties the per-vertex arrays of another length; fewer vertices than the
  // triangles use is refused. The bounds follow.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUVs(std::vector<Vector2> uv);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // More sub-meshes start empty; fewer drop the last ones with their triangles.
  void SetSubMeshCount(int count);
  // Every sub-mesh's triangles, one after the other: three vertex indices a triangle.
  std::vector<int> triangles() const;
  const std::vector<int>& GetTriangles(int subMesh) const;  // empty for a bad index
  void SetTriangles(std::vector<int> triangles, int subMesh = 0);

  // Each vertex's normal: the normalised sum of the (area-weighted) front-face normals of its
  // triangles; zero for a vertex no triangle uses.
  void RecalculateNormals();
  void RecalculateBounds();
  // Local box around the vertices.
  const Bounds& bounds() const { return bounds_; }
  // The box around bounds() carried by a local-to-world matrix.
  Bounds WorldBounds(const Matrix4x4& localToWorld) const;
  // Every array emptied; one empty sub-mesh.
  void Clear();

  // Changes with every edit.
  uint64_t version() const { return version_; }

  // The built-in shapes, each a new mesh (objects cloned from one share it), centred on the
  // origin, with uv and outward normals:
  // a cube of side 1: 24 vertices, one sub-mesh of 36 indices, four corners and six indices a
  // face, the faces in the order -x, +y, +x, -y, -z, +z; each face's uv (0, 0) .. (1, 1) runs
  // left to right and bottom to top as seen from outside (the side faces upright, the top with
  // +z up, the bottom with +z up as seen from below);
  static std::shared_ptr<Mesh> Cube();
  // a sphere of diameter 1 (24 slices of 16 bands; u around from -z towards +x, v from the
  // bottom);
  static std::shared_ptr<Mesh> Sphere();
  // an upright capsule 2 high and 1 wide: a cylinder of height 1 between two half spheres of
  // radius 0.5, uv as the sphere's.
  static std::shared_ptr<Mesh> Capsule();

 private:
  template <class V>
  bool FitsVertices(const std::vector<V>& values, const char* what) const;
  void Changed() { ++version_; }

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  uint64_t version_ = 0;
};

}  // namespace gb

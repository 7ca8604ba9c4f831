#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

// One vertex of a UI mesh, in its graphic's local space.
struct UIVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv0;
};

// The triangles a graphic draws (filled in by Graphic::OnPopulateMesh).
class VertexHelper {
 public:
  void Clear() {
    verts_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(verts_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(Vector3 position, Color color, Vector2 uv0) {
    verts_.push_back({position, color, uv0});
  }
  void AddVert(const UIVertex& v) { verts_.push_back(v); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four corners in order (bottom-left, top-left, top-right, bottom-right): two triangles.
  void AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  const std::vector<UIVertex>& vertices() const { return verts_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> verts_;
  std::vector<int> indices_;
};

}  // namespace gb

#include "engine/render/mesh_renderer.h"

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/painter.h"
#include "engine/render/render_view.h"

namespace gb {

GB_DEFINE_CLASS(MeshRenderer) {}

const Mesh* MeshRenderer::mesh() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  if (!m || m->vertexCount() == 0) return Bounds(transform().position(), {});
  return m->WorldBounds(transform().localToWorldMatrix());
}

namespace {

double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

}  // namespace

void MeshRenderer::Draw(const RenderView& view, Painter& painter) const {
  const Mesh* m = mesh();
  if (!m || m->vertexCount() == 0) return;
  Matrix4x4 toCamera = view.worldToCamera * transform().localToWorldMatrix();
  // A mirroring transform turns the faces round.
  bool mirrored = transform().localToWorldMatrix().determinant() < 0;
  const auto& vertices = m->vertices();
  const auto& uv = m->uv();
  std::vector<Vector2> pixels(vertices.size());
  std::vector<bool> inFront(vertices.size(), true);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vector3 c = toCamera.MultiplyPoint3x4(vertices[i]);
    if (!view.orthographic && c.z < view.nearClip) inFront[i] = false;
    Vector3 p = view.CameraToPixel(c);
    pixels[i] = {p.x, p.y};
  }
  for (int s = 0; s < m->subMeshCount() && s < static_cast<int>(sharedMaterials.size()); ++s) {
    const Material* material = sharedMaterials[s].get();
    if (!material) continue;
    const Texture* layers[2] = {material->TextureIn("_MainTex"), material->TextureIn("_MaskTex")};
    const std::vector<int>& tris = m->GetTriangles(s);
    for (int layer = 0; layer < 2; ++layer) {
      if (layer == 1 && !layers[1]) break;
      for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vector2 p[3], q[3];
        bool drawn = true;
        for (int k = 0; k < 3; ++k) {
          int i = tris[t + k];
          if (i < 0 || i >= static_cast<int>(vertices.size()) || !inFront[i]) drawn = false;
          if (!drawn) break;
          p[k] = pixels[i];
          q[k] = uv.empty() ? Vector2{} : uv[i];
        }
        // Front faces run clockwise on the screen (y up): a negative signed area.
        if (!drawn || (Cross(p[0], p[1], p[2]) < 0) == mirrored) continue;
        // The mask is a picture of its own: only the main texture takes the colour.
        painter.DrawTriangle(p, layers[layer], q, layer == 0 ? material->color : Color::white());
      }
    }
  }
}

}  // namespace gb

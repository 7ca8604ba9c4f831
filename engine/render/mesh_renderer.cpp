/*
 * Turns an object's mesh into depth-tested triangles on the CPU. Draw first projects every vertex
 * into parallel arrays indexed like the mesh, so corners shared by triangles are transformed once,
 * then walks the sub-meshes with their materials and hands each front-facing triangle to the
 * Painter. A TextMesh on the object takes precedence in bounds, HasContent and Draw, and these
 * three must agree on that. Nothing is cached between calls, so edits to the mesh or filter show
 * in the next drawing.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/painter.h"
#include "engine/render/render_view.h"
#include "engine/render/text_mesh.h"

namespace gb {

GB_DEFINE_CLASS(MeshRenderer) {}

const Mesh* MeshRenderer::mesh() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  if (const TextMesh* text = GetComponent<TextMesh>())
    return text->WorldBounds(transform().localToWorldMatrix());
  const Mesh* m = mesh();
  // Without vertices there is no box to transform, so the bounds fall back to the object's
  // position.
  if (!m || m->vertexCount() == 0) return Bounds(transform().position(), {});
  return m->WorldBounds(transform().localToWorldMatrix());
}

bool MeshRenderer::HasContent() const {
  if (const TextMesh* text = GetComponent<TextMesh>()) return !text->text.empty();
  const Mesh* m = mesh();
  return m && m->vertexCount() > 0 && !sharedMaterials.empty();
}

Vector3 MeshRenderer::LightDirection() {
  // Towards the light, from above, in front and to the right of the usual view along +z.
  return Vector3(0.3214f, 0.7660f, -0.5567f).normalized();
}

float MeshRenderer::FaceBrightness(Vector3 normal) {
  // Clamping at zero keeps faces turned away at the ambient share. A face towards -z has a cosine
  // of about 0.557, giving 0.45 + 0.55 x 0.557, about 0.76.
  float lit = std::max(0.0f, Vector3::Dot(normal.normalized(), LightDirection()));
  return kAmbient + (1 - kAmbient) * lit;
}

namespace {

// Twice the signed area of the triangle o, a, b, positive when counter-clockwise with y up;
// doubles limit rounding in thin triangles.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

}  // namespace

void MeshRenderer::Draw(const RenderView& view, Painter& painter) const {
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  if (const TextMesh* text = GetComponent<TextMesh>()) {
    text->Draw(view, painter, toWorld);
    return;
  }
  const Mesh* m = mesh();
  if (!m || m->vertexCount() == 0) return;
  Matrix4x4 toCamera = view.worldToCamera * toWorld;
  // A mirroring transform turns the faces round.
  bool mirrored = toWorld.determinant() < 0;
  const auto& vertices = m->vertices();
  const auto& uv = m->uv();
  std::size_t n = vertices.size();
  std::vector<Vector2> pixels(n);
  std::vector<Vector3> world(n);
  std::vector<float> depth(n), w(n);
  std::vector<bool> inFront(n, true);
  for (std::size_t i = 0; i < n; ++i) {
    Vector3 c = toCamera.MultiplyPoint3x4(vertices[i]);
    if (!view.orthographic && c.z < view.nearClip) inFront[i] = false;
    Vector3 p = view.CameraToPixel(c);
    pixels[i] = {p.x, p.y};
    depth[i] = view.DepthOf(c);
    // The painter needs 1 / z at the corners to interpolate uvs in perspective; the zero only
    // avoids a division by zero.
    w[i] = c.z != 0 ? 1 / c.z : 0;
    world[i] = toWorld.MultiplyPoint3x4(vertices[i]);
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
        float d[3], ww[3];
        bool drawn = true;
        for (int k = 0; k < 3; ++k) {
          int i = tris[t + k];
          // The range tests must come before inFront[i], which a bad index would read out of
          // bounds.
          if (i < 0 || i >= static_cast<int>(n) || !inFront[i]) drawn = false;
          if (!drawn) break;
          p[k] = pixels[i];
          q[k] = uv.empty() ? Vector2{} : uv[i];
          d[k] = depth[i];
          ww[k] = w[i];
        }
        // Front faces run clockwise on the screen (y up): a negative signed area.
        if (!drawn || (Cross(p[0], p[1], p[2]) < 0) == mirrored) continue;
        // The mask is a picture of its own: only the main texture takes the colour.
        Color tint = layer == 0 ? material->color : Color::white();
        if (material->lit()) {
          const Vector3& a = world[tris[t]];
          Vector3 normal = Vector3::Cross(world[tris[t + 1]] - a, world[tris[t + 2]] - a);
          // With clockwise winding this cross product points out of the front face; mirroring
          // reverses it, so it is negated to keep the lighting on the visible side.
          float f = FaceBrightness(mirrored ? -normal : normal);
          tint = Color(tint.r * f, tint.g * f, tint.b * f, tint.a);
        }
        // The mask layer repeats the same corners and depths, and passes because the painter's
        // test accepts equal depth.
        painter.DrawTriangleDepth(p, d, view.orthographic ? nullptr : ww, view.depth, true,
                                  layers[layer], q, tint);
      }
    }
  }
}

}  // namespace gb

/*
 * Draws a sprite as one textured, tinted quad. GetWorldCorners turns the sprite's local box,
 * mirrored when flipped, into four world points; bounds() encloses them, and Draw projects them to
 * pixels and pairs them with texture coordinates in the same corner order.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/render_view.h"

namespace gb {

GB_DEFINE_CLASS(SpriteRenderer) {}

bool SpriteRenderer::GetWorldCorners(Vector3 out[4]) const {
  if (!sprite) return false;
  Bounds b = sprite->bounds();
  Vector3 mn = b.min(), mx = b.max();
  // Flips mirror about the pivot (the local origin).
  if (flipX) std::swap(mn.x, mx.x), mn.x = -mn.x, mx.x = -mx.x;
  // Swapping and then negating keeps mn below mx: -0.1..0.3 becomes -0.3..0.1.
  if (flipY) std::swap(mn.y, mx.y), mn.y = -mn.y, mx.y = -mx.y;
  Matrix4x4 m = transform().localToWorldMatrix();
  out[0] = m.MultiplyPoint3x4({mn.x, mn.y, 0});
  out[1] = m.MultiplyPoint3x4({mn.x, mx.y, 0});
  out[2] = m.MultiplyPoint3x4({mx.x, mx.y, 0});
  out[3] = m.MultiplyPoint3x4({mx.x, mn.y, 0});
  return true;
}

Bounds SpriteRenderer::bounds() const {
  Vector3 c[4];
  if (!GetWorldCorners(c)) return Bounds(transform().position(), {});
  Bounds b(c[0], {});
  for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
  return b;
}

void SpriteRenderer::Draw(const RenderView& view, Painter& painter) const {
  Vector3 world[4];
  if (!GetWorldCorners(world)) return;
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 c = view.worldToCamera.MultiplyPoint3x4(world[i]);
    // A perspective projection needs every corner in front of the near plane.
    if (!view.orthographic && c.z < view.nearClip) return;
    Vector3 p = view.CameraToPixel(c);
    px[i] = {p.x, p.y};
  }
  Vector2 uvs[4];
  sprite->GetUVs(uvs);
  // The corners keep their order when flipped, so the picture itself is mirrored by exchanging
  // texture coordinates.
  if (flipX) std::swap(uvs[0], uvs[3]), std::swap(uvs[1], uvs[2]);
  if (flipY) std::swap(uvs[0], uvs[1]), std::swap(uvs[2], uvs[3]);
  painter.DrawQuad(px, sprite->texture().get(), uvs, color);
}

}  // namespace gb

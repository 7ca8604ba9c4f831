/*
 * Makes new textures from existing pictures and leaves the source as it was. Each conversion
 * returns null when it gets no picture, so callers must check the result. Cutting a sprite and
 * rotating work on texel arrays, while the read-back goes through a render target and for a moment
 * replaces the global active one.
 */
#include "painting/paint_utils.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace DaubCanvas {

std::shared_ptr<gb::Texture2D> PaintUtils::ConvertSpriteToTexture2D(
    const std::shared_ptr<gb::Sprite>& sr) {
  if (!sr || !sr->texture()) return nullptr;
  gb::Rect r = sr->textureRect();
  // The casts drop the fraction: a rectangle at (3.7, 2.2) of size 4.9 x 3.5 gives 4 x 3 texels
  // from corner (3, 2).
  int w = static_cast<int>(r.width);
  int h = static_cast<int>(r.height);
  auto result = std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::ARGB32, false);
  result->SetPixels(sr->texture()->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), w, h));
  result->Apply();
  return result;
}

std::shared_ptr<gb::Texture2D> PaintUtils::ReadUnreadableTexture(
    const std::shared_ptr<gb::Texture2D>& texture) {
  if (!texture) return nullptr;
  int w = texture->width();
  int h = texture->height();
  std::shared_ptr<gb::RenderTexture> tmp = gb::RenderTexture::GetTemporary(w, h, 0);
  gb::Graphics::Blit(texture.get(), tmp.get());
  std::shared_ptr<gb::RenderTexture> previous = gb::RenderTexture::active;
  // ReadPixels reads from the active target, so the temporary one must be active by then.
  gb::RenderTexture::active = tmp;
  auto result = std::make_shared<gb::Texture2D>(w, h);
  result->ReadPixels(gb::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
  result->Apply();
  // The caller's target goes back before the temporary one is released, so the global does not
  // keep pointing at a pooled target.
  gb::RenderTexture::active = previous;
  gb::RenderTexture::ReleaseTemporary(tmp);
  gb::Debug::Log("READ DONE!");
  return result;
}

namespace {
float Radians(float angle) {
  return (angle / 180.0f) * std::numbers::pi_v<float>;
}
}  // namespace

// The x part of (x, y) turned counter-clockwise about the origin: at 90 degrees (0, 1) gives -1.
float PaintUtils::rot_x(float angle, float x, float y) {
  float t = Radians(angle);
  return std::cos(t) * x - std::sin(t) * y;
}

float PaintUtils::rot_y(float angle, float x, float y) {
  float t = Radians(angle);
  return std::cos(t) * y + std::sin(t) * x;
}

std::shared_ptr<gb::Texture2D> PaintUtils::RotateTexture(const std::shared_ptr<gb::Texture2D>& tex,
                                                         float angle) {
  gb::Debug::Log("rotating");
  if (!tex) return nullptr;
  int w = tex->width();
  int h = tex->height();
  auto result = std::make_shared<gb::Texture2D>(w, h, tex->format(), false);
  float hw = static_cast<float>(w) / 2.0f;
  float hh = static_cast<float>(h) / 2.0f;
  // The walk starts at the corner (-hw, -hh) turned about the centre. For an 8 x 8 picture that is
  // (0, 0) at angle 0 and about (8, 0) at 90 degrees.
  float px = rot_x(angle, -hw, -hh) + hw;
  float py = rot_y(angle, -hw, -hh) + hh;
  // (ux, uy) is the move through the source for one output column, (vx, vy) the move for one
  // output row.
  float ux = rot_x(angle, 1, 0), uy = rot_y(angle, 1, 0);
  float vx = rot_x(angle, 0, 1), vy = rot_y(angle, 0, 1);
  std::vector<gb::Color32> source = tex->GetPixels32();
  std::vector<gb::Color32> out(source.size());
  // Output texel (i, j) takes source texel (qy, qx): the walk reads the picture transposed. Rows
  // run over the height and columns over the width, so a picture that is not square stays
  // inside both arrays; on a square one this is the walk over j < w, i < h.
  for (int j = 0; j < h; ++j) {
    float qxf = px + static_cast<float>(j) * vx;
    float qyf = py + static_cast<float>(j) * vy;
    for (int i = 0; i < w; ++i) {
      // The step comes before the sample, so column i lies i + 1 steps along. At angle 0 on 8 x 8,
      // column 7 reaches qx = 8, which is outside and becomes transparent.
      qxf = qxf + ux;
      qyf = qyf + uy;
      int qx = static_cast<int>(qxf);
      int qy = static_cast<int>(qyf);
      // qx picks the row and qy the column of the source, hence qy is held below w and qx below h.
      if (qy >= 0 && qy < w && qx >= 0 && qx < h)
        out[i + j * w] = source[qy + qx * w];
      else
        out[i + j * w] = gb::Color32(0, 0, 0, 0);
    }
  }
  result->SetPixels32(out);
  result->Apply();
  return result;
}

}  // namespace DaubCanvas

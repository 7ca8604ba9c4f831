/*
 * Fills a whole render texture by drawing one quad stretched to its size, or by clearing it when
 * there is no source; without a destination it does nothing.
 */
#include "engine/render/graphics.h"

#include "engine/render/painter.h"
#include "engine/render/render_texture.h"

namespace gb {

void Graphics::Blit(const Texture* source, RenderTexture* dest) {
  if (!dest) return;
  Painter painter(*dest);
  painter.blend = Painter::Blend::Replace;
  float w = static_cast<float>(dest->width()), h = static_cast<float>(dest->height());
  Vector2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  if (source) {
    painter.DrawQuad(corners, source, nullptr, Color::white());
  } else {
    painter.Clear(Color::clear());
  }
}

}  // namespace gb

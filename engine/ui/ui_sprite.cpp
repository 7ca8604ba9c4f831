/*
 * Reads texture, size and UV data for the UI; missing input gives null or false, or leaves the
 * outputs untouched, so callers set their defaults beforehand.
 */
#include "engine/ui/ui_sprite.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace gb {

const Texture* UISprite::TextureOf(const Sprite* sprite) {
  return sprite ? sprite->texture().get() : nullptr;
}

bool UISprite::PixelSize(const Sprite* sprite, Vector2& size) {
  if (!sprite) return false;
  size = sprite->rect().size();
  return true;
}

void UISprite::UVRect(const Sprite* sprite, Vector2& uvMin, Vector2& uvMax) {
  if (!sprite || !sprite->texture()) return;
  Vector2 uvs[4];
  sprite->GetUVs(uvs);
  // Corners 0 and 2 serve as the minimum and maximum; the other two are ignored.
  uvMin = uvs[0];
  uvMax = uvs[2];
}

bool UISprite::TextureSize(const Texture* texture, Vector2& size) {
  if (!texture) return false;
  size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return true;
}

}  // namespace gb

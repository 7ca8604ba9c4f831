#include "engine/ui/ui_sprite.h"

namespace gb {

// Sprites come with the renderer; until then images draw as plain colour.
const Texture* UISprite::TextureOf(const Sprite*) { return nullptr; }
bool UISprite::PixelSize(const Sprite*, Vector2&) { return false; }
void UISprite::UVRect(const Sprite*, Vector2&, Vector2&) {}
bool UISprite::TextureSize(const Texture*, Vector2&) { return false; }

}  // namespace gb

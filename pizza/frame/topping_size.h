#pragma once

#include <memory>

#include "engine/math/vector2.h"

namespace gb {
class SceneObject;
class Sprite;
}  // namespace gb

namespace pizza {

// The size of a topping picture on the pizza from its sprite's texture rectangle: a side of at
// most 16 is tripled, one of at most 32 doubled, and a longer side keeps the picture's own size
// (`own`), so no piece is drawn without width or height.
gb::Vector2 ToppingPictureSize(gb::Vector2 spriteSize, gb::Vector2 own);
// Applies it to the rect transform of a placed piece showing `sprite` (nothing without either).
void ApplyToppingSize(gb::SceneObject* piece, const std::shared_ptr<gb::Sprite>& sprite);

}  // namespace pizza

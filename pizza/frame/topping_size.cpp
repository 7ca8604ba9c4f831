/*
 * Sizes a topping picture from its sprite's texture rectangle and writes the result to the piece's
 * rect transform. Each side is worked out alone, so proportions can change: a 16 by 40 sprite on a
 * 50 by 50 piece gives 48 by 50.
 */
#include "pizza/frame/topping_size.h"

#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace pizza {

namespace {
float Side(float sprite, float own) {
  // The limits are inclusive: 16 gives 48, 17 gives 34, 32 gives 64, and 33 keeps the piece's own
  // side.
  if (sprite <= 16) return sprite * 3;
  if (sprite <= 32) return sprite * 2;
  return own;
}
}  // namespace

gb::Vector2 ToppingPictureSize(gb::Vector2 spriteSize, gb::Vector2 own) {
  return {Side(spriteSize.x, own.x), Side(spriteSize.y, own.y)};
}

void ApplyToppingSize(gb::SceneObject* piece, const std::shared_ptr<gb::Sprite>& sprite) {
  if (!piece || !sprite) return;
  auto* rect = piece->GetComponent<gb::RectTransform>();
  if (!rect) return;
  const gb::Rect r = sprite->textureRect();
  const gb::Vector2 own = rect->rect().size();
  const gb::Vector2 size = ToppingPictureSize({r.width, r.height}, own);
  rect->SetSizeWithCurrentAnchors(gb::RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(gb::RectTransform::Axis::Vertical, size.y);
}

}  // namespace pizza

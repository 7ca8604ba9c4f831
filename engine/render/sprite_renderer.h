#pragma once

#include <memory>

#include "engine/animation/color_target.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace gb {

// Shows a sprite in the world at its object's transform (position, rotation and scale), tinted
// by color. flipX / flipY mirror it about its pivot.
class SpriteRenderer : public Renderer, public IColorTarget {
  GB_CLASS(SpriteRenderer, Renderer)
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  void Draw(const RenderView& view, Painter& painter) const override;
  // The sprite's corners in world space: bottom-left, top-left, top-right, bottom-right.
  bool GetWorldCorners(Vector3 out[4]) const;

  // Colour curves of animation clips drive the tint.
  Color GetAnimColor() const override { return color; }
  void SetAnimColor(const Color& c) override { color = c; }
};

}  // namespace gb

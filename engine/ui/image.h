#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace gb {

class Sprite;

// A sprite on a canvas, tinted by its colour. A filled image shows the part given by
// fillAmount (0 ... 1) horizontally, vertically or as a clockwise/counter-clockwise sweep.
class Image : public Graphic {
  GB_CLASS(Image, Graphic)
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;  // clamped to 0 ... 1 when drawn
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  void OnPopulateMesh(VertexHelper& vh) const override;
  const Texture* mainTexture() const override;
};

}  // namespace gb

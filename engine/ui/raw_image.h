#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace gb {

// A texture on a canvas, sampled over uvRect (0 ... 1 texture coordinates).
class RawImage : public Graphic {
  GB_CLASS(RawImage, Graphic)
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void SetNativeSize();

  void OnPopulateMesh(VertexHelper& vh) const override;
  const Texture* mainTexture() const override { return texture.get(); }
};

}  // namespace gb

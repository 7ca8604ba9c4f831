#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace wok {

// An invisible UI graphic that only takes touches over its rectangle.
class RaycastTarget_wok : public gb::Graphic {
  GB_CLASS(RaycastTarget_wok, gb::Graphic)
 public:
  void OnPopulateMesh(gb::VertexHelper& vh) const override { vh.Clear(); }
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}
};

}  // namespace wok

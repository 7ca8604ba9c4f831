#pragma once

#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace pizza {

// An invisible touch target: a UI graphic that draws nothing but still takes the touches over
// its rectangle; switching the component off lets them through to what lies under it.
class RaycastTarget : public gb::Graphic {
  GB_CLASS(RaycastTarget, gb::Graphic)
 public:
  void OnPopulateMesh(gb::VertexHelper& vh) const override { vh.Clear(); }
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}
};

}  // namespace pizza

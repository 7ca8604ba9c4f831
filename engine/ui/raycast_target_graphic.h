#pragma once

#include "engine/ui/graphic.h"

namespace gb {

// An invisible graphic that only takes pointer hits over its rectangle: its mesh is empty.
// Game classes get the same by deriving from Graphic and clearing the mesh in OnPopulateMesh.
class RaycastTargetGraphic : public Graphic {
  GB_CLASS(RaycastTargetGraphic, Graphic)
 public:
  void OnPopulateMesh(VertexHelper& vh) const override { vh.Clear(); }
};

}  // namespace gb

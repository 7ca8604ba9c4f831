#pragma once

#include "engine/render/renderer.h"

namespace gb {

class Mesh;

// Draws the mesh of its object's MeshFilter at the object's transform: sub-mesh i with material
// i (a sub-mesh without a material is not drawn). A material draws its "_MainTex" (white when
// empty) tinted by its colour, then, when its shader has "_MaskTex" and the slot holds a
// texture, that texture over it (untinted). Only front faces are drawn (vertices clockwise on the
// screen; an object mirrored by a negative scale turns them round); textures are mapped per
// triangle in screen space, which is exact for faces parallel to the view. With a perspective
// camera a triangle with a corner before the near plane is left out.
class MeshRenderer : public Renderer {
  GB_CLASS(MeshRenderer, Renderer)
 public:
  // The filter's mesh (null when none).
  const Mesh* mesh() const;

  Bounds bounds() const override;  // the mesh's bounds in world space
  void Draw(const RenderView& view, Painter& painter) const override;
};

}  // namespace gb

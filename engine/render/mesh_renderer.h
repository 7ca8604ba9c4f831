#pragma once

#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace gb {

class Mesh;

// Draws the mesh of its object's MeshFilter at the object's transform: sub-mesh i with material
// i (a sub-mesh without a material is not drawn). A material draws its "_MainTex" (white when
// empty) tinted by its colour, then, when its shader has "_MaskTex" and the slot holds a
// texture, that texture over it (untinted). Lit materials ("Standard") shade each triangle by
// its face: the colour times FaceBrightness of its world normal. Only front faces are drawn
// (vertices clockwise on the screen; an object mirrored by a negative scale turns them round),
// tested against and written to the camera pass's depth buffer, so nearer faces hide farther
// ones whatever the draw order. Textures are mapped perspective-correctly. With a perspective
// camera a triangle with a corner before the near plane is left out.
// On an object with a TextMesh it draws that text instead (see TextMesh).
class MeshRenderer : public Renderer {
  GB_CLASS(MeshRenderer, Renderer)
 public:
  // The filter's mesh (null when none).
  const Mesh* mesh() const;

  Bounds bounds() const override;  // the mesh's (or the text's) bounds in world space
  bool HasContent() const override;
  bool usesDepth() const override { return true; }
  void Draw(const RenderView& view, Painter& painter) const override;

  // The light: one direction towards it in the world, with an ambient share that faces turned
  // away from it keep.
  static constexpr float kAmbient = 0.45f;
  static Vector3 LightDirection();
  // kAmbient + (1 - kAmbient) x max(0, cos(angle between the normal and the light)).
  static float FaceBrightness(Vector3 normal);
};

}  // namespace gb

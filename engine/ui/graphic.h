#pragma once

#include <memory>

#include "engine/animation/color_target.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/vertex_helper.h"

namespace gb {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything drawn on a canvas. The base graphic draws its rectangle in its colour;
// derived graphics fill the mesh themselves. A graphic whose raycastTarget is set takes
// pointer hits over its rectangle while it is enabled and active, whatever its alpha.
class Graphic : public Component, public IColorTarget {
  GB_CLASS(Graphic, Component)
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // The tint that button transitions and toggles apply on top of the colour.
  Color rendererColor = Color::white();

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;
  // Colour alpha × tint alpha × the alphas of the canvas groups above × its canvas renderer's.
  float EffectiveAlpha() const;
  // Colour curves of clips drive `color`.
  Color GetAnimColor() const override { return color; }
  void SetAnimColor(const Color& c) override { color = c; }

  // The mesh, in local space. The default is the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh) const;
  // The texture the mesh samples (null: plain colour).
  virtual const Texture* mainTexture() const { return nullptr; }
  // The material it is drawn with: the one set, else a "UI/Default" one of its own, made on
  // first use (so it is never null). Its colour tints the graphic; with an "_AlphaTex" texture
  // each drawn pixel's alpha is multiplied by that texture's alpha at the same uv.
  std::shared_ptr<Material> material() const;
  // Null goes back to the default.
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // The material set or made so far (null while neither happened); what the renderer reads.
  const Material* materialForRendering() const { return material_.get(); }
  // Rebuild requests (meshes are rebuilt at each draw, so these do nothing by default).
  virtual void SetAllDirty() {}
  virtual void SetVerticesDirty() {}
  virtual void SetMaterialDirty() {}
  virtual void SetLayoutDirty() {}

  // Whether a pointer at the screen point hits this graphic: its rectangle, then the raycast
  // filters above it (canvas groups, masks).
  virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
  // True when its canvas, its canvas groups and its own state let it be drawn.
  bool IsDrawable() const;

 protected:
  // Rectangle quad helper for derived meshes.
  static void AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color c, Vector2 uvMin,
                      Vector2 uvMax);

 private:
  mutable std::shared_ptr<Material> material_;
};

}  // namespace gb

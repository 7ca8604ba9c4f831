#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"

namespace gb {

class Material;
class Painter;
struct RenderView;

// Base of the components the world cameras draw (SpriteRenderer, MeshRenderer). Draw order
// within a camera: sorting layer (SortingLayer table order), then sortingOrder, then farther
// first (ortho: camera-space z; perspective: distance to the camera), then hierarchy order
// (later in the hierarchy draws on top). The cameras find the renderers that are enabled on
// active objects from the render module's list of them, not by walking the scene.
class Renderer : public Component {
  GB_CLASS(Renderer, Component)
 public:
  Renderer() = default;
  // A copy shares the materials; its own material copy is made again on first use.
  Renderer(const Renderer& other);

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // One material a sub-mesh (MeshRenderer); shared with whoever else holds them.
  std::vector<std::shared_ptr<Material>> sharedMaterials;

  int sortingLayerValue() const;  // position of sortingLayerName in the table (unknown: Default)
  // The first material (null when none).
  std::shared_ptr<Material> sharedMaterial() const;
  // Sets the first material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material (named "<name> (Instance)"), made on first
  // use and put in its place, so that changing it changes no other renderer; a "Standard" one
  // when there is no material.
  std::shared_ptr<Material> material();
  // The renderer's own copies of all its materials, made on first use and put in their places
  // (a "Standard" one in an empty slot).
  std::vector<std::shared_ptr<Material>> materials();

  // Whether some enabled camera whose culling mask has the object's layer sees its bounds now
  // (enabled renderers on active objects with something to draw). Nothing is drawn to tell.
  bool isVisible() const;

  // World-space box; the sort distance is measured at its centre.
  virtual Bounds bounds() const { return Bounds(transform().position(), {}); }
  // Draws into the view's target; nothing by default.
  virtual void Draw(const RenderView& /*view*/, Painter& /*painter*/) const {}
  // Whether it has anything to draw.
  virtual bool HasContent() const { return true; }
  // Whether it draws with the camera pass's depth buffer.
  virtual bool usesDepth() const { return false; }

  void OnEnable() final;
  void OnDisable() final;

 private:
  std::shared_ptr<Material> OwnCopy(const std::shared_ptr<Material>& shared);
  std::vector<std::shared_ptr<Material>> owned_;  // copies made by material() / materials()
};

}  // namespace gb

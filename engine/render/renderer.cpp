#include "engine/render/renderer.h"

#include "engine/core/internal/engine.h"
#include "engine/render/internal/render_module.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"

namespace gb {

GB_DEFINE_CLASS(Renderer) {}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      sharedMaterials(other.sharedMaterials) {}

int Renderer::sortingLayerValue() const {
  return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(material));
  else
    sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material() {
  std::shared_ptr<Material> current = sharedMaterial();
  if (current && current == ownMaterial_) return current;
  if (current) {
    ownMaterial_ = std::make_shared<Material>(*current);
    ownMaterial_->name = current->name + " (Instance)";
  } else {
    ownMaterial_ = std::make_shared<Material>("Standard");
  }
  SetSharedMaterial(ownMaterial_);
  return ownMaterial_;
}

void Renderer::OnEnable() {
  if (RenderModule* m = RenderModule::Get()) m->renderers().Add(this);
}

void Renderer::OnDisable() {
  if (RenderModule* m = RenderModule::Get()) m->renderers().Remove(this);
}

}  // namespace gb

/*
 * Keeps a renderer's material slots and its place in the render module's list. material() and
 * materials() swap slots for private copies through OwnCopy, which remembers them in owned_ so
 * that later calls return the same ones. Enabling adds the renderer to the list the cameras draw
 * from, and disabling takes it out.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/internal/engine.h"
#include "engine/render/internal/render_module.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"

namespace gb {

GB_DEFINE_CLASS(Renderer) {}

// owned_ starts empty, so even an "(Instance)" material taken from the other renderer counts as
// shared and is copied on first use.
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

std::shared_ptr<Material> Renderer::OwnCopy(const std::shared_ptr<Material>& shared) {
  // Copies that no slot holds any more are forgotten first.
  std::erase_if(owned_, [this](const std::shared_ptr<Material>& m) {
    return std::find(sharedMaterials.begin(), sharedMaterials.end(), m) == sharedMaterials.end();
  });
  for (const auto& m : owned_)
    if (shared && m == shared) return shared;
  std::shared_ptr<Material> own;
  if (shared) {
    own = std::make_shared<Material>(*shared);
    own->name = shared->name + " (Instance)";
  } else {
    own = std::make_shared<Material>("Standard");
  }
  // The caller must put the copy in a slot, or the next call drops it from owned_.
  owned_.push_back(own);
  return own;
}

std::shared_ptr<Material> Renderer::material() {
  std::shared_ptr<Material> own = OwnCopy(sharedMaterial());
  SetSharedMaterial(own);
  return own;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  // Two slots that hold the same material end up with separate copies, since only the copies are
  // looked up in owned_.
  for (auto& m : sharedMaterials) m = OwnCopy(m);
  return sharedMaterials;
}

bool Renderer::isVisible() const {
  RenderModule* m = RenderModule::Get();
  return m && isActiveAndEnabled() && HasContent() && m->SeenByACamera(*this);
}

void Renderer::OnEnable() {
  if (RenderModule* m = RenderModule::Get()) m->renderers().Add(this);
}

void Renderer::OnDisable() {
  if (RenderModule* m = RenderModule::Get()) m->renderers().Remove(this);
}

}  // namespace gb

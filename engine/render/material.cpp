/*
 * Resolves a shader name against a fixed table and keeps a texture slot for each property its
 * entry lists. SetShader rebuilds the slot list, and reads and writes of textures go through
 * FindSlot, so that list decides which properties exist besides "_Color". An undeclared property
 * is logged as an error by GetTexture but passes silently through SetTexture and TextureIn.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/core/debug_log.h"
#include "engine/render/texture.h"

namespace gb {

namespace {

struct ShaderInfo {
  std::string_view name;
  std::array<std::string_view, 2> slots;  // empty entries unused
  bool lit;
};

// SetShader dereferences the "Standard" entry as its fallback without a null check, so that row
// has to stay.
constexpr ShaderInfo kShaders[] = {
    {"Standard", {"_MainTex", ""}, true},
    {"Unlit/Texture", {"_MainTex", ""}, false},
    {"UI/Default", {"_MainTex", "_AlphaTex"}, false},
    {"CanvasDefault", {"_MainTex", ""}, false},
    {"CanvasWithAlpha", {"_MainTex", ""}, false},
    {"CanvasWithMask", {"_MainTex", "_MaskTex"}, false},
};

const ShaderInfo* FindShader(std::string_view name) {
  for (const ShaderInfo& s : kShaders)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace

Material::Material(std::string_view shaderName) : name(shaderName) {
  SetShader(shaderName);
}

Material::Material(const Material& other)
    : Object(),
      name(other.name),
      color(other.color),
      shader_(other.shader_),
      slots_(other.slots_),
      lit_(other.lit_) {}

void Material::SetShader(std::string_view shaderName) {
  const ShaderInfo* info = FindShader(shaderName);
  if (!info) {
    Debug::LogWarning("Shader '" + LogExcerpt(shaderName) +
                      "' is not a built-in shader; the material draws as \"Standard\"");
    info = FindShader("Standard");
  }
  // The requested name is kept even after the fallback: "NoSuchShader" still reads back from
  // shaderName(), with the slots and lit flag of "Standard".
  shader_ = std::string(shaderName);
  lit_ = info->lit;
  std::vector<Slot> slots;
  for (std::string_view property : info->slots) {
    if (property.empty()) continue;
    // This searches the old slots_, so the new list is built aside and moved in after the loop.
    // Going from "UI/Default" to "CanvasWithMask" keeps the "_MainTex" texture, starts "_MaskTex"
    // null and drops "_AlphaTex".
    const Slot* old = FindSlot(property);
    slots.push_back({std::string(property), old ? old->texture : nullptr});
  }
  slots_ = std::move(slots);
}

const Material::Slot* Material::FindSlot(std::string_view property) const {
  for (const Slot& s : slots_)
    if (s.property == property) return &s;
  return nullptr;
}

bool Material::HasProperty(std::string_view property) const {
  return property == "_Color" || FindSlot(property) != nullptr;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  if (const Slot* s = FindSlot(property)) return s->texture;
  Debug::LogError("Material '" + name + "' with Shader '" + shader_ +
                  "' doesn't have a texture property '" + LogExcerpt(property) + "'");
  return nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  // FindSlot is const but this method is not, so the slot it finds is a mutable element and the
  // cast is well defined.
  if (Slot* s = const_cast<Slot*>(FindSlot(property))) s->texture = std::move(texture);
}

std::shared_ptr<Texture> Material::mainTexture() const {
  return GetTexture("_MainTex");
}

const Texture* Material::TextureIn(std::string_view property) const {
  const Slot* s = FindSlot(property);
  return s ? s->texture.get() : nullptr;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
  std::vector<std::string> out;
  for (const Slot& s : slots_) out.push_back(s.property);
  return out;
}

}  // namespace gb

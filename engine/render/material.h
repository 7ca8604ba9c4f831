#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace gb {

class Texture;

// How a surface is drawn: a shader (by name) that declares named texture slots, the textures in
// those slots and a main colour ("_Color") that tints what is drawn. Held by std::shared_ptr
// and shared by every renderer or graphic that holds it.
//
// The built-in shaders and their texture slots (every one also has "_Color"):
//   "Standard", "Unlit/Texture", "CanvasDefault", "CanvasWithAlpha": "_MainTex"
//   "UI/Default": "_MainTex", "_AlphaTex" (a UI graphic is drawn through the alpha of "_AlphaTex")
//   "CanvasWithMask": "_MainTex", "_MaskTex" (a mesh showing "_MaskTex" over "_MainTex")
// Another shader name is logged and gets the slots of "Standard". Meshes drawn with "Standard"
// (and the names that fall back to it) are lit, shaded per face; the others draw their colours
// as they are.
class Material : public Object {
 public:
  explicit Material(std::string_view shaderName = "Standard");
  // A copy with the same shader, textures, colour and name.
  Material(const Material& other);

  std::string name;
  Color color = Color::white();

  const std::string& shaderName() const { return shader_; }
  // Slots the new shader also declares keep their textures.
  void SetShader(std::string_view shaderName);
  // Whether the shader declares that slot (a texture slot, or "_Color").
  bool HasProperty(std::string_view property) const;
  // The texture in a slot (null when empty). A slot the shader does not declare is logged as an
  // error and reads null.
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  // A slot the shader does not declare keeps nothing.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // "_MainTex".
  std::shared_ptr<Texture> mainTexture() const;
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
  }
  // The slot's texture when the shader declares it, else null, without a log line (renderers).
  const Texture* TextureIn(std::string_view property) const;
  // The texture slots of the shader, in their order.
  std::vector<std::string> GetTexturePropertyNames() const;
  // Whether meshes drawn with it are shaded by the light.
  bool lit() const { return lit_; }

 private:
  struct Slot {
    std::string property;
    std::shared_ptr<Texture> texture;
  };
  const Slot* FindSlot(std::string_view property) const;

  std::string shader_;
  std::vector<Slot> slots_;
  bool lit_ = true;
};

}  // namespace gb

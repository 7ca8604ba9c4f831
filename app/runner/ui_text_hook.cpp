/*
 * Reads a component's text by trying it as a Text, then as a TextMesh; any other component gives
 * nullopt.
 */
#include "app/runner/ui_text_hook.h"

#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace gb::app {

std::optional<std::string> UiTextHook::Read(const Component& component) {
  if (const auto* text = ComponentCast<const Text>(&component)) return text->text;
  if (const auto* mesh = ComponentCast<const TextMesh>(&component)) return mesh->text;
  return std::nullopt;
}

}  // namespace gb::app

#include "app/runner/ui_text_hook.h"

// The UI text component comes with the UI module; until it is there no object has a text.
#if __has_include("engine/ui/text.h")
#include "engine/ui/text.h"
#define GAMEBOX_HAS_UI_TEXT 1
#else
#define GAMEBOX_HAS_UI_TEXT 0
#endif

namespace gb::app {

std::optional<std::string> UiTextHook::Read([[maybe_unused]] const Component& component) {
#if GAMEBOX_HAS_UI_TEXT
  if (const auto* text = dynamic_cast<const Text*>(&component)) return text->text;
#endif
  return std::nullopt;
}

}  // namespace gb::app

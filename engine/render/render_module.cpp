/*
 * Registers the render module with the engine, finds where an object appears on screen through the
 * main camera, and owns the screen-sized render target.
 */
#include "engine/render/render_module.h"

#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace gb {

namespace {
EngineModuleRegistrar reg(RenderModule::kOrder, []() -> std::unique_ptr<EngineModule> {
  return std::make_unique<RenderModule>();
});
}  // namespace

bool RenderModule::ScreenPointOf(SceneObject& object, Vector2& out) {
  // A sprite wins over a collider or RectTransform on the same object; without one, either makes
  // this return false with `out` untouched.
  bool sprite = object.GetComponent<SpriteRenderer>() != nullptr;
  if (!sprite && (object.GetComponent("Collider2D") || object.GetComponent("Collider") ||
                  object.GetComponent("RectTransform")))
    return false;
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 p = cam->WorldToScreenPoint(object.transform().position());
  out = {p.x, p.y};
  return true;
}

RenderTexture& RenderModule::screenBuffer() {
  int w = Screen::width(), h = Screen::height();
  // A size change replaces the buffer, so fetch the reference again rather than keeping it.
  if (!screen_ || screen_->width() != w || screen_->height() != h) {
    screen_ = std::make_shared<RenderTexture>(w, h, 24);
    screen_->name = "Screen";
  }
  return *screen_;
}

}  // namespace gb

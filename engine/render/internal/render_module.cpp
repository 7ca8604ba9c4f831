#include "engine/render/internal/render_module.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"

#include "engine/core/internal/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace gb {

RenderModule* RenderModule::Get() {
  Engine* e = Engine::current();
  return e ? e->GetModule<RenderModule>() : nullptr;
}

bool RenderModule::ScreenPointOf(SceneObject& object, Vector2& out) {
  // UI objects are placed by the event system's module.
  if (object.GetComponent("RectTransform")) return false;
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 world = object.transform().position();
  // A collider is hit where its shape is, which its offset may move away from the object.
  if (auto* collider = object.GetComponent<Collider2D>()) {
    Vector2 c = collider->bounds().center();
    world = {c.x, c.y, world.z};
  } else if (auto* solid = object.GetComponent<Collider>()) {
    world = solid->bounds().center;
  }
  Vector3 p = cam->WorldToScreenPoint(world);
  out = {p.x, p.y};
  return true;
}

const Texture* RenderModule::ShownTexture(SceneObject& object) {
  // The shared material: asking for the renderer's own copy would make one.
  auto* renderer = object.GetComponent<Renderer>();
  std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
  return texture.get();
}

RenderTexture& RenderModule::screenBuffer() {
  int w = Screen::width(), h = Screen::height();
  if (!screen_ || screen_->width() != w || screen_->height() != h) {
    screen_ = std::make_shared<RenderTexture>(w, h, 24);
    screen_->name = "Screen";
  }
  return *screen_;
}

}  // namespace gb

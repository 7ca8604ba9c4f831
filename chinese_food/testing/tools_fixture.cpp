/*
 * Creates the basic objects of the tool scenes and looks two of them up again later. Each factory
 * makes a new object and returns it for the caller to extend. MainCamera has to run before
 * Recorder can find anything, because the recorder is a component of the camera object; ScreenOf
 * likewise depends on a main camera.
 */
#include "chinese_food/testing/tools_fixture.h"

#include "chinese_food/testing/tools_recorder.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"

using namespace gb;

namespace wok::testing {

SceneObject* ToolsFixture::MainCamera() {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(Vector3(0, 0, -10));
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 5;
  c->backgroundColor = Color(0.95f, 0.9f, 0.8f, 1);
  cam->AddComponent<ToolsRecorder>();
  return cam;
}

SceneObject* ToolsFixture::Holder(const std::string& name) {
  return SceneObject::Create(name);
}

SceneObject* ToolsFixture::Point(const std::string& name, SceneObject* parent, Vector3 pos) {
  SceneObject* p = SceneObject::Create(name, parent);
  p->transform().SetPosition(pos);
  return p;
}

SceneObject* ToolsFixture::Box(const std::string& name, SceneObject* parent, Vector3 pos,
                               Vector2 size, Color color) {
  SceneObject* b = SceneObject::Create(name, parent);
  b->transform().SetPosition(pos);
  auto* r = b->AddComponent<SpriteRenderer>();
  // The picture is asked for at 100 pixels per unit, while the collider takes the size in units:
  // {0.9, 1.2} gives 90 by 120 pixels.
  r->sprite = PlaceholderArt::SolidSprite(static_cast<int>(size.x * 100),
                                          static_cast<int>(size.y * 100), color);
  auto* col = b->AddComponent<BoxCollider2D>();
  col->size = size;
  return b;
}

Vector2 ToolsFixture::ScreenOf(Vector3 world) {
  Camera* cam = Camera::main();
  // Without a main camera the world x and y come back unprojected, so the result is not in pixels.
  if (!cam) return {world.x, world.y};
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

ToolsRecorder* ToolsFixture::Recorder() {
  SceneObject* cam = MainCameraObject();
  return cam ? cam->GetComponent<ToolsRecorder>() : nullptr;
}

}  // namespace wok::testing

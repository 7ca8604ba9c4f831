/*
 * Builds three demo scenes in code and hands them out as one registry. Each builder creates its
 * objects from nothing, with a tagged main camera that carries the scene's component, and sets
 * references such as panel, counter and blocker by hand. The registered index 1 and the name
 * "Playground" are what DemoBoot and DemoMain load, so both sides have to change together.
 */
#include "app/demo/demo_scenes.h"

#include "app/demo/demo_boot.h"
#include "app/demo/demo_main.h"
#include "app/demo/demo_playground.h"
#include "engine/engine.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace gb::app {

namespace {

SceneObject* CreateMainCamera() {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  return camera;
}

void BuildStart() {
  CreateMainCamera()->AddComponent<DemoBoot>();
}

void BuildMain() {
  auto* main = CreateMainCamera()->AddComponent<DemoMain>();
  SceneObject* canvas = SceneObject::Create("Canvas");
  SceneObject* panel = SceneObject::Create("Panel", canvas);
  panel->SetActive(false);
  // DemoMain::ShowPanel uses this reference without a null check, so it has to be set here.
  main->panel = panel;
}

RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
  return kit::UIRect(name, parent, position, size)->GetComponent<RectTransform>();
}

// A camera over a ball that can be dragged, and a canvas with a tap counter and a blocker.
void BuildPlayground() {
  SceneObject* cameraObject = CreateMainCamera();
  // Ten units in front of the ball's plane at z 0; DemoDraggable works out its depth from this
  // gap.
  cameraObject->transform().localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color(0.16f, 0.2f, 0.3f, 1);
  auto* controller = cameraObject->AddComponent<DemoPlayground>();

  SceneObject* ball = SceneObject::Create("Ball");
  ball->transform().localPosition = {0, -1, 0};
  ball->AddComponent<SpriteRenderer>()->sprite =
      PlaceholderArt::CircleSprite(100, 100, Color(1, 0.6f, 0.1f, 1));
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  ball->AddComponent<DemoDraggable>();

  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  RectTransform* button = MakeRect("TapButton", canvas, {0, 600}, {420, 160});
  button->gameObject()->AddComponent<Image>()->color = Color(0.2f, 0.7f, 0.3f, 1);
  // The press finds its target by object and method name, so "CountTap" has to match the name
  // registered in DemoPlayground's class definition.
  button->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(cameraObject, "CountTap");

  RectTransform* counter = MakeRect("Counter", canvas, {0, 820}, {600, 100});
  auto* text = counter->gameObject()->AddComponent<Text>();
  text->text = "Taps: 0";
  text->fontSize = 60;
  text->color = Color::white();
  controller->counter = text;

  SceneObject* blocker = SceneObject::Create("Blocker", canvas);
  blocker->AddComponent<RectTransform>()->Stretch();
  blocker->AddComponent<Image>()->color = Color(0, 0, 0, 0.4f);
  blocker->SetActive(false);
  // The controller keeps the reference, so ShowBlocker can switch the inactive object on without
  // looking it up.
  controller->blocker = blocker;
}

}  // namespace

const SceneRegistry& DemoScenes() {
  // Built on the first call and not deleted, so the returned reference stays valid until the
  // process ends, even while other statics are destroyed.
  static const SceneRegistry* scenes = [] {
    auto* r = new SceneRegistry;
    r->SetGame("engine demo");
    r->Register("Start", 0, &BuildStart);
    r->Register("Main", 1, &BuildMain);
    r->Register("Playground", 2, &BuildPlayground);
    return r;
  }();
  return *scenes;
}

}  // namespace gb::app

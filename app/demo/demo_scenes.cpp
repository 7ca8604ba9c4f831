#include "app/demo/demo_scenes.h"

#include "app/demo/demo_boot.h"
#include "app/demo/demo_main.h"
#include "engine/engine.h"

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
  main->panel = panel;
}

}  // namespace

const SceneRegistry& DemoScenes() {
  static const SceneRegistry* scenes = [] {
    auto* r = new SceneRegistry;
    r->Register("Start", 0, &BuildStart);
    r->Register("Main", 1, &BuildMain);
    return r;
  }();
  return *scenes;
}

}  // namespace gb::app

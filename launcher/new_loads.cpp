#include "launcher/new_loads.h"

#include "launcher/load_launcher_scene.h"
#include "launcher/service_chef.h"

namespace launcher {

GB_DEFINE_CLASS(newLoads) {
  m.Method("IntoMainUI", &newLoads::IntoMainUI);
}

void newLoads::Awake() {
  // The answer is stored when it comes; it counts at the decision below or a later one.
  if (SceneObject* camera = Engine::current()->mainCameraObject())
    if (auto* bridge = camera->GetComponent<Service_chef>()) bridge->CallUIType();
}

void newLoads::Start() {
  Invoke("IntoMainUI", 2.0f);
}

void newLoads::IntoMainUI() {
  LoadLauncherScene();
}

}  // namespace launcher

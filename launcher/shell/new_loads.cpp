#include "launcher/shell/new_loads.h"

#include "launcher/core/load_launcher_scene.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(newLoads) {
  m.Method("IntoMainUI", &newLoads::IntoMainUI);
}

void newLoads::Awake() {
  // The answer is stored when it comes; it counts at the decision below or a later one.
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("CallUIType", SendMessageOptions::DontRequireReceiver);
}

void newLoads::Start() {
  Invoke("IntoMainUI", 2.0f);
}

void newLoads::IntoMainUI() {
  LoadLauncherScene();
}

}  // namespace launcher

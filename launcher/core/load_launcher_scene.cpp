/*
 * Maps the stored layout to a scene, requests it and clears a game's kept objects on the way out.
 */
#include "launcher/core/load_launcher_scene.h"

#include "engine/engine.h"
#include "launcher/core/global_value.h"

namespace launcher {

using namespace gb;

std::string LauncherSceneName() {
  int layout = GlobalValue::UITpyeAppear;
  if (layout == 2) return "MainUI2";
  if (layout != 1)
    Debug::Log("Launcher layout " + std::to_string(layout) + " is neither 1 nor 2: opening MainUI");
  return "MainUI";
}

bool LoadLauncherScene() {
  return SceneManager::LoadScene(LauncherSceneName());
}

bool LeaveGameForLauncher(const std::vector<std::string>& keptObjects) {
  // Returns before anything is destroyed, so a game whose exit failed still has its kept objects.
  if (!LoadLauncherScene()) return false;
  for (const std::string& name : keptObjects)
    if (SceneObject* kept = SceneObject::Find(name)) DestroyImmediate(kept);
  return true;
}

}  // namespace launcher

/*
 * Fills the registry with the launcher's seven scenes, tying each name and build index to the
 * function that builds the scene's objects.
 */
#include "launcher/scenes/launcher_scenes.h"

namespace launcher {

using namespace gb;

void RegisterScenes(gb::SceneRegistry& scenes) {
  scenes.Register("Loading", 0, &BuildLoading);
  scenes.Register("MainUI", 10, &BuildMainUI);
  scenes.Register("MainUI2", 11, &BuildMainUI2);
  scenes.Register("Splash", 12, &BuildSplash);
  scenes.Register("Splash_chef", 13, &BuildSplashChef);
  scenes.Register("Splash_wok", 14, &BuildSplashWok);
  scenes.Register("IntroLoading", 15, &BuildIntroLoading);
}

}  // namespace launcher

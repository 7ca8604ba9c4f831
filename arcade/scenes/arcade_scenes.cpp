/*
 * Binds the box's scene names and build indices to their builders, and adds the templates that
 * scenes load by name, such as KnifeSkin0 in BuildHome2.
 */
#include "arcade/scenes/arcade_scenes.h"

namespace arcade {

using namespace gb;

void RegisterScenes(gb::SceneRegistry& scenes) {
  scenes.Register("MainMenu", 90, &BuildMainMenu);
  scenes.Register("StartHop", 91, &BuildStartHop);
  scenes.Register("HopHop", 92, &BuildHopHop);
  scenes.Register("Home2", 93, &BuildHome2);
  scenes.Register("Game2", 94, &BuildGame2);
  scenes.Register("Game3", 95, &BuildGame3);
  scenes.Register("Game4", 96, &BuildGame4);
  scenes.Register("Game5", 97, &BuildGame5);
  RegisterKnifeTemplates(scenes);
  RegisterKnifePlayTemplates(scenes);
  RegisterStackTemplates(scenes);
}

}  // namespace arcade

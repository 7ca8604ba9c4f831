// gamebox_fixtures: the gamebox program with the test fixture scenes added, for the scenarios
// that visit them (scenarios/fixture_folders.txt). Never shipped.
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/program.h"
#include "app/scene_list.h"
#include "chinese_food/testing/tools_fixture_scene.h"

int main(int argc, char** argv) {
  gb::SceneRegistry scenes;
  gb::app::RegisterGameScenes(scenes);
  scenes.SetGame("chinese_food (test fixture)");
  wok::testing::RegisterFixtureScenes(scenes);
  std::vector<std::string> args(argv + 1, argv + argc);
  return gb::app::Program(std::cout, std::cerr, &scenes).Main(args);
}

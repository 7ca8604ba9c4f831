/*
 * Registers the game scenes, passes the arguments after the program name to Program and returns
 * its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/program.h"
#include "app/scene_list.h"

int main(int argc, char** argv) {
  gb::SceneRegistry scenes;
  gb::app::RegisterGameScenes(scenes);
  std::vector<std::string> args(argv + 1, argv + argc);
  return gb::app::Program(std::cout, std::cerr, &scenes).Main(args);
}

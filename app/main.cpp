#include <iostream>
#include <string>
#include <vector>

#include "app/runner/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return gb::app::Program(std::cout, std::cerr).Main(args);
}

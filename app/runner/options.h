#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gb::app {

// The command line of the gamebox program.
struct Options {
  enum class Command { Help, Play, Run, Window, Scenes };
  Command command = Command::Help;
  std::vector<std::string> files;  // play
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<double> frame;    // seconds per frame
  std::optional<double> seconds;  // run: default 10; window: none, until the window closes
  std::optional<double> scale;    // window: its size against the screen; none: fit the display
  bool quiet = false;
  bool demo = false;
  std::optional<std::string> screenshot;  // picture of the final frame

  // Reads the arguments after the program name. Returns the options or the reason they are wrong.
  static std::variant<Options, std::string> Parse(const std::vector<std::string>& args);
  // What `gamebox --help` prints.
  static std::string HelpText();
};

}  // namespace gb::app

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/live_run.h"
#include "app/runner/options.h"
#include "engine/core/scene_registry.h"

namespace gb::app {

// The gamebox program: `play` scenario files or `run` the app for a while; see Options::HelpText.
class Program {
 public:
  // `games`: the scenes to play (null: the engine demo scenes only).
  Program(std::ostream& out, std::ostream& err, const SceneRegistry* games = nullptr)
      : out_(out), err_(err), games_(games) {}

  // `args`: the arguments after the program name. Returns the exit status: 0 every expectation
  // held, 1 some failed, 2 a malformed file or a usage error.
  int Main(const std::vector<std::string>& args);

  // The user's data folder for `run`: $XDG_DATA_HOME/gamebox, else $HOME/.local/share/gamebox.
  static std::optional<std::string> DefaultDataDir(const char* xdgDataHome, const char* home);
  // What `play` prints on standard error after the run: how fast game time went.
  static std::string PlayedLine(double gameSeconds, double wallSeconds);

 private:
  int Play(const Options& options);
  int Run(const Options& options);
  int Window(const Options& options);
  // `gamebox scenes`: the build, one scene a line: INDEX NAME GAME.
  int ListScenes(const Options& options);
  // The settings of `run` and `window`; none (and a line on `err_`) without a data folder.
  std::optional<LiveRunConfig> LiveConfig(const Options& options);
  // The games' scenes when they hold a first scene, else (or with --demo) the demo scenes.
  const SceneRegistry* Scenes(const Options& options) const;

  std::ostream& out_;
  std::ostream& err_;
  const SceneRegistry* games_;
};

}  // namespace gb::app

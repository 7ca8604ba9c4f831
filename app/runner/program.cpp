/*
 * Runs the command that Options::Parse picked and returns the exit status. Play reads every
 * scenario first, then plays each in its own runner and data directory and adds up the results.
 * Run and Window share LiveConfig, which settles the data directory and the defaults, and differ
 * in who drives the frames. Traces and results go to out_, while errors and the timing line go to
 * err_.
 */
#include "app/runner/program.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/demo/demo_scenes.h"
#include "app/runner/scenario_runner.h"
#include "app/runner/trace_formatter.h"
#include "app/scenario/scenario.h"
#include "app/window/window_front_end.h"

namespace gb::app {

namespace fs = std::filesystem;

namespace {

// These exit statuses are promised in the help text, so scripts may depend on them.
constexpr int kAllHeld = 0;
constexpr int kSomeFailed = 1;
constexpr int kBadInput = 2;

// A fresh folder for one file's store, removed when done.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "gamebox-play-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, hence the mutable data(). On failure
    // path_ stays empty, which Play tests for.
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempDir() {
    // With an error code remove_all reports a failure without throwing, as a destructor must not
    // throw. The empty path of a failed creation is skipped.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool MakeDir(const std::string& dir, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A directory that already exists is fine; the second test catches a path that exists as
  // something else.
  if (ec || !fs::is_directory(dir)) {
    err << "gamebox: cannot create the data directory " << dir << "\n";
    return false;
  }
  return true;
}

// With several scenarios each gets its own picture: shot.png -> shot-1.png, shot-2.png, ...
std::string NumberedPath(const std::string& path, std::size_t index, std::size_t count) {
  // One scenario keeps the path as given. Index counts from 0 and the names from 1, the same
  // numbers as the DIR/N data directories.
  if (count <= 1) return path;
  fs::path p(path);
  return (p.parent_path() /
          (p.stem().string() + "-" + std::to_string(index + 1) + p.extension().string()))
      .string();
}

}  // namespace

// 60 s played in 0.5 s gives "played 60.0 s of game time in 0.50 s (120× real time)". With no
// measurable wall time the factor is left out, to avoid dividing by zero.
std::string Program::PlayedLine(double gameSeconds, double wallSeconds) {
  char line[128];
  if (wallSeconds > 0)
    std::snprintf(line, sizeof line, "played %.1f s of game time in %.2f s (%.0f\u00d7 real time)",
                  gameSeconds, wallSeconds, gameSeconds / wallSeconds);
  else
    std::snprintf(line, sizeof line, "played %.1f s of game time in %.2f s", gameSeconds,
                  wallSeconds);
  return line;
}

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/d gives /d/gamebox; with only
// HOME=/h it is /h/.local/share/gamebox.
std::optional<std::string> Program::DefaultDataDir(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return (fs::path(xdgDataHome) / "gamebox").string();
  if (home && *home) return (fs::path(home) / ".local" / "share" / "gamebox").string();
  return std::nullopt;
}

// The game scenes are used only if they have an entry 0, the scene that `start` loads; otherwise
// the demo scenes step in even without --demo.
const SceneRegistry* Program::Scenes(const Options& options) const {
  if (!options.demo && games_ && games_->Find(0)) return games_;
  return &DemoScenes();
}

int Program::Main(const std::vector<std::string>& args) {
  auto parsed = Options::Parse(args);
  if (const std::string* error = std::get_if<std::string>(&parsed)) {
    err_ << "gamebox: " << *error << "\nTry 'gamebox --help'.\n";
    return kBadInput;
  }
  const Options& options = std::get<Options>(parsed);
  switch (options.command) {
    case Options::Command::Help:
      out_ << Options::HelpText();
      return kAllHeld;
    case Options::Command::Play:
      return Play(options);
    case Options::Command::Run:
      return Run(options);
    case Options::Command::Window:
      return Window(options);
    case Options::Command::Scenes:
      return ListScenes(options);
  }
  return kBadInput;
}

int Program::Play(const Options& options) {
  // Every file is read before anything plays: a typo fails fast.
  std::vector<Scenario> scenarios;
  bool malformed = false;
  for (const std::string& file : options.files) {
    auto loaded = LoadScenarioFile(file);
    if (const ParseError* error = std::get_if<ParseError>(&loaded)) {
      err_ << error->ToString() << "\n";
      malformed = true;
    } else {
      scenarios.push_back(std::move(std::get<Scenario>(loaded)));
    }
  }
  // By now the errors of all files have been printed, not just the first one.
  if (malformed) return kBadInput;

  RunResult total;
  const auto started = std::chrono::steady_clock::now();
  for (size_t i = 0; i < scenarios.size(); ++i) {
    // Declared before the runner and so destroyed after it: the folder goes only when the runner
    // is gone, at the end of each pass.
    std::optional<TempDir> temp;
    std::string dataDir;
    if (options.dataDir) {
      dataDir = scenarios.size() == 1
                    ? *options.dataDir
                    : (fs::path(*options.dataDir) / std::to_string(i + 1)).string();
      if (!MakeDir(dataDir, err_)) return kBadInput;
    } else {
      temp.emplace();
      dataDir = temp->path();
      if (dataDir.empty()) {
        err_ << "gamebox: cannot create a temporary data directory\n";
        return kBadInput;
      }
    }
    RunnerConfig config;
    config.scenes = Scenes(options);
    config.dataDir = dataDir;
    config.temporaryData = temp.has_value();
    config.seed = options.seed.value_or(1);
    if (options.frame) config.frame = *options.frame;
    config.quiet = options.quiet;
    if (options.screenshot)
      config.screenshot = NumberedPath(*options.screenshot, i, scenarios.size());
    if (!options.quiet) out_ << TraceFormatter::FileHeader(scenarios[i].file) << "\n";
    ScenarioRunner runner(config, out_);
    RunResult result = runner.Play(scenarios[i]);
    total.passed += result.passed;
    total.failed += result.failed;
    total.gameSeconds += result.gameSeconds;
  }
  out_ << TraceFormatter::Summary(total.passed, total.failed) << "\n";
  // The wall time differs from run to run, so it is kept out of the trace on out_.
  err_ << PlayedLine(
              total.gameSeconds,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())
       << "\n";
  return total.failed > 0 ? kSomeFailed : kAllHeld;
}

// Prints the reason itself before returning nullopt, so callers only have to return kBadInput. The
// directory is created here because LiveRunConfig requires it to exist.
std::optional<LiveRunConfig> Program::LiveConfig(const Options& options) {
  std::optional<std::string> dataDir = options.dataDir;
  if (!dataDir) dataDir = DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!dataDir) {
    err_ << "gamebox: no data directory (set HOME or use --data-dir)\n";
    return std::nullopt;
  }
  if (!MakeDir(*dataDir, err_)) return std::nullopt;
  LiveRunConfig config;
  config.scenes = Scenes(options);
  config.dataDir = *dataDir;
  config.seed = options.seed.value_or(1);
  if (options.frame) config.frame = *options.frame;
  config.seconds = options.seconds;
  config.quiet = options.quiet;
  if (options.screenshot) config.screenshot = *options.screenshot;
  return config;
}

int Program::Run(const Options& options) {
  std::optional<LiveRunConfig> config = LiveConfig(options);
  if (!config) return kBadInput;
  LiveRun run(std::move(*config), out_);
  run.Start();
  // Each Step plays one frame, so the body is empty. Finish has to follow, as it takes the final
  // screenshot and quits with a save.
  while (run.Step()) {
  }
  run.Finish();
  return kAllHeld;
}

int Program::ListScenes(const Options& options) {
  for (const SceneRegistry::Entry* e : Scenes(options)->All()) {
    // An empty name, or one with a blank, tab, quote or #, goes through Quote so that the columns
    // can still be told apart. A missing game is shown as "-" for the same reason.
    bool plain = !e->name.empty() && e->name.find_first_of(" \t\"#") == std::string::npos;
    out_ << e->buildIndex << " " << (plain ? e->name : TraceFormatter::Quote(e->name)) << " "
         << (e->game.empty() ? "-" : e->game) << "\n";
  }
  return kAllHeld;
}

int Program::Window(const Options& options) {
  // Asked before LiveConfig, so that no data directory is created when no window can open.
  if (std::optional<std::string> why = WindowFrontEnd::NoDisplay(
          std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
    err_ << "gamebox: " << *why << "\n";
    return kBadInput;
  }
  std::optional<LiveRunConfig> config = LiveConfig(options);
  if (!config) return kBadInput;
  return WindowFrontEnd(std::move(*config), options.scale, out_, err_).Main();
}

}  // namespace gb::app

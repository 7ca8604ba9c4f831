/*
 * Builds an engine on a simulated host and steps it by a fixed frame time for tests. Create makes
 * both anew over the same data folder, so a run after Restart finds what the one before it stored.
 * Kill rebuilds too but leaves Start to the caller. The folder lasts until the destructor.
 */
#include "engine/testing/test_app.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace gb::testing {

std::string MakeTempDir(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}

TestApp::TestApp(const SceneRegistry* scenes, uint64_t seed, ModuleHook adjustModules)
    : scenes_(scenes),
      seed_(seed),
      adjustModules_(std::move(adjustModules)),
      dataDir_(MakeTempDir("gamebox-test")) {
  Create();
}

TestApp::~TestApp() {
  engine_.reset();
  host_.reset();
  // With an error_code a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestApp::Create() {
  // The old engine goes first, as it was given a raw pointer to the host replaced next.
  engine_.reset();
  host_ = std::make_unique<SimulatedHost>();
  EngineConfig cfg;
  cfg.dataDir = dataDir_;
  cfg.seed = seed_;
  cfg.scenes = scenes_;
  cfg.host = host_.get();
  cfg.adjustModules = adjustModules_;
  engine_ = std::make_unique<Engine>(cfg);
  host_->Attach(engine_.get());
}

void TestApp::Start() {
  engine_->StartApp();
  engine_->Frame(dt);
}

void TestApp::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame(dt);
}

void TestApp::Run(float seconds) {
  // Rounds to the nearest frame: 0.5 s at 1/60 gives 30.
  int n = static_cast<int>(seconds / dt + 0.5f);
  Frames(n);
}

Gestures TestApp::gestures() {
  return Gestures(engine_->input(), [this] { Frames(1); });
}

bool TestApp::Tap(const std::string& nameOrPath) {
  SceneObject* o = engine_->Find(nameOrPath);
  Vector2 at;
  if (!o || !engine_->ScreenPointOf(*o, at)) return false;
  gestures().Tap(at);
  return true;
}

void TestApp::Back() {
  gestures().Back();
}

void TestApp::Restart() {
  engine_->Quit();
  Create();
  Start();
}

void TestApp::Kill() {
  engine_->Kill();
  Create();
}

}  // namespace gb::testing

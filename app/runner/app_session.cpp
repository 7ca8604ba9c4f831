/*
 * Builds and takes down one engine with its simulated host. The engine gets a raw pointer to the
 * host and the host one back through Attach, so the host is made first and released last. Create
 * has to come before Frame has any effect.
 */
#include "app/runner/app_session.h"

#include "engine/render/screenshot.h"

namespace gb::app {

AppSession::AppSession(std::function<void(const TraceEvent&)> onTrace)
    : onTrace_(std::move(onTrace)) {}

AppSession::~AppSession() {
  Stop();
}

void AppSession::Create(const Config& config) {
  // The old engine goes first: only one engine is current at a time.
  engine_.reset();
  host_ = std::make_unique<SimulatedHost>();
  for (const auto& p : config.policies) host_->AddPolicy(p);
  EngineConfig cfg;
  cfg.dataDir = config.dataDir;
  cfg.prefsWaitForDisk = !config.temporaryData;
  cfg.seed = config.seed;
  cfg.scenes = config.scenes;
  cfg.host = host_.get();
  cfg.adjustModules = config.adjustModules;
  cfg.screenWidth = config.screenWidth;
  cfg.screenHeight = config.screenHeight;
  cfg.clockStart = config.clockStart;
  cfg.machineClock = config.machineClock;
  engine_ = std::make_unique<Engine>(cfg);
  host_->Attach(engine_.get());
  engine_->trace().Subscribe([this](const TraceEvent& e) {
    if (onTrace_) onTrace_(e);
  });
}

void AppSession::Frame(float dt) {
  if (!engine_) return;
  engine_->Frame(dt);
  // Checked after the frame, so the frame in which the app asks to quit still runs to its end.
  if (engine_->running() && engine_->quitRequested()) engine_->Quit();
}

void AppSession::Stop() {
  if (engine_) engine_->Quit();
  engine_.reset();
  host_.reset();
}

void AppSession::Kill() {
  // The engine object stays, so engine() is not null after this although running() is false.
  if (engine_) engine_->Kill();
}

bool AppSession::Screenshot(const std::string& path, std::string* error) const {
  if (!running()) {
    if (error) *error = "the app is not running";
    return false;
  }
  return SaveScreenshot(path, error);
}

}  // namespace gb::app

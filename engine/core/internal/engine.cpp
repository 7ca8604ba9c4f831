// The engine: construction, the app's start and quit, logging.
#include "engine/core/internal/engine.h"

#include <filesystem>

#include "engine/core/internal/engine_modules.h"
#include "engine/core/static_value.h"

namespace gb {

namespace {

// Matches the error sink's plain function form; ctx is the engine that the constructor passes to
// SetErrorSink.
void SequenceError(void* ctx, Component* owner, const std::string& name, const std::string& what) {
  auto* e = static_cast<Engine*>(ctx);
  e->LogCallbackError(owner, name.empty() ? "sequence" : name, what);
}

const SceneRegistry& NoScenes() {
  static const SceneRegistry none;
  return none;
}
}  // namespace

Engine* Engine::current_ = nullptr;

Engine* Engine::current() {
  return current_;
}

// Each module type asked for through GetModule takes one number for the whole process, so every
// engine's cache can use it as an index and grows to fit.
std::size_t Engine::NextModuleSlot() {
  static std::size_t next = 0;
  return next++;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      registry_(config_.scenes ? config_.scenes : &NoScenes()),
      random_(config_.seed),
      prefs_(std::make_unique<PreferenceStore>()),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight) {
  current_ = this;
  host_.SetConnection(config_.host);
  if (config_.machineClock)
    clock_.SetMachine();
  else
    clock_.SetFixed(config_.clockStart);
  sequences_.SetErrorSink(&SequenceError, this);
  index_.StartEmpty();
  modules_ = MakeEngineModules();
  if (config_.adjustModules) config_.adjustModules(modules_);
  moduleCache_.clear();  // the list is final only now
}

// After Kill or Quit running_ is already false, so the scenes are not unloaded here and objects
// still held just go with objects_. The modules are cleared after the objects.
Engine::~Engine() {
  current_ = this;
  if (running_) {
    // Torn down like a killed process: nothing is saved.
    if (active_) UnloadScene(active_.get());
    if (kept_) UnloadScene(kept_.get());
    running_ = false;
  }
  sequences_.StopAll();
  delayed_.Clear();
  EmptyGraveyard();
  objects_.clear();
  modules_.clear();
  moduleCache_.clear();
  if (current_ == this) current_ = nullptr;
}

void Engine::Log(LogLevel level, std::string text) {
  if (!log_.enabled) return;
  // Indexed by the level's value, so the names must stay in the order of LogLevel. The trace gets
  // its copy of the text before the log takes the string over.
  static const char* names[] = {"info", "warning", "error"};
  trace_.Emit({TraceKind::Log, time_.realtime, "", text, names[static_cast<int>(level)]});
  log_.Write(level, std::move(text), time_.realtime);
}

void Engine::LogCallbackError(Component* c, std::string_view what, std::string_view message) {
  std::string where = c ? c->GetClass().name() : std::string("engine");
  Log(LogLevel::Error,
      "Exception in " + where + "." + std::string(what) + ": " + std::string(message));
}

// Class-wide values, time and the random seed are reset before the store is opened and the first
// scene requested, so a second run in the same process starts as the first did.
void Engine::StartApp() {
  current_ = this;
  StaticRegistry::ResetAll();
  time_ = TimeState{};
  random_.Seed(config_.seed);
  quitRequested_ = false;
  PreferenceStore::Observer obs;
  obs.log = [this](const std::string& line) { Log(LogLevel::Warning, line); };
  obs.written = [this](const std::string& key, const std::string& shown) {
    trace_.Emit({TraceKind::PrefWritten, time_.realtime, key, shown, ""});
  };
  obs.deleted = [this](const std::string& key) {
    trace_.Emit({TraceKind::PrefDeleted, time_.realtime, key, "", ""});
  };
  obs.deletedAll = [this] { trace_.Emit({TraceKind::PrefDeleted, time_.realtime, "", "", ""}); };
  obs.saved = [this] { trace_.Emit({TraceKind::StoreSaved, time_.realtime, "", "", ""}); };
  // The store kept in memory is made without the observer, so its writes, deletions and saves
  // reach neither the trace nor the log through it.
  if (config_.dataDir.empty()) {
    prefs_ = std::make_unique<PreferenceStore>();
  } else {
    prefs_ = std::make_unique<PreferenceStore>(
        (std::filesystem::path(config_.dataDir) / "prefs.db").string(), obs);
    prefs_->SetWaitForDisk(config_.prefsWaitForDisk);
  }
  for (auto& p : registry_->problems()) Log(LogLevel::Error, "Build: " + p);
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  running_ = true;
  // Only asks for the scene; it is loaded at the start of the next frame, so no scene object
  // exists yet when StartApp returns.
  if (const auto* first = registry_->Find(0))
    RequestLoad(first, nullptr);
  else
    Log(LogLevel::Error, "No scene with build index 0 in the build");
}

void Engine::Quit() {
  if (!running_) return;
  current_ = this;
  // The size is read again on each pass, so a component that a quit handler adds to the list is
  // reached too. Entries can be null, and those that never awoke or sit on inactive objects are
  // skipped.
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->awakened_ && c->object_->activeInHierarchy_)
      Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  // Saved after the quit handlers, so what they wrote is kept, and before the scenes are unloaded.
  prefs_->Save();
  if (active_) UnloadScene(active_.get());
  if (kept_) UnloadScene(kept_.get());
  sequences_.StopAll();
  delayed_.Clear();
  EmptyGraveyard();
  running_ = false;
}

void Engine::Kill() {
  if (!running_) return;
  current_ = this;
  // Nothing of the app runs any more: no callback, no save. The objects go with the engine.
  running_ = false;
  sequences_.StopAll();
  delayed_.Clear();
}

void Engine::SetApplicationPause(bool paused) {
  if (!running_) return;
  current_ = this;
  // Unlike in Quit, the count is taken once, so components made by a pause handler are not told of
  // this pause. Walking by index stays valid when such a handler makes the list grow.
  std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->awakened_ && c->object_->activeInHierarchy_)
      Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  }
  // What the pause handlers wrote is on disk before the app may be ended in the background.
  if (paused) prefs_->Save();
}

}  // namespace gb

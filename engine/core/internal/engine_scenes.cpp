// The engine: scene loads (requested, then carried out at the start of the next frame) and unloads.
#include "engine/core/internal/engine.h"

namespace gb {

bool Engine::RequestLoad(const SceneRegistry::Entry* entry, std::shared_ptr<AsyncOperation> op) {
  pending_.active = true;
  pending_.entry = entry;
  pending_.framesToWait = op ? 1 : 0;
  pending_.op = std::move(op);
  return true;
}

bool Engine::LoadScene(std::string_view name, std::string* error) {
  const auto* entry = registry_->Find(name);
  if (!entry) {
    std::string msg = "Scene '" + std::string(name) +
                      "' couldn't be loaded because it has not been added to the build settings";
    if (error)
      *error = msg;
    else
      Log(LogLevel::Error, msg);
    return false;
  }
  return RequestLoad(entry, nullptr);
}

bool Engine::LoadScene(int buildIndex, std::string* error) {
  const auto* entry = registry_->Find(buildIndex);
  if (!entry) {
    std::string msg = "Scene with build index " + std::to_string(buildIndex) +
                      " couldn't be loaded because it has not been added to the build settings";
    if (error)
      *error = msg;
    else
      Log(LogLevel::Error, msg);
    return false;
  }
  return RequestLoad(entry, nullptr);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
  const auto* entry = registry_->Find(name);
  if (!entry) {
    LoadScene(name);  // logs the failure
    // Callers get an operation that never completes, as the current scene stays.
    return std::make_shared<AsyncOperation>();
  }
  auto op = std::make_shared<AsyncOperation>();
  RequestLoad(entry, op);
  return op;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
  const auto* entry = registry_->Find(buildIndex);
  if (!entry) {
    LoadScene(buildIndex);
    return std::make_shared<AsyncOperation>();
  }
  auto op = std::make_shared<AsyncOperation>();
  RequestLoad(entry, op);
  return op;
}

SceneInfo Engine::activeScene() const {
  if (!active_) return {};
  return SceneInfo{active_->name(), active_->buildIndex()};
}

void Engine::CarryOutPendingLoad() {
  if (!pending_.active) return;
  if (pending_.op) {
    if (pending_.framesToWait > 0) {
      --pending_.framesToWait;
      pending_.op->progress = 0.9f;
      return;
    }
    if (!pending_.op->allowSceneActivation) {
      pending_.op->progress = 0.9f;
      return;
    }
  }
  const SceneRegistry::Entry* entry = pending_.entry;
  auto op = pending_.op;
  pending_ = PendingLoad{};

  if (active_) UnloadScene(active_.get());
  EmptyGraveyard();
  active_ = std::make_unique<Scene>(entry->name, entry->buildIndex);
  trace_.Emit(
      {TraceKind::Scene, time_.realtime, entry->name, std::to_string(entry->buildIndex), ""});

  building_ = active_.get();
  ++buildDepth_;
  try {
    if (entry->build) entry->build();
  } catch (const std::exception& e) {
    Log(LogLevel::Error, "Exception while building scene " + entry->name + ": " + e.what());
  }
  --buildDepth_;
  building_ = nullptr;

  // Kept objects too: the builder may have kept some of its objects, or switched kept ones on.
  std::vector<SceneObject*> roots = active_->GetRootGameObjects();
  if (kept_) {
    const auto& kept = kept_->GetRootGameObjects();
    roots.insert(roots.end(), kept.begin(), kept.end());
  }
  AwakeSubtrees(roots);
  RunModules("OnSceneLoaded", [](EngineModule& m) { m.OnSceneLoaded(); });
  sceneLoaded_.Invoke(activeScene());
  if (op) {
    op->progress = 1;
    op->isDone = true;
    op->completed.Invoke();
  }
}

void Engine::UnloadScene(Scene* scene) {
  // Teardown hooks may make new objects in this scene; they go with it (quietly, should the
  // hooks keep making more).
  for (int round = 0; scene->hasRoots(); ++round) {
    auto roots = scene->GetRootGameObjects();
    for (SceneObject* r : roots)
      if (r->alive()) Kill(r, round < 8);
  }
}

}  // namespace gb

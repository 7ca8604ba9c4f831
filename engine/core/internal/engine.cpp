#include "engine/core/internal/engine.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/clone_context.h"
#include "engine/core/internal/engine_modules.h"
#include "engine/core/static_value.h"

namespace gb {

namespace {
Engine* currentEngine = nullptr;

void SequenceError(void* ctx, Component* owner, const std::string& name, const std::string& what) {
  auto* e = static_cast<Engine*>(ctx);
  e->LogCallbackError(owner, name.empty() ? "sequence" : name, what);
}

const SceneRegistry& NoScenes() {
  static const SceneRegistry none;
  return none;
}
}  // namespace

Engine* Engine::current() { return currentEngine; }

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      registry_(config_.scenes ? config_.scenes : &NoScenes()),
      random_(config_.seed),
      prefs_(std::make_unique<PreferenceStore>()),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight) {
  currentEngine = this;
  host_.SetConnection(config_.host);
  sequences_.SetErrorSink(&SequenceError, this);
  modules_ = MakeEngineModules();
  if (config_.adjustModules) config_.adjustModules(modules_);
}

Engine::~Engine() {
  currentEngine = this;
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
  if (currentEngine == this) currentEngine = nullptr;
}

void Engine::Log(LogLevel level, std::string text) {
  if (!log_.enabled) return;
  static const char* names[] = {"info", "warning", "error"};
  trace_.Emit({TraceKind::Log, time_.realtime, "", text, names[static_cast<int>(level)]});
  log_.Write(level, std::move(text), time_.realtime);
}

void Engine::LogCallbackError(Component* c, std::string_view what, std::string_view message) {
  std::string where = c ? c->GetClass().name() : std::string("engine");
  Log(LogLevel::Error, "Exception in " + where + "." + std::string(what) + ": " + std::string(message));
}

// ---------------------------------------------------------------- app lifetime

void Engine::StartApp() {
  currentEngine = this;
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
  if (config_.dataDir.empty()) {
    prefs_ = std::make_unique<PreferenceStore>();
  } else {
    prefs_ = std::make_unique<PreferenceStore>(
        (std::filesystem::path(config_.dataDir) / "prefs.db").string(), obs);
  }
  for (auto& p : registry_->problems()) Log(LogLevel::Error, "Build: " + p);
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  running_ = true;
  if (const auto* first = registry_->Find(0)) RequestLoad(first, nullptr);
  else Log(LogLevel::Error, "No scene with build index 0 in the build");
}

void Engine::Quit() {
  if (!running_) return;
  currentEngine = this;
  for (std::size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c && c->awakened_ && c->object_->activeInHierarchy_)
      Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  prefs_->Save();
  if (active_) UnloadScene(active_.get());
  if (kept_) UnloadScene(kept_.get());
  sequences_.StopAll();
  delayed_.Clear();
  EmptyGraveyard();
  running_ = false;
}

// ---------------------------------------------------------------- frame

void Engine::Frame(float dt) {
  if (!running_) return;
  currentEngine = this;
  if (dt < 0) dt = 0;
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.realtime += dt;
  float scaled = dt * time_.timeScale;
  time_.deltaTime = scaled;
  time_.frameDeltaTime = scaled;
  time_.time += scaled;

  // Between frames: the host's answers.
  if (host_.connection()) host_.connection()->Tick(time_.realtime);
  DeliverHostAnswers();
  input_.BeginFrame();

  // 1. Pending scene load.
  CarryOutPendingLoad();
  // 2. Start.
  RunStarts();
  // 3. Fixed steps.
  accumulator_ += scaled;
  int steps = 0;
  const double fixed = time_.fixedDeltaTime;
  while (accumulator_ + 1e-7 >= fixed && steps < 8) {
    accumulator_ -= fixed;
    ++steps;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += fixed;
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_)
        Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    RunModules("FixedStep", [this](EngineModule& m) { m.FixedStep(time_.fixedDeltaTime); });
    sequences_.ResumePhysicsStep(clock());
    time_.inFixedStep = false;
    time_.deltaTime = scaled;
  }
  if (steps == 8) accumulator_ = 0;  // do not spiral after a long frame
  // 4. Input.
  ProcessFocus();
  RunModules("ProcessInput", [](EngineModule& m) { m.ProcessInput(); });
  // 5. Update, sequences, delayed calls.
  {
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_)
        Guard(c, "Update", [c] { c->Update(); });
    }
  }
  sequences_.ResumeFrameWaits(clock());
  delayed_.RunDue(time_.time, time_.frameCount, [this](Component* c, const std::string& method) {
    if (!c->GetClass().FindMethod(method)) {
      Log(LogLevel::Error,
          "Trying to Invoke method: " + c->GetClass().name() + "." + method + " couldn't be called.");
      return;
    }
    InvokeMethod(*c, method, {});
  });
  // 6. Animation, tweens, audio.
  RunModules("Animate", [scaled, dt](EngineModule& m) { m.Animate(scaled, dt); });
  // 7. LateUpdate, end of frame, deferred destroys.
  {
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_)
        Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
  }
  sequences_.ResumeEndOfFrame(clock());
  RunModules("EndFrame", [](EngineModule& m) { m.EndFrame(); });
  FlushDestroys();
  EmptyGraveyard();
  if (liveHasHoles_) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < live_.size(); ++r) {
      if (!live_[r]) continue;
      live_[r]->liveIndex_ = w;
      live_[w++] = live_[r];
    }
    live_.resize(w);
    liveHasHoles_ = false;
  }
}

void Engine::RunModules(const char* step, const std::function<void(EngineModule&)>& call) {
  // An error inside one module's step is logged and ends that step only; the frame goes on.
  for (auto& m : modules_) {
    try {
      call(*m);
    } catch (const std::exception& e) {
      Log(LogLevel::Error, std::string("Exception in engine module ") + step + ": " + e.what());
    } catch (...) {
      Log(LogLevel::Error, std::string("Exception in engine module ") + step);
    }
  }
}

void Engine::DeliverHostAnswers() {
  for (auto& a : host_.TakeAnswers()) {
    SceneObject* target = a.object.empty() ? mainCameraObject() : Find(a.object);
    std::string targetName = target ? target->name() : (a.object.empty() ? "(main camera)" : a.object);
    trace_.Emit({TraceKind::HostAnswer, time_.realtime, a.method, a.value, targetName});
    if (!target) {
      Log(LogLevel::Warning,
          "Host answer " + LogExcerpt(a.method) + ": no object '" +
              (a.object.empty() ? std::string("main camera") : LogExcerpt(a.object)) + "'");
      continue;
    }
    if (!target->SendMessage(a.method, a.value, SendMessageOptions::DontRequireReceiver))
      Log(LogLevel::Warning, "Host answer " + LogExcerpt(a.method) + ": object '" + target->name() +
                                 "' has no receiver for it");
  }
}

void Engine::ProcessFocus() {
  for (bool focus : input_.focusChanges()) {
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->awakened_ && c->object_->activeInHierarchy_)
        Guard(c, "OnApplicationFocus", [c, focus] { c->OnApplicationFocus(focus); });
    }
  }
}

void Engine::RunStarts() {
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    c->pendingStart_ = false;
    if (c->started_ || c->destroyed_) continue;
    if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again on enable
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
  pendingStart_.clear();
}

// ---------------------------------------------------------------- scenes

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
    if (error) *error = msg;
    else Log(LogLevel::Error, msg);
    return false;
  }
  return RequestLoad(entry, nullptr);
}

bool Engine::LoadScene(int buildIndex, std::string* error) {
  const auto* entry = registry_->Find(buildIndex);
  if (!entry) {
    std::string msg = "Scene with build index " + std::to_string(buildIndex) +
                      " couldn't be loaded because it has not been added to the build settings";
    if (error) *error = msg;
    else Log(LogLevel::Error, msg);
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
  trace_.Emit({TraceKind::Scene, time_.realtime, entry->name, std::to_string(entry->buildIndex), ""});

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
  std::vector<SceneObject*> roots = active_->roots_;
  if (kept_) roots.insert(roots.end(), kept_->roots_.begin(), kept_->roots_.end());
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
  for (int round = 0; !scene->roots_.empty(); ++round) {
    auto roots = scene->roots_;
    for (SceneObject* r : roots)
      if (r->alive()) Kill(r, round < 8);
    std::erase_if(scene->roots_, [](SceneObject* o) { return !o->alive(); });
  }
}

// ---------------------------------------------------------------- objects

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject* raw = obj.get();
  raw->storeIndex_ = objects_.size();
  objects_.push_back(std::move(obj));
  Adopt(raw, parent);
  return raw;
}

void Engine::Adopt(SceneObject* raw, SceneObject* parent) {
  // A parent in the middle of being destroyed would leave the new object with a dead parent.
  if (parent && parent->alive() && !parent->destroyed_) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->scene_ = parent->scene_;
    raw->activeInHierarchy_ = raw->activeSelf_ && parent->activeInHierarchy_;
  } else {
    Scene* scene = building_ ? building_ : active_.get();
    if (!scene) {
      if (!active_) active_ = std::make_unique<Scene>("", -1);
      scene = active_.get();
    }
    SetRoot(raw, scene);
    raw->activeInHierarchy_ = raw->activeSelf_;
  }
}

void Engine::SetRoot(SceneObject* object, Scene* scene) {
  object->parent_ = nullptr;
  scene->roots_.push_back(object);
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_ = scene;
    for (auto* ch : o->children_) stack.push_back(ch);
  }
}

void Engine::RemoveRoot(SceneObject* object) {
  if (!object->scene_) return;
  auto& roots = object->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

void Engine::RegisterComponent(Component* c) {
  c->GetClass();  // the first component of a class puts the class in the registry by name
  c->liveIndex_ = live_.size();
  live_.push_back(c);
}

void Engine::AwakeComponent(Component* c) {
  if (c->awakened_ || c->destroyed_) return;
  c->awakened_ = true;
  Guard(c, "Awake", [c] { c->Awake(); });
}

void Engine::EnableComponent(Component* c) {
  if (c->enabledNotified_ || c->destroyed_ || !c->enabled_) return;
  c->enabledNotified_ = true;
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
  if (!c->started_ && !c->pendingStart_ && !c->destroyed_) {
    c->pendingStart_ = true;
    pendingStart_.push_back(c);
  }
}

void Engine::DisableComponent(Component* c) {
  if (!c->enabledNotified_) return;
  c->enabledNotified_ = false;
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

std::vector<SceneObject*> Engine::Subtree(SceneObject* root) {
  std::vector<SceneObject*> out;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

std::vector<Component*> Engine::ComponentsOf(const SceneObject* o) {
  // Hooks may add or remove components: callers walk this copy. Removed ones stay in memory
  // until the end of the frame.
  std::vector<Component*> out;
  out.reserve(o->components_.size());
  for (auto& c : o->components_) out.push_back(c.get());
  return out;
}

void Engine::WakeObject(SceneObject* o) {
  for (Component* c : ComponentsOf(o)) {
    if (!o->alive() || !o->activeInHierarchy_) return;  // a wake destroyed or switched it off
    if (c->destroyed_) continue;
    AwakeComponent(c);
    if (c->enabled_ && o->activeInHierarchy_) EnableComponent(c);
  }
}

void Engine::AwakeSubtrees(const std::vector<SceneObject*>& roots) {
  // The hierarchy is taken first: a wake may move objects, and one moved under an object
  // already passed must still wake.
  std::vector<SceneObject*> order;
  for (SceneObject* r : roots) {
    if (!r->alive()) continue;
    auto sub = Subtree(r);
    order.insert(order.end(), sub.begin(), sub.end());
  }
  for (SceneObject* o : order)
    if (o->alive() && o->activeInHierarchy_) WakeObject(o);
}

void Engine::ActivationChanged(SceneObject* root, bool becomingActive) {
  // Update the flags of the subtree first: callbacks see the new state.
  std::vector<SceneObject*> changed;
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : true;
    bool now = o->activeSelf_ && parentActive;
    if (now == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  // Waking waits for the pass after the build (or the copy); switching off cannot wait: kept
  // objects that are already awake must get OnDisable and lose their sequences now.
  if (becomingActive && (buildingScene() || holdAwake_ > 0)) return;
  for (SceneObject* o : changed) {
    if (!o->alive()) continue;
    if (becomingActive) {
      WakeObject(o);
      continue;
    }
    for (Component* c : ComponentsOf(o)) {
      if (o->activeInHierarchy_) break;
      if (c->destroyed_) continue;
      DisableComponent(c);
      StopSequences(c);
    }
  }
}

void Engine::Kill(SceneObject* object, bool callbacks) {
  if (!object->alive() || object->destroyed_) return;
  std::vector<SceneObject*> subtree = Subtree(object);
  for (SceneObject* o : subtree) o->destroyed_ = true;
  for (auto& m : modules_)
    for (SceneObject* o : subtree) m->OnObjectDestroying(*o);
  for (SceneObject* o : subtree) {
    for (Component* c : ComponentsOf(o)) {
      StopSequences(c);
      delayed_.Cancel(c);
      if (callbacks) DisableComponent(c);
    }
  }
  if (callbacks) {
    for (SceneObject* o : subtree)
      for (Component* c : ComponentsOf(o)) {
        if (c->awakened_ && !c->destroyed_) {
          c->destroyed_ = true;
          Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
          StopSequences(c);
          delayed_.Cancel(c);
        }
      }
  }
  // Detach the root from its parent or scene.
  if (object->parent_) {
    auto& sib = object->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), object), sib.end());
    object->parent_ = nullptr;
  } else {
    RemoveRoot(object);
  }
  for (SceneObject* o : subtree) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) Forget(c.get());
    o->transform_.Kill();
    o->Kill();
    // Out of the store; the memory is freed at the end of the frame.
    std::size_t idx = o->storeIndex_;
    if (idx < objects_.size() && objects_[idx].get() == o) {
      graveyard_.push_back(std::move(objects_[idx]));
      if (idx != objects_.size() - 1) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->storeIndex_ = idx;
      }
      objects_.pop_back();
    }
  }
}

void Engine::StopSequences(Component* c) {
  for (uint64_t id : std::vector<uint64_t>(c->sequences_)) sequences_.Stop(id);
}

void Engine::Forget(Component* c) {
  c->destroyed_ = true;
  StopSequences(c);
  c->sequences_.clear();
  delayed_.Cancel(c);
  if (c->pendingStart_)
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
    live_[c->liveIndex_] = nullptr;
    liveHasHoles_ = true;
  }
  c->Kill();
}

void Engine::KillComponent(Component* c, bool callbacks) {
  if (!c->alive() || c->destroyed_) return;
  StopSequences(c);
  delayed_.Cancel(c);
  if (callbacks) {
    DisableComponent(c);
    if (c->awakened_) {
      c->destroyed_ = true;
      Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  Forget(c);
  SceneObject* o = c->object_;
  auto& list = o->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void Engine::Destroy(SceneObject* object, float delay) {
  if (!object || !object->alive()) return;
  destroyQueue_.push_back({object->lifeToken(), true, time_.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component* component, float delay) {
  if (!component || !component->alive()) return;
  destroyQueue_.push_back({component->lifeToken(), false, time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(SceneObject* object) {
  if (object && object->alive()) Kill(object, true);
}

void Engine::DestroyImmediate(Component* component) {
  if (component && component->alive()) KillComponent(component, true);
}

void Engine::FlushDestroys() {
  if (destroyQueue_.empty()) return;
  std::vector<DelayedDestroy> due;
  std::vector<DelayedDestroy> later;
  for (auto& d : destroyQueue_) (d.due <= time_.time + 1e-5 ? due : later).push_back(d);
  destroyQueue_.swap(later);
  for (auto& d : due) {
    Object* target = d.token->target;
    if (!target) continue;
    if (d.isObject) Kill(static_cast<SceneObject*>(target), true);
    else KillComponent(static_cast<Component*>(target), true);
  }
}

void Engine::EmptyGraveyard() {
  // Components first: their objects may be in the graveyard too.
  componentGraveyard_.clear();
  graveyard_.clear();
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
  if (!object || !object->alive()) return;
  if (object->parent_) {
    Log(LogLevel::Warning, "DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
    return;
  }
  if (object->scene_ == kept_.get()) return;
  RemoveRoot(object);
  SetRoot(object, kept_.get());
}

SceneObject* Engine::Instantiate(SceneObject* original, SceneObject* parent, bool worldPositionStays) {
  if (!original || !original->alive()) {
    Log(LogLevel::Error, "The object you want to instantiate is null.");
    return nullptr;
  }
  SceneObject* copy = nullptr;
  {
    // Only while copying: handles copied later (e.g. in the copy's Awake) keep their targets.
    CloneContext ctx;
    std::vector<SceneObject*> stack{original};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      ctx.Prepare(o->lifeToken().get());
      ctx.Prepare(o->transform_.lifeToken().get());
      for (auto& c : o->components_) ctx.Prepare(c->lifeToken().get());
      for (auto* ch : o->children_) stack.push_back(ch);
    }
    SceneObject* made = nullptr;  // the copy's root, once made
    ++holdAwake_;
    std::function<SceneObject*(SceneObject*, SceneObject*)> cloneNode = [&](SceneObject* o,
                                                                             SceneObject* p) {
      // Taken first: the copy may be going under `o` itself.
      auto children = o->children_;
      auto obj = std::unique_ptr<SceneObject>(new SceneObject(*o, SceneObject::CloneTag{}));
      SceneObject* raw = obj.get();
      raw->storeIndex_ = objects_.size();
      objects_.push_back(std::move(obj));
      Adopt(raw, p);
      if (!made) made = raw;
      for (auto& c : o->components_) {
        if (c->destroyed_) continue;
        auto copy = c->CloneComponent();
        if (!copy) {
          Log(LogLevel::Warning, "Instantiate: " + c->GetClass().name() + " on '" + o->name() +
                                     "' cannot be copied; the clone has none");
          continue;
        }
        raw->Attach(std::move(copy));
      }
      for (auto* ch : children) cloneNode(ch, raw);
      return raw;
    };
    try {
      copy = cloneNode(original, parent);
    } catch (...) {
      // A copy constructor failed: no half copy, and later objects still wake.
      --holdAwake_;
      if (made) Kill(made, false);
      throw;
    }
  }
  copy->name_ += "(Clone)";
  if (!parent || worldPositionStays) {
    copy->transform_.SetPosition(original->transform_.position());
    copy->transform_.SetRotation(original->transform_.rotation());
  }
  --holdAwake_;
  if (holdAwake_ == 0 && !buildingScene()) AwakeSubtrees({copy});
  return copy;
}

SceneObject* Engine::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  bool anchored = path.front() == '/';
  if (anchored) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (o.name() != parts.back()) return true;
        const SceneObject* cur = &o;
        for (int i = static_cast<int>(parts.size()) - 2; i >= 0; --i) {
          cur = cur->parent();
          if (!cur || cur->name() != parts[i]) return true;
        }
        if (anchored && cur->parent()) return true;
        found = &o;
        return false;
      },
      false);
  return found;
}

void Engine::ForEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const {
  std::vector<SceneObject*> stack;
  for (Scene* scene : {active_.get(), kept_.get()}) {
    if (!scene) continue;
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->alive()) continue;
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (!visit(*o)) return;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
  }
}

Component* Engine::FindComponentByClass(std::string_view className) const {
  Component* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (Component* c = o.GetComponent(className)) {
          found = c;
          return false;
        }
        return true;
      },
      false);
  return found;
}

SceneObject* Engine::mainCameraObject() const {
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (o.CompareTag("MainCamera")) {
          found = &o;
          return false;
        }
        return true;
      },
      false);
  return found;
}

bool Engine::ScreenPointOf(SceneObject& object, Vector2& out) const {
  for (auto& m : modules_)
    if (m->ScreenPointOf(object, out)) return true;
  return false;
}

bool Engine::InvokeMethod(Component& target, std::string_view method, const MethodArg& arg) {
  const MethodInfo* m = target.GetClass().FindMethod(method);
  if (!m) return false;
  MethodArg converted;
  if (!ConvertArg(arg, m->arg, converted)) {
    Log(LogLevel::Error, "Method " + target.GetClass().name() + "." + std::string(method) + " takes " +
                             ArgKindName(m->arg) + ", not " + ArgKindName(KindOf(arg)));
    return false;
  }
  if (m->isSequence) {
    target.StartCoroutine(method, converted);
    return true;
  }
  Guard(&target, m->name.c_str(), [&] { m->invoke(target, converted); });
  return true;
}

}  // namespace gb

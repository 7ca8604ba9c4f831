#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/debug_log.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/internal/component_index.h"
#include "engine/core/internal/delayed_calls.h"
#include "engine/core/internal/engine_module.h"
#include "engine/core/internal/sequence_scheduler.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_registry.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/host/host_bridge.h"
#include "engine/prefs/preference_store.h"

namespace gb {

class Texture;

struct EngineConfig {
  std::string dataDir;           // holds the preferences file; "" keeps the store in memory only
  bool prefsWaitForDisk = true;  // see PreferenceStore::SetWaitForDisk
  uint64_t seed = 1;
  const SceneRegistry* scenes = nullptr;  // null: no scenes
  HostConnection* host = nullptr;
  std::string appIdentifier = "com.gamebox.app";
  int screenWidth = 1080;
  int screenHeight = 1920;
  // DateTime::Now(): fixed, from `clockStart` on with the app's unscaled time, unless
  // `machineClock` (the machine's local time, for the live front ends).
  DateTime clockStart = AppClock::DefaultStart();
  bool machineClock = false;
  // Tests may change the module list (e.g. put a module of their own in front).
  std::function<void(std::vector<std::unique_ptr<EngineModule>>&)> adjustModules;
};

// The engine: owns the objects of the loaded scenes, runs the frame in a fixed order and
// offers the services game code reaches through the static facades (Time, Debug, PlayerPrefs,
// SceneManager, Input, ...). One engine is current at a time.
class Engine {
 public:
  static Engine* current();

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // A fresh app run: class-wide values back to their app-start values, the store opened, the
  // scene with build index 0 loaded at the first frame.
  void StartApp();
  // One frame of `dt` seconds (unscaled).
  void Frame(float dt);
  // Quit: OnApplicationQuit, store saved, every object destroyed.
  void Quit();
  // The process dies: no callback runs and nothing is saved; the engine stops running.
  void Kill();
  // The application pause (the app goes to the background and back): OnApplicationPause to
  // every awake component of an active object, at once; pausing then saves the store.
  void SetApplicationPause(bool paused);
  bool running() const { return running_; }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Services.
  TimeState& time() { return time_; }
  RandomGenerator& random() { return random_; }
  DebugLog& log() { return log_; }
  Trace& trace() { return trace_; }
  PreferenceStore& prefs() { return *prefs_; }
  HostBridge& host() { return host_; }
  AppClock& appClock() { return clock_; }
  InputState& input() { return input_; }
  SequenceScheduler& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayed_; }
  const SceneRegistry& sceneRegistry() const { return *registry_; }
  const EngineConfig& config() const { return config_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
  }
  int sleepTimeout = 0;
  int targetFrameRate = -1;
  void Log(LogLevel level, std::string text);

  // The engine's module of type M (or null); looked up once per type.
  template <class M>
  M* GetModule() const {
    static const std::size_t slot = NextModuleSlot();
    if (slot >= moduleCache_.size()) moduleCache_.resize(slot + 1);
    ModuleCacheEntry& entry = moduleCache_[slot];
    if (!entry.known) {
      entry.known = true;
      for (auto& m : modules_)
        if (auto* p = dynamic_cast<M*>(m.get())) {
          entry.module = p;
          break;
        }
    }
    return static_cast<M*>(entry.module);
  }
  const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

  // Scenes. Loads happen at the start of the next frame; the last request of a frame wins.
  // An unknown scene writes a log line (or fills `error`) and keeps the current scene.
  bool LoadScene(std::string_view name, std::string* error = nullptr);
  bool LoadScene(int buildIndex, std::string* error = nullptr);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  SceneInfo activeScene() const;
  Scene* activeSceneData() const { return active_.get(); }
  Scene* keptScene() const { return kept_.get(); }
  bool sceneLoadPending() const { return pending_.active; }
  Event<SceneInfo>& sceneLoaded() { return sceneLoaded_; }

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Clones the object with its subtree; handles inside the subtree point at the copies.
  SceneObject* Instantiate(SceneObject* original, SceneObject* parent = nullptr,
                           bool worldPositionStays = false);
  void Destroy(SceneObject* object, float delay = 0);
  void Destroy(Component* component, float delay = 0);
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(SceneObject* object);
  SceneObject* Find(std::string_view nameOrPath) const;
  // Every object of the active scene, then the kept ones, in hierarchy order.
  void ForEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if constexpr (detail::kOwnClassInfo<T>)
      return static_cast<T*>(FirstOfClass(T::StaticClass(), includeInactive));
    else
      return detail::FirstOfType<T>(
          [this](const auto& visit, bool inactive) { ForEachObject(visit, inactive); },
          includeInactive);
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    if constexpr (detail::kOwnClassInfo<T>) {
      std::vector<T*> out;
      for (Component* c : ComponentsOfClass(T::StaticClass(), includeInactive))
        out.push_back(static_cast<T*>(c));
      return out;
    } else {
      return detail::AllOfType<T>(
          [this](const auto& visit, bool inactive) { ForEachObject(visit, inactive); },
          includeInactive);
    }
  }
  // The components of the class (or below it) on the objects of the loaded scenes (active ones
  // only, unless `includeInactive`), in hierarchy order, from the component index.
  std::vector<Component*> ComponentsOfClass(const ClassInfo& cls, bool includeInactive) const;
  Component* FirstOfClass(const ClassInfo& cls, bool includeInactive) const;
  // The same without the order, for callers that need only some of them or sort them otherwise.
  // It changes as components come and go: callers that run callbacks walk a copy.
  const std::vector<Component*>& IndexedComponents(const ClassInfo& cls,
                                                   bool includeInactive) const {
    return index_.Of(cls, includeInactive, live_);
  }
  // Sorts objects' components into the order of ForEachObject (then their order on an object).
  void SortByHierarchy(std::vector<Component*>& components) const;
  // The indexed components of the loaded scenes that pass `keep`, in hierarchy order.
  template <class Keep>
  std::vector<Component*> IndexedInOrder(const ClassInfo& cls, bool includeInactive,
                                         Keep keep) const {
    std::vector<Component*> out;
    for (Component* c : IndexedComponents(cls, includeInactive))
      if (InLoadedScene(c) && keep(c)) out.push_back(c);
    SortByHierarchy(out);
    return out;
  }
  // On an object of the active scene or of the kept ones (what ForEachObject reaches).
  bool InLoadedScene(const Component* c) const;
  // First component on an active object whose class (or a base) has that name.
  Component* FindComponentByClass(std::string_view className) const;
  // The first active object tagged "MainCamera".
  SceneObject* mainCameraObject() const;
  std::size_t objectCount() const { return objects_.size(); }

  // The template registered under that name in the build (SceneRegistry::RegisterTemplate),
  // made at its first load in this app run under the inactive kept object "Resources"; null
  // for an unknown name.
  SceneObject* LoadResource(std::string_view name);

  // Where a tap on the object lands, in screen pixels (asks the modules).
  bool ScreenPointOf(SceneObject& object, Vector2& out) const;

  // Calls a named method of a component (conversion of the argument, errors logged).
  // Returns false when the class has no such method or the argument does not fit.
  bool InvokeMethod(Component& target, std::string_view method, const MethodArg& arg);
  // The same with a list of arguments, which must match the method's parameters in number
  // (a method of at most one parameter also takes the one-argument form above).
  bool InvokeWithArgs(Component& target, std::string_view method, const MethodArgs& args);
  // The uploaded texture the object shows, when a module can tell (a raw image's texture, a
  // renderer's main texture); null otherwise.
  const Texture* ShownTexture(SceneObject& object) const;
  // Runs a component callback, turning an error raised inside it into a log line.
  template <class F>
  void Guard(Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogCallbackError(c, what, e.what());
    } catch (...) {
      LogCallbackError(c, what, "unknown error");
    }
  }
  void LogCallbackError(Component* c, std::string_view what, std::string_view message);

  SequenceScheduler::Clock clock() const { return {time_.time, time_.realtime, time_.frameCount}; }

 private:
  friend class SceneObject;
  friend class Component;

  static Engine* current_;
  static std::size_t NextModuleSlot();
  struct ModuleCacheEntry {
    bool known = false;
    void* module = nullptr;
  };
  mutable std::vector<ModuleCacheEntry> moduleCache_;

  struct PendingLoad {
    bool active = false;
    const SceneRegistry::Entry* entry = nullptr;
    std::shared_ptr<AsyncOperation> op;
    int framesToWait = 0;
  };

  bool RequestLoad(const SceneRegistry::Entry* entry, std::shared_ptr<AsyncOperation> op);
  void CarryOutPendingLoad();
  void UnloadScene(Scene* scene);
  void RunStarts();
  void DeliverHostAnswers();
  void RunModules(const char* step, const std::function<void(EngineModule&)>& call);
  void ProcessFocus();
  void FlushDestroys();
  void EmptyGraveyard();

  // Object bookkeeping used by SceneObject/Component.
  void Adopt(SceneObject* object, SceneObject* parent);
  void RegisterComponent(Component* c);
  void AwakeComponent(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void ActivationChanged(SceneObject* root, bool wasActive);
  static std::vector<SceneObject*> Subtree(SceneObject* root);  // pre-order
  static std::vector<Component*> ComponentsOf(const SceneObject* o);
  void WakeObject(SceneObject* o);
  void AwakeSubtrees(const std::vector<SceneObject*>& roots);
  void Kill(SceneObject* object, bool callbacks);
  void KillComponent(Component* c, bool callbacks);
  void StopSequences(Component* c);
  // Out of every list of the engine; handles read empty from here on.
  void Forget(Component* c);
  void MarkDestroyed(Component* c);
  // The per-frame hook of every component in the list, in the order they were made.
  template <class Hook>
  void RunHook(int list, const char* what, Hook hook);
  void CompactHookLists();
  void SetRoot(SceneObject* object, Scene* scene);
  void RemoveRoot(SceneObject* object);
  bool buildingScene() const { return buildDepth_ > 0; }

  EngineConfig config_;
  const SceneRegistry* registry_;
  TimeState time_;
  RandomGenerator random_;
  DebugLog log_;
  Trace trace_;
  std::unique_ptr<PreferenceStore> prefs_;
  HostBridge host_;
  AppClock clock_;
  InputState input_;
  SequenceScheduler sequences_;
  DelayedCalls delayed_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  int screenWidth_;
  int screenHeight_;

  Ref<SceneObject> resourceHolder_;
  std::map<std::string, Ref<SceneObject>, std::less<>> resources_;  // templates loaded so far

  std::vector<std::unique_ptr<SceneObject>> objects_;  // every live object
  std::vector<Component*> live_;                       // components in creation order
  bool liveHasHoles_ = false;
  // Those that have FixedUpdate, Update, LateUpdate (kHook* order), in creation order; holes
  // where one was forgotten are closed at the end of the frame.
  std::vector<Component*> hooked_[3];
  bool hookHoles_ = false;
  mutable ComponentIndex index_;
  std::vector<Component*> pendingStart_;
  struct DelayedDestroy {
    std::shared_ptr<LifeToken> token;
    bool isObject;
    double due;
  };
  std::vector<DelayedDestroy> destroyQueue_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  Scene* building_ = nullptr;
  int buildDepth_ = 0;
  int holdAwake_ = 0;
  PendingLoad pending_;
  Event<SceneInfo> sceneLoaded_;
  bool running_ = false;
  bool quitRequested_ = false;
  double accumulator_ = 0;
};

}  // namespace gb

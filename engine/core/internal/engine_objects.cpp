// The engine: objects and components from creation to destruction, activation, cloning.
#include "engine/core/internal/engine.h"

#include <algorithm>
#include <functional>

#include "engine/core/clone_context.h"

namespace gb {

// Takes objects and components through their lives: creation, waking, switching on and off,
// copying and destruction. The store owns each object by its index, and a killed object moves to a
// graveyard that is emptied at the end of the frame, so code still running on it keeps valid
// memory. Waking goes through Awake and OnEnable and then queues the component for Start, which
// the frame runs later. Destroy only queues a request for FlushDestroys, while DestroyImmediate
// kills at once. Scene builds and copies hold waking back until the whole tree exists.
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
    // A root made during a scene build belongs to that scene, not to the one still active.
    Scene* scene = building_ ? building_ : active_.get();
    if (!scene) {
      // With no scene at all a nameless one becomes active, so that every root has a scene to live
      // in.
      if (!active_) active_ = std::make_unique<Scene>("", -1);
      scene = active_.get();
    }
    SetRoot(raw, scene);
    raw->activeInHierarchy_ = raw->activeSelf_;
  }
}

// Every object stores its own scene, so the whole subtree is walked. The object is not taken out
// of its previous scene's root list; a caller moving a root does that first.
void Engine::SetRoot(SceneObject* object, Scene* scene) {
  object->parent_ = nullptr;
  scene->AddRoot(object);
  std::vector<SceneObject*> stack{object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_ = scene;
    for (auto* ch : o->children_) stack.push_back(ch);
  }
}

void Engine::RemoveRoot(SceneObject* object) {
  if (object->scene_) object->scene_->RemoveRoot(object);
}

void Engine::RegisterComponent(Component* c) {
  // The first component of a class puts the class in the registry by name.
  const ClassInfo& info = c->GetClass();
  // The index and the hook slots below let Forget clear this component's entries without searching
  // the lists.
  c->liveIndex_ = live_.size();
  live_.push_back(c);
  uint8_t hooks = kAllFrameHooks;
  // The class info may describe a base class of this component, whose hook set could miss one the
  // real type overrides. Unless the types match exactly, the component joins all three lists.
  if (info.declaredType() && *info.declaredType() == typeid(*c)) hooks = info.frameHooks();
  for (int k = 0; k < 3; ++k) {
    // Bit k stands for list k: a hook set of 6 joins Update and LateUpdate but not FixedUpdate.
    if (!(hooks & (1 << k))) continue;
    c->hookSlot_[k] = static_cast<uint32_t>(hooked_[k].size());
    hooked_[k].push_back(c);
  }
  index_.Update(c);
}

void Engine::AwakeComponent(Component* c) {
  if (c->awakened_ || c->destroyed_) return;
  // Set before the call, so a wake triggered from inside Awake does not run it twice.
  c->awakened_ = true;
  Guard(c, "Awake", [c] { c->Awake(); });
}

void Engine::EnableComponent(Component* c) {
  if (c->enabledNotified_ || c->destroyed_ || !c->enabled_) return;
  // This flag pairs the callbacks: no second OnEnable without an OnDisable between, and no
  // OnDisable without an earlier OnEnable.
  c->enabledNotified_ = true;
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
  // Checked after OnEnable because that callback may have destroyed the component or already
  // queued it.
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
    // Pushed in reverse so that the result lists parents before children and siblings in their own
    // order.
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

// Each component gets Awake and OnEnable before the next one gets Awake. A disabled component is
// awakened but gets no OnEnable.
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
  // Checked again per object, since an earlier wake may have killed it or switched it off.
  // Components already awake are passed over by their own flags.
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
    // An object whose state does not change cannot change its descendants either, so the walk
    // stops there. Switching on a root whose child has activeSelf_ off leaves that child's whole
    // branch alone.
    if (now == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = now;
    for (auto& c : o->components_) index_.Update(c.get());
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
      // An OnDisable may switch the object on again; the remaining components then stay enabled.
      if (o->activeInHierarchy_) break;
      if (c->destroyed_) continue;
      DisableComponent(c);
      // Sequences end when the object is switched off, but delayed calls stay queued, unlike in
      // Kill.
      StopSequences(c);
    }
  }
}

// Works in phases over the whole subtree: flag, tell the modules, stop sequences and send
// OnDisable, send OnDestroy, detach, and release. Every OnDisable therefore comes before the first
// OnDestroy. With callbacks off, components go without either.
void Engine::Kill(SceneObject* object, bool callbacks) {
  if (!object->alive() || object->destroyed_) return;
  std::vector<SceneObject*> subtree = Subtree(object);
  // Flagged before any callback, so a nested Kill of the same object returns at once and Adopt
  // puts no new children under it.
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
        // A component that never had Awake gets no OnDestroy.
        if (c->awakened_ && !c->destroyed_) {
          MarkDestroyed(c);
          Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
          // OnDestroy may have started new sequences or delayed calls.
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
      // The last object fills the gap, so removal shifts nothing. Of 5 objects, removing index 1
      // moves the one at 4 to 1 and updates its storeIndex_. If the removed one is last, its slot
      // is already empty and is just dropped.
      if (idx != objects_.size() - 1) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->storeIndex_ = idx;
      }
      objects_.pop_back();
    }
  }
}

void Engine::StopSequences(Component* c) {
  // Walks a copy of the ids, so the loop does not depend on the component's list staying unchanged
  // while sequences stop.
  for (uint64_t id : std::vector<uint64_t>(c->sequences_)) sequences_.Stop(id);
}

// The flag is set before the index update, which has to see the new state. Kill and KillComponent
// do this ahead of OnDestroy.
void Engine::MarkDestroyed(Component* c) {
  c->destroyed_ = true;
  index_.Update(c);
}

// Entries are set to null, not erased, because RunHook, ProcessFocus or RunStarts may be walking
// these lists at this moment. The holes set flags that make Frame compact the lists at its end.
void Engine::Forget(Component* c) {
  MarkDestroyed(c);
  StopSequences(c);
  c->sequences_.clear();
  delayed_.Cancel(c);
  if (c->pendingStart_)
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
  if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
    live_[c->liveIndex_] = nullptr;
    liveHasHoles_ = true;
  }
  for (int k = 0; k < 3; ++k) {
    uint32_t slot = c->hookSlot_[k];
    // The slot must really hold this component: it may never have joined this list, and its stored
    // slot then says nothing.
    if (slot < hooked_[k].size() && hooked_[k][slot] == c) {
      hooked_[k][slot] = nullptr;
      hookHoles_ = true;
    }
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
      MarkDestroyed(c);
      Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  Forget(c);
  SceneObject* o = c->object_;
  auto& list = o->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      // The component moves to the graveyard because one of its own methods may be what led here.
      // Erasing keeps the order of the others, and the loop must end since the iterator is no
      // longer valid.
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void Engine::Destroy(SceneObject* object, float delay) {
  if (!object || !object->alive()) return;
  // Holds the life token, not a pointer, so the target may die before its turn. A negative delay
  // counts as 0. At time 10 a delay of 2 is due at 12, in scaled time, so a timeScale of 0 holds
  // it back.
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
  // The queue is replaced before anything is killed, so a Destroy called from OnDestroy joins it
  // for the next flush and does not disturb this loop.
  destroyQueue_.swap(later);
  for (auto& d : due) {
    Object* target = d.token->target;
    // The target is already gone, for example killed along with its parent earlier in this loop.
    if (!target) continue;
    if (d.isObject)
      Kill(static_cast<SceneObject*>(target), true);
    else
      KillComponent(static_cast<Component*>(target), true);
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
    Log(LogLevel::Warning,
        "DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
    return;
  }
  if (object->scene_ == kept_.get()) return;
  // Must come before SetRoot, which overwrites the scene that RemoveRoot looks in.
  RemoveRoot(object);
  SetRoot(object, kept_.get());
}

SceneObject* Engine::Instantiate(SceneObject* original, SceneObject* parent,
                                 bool worldPositionStays) {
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
      // The whole tree is registered before the first node is copied, so a node may refer to one
      // that is copied after it.
      ctx.Prepare(o->lifeToken().get());
      ctx.Prepare(o->transform_.lifeToken().get());
      for (auto& c : o->components_) ctx.Prepare(c->lifeToken().get());
      for (auto* ch : o->children_) stack.push_back(ch);
    }
    SceneObject* made = nullptr;  // the copy's root, once made
    // While this is above 0, ActivationChanged updates flags but wakes nothing. A counter lets
    // copies nest.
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
      // The outermost node is made first; it is kept so that the catch block can remove a partial
      // copy.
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
      // No callbacks, because nothing in the copy has been awakened yet.
      if (made) Kill(made, false);
      throw;
    }
  }
  copy->name_ += "(Clone)";
  // Puts the copy at the original's world position and rotation. Under a parent without
  // worldPositionStays the copied transform is left as it is.
  if (!parent || worldPositionStays) {
    copy->transform_.SetPosition(original->transform_.position());
    copy->transform_.SetRotation(original->transform_.rotation());
  }
  --holdAwake_;
  // Inside an outer copy or a scene build, waking is left to the pass that follows it.
  if (holdAwake_ == 0 && !buildingScene()) AwakeSubtrees({copy});
  return copy;
}

}  // namespace gb

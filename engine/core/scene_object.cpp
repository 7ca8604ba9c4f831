/*
 * Implements the object tree: activation, reparenting, sibling order, lookup, component attachment
 * and messages sent by method name. A placed object sits in its parent's child list or in its
 * scene's root list, and its scene and its active state follow from that place. Callbacks into
 * components go through the engine and may change the tree, so message delivery first collects
 * weak handles and then calls. E() throws when no engine runs, while the static finders just find
 * nothing.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/internal/engine.h"
#include "engine/core/object_path.h"

namespace gb {

namespace {
Engine& E() {
  Engine* e = Engine::current();
  if (!e) throw std::logic_error("no engine is running");
  return *e;
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Takes over the object's own settings only; children and components are not copied here.
SceneObject::SceneObject(const SceneObject& o, CloneTag)
    : Object(o),
      name_(o.name_),
      tag_(o.tag_),
      layer_(o.layer_),
      activeSelf_(o.activeSelf_),
      transform_(o.transform_, this) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  return E().CreateObject(std::move(name), parent);
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::current();
  return e ? e->Find(nameOrPath) : nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  SceneObject* found = nullptr;
  // Returning false ends the walk at the first match; the last argument leaves inactive objects
  // out.
  e->ForEachObject(
      [&](SceneObject& o) {
        if (o.CompareTag(tag)) {
          found = &o;
          return false;
        }
        return true;
      },
      false);
  return found;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  if (Engine* e = Engine::current())
    e->ForEachObject(
        [&](SceneObject& o) {
          if (o.CompareTag(tag)) out.push_back(&o);
          return true;
        },
        false);
  return out;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  // A root has no parent to ask, so belonging to a scene counts as an active parent.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  bool now = active && parentActive;
  // Switching on a child under an inactive parent changes only its own flag; the engine is told
  // only when the effective state changes.
  if (now == activeInHierarchy_) return;
  E().ActivationChanged(this, now);
}

// Works in a fixed order: refuse bad parents, tell the components, save the world pose, unlink,
// link, restore the pose, update the active state, tell the components again. Passing the present
// parent does nothing and calls no hooks.
void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed_) return;
  if (parent && (parent->destroyed_ || !parent->alive())) {
    E().Log(LogLevel::Error, "Cannot make '" + name_ + "' a child of '" + parent->name_ +
                                 "' while it is being destroyed");
    return;
  }
  // A cycle would make upward walks such as root() and GetPath() endless. IsChildOf also counts
  // the object itself, so parenting it to itself is refused too.
  if (parent && parent->IsChildOf(this)) {
    E().Log(LogLevel::Error,
            "Cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'");
    return;
  }
  Engine& e = E();
  auto notify = [this, &e](const char* what, void (Component::*hook)()) {
    // Collected before any hook runs, because a hook that adds a component could reallocate
    // components_ under the loop.
    std::vector<Component*> targets;
    for (auto& c : components_)
      if (c && c->alive()) targets.push_back(c.get());
    for (Component* c : targets) e.Guard(c, what, [c, hook] { (c->*hook)(); });
  };
  notify("OnBeforeTransformParentChanged", &Component::OnBeforeTransformParentChanged);
  // World values depend on the parent chain, so they are read before the links change, yet after
  // the first hook so that its moves count.
  Vector3 worldPos = transform_.position();
  Quaternion worldRot = transform_.rotation();
  Vector3 worldScale = transform_.lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else {
    e.RemoveRoot(this);
  }
  Scene* scene = scene_;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    // The whole subtree takes the new parent's scene, not just this object.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      o->scene_ = parent->scene_;
      for (auto* ch : o->children_) stack.push_back(ch);
    }
  } else {
    // An object that had a scene stays in it as a root; one without goes to the active scene.
    if (!scene) scene = e.activeSceneData();
    if (scene) e.SetRoot(this, scene);
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's scale
    // is 0 the world value is kept, avoiding a division by zero.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                             div(worldScale.z, ps.z)};
  }
  bool now = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  if (now != activeInHierarchy_) e.ActivationChanged(this, now);
  notify("OnTransformParentChanged", &Component::OnTransformParentChanged);
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index];
}

// Takes the first child of the right name at each level and never goes back: for "A/B" with two
// children named A, only the first is searched for B. A leading slash makes no difference, and a
// path without names gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  for (std::string_view part : ObjectPath::Parse(path).parts) {
    const SceneObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->name_ == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

int SceneObject::GetSiblingIndex() const {
  const std::vector<SceneObject*>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (scene_)
    list = &scene_->GetRootGameObjects();
  // Zero therefore also stands for an object that is in no list.
  if (!list) return 0;
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    // Holes would count as positions, and the renumbering below dereferences each entry.
    scene_->Compact();
    list = &scene_->roots_;
  }
  if (!list) return;
  list->erase(std::remove(list->begin(), list->end(), this), list->end());
  // Clamped after the removal, so the list's size is the last valid position: of three siblings
  // two remain, and index 9 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, this);
  // RemoveRoot finds a root by its stored slot, so the slots must match the new order.
  if (!parent_)
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->rootIndex_ = i;
}

bool SceneObject::IsChildOf(const SceneObject* other) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

std::string SceneObject::GetPath() const {
  std::string path = name_;
  for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

bool SceneObject::IsLive(const Component* c) {
  return !c->destroyed_;
}

// Takes ownership. The component is stored and registered before Awake, so that its Awake can
// already find it on the object.
void SceneObject::Attach(std::unique_ptr<Component> c) {
  Engine& e = E();
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  e.RegisterComponent(raw);
  // Otherwise nothing is woken here, as when the object is inactive or a scene is being built.
  if (activeInHierarchy_ && !destroyed_ && !e.buildingScene() && e.holdAwake_ == 0) {
    e.AwakeComponent(raw);
    // Awake may have disabled the component or deactivated the object, so both flags are read
    // afresh.
    if (raw->enabled_ && activeInHierarchy_) e.EnableComponent(raw);
  }
}

Component* SceneObject::GetComponent(std::string_view className) const {
  for (auto& c : components_) {
    if (!c->destroyed_ && c->GetClass().IsA(className)) return c.get();
  }
  return nullptr;
}

// Counts raw slots and, unlike GetComponent, does not skip destroyed components. The Instantiate
// template for components relies on slot numbers to pick the clone's counterpart.
Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
  return components_[index].get();
}

bool SceneObject::DeliverMessage(std::string_view method, const MethodArg& arg) {
  return DeliverMessage(method, nullptr, arg);
}

// True when at least one component was called; an inactive object receives nothing. A non-null
// args selects the call with an argument list, and arg is then ignored.
bool SceneObject::DeliverMessage(std::string_view method, const MethodArgs* args,
                                 const MethodArg& arg) {
  if (!activeInHierarchy_) return false;
  Engine& e = E();
  bool received = false;
  // Snapshot: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (auto& c : components_)
    if (!c->destroyed_ && c->GetClass().FindMethod(method)) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    // An earlier receiver may have destroyed this one, which shows as an empty handle or a set
    // flag.
    if (!c || c->destroyed_) continue;
    received = true;
    if (args)
      e.InvokeWithArgs(*c, method, *args);
    else
      e.InvokeMethod(*c, method, arg);
  }
  return received;
}

namespace {
// Hands the result through unchanged, logging an error only if a receiver was required and none
// was found.
bool Reported(bool received, SendMessageOptions options, const char* kind, std::string_view method,
              const std::string& object) {
  if (!received && options == SendMessageOptions::RequireReceiver)
    E().Log(LogLevel::Error, std::string(kind) + " " + std::string(method) +
                                 " has no receiver! (object '" + object + "')");
  return received;
}
}  // namespace

bool SceneObject::SendMessage(std::string_view method, const MethodArg& arg,
                              SendMessageOptions options) {
  return Reported(DeliverMessage(method, arg), options, "SendMessage", method, name_);
}

bool SceneObject::SendMessageArgs(std::string_view method, const MethodArgs& args,
                                  SendMessageOptions options) {
  return Reported(DeliverMessage(method, &args, {}), options, "SendMessage", method, name_);
}

bool SceneObject::SendMessageUpwards(std::string_view method, const MethodArg& arg,
                                     SendMessageOptions options) {
  bool received = false;
  Ref<SceneObject> cur(this);
  while (cur) {
    SceneObject* o = cur.get();
    // Taken before delivery, since a handler may move or destroy this object; the walk goes on to
    // the parent it had. If that parent is destroyed meanwhile, the handle is empty and the walk
    // ends.
    Ref<SceneObject> next(o->parent_);
    // Delivery stands on the left of the || so that it still runs once something has received the
    // message.
    received = o->DeliverMessage(method, arg) || received;
    cur = next;
  }
  return Reported(received, options, "SendMessage", method, name_);
}

bool SceneObject::BroadcastMessage(std::string_view method, const MethodArg& arg,
                                   SendMessageOptions options) {
  std::vector<Ref<SceneObject>> all;
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // Skipping an inactive object also skips everything below it.
    if (!o->activeInHierarchy_) continue;
    all.emplace_back(o);
    // Pushed in reverse so that the first child is popped first: with children A and B, A and its
    // subtree come before B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  bool received = false;
  // Objects destroyed by an earlier handler read as empty and are passed over.
  for (auto& r : all)
    if (r) received = r->DeliverMessage(method, arg) || received;
  return Reported(received, options, "BroadcastMessage", method, name_);
}

}  // namespace gb

// The engine: finding objects and components, screen points, named method calls.
#include "engine/core/internal/engine.h"

#include <algorithm>

#include "engine/core/internal/hierarchy_paths.h"
#include "engine/core/object_path.h"

namespace gb {

// Answers questions about the loaded hierarchy and calls methods by name. HierarchyPaths describes
// an object's place as a list of indices, which SortByHierarchy compares to put components in a
// stable order. The searches by path, class name and camera tag share ForEachObject, a depth-first
// walk of the active scene and then the kept one, and stop at their first match. InvokeMethod and
// InvokeWithArgs convert arguments to the declared kinds first and hand over to each other
// depending on which form the method was registered with.
std::vector<int> HierarchyPaths::Of(const SceneObject* o) {
  std::vector<int> path;
  // Indices are gathered from the object upwards and reversed at the end. Child 2 of root 3 in the
  // active scene gives {0, 3, 2}.
  for (; o->parent(); o = o->parent()) path.push_back(IndexAmong(o->parent()->children(), o));
  const Scene* scene = o->scene();
  // The active scene sorts first, the kept scene next, and an object in any other scene or in none
  // last.
  int rank = scene == engine_.activeSceneData() ? 0 : (scene == engine_.keptScene() ? 1 : 2);
  path.push_back(scene ? IndexAmong(scene->GetRootGameObjects(), o) : 0);
  path.push_back(rank);
  std::reverse(path.begin(), path.end());
  return path;
}

// The first request for a list indexes all of it, so its other members cost one lookup each. The
// cache is keyed by the list's address and is not refreshed, so a HierarchyPaths must not outlive
// a change to the hierarchy; SortByHierarchy makes a new one per sort. An object not in the list
// counts as 0.
int HierarchyPaths::IndexAmong(const std::vector<SceneObject*>& list, const SceneObject* o) {
  auto [it, fresh] = indices_.try_emplace(&list);
  if (fresh)
    for (std::size_t i = 0; i < list.size(); ++i) it->second[list[i]] = static_cast<int>(i);
  auto found = it->second.find(o);
  return found == it->second.end() ? 0 : found->second;
}

void Engine::SortByHierarchy(std::vector<Component*>& components) const {
  if (components.size() < 2) return;
  HierarchyPaths paths(*this);
  struct Keyed {
    std::vector<int> path;
    Component* c;
  };
  // Paths are built once per component before sorting, so the comparison only has to compare
  // vectors.
  std::vector<Keyed> keyed;
  keyed.reserve(components.size());
  for (Component* c : components) {
    std::vector<int> path = paths.Of(c->gameObject());
    const SceneObject* o = c->gameObject();
    // The component's position on its object breaks ties between components of the same object:
    // {0, 3, 2, 0} comes before {0, 3, 2, 1}.
    for (int i = 0; i < o->componentCount(); ++i)
      if (o->GetComponentAt(i) == c) path.push_back(i);
    keyed.push_back({std::move(path), c});
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const Keyed& a, const Keyed& b) { return a.path < b.path; });
  for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].c;
}

// A scene that is neither active nor kept, such as one still being built, does not count as
// loaded.
bool Engine::InLoadedScene(const Component* c) const {
  const SceneObject* o = c->gameObject();
  const Scene* scene = o->scene();
  return scene && (scene == active_.get() || scene == kept_.get()) && o->alive();
}

std::vector<Component*> Engine::ComponentsOfClass(const ClassInfo& cls,
                                                  bool includeInactive) const {
  return IndexedInOrder(cls, includeInactive, [](const Component*) { return true; });
}

// Builds the full ordered list just to take its front, so it costs as much as ComponentsOfClass.
Component* Engine::FirstOfClass(const ClassInfo& cls, bool includeInactive) const {
  std::vector<Component*> all = ComponentsOfClass(cls, includeInactive);
  return all.empty() ? nullptr : all.front();
}

// Sees active objects only. When several match, the first in walk order wins; a path without parts
// finds nothing.
SceneObject* Engine::Find(std::string_view path) const {
  ObjectPath p = ObjectPath::Parse(path);
  if (p.parts.empty()) return nullptr;
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (!p.Matches(o)) return true;
        found = &o;
        return false;
      },
      false);
  return found;
}

// The visitor returns true to go on and false to end the whole walk, including the scene not yet
// reached. The stack is last in, first out, so roots and children are pushed in reverse: root A
// with children B and C is visited as A, B, C.
void Engine::ForEachObject(const std::function<bool(SceneObject&)>& visit,
                           bool includeInactive) const {
  std::vector<SceneObject*> stack;
  for (Scene* scene : {active_.get(), kept_.get()}) {
    if (!scene) continue;
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it)
      if (*it) stack.push_back(*it);
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->alive()) continue;
      // Skipping here also leaves out the children, which cannot be active under an inactive
      // parent.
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

// Modules are asked in their list order and the first that can tell decides.
bool Engine::ScreenPointOf(SceneObject& object, Vector2& out) const {
  for (auto& m : modules_)
    if (m->ScreenPointOf(object, out)) return true;
  return false;
}

// False means the method is unknown or the argument does not convert; only the second is logged.
// True means the call was handed on, not that the method succeeded.
bool Engine::InvokeMethod(Component& target, std::string_view method, const MethodArg& arg) {
  const MethodInfo* m = target.GetClass().FindMethod(method);
  if (!m) return false;
  // InvokeWithArgs hands back only methods without invokeArgs, so the two cannot call each other
  // endlessly.
  if (m->invokeArgs) return InvokeWithArgs(target, method, MethodArgs{arg});
  MethodArg converted;
  if (!ConvertArg(arg, m->arg, converted)) {
    Log(LogLevel::Error, "Method " + target.GetClass().name() + "." + std::string(method) +
                             " takes " + ArgKindName(m->arg) + ", not " + ArgKindName(KindOf(arg)));
    return false;
  }
  // A sequence is started as a coroutine on the target instead of being run to its end here.
  if (m->isSequence) {
    target.StartCoroutine(method, converted);
    return true;
  }
  Guard(&target, m->name.c_str(), [&] { m->invoke(target, converted); });
  return true;
}

bool Engine::InvokeWithArgs(Component& target, std::string_view method, const MethodArgs& args) {
  const MethodInfo* m = target.GetClass().FindMethod(method);
  if (!m) return false;
  if (!m->invokeArgs && args.size() <= 1)
    return InvokeMethod(target, method, args.empty() ? MethodArg{} : args[0]);
  auto fail = [&] {
    std::string given;
    for (const MethodArg& a : args)
      given += (given.empty() ? "" : ", ") + std::string(ArgKindName(KindOf(a)));
    Log(LogLevel::Error, "Method " + target.GetClass().name() + "." + std::string(method) +
                             " takes " + m->Signature() + ", not " +
                             (given.empty() ? std::string("nothing") : given));
    return false;
  };
  if (!m->invokeArgs || args.size() != m->params.size()) return fail();
  // All arguments are converted before the call, so one that does not fit means the method does
  // not run at all.
  MethodArgs converted(args.size());
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!ConvertArg(args[i], m->params[i], converted[i])) return fail();
  Guard(&target, m->name.c_str(), [&] { m->invokeArgs(target, converted); });
  return true;
}

const Texture* Engine::ShownTexture(SceneObject& object) const {
  for (auto& m : modules_)
    if (const Texture* t = m->ShownTexture(object)) return t;
  return nullptr;
}

}  // namespace gb

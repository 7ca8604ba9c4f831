// The engine: finding objects and components, screen points, named method calls.
#include "engine/core/internal/engine.h"

#include "engine/core/object_path.h"

namespace gb {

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

void Engine::ForEachObject(const std::function<bool(SceneObject&)>& visit,
                           bool includeInactive) const {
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
  if (m->invokeArgs) return InvokeWithArgs(target, method, MethodArgs{arg});
  MethodArg converted;
  if (!ConvertArg(arg, m->arg, converted)) {
    Log(LogLevel::Error, "Method " + target.GetClass().name() + "." + std::string(method) +
                             " takes " + ArgKindName(m->arg) + ", not " + ArgKindName(KindOf(arg)));
    return false;
  }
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

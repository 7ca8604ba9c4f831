/*
 * Stores listeners bound by object and method name and calls them when the event fires. The Add
 * methods append to persistent_; InvokePersistent settles the receiver at each call rather than at
 * binding, then runs the method through the engine. A wrong method name therefore shows up only as
 * a warning when the event is invoked.
 */
#include "engine/ui/ui_event_base.h"

#include "engine/core/component.h"
#include "engine/core/internal/engine.h"

namespace gb {

void UIEventBase::AddPersistentListener(SceneObject* target, std::string method, MethodArg argument,
                                        std::string className) {
  PersistentCall c;
  c.target = target;
  c.className = std::move(className);
  c.method = std::move(method);
  c.argument = std::move(argument);
  persistent_.push_back(std::move(c));
}

void UIEventBase::AddPersistentListener(Component* target, std::string method, MethodArg argument) {
  PersistentCall c;
  // The object and class name are kept as well: should the component be gone later,
  // InvokePersistent looks for another of that class on the same object.
  c.target = target ? target->gameObject() : nullptr;
  c.targetComponent = target;
  c.className = target ? target->GetClass().name() : "";
  c.method = std::move(method);
  c.argument = std::move(argument);
  persistent_.push_back(std::move(c));
}

void UIEventBase::AddPersistentDynamicListener(SceneObject* target, std::string method,
                                               std::string className) {
  AddPersistentListener(target, std::move(method), {}, std::move(className));
  // Marks the binding just appended, so nothing may be added between the two steps.
  persistent_.back().passEventArgument = true;
}

std::string UIEventBase::GetPersistentMethodName(int index) const {
  if (index < 0 || index >= GetPersistentEventCount()) return "";
  return persistent_[index].method;
}

SceneObject* UIEventBase::GetPersistentTarget(int index) const {
  if (index < 0 || index >= GetPersistentEventCount()) return nullptr;
  return persistent_[index].target.get();
}

void UIEventBase::InvokePersistent(const PersistentCall& call, const MethodArg& eventArg) {
  Engine* engine = Engine::current();
  if (!engine) return;
  const MethodArg& arg = call.passEventArgument ? eventArg : call.argument;
  Component* target = call.targetComponent.get();
  SceneObject* object = call.target.get();
  // Only when no bound component is left: takes the first live one, in component order, that
  // passes the class filter and has the method.
  if (!target && object) {
    for (int i = 0; i < object->componentCount(); ++i) {
      Component* c = object->GetComponentAt(i);
      if (!c || !c->alive()) continue;
      if (!call.className.empty() && !c->GetClass().IsA(call.className)) continue;
      if (c->GetClass().FindMethod(call.method)) {
        target = c;
        break;
      }
    }
  }
  if (!target) {
    engine->Log(LogLevel::Warning,
                "UI event: no receiver for " +
                    (call.className.empty() ? std::string("") : call.className + ".") +
                    call.method + " on " +
                    (object ? "'" + object->name() + "'" : std::string("a destroyed object")));
    return;
  }
  // A false result alone is not reported; the method must be missing too. That can only be so for
  // a directly bound component, as the search above has already checked it.
  if (!engine->InvokeMethod(*target, call.method, arg) &&
      !target->GetClass().FindMethod(call.method))
    engine->Log(LogLevel::Warning,
                "UI event: " + target->GetClass().name() + " has no method " + call.method);
}

}  // namespace gb

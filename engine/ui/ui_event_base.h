#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/method_arg.h"
#include "engine/core/ref.h"

namespace gb {

class Component;
class SceneObject;

// The scene-data half of a UI event list (a button's onClick, a toggle's onValueChanged):
// bindings of a target object, a component class (or any) and a named method, called through
// the class's method table.
class UIEventBase {
 public:
  using ListenerId = uint64_t;

  struct PersistentCall {
    Ref<SceneObject> target;
    Ref<Component> targetComponent;  // set when bound to one component
    std::string className;           // "" = the first component of the target that has the method
    std::string method;
    MethodArg argument;  // fixed argument (monostate: none)
    bool passEventArgument =
        false;  // take the event's own value instead (bool, int, float, string)
  };

  // Scene-data bindings; they survive RemoveAllListeners.
  void AddPersistentListener(SceneObject* target, std::string method, MethodArg argument = {},
                             std::string className = "");
  void AddPersistentListener(Component* target, std::string method, MethodArg argument = {});
  // Bound so that the event's own value is the argument (a toggle's bool, a slider's float).
  void AddPersistentDynamicListener(SceneObject* target, std::string method,
                                    std::string className = "");
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  std::string GetPersistentMethodName(int index) const;
  SceneObject* GetPersistentTarget(int index) const;
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

 protected:
  // Logs (and skips) a binding whose target is gone or has no such method.
  static void InvokePersistent(const PersistentCall& call, const MethodArg& eventArg);
  std::vector<PersistentCall> persistent_;
};

}  // namespace gb

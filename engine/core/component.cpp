/*
 * Ties a component to the current engine: its enabled state, its timed sequences and its delayed
 * calls. Sequences are started and stopped through the engine's scheduler, with this component as
 * their owner, and delayed calls are filed under the component and a method name. Without a
 * current engine nothing is started, stopped or scheduled. Starting a sequence needs an active
 * object, while a delayed call only needs a component that is not destroyed.
 */
#include "engine/core/component.h"

#include "engine/core/internal/engine.h"

namespace gb {

// The other members take their default initialisers, so a copy starts with no object, not
// awakened, in no engine list and without the original's sequences.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const ClassInfo& Component::StaticClass() {
  // The lambda completes the class info before the reference is set, so no caller sees it without
  // its declared type; this happens once, on the first call.
  static ClassInfo& info = []() -> ClassInfo& {
    static ClassInfo i("Component", nullptr);
    i.SetDeclaredType(typeid(Component), 0);
    return i;
  }();
  return info;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  // The flag changes even when the engine is not told below: on an inactive object, or before the
  // component is awakened, only the stored state is updated.
  enabled_ = enabled;
  Engine* e = Engine::current();
  if (!e || !object_ || !object_->activeInHierarchy() || !awakened_) return;
  if (enabled) e->EnableComponent(this);
  else e->DisableComponent(this);
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
  Engine* e = Engine::current();
  if (!e || !sequence.valid()) return {};
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    e->Log(LogLevel::Error, "Coroutine couldn't be started because the game object '" +
                                (object_ ? object_->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return SequenceHandle{e->sequences().Start(this, std::move(sequence), "", e->clock())};
}

SequenceHandle Component::StartCoroutine(std::string_view methodName, const MethodArg& arg) {
  Engine* e = Engine::current();
  if (!e) return {};
  // GetClass() is virtual, so the search starts from the component's actual class, not from
  // Component.
  const MethodInfo* m = GetClass().FindMethod(methodName);
  if (!m || !m->isSequence) {
    e->Log(LogLevel::Error, "Coroutine '" + std::string(methodName) + "' couldn't be started: " +
                                GetClass().name() + " has no such sequence");
    return {};
  }
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    e->Log(LogLevel::Error, "Coroutine couldn't be started because the game object '" +
                                (object_ ? object_->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  MethodArg converted;
  if (!ConvertArg(arg, m->arg, converted)) {
    e->Log(LogLevel::Error, "Coroutine " + GetClass().name() + "." + std::string(methodName) +
                                " takes " + ArgKindName(m->arg) + ", not " + ArgKindName(KindOf(arg)));
    return {};
  }
  Sequence s;
  // Only the making of the sequence is guarded here: an exception from it is logged and gives an
  // empty handle, and nothing is handed to the scheduler.
  try {
    s = m->makeSequence(*this, converted);
  } catch (const std::exception& ex) {
    e->LogCallbackError(this, methodName, ex.what());
    return {};
  }
  // The name goes along because StopCoroutine(methodName) finds its sequences by comparing
  // NameOf(id).
  return SequenceHandle{e->sequences().Start(this, std::move(s), std::string(methodName), e->clock())};
}

void Component::StopCoroutine(std::string_view methodName) {
  Engine* e = Engine::current();
  if (!e) return;
  // Loops over a copy of the ids, so the loop stays valid if stopping a sequence changes
  // sequences_.
  for (uint64_t id : std::vector<uint64_t>(sequences_))
    if (e->sequences().NameOf(id) == methodName) e->sequences().Stop(id);
}

void Component::StopCoroutine(SequenceHandle handle) {
  Engine* e = Engine::current();
  if (!e || !handle.valid()) return;
  // A handle to a sequence that another component owns is ignored.
  if (e->sequences().OwnerOf(handle.id) == this) e->sequences().Stop(handle.id);
}

void Component::StopAllCoroutines() {
  Engine* e = Engine::current();
  if (!e) return;
  for (uint64_t id : std::vector<uint64_t>(sequences_)) e->sequences().Stop(id);
}

void Component::Invoke(std::string_view methodName, float delay) {
  Engine* e = Engine::current();
  if (!e || destroyed_) return;
  // The due time is absolute: at time 10 a delay of 2 gives 12, and a delay of -3 counts as 0 and
  // gives 10. The -1 marks a single call, as InvokeRepeating never passes a rate below 0.
  e->delayedCalls().Add(this, std::string(methodName), e->time().time + std::max(0.0f, delay), -1,
                        e->time().frameCount);
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
  Engine* e = Engine::current();
  if (!e || destroyed_) return;
  e->delayedCalls().Add(this, std::string(methodName), e->time().time + std::max(0.0f, delay),
                        std::max(0.0f, repeatRate), e->time().frameCount);
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::current()) e->delayedCalls().Cancel(this);
}

void Component::CancelInvoke(std::string_view methodName) {
  if (Engine* e = Engine::current()) e->delayedCalls().Cancel(this, methodName);
}

bool Component::IsInvoking() const {
  Engine* e = Engine::current();
  return e && e->delayedCalls().IsPending(this);
}

bool Component::IsInvoking(std::string_view methodName) const {
  Engine* e = Engine::current();
  return e && e->delayedCalls().IsPending(this, methodName);
}

}  // namespace gb

/*
 * Records and traces outgoing calls before handing them to the connection, and holds incoming
 * answers until they are taken. The static HostActivity calls reach the bridge through the current
 * engine and do nothing without one.
 */
#include "engine/host/host_bridge.h"

#include "engine/core/internal/engine.h"

namespace gb {

void HostBridge::Call(const std::string& method, const MethodArg& arg) {
  HostCall call{method, arg, 0};
  if (auto* e = Engine::current()) {
    call.time = e->time().realtime;
    const char* kind = KindOf(arg) == ArgKind::Int ? "int" : KindOf(arg) == ArgKind::String ? "string" : "";
    e->trace().Emit({TraceKind::HostCall, call.time, method, MethodArgToString(arg), kind});
  }
  // Recorded first, so the call is kept even when no connection is set.
  calls_.push_back(call);
  if (connection_) connection_->OnCall(call);
}

std::deque<HostAnswer> HostBridge::TakeAnswers() {
  std::deque<HostAnswer> out;
  // Swapping empties the queue at once; answers queued later wait for the next take.
  out.swap(pending_);
  return out;
}

void HostActivity::Call(const std::string& method) {
  if (auto* e = Engine::current()) e->host().Call(method, {});
}
void HostActivity::Call(const std::string& method, int arg) {
  if (auto* e = Engine::current()) e->host().Call(method, arg);
}
void HostActivity::Call(const std::string& method, const std::string& arg) {
  if (auto* e = Engine::current()) e->host().Call(method, arg);
}

}  // namespace gb

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gb {

// What the program prints of a run: scene changes, host traffic, stored values, log lines,
// sounds and app requests, each with the time it happened.
enum class TraceKind {
  Scene,        // name = scene, value = build index
  HostCall,     // name = host method, value = argument text, detail = "int", "string" or ""
  HostAnswer,   // name = answer method, value = text, detail = addressed object
  PrefWritten,  // name = key, value = shown value
  PrefDeleted,  // name = key ("" for all)
  StoreSaved,
  Log,          // value = text, detail = "info", "warning" or "error"
  Audio,        // name = "play"/"stop"/..., value = clip, detail = source object
  App,          // name = request ("quit", "open-url", "vibrate", "never-sleep"), value = detail
};

struct TraceEvent {
  TraceKind kind;
  double time;  // real time of the app run
  std::string name;
  std::string value;
  std::string detail;
};

class Trace {
 public:
  using Listener = std::function<void(const TraceEvent&)>;
  int Subscribe(Listener l) {
    listeners_.push_back({++nextId_, std::move(l)});
    return nextId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
  }
  void Emit(const TraceEvent& e) const {
    for (auto& [id, l] : listeners_) l(e);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

}  // namespace gb

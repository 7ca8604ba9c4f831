#pragma once

// Helpers shared by the launcher's tests (header only, not part of the library).

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace launcher::testing {

// "method" or "method arg" for each host call so far.
inline std::vector<std::string> HostCalls(const gb::SimulatedHost& host) {
  std::vector<std::string> out;
  for (const gb::HostCall& c : host.calls()) {
    std::string arg = gb::MethodArgToString(c.arg);
    out.push_back(arg.empty() ? c.method : c.method + " " + arg);
  }
  return out;
}

// The calls made after the first `from` ones.
inline std::vector<std::string> HostCallsSince(const gb::SimulatedHost& host, std::size_t from) {
  std::vector<std::string> all = HostCalls(host);
  return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())),
                                  all.end());
}

// Whether an active object of that name exists.
inline bool Active(const char* name) {
  return gb::SceneObject::Find(name) != nullptr;
}

}  // namespace launcher::testing

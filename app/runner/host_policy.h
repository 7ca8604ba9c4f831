#pragma once

#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "engine/host/simulated_host.h"

namespace gb::app {

// Which host call gets which answer after how long.
class HostPolicy {
 public:
  // The answers of `gamebox run`: the host says yes to everything the games ask.
  static std::vector<SimulatedHost::Policy> Defaults();
  // A scenario's `host answer` line (no delay: at once; no object: the main camera).
  static SimulatedHost::Policy FromScenario(const cmd::HostAnswer& answer);
  // One line per policy, each starting with `indent`: `get_UI_Type -> GetUIType "1" after 0.5 s`.
  static std::string Describe(const std::vector<SimulatedHost::Policy>& policies,
                              const std::string& indent);
};

}  // namespace gb::app

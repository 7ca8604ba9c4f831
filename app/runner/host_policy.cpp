#include "app/runner/host_policy.h"

#include <algorithm>
#include <charconv>

namespace gb::app {

std::vector<SimulatedHost::Policy> HostPolicy::Defaults() {
  // call, answer method, value, after (s), object ("" = main camera)
  // The layout answer comes later than the loader's 2-second decision, so a first run on an empty
  // store opens "MainUI" and the next run opens the stored "MainUI2".
  return {
      {"get_UI_Type", "GetUIType", "2", 2.5, ""},
      {"get_Show_Video_Button", "GetValueOfVideoCallback", "1", 0.2, ""},
      {"get_Show_Cm_Button", "GetValueOfCommentCallback", "1", 0.2, ""},
      {"show_Inter_Video_Ad", "GetVideoCallback", "true", 1.0, ""},
      {"show_Cm_Dialog", "GetCmCallback", "true", 1.0, ""},
  };
}

SimulatedHost::Policy HostPolicy::FromScenario(const cmd::HostAnswer& answer) {
  return {answer.call, answer.method, answer.value, answer.delay.value_or(0.0),
          answer.object.value_or("")};
}

std::string HostPolicy::Describe(const std::vector<SimulatedHost::Policy>& policies,
                                 const std::string& indent) {
  size_t width = 0;
  for (const auto& p : policies) width = std::max(width, p.call.size());
  std::string out;
  for (const auto& p : policies) {
    char after[32];
    auto end = std::to_chars(after, after + sizeof after, p.after).ptr;
    out += indent + p.call + std::string(width - p.call.size() + 1, ' ') + "-> " + p.method +
           " \"" + p.value + "\" after " + std::string(after, end) + " s";
    if (!p.object.empty()) out += " to " + p.object;
    out += "\n";
  }
  return out;
}

}  // namespace gb::app

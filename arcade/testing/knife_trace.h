#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

// The sounds and vibrations of an app run, as "play clip", "one-shot clip", "vibrate".
struct KnifeTrace {
  std::vector<std::string> lines;
  explicit KnifeTrace(gb::testing::TestApp& app) {
    app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Audio) lines.push_back(e.name + " " + e.value);
      if (e.kind == gb::TraceKind::App && e.name == "vibrate") lines.push_back("vibrate");
    });
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

}  // namespace arcade::testing

#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/testing/test_app.h"

namespace arcade::testing {

// The sounds and vibrations of an app run, as "play clip", "one-shot clip", "vibrate". The
// lines are shared with the app's trace, so the app may report after this is gone.
struct KnifeTrace {
  std::shared_ptr<std::vector<std::string>> shared = std::make_shared<std::vector<std::string>>();
  std::vector<std::string>& lines = *shared;

  explicit KnifeTrace(gb::testing::TestApp& app) {
    app.engine().trace().Subscribe([out = shared](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Audio) out->push_back(e.name + " " + e.value);
      if (e.kind == gb::TraceKind::App && e.name == "vibrate") out->push_back("vibrate");
    });
  }
  KnifeTrace(const KnifeTrace&) = delete;
  KnifeTrace& operator=(const KnifeTrace&) = delete;

  int Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

}  // namespace arcade::testing

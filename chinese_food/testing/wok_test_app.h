#pragma once

// Test support: the game's scenes behind a small start scene that loads "HomeScene_wok" the way
// the splash screen does, and pointer taps through the engine's input.
#include <string>
#include <vector>

#include "chinese_food/scenes/wok_scenes.h"
#include "chinese_food/testing/tools_fixture_scene.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace wok::testing {

// Index 0 loads the home scene at once; the game's own scenes and the fixture scenes keep their
// names and indices; the launcher's two scenes are empty stand-ins for the way back.
inline gb::SceneRegistry& Scenes() {
  static gb::SceneRegistry r = [] {
    gb::SceneRegistry reg;
    reg.Register("Start", 0, [] {
      gb::SceneObject::Create("Main Camera")->SetTag("MainCamera");
      gb::SceneManager::LoadScene("HomeScene_wok");
    });
    wok::RegisterScenes(reg);
    wok::testing::RegisterFixtureScenes(reg);
    const std::pair<const char*, int> launcher[] = {{"MainUI", 10}, {"MainUI2", 11}};
    for (auto [name, index] : launcher)
      reg.Register(name, index,
                   [] { gb::SceneObject::Create("Main Camera")->SetTag("MainCamera"); });
    return reg;
  }();
  return r;
}

// Presses and releases the pointer on the object's centre, one frame each.
inline bool Tap(gb::testing::TestApp& app, const std::string& path) {
  return app.Tap(path);
}

// The scenes activated so far, from the trace.
class SceneLog {
 public:
  explicit SceneLog(gb::testing::TestApp& app) {
    app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Scene) names.push_back(e.name);
    });
  }
  std::vector<std::string> names;
};

}  // namespace wok::testing

#pragma once

// Test support for the dish scenes: the game's scenes from the home scene on, a dish scene loaded
// the way the game loads it, and what the host and the sound service heard meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "chinese_food/testing/wok_test_app.h"
#include "engine/testing/test_app.h"

namespace wok::testing {

class DishTestApp {
 public:
  struct Heard {
    double time;
    std::string what;  // host call, or "play CLIP" / "stop CLIP"
  };

  DishTestApp() {
    app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::HostCall) heard.push_back({e.time, e.name});
      if (e.kind == gb::TraceKind::Audio) heard.push_back({e.time, e.name + " " + e.value});
    });
    app.Start();
    app.Run(2.0f);
  }

  // Loads `scene` through the curtain and runs until `seconds` after it became active.
  void Open(const std::string& scene, float seconds) {
    gb::SceneManager::LoadScene(scene);
    app.Frames(1);
    app.Run(seconds);
  }

  // How often, and when last, the host heard `call` / the sound service did `what`.
  int Count(const std::string& what) const {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what;
    return n;
  }
  double Last(const std::string& what) const {
    double t = -1;
    for (const Heard& h : heard)
      if (h.what == what) t = h.time;
    return t;
  }
  double Now() { return app.engine().time().realtime; }

  bool TapOn(const std::string& path) { return app.Tap(path); }
  // Drags from one object's screen point to another's in `frames` moves, holding `hold` frames.
  bool Drag(const std::string& from, const std::string& to, int frames = 30, int hold = 12) {
    gb::SceneObject* a = app.engine().Find(from);
    gb::SceneObject* b = app.engine().Find(to);
    gb::Vector2 p, q;
    if (!a || !b || !app.engine().ScreenPointOf(*a, p) || !app.engine().ScreenPointOf(*b, q))
      return false;
    app.gestures().Drag(p, q, frames, 0, hold);
    return true;
  }

  // Before the app: its end still reports what it stops.
  std::vector<Heard> heard;
  gb::testing::TestApp app{&Scenes()};
};

}  // namespace wok::testing

#pragma once

#include <memory>

#include "engine/core/internal/engine.h"
#include "engine/engine.h"

namespace gb {

// An app whose first scene is empty; objects are added by each benchmark.
struct BenchApp {
  SceneRegistry scenes;
  std::unique_ptr<Engine> engine;
  BenchApp() {
    scenes.Register("Bench", 0, [] {});
    EngineConfig cfg;
    cfg.scenes = &scenes;
    engine = std::make_unique<Engine>(cfg);
    engine->StartApp();
    engine->Frame(1.0f / 60);
  }
};

}  // namespace gb

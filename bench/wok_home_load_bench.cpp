// Loading "HomeScene_wok" from the scene before it ("Splash_wok"), on its first visit: the frame
// that builds the home screen, wakes and starts it. Printed against the 1/60 s of a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/scene_list.h"
#include "bench/ratio_reporter.h"
#include "engine/core/internal/engine.h"
#include "engine/engine.h"

namespace gb {
namespace {

constexpr float kFrame = 1.0f / 60;

// Every iteration makes its own engine, so that each load is a first visit; the registry is shared
// and must outlive them, as the config holds only its address.
void BM_LoadHomeSceneWokFromSplash(benchmark::State& state) {
  SceneRegistry scenes;
  app::RegisterGameScenes(scenes);
  for (auto _ : state) {
    state.PauseTiming();
    EngineConfig cfg;
    cfg.scenes = &scenes;
    auto engine = std::make_unique<Engine>(cfg);
    engine->StartApp();
    engine->Frame(kFrame);
    SceneManager::LoadScene("Splash_wok");
    engine->Frame(kFrame);
    engine->Frame(kFrame);
    bool fromSplash = SceneManager::GetActiveScene().name == "Splash_wok";
    state.ResumeTiming();
    // The request is timed together with the next frame, which carries out the switch.
    SceneManager::LoadScene("HomeScene_wok");
    engine->Frame(kFrame);
    state.PauseTiming();
    bool home = SceneManager::GetActiveScene().name == "HomeScene_wok";
    state.counters["objects"] = static_cast<double>(engine->objectCount());
    // Destroyed while the clock is stopped, so that tearing the scene down is not counted.
    engine.reset();
    state.ResumeTiming();
    if (!fromSplash || !home) {
      // SkipWithError does not leave the loop by itself, hence the return.
      state.SkipWithError("the home screen did not load from the splash screen");
      return;
    }
  }
}
BENCHMARK(BM_LoadHomeSceneWokFromSplash)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A benchmark filtered out on the command line reads as 0 here and prints nothing; 5e6 ns would
  // print 5.00 ms and 0.300 of a frame.
  double ns = reporter.nanoseconds["BM_LoadHomeSceneWokFromSplash"];
  if (ns > 0)
    std::printf("Loading HomeScene_wok: %.2f ms = %.3f of a 1/60 s frame\n", ns * 1e-6,
                ns * 1e-9 / gb::kFrame);
  benchmark::Shutdown();
  return 0;
}

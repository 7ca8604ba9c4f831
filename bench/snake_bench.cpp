// Cost of a physics step of the snake game ("Game4") against the snake's length: the run
// follows each ball once a step, so it must grow about linearly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "arcade/scenes/arcade_scenes.h"
#include "arcade/snake/player_movment.h"
#include "bench/bench_app.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"

namespace gb {
namespace {

// A run of "Game4" with `n` balls in a line behind the head, the track's rows moved far ahead so
// that nothing ends it; one frame of one fixed step (the run's step and the solver's).
void BM_Game4PhysicsStep(benchmark::State& state) {
  SceneRegistry scenes;
  scenes.Register("Bench", 0, [] {});
  arcade::RegisterScenes(scenes);
  EngineConfig cfg;
  cfg.scenes = &scenes;
  Engine engine(cfg);
  engine.StartApp();
  engine.Frame(0.02f);
  SceneManager::LoadScene("MainMenu");  // the box's audio controller
  engine.Frame(0.02f);
  SceneManager::LoadScene("Game4");
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  auto* snake = arcade::PlayerMovment::Find();
  snake->_StartGame();
  const int n = static_cast<int>(state.range(0));
  while (static_cast<int>(snake->BodyPart.size()) < n) snake->AddBodyPart();
  const Vector3 head = snake->Head()->position();
  for (int i = 1; i < n; ++i)
    snake->BodyPart[static_cast<std::size_t>(i)]->SetPosition(head - Vector3(0, 0, 0.3f * i));
  for (int r = 0; r < 12; ++r)
    SceneObject::Find("Row" + std::to_string(r))
        ->transform()
        .SetPosition(Vector3(0, 0.5f, 1.0e6f + 4 * r));
  engine.Frame(0.02f);
  for (auto _ : state) engine.Frame(0.02f);
  state.SetItemsProcessed(state.iterations() * n);
  if (!snake->_isPlay) state.SkipWithError("the run stopped");
}
// Repeated, and the medians compared: a busy build machine makes single runs jump.
BENCHMARK(BM_Game4PhysicsStep)
    ->Arg(1000)
    ->Arg(2000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  return gb::RunSizeRatioMain(argc, argv, "BM_Game4PhysicsStep", 1000, 2000, " (at most 2.2)");
}

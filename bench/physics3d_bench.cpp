// Cost of one 3D physics step against the number of balls: it must grow about linearly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_app.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"
#include "engine/physics3d/internal/physics3d_module.h"
#include "engine/physics3d/physics.h"

namespace gb {
namespace {

// Balls of radius 0.25 on a grid a unit apart, resting on a ground: every ball touches
// the ground and none touches another, so each step solves one contact a ball.
void BM_PhysicsStepOfRestingBalls(benchmark::State& state) {
  BenchApp app;
  int n = static_cast<int>(state.range(0));
  int side = static_cast<int>(std::ceil(std::sqrt(n)));
  SceneObject* ground = SceneObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->transform().localScale = {side + 2.0f, 1, side + 2.0f};
  ground->AddComponent<BoxCollider>();
  for (int i = 0; i < n; ++i) {
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform().SetPosition(
        {(i % side - side / 2) * 1.0f, 0.25f, (i / side - side / 2) * 1.0f});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>();
  }
  Physics3DModule* physics = app.engine->GetModule<Physics3DModule>();
  for (int i = 0; i < 50; ++i) physics->FixedStep(0.02f);  // settled
  for (auto _ : state) physics->FixedStep(0.02f);
  state.SetItemsProcessed(state.iterations() * n);
}
// Repeated, and the medians compared: a busy build machine makes single runs jump.
BENCHMARK(BM_PhysicsStepOfRestingBalls)
    ->Arg(1000)
    ->Arg(2000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  return gb::RunSizeRatioMain(argc, argv, "BM_PhysicsStepOfRestingBalls", 1000, 2000, " (at most 2.2)");
}

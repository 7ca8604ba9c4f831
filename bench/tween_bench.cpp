// Cost of running tweens against components that move their object in Update.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace gb {
constexpr int kCount = 10000;
namespace {

// Baseline for the tweens: one component an object, changing the same local y once a frame.
class Mover : public Component {
  GB_CLASS(Mover, Component)
 public:
  void Update() override { transform().localPosition.y += Time::deltaTime(); }
};
GB_DEFINE_CLASS(Mover) {}

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  BenchApp app;
  for (int i = 0; i < kCount; ++i) SceneObject::Create("M")->AddComponent<Mover>();
  // A frame before the timing keeps what new objects cost only once out of the result.
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Unit(benchmark::kMicrosecond);

// Each tween moves its object's local y; none ends during the run.
void BM_FrameOfRunningTweens(benchmark::State& state) {
  BenchApp app;
  // A million units in a million seconds is one unit a second; at 1/60 s a frame a tween needs
  // about 60 million frames to end.
  for (int i = 0; i < kCount; ++i) Tween::MoveLocalY(SceneObject::Create("T"), 1e6f, 1e6f);
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  // A tween that ended would leave later frames less to do and flatter the ratio, so the count
  // must still be exact.
  if (Tween::Count() != kCount) state.SkipWithError("a tween ended");
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOfRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Prints nothing when a command-line filter leaves either benchmark out.
  reporter.PrintRatio("BM_FrameOfRunningTweens", "BM_FrameOfUpdatingComponents", " (at most 1.5)");
  benchmark::Shutdown();
  return 0;
}

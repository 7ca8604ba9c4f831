// Cost of the engine's per-frame work at the scale of a busy scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "engine/engine.h"

namespace gb {
namespace {

class Spinner : public Component {
  GB_CLASS(Spinner, Component)
 public:
  void Update() override { transform().localPosition.x += Time::deltaTime(); }
  void Poke(int n) { pokes += n; }
  Sequence Tick(float seconds) {
    for (;;) co_await WaitForSeconds{seconds};
  }
  int pokes = 0;
};
GB_DEFINE_CLASS(Spinner) {
  m.Method("Poke", &Spinner::Poke);
  m.Method("Tick", &Spinner::Tick);
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  BenchApp app;
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("S")->AddComponent<Spinner>();
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every sequence is resumed every frame (a zero wait lasts one frame).
void BM_FrameResumingSequences(benchmark::State& state) {
  BenchApp app;
  auto* host = SceneObject::Create("Host");
  auto* s = host->AddComponent<Spinner>();
  s->SetEnabled(false);
  for (int i = 0; i < state.range(0); ++i) s->StartCoroutine("Tick", 0.0f);
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameResumingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences waiting on game time that is not yet due.
void BM_FrameWithWaitingSequences(benchmark::State& state) {
  BenchApp app;
  auto* host = SceneObject::Create("Host");
  auto* s = host->AddComponent<Spinner>();
  s->SetEnabled(false);
  for (int i = 0; i < state.range(0); ++i) s->StartCoroutine("Tick", 1e9f);
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NamedMessage(benchmark::State& state) {
  BenchApp app;
  auto* o = SceneObject::Create("Target");
  o->AddComponent<Spinner>();
  MethodArg arg = 1;
  for (auto _ : state) o->SendMessage("Poke", arg);
}
BENCHMARK(BM_NamedMessage);

void BM_FindByPath(benchmark::State& state) {
  BenchApp app;
  // 1,000 objects in a shallow tree, the target near the end.
  for (int i = 0; i < 100; ++i) {
    auto* root = SceneObject::Create("Root" + std::to_string(i));
    for (int j = 0; j < 9; ++j) SceneObject::Create("Child" + std::to_string(j), root);
  }
  auto* canvas = SceneObject::Create("Canvas");
  auto* popups = SceneObject::Create("PopUps", canvas);
  SceneObject::Create("PopUpMessage", popups);
  for (auto _ : state) benchmark::DoNotOptimize(SceneObject::Find("Canvas/PopUps/PopUpMessage"));
}
BENCHMARK(BM_FindByPath);

}  // namespace
}  // namespace gb

BENCHMARK_MAIN();

// Cost of the engine's per-frame work at the scale of a busy scene, each against the plain C++
// doing the same work, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_app.h"
#include "bench/ratio_reporter.h"
#include "engine/engine.h"
#include "engine/kit/scene_kit.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/internal/event_system_module.h"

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

// The reference: the same components' Update called by a plain loop.
void BM_LoopCallingUpdate(benchmark::State& state) {
  BenchApp app;
  std::vector<Component*> components;
  for (int i = 0; i < state.range(0); ++i)
    components.push_back(SceneObject::Create("S")->AddComponent<Spinner>());
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) {
    for (Component* c : components) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopCallingUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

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

// The reference: bare C++20 coroutines, each suspending in a loop, resumed one after another.
struct BareCoroutine {
  struct promise_type {
    BareCoroutine get_return_object() {
      return {std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

BareCoroutine Suspending(int& resumes) {
  for (;;) {
    ++resumes;
    co_await std::suspend_always{};
  }
}

void BM_ResumingBareCoroutines(benchmark::State& state) {
  int resumes = 0;
  std::vector<std::coroutine_handle<>> handles;
  for (int i = 0; i < state.range(0); ++i) handles.push_back(Suspending(resumes).handle);
  for (auto _ : state)
    for (std::coroutine_handle<> h : handles) h.resume();
  benchmark::DoNotOptimize(resumes);
  for (std::coroutine_handle<> h : handles) h.destroy();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResumingBareCoroutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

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

// A UI scene: a canvas with range(0) images in panels of ten, of which 20 move in Update; no
// input. Against the same scene with only the 20, the other objects should cost next to nothing.
void BM_FrameOfUiScene(benchmark::State& state) {
  BenchApp app;
  kit::MainCamera();
  SceneObject* canvas = kit::ScreenCanvas();
  SceneObject* panel = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    if (i % 10 == 0) panel = kit::UIRect("Panel", canvas, {0, i * 0.1f}, {500, 500});
    SceneObject* o = kit::UIRect("Item", panel, {i % 10 * 20.0f, 0}, {40, 40});
    o->AddComponent<Image>();
    if (i % (state.range(0) / 20) == 0) o->AddComponent<Spinner>();
  }
  app.engine->Frame(1.0f / 60);
  for (auto _ : state) app.engine->Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfUiScene)->Arg(2000)->Arg(20)->Unit(benchmark::kMicrosecond);

// A finger held over a UI scene: 200 images in panels nested eight deep, the point over none of
// them but the full-screen background below, so the raycast tests every image. Against testing
// the same images one by one (each walking its own chain of parents), as the raycast once did.
SceneObject* NestedImages() {
  kit::MainCamera();
  SceneObject* canvas = kit::ScreenCanvas();
  kit::StretchedRect("Background", canvas)->AddComponent<Image>();
  for (int i = 0; i < 25; ++i) {
    SceneObject* panel = kit::UIRect("Panel", canvas, {-300, -600 + i * 10.0f}, {400, 400});
    for (int depth = 1; depth < 8; ++depth) {
      kit::UIRect("Item", panel, {depth * 5.0f, 0}, {20, 20})->AddComponent<Image>();
      panel = kit::UIRect("Panel", panel, {1, 1}, {400, 400});
    }
    kit::UIRect("Item", panel, {40, 0}, {20, 20})->AddComponent<Image>();
  }
  return canvas;
}

void BM_RaycastUnderAHeldFinger(benchmark::State& state) {
  BenchApp app;
  NestedImages();
  app.engine->Frame(1.0f / 60);
  EventSystemModule* m = EventSystemModule::Get();
  RaycastResult hit;
  for (auto _ : state) {
    if (!m->RaycastUI({900, 1700}, hit) || hit.gameObject->name() != "Background")
      state.SkipWithError("the raycast missed the background");
  }
}
BENCHMARK(BM_RaycastUnderAHeldFinger)->Unit(benchmark::kMicrosecond);

void BM_HitTestingEachImageAlone(benchmark::State& state) {
  BenchApp app;
  NestedImages();
  app.engine->Frame(1.0f / 60);
  EventSystemModule* m = EventSystemModule::Get();
  for (auto _ : state) {
    int hits = 0;
    for (const auto& entry : m->CollectGraphics())
      hits += entry.graphic->Raycast({900, 1700}, entry.sortingCanvas->eventCamera());
    if (hits != 1) state.SkipWithError("expected the background alone under the point");
  }
}
BENCHMARK(BM_HitTestingEachImageAlone)->Unit(benchmark::kMicrosecond);

// A placeholder polygon of 48 corners against a solid picture of the same size (the fill alone).
// Pictures are kept for the process, so each iteration draws a new colour, and the runs are short.
Color NthColour(int n) {
  return Color(1, 0.5f, (n % 1000) / 1000.0f, 1 - n / 1000 * 0.001f);
}

void BM_PolygonPicture(benchmark::State& state) {
  std::vector<Vector2> star;
  for (int i = 0; i < 48; ++i) {
    float a = 2 * Mathf::PI * i / 48, r = i % 2 ? 0.4f : 0.48f;
    star.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
  }
  static int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(PlaceholderArt::Polygon(256, 256, star, NthColour(n++)));
}
BENCHMARK(BM_PolygonPicture)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_SolidPicture(benchmark::State& state) {
  static int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlaceholderArt::Solid(256, 256, NthColour(n++)));
}
BENCHMARK(BM_SolidPicture)->Iterations(200)->Unit(benchmark::kMicrosecond);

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_FrameWithUpdatingComponents/10000", "BM_LoopCallingUpdate/10000",
                      " (at most 2)");
  reporter.PrintRatio("BM_FrameResumingSequences/10000", "BM_ResumingBareCoroutines/10000",
                      " (at most 2)");
  reporter.PrintRatio("BM_FrameOfUiScene/2000", "BM_FrameOfUiScene/20", " (at most 2)");
  reporter.PrintRatio("BM_RaycastUnderAHeldFinger", "BM_HitTestingEachImageAlone",
                      " (below 1: parents' poses computed once)");
  reporter.PrintRatio("BM_PolygonPicture/iterations:200", "BM_SolidPicture/iterations:200",
                      " (the edges' share over the fill)");
  benchmark::Shutdown();
  return 0;
}

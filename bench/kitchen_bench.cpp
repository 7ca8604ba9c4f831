// One Pancakes run of the kitchen game played headlessly at 1/60 s frames: from Make on the dish
// screen through the drag and kneading phases and the result screen back to the restaurant.
// The figure is the game time the run covers against the wall time it takes, both measured in
// the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "engine/core/internal/engine.h"
#include "engine/core/internal/gestures.h"
#include "engine/engine.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"
#include "kitchen/scenes/kept_objects.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace gb {
namespace {

constexpr float kFrame = 1.0f / 60;
// Written by the benchmark and read by main after all runs. It stays 0 until a measurement
// finishes without error, and main then prints no ratio.
double gameSecondsPerRun = 0;

// One complete game per object: the constructor brings the engine to the open dish screen and Play
// drives it from there with pointer input. Every step goes through Frame, so the frame count is
// the game time. `scenes` is declared before `engine` because the engine's config holds a pointer
// to it, and members are destroyed in reverse order.
struct KitchenRun {
  SceneRegistry scenes;
  std::unique_ptr<Engine> engine;
  long long frames = 0;

  KitchenRun() {
    scenes.Register("BenchStart", 0, [] {
      SceneObject::Create("Main Camera")->SetTag("MainCamera");
      kitchen::BuildKeptObjects();
    });
    kitchen::RegisterScenes(scenes);
    EngineConfig cfg;
    cfg.scenes = &scenes;
    engine = std::make_unique<Engine>(cfg);
    engine->StartApp();
    Frame();
    for (const char* key : {"TutorialDragTheIngredients", "TutorialKneading"})
      PlayerPrefs::SetString(key, "WK");
    SceneManager::LoadScene("GroceriesAndRestaurant");
    Frame();
    SceneObject* hub = SceneObject::Find("GroceriesAndRestaurantManager");
    hub->GetComponent<kitchen::GroceriesAndRestaurantManager>()->OpenDishInformationScreen(
        kitchen::FindDish("Pancakes"));
    Frame();
    // Drops the set-up frames, which pass while the timer is paused, so that game time and wall
    // time cover the same stretch.
    frames = 0;
  }
  void Frame() {
    engine->Frame(kFrame);
    ++frames;
  }
  // Gestures advance the game through this callback, so the frames they use are counted too.
  Gestures Fingers() {
    return Gestures(engine->input(), [this] { Frame(); });
  }
  // The path must name an existing object, since the result of Find is dereferenced at once.
  Vector2 PointOf(const char* path) {
    Vector2 p;
    engine->ScreenPointOf(*SceneObject::Find(path), p);
    return p;
  }
  void Tap(const char* path) { Fingers().Tap(PointOf(path)); }
  void Drag(const char* from, const char* to, int holdFrames) {
    Gestures g = Fingers();
    Vector2 a = PointOf(from);
    g.Down(a);
    // The target is looked up after the press, and the finger is released at the point where the
    // move ended.
    Vector2 at = g.MoveAlong(a, PointOf(to), 18);
    for (int i = 0; i < holdFrames; ++i) Frame();
    g.Up(at);
  }
  // Gives up after 1800 frames, 30 s of game time. A scene that is already active costs no frame.
  bool Until(const std::string& scene) {
    for (int i = 0; i < 60 * 30; ++i) {
      if (SceneManager::GetActiveScene().name == scene) return true;
      Frame();
    }
    return false;
  }
  void Run(float seconds) {
    // A fraction of a frame is dropped: 0.04 s is 2.4 frames and runs 2.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Frame();
  }
  // Make, both phases, the result and back: false when a step did not happen.
  bool Play() {
    Tap("DishInformationScreen/MakeBtn");
    if (!Until("DragTheIngredients")) return false;
    Frame();
    Drag("FlourStart", "FlourTarget", 1);
    Drag("EggsStart", "EggsTarget", 6);
    if (!Until("KneadTheDough")) return false;
    Frame();
    // 126 frames hold the hands on the dough for 2.1 s of game time.
    Drag("Hands", "Dough", 126);
    if (!Until("EndGameScreen")) return false;
    Run(6);
    Tap("Reward/TakeRewardButton");
    Tap("TopUI/BackButton");
    if (!Until("GroceriesAndRestaurant")) return false;
    Frame();
    return SceneObject::Find("DishInformationScreen") != nullptr;
  }
};

void BM_PancakesRunFromMakeToTheHub(benchmark::State& state) {
  long long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<KitchenRun>();
    state.ResumeTiming();
    if (!run->Play()) {
      state.SkipWithError("the run did not reach the restaurant");
      return;
    }
    frames += run->frames;
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  // The average over the iterations: 3600 frames in 3 runs give 60 s / 3 = 20 s.
  gameSecondsPerRun =
      static_cast<double>(frames) * kFrame / static_cast<double>(state.iterations());
  state.counters["game_s"] = gameSecondsPerRun;
}
BENCHMARK(BM_PancakesRunFromMakeToTheHub)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gb::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Nanoseconds to seconds, the unit of the game time: 20 s played in 0.04 s prints 500 x.
  double wall = reporter.nanoseconds["BM_PancakesRunFromMakeToTheHub"] * 1e-9;
  if (wall > 0 && gb::gameSecondsPerRun > 0)
    std::printf("Pancakes run: %.2f s of game time in %.2f ms = %.0f x real time (at least 500)\n",
                gb::gameSecondsPerRun, wall * 1e3, gb::gameSecondsPerRun / wall);
  benchmark::Shutdown();
  return 0;
}

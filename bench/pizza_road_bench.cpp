// The pizza game's road of one order made as ordered, from the order desk to the next order
// desk, played headless at 1/60 s a frame: how many simulated seconds run in one wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/internal/engine.h"
#include "engine/core/internal/gestures.h"
#include "engine/engine.h"
#include "engine/kit/scene_kit.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/pizza/splash_scene_oven.h"
#include "pizza/scenes/kept_objects.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/deliver_scene_controller.h"

namespace gb {
namespace {

constexpr float kFrame = 1.0f / 60;

// The pizza game after a first scene that holds its kept objects and splash.
struct PizzaApp {
  SceneRegistry scenes;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Gestures> gestures;
  double simulated = 0;

  PizzaApp() {
    scenes.Register("Entry", 0, [] {
      kit::MainCamera()->AddComponent<launcher::Service_crust>();
      pizza::BuildKeptObjects();
      SceneObject::Create("SplashScene_oven")->AddComponent<launcher::SplashScene_oven>();
    });
    pizza::RegisterScenes(scenes);
    EngineConfig cfg;
    cfg.scenes = &scenes;
    engine = std::make_unique<Engine>(cfg);
    gestures = std::make_unique<Gestures>(engine->input(), [this] { Frame(); });
    engine->StartApp();
    Run(0.7f);
    Expect("MainScene");
  }
  void Frame() {
    engine->Frame(kFrame);
    simulated += kFrame;
  }
  void Run(float seconds) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) Frame();
  }
  void Expect(const char* scene) {
    if (engine->activeScene().name != scene)
      throw std::runtime_error(std::string("expected ") + scene + ", in " +
                               engine->activeScene().name);
  }
  Vector2 PointOf(const char* path) {
    SceneObject* o = engine->Find(path);
    Vector2 p;
    if (!o || !engine->ScreenPointOf(*o, p)) throw std::runtime_error(std::string("no ") + path);
    return p;
  }
  void Tap(const char* path) { gestures->Tap(PointOf(path)); }
  void TapAt(Vector2 p) { gestures->Tap(p); }
  void Drag(const char* path, Vector2 to, float seconds) {
    gestures->Drag(PointOf(path), to, std::lround(seconds / kFrame));
  }

  // The knife down the line at screen x, then the glide to the next line.
  void Cut(float x, float after) {
    Drag("Knife", {x, 600}, 0.4f);
    Run(after);
  }
  // The sauce step as the bundled sauce scenario plays it: cutting, pouring, grinding, mixing.
  void SauceStep() {
    Tap("tomato");
    Run(2.2f);
    Cut(390, 1.2f);
    Cut(540, 1.2f);
    Cut(690, 4.4f);
    Cut(440, 1.2f);
    Cut(640, 2.3f);
    Drag("tomato", {540, 1020}, 0.5f);
    Run(4.5f);
    Tap("garlic");
    Run(2.2f);
    Cut(460, 1.2f);
    Cut(620, 2.3f);
    for (const char* slot : {"garlic", "Oil", "oregano"}) {
      Drag(slot, {540, 1020}, 0.5f);
      Run(4.5f);
    }
    Tap("salt");
    Run(1.1f);
    gestures->Down({670, 1350});
    for (int k = 1; k <= 33; ++k) {
      const double a = (22.5 * k - 10) * 3.14159265358979 / 180;
      const Vector2 at{static_cast<float>(std::lround(540 + 320 * std::cos(a))),
                       static_cast<float>(std::lround(1350 + 320 * std::sin(a)))};
      gestures->MoveAlong(at, at, 1);
      Frame();  // two frames a move, as the scenario
    }
    gestures->Up({540, 1670});
    Run(1.5f);
    Drag("ladle", {340, 1260}, 13);
    Run(2.5f);
    Tap("forwardBtnFinishedSauce");
  }

  // Five strokes of the sauce bowl over the heart, as the happy order scenario paints them.
  void PaintSauce() {
    for (float x : {420.0f, 470.0f, 520.0f, 570.0f, 620.0f}) {
      gestures->Drag(PointOf("bowlWithSaucePaint"), {x, 1250}, std::lround(0.5f / kFrame), 0,
                     std::lround(0.3f / kFrame));
      Run(1.2f);
    }
  }
  // A Salami and an Olive, then a Mozzarella; the last Next loads the oven.
  void ToppingsAndCheese() {
    Tap("TabMeat");
    Frame();  // a list is laid out a frame after it is built
    Tap("scrollMeat/Salami");
    TapAt({540, 1290});
    Tap("TabVege");
    Frame();
    Tap("scrollVege/Olive");
    TapAt({640, 1340});
    Tap("Next");
    Tap("cheesesHolder/Cheese0");
    TapAt({500, 1260});
    Tap("Next");
    Run(0.1f);
  }

  // From the order desk's start to the next one's; `firstVisit`: the title waits for Play.
  void Road(bool firstVisit) {
    if (firstVisit) {
      Run(2.2f);
      Tap("playBtn");
    }
    Run(2.1f);
    Tap("phonepart1");
    Run(2.1f);
    Tap("order/TakeOrderBtn");
    Run(2.6f);
    Expect("MakeDough");
    Run(0.5f);
    Tap("Classic");
    Run(1.5f);
    for (const char* slot : {"Ingredient0", "Ingredient1", "Ingredient2", "Ingredient3"}) {
      Drag(slot, {540, 1020}, 0.5f);
      Run(4.5f);
    }
    Drag("ladle", {340, 1260}, 13);
    Run(2.5f);
    Tap("doughMaking/forwardBtn");
    Run(1);
    Drag("rollingPin", {540, 1160}, 5);
    Run(1.1f);
    Tap("ShapeHeart");
    Tap("StretchPanel/forwardBtn");
    Run(1.6f);
    Expect("MakeSauce");
    Run(0.5f);
    SauceStep();
    Run(1.6f);
    Expect("PaintWithSauce");
    Run(0.5f);
    PaintSauce();
    Tap("Next");
    Run(1.6f);
    Expect("CheesesAndToppings");
    Run(0.5f);
    ToppingsAndCheese();
    Expect("BakeAndSeasonings");
    Run(3.1f);
    for (int i = 0; i < 7; ++i) Tap("clock");
    Tap("startTimeBtn");
    Run(9.2f);
    Tap("forwardBtnBakePanel");
    Tap("SeasoningContent/Seasoning0");
    TapAt({540, 1220});
    TapAt({600, 1300});
    Tap("NextButton");
    Run(1.6f);
    Expect("checkOrderAndDeliverPizza");
    Run(13.3f);
    const SceneObject* camera = engine->Find("Main Camera");
    const auto* verdict = camera ? camera->GetComponent<pizza::DeliverSceneController>() : nullptr;
    if (!verdict || !verdict->happyWithPizza) throw std::runtime_error("the customer is not happy");
    Tap("TakeAnotherOrderBtn");
    Run(3.7f);
    Expect("MainScene");
  }
};

double simulatedPerWall = 0;

void BM_PizzaOrderRoad(benchmark::State& state) {
  PizzaApp app;
  app.Road(true);  // the first visit makes the placeholder art of the app run
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    const double before = app.simulated;
    const auto start = std::chrono::steady_clock::now();
    app.Road(false);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += app.simulated - before;
  }
  simulatedPerWall = simulated / wall;
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["simulated_per_wall_s"] = simulatedPerWall;
}
BENCHMARK(BM_PizzaOrderRoad)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("simulated seconds / wall-clock seconds = %.0f (at least 500)\n",
              gb::simulatedPerWall);
  benchmark::Shutdown();
  return 0;
}

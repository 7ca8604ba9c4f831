// Scene data of the start-up loader and the two launcher layouts.
#include "launcher/scenes/launcher_scenes.h"

#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/kitchen/service_chef.h"
#include "launcher/shell/new_loads.h"
#include "launcher/shell/turn_to_game.h"

namespace launcher {

using namespace gb;

namespace {

const Color kBackground(0.96f, 0.93f, 0.85f, 1);
const Color kPizza(0.85f, 0.25f, 0.2f, 1);
const Color kKitchen(0.95f, 0.6f, 0.2f, 1);
const Color kWok(0.95f, 0.8f, 0.2f, 1);
const Color kArcade(0.25f, 0.45f, 0.85f, 1);
const Color kMore(0.5f, 0.5f, 0.5f, 1);

void BuildLauncher(bool single) {
  SceneObject* camera = gb::kit::MainCamera();
  camera->AddComponent<Service_chef>();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  auto* launcher = canvas->AddComponent<TurnToGame>();
  gb::kit::Picture("Background", canvas, {0, 0}, {1080, 1920}, kBackground);
  gb::kit::Label("Title", canvas, {0, 750}, {900, 160}, "gamebox", 96);
  launcher->PizzaGame =
      gb::kit::MakeButton("Game1", canvas, {-250, 350}, {420, 420}, kPizza, canvas, "Game1")
          ->gameObject();
  launcher->g1 =
      gb::kit::MakeButton("Game2", canvas, {250, 350}, {420, 420}, kKitchen, canvas, "Game2")
          ->gameObject();
  launcher->g2 =
      gb::kit::MakeButton("Game3", canvas, {-250, -150}, {420, 420}, kWok, canvas, "Game3")
          ->gameObject();
  if (!single)
    gb::kit::MakeButton("Game4", canvas, {250, -150}, {420, 420}, kArcade, canvas, "Game4");
  launcher->moreBtn =
      gb::kit::MakeButton("MoreBtn", canvas, {0, -650}, {600, 160}, kMore, camera, "OpenMoreGame")
          ->gameObject();
  // The one entry of the single-button layout is the Chinese-food game.
  Button* start =
      gb::kit::MakeButton("StartBtn", canvas, {0, 0}, {640, 260}, kWok, canvas, "Game3");
  start->gameObject()->SetActive(false);
  launcher->StartBtn = start->gameObject();
  // Names on the entries, so a person can tell the games apart.
  const std::pair<const char*, const char*> names[] = {
      {"Game1", "Pizza"},  {"Game2", "Kitchen"},      {"Game3", "Chinese food"},
      {"Game4", "Arcade"}, {"MoreBtn", "More games"}, {"StartBtn", "Start"}};
  for (auto [entry, text] : names)
    if (SceneObject* button = canvas->FindChild(entry))
      gb::kit::Label("Label", button, {0, 0}, {400, 100}, text, 56);
}

}  // namespace

void BuildLoading() {
  gb::kit::MainCamera()->AddComponent<Service_chef>();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  gb::kit::Picture("Background", canvas, {0, 0}, {1080, 1920}, kBackground);
  gb::kit::Label("Title", canvas, {0, 200}, {900, 160}, "gamebox", 96);
  SceneObject::Create("newLoads")->AddComponent<newLoads>();
}

// Both layouts: the same controller; "MainUI2" holds three of the entries, all hidden by the
// controller, and shows the start button instead.
void BuildMainUI() {
  BuildLauncher(false);
}
void BuildMainUI2() {
  BuildLauncher(true);
}

}  // namespace launcher

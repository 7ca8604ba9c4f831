/*
 * Drives the pizza scenes in a test app. The constructor registers an entry scene, the game's
 * scenes and two launcher scenes that hold just a camera; Enter starts the app and runs it towards
 * "MainScene". The remaining methods step frames, send gestures, look objects up, count host calls
 * or fill in the manager's state.
 */
#include "pizza/testing/pizza_world.h"

#include <cmath>

#include "engine/kit/scene_kit.h"
#include "engine/testing/ui_test_scene.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/pizza/splash_scene_oven.h"
#include "engine/render/placeholder_art.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/kept_objects.h"
#include "pizza/scenes/pizza_scenes.h"

namespace pizza::testing {

using namespace gb;

namespace {
void BuildEntry() {
  gb::kit::MainCamera()->AddComponent<launcher::Service_crust>();
  BuildKeptObjects();
  SceneObject::Create("SplashScene_oven")->AddComponent<launcher::SplashScene_oven>();
}
}  // namespace

PizzaWorld::PizzaWorld()
    : scenes([] {
        // Built inside the initialiser because app takes the address of scenes. The member scenes
        // is declared first, so it is filled before app is constructed and destroyed after it.
        SceneRegistry r;
        r.Register("Entry", 0, &BuildEntry);
        RegisterScenes(r);
        // The launcher's two layouts, where the way back ends.
        r.Register("MainUI", 10, [] { gb::kit::MainCamera(); });
        r.Register("MainUI2", 11, [] { gb::kit::MainCamera(); });
        return r;
      }()),
      app(&scenes) {}

void PizzaWorld::Enter() {
  app.Start();
  RunUntil("MainScene", 1);
}

void PizzaWorld::Load(const std::string& scene) {
  SceneManager::LoadScene(scene);
  app.Frames(1);
}

bool PizzaWorld::RunUntil(const std::string& scene, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / app.dt));
  // The check comes before each frame, so a scene that is already active costs none. With a dt of
  // 0.02, 1 second gives 50, and the loop runs at most 51 frames before the last check.
  for (int i = 0; i <= frames; ++i) {
    if (app.ActiveScene() == scene) return true;
    app.Frames(1);
  }
  return app.ActiveScene() == scene;
}

Vector2 PizzaWorld::PointOf(const std::string& path) {
  SceneObject* o = SceneObject::Find(path);
  return o ? gb::testing::ScreenPointOf(app, o) : Vector2{-1, -1};
}

void PizzaWorld::DragTo(const std::string& path, Vector2 to, float seconds) {
  // At least one move is made, even when seconds is 0.
  const long long moves = std::max(1L, std::lround(seconds / app.dt));
  app.gestures().Drag(PointOf(path), to, moves);
}

int PizzaWorld::HostCalls(const std::string& method, const MethodArg& arg) const {
  int n = 0;
  for (const HostCall& c : const_cast<PizzaWorld*>(this)->app.host().calls())
    if (c.method == method && (std::holds_alternative<std::monostate>(arg) || c.arg == arg)) ++n;
  return n;
}

SceneObject* PizzaWorld::Anywhere(const std::string& path) const {
  // For "Canvas/Panel/Button" the root is "Canvas" and "Panel/Button" goes to FindChild; without a
  // slash the whole path is the root's name.
  const std::size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  SceneObject* root = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        if (o.parent() || o.name() != rootName) return true;
        root = &o;
        return false;
      },
      true);
  if (!root || slash == std::string::npos) return root;
  return root->FindChild(path.substr(slash + 1));
}

bool PizzaWorld::Shown(const std::string& path) const {
  SceneObject* o = Anywhere(path);
  return o && o->activeInHierarchy();
}

void PizzaWorld::HeartPizza(int indexOfScene) {
  // The manager must already exist. The shape and both of its sprites have to agree, so change
  // them together.
  GameMenager_crust* m = manager();
  m->pizza.dough = DoughsAsset()->testa[0];
  m->pizza.shape = Shapes::心形;
  m->ShapeMask = kit::ShapeSprite("心形", 256, gb::Color::white());
  m->mask = kit::ShapeSprite("心形", 128, gb::Color::white());
  m->textura = gb::PlaceholderArt::Solid(16, 16, gb::Color::white());
  m->indexOfScene = indexOfScene;
}

GameMenager_crust* PizzaWorld::manager() const {
  return GameMenager_crust::instance.get().get();
}

}  // namespace pizza::testing

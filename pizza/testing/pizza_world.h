#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace pizza {
class GameMenager_crust;
}  // namespace pizza

namespace pizza::testing {

// The pizza game in a test app: its scenes after a first scene "Entry" (index 0) that holds the
// game's kept objects and its splash, as the launcher's "Splash" does; empty "MainUI" and
// "MainUI2" stand for the launcher.
class PizzaWorld {
 public:
  PizzaWorld();

  // The app started: "Entry", then "MainScene" half a second later.
  void Enter();
  // A scene loaded by name as the game loads one, and one frame.
  void Load(const std::string& scene);
  // Runs frames until `scene` is active; false after `seconds`.
  bool RunUntil(const std::string& scene, float seconds);

  // Screen point of a UI object's centre, and of a point given in canvas units from the
  // screen's centre (the 1080 x 1920 layout of the scene data).
  gb::Vector2 PointOf(const std::string& path);
  static gb::Vector2 CanvasPoint(gb::Vector2 canvas) { return {canvas.x + 540, canvas.y + 960}; }
  bool Tap(const std::string& path) { return app.Tap(path); }
  // Drags the object to a point (screen pixels) with one move a frame for `seconds`.
  void DragTo(const std::string& path, gb::Vector2 to, float seconds);

  // How often the app called the host's `method` (with `arg` when it is not empty).
  int HostCalls(const std::string& method, const gb::MethodArg& arg = {}) const;
  // An object by path from a root of the active scene, switched on or off.
  gb::SceneObject* Anywhere(const std::string& path) const;
  bool Shown(const std::string& path) const;

  GameMenager_crust* manager() const;
  // The working pizza as the steps before leave it: a Classic heart dough with a plain surface,
  // the last step visited `indexOfScene`.
  void HeartPizza(int indexOfScene);
  // The component of type T on the main camera (the scene's controller).
  template <class T>
  T* controller() const {
    gb::SceneObject* camera = gb::MainCameraObject();
    return camera ? camera->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* On(const std::string& path) const {
    gb::SceneObject* o = gb::SceneObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  gb::SceneRegistry scenes;
  gb::testing::TestApp app;
};

}  // namespace pizza::testing

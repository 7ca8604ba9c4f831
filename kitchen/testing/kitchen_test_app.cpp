/*
 * Drives the kitchen's scenes in tests through one TestApp. Scenes() supplies the registry, Start
 * and Load bring a scene up, and the gesture and lookup helpers then act on what is loaded.
 * Objects are named by path, and a lookup that fails gives a neutral result (null, empty text,
 * false or a negative point) for the test to check.
 */
#include "kitchen/testing/kitchen_test_app.h"

#include <cmath>

#include "engine/ui/text.h"
#include "kitchen/scenes/kept_objects.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen::testing {

using namespace gb;

SceneRegistry& Scenes() {
  // Built once and shared by every KitchenApp. The app is handed its address, so the registry has
  // to outlive it, which the static ensures.
  static SceneRegistry registry = [] {
    SceneRegistry r;
    r.Register("KitchenStart", 0, [] {
      SceneObject::Create("Main Camera")->SetTag("MainCamera");
      // They keep themselves across loads when they start.
      BuildKeptObjects();
    });
    kitchen::RegisterScenes(r);
    const std::pair<const char*, int> launcher[] = {{"MainUI", 10}, {"MainUI2", 11}};
    for (auto [name, index] : launcher)
      r.Register(name, index, [] { SceneObject::Create("Main Camera")->SetTag("MainCamera"); });
    return r;
  }();
  return registry;
}

KitchenApp::KitchenApp() : app_(std::make_unique<gb::testing::TestApp>(&Scenes())) {}

void KitchenApp::Start(const std::string& scene) {
  app_->Start();
  if (!scene.empty()) Load(scene);
}

// The frame after the request lets the new scene come up before the test looks at it.
void KitchenApp::Load(const std::string& scene) {
  SceneManager::LoadScene(scene);
  app_->Frames(1);
}

Vector2 KitchenApp::PointOf(const std::string& path) {
  SceneObject* o = SceneObject::Find(path);
  return o ? gb::testing::ScreenPointOf(*app_, o) : Vector2{-1, -1};
}

bool KitchenApp::DragPoints(Vector2 from, Vector2 to, float seconds, float hold) {
  Gestures g = app_->gestures();
  g.Down(from);
  // One move per frame: 0.3 s at a dt of 0.02 gives 15. The minimum of 1 makes a drag of zero
  // seconds still travel to its end.
  long long moves = std::max(1LL, std::llround(seconds / app_->dt));
  Vector2 at = g.MoveAlong(from, to, moves);
  if (hold > 0) app_->Run(hold);
  g.Up(at);
  return true;
}

bool KitchenApp::Drag(const std::string& from, const std::string& to, float seconds, float hold) {
  Vector2 a = PointOf(from), b = PointOf(to);
  // PointOf gives {-1, -1} for an unknown object, so a negative x means there is nothing to drag.
  // A point left of the screen is refused too.
  if (a.x < 0 || b.x < 0) return false;
  return DragPoints(a, b, seconds, hold);
}

SceneObject* KitchenApp::Find(const std::string& path) const {
  SceneObject* found = nullptr;
  ForEachObject(
      [&](SceneObject& o) {
        const std::string full = o.GetPath();
        // Matches the full path or its tail after a slash: "Dough" finds "Canvas/Dough" but not
        // "Canvas/BigDough". The size test comes first because the subtractions would wrap around
        // on a shorter path.
        if (full == path || (full.size() > path.size() &&
                             full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                             full[full.size() - path.size() - 1] == '/')) {
          found = &o;
          return false;
        }
        return true;
      },
      true);
  return found;
}

std::string KitchenApp::TextOf(const std::string& path) const {
  SceneObject* o = Find(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->text : std::string();
}

bool KitchenApp::Active(const std::string& path) const {
  SceneObject* o = Find(path);
  return o && o->activeInHierarchy();
}

int KitchenApp::HostCalls(const std::string& method) const {
  return app_->host().CountCalls(method);
}

void KitchenApp::WatchVideo() {
  app_->host().Answer("GetVideoCallback", "true");
}

}  // namespace kitchen::testing

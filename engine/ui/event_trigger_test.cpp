/*
 * Drives EventTrigger with simulated taps and drags in a running app and compares the callbacks,
 * logged as words in one string, with the expected order. Each test builds its own TriggerScene,
 * in which a UI image, a 2D box collider and a mesh collider all report to the same log object.
 */
#include "engine/ui/event_trigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/kit/scene_kit.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/testing/ui_test_scene.h"

namespace gb {
namespace {

using testing::TestApp;

// Scene-data target of the triggers.
class LockLog : public Component {
  GB_CLASS(LockLog, Component)
 public:
  // The trailing space separates the words, so expected logs end in a space too.
  void LockedItemClick() { text += "click "; }
  void Named(std::string what) { text += what + " "; }
  std::string text;
};
GB_DEFINE_CLASS(LockLog) {
  // Persistent listeners name their method by string, so these names must match the ones
  // AddTrigger passes.
  m.Method("LockedItemClick", &LockLog::LockedItemClick);
  m.Method("Named", &LockLog::Named);
}

// A trigger with a scene-data click binding and one named binding for every other kind.
EventTrigger* AddTrigger(SceneObject* o, SceneObject* target) {
  auto* t = o->AddComponent<EventTrigger>();
  EventTrigger::Entry click;
  click.eventID = EventTriggerType::PointerClick;
  click.callback.AddPersistentListener(target, "LockedItemClick");
  // The click entry goes in first because a later test reaches it as triggers[0].
  t->triggers.push_back(std::move(click));
  const std::pair<EventTriggerType, const char*> kinds[] = {
      {EventTriggerType::PointerEnter, "enter"},
      {EventTriggerType::PointerExit, "exit"},
      {EventTriggerType::PointerDown, "down"},
      {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::InitializePotentialDrag, "init"},
      {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::Drag, "drag"},
      {EventTriggerType::EndDrag, "end"},
      {EventTriggerType::Drop, "drop"},
  };
  // Each remaining kind binds the same method with its own word as the argument, so the log tells
  // which event arrived.
  for (auto [kind, name] : kinds) {
    EventTrigger::Entry e;
    e.eventID = kind;
    e.callback.AddPersistentListener(target, "Named", std::string(name));
    t->triggers.push_back(std::move(e));
  }
  return t;
}

struct TriggerScene {
  SceneRegistry scenes;
  std::unique_ptr<TestApp> app;
  TriggerScene() {
    scenes.Register("S", 0, [] {
      kit::MainCamera();
      // Created before the triggers, since each of them binds to this object.
      SceneObject* logObj = SceneObject::Create("Log");
      logObj->AddComponent<LockLog>();
      SceneObject* canvas = testing::MakeCanvas();
      AddTrigger(testing::MakeImage("Lock", canvas, {0, 0}, {200, 200})->gameObject(), logObj);
      SceneObject* box = SceneObject::Create("Box");
      box->transform().SetPosition({-3, -3, 0});
      box->AddComponent<BoxCollider2D>();
      AddTrigger(box, logObj);
      SceneObject* quad = SceneObject::Create("Quad");
      quad->transform().SetPosition({3, -3, 0});
      auto mesh = quad->AddComponent<MeshFilter>()->mesh();
      mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
      // Two clockwise triangles (x right, y up) share the edge from vertex 0 to vertex 2 and fill
      // a 2 x 2 square around the object.
      mesh->SetTriangles({0, 1, 2, 0, 2, 3});
      quad->AddComponent<MeshCollider>();
      AddTrigger(quad, logObj);
    });
    app = std::make_unique<TestApp>(&scenes);
    app->Start();
  }
  std::string& log() { return app->engine().Find("Log")->GetComponent<LockLog>()->text; }
  Vector2 At(const char* name) { return testing::ScreenPointOf(*app, app->engine().Find(name)); }
};

TEST(EventTriggerTest, EntriesAnswerTheirPointerEventsOnGraphicsAndColliders) {
  TriggerScene scene;
  for (const char* target : {"Lock", "Box", "Quad"}) {
    SCOPED_TRACE(target);
    scene.log().clear();
    testing::Tap(*scene.app, scene.At(target));
    // The init word appears on a plain tap as well: a press announces a possible drag before any
    // movement.
    EXPECT_EQ(scene.log(), "enter down init up click exit ");
    // A drag that stays on the object: no click, a drop on it.
    scene.log().clear();
    // The move of 30 pixels exceeds the default drag threshold of 10, so begin replaces click; the
    // log expects three drag words for the argument 3.
    Vector2 from = scene.At(target);
    scene.app->gestures().Drag(from, from + Vector2{30, 0}, 3);
    EXPECT_EQ(scene.log(), "enter down init begin drag drag drag up drop end exit ");
  }
  scene.log().clear();
  testing::Tap(*scene.app, {1000, 1800});  // on nothing
  EXPECT_EQ(scene.log(), "");
}

TEST(EventTriggerTest, RunTimeListenersFollowTheBindingsAndADestroyedTriggerStops) {
  TriggerScene scene;
  SceneObject* lock = scene.app->engine().Find("Lock");
  auto* trigger = lock->GetComponent<EventTrigger>();
  int clicks = 0;
  Vector2 at;
  // Added to the click entry, which already has its scene-data binding, so "listener" must come
  // after "click".
  EventTrigger::TriggerEvent::ListenerId id =
      trigger->triggers[0].callback.AddListener([&](PointerEventData& e) {
        ++clicks;
        at = e.position;
        scene.log() += "listener ";
      });
  // A second click entry runs too, after the first.
  EventTrigger::Entry more;
  // eventID keeps its default, PointerClick, so this entry answers the tap without being given a
  // kind.
  more.callback.AddListener([&](PointerEventData&) { scene.log() += "more "; });
  trigger->triggers.push_back(std::move(more));
  scene.log().clear();
  Vector2 p = scene.At("Lock");
  testing::Tap(*scene.app, p);
  EXPECT_EQ(scene.log(), "enter down init up click listener more exit ");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(at, p);
  trigger->triggers[0].callback.RemoveListener(id);

  // Only the component is destroyed and the image stays. A frame runs before the next tap, and the
  // log is cleared after it, so the empty log covers that tap alone.
  scene.app->engine().Destroy(trigger);
  scene.app->Frames(1);
  scene.log().clear();
  testing::Tap(*scene.app, p);
  EXPECT_EQ(scene.log(), "");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gb

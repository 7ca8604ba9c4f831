/*
 * Tests toggles by tapping them in a small scene and reading back their state. The first test
 * follows one toggle from the tap to its check mark and to both kinds of listener, one bound by
 * method name and one added in code. The second checks that a group moves the on state to the
 * tapped toggle and refuses to lose it.
 */
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/ui_test_scene.h"
#include "engine/ui/toggle_group.h"

namespace gb {
namespace {

// Global so that Settings::SetMusic can reach it; the test clears it before use.
std::vector<std::string> values;

class Settings : public Component {
  GB_CLASS(Settings, Component)
 public:
  void SetMusic(bool on) { values.push_back(std::string("music ") + (on ? "on" : "off")); }
};
// The persistent listener finds SetMusic by name in this table.
GB_DEFINE_CLASS(Settings) {
  m.Method("SetMusic", &Settings::SetMusic);
}

using testing::MakeCanvas;
using testing::MakeImage;
using testing::Tap;
using testing::TestApp;
using V = std::vector<std::string>;

TEST(UiToggleTest, TapFlipsTheValueAndTellsTheListeners) {
  values.clear();
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* settings = SceneObject::Create("Settings");
    settings->AddComponent<Settings>();
    SceneObject* canvas = MakeCanvas();
    Image* box = MakeImage("Music", canvas, {0, 0}, {100, 100});
    Toggle* t = box->gameObject()->AddComponent<Toggle>();
    t->graphic = MakeImage("Check", box->gameObject(), {0, 0}, {60, 60});
    t->onValueChanged.AddPersistentDynamicListener(settings, "SetMusic");
  });
  TestApp app(&scenes);
  app.Start();
  Toggle* t = app.engine().Find("Music")->GetComponent<Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&seen](bool v) { seen.push_back(v); });
  EXPECT_TRUE(t->isOn());
  Tap(app, {540, 960});  // on the check mark: its toggle takes the click
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(t->graphic->rendererColor.a, 0);
  Tap(app, {540, 960});
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(t->graphic->rendererColor.a, 1);
  // The silent call turns it off without adding to either list, so the next call finds the value
  // equal and returns early: both lists stay at two entries.
  t->SetIsOnWithoutNotify(false);
  t->SetIsOn(false);  // no change, no call
  EXPECT_EQ(values, (V{"music off", "music on"}));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(UiToggleTest, AGroupKeepsOneOn) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Toggle* t = MakeImage("T" + std::to_string(i), canvas, {-300.0f + 300 * i, 0}, {100, 100})
                      ->gameObject()
                      ->AddComponent<Toggle>();
      // Toggles start on, so T1 and T2 are turned off before they join; one that joins while on
      // and active would turn the others off.
      t->SetIsOnWithoutNotify(i == 0);
      t->SetGroup(group);
    }
  });
  TestApp app(&scenes);
  app.Start();
  auto on = [&app] {
    std::string s;
    for (int i = 0; i < 3; ++i)
      s += app.engine().Find("T" + std::to_string(i))->GetComponent<Toggle>()->isOn() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(on(), "100");
  // T2 sits at -300 + 300 * 2 = 300 from the centre, so at x = 540 + 300 = 840.
  Tap(app, {840, 960});
  EXPECT_EQ(on(), "001");
  Tap(app, {840, 960});  // the last one on stays on
  EXPECT_EQ(on(), "001");
}

}  // namespace
}  // namespace gb

/*
 * Puts a button on a horizontally scrolling strip and checks which events it raises for a tap, for
 * a drag and for hand-made pointer events. The listeners append words to one shared list, so each
 * test compares both the events and their order. The fixture builds the scene and runs one frame
 * before a test sends input.
 */
#include "chinese_food/frame/custom_button.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/raycast_target_wok.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace wok {

namespace {

// Outlives the fixture, so SetUp has to clear it or one test would see the events of another.
std::vector<std::string> events;

void BuildButtonScene() {
  auto* cam = gb::SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* canvas = gb::SceneObject::Create("Canvas");
  canvas->AddComponent<gb::RectTransform>();
  canvas->AddComponent<gb::Canvas>();
  // A strip that scrolls, with the button on it.
  auto* strip = gb::SceneObject::Create("Strip", canvas);
  strip->AddComponent<gb::RectTransform>()->SetSizeDelta({1000, 400});
  strip->AddComponent<RaycastTarget_wok>();
  auto* scroll = strip->AddComponent<gb::ScrollRect>();
  auto* content = gb::SceneObject::Create("Content", strip);
  auto* crt = content->AddComponent<gb::RectTransform>();
  // Three times as wide as the strip, so the content has room to scroll sideways under the finger.
  crt->SetSizeDelta({3000, 400});
  scroll->content = crt;
  scroll->vertical = false;
  auto* b = gb::SceneObject::Create("Dough", content);
  b->AddComponent<gb::RectTransform>()->SetSizeDelta({300, 300});
  b->AddComponent<gb::Image>();
  auto* button = b->AddComponent<CustomButton>();
  button->onDown.AddListener([] { events.push_back("down"); });
  button->onUp.AddListener([] { events.push_back("up"); });
  button->onClick.AddListener([] { events.push_back("click"); });
}

struct PressButton : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  // Has to hit the button, which stays at its default place on the strip.
  gb::Vector2 centre{540, 960};
  void SetUp() override {
    events.clear();
    scenes.Register("S", 0, &BuildButtonScene);
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
    app->Frames(1);
  }
};

TEST_F(PressButton, ATapRaisesDownUpAndTheClick) {
  app->engine().input().PointerDown(centre);
  app->Frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  app->engine().input().PointerUp(centre);
  app->Frames(1);
  // The order is part of the check: listeners hear the release before the click.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PressButton, AFingerThatDragsTheStripDoesNotReleaseTheButton) {
  app->engine().input().PointerDown(centre);
  app->Frames(1);
  for (int i = 1; i <= 10; ++i) {
    // Each offset is counted from the centre and not from the last point, so step 10 ends at -200,
    // exactly where the finger lifts.
    app->engine().input().PointerMove(centre + gb::Vector2{-20.0f * i, 0});
    app->Frames(1);
  }
  app->engine().input().PointerUp(centre + gb::Vector2{-200, 0});
  app->Frames(1);
  // The press came before the drag began; the release, during it, is not the button's.
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(PressButton, OtherMouseButtonsAndDraggingPointersRaiseNoEvent) {
  // The handlers are called directly here, so that the test can set the mouse button and the drag
  // state by itself.
  auto* button = gb::FindObjectOfType<CustomButton>();
  gb::PointerEventData e;
  e.button = gb::PointerEventData::InputButton::Right;
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  EXPECT_TRUE(events.empty());
  // A dragging pointer gets nothing at all, not even the pressed look.
  e.button = gb::PointerEventData::InputButton::Left;
  // Both drag fields are set, since the button ignores a pointer only when it has a drag object
  // and is dragging.
  e.pointerDrag = gb::SceneObject::Find("Strip");
  e.dragging = true;
  button->OnPointerDown(e);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_TRUE(events.empty());
  // A drag object alone, without dragging, is a normal press.
  e.dragging = false;
  button->OnPointerDown(e);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

}  // namespace

}  // namespace wok

#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/ui_test_scene.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::TestApp;

// An item of the strip that passes its drags on to the scroll view, as picker items do.
class Forwarder : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  GB_CLASS(Forwarder, Component)
 public:
  Ref<ScrollRect> scroll;
  void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
  void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
  void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};
GB_DEFINE_CLASS(Forwarder) {}

struct ScrollRectTest : ::testing::Test {
  SceneRegistry scenes;
  void SetUp() override {
    scenes.Register("S", 0, [] {
      SceneObject* canvas = MakeCanvas();
      Image* view = MakeImage("Scroll", canvas, {0, 0}, {400, 200});
      ScrollRect* sr = view->gameObject()->AddComponent<ScrollRect>();
      sr->vertical = false;
      RectTransform* content =
          SceneObject::Create("Content", view->gameObject())->AddComponent<RectTransform>();
      content->SetAnchors({0, 0.5f}, {0, 0.5f});
      content->SetPivot({0, 0.5f});
      content->SetSizeDelta({1200, 200});
      content->SetAnchoredPosition({0, 0});
      sr->content = content;
      MakeImage("Item", content->gameObject(), {-500, 0}, {100, 100})
          ->gameObject()
          ->AddComponent<Forwarder>()
          ->scroll = sr;
    });
  }
  ScrollRect* scroll(TestApp& app) {
    return app.engine().Find("Scroll")->GetComponent<ScrollRect>();
  }
  float contentX(TestApp& app) { return scroll(app)->content->anchoredPosition().x; }
  // Drags by `step` per frame for `frames` frames, starting at `from`, then lifts.
  void Drag(TestApp& app, Vector2 from, Vector2 step, int frames) {
    auto& in = app.engine().input();
    in.PointerDown(from);
    app.Frames(1);
    for (int i = 1; i <= frames; ++i) {
      in.PointerMove(from + step * static_cast<float>(i));
      app.Frames(1);
    }
    in.PointerUp(from + step * static_cast<float>(frames));
    app.Frames(1);
  }
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaDecays) {
  TestApp app(&scenes);
  app.Start();
  EXPECT_EQ(scroll(app)->horizontalNormalizedPosition(), 0);
  // The drag begins at the first move (20 px, past the threshold) and follows from there.
  Drag(app, {400, 960}, {-20, 0}, 10);
  float released = contentX(app);
  EXPECT_LT(released, -180);  // the release frame already glides
  float v0 = scroll(app)->velocity.x;
  EXPECT_LT(v0, -800);
  float lastX = released, lastV = v0;
  for (int i = 0; i < 60; ++i) {
    app.Frames(1);
    float x = contentX(app), v = scroll(app)->velocity.x;
    EXPECT_LT(x, lastX);
    EXPECT_GT(v, lastV);  // slowing down
    lastX = x;
    lastV = v;
  }
  // 60 frames of 1/60 s: the velocity fell by the deceleration rate.
  EXPECT_NEAR(lastV / v0, 0.135f, 0.002f);
  app.Run(5);
  EXPECT_EQ(scroll(app)->velocity.x, 0);
  float stopped = contentX(app);
  app.Frames(10);
  EXPECT_EQ(contentX(app), stopped);
  EXPECT_NEAR(scroll(app)->horizontalNormalizedPosition(), -stopped / 800, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndElasticReturn) {
  TestApp app(&scenes);
  app.Start();
  ScrollRect* sr = scroll(app);
  sr->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(contentX(app), -800, 1e-3f);
  sr->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_NEAR(contentX(app), -200, 1e-3f);
  sr->SetHorizontalNormalizedPosition(0);
  // Pulled past its start the content stretches less than the finger and springs back.
  Drag(app, {540, 960}, {20, 0}, 6);
  EXPECT_GT(contentX(app), 0);
  EXPECT_LT(contentX(app), 100);
  app.Run(2);
  EXPECT_NEAR(contentX(app), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
  TestApp app(&scenes);
  app.Start();
  scroll(app)->movementType = ScrollRect::MovementType::Clamped;
  Drag(app, {540, 960}, {40, 0}, 5);
  EXPECT_EQ(contentX(app), 0);
  app.Run(1);
  EXPECT_EQ(contentX(app), 0);
}

TEST_F(ScrollRectTest, ForwardedDragsScrollUnlessTheScrollViewIsDisabled) {
  TestApp app(&scenes);
  app.Start();
  scroll(app)->inertia = false;
  Vector2 item;
  app.engine().ScreenPointOf(*app.engine().Find("Content/Item"), item);
  EXPECT_EQ(item, (Vector2{440, 960}));
  Drag(app, item, {-10, 0}, 8);
  EXPECT_NEAR(contentX(app), -70, 1e-3f);  // 80 px, from the first move past 10 px
  scroll(app)->SetEnabled(false);
  app.engine().ScreenPointOf(*app.engine().Find("Content/Item"), item);
  EXPECT_EQ(item, (Vector2{370, 960}));
  Drag(app, item, {-10, 0}, 8);
  EXPECT_NEAR(contentX(app), -70, 1e-3f);
}

}  // namespace
}  // namespace gb

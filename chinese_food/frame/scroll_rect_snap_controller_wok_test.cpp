/*
 * Drives a carousel built on a small canvas and checks its layout, button steps, snap windows,
 * fling behaviour and vertical order. CarouselWorld builds the scene, and its Open has to run
 * before the other helpers, since they use the references it fills in. Most checks let frames pass
 * so that Update moves the strip, while others place it by hand and call the component directly.
 */
#include "chinese_food/frame/scroll_rect_snap_controller_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/testing/tool_world.h"
#include "engine/kit/scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// Five 300 x 400 elements 50 apart: snap positions 700, 350, 0, -350, -700, half a step 175.
struct CarouselWorld {
  ToolWorld w;
  Ref<ScrollRectSnapController_wok> c;
  Ref<ScrollRect> scroll;
  Ref<Button> back, forward;

  static Image* Img(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size) {
    return gb::kit::UIRect(name, parent, pos, size)->AddComponent<Image>();
  }

  // Runs 30 frames after building the scene, so that the strip has settled on its first element
  // before a test looks at it. Passing false gives the vertical layout.
  void Open(bool horizontal = true) {
    w.Open([this, horizontal] {
      SceneObject* canvas = SceneObject::Create("Canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      canvas->AddComponent<CanvasScaler>();
      Image* view = Img("Viewport", canvas, {0, 0}, {500, 500});
      view->gameObject()->AddComponent<RectMask2D>();
      scroll = view->gameObject()->AddComponent<ScrollRect>();
      scroll->movementType = ScrollRect::MovementType::Clamped;
      SceneObject* content = SceneObject::Create("Content", view->gameObject());
      scroll->content = content->AddComponent<RectTransform>();
      auto* grid = content->AddComponent<GridLayoutGroup>();
      // Zero cell size and spacing make Awake copy the component's 300 x 400 and 50 into the grid.
      grid->cellSize = Vector2(0, 0);
      grid->spacing = Vector2(0, 0);
      for (int i = 0; i < 5; ++i) Img("Element" + std::to_string(i), content, {0, 0}, {300, 400});
      back = Img("Back", canvas, {-400, -600}, {120, 120})->gameObject()->AddComponent<Button>();
      forward =
          Img("Forward", canvas, {400, -600}, {120, 120})->gameObject()->AddComponent<Button>();
      // Fields set in the scene editor, before the component wakes.
      c = content->AddComponent<ScrollRectSnapController_wok>();
      back->onClick.AddPersistentListener(c.get(), "BackwardButtonPressed");
      forward->onClick.AddPersistentListener(c.get(), "ForwardButtonPressed");
      c->cellSizeX = 300;
      c->cellSizeY = 400;
      c->spacing = 50;
      c->lerpingSpeed = 0.2f;
      c->focusedElementScale = 1;
      c->unfocusedElementsScale = 0.6f;
      c->horizontalList = horizontal;
      c->backwardButton = back->gameObject();
      c->forwardButton = forward->gameObject();
    });
    w.finger.Frames(30);
  }
  float P() const { return c->AxisPosition(); }
  float Scale(int i) const { return c->listOfCharacters[i]->transform().localScale.x; }
  // Presses and releases at the button's screen position, then runs one frame, so the click
  // reaches the carousel through its listener and not by a direct call.
  void Press(Button* b) {
    Vector2 p;
    w.app->engine().ScreenPointOf(*b->gameObject(), p);
    w.finger.DownScreen(p);
    w.app->engine().input().PointerUp(p);
    w.finger.Frames(1);
  }
};

TEST(ScrollRectSnapController_wok, SetUpLaysOutTheStripAndRestsOnTheFirstElement) {
  CarouselWorld k;
  k.Open();
  EXPECT_EQ(k.c->snapPositions, (std::vector<float>{700, 350, 0, -350, -700}));
  EXPECT_EQ(k.c->currentCharCheckTemp, 175);
  EXPECT_EQ(k.c->listOfCharacters.size(), 5u);
  EXPECT_EQ(k.scroll->gameObject()->GetComponent<RectTransform>()->sizeDelta(), Vector2(300, 400));
  EXPECT_FALSE(k.scroll->vertical);
  EXPECT_NEAR(k.P(), 700, 1);
  EXPECT_EQ(k.c->currentCharacter, 0);
  EXPECT_NEAR(k.Scale(0), 1, 1e-3f);
  EXPECT_NEAR(k.Scale(1), 0.6f, 1e-3f);
  // On the first element the backward button is greyed out.
  EXPECT_EQ(k.back->GetComponent<Image>()->color, Color(1, 1, 1, 0.3f));
  EXPECT_FALSE(k.back->interactable);
  EXPECT_EQ(k.forward->GetComponent<Image>()->color, Color(1, 1, 1, 1));
  EXPECT_TRUE(k.forward->interactable);
}

TEST(ScrollRectSnapController_wok,
     TheButtonsStepOneElementAndASecondPressWithinTheirLockIsIgnored) {
  CarouselWorld k;
  k.Open();
  k.Press(k.forward);
  EXPECT_TRUE(k.c->buttonPressed);
  k.Press(k.forward);  // within 0.4 s: ignored
  // Long enough for the 0.4 s lock to expire and the glide to land. The position can then be
  // compared exactly, because Update assigns the target itself at the end.
  k.w.Run(0.6f);
  EXPECT_EQ(k.c->currentCharacter, 1);
  EXPECT_EQ(k.P(), 350);
  EXPECT_NEAR(k.Scale(1), 1, 1e-3f);
  EXPECT_NEAR(k.Scale(0), 0.6f, 1e-3f);
  // From 350, the three presses stop at 0, -350 and -700.
  for (int i = 0; i < 3; ++i) {
    k.Press(k.forward);
    k.w.Run(0.6f);
  }
  EXPECT_EQ(k.c->currentCharacter, 4);
  EXPECT_EQ(k.P(), -700);
  EXPECT_FALSE(k.forward->interactable);
  EXPECT_TRUE(k.back->interactable);
  // Called directly, past the disabled button, to reach the handler's own check for the last
  // index.
  k.c->ForwardButtonPressed();  // at the last element
  EXPECT_EQ(k.c->currentCharacter, 4);
  k.Press(k.back);
  k.w.Run(0.6f);
  EXPECT_EQ(k.c->currentCharacter, 3);
  EXPECT_EQ(k.P(), -350);
}

TEST(ScrollRectSnapController_wok, TheWindowsOverlapByOneUnitAndTheLowerIndexWins) {
  CarouselWorld k;
  k.Open();
  // At the lower edge of window 1, 350 - 175 - 1 = 174 is excluded and falls to element 2, while
  // 174.5 lies in windows 1 and 2 and goes to element 1.
  struct Case {
    float p;
    int element;
  };
  // Window i: snap(i) - h - 1 < p <= snap(i) + h.
  for (Case c : {Case{350, 1}, Case{350 - 175, 1}, Case{350 - 175 - 0.5f, 1},
                 Case{350 - 175 - 1, 2}, Case{350 + 175, 0}, Case{-700 - 175 - 0.5f, 4}}) {
    Vector3 lp = k.c->transform().localPosition;
    // No frame runs between the move and the check, so Update cannot shift the strip in between.
    k.c->transform().localPosition = Vector3(c.p, lp.y, lp.z);
    k.c->SetCurrentCharacter();
    EXPECT_EQ(k.c->currentCharacter, c.element) << c.p;
  }
}

TEST(ScrollRectSnapController_wok, AFlingGlidesOnUntilItSlowsThenSnapsToTheNearestElement) {
  CarouselWorld k;
  k.Open();
  Vector2 at(540, 960);
  k.w.finger.DownScreen(at);
  // Dragging left moves a horizontal strip towards higher indices, and the release leaves it with
  // the speed checked below.
  k.w.finger.MoveScreen(at - Vector2(400, 0), 4);
  k.w.app->engine().input().PointerUp(k.w.finger.screen());
  k.w.finger.Frames(1);
  EXPECT_GT(std::fabs(k.scroll->velocity.x), 100);
  EXPECT_FALSE(k.c->lerping);  // a fast fling glides on
  // Stops when a glide is under way or the speed has all but gone, which also covers a snap that
  // starts and finishes within one frame. At most 600 frames are run.
  for (int i = 0; i < 600 && !(k.c->lerping || std::fabs(k.scroll->velocity.x) < 1); ++i)
    k.w.finger.Frames(1);
  k.w.Run(1.5f);
  float p = k.P();
  bool onSnap = false;
  for (float s : k.c->snapPositions) onSnap = onSnap || s == p;
  EXPECT_TRUE(onSnap) << p;
  EXPECT_GT(k.c->currentCharacter, 0);
  EXPECT_EQ(k.scroll->velocity, Vector2(0, 0));
}

TEST(ScrollRectSnapController_wok, AVerticalCarouselHasItsFirstElementAtTheLastSnapPosition) {
  CarouselWorld k;
  k.Open(false);
  EXPECT_TRUE(k.scroll->vertical);
  EXPECT_FALSE(k.scroll->horizontal);
  // Five cells of 400 and four gaps of 50 make 2200, so the first position is 1100 - 200 = 900 and
  // the last is -900.
  EXPECT_EQ(k.c->snapPositions.front(), 1100 - 200);
  EXPECT_EQ(k.c->ElementOfSnap(4), 0);
  Vector3 lp = k.c->transform().localPosition;
  k.c->transform().localPosition = Vector3(lp.x, k.c->snapPositions.back(), lp.z);
  k.c->SetCurrentCharacter();
  EXPECT_EQ(k.c->currentCharacter, 0);
}

}  // namespace

}  // namespace wok

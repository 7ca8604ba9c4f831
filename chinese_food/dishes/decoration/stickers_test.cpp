#include "chinese_food/dishes/decoration/stickers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/dishes/decoration/decoration_transform.h"
#include "chinese_food/dishes/decoration/scenes/sticker_tool.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// One world unit in canvas units on the dish canvas.
constexpr float kUnit = 192;

// The paper of the message scene with the sticker tool on it, centred on the world's origin.
struct StickerWorld {
  ToolWorld w;
  kit::StickerTool tool;
  Ref<SceneObject> paper;

  StickerWorld() {
    w.Open([this] {
      SceneObject* cam = SceneObject::Find("Main Camera");
      kit::Frame f = kit::CanvasFrame(cam, kit::kCream, cam->GetComponent<Camera>());
      paper =
          kit::RoundedPicture("Paper", f.canvas, {0, 0}, {900, 900}, Color::white())->gameObject();
      tool = kit::MakeStickerTool(cam, paper.get(), {0, 0}, {900, 900}, kit::StickerPictures());
      f.popUps->transform().SetAsLastSibling();
    });
  }
  DecorationTransform& gizmo() { return *tool.gizmo; }
  // A new sticker, then the gizmo's fade-in.
  SceneObject* Add(int index, float fade = 0.5f) {
    SceneObject* s = tool.stickers->CreateSticker(index);
    w.Run(fade);
    return s;
  }
  static Decoration& Of(SceneObject* s) { return *s->GetComponent<Decoration>(); }
  static Vector3 At(SceneObject* s) { return s->transform().position(); }
  // Holds the scale handle and moves it to `offset` (world) from the gizmo's centre.
  // The finger goes out of its way first, so that a target near the handle still drags it.
  void DragHandleTo(Vector2 offset) {
    Vector3 g = gizmo().transform().position();
    Vector3 handle = gizmo().ButtonScale->position();
    w.finger.Down(handle);
    w.finger.MoveTo(handle + Vector3(0.15f, 0.15f, 0), 3);
    w.finger.MoveTo(g + Vector3(offset.x, offset.y, 0), 8);
  }
  // Holds `s` at `from`, starts the drag with a small step, then goes to `to` in `steps`.
  void DragSticker(Vector3 from, Vector3 to, int steps) {
    w.finger.Down(from);
    Vector3 dir = (to - from).normalized();
    w.finger.MoveTo(from + dir * 0.1f, 2);
    w.finger.MoveTo(to, steps);
  }
  float Alpha() { return gizmo().canvasGroup->alpha; }
  bool Clickable() { return gizmo().canvasGroup->interactable; }
};

}  // namespace

TEST(Stickers, ANewStickerLandsNearTheHolderSelectedInAResetBox) {
  StickerWorld s;
  EXPECT_EQ(s.Alpha(), 0);
  EXPECT_FALSE(s.Clickable());
  EXPECT_EQ(s.gizmo().startSizeDelta, Vector2(220, 220));
  // The handle's resting corner leaves the box at its size.
  EXPECT_NEAR(s.gizmo().WorldToCanvasPercent, 220 * 0.5f * 1.41f / (110 / kUnit), 0.01f);

  SceneObject* first = s.Add(0);
  // A turned, grown box is put back by the next sticker.
  s.DragHandleTo({0.2f, 0.9f});
  s.w.finger.Up();
  ASSERT_NE(s.gizmo().BoxImage->transform().eulerAngles().z, 0);
  for (int i = 1; i <= 5; ++i) {
    SceneObject* sticker = s.tool.stickers->CreateSticker(i);
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->parent(), s.tool.holder);
    EXPECT_LE(Vector2(sticker->transform().localPosition.x, sticker->transform().localPosition.y)
                  .magnitude(),
              Stickers::kScatter);
    EXPECT_EQ(sticker->transform().localScale, Vector3(1, 1, 1));
    EXPECT_EQ(s.gizmo().ActiveDecoration.get(), sticker);
    EXPECT_EQ(StickerWorld::Of(sticker).decorationTransform.get(), &s.gizmo());
    EXPECT_EQ(s.gizmo().BoxImage->rectTransform()->sizeDelta(), s.gizmo().startSizeDelta);
    EXPECT_NEAR(
        Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), Quaternion::identity()), 0,
        1e-3f);
    s.w.Run(0.5f);
  }
  // A new sticker leaves the one selected before it linked.
  EXPECT_EQ(StickerWorld::Of(first).decorationTransform.get(), &s.gizmo());
  EXPECT_EQ(s.tool.stickers->CreateSticker(6), nullptr);
  EXPECT_TRUE(s.w.app->Logged("Stickers: no sticker 6"));
  EXPECT_EQ(s.tool.holder->transform().childCount(), 6);
}

TEST(Stickers, TheGizmoFadesInAtFourAndOutAtThreeASecond) {
  StickerWorld s;
  SceneObject* sticker = s.tool.stickers->CreateSticker(0);
  EXPECT_NEAR(Vector3::Distance(s.gizmo().transform().position(),
                                StickerWorld::At(sticker) + Vector3(0, 0, -5)),
              0, 1e-5f);
  s.w.app->Frames(9);  // 9 frames of 1/60 s
  EXPECT_NEAR(s.Alpha(), 0.6f, 1e-4f);
  EXPECT_FALSE(s.Clickable());
  s.w.app->Frames(6);
  EXPECT_EQ(s.Alpha(), 1);
  EXPECT_TRUE(s.Clickable());

  s.gizmo().HideDecorationTransformTool();
  EXPECT_FALSE(s.Clickable());
  s.w.app->Frames(10);
  EXPECT_NEAR(s.Alpha(), 0.5f, 1e-4f);
  // Showing again mid-fade stops the fade-out and climbs from where it was.
  s.gizmo().ShowDecorationTransformTool();
  s.w.app->Frames(3);
  EXPECT_NEAR(s.Alpha(), 0.7f, 1e-4f);
  s.gizmo().HideDecorationTransformTool();
  s.w.app->Frames(20);
  EXPECT_EQ(s.Alpha(), 0);
  EXPECT_FALSE(s.Clickable());
}

TEST(Stickers, TheScaleHandleTurnsAndScalesBoxAndStickerWithinTheirLimits) {
  StickerWorld s;
  SceneObject* sticker = s.Add(0);
  const float c = 110 / kUnit;  // the handle's resting corner from the centre, on each axis
  struct Case {
    Vector2 offset;
    float turn;   // degrees
    float scale;  // the sticker's
  };
  const float atRest = 0.5f * 1.41f * std::sqrt(2.0f) * 220 / 220;
  for (const Case& k : {
           Case{{c, -c}, 0, atRest},        // resting diagonal
           Case{{2 * c, -2 * c}, 0, 1.2f},  // pulled out: capped
           Case{{1.15f * c, -1.15f * c}, 0, 1.15f * atRest},
           Case{{0.3f * c, -0.3f * c}, 0, 0.5f},  // pushed in: capped
           Case{{c, c}, 90, atRest},              // a quarter turn
           Case{{-c, c}, 180, atRest},            //
           Case{{-c, -c}, -90, atRest},           //
           Case{{0.3f, -0.7f}, 0, 0},             // any point: the formula
       }) {
    SCOPED_TRACE(::testing::Message() << k.offset.x << "," << k.offset.y);
    s.DragHandleTo(k.offset);
    float d = k.offset.magnitude();
    float turn = k.scale == 0 ? std::atan2(-k.offset.y, -k.offset.x) * 57.29578f - 135 : k.turn;
    float scale =
        k.scale == 0 ? std::clamp(s.gizmo().WorldToCanvasPercent * d / 220, 0.5f, 1.2f) : k.scale;
    Quaternion expected = Quaternion::Euler(0, 0, turn);
    EXPECT_NEAR(Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), expected), 0, 0.2f);
    EXPECT_NEAR(Quaternion::Angle(sticker->transform().rotation(), expected), 0, 0.2f);
    EXPECT_NEAR(Quaternion::Angle(s.gizmo().ButtonDelete->rotation(), Quaternion::identity()), 0,
                1e-3f);
    EXPECT_NEAR(sticker->transform().localScale.x, scale, 2e-3f);
    EXPECT_EQ(sticker->transform().localScale.x, sticker->transform().localScale.y);
    EXPECT_NEAR(s.gizmo().BoxImage->rectTransform()->sizeDelta().x, 220 * scale, 0.5f);
    // The press belonged to the handle: the sticker stayed where it was.
    EXPECT_TRUE(s.gizmo().bDecorationTransformButtonDown);
    EXPECT_FALSE(StickerWorld::Of(sticker).bMove);
    s.w.finger.Up();
  }

  // A hidden gizmo takes no handle drags.
  s.gizmo().ButtonCheckClicked();
  s.w.Run(0.5f);
  Vector3 scale = sticker->transform().localScale;
  s.DragHandleTo({2 * c, -2 * c});
  s.w.finger.Up();
  EXPECT_EQ(sticker->transform().localScale, scale);
}

TEST(Stickers, ADraggedStickerTrailsTheFingerAtTenUnitsASecondAndRestsUnderIt) {
  StickerWorld s;
  SceneObject* sticker = s.Add(2);
  Decoration& d = StickerWorld::Of(sticker);
  Vector3 start = StickerWorld::At(sticker);
  Vector3 grip = start + Vector3(0.2f, 0.1f, 0);  // the finger's point on the sticker
  s.DragSticker(grip, grip + Vector3(2.5f, 0, 0), 1);
  EXPECT_TRUE(d.bMove);
  // Taken where the drag began, a small step from the press.
  EXPECT_NEAR(d.dragOffset.x, 0.3f, 0.01f);
  EXPECT_NEAR(d.dragOffset.y, 0.1f, 0.01f);
  EXPECT_EQ(d.dragOffset.z, 0);
  EXPECT_FALSE(d.collider->isTrigger);
  EXPECT_FALSE(d.rigdbody->isKinematic());
  EXPECT_NEAR(d.destintaion.x, start.x + 2.4f, 0.01f);
  EXPECT_NEAR(d.rigdbody->velocity.magnitude(), Decoration::kMaxSpeed, 1e-3f);
  float x0 = StickerWorld::At(sticker).x;
  s.w.app->Frames(6);  // 0.1 s: five physics steps at the capped speed
  EXPECT_NEAR(StickerWorld::At(sticker).x - x0, 1.0f, 0.21f);
  // The gizmo goes along with the sticker.
  EXPECT_EQ(s.gizmo().transform().position(), StickerWorld::At(sticker));
  s.w.Run(1.0f);
  EXPECT_NEAR(StickerWorld::At(sticker).x, start.x + 2.4f, 0.01f);
  EXPECT_NEAR(StickerWorld::At(sticker).y, start.y, 0.01f);

  s.w.finger.Up();
  s.w.app->Frames(1);
  EXPECT_FALSE(d.bMove);
  EXPECT_TRUE(d.collider->isTrigger);
  EXPECT_TRUE(d.rigdbody->isKinematic());
  EXPECT_EQ(d.rigdbody->velocity, Vector2::zero());
  EXPECT_EQ(d.destintaion, StickerWorld::At(sticker));

  // Switched off for the whole tool, no sticker follows.
  Decoration::bEnableDrag = false;
  Vector3 here = StickerWorld::At(sticker);
  s.w.finger.Down(here);
  s.w.finger.MoveTo(here + Vector3(-1, 0, 0), 4);
  s.w.Run(0.5f);
  s.w.finger.Up();
  EXPECT_EQ(StickerWorld::At(sticker), here);
}

TEST(Stickers, APressNearAHandleBelongsToItSoTheStickerUnderItStays) {
  StickerWorld s;
  SceneObject* sticker = s.Add(0);
  Vector3 at = StickerWorld::At(sticker);
  // On the sticker, outside the handle's picture, within the press circle of its collider.
  Vector3 nearHandle = at + Vector3(66 / kUnit, -80 / kUnit, 0);
  s.w.finger.Down(nearHandle);
  EXPECT_TRUE(s.gizmo().bDecorationTransformButtonDown);
  s.w.finger.Up();
  s.DragSticker(nearHandle, nearHandle + Vector3(-1.5f, 1, 0), 6);
  s.w.Run(0.5f);
  s.w.finger.Up();
  EXPECT_EQ(StickerWorld::At(sticker), at);

  // The same drag from the sticker's middle moves it.
  s.DragSticker(at, at + Vector3(-1.5f, 1, 0), 6);
  EXPECT_FALSE(s.gizmo().bDecorationTransformButtonDown);
  s.w.Run(0.5f);
  s.w.finger.Up();
  Vector3 rest = at + Vector3(-1.5f, 1, 0) - StickerWorld::Of(sticker).dragOffset;
  EXPECT_NEAR(StickerWorld::At(sticker).x, rest.x, 0.01f);
  EXPECT_NEAR(StickerWorld::At(sticker).y, rest.y, 0.01f);
}

TEST(Stickers, APressSelectsTheStickerUnderItOnTopAndEmptyPaperHidesTheGizmo) {
  StickerWorld s;
  SceneObject* a = s.Add(0);
  a->transform().SetPosition({-1.2f, 0.8f, 0});
  SceneObject* b = s.Add(1);
  b->transform().SetPosition({1.0f, -0.6f, 0});
  s.gizmo().ShowDecorationTransformTool();
  s.DragHandleTo({0.9f, -0.2f});  // b turned and grown
  s.w.finger.Up();
  const Quaternion bTurn = b->transform().rotation();
  ASSERT_GT(b->transform().localScale.x, 1.05f);

  s.w.finger.Tap(StickerWorld::At(a));
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), a);
  EXPECT_EQ(StickerWorld::At(a).z, -1);
  EXPECT_EQ(StickerWorld::At(b).z, 0);
  EXPECT_EQ(StickerWorld::Of(b).decorationTransform.get(), nullptr);
  EXPECT_EQ(StickerWorld::Of(a).decorationTransform.get(), &s.gizmo());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  EXPECT_NEAR(Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), Quaternion::identity()),
              0, 1e-3f);
  s.w.Run(0.5f);
  EXPECT_EQ(s.Alpha(), 1);
  EXPECT_EQ(s.gizmo().transform().position(), StickerWorld::At(a) + Vector3(0, 0, -5));

  // Back to b: its own rectangle plus the margin, whatever its scale; its turn.
  s.w.finger.Tap(StickerWorld::At(b));
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), b);
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(StickerWorld::At(a).z, 0);
  EXPECT_EQ(s.gizmo().BoxImage->rectTransform()->sizeDelta(),
            Vector2(kit::kStickerSide, kit::kStickerSide) + s.gizmo().offsetSizeDelta);
  EXPECT_NEAR(Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), bTurn), 0, 1e-2f);
  s.w.Run(0.5f);

  // Empty paper: hidden, the last sticker still selected.
  s.w.finger.Tap({0, 2, 0});
  EXPECT_FALSE(s.Clickable());
  s.w.Run(0.5f);
  EXPECT_EQ(s.Alpha(), 0);
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), b);
  EXPECT_EQ(StickerWorld::At(b).z, -1);

  // With a pop-up open a press selects nothing.
  MenuManager_wok::activeMenu = "PopUpMessage";
  s.w.finger.Tap(StickerWorld::At(a));
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), b);
  s.w.Run(0.5f);
  EXPECT_EQ(s.Alpha(), 0);
  MenuManager_wok::activeMenu = "";

  // Switched off, presses select nothing.
  s.gizmo().bMoveDecoratins = false;
  s.w.finger.Tap(StickerWorld::At(a));
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), b);
}

TEST(Stickers, TheHandlesCheckDeleteAndTheResets) {
  StickerWorld s;
  SceneObject* a = s.Add(0);
  s.w.app->Tap("ButtonCheck");
  EXPECT_FALSE(s.Clickable());
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), a);
  s.w.Run(0.5f);
  EXPECT_EQ(s.Alpha(), 0);
  // Not clickable while it fades in: the delete handle does nothing.
  Ref<SceneObject> b = s.tool.stickers->CreateSticker(3);
  s.w.app->Tap("ButtonDelete");
  s.w.app->Frames(1);
  ASSERT_TRUE(b);
  s.w.Run(0.5f);
  s.w.app->Tap("ButtonDelete");
  s.w.app->Frames(1);
  EXPECT_FALSE(b);
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), nullptr);
  EXPECT_FALSE(s.Clickable());
  EXPECT_EQ(s.tool.holder->transform().childCount(), 1);

  // The resets: turn and size, or the size only.
  s.w.finger.Tap(StickerWorld::At(a));
  s.w.Run(0.5f);
  s.DragHandleTo({0.2f, 0.9f});
  s.w.finger.Up();
  const Quaternion turn = s.gizmo().BoxImage->transform().rotation();
  s.gizmo().ResetDecorationTransform2();
  EXPECT_EQ(s.gizmo().BoxImage->rectTransform()->sizeDelta(), s.gizmo().startSizeDelta);
  EXPECT_NEAR(Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), turn), 0, 1e-3f);
  s.gizmo().ResetDecorationTransform();
  EXPECT_NEAR(Quaternion::Angle(s.gizmo().BoxImage->transform().rotation(), Quaternion::identity()),
              0, 1e-3f);

  s.tool.stickers->CreateSticker(1);
  s.w.Run(0.5f);
  s.tool.stickers->DeleteAllStickers();
  s.w.app->Frames(1);
  EXPECT_EQ(s.tool.holder->transform().childCount(), 0);
  EXPECT_EQ(s.gizmo().ActiveDecoration.get(), nullptr);
  EXPECT_FALSE(s.Clickable());
}

}  // namespace wok

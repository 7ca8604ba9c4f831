/*
 * Drags a rolling pin with a simulated finger and checks its place, size, tilt, sound and events.
 * `PinWorld` builds the pin on the bottom edge of its box and counts the stretch events. The tests
 * let many frames pass after a move, because the pin eases towards the finger and flies home over
 * a span of frames, so its pose lags behind the input.
 */
#include "chinese_food/frame/rolling_pin.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

constexpr Vector3 kPinHome{0, -2, 0};  // on the bottom edge of the box (-2, 2) .. (2, -2)

struct PinWorld {
  ToolWorld w;
  Ref<RollingPin> pin;
  int stretches = 0;

  void Open(bool enabled = true) {
    w.Open([this, enabled] {
      // The pin's sound is looked up in this manager, so it has to be in the scene.
      BuildSoundManagerObject();
      SceneObject* o = ToolsFixture::Box("RollingPin", nullptr, kPinHome, {2, 0.5f}, Color::gray());
      pin = o->AddComponent<RollingPin>();
      pin->LimitTopLeft = &ToolsFixture::Point("TopLeft", nullptr, Vector3(-2, 2, 0))->transform();
      pin->LimitBotomRight =
          &ToolsFixture::Point("BottomRight", nullptr, Vector3(2, -2, 0))->transform();
      pin->EndScaleFactor = 1.5f;
      pin->bEnabled = enabled;
    });
    RollingPin::OnStretchDough->Add([this] { ++stretches; });
  }
  Vector3 Pos() const { return pin->transform().position(); }
  float Tilt() const { return pin->transform().eulerAngles().z; }
};

TEST(RollingPin, ItStaysInsideItsBoxAndGrowsAndTiltsWithItsHeight) {
  PinWorld p;
  p.Open();
  EXPECT_EQ(p.pin->StartScale, Vector3::one());
  EXPECT_EQ(p.pin->EndScale, Vector3(1.5f, 1.5f, 1.5f));
  // From the top edge at 2 down to the bottom edge at -2.
  EXPECT_EQ(p.pin->limitDistance, 4);
  p.w.finger.Down(kPinHome);
  p.w.finger.MoveTo(Vector3(0, 5, 0), 20);  // far above the box
  // The sound starts with a drag step, so pressing alone would not be enough.
  EXPECT_TRUE(SoundManager_wok::Instance()->Source("RollingPinSound")->isPlaying());
  // A frame leaves 0.8 of the gap, so after 120 frames the rest is far below the tolerance.
  p.w.finger.Frames(120);
  EXPECT_NEAR(p.Pos().y, 2, 1e-3f);
  EXPECT_NEAR(p.pin->transform().localScale.x, 1.5f, 1e-3f);
  EXPECT_NEAR(p.pin->normDistance, 1, 1e-3f);
  EXPECT_GT(p.stretches, 0);
  EXPECT_TRUE(p.pin->bStretchDough);
  // Right of its start, high up: tilted clockwise.
  p.w.finger.MoveTo(Vector3(1.5f, 5, 0), 10);
  p.w.finger.Frames(120);
  // The pin settles under the finger, shifted by the offset at which it was grabbed.
  EXPECT_NEAR(p.Pos().x, 1.5f - 0.0f + p.pin->diffPos.x, 0.05f);
  float tilt = p.Tilt();
  // The tilt is about -1.5 * 5 = -7.5 degrees, which reads as about 352.5.
  EXPECT_GT(tilt, 180);  // a negative angle about the view axis
  // Back down on the bottom edge: start size, no tilt.
  p.w.finger.MoveTo(Vector3(0, -5, 0), 10);
  p.w.finger.Frames(120);
  EXPECT_NEAR(p.Pos().y, -2, 1e-3f);
  EXPECT_NEAR(p.pin->transform().localScale.x, 1, 1e-3f);
  // Brings the angle into -180 to 180, so that 359.98 counts as -0.02 and not as a full turn.
  EXPECT_NEAR(std::fmod(p.Tilt() + 180, 360) - 180, 0, 0.05f);
}

TEST(RollingPin, ReleasedItFliesHomeKeepingItsTiltAndIgnoresADragOnTheWay) {
  PinWorld p;
  p.Open();
  p.w.finger.Down(kPinHome);
  p.w.finger.MoveTo(Vector3(1.5f, 1, 0), 20);
  p.w.finger.Frames(60);
  float tilt = p.Tilt();
  ASSERT_GT(tilt, 180);
  p.w.finger.Up();
  EXPECT_TRUE(p.pin->bMovingBack);
  EXPECT_FALSE(SoundManager_wok::Instance()->Source("RollingPinSound")->isPlaying());
  p.w.finger.Drag(p.Pos(), Vector3(-1, 0, 0), 5);  // during the flight: ignored
  EXPECT_FALSE(p.pin->bDrag);
  p.w.finger.Frames(40);  // 34 frames of 1.5 x 0.02
  EXPECT_FALSE(p.pin->bMovingBack);
  EXPECT_NEAR(Vector3::Distance(p.Pos(), kPinHome), 0, 1e-4f);
  // The flight restores position and scale only, so the tilt of the last drag frame must remain.
  EXPECT_NEAR(p.Tilt(), tilt, 1e-3f);
  EXPECT_NEAR(p.pin->transform().localScale.x, 1, 1e-4f);
}

TEST(RollingPin, ADisabledPinIgnoresDragsAndEndStretchingSendsItHomeForGood) {
  PinWorld p;
  p.Open(false);
  p.w.finger.Drag(kPinHome, Vector3(0, 1, 0), 10);
  EXPECT_EQ(p.Pos(), kPinHome);
  EXPECT_EQ(p.stretches, 0);
  p.pin->bEnabled = true;
  p.w.finger.Down(kPinHome);
  p.w.finger.MoveTo(Vector3(0, 1, 0), 10);
  p.pin->EndStretching();
  EXPECT_FALSE(p.pin->bDrag);
  EXPECT_FALSE(p.pin->bStretchDough);
  EXPECT_FALSE(p.pin->bEnabled);
  // The finger is still down and moves on, but the drag is over; these frames let the pin finish
  // its flight.
  p.w.finger.MoveTo(Vector3(0, 2, 0), 40);
  p.w.finger.Up();
  EXPECT_NEAR(Vector3::Distance(p.Pos(), kPinHome), 0, 1e-4f);
}

TEST(RollingPin, FocusRegainedDuringADragSendsItHomeAndDestroyingAPinEmptiesTheEvent) {
  PinWorld p;
  p.Open();
  p.w.finger.Down(kPinHome);
  p.w.finger.MoveTo(Vector3(0, 1, 0), 10);
  p.w.app->engine().input().Focus(false);
  // A frame after each focus change lets the loss and the return reach the pin one by one.
  p.w.finger.Frames(1);
  p.w.app->engine().input().Focus(true);
  p.w.finger.Frames(1);
  EXPECT_FALSE(p.pin->bDrag);
  EXPECT_FALSE(p.pin->bStretchDough);
  EXPECT_TRUE(p.pin->bMovingBack);
  p.w.finger.Up();
  // The listener from `Open` is still there, so the empty event below is the work of the
  // destruction.
  EXPECT_FALSE(RollingPin::OnStretchDough->empty());
  Destroy(p.pin->gameObject());
  // Gives the destruction a frame to reach `OnDestroy`.
  p.w.finger.Frames(1);
  EXPECT_TRUE(RollingPin::OnStretchDough->empty());
}

}  // namespace

}  // namespace wok

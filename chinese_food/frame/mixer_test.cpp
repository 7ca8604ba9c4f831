#include "chinese_food/frame/mixer.h"

#include <gtest/gtest.h>

#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// The bowl rectangle (-1.5, 0) .. (1.5, -2); the tool rests at (3, 2) with its working end
// 0.5 below its pivot.
constexpr Vector3 kHome{3, 2, 0};

struct MixerWorld {
  ToolWorld w;
  Ref<Mixer> tool;
  Ref<SceneObject> mixerHolder;

  void Open(bool handMixer) {
    w.Open([this, handMixer] {
      SceneObject* bowl = SceneObject::Create("BowlHolder");
      SceneObject* anim = SceneObject::Create("BowlAnimationHolder", bowl);
      mixerHolder = SceneObject::Create("MixerHolder", anim);
      SceneObject* shelf = ToolsFixture::Point("Shelf", nullptr, kHome);
      SceneObject* o = ToolsFixture::Box("Whisk", shelf, kHome, {0.6f, 1.4f}, Color::gray());
      ToolsFixture::Point("TestPoint", o, kHome - Vector3(0, 0.5f, 0));
      tool = o->AddComponent<Mixer>();
      tool->LimitTopLeft =
          &ToolsFixture::Point("BowlTL", nullptr, Vector3(-1.5f, 0, 0))->transform();
      tool->LimitBotomRight =
          &ToolsFixture::Point("BowlBR", nullptr, Vector3(1.5f, -2, 0))->transform();
      tool->ParentActiveItem = &SceneObject::Find("ActiveItemHolder")->transform();
      tool->EndScaleFactor = 1.2f;
      tool->DragRotation = 20;
      if (handMixer) tool->animMixer = ToolWorld::AnimatorWith(o, {"Beat"});
    });
    Mixer::bEnabled = true;
  }
  Vector3 Test() const { return tool->TestPoint->position(); }
  // Grabs the tool and moves its working end to `to` (and holds there).
  void Grab() {
    w.finger.Down(kHome);
    w.finger.MoveTo(kHome + Vector3(-0.2f, 0, 0), 3);
  }
  void WorkingEndTo(Vector3 to, int frames = 60) {
    w.finger.MoveTo(to + Vector3(0, 0.5f, 0) - tool->diffPos, 20);
    w.finger.Frames(frames);
  }
};

TEST(Mixer, InitTakesTheStartPoseAndFindsTheBowlParent) {
  MixerWorld m;
  m.Open(false);
  EXPECT_EQ(m.tool->StartPosition, kHome);
  EXPECT_EQ(m.tool->BowlParent.get(), &m.mixerHolder->transform());
  EXPECT_EQ(m.tool->ParentOld->gameObject()->name(), "Shelf");
  EXPECT_EQ(m.tool->DragRotation2, Quaternion::Euler(0, 0, 20));
}

TEST(Mixer, AWhiskMixesOnlyInFramesInWhichItIsMoved) {
  MixerWorld m;
  m.Open(false);
  m.Grab();
  EXPECT_FALSE(Mixer::bHandMixer);
  EXPECT_NEAR(m.tool->transform().localScale.x, 1.2f, 1e-5f);
  m.WorkingEndTo(Vector3(0, -1, 0));
  EXPECT_TRUE(m.tool->bInBowl);
  EXPECT_EQ(m.tool->transform().parent(), &m.mixerHolder->transform());
  // The scene clears the flag after each frame that used it; held still, nothing mixes.
  Mixer::bMixBowl = false;
  m.w.finger.Frames(10);
  EXPECT_FALSE(Mixer::bMixBowl);
  m.w.finger.MoveScreen(m.w.finger.screen() + Vector2(4, 0), 1);
  EXPECT_TRUE(Mixer::bMixBowl);
  // Lifted out of the bowl.
  m.WorkingEndTo(Vector3(0, 1.5f, 0));
  EXPECT_FALSE(m.tool->bInBowl);
  EXPECT_FALSE(Mixer::bMixBowl);
  EXPECT_EQ(m.tool->transform().parent()->gameObject()->name(), "ActiveItemHolder");
}

TEST(Mixer, AHandMixerMixesAsLongAsItStaysInTheBowl) {
  MixerWorld m;
  m.Open(true);
  m.Grab();
  EXPECT_TRUE(Mixer::bHandMixer);
  EXPECT_TRUE(m.tool->animMixer->enabled());
  m.WorkingEndTo(Vector3(0, -1, 0));
  EXPECT_TRUE(Mixer::bMixBowl);
  m.w.finger.Frames(30);  // held still
  EXPECT_TRUE(Mixer::bMixBowl);
  m.w.finger.Up();
  EXPECT_FALSE(Mixer::bMixBowl);
  EXPECT_FALSE(m.tool->animMixer->enabled());
}

TEST(Mixer, InTheBowlTheWorkingEndKeepsToTheSidesAndTheBottom) {
  MixerWorld m;
  m.Open(false);
  m.Grab();
  m.WorkingEndTo(Vector3(0, -1, 0));
  ASSERT_TRUE(m.tool->bInBowl);
  m.WorkingEndTo(Vector3(0, -4, 0));  // pushed down through the bottom
  EXPECT_NEAR(m.Test().y, -2, 0.02f);
  m.WorkingEndTo(Vector3(-4, -1, 0));  // out through the left side
  EXPECT_NEAR(m.Test().x, -1.5f, 0.02f);
  EXPECT_GT(m.Test().x, -1.5f - 0.011f);
}

TEST(Mixer, ReleasedItFliesHomeAndEndMixingClosesIt) {
  MixerWorld m;
  m.Open(false);
  m.Grab();
  m.WorkingEndTo(Vector3(0, -1, 0));
  m.w.finger.Up();
  EXPECT_TRUE(m.tool->bMovingBack);
  EXPECT_FALSE(m.tool->bInBowl);
  m.w.finger.Drag(m.tool->transform().position(), Vector3(0, 0, 0), 5);  // ignored on the way
  EXPECT_FALSE(m.tool->bDrag);
  m.w.finger.Frames(40);
  EXPECT_FALSE(m.tool->bMovingBack);
  EXPECT_EQ(m.tool->transform().position(), kHome);
  EXPECT_EQ(m.tool->transform().parent()->gameObject()->name(), "Shelf");
  // Past t = 0.6 the scale is set to 2 - t on every axis; the last step leaves it near 1.
  EXPECT_NEAR(m.tool->transform().localScale.x, 1.0f, 0.04f);
  EXPECT_EQ(m.tool->transform().localScale.x, m.tool->transform().localScale.z);
  // The scene ends the mixing.
  m.Grab();
  m.tool->EndMixing();
  EXPECT_FALSE(Mixer::bEnabled);
  EXPECT_FALSE(m.tool->bDrag);
  m.w.finger.Up();
  m.w.finger.Frames(40);
  EXPECT_EQ(m.tool->transform().position(), kHome);
  m.w.finger.Drag(kHome, Vector3(0, 0, 0), 10);  // closed
  EXPECT_EQ(m.tool->transform().position(), kHome);
}

}  // namespace

}  // namespace wok

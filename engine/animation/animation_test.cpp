/*
 * Exercises the Animation component inside a TestApp that advances in fixed steps. The fixture
 * builds a scene with one object that plays by itself and one that doesn't, and Listener notes
 * each event with the game time at which it arrived. The tests then step the app and compare curve
 * values, clip time and the recorded events.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// One sixteenth is exact in binary floating point, so summed steps hit key and event times such as
// 0.25 without drift.
constexpr float kDt = 1.0f / 16.0f;

std::vector<std::string> heard;

class Listener : public Component {
  GB_CLASS(Listener, Component)
 public:
  void Bounce() { heard.push_back(FloatToString(Time::time()) + " Bounce"); }
};
GB_DEFINE_CLASS(Listener) {
  m.Method("Bounce", &Listener::Bounce);
}

struct AnimationLegacyFixture : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;

  void SetUp() override {
    // The list is shared by all tests in the file and must be emptied before the scene starts
    // playing.
    heard.clear();
    scenes.Register("Legacy", 0, [] {
      auto* piece = SceneObject::Create("Piece");
      piece->AddComponent<Listener>();
      auto* anim = piece->AddComponent<Animation>();
      anim->clip = AnimationClipBuilder("poskakivanje", 0.5f)
                       .Event(0.25f, "Bounce")
                       .Curve(AnimatedProperty::LocalPositionY, {{0, 0}, {0.25f, 1}, {0.5f, 0}});
      anim->AddClip(AnimationClipBuilder("wobble", 1)
                        .Loop()
                        .Curve(AnimatedProperty::LocalScaleX, {{0, 1}, {0.5f, 2}, {1, 1}}));
      anim->AddClip(AnimationClipBuilder("hold", 0.5f).Wrap(WrapMode::ClampForever));
      auto* idle = SceneObject::Create("Idle");
      idle->AddComponent<Animation>()->clip = AnimationClipBuilder("idle", 1);
      idle->GetComponent<Animation>()->playAutomatically = false;
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->dt = kDt;
    app->Start();
  }
  // Index 0 is Piece and 1 is Idle, the order in which the scene creates them.
  SceneObject* Obj(int i) { return app->engine().activeSceneData()->GetRootGameObjects()[i]; }
  Animation* piece() { return Obj(0)->GetComponent<Animation>(); }
};

TEST_F(AnimationLegacyFixture, PlaysAutomaticallyOnceWithEventsAndCurves) {
  Animation* a = piece();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(a->IsPlaying("poskakivanje"));
  EXPECT_FALSE(Obj(1)->GetComponent<Animation>()->isPlaying());  // playAutomatically off
  // Three steps bring the clip to 0.25, not 0.1875, because Start has already advanced it by one.
  app->Run(0.1875f);
  EXPECT_FLOAT_EQ(Obj(0)->transform().localPosition.y, 1);
  // The clip is now at 0.4375, three quarters of the way from 1 down to 0, hence 0.25.
  app->Run(0.1875f);
  EXPECT_FLOAT_EQ(Obj(0)->transform().localPosition.y, 0.25f);
  EXPECT_TRUE(a->isPlaying());
  app->Frames(1);
  EXPECT_FALSE(a->isPlaying());  // WrapMode::Once stops at the end
  EXPECT_FLOAT_EQ(Obj(0)->transform().localPosition.y, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"0.25 Bounce"}));
}

TEST_F(AnimationLegacyFixture, DisabledFreezesAndResumes) {
  Animation* a = piece();
  app->Frames(2);  // t = 0.1875
  a->SetEnabled(false);
  app->Run(1);
  EXPECT_FLOAT_EQ(a->time(), 0.1875f);
  EXPECT_TRUE(heard.empty());
  a->SetEnabled(true);
  EXPECT_TRUE(a->isPlaying());
  // The clip was frozen for one second at 0.1875, so its event at 0.25 comes at game time 1.25.
  app->Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"1.25 Bounce"}));
}

TEST_F(AnimationLegacyFixture, PlayByNameStopRewindAndWrapModes) {
  Animation* a = piece();
  EXPECT_TRUE(a->Play("wobble"));
  EXPECT_FALSE(a->IsPlaying("poskakivanje"));
  app->Run(0.25f);
  EXPECT_FLOAT_EQ(Obj(0)->transform().localScale.x, 1.5f);
  a->Play("wobble");  // already playing: goes on
  EXPECT_FLOAT_EQ(a->time(), 0.25f);
  // One second is a whole loop, so the scale returns to the same value.
  app->Run(1);  // loops
  EXPECT_TRUE(a->IsPlaying("wobble"));
  EXPECT_FLOAT_EQ(Obj(0)->transform().localScale.x, 1.5f);
  a->Rewind();
  EXPECT_FLOAT_EQ(a->time(), 0);
  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  a->Play("hold");
  app->Run(2);
  EXPECT_TRUE(a->IsPlaying("hold"));  // ClampForever keeps playing at its end
  EXPECT_FALSE(a->Play("missing"));
  EXPECT_TRUE(
      app->Logged("The animation state missing could not be played because it couldn't be found!"));
  // The clip assigned as the default counts along with the two added ones.
  EXPECT_EQ(a->GetClipCount(), 3);
}

TEST_F(AnimationLegacyFixture, DeactivationStopsAndActivationReplaysTheDefaultClip) {
  Animation* a = piece();
  a->Play("wobble");
  Obj(0)->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  Obj(0)->SetActive(true);
  EXPECT_TRUE(a->IsPlaying("poskakivanje"));
  // No frame has run since activation, so the replay must already have started, at its beginning.
  EXPECT_FLOAT_EQ(a->time(), 0);
}

}  // namespace
}  // namespace gb

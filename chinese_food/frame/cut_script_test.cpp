/*
 * Plays the cutting step with a simulated finger and checks how the knife is armed, when a cut
 * counts and what happens after the last one. KnifeWorld builds the fruit, its markers and a knife
 * with a draggable handle, and records the sounds played. Each test opens that world, calls
 * InitKnife, lets time pass until the knife is armed and then draws it down. Results are read from
 * the component's fields, the scene and the recorded messages.
 */
#include "chinese_food/frame/cut_script.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/knife_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

// Must stay where it is after Open, because the sound subscription keeps a pointer to it.
struct KnifeWorld {
  ToolWorld w;
  Ref<CutScript> cs;
  Ref<SceneObject> fruit;
  Ref<SceneObject> knife;
  Ref<SceneObject> handle;
  std::vector<std::string> sounds;

  // The child count includes the picture, so the default 7 stands for 1 + 2 * 3, or two cuts.
  void Open(std::vector<int> maxFruits = {1}, int markerChildren = 7) {
    w.Open([this, maxFruits, markerChildren] {
      BuildSoundManagerObject();
      SceneObject* cam = SceneObject::Find("Main Camera");
      cs = cam->AddComponent<CutScript>();
      cs->maxFruits = maxFruits;
      fruit = ToolsFixture::Point("Fruit", nullptr, Vector3(0, 0, 0));
      ToolsFixture::Point("Picture", fruit.get(), Vector3(0, 0, 0));
      int cuts = (markerChildren - 1) / 3;
      for (int i = 1; i <= cuts; ++i) {
        // Two cuts lie at x = -0.6 and 0.6. Each line runs from 1.5 down to -1, which gives the
        // 2.5 checked later as deltaPosY.
        float x = -0.6f + 1.2f * (i - 1);
        ToolsFixture::Point("KnifeStartPos" + std::to_string(i), fruit.get(), Vector3(x, 1.5f, 0));
        ToolsFixture::Point("KnifeEndPos" + std::to_string(i), fruit.get(), Vector3(x, -1, 0));
        ToolsFixture::Point("CutLine" + std::to_string(i), fruit.get(), Vector3(x, 0, 0));
      }
      // Pads the fruit with children that form no whole cut: for 6 children and one cut, i = 4 and
      // 5 add two.
      for (int i = 1 + 3 * cuts; i < markerChildren; ++i)
        ToolsFixture::Point("Extra" + std::to_string(i), fruit.get(), Vector3(0, 0, 0));
      ToolWorld::AnimatorWith(fruit.get(), {"cut1", "cut2", "Default"});
      cs->Fruits = {&fruit->transform()};
      // The same point as the fruit's start, so after a full round the fruit must be back at x =
      // 0.
      cs->fruitCutPosition =
          &ToolsFixture::Point("CutPlace", nullptr, Vector3(0, 0, 0))->transform();
      cs->fruitHidePosition =
          &ToolsFixture::Point("HidePlace", nullptr, Vector3(6, 0, 0))->transform();
      // Gives the knife a parent of its own, so the tests can tell whether it was returned there
      // or left under a marker.
      SceneObject* holder = ToolsFixture::Point("KnifeHolder", nullptr, Vector3(2, -3, 0));
      knife = ToolsFixture::Point("Knife", holder, Vector3(2, -3, 0));
      handle = ToolsFixture::Box("Handle", knife.get(), Vector3(2, -2.2f, 0), {0.6f, 0.8f},
                                 Color::black());
      handle->AddComponent<Knife_wok>();
      cs->knife = &knife->transform();
    });
    w.app->engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio && e.name == "play") sounds.push_back(e.detail);
    });
  }
  Vector3 KnifePos() { return knife->transform().position(); }
  Vector3 Marker(const std::string& name) { return fruit->transform().Find(name)->position(); }
  // Grabs the handle and draws the knife down by `down` units, then keeps the finger moving
  // (a pixel to and fro) for `jiggle` frames, and lifts.
  void Draw(float down, int jiggle = 60, bool lift = true) {
    Vector3 at = handle->transform().position();
    w.finger.Down(at);
    w.finger.MoveTo(at - Vector3(0, down, 0), 40);
    Vector2 s = w.finger.screen();
    // The cut check sits in MoveKnife, so input has to go on until the lagging knife has reached
    // the end marker.
    for (int i = 0; i < jiggle; ++i) w.finger.MoveScreen(s + Vector2(i % 2 ? 1.0f : 0.0f, 0), 1);
    if (lift) w.finger.Up();
  }
  int KnifeSounds() const {
    int n = 0;
    for (auto& s : sounds) n += s.find("KnifeCutSound2") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST(CutScript, ArmingCountsTheCutsFromTheFruitsMarkers) {
  // Pairs of child count and expected cuts; 6 shows that an incomplete set of markers is ignored.
  for (auto [children, cuts] : std::vector<std::pair<int, int>>{{7, 2}, {6, 1}, {4, 1}}) {
    SCOPED_TRACE(std::to_string(children) + " children");
    KnifeWorld k;
    k.Open({1}, children);
    k.cs->InitKnife();
    EXPECT_EQ(k.cs->maxCuts, cuts);
    EXPECT_EQ(k.cs->KnifeStartPosition.size(), static_cast<std::size_t>(cuts));
    EXPECT_FALSE(Knife_wok::bEnableDrag);
    EXPECT_EQ(k.cs->startParent->gameObject()->name(), "KnifeHolder");
    k.w.Run(1.2f);  // to the first start marker: 0.7 s, then 0.25 s
    EXPECT_TRUE(k.cs->bMoveKnife);
    EXPECT_TRUE(Knife_wok::bEnableDrag);
    EXPECT_NEAR(Vector3::Distance(k.KnifePos(), k.Marker("KnifeStartPos1")), 0, 1e-3f);
    EXPECT_EQ(k.knife->parent()->name(), "KnifeStartPos1");
  }
}

TEST(CutScript, TheKnifeCutsOnlyWhenDrawnDownToTheLineThenRearmsForTheNextCut) {
  KnifeWorld k;
  k.Open();
  k.cs->InitKnife();
  k.w.Run(1.2f);
  // Held still short of the line: no cut.
  k.Draw(0.8f, 0, false);
  // A draw of 0.8 out of 2.5 leaves the knife well above the end marker; the 120 frames rule out a
  // late cut.
  k.w.finger.Frames(120);
  EXPECT_EQ(k.cs->cutNo, 1);
  k.w.finger.Up();
  // Drawn through the line.
  k.Draw(4, 60, false);
  EXPECT_EQ(k.cs->cutNo, 2);
  EXPECT_TRUE(k.fruit->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("cut1"));
  EXPECT_EQ(k.KnifeSounds(), 1);
  // Rearming needs about 0.95 s after the cut, so dragging is still off at this point.
  EXPECT_FALSE(Knife_wok::bEnableDrag);
  EXPECT_FALSE(k.handle->GetComponent<Knife_wok>()->bDrag);  // the running drag is dropped
  // Long enough for the knife to be armed again, which shows that the old press cannot make a
  // second cut.
  k.w.finger.Frames(120);  // still moving, still down: nothing more
  EXPECT_EQ(k.cs->cutNo, 2);
  k.w.finger.Up();
  EXPECT_TRUE(Knife_wok::bEnableDrag);  // armed again after about 1 s
  EXPECT_NEAR(Vector3::Distance(k.KnifePos(), k.Marker("KnifeStartPos2")), 0, 1e-3f);
  EXPECT_NEAR(k.cs->deltaPosY, 2.5f, 1e-4f);
  k.Draw(4);
  EXPECT_EQ(k.cs->cutNo, 3);
  EXPECT_FALSE(k.w.rec().Has("NextPhase CutEnd"));
  // Covers the 1 s glide back to the first marker and the 0.1 s pause that come before the
  // message.
  k.w.Run(1.3f);
  EXPECT_EQ(k.w.rec().Texts(), (std::vector<std::string>{"NextPhase CutEnd"}));
  EXPECT_TRUE(k.w.app->Logged("Kraj seckanja"));
  EXPECT_FALSE(Knife_wok::bEnableDrag);
  EXPECT_EQ(k.knife->parent()->name(), "KnifeHolder");
}

TEST(CutScript, WithTwoFruitsTheFruitFliesOffAndBackAndTheCutsStartAgain) {
  KnifeWorld k;
  k.Open({2}, 7);
  k.cs->InitKnife();
  k.w.Run(1.2f);
  k.Draw(4);
  k.w.Run(1.2f);
  k.Draw(4);
  EXPECT_EQ(k.cs->cutNo, 3);
  // The knife goes to the first start marker, the fruit flies off and back in.
  float farthest = 0;
  // Four seconds cover the whole change of fruit: 1 s for the knife, then waits of 0.1, 1.0 and
  // 1.1 s. The position is sampled every frame because the fruit is back before the loop ends.
  for (int i = 0; i < 4 * 60; ++i) {
    k.w.finger.Frames(1);
    farthest = std::max(farthest, k.fruit->transform().position().x);
  }
  EXPECT_EQ(k.cs->fruitNo, 2);
  EXPECT_EQ(k.cs->cutNo, 1);
  // The hiding place is at x = 6, so a value above 5.5 means that the fruit flew nearly all the
  // way.
  EXPECT_GT(farthest, 5.5f);
  EXPECT_FALSE(k.w.rec().Has("NextPhase CutEnd"));
  EXPECT_NEAR(k.fruit->transform().position().x, 0, 0.05f);
  EXPECT_TRUE(k.fruit->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Default"));
  EXPECT_TRUE(Knife_wok::bEnableDrag);
  EXPECT_EQ(k.knife->parent()->name(), "KnifeStartPos1");
  k.Draw(4);
  EXPECT_TRUE(k.fruit->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("cut1"));
  k.w.Run(1.2f);
  k.Draw(4);
  k.w.Run(1.3f);
  // Exactly one message for both rounds: the first round must not report an end.
  EXPECT_EQ(k.w.rec().Texts(), (std::vector<std::string>{"NextPhase CutEnd"}));
}

}  // namespace

}  // namespace wok

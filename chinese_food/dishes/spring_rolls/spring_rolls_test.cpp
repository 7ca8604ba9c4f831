// The spring-roll chain: the batter's ingredients in order and its mixing units, the locked hand
// mixer.
#include <gtest/gtest.h>

#include <set>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/dishes/spring_rolls/fry_spring_rolls_scene.h"
#include "chinese_food/dishes/spring_rolls/make_spring_rolls_scene.h"
#include "chinese_food/dishes/spring_rolls/raw_spring_roll.h"
#include "chinese_food/dishes/spring_rolls/spatula.h"
#include "chinese_food/dishes/spring_rolls/spring_rolls_bake_wrapper.h"
#include "chinese_food/dishes/spring_rolls/spring_rolls_mix_ingredients.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "chinese_food/testing/batter_fixture.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {

using testing::Active;
using testing::DishTestApp;
using testing::MixingTool;

namespace {

struct Batter : testing::BatterFixture<SpringRollsMixIngredients> {
  // The ingredients in their order, as their snap steps report them; the mixing step opens
  // 2.3 s and a frame after "Salt".
  void OpenMixing() {
    OpenBatter("SpringRollsMixIngredients");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
    EXPECT_FALSE(Active("Canvas/MixerHolder"));
    ctl->NextPhase("PitcherFillMold");
    ctl->NextPhase("PitcherFillMoldEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 2);
    ctl->NextPhase("Flour");
    ctl->NextPhase("Sugar");  // not this scene's: ignored
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 2);
    ctl->NextPhase("FlourEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 3);
    ctl->NextPhase("Salt");
    d.app.Run(2.2f);
    EXPECT_FALSE(Mixer::bEnabled.get());
    d.app.Run(0.2f);
    EXPECT_TRUE(Mixer::bEnabled.get());
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 0);
    EXPECT_EQ(ctl->mixingPhase, 1);
    EXPECT_TRUE(Active("Canvas/MixerHolder"));
    EXPECT_TRUE(Active("DoughHolder"));
    d.app.Run(0.4f);
    EXPECT_GE(ctl->cgMixerHolder->alpha, 1);
  }
};

// The batter fades in during the first unit; unit 5 completes it once.
struct BatterUnits : Batter, ::testing::WithParamInterface<MixingTool> {};

TEST_P(BatterUnits, PicturesComeUnitByUnitAndTheFifthCompletesOnce) {
  OpenMixing();
  MixUntilDone(GetParam(),
               [&](float before) { EXPECT_NEAR(ctl->imgDough->color.a, before, 1e-5f); });
  EXPECT_EQ(ctl->imgDough->sprite, ctl->mixingDoughSprites[4]);
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  // Mixing more changes nothing; Next comes 2 s after the completion.
  Mixer::bMixBowl = true;
  d.app.Frames(1);
  EXPECT_EQ(ctl->mixingPhase, -1);
  EXPECT_FALSE(ctl->animButtonNext->gameObject()->activeSelf());
  d.app.Run(2.05f);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tools, BatterUnits,
                         ::testing::Values(testing::kWhisk, testing::kHandMixer),
                         testing::MixingToolName);

TEST_F(Batter, AWhiskHeldStillAddsNothing) {
  OpenMixing();
  Mixer::bHandMixer = false;
  Mixer::bMixBowl = true;
  d.app.Frames(1);
  float after = ctl->mixingTime;
  EXPECT_GT(after, 0);
  d.app.Run(1.0f);
  EXPECT_EQ(ctl->mixingTime, after);
}

TEST_F(Batter, TheLockedHandMixerAsksForAVideoOnlyDuringMixing) {
  ASSERT_NO_FATAL_FAILURE(OpenBatter("SpringRollsMixIngredients"));
  ctl->LockedItemClick();
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 0);
  ctl->NextPhase("Salt");
  d.app.Run(2.5f);
  auto* hand = gb::SceneObject::Find("Canvas/MixerHolder/HandMixer");
  ASSERT_TRUE(hand);
  EXPECT_FALSE(hand->GetComponent<Mixer>()->enabled());
  ASSERT_NO_FATAL_FAILURE(UnlockHandMixerWithVideo(1));
  EXPECT_FALSE(Active("Canvas/MixerHolder/HandMixer/Lock"));
}

TEST_F(Batter, AnUnlockedHandMixerHasNoLockFromTheStart) {
  GameData::unlockedItems[1] = 1;
  ASSERT_NO_FATAL_FAILURE(OpenBatter("SpringRollsMixIngredients"));
  ctl->NextPhase("Salt");
  d.app.Run(2.5f);
  ASSERT_TRUE(gb::SceneObject::Find("Canvas/MixerHolder/HandMixer"));
  ExpectHandMixerFree();
  EXPECT_FALSE(Active("Canvas/MixerHolder/HandMixer/Lock"));
  ASSERT_TRUE(d.TapOn("Canvas/MixerHolder/HandMixer"));
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 0);
}

// The spatula's turning rule: finger angles (as `FingerAngle` gives them) after a drag begins at
// `begin` with the spatula resting at `rest`.
struct Turn {
  const char* name;
  float rest;
  float begin;
  std::vector<float> finger;
  float rotation;  // the spatula's angle after the moves
  int krugBr;
  int spatulaNextPhases;  // "NextPhase" "Spatula" sent
};

struct SpatulaRule : ::testing::TestWithParam<Turn> {
  DishTestApp d;
  Spatula* sp = nullptr;
  std::vector<gb::Image*> wrappers;
  gb::Image* dough = nullptr;

  void SetUp() override {
    d.Open("SpringRollsBakeWrapper", 2.5f);
    gb::SceneObject* o = gb::SceneObject::Create("TestSpatula");
    o->transform().SetRotation(gb::Quaternion::Euler(0, 0, GetParam().rest));
    sp = o->AddComponent<Spatula>();
    for (int k = 0; k < 3; ++k) {
      auto* w = gb::SceneObject::Create("W" + std::to_string(k), o)->AddComponent<gb::Image>();
      w->gameObject()->SetActive(k == 0);
      w->fillAmount = 0.5f;
      wrappers.push_back(w);
      sp->imgWrappers.push_back(w);
    }
    dough = gb::SceneObject::Create("Dough", o)->AddComponent<gb::Image>();
    sp->imgSpatulaDough = dough;
    sp->Init();
  }
};

TEST_P(SpatulaRule, TurnsClockwiseOnlyAndCountsPassesThroughZero) {
  const Turn& t = GetParam();
  EXPECT_TRUE(wrappers[1]->gameObject()->activeSelf());
  EXPECT_EQ(wrappers[1]->fillAmount, 0);
  sp->BeginAt(t.begin);
  EXPECT_FLOAT_EQ(dough->transform().localScale.x, 1.7f);
  for (float f : t.finger) sp->FollowTo(f);
  EXPECT_NEAR(sp->Rotation(), t.rotation, 1e-3f);
  EXPECT_EQ(sp->krugBr, t.krugBr);
  if (t.krugBr <= 2) EXPECT_NEAR(wrappers[t.krugBr]->fillAmount, 1 - sp->prevAngle / 360, 1e-6f);
  // After a counted circle the first wrapper is full, the batter gone, the pushed batter wider.
  EXPECT_EQ(wrappers[0]->gameObject()->activeSelf(), t.krugBr == 1);
  if (t.krugBr >= 2) {
    EXPECT_EQ(wrappers[1]->fillAmount, 1);
    EXPECT_TRUE(wrappers[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dough->transform().localScale.x, 2.6f);
  }
  if (t.krugBr == 3) EXPECT_EQ(wrappers[2]->fillAmount, 1);
  d.app.Frames(1);
  auto* ctl = gb::FindObjectOfType<SpringRollsBakeWrapper>();
  EXPECT_EQ(ctl->phase, t.spatulaNextPhases ? 2 : 0);
  // Lifting the finger keeps the angle; the next drag goes on from it.
  float kept = sp->Rotation();
  gb::PointerEventData e;
  sp->OnEndDrag(e);
  EXPECT_EQ(sp->offsetAngle, 0);
  EXPECT_NEAR(sp->Rotation(), kept, 1e-4f);
  sp->BeginAt(t.begin + 40);
  sp->FollowTo(t.begin + 40);
  EXPECT_NEAR(sp->Rotation(), kept, 1e-3f);
}

// Rest 355 with the finger begun at 85: a finger angle f asks for f + 270 (wrapped once).
INSTANTIATE_TEST_SUITE_P(
    Table, SpatulaRule,
    ::testing::Values(Turn{"ClockwiseSteps", 355, 85, {75, 65, 20}, 290, 1, 0},
                      Turn{"CounterClockwiseIsNotFollowed", 355, 85, {80, 84, 90, 120}, 350, 1, 0},
                      Turn{"AJumpOf90IsNotFollowed", 355, 85, {-5}, 355, 1, 0},
                      Turn{"AJumpJustUnder90IsFollowed", 355, 85, {-4}, 266, 1, 0},
                      Turn{"TheZeroCrossingFromBelow20CountsACircle", 10, 100, {95, 85}, 355, 2, 0},
                      Turn{"AboveTwentyTheCrossingIsAJump", 25, 115, {85}, 25, 1, 0},
                      Turn{"ARestingAngleOfZeroCountsAtTheFirstMove", 0, 90, {89}, 359, 2, 0},
                      Turn{"TheSecondPassEndsTheSpreading",
                           0,
                           90,
                           {89, 10, -70, -150, -230, 91, 85, 60},
                           355,
                           3,
                           1}),
    [](const auto& info) { return std::string(info.param.name); });

// The filling picked, the sauce poured, then the roll: three taps, each refused while its step
// plays, and a drag; a fourth tap without a drag changes nothing.
TEST(Rolling, ThreeTapsAndADragRollTheSpringRoll) {
  DishTestApp d;
  d.Open("MakeSpringRolls", 0.5f);
  auto* ctl = gb::FindObjectOfType<MakeSpringRollsScene>();
  ASSERT_EQ(ctl->phase, 1);
  ctl->NextPhase("F1");  // a bottle before its step: ignored
  ctl->ScrollMenuButtonClicked(1);
  ctl->ScrollMenuButtonClicked(2);  // during the glide: ignored
  d.app.Run(2.1f);
  ASSERT_EQ(ctl->phase, 3);
  EXPECT_EQ(ctl->imgMeat->sprite, ctl->smgMeat->MenuGroupSpritesActive[1]);
  EXPECT_EQ(ctl->imgMeat2->sprite, ctl->imgMeat->sprite);
  EXPECT_LT(
      gb::Vector3::Distance(ctl->imgMeat2->transform().position(), ctl->Meat2EndPos->position()),
      1e-4f);
  ctl->ScrollMenuButtonClicked(4);
  d.app.Run(1.6f);
  ctl->ScrollMenuButtonClicked(4);  // the same vegetable twice
  d.app.Run(2.1f);
  ASSERT_EQ(ctl->phase, 7);
  EXPECT_EQ(ctl->imgVegetables2->sprite, ctl->smgVegetables->MenuGroupSpritesActive[4]);
  EXPECT_EQ(ctl->imgVegetables1->sprite, ctl->imgVegetables2->sprite);
  ctl->NextPhase("F3");
  EXPECT_EQ(ctl->phase, 8);
  d.app.Run(5.1f);
  ASSERT_EQ(ctl->phase, 9);
  EXPECT_EQ(ctl->imgSauce->color, ctl->SpringRollsFlavorColors->colors[2]);
  EXPECT_EQ(ctl->imgSauce->transform().localScale.x, 1);

  const std::vector<std::pair<float, int>> taps = {
      // (wait before the tap, phase after it)
      {0, 10}, {0.5f, 10}, {0.6f, 11}, {1.0f, 11}, {0.6f, 12}, {2.0f, 12}, {0.6f, 12}, {0.5f, 12}};
  for (auto [wait, expected] : taps) {
    d.app.Run(wait);
    ASSERT_TRUE(d.TapOn("SpringRoll"));
    EXPECT_EQ(ctl->phase, expected) << "after a tap " << wait << " s later";
  }
  ASSERT_TRUE(d.Drag("SpringRoll", "Board", 10, 1));
  EXPECT_EQ(ctl->phase, 13);
  d.app.Run(1.1f);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
}

TEST(FryingOutcome, TheProgressAtSwitchOffDecides) {
  const std::vector<std::pair<float, FryingOutcome>> table = {
      {0.0f, FryingOutcome::Undercooked}, {0.29f, FryingOutcome::Undercooked},
      {0.3f, FryingOutcome::Fried},  // the single-precision 0.3 is a hair above 0.3
      {0.5f, FryingOutcome::Fried},       {0.74f, FryingOutcome::Fried},
      {0.75f, FryingOutcome::Burned},     {1.0f, FryingOutcome::Burned}};
  for (auto [p, outcome] : table) EXPECT_EQ(FryingOutcomeOf(p), outcome) << "p = " << p;
}

// The fryer from the plug to the switch-on, and on through `fried` seconds of frying.
struct Frying : ::testing::Test {
  DishTestApp d;
  FrySpringRollsScene* ctl = nullptr;
  void SwitchOn() {
    d.Open("FrySpringRolls", 1.2f);
    ctl = gb::FindObjectOfType<FrySpringRollsScene>();
    ASSERT_TRUE(d.TapOn("Cable"));
    d.app.Run(0.8f);
    ASSERT_TRUE(d.TapOn("ButtonFryer"));
  }
  void Fry(float fried) {
    ASSERT_NO_FATAL_FAILURE(SwitchOn());
    d.app.Run(8.1f);
    ASSERT_TRUE(ctl->bFrying);
    d.app.Run(fried);
  }
  void HomeYes() {
    ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
    d.app.Run(0.6f);
    ASSERT_TRUE(d.TapOn("ButtonYes"));
  }
};

TEST_F(Frying, ThePauseHoldsTheHeatTheProgressAndTheSteps) {
  ASSERT_NO_FATAL_FAILURE(SwitchOn());
  d.app.Run(2.0f);
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::FakeLoading);
  float h = ctl->normalisedHeatingTime;
  d.app.Run(10.0f);
  EXPECT_EQ(ctl->normalisedHeatingTime, h);
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::FakeLoading);
  d.app.Run(3.1f + 3.0f);
  ASSERT_TRUE(ctl->bFrying);
  // Paused while frying: the pause pop-up opens, nothing advances until its Continue.
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI);
  d.app.Frames(1);
  EXPECT_TRUE(GlobalVariables_wok::bPauseUI.get());
  float p = ctl->normalisedFryingTime;
  d.app.Run(5.0f);
  EXPECT_EQ(ctl->normalisedFryingTime, p);
  ctl->ButtonUnpauseGameClicked();
  d.app.Run(1.1f);
  EXPECT_GT(ctl->normalisedFryingTime, p);
}

TEST_F(Frying, FriedRollsAreReBasedAndSettleInThreePlaces) {
  ASSERT_NO_FATAL_FAILURE(Fry(4.0f));
  RawSpringRoll* first = gb::SceneObject::Find("SpringRoll1")->GetComponent<RawSpringRoll>();
  const gb::Vector3 firstHome = first->StartPosition;  // taken as the scene started
  ASSERT_TRUE(d.TapOn("ButtonFryer"));
  d.app.Run(2.2f);
  EXPECT_TRUE(RawSpringRoll::bEnabled.get());
  EXPECT_FALSE(RawDoughCut::bEnabled.get());  // the dough pieces' switch is apart
  std::vector<RawSpringRoll*> rolls;
  for (int k = 1; k <= 3; ++k)
    rolls.push_back(
        gb::SceneObject::Find("SpringRoll" + std::to_string(k))->GetComponent<RawSpringRoll>());
  for (RawSpringRoll* r : rolls) {
    EXPECT_EQ(r->StartPosition, r->transform().position());
    EXPECT_EQ(r->EndScale, gb::Vector3::one());
    EXPECT_EQ(r->DragScale, r->StartScale);
  }
  EXPECT_GT(gb::Vector3::Distance(first->StartPosition, firstHome), 0.05f);
  d.app.Run(2.6f);
  // Let go out of the plate's reach, a roll flies back to where it was when frying succeeded.
  ASSERT_TRUE(d.Drag("SpringRoll1", "Fryer", 24, 18));
  d.app.Run(1.5f);
  EXPECT_LT(gb::Vector3::Distance(first->transform().position(), first->StartPosition), 1e-3f);
  EXPECT_EQ(ctl->springRollsColectedCount, 0);
  const char* places[] = {"SpringRollPlace3", "SpringRollPlace2", "SpringRollPlace1"};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(d.Drag("SpringRoll" + std::to_string(k + 1), places[k], 24, 18));
    d.app.Run(0.5f);
  }
  std::set<gb::Transform*> settled;
  for (RawSpringRoll* r : rolls) {
    settled.insert(r->transform().parent());
    EXPECT_EQ(r->transform().localScale, gb::Vector3::one());
  }
  EXPECT_EQ(settled.size(), 3u);
  EXPECT_EQ(ctl->springRollsColectedCount, 3);
}

// Home -> Yes while the oil heats or the rolls fry stops the fryer's looping sounds.
TEST_F(Frying, HomeYesStopsTheFryingSounds) {
  ASSERT_NO_FATAL_FAILURE(Fry(1.0f));
  ASSERT_NO_FATAL_FAILURE(HomeYes());
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
  EXPECT_EQ(d.Count("stop FryingSound2"), 1);
}

TEST_F(Frying, HomeYesWhileTheOilHeatsStopsItsSound) {
  ASSERT_NO_FATAL_FAILURE(SwitchOn());
  d.app.Run(2.0f);
  ASSERT_EQ(d.Count("play FryingSound"), 1);
  ASSERT_EQ(d.Count("play FryingSound2"), 0);
  ASSERT_NO_FATAL_FAILURE(HomeYes());
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
}

}  // namespace
}  // namespace wok

/*
 * Drives the oven scene through simulated taps and simulated time, and checks what the player sees
 * as well as what lands in the manager's pizza record. Most tests share the Oven fixture, which
 * enters the game with a heart-shaped pizza, opens the scene and waits until its opening effects
 * are over. Timed checks sample just before and just after an expected moment, so they depend on
 * the 1.3 s tick of the bake and on the delays of the hint and the blink. The manager survives
 * scene loads, so tests that load repeatedly reset the fields they rely on.
 */
#include "pizza/steps/baking_seasoning_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/topping_size.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/baking_tutorial.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

// Each side is judged alone. In these cases sides up to 16 are tripled, sides from 17 to 32 are
// doubled and longer ones take the piece's own size: 16 x 17 becomes 48 x 34, and 20 x 40 on a 50
// x 70 piece becomes 40 x 70.
TEST(ToppingSize, SmallSidesGrowAndALongSideKeepsThePicturesOwnSize) {
  struct Case {
    Vector2 sprite, own, size;
  };
  const Case cases[] = {
      {{24, 24}, {50, 50}, {48, 48}}, {{12, 10}, {50, 50}, {36, 30}},
      {{10, 12}, {50, 50}, {30, 36}}, {{16, 17}, {50, 50}, {48, 34}},
      {{32, 33}, {50, 50}, {64, 50}},  // one side over 32: that side keeps its own size
      {{20, 40}, {50, 70}, {40, 70}}, {{64, 64}, {50, 50}, {50, 50}},
  };
  for (const Case& c : cases) {
    const Vector2 size = ToppingPictureSize(c.sprite, c.own);
    EXPECT_EQ(size, c.size) << c.sprite.x << " x " << c.sprite.y;
  }
}

struct Oven : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override {
    world.Enter();
    world.HeartPizza(5);
  }
  void Open() {
    world.Load("BakeAndSeasonings");
    // The wait is also needed for tapping: the hint hides the clock while it plays, so an earlier
    // tap on it would fail.
    world.app.Run(3.2f);  // the overlay and the first visit's oven hint are over
  }
  Baking_Seasoning_SceneController* oven() {
    return world.controller<Baking_Seasoning_SceneController>();
  }
  void Clock(int presses) {
    // A failed ASSERT leaves only this helper, not the calling test, which is why callers check
    // timerSet or the text afterwards where the count matters.
    for (int i = 0; i < presses; ++i) ASSERT_TRUE(world.Tap("clock"));
  }
  std::string ClockText() { return world.On<Text>("clockText")->text; }
  BakedOption Baked() { return world.manager()->pizza.bakedOption; }
};

TEST_F(Oven, TheClockStepsAloneDecideTheBake) {
  struct Case {
    int presses;
    const char* text;
    float stage1, stage2, end;  // seconds after the start (stage2 0: none)
    BakedOption result;
  };
  // Times are ticks times 1.3 s: 6 give 7.8, 8 give 10.4, 9 give 11.7 and 10 give 13.0. Eight
  // presses show that ticks past the sixth lengthen the bake without changing its result.
  const Case cases[] = {{6, "小火", 7.8f, 0, 7.8f, BakedOption::小火},
                        {8, "小火", 7.8f, 0, 10.4f, BakedOption::小火},
                        {10, "大火", 7.8f, 11.7f, 13.0f, BakedOption::大火}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    // Loading the scene does not reset the bake result, so without this line a later case would
    // begin with the result of the one before.
    world.manager()->pizza.bakedOption = BakedOption{0};
    Open();
    Clock(c.presses);
    EXPECT_EQ(oven()->timerSet, c.presses);
    EXPECT_EQ(ClockText(), c.text);
    ASSERT_TRUE(world.Tap("startTimeBtn"));
    EXPECT_TRUE(oven()->timeStarted);
    EXPECT_FALSE(world.Shown("Canvas/panelBaking/lamp"));
    EXPECT_TRUE(world.On<AudioSource>("clock")->enabled());  // ticking
    // t holds the seconds since the start. The tap has already used two frames, and leaving them
    // out would push the samples late and eat into the 0.05 s margin.
    float t = 2 * world.app.dt;                              // the two frames of the tap
    world.app.Run(c.stage1 - 0.05f - t);
    EXPECT_EQ(Baked(), BakedOption{0});
    world.app.Run(0.1f);
    EXPECT_EQ(Baked(), BakedOption::小火);
    t = c.stage1 + 0.05f;
    if (c.stage2 > 0) {
      world.app.Run(c.stage2 - 0.05f - t);
      EXPECT_EQ(Baked(), BakedOption::小火);
      world.app.Run(0.1f);
      EXPECT_EQ(Baked(), BakedOption::大火);
      t = c.stage2 + 0.05f;
    }
    // Skipped for 6 presses, where the end coincides with the first stage: t is already 7.85 and
    // the end was 7.8.
    if (c.end > t) {
      world.app.Run(c.end - 0.05f - t);
      EXPECT_FALSE(world.Shown("Canvas/panelBaking/forwardBtnBakePanel")) << "before the end";
      world.app.Run(0.1f);
    }
    EXPECT_TRUE(world.Shown("Canvas/panelBaking/forwardBtnBakePanel"));
    EXPECT_TRUE(world.Shown("Canvas/panelBaking/lamp"));
    EXPECT_TRUE(world.On<AudioSource>("DownSide")->isPlaying());  // the bell
    EXPECT_FALSE(world.On<AudioSource>("clock")->enabled());
    EXPECT_EQ(Baked(), c.result);
    // One bake per visit.
    world.Tap("startTimeBtn");
    // Eight seconds would take a second bake past its first stage at 7.8 s. In the 10-press case
    // that would turn 大火 back into 小火 and be noticed.
    world.app.Run(8);
    EXPECT_EQ(Baked(), c.result);
  }
}

// Covers both sides of the start limit: after the wrap to 0 and again at 5 the start button does
// nothing, and at 6 it works.
TEST_F(Oven, TwelveClockStepsWrapToNoTime) {
  Open();
  Clock(12);
  EXPECT_EQ(oven()->timerSet, 0);
  EXPECT_EQ(oven()->angle, 0);
  EXPECT_EQ(ClockText(), "时间不足");
  world.Tap("startTimeBtn");
  EXPECT_FALSE(oven()->timeStarted);
  Clock(5);
  world.Tap("startTimeBtn");
  EXPECT_FALSE(oven()->timeStarted);
  Clock(1);
  world.Tap("startTimeBtn");
  EXPECT_TRUE(oven()->timeStarted);
}

TEST_F(Oven, TheDialGoesRoundItsFivePositions) {
  Open();
  Transform& dial = SceneObject::Find("temperatureBtn")->transform();
  struct Step {
    int temperature;
    float angle;
  };
  for (Step s : {Step{100, -60}, Step{150, -120}, Step{200, -180}, Step{250, -240}, Step{50, 0}}) {
    ASSERT_TRUE(world.Tap("temperatureBtn"));
    // DeltaAngle compares modulo a full turn, so a dial reporting 300 degrees still matches -60.
    // The last step is the larger 120 degree turn that closes the circle.
    EXPECT_EQ(oven()->temperature, s.temperature);
    EXPECT_NEAR(Mathf::DeltaAngle(dial.localEulerAngles().z, s.angle), 0, 0.01f) << s.temperature;
  }
}

TEST_F(Oven, ThePizzaIsLaidOutWithTheSizeRuleAndEggsBakeWithIt) {
  // A piece of `name` whose picture is w x h texels.
  auto piece = [](auto item, const char* name, int w, int h) {
    item.name = name;
    item.OnPizzaSprite = PlaceholderArt::SolidSprite(w, h, Color::red());
    return item;
  };
  Pizza& p = world.manager()->pizza;
  // The pictures are chosen to hit different branches of the size rule: one long side, two short
  // sides, two long sides, and an egg with its larger scale.
  p.toppings = {piece(Topping{}, "Salami", 20, 40), piece(Topping{}, "Olive", 10, 12),
                piece(Topping{}, "Tuna", 64, 64), piece(Topping{}, "egg", 24, 24)};
  p.cheeses = {piece(Cheese{}, "Mozzarella", 20, 12)};
  Open();
  SceneObject* layer = SceneObject::Find("心形/Mask/Sauce");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(oven()->pizza.get(), layer);
  // The shape, its mask and the painted picture, in the dough's colour.
  EXPECT_EQ(SceneObject::Find("心形")->GetComponent<Image>()->sprite, world.manager()->ShapeMask);
  EXPECT_EQ(layer->GetComponent<RawImage>()->texture, world.manager()->textura);
  EXPECT_EQ(layer->GetComponent<RawImage>()->color, DoughsAsset()->testa[0].color);
  // Four toppings and one cheese. Five children, not ten, show that only the second of Start's two
  // layouts landed on this layer.
  ASSERT_EQ(layer->childCount(), 5);
  struct Piece {
    Vector2 size;
    float scale;
  };
  const Vector2 own{50, 50};  // the piece template's size
  // In child order, toppings before the cheese. Salami's width 20 doubles to 40 while its height
  // 40 is too long and stays at the template's. The 20 x 12 cheese would become 40 x 36 under the
  // rule, but cheeses do not go through it.
  const Piece pieces[] = {
      {{40, own.y}, 1.4f}, {{30, 36}, 1.4f}, {own, 1.4f}, {{48, 48}, 3}, {own, 1.4f}};
  for (int i = 0; i < 5; ++i) {
    SceneObject* piece = layer->GetChild(i);
    EXPECT_EQ(piece->GetComponent<RectTransform>()->rect().size(), pieces[i].size) << i;
    EXPECT_EQ(piece->transform().localScale.x, pieces[i].scale) << i;
  }
  // The first layout went on the editor's picture, the second on the shape's.
  ASSERT_EQ(oven()->eggsForBaking.size(), 2u);
  EXPECT_EQ(oven()->eggsForBaking[1].get(), layer->GetChild(3));
  Clock(6);
  world.Tap("startTimeBtn");
  // Just past the first stage at 7.8 s, when the egg pictures are swapped.
  world.app.Run(8);
  EXPECT_EQ(layer->GetChild(3)->GetComponent<Image>()->sprite, oven()->bakedEggSprite);
}

TEST_F(Oven, AnUnpaintedPizzaShowsTheBakedCrustAndAPaintedOneKeepsItsSauce) {
  struct Case {
    bool painted;
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.painted);
    world.manager()->pizza.putSauceOnPizza = c.painted;
    Open();
    auto* layer = SceneObject::Find("心形/Mask/Sauce")->GetComponent<RawImage>();
    // Nine steps are the fewest that reach the second stage. The samples at about 8 s and 12 s
    // fall just after the stages at 7.8 s and 11.7 s.
    Clock(9);
    world.Tap("startTimeBtn");
    world.app.Run(8);
    EXPECT_EQ(layer->color, oven()->afterBake);
    // Compares texture identity: a painted pizza must still show the manager's own texture, an
    // unpainted one must not.
    EXPECT_EQ(layer->texture == world.manager()->textura, c.painted);
    world.app.Run(4);
    EXPECT_EQ(layer->color, oven()->MoreBaked);
    EXPECT_EQ(layer->texture == world.manager()->textura, c.painted);
    if (!c.painted) {
      // The crust of the baked heart, as a texture of its own.
      auto* texture = dynamic_cast<Texture2D*>(layer->texture.get());
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(texture->width(), 256);
    }
  }
}

TEST_F(Oven, SeasoningsGoOnWhereThePizzaIsTappedUpToTwentyOfAName) {
  Open();
  Clock(6);
  world.Tap("startTimeBtn");
  // The forward button appears only when the bake ends, at 7.8 s for six steps.
  world.app.Run(8);
  ASSERT_TRUE(world.Tap("forwardBtnBakePanel"));
  ASSERT_TRUE(world.Shown("Canvas/panelSeasoning"));
  const Vector2 onPizza = testing::PizzaWorld::CanvasPoint({0, 260});
  world.app.gestures().Tap(onPizza);
  EXPECT_TRUE(world.manager()->pizza.seasoning.empty());  // none chosen yet
  ASSERT_TRUE(world.Tap("SeasoningContent/Seasoning0"));
  EXPECT_EQ(oven()->currentSeasoning.name, "Oregano");
  // One tap more than the cap; the last must add nothing to the record.
  for (int i = 0; i < 21; ++i) world.app.gestures().Tap(onPizza);
  EXPECT_EQ(world.manager()->pizza.seasoning.size(), 20u);
  EXPECT_TRUE(world.On<CheeseTutorial>("seassoningTutorial")->stopTutorial);
  // Another name still goes on; a tap beside the pizza places nothing.
  ASSERT_TRUE(world.Tap("SeasoningContent/Seasoning1"));
  world.app.gestures().Tap(onPizza);
  world.app.gestures().Tap(testing::PizzaWorld::CanvasPoint({0, -100}));
  // Twenty of the first name plus one of the second: the cap counts per name, and the tap beside
  // the pizza added nothing.
  EXPECT_EQ(world.manager()->pizza.seasoning.size(), 21u);
  EXPECT_EQ(world.manager()->pizza.seasoning.back().name, "Chili");
  // The seasoning panel's Back reloads the oven, with no seasoning on the pizza.
  ASSERT_TRUE(world.Tap("panelSeasoning/BackButton"));
  world.app.Frames(1);
  EXPECT_TRUE(world.manager()->pizza.seasoning.empty());
  EXPECT_EQ(oven()->timerSet, 0);
}

TEST_F(Oven, ALockedSeasoningAsksForTheVideoAndTheRewardOpensIt) {
  PlayerPrefs::SetInt("videoAppear", 1);
  // Set before the scene opens, because ChangeToSeasonsPanel copies the lock state onto the badges
  // when it fills the buttons.
  SeasoningsAsset()->seasonings[1]->video_locked = true;
  Open();
  // Called directly to skip the bake, which plays no part in this test.
  oven()->ChangeToSeasonsPanel();
  world.app.Frames(1);
  ASSERT_TRUE(world.Shown("Canvas/panelSeasoning/SeasoningContent/Seasoning1/Lock"));
  ASSERT_TRUE(world.Tap("SeasoningContent/Seasoning1"));
  EXPECT_EQ(oven()->currentSeasoning.name, "");  // nothing chosen
  EXPECT_EQ(world.HostCalls("show_Inter_Video_Ad", 32), 1);
  EXPECT_EQ(world.manager()->type, UnlockType::seasoning);
  // Plays the host's reply to the video request. The unlock has to reach the catalogue entry, the
  // saved preference and the badge on screen.
  world.app.host().Answer("GetVideoCallback", "true");
  world.app.Frames(1);
  EXPECT_FALSE(SeasoningsAsset()->seasonings[1]->video_locked);
  EXPECT_EQ(PlayerPrefs::GetString("seasoningsUnlocked"), "#Chili");
  EXPECT_FALSE(world.Shown("Canvas/panelSeasoning/SeasoningContent/Seasoning1/Lock"));
}

TEST_F(Oven, TheOvenHintPlaysOnceASecondAfterTheFirstVisitStarts) {
  // Loads the scene directly, since Open would wait until the hint is already over.
  world.Load("BakeAndSeasonings");
  auto* hint = world.On<BakingTutorial>("bakingTutorial");
  world.app.Run(0.95f);
  EXPECT_FALSE(hint->tutorialPlaying);
  world.app.Run(0.1f);
  EXPECT_TRUE(hint->tutorialPlaying);
  EXPECT_FALSE(world.Shown("Canvas/panelBaking/clock"));
  // The heater selector moves but does not blink while the hint plays.
  oven()->Heaters();
  EXPECT_EQ(oven()->indexOfPoss, 1);
  // A blink would have lit the glow at 0.5 s, so darkness at 0.6 s shows that none was started.
  world.app.Run(0.6f);
  EXPECT_FALSE(oven()->heatersImages[1]->enabled());
  world.app.Run(1.5f);
  EXPECT_FALSE(hint->tutorialPlaying);
  EXPECT_TRUE(world.Shown("Canvas/panelBaking/clock"));
  // Now it blinks: on at 0.5 s, off at 1.0 s.
  oven()->Heaters();
  world.app.Run(0.55f);
  EXPECT_TRUE(oven()->heatersImages[2]->enabled());
  world.app.Run(0.5f);
  EXPECT_FALSE(oven()->heatersImages[2]->enabled());
  // A second visit of the entry shows no hint.
  world.Load("BakeAndSeasonings");
  // Three seconds is well past the one-second mark at which the first visit's hint began. Start
  // cleared the manager's flag on that visit, so this one must stay quiet.
  world.app.Run(3);
  EXPECT_EQ(world.app.LogCount("HideElements"), 0);
  EXPECT_FALSE(world.On<BakingTutorial>("bakingTutorial")->alreadyPlayed);
}

TEST_F(Oven, OnlyArrivingForwardUncoversTheScene) {
  struct Case {
    int indexOfScene;
    bool uncovers;
  };
  for (Case c : {Case{5, true}, Case{7, false}, Case{6, false}}) {
    // Start compares this value with the scene's index 6 and then overwrites it, so it must be set
    // again before each load. Only 5 is lower; 7 stands for coming back and 6 for a reload.
    world.manager()->indexOfScene = c.indexOfScene;
    world.Load("BakeAndSeasonings");
    auto* overlay = world.On<Animator>("TransitionScreenHolder/AnimationHolder");
    EXPECT_EQ(overlay->GetCurrentAnimatorStateInfo(0).IsName("TransitionHide"), c.uncovers)
        << c.indexOfScene;
    EXPECT_EQ(world.manager()->indexOfScene, 6);
  }
}

}  // namespace
}  // namespace pizza

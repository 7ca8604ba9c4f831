// The knife game's play in "Game2": stages and their logs, the rim layouts, throws, sticking,
// bursts, banners, apples and the strike that ends a run.
#include "arcade/knife/circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arcade/knife/apple.h"
#include "arcade/knife/data/knife_logs.h"
#include "arcade/knife/knife_counter.h"
#include "arcade/testing/knife_scene.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;
using KnifeRun = arcade::testing::KnifePlayScene;

std::string SpriteName(Circle* c) {
  auto* r = c->gameObject()->GetComponent<SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : "";
}

int Count(SceneObject* parent, const char* tag) {
  int n = 0;
  for (SceneObject* child : parent->children()) n += child->CompareTag(tag);
  return n;
}

TEST_F(KnifeRun, EachStageTakesItsLogEveryFifthABossAndTheNormalLogsAlternateTheirLook) {
  // Stage -> template name (or a boss), and the look of a normal log.
  struct Case {
    int stage;
    const char* log;
    const char* look;
  };
  const Case cases[] = {
      {1, "Log1", "Wood"},       {4, "Log4", "Wood"},       {6, "Log6", "BlueWood"},
      {9, "Log9", "BlueWood"},   {11, "Log11", "Wood"},     {14, "Log14", "Wood"},
      {16, "Log16", "BlueWood"}, {19, "Log19", "BlueWood"}, {49, "Log49", "BlueWood"},
      {5, "Boss", ""},           {10, "Boss", ""}};
  for (const Case& c : cases) {
    Game2Manager::SetStage(c.stage);
    play()->spawnCircle();
    app.Frames(1);
    const std::string name = log()->gameObject()->name();
    EXPECT_EQ(name.rfind(c.log, 0), 0u) << c.stage << " " << name;
    if (*c.look) {
      EXPECT_EQ(SpriteName(log()), c.look) << c.stage;
    } else {
      EXPECT_TRUE(log()->isBoss);
      EXPECT_EQ(play()->currentBossName.rfind("首领 : ", 0), 0u);
      EXPECT_EQ(play()->lblStage->text, play()->currentBossName);
      EXPECT_EQ(SpriteName(log()).rfind("Boss", 0), 0u) << "a boss keeps its own look";
    }
    log()->destroyMeAndAllKnives();
  }
  // From stage 51 on a random log from the twelfth to the second-last.
  std::set<std::string> drawn;
  for (int stage = 51; stage < 51 + 1000; ++stage) {
    if (stage % 5 == 0) continue;
    Game2Manager::SetStage(stage);
    play()->spawnCircle();
    drawn.insert(log()->gameObject()->name());
    log()->destroyMeAndAllKnives();
    app.Frames(1);
  }
  EXPECT_EQ(drawn.size(), 38u);
  EXPECT_TRUE(drawn.count("Log12(Clone)"));
  EXPECT_TRUE(drawn.count("Log49(Clone)"));
  EXPECT_FALSE(drawn.count("Log11(Clone)"));
  EXPECT_FALSE(drawn.count("Log50(Clone)"));
}

TEST_F(KnifeRun, TheLogGrowsToHalfTheViewAndTheFirstTurnIsTheSecondStep) {
  Circle* first = log();
  // It scales in from 0.2 over 0.3 s.
  EXPECT_GE(first->transform().localScale.x, 0.2f);
  EXPECT_LT(first->transform().localScale.x, 1);
  app.Frames(20);
  // 2 units of sprite, half of the 5.625 wide view.
  EXPECT_NEAR(first->transform().localScale.x, Game2Manager::ScreenWidth() * 0.5f / 2, 1e-4f);
  EXPECT_NEAR(Game2Manager::ScreenWidth(), 10.0f * 1080 / 1920, 1e-4f);
  // Stage 1 turns 120 degrees in 4 s, again and again.
  const float z = first->transform().localEulerAngles().z;
  app.Run(2);
  EXPECT_NEAR(first->transform().localEulerAngles().z - z, 60, 0.01f);
  EXPECT_EQ(first->currentRoationIndex, 0);
  EXPECT_EQ(first->totalKnife, 5);
  EXPECT_TRUE(app.Logged("Current Level0"));
  // A log with three steps begins with step 1 and ends its cycle with step 0.
  std::vector<int> order;
  Circle* boss = nullptr;
  Game2Manager::SetStage(5);
  play()->spawnCircle();
  boss = log();
  app.Frames(1);
  order.push_back(boss->currentRoationIndex);
  for (int i = 0; i < 600 && order.size() < 4; ++i) {
    app.Frames(1);
    if (boss->currentRoationIndex != order.back()) order.push_back(boss->currentRoationIndex);
  }
  const int steps = static_cast<int>(boss->RandomRotation.size());
  ASSERT_GE(steps, 3);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[steps - 1], 0);
}

TEST_F(KnifeRun, RimPlacementPutsApplesOutsideTheRimAndKnivesTipInward) {
  Circle* c = log();
  Transform* obj = &SceneObject::Create("Probe", c->gameObject())->transform();
  struct Case {
    float angle, gap, offset;
    Vector3 at;
    float z;
  };
  // Radius 1 of the collider plus the gap, at (sin(a + 90), cos(a + 90)).
  const Case cases[] = {{0, 0.28f, -90, {1.28f, 0, 0}, -90},
                        {90, 0.12f, 90, {0, -1.12f, 0}, 0},
                        {180, 0.12f, 90, {-1.12f, 0, 0}, -90},
                        {270, 0.28f, -90, {0, 1.28f, 0}, -360}};
  for (const Case& k : cases) {
    c->setPosInCircle(&c->transform(), obj, k.angle, k.gap, k.offset);
    EXPECT_NEAR(obj->localPosition.x, k.at.x, 1e-4f) << k.angle;
    EXPECT_NEAR(obj->localPosition.y, k.at.y, 1e-4f) << k.angle;
    const float z = obj->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(z - k.z + 720, 360.0f), 0, 1e-2f) << k.angle << " " << z;
  }
}

TEST_F(KnifeRun, LayoutsPlaceTheirKnivesAlwaysAndTheirApplesByChance) {
  // Stage 1's layout: apples with chance 0 never show, and no knives.
  EXPECT_EQ(Count(log()->gameObject(), "Apple"), 0);
  EXPECT_EQ(Count(log()->gameObject(), "Knife"), 0);
  // Stage 2: apples with chance 1 at the bottom and the top.
  Game2Manager::SetStage(2);
  play()->spawnCircle();
  app.Frames(1);
  Circle* second = log();
  ASSERT_EQ(Count(second->gameObject(), "Apple"), 2);
  // Stage 6: each layout places one knife: the default knife, thrown and stuck, colliders on,
  // at 0.65, not counted among the thrown knives.
  Game2Manager::SetStage(6);
  play()->spawnCircle();
  app.Frames(1);
  Circle* sixth = log();
  ASSERT_EQ(Count(sixth->gameObject(), "Knife"), 1);
  for (SceneObject* child : sixth->gameObject()->children()) {
    if (!child->CompareTag("Knife")) continue;
    auto* knife = child->GetComponent<Knife_hop>();
    EXPECT_TRUE(knife->isFire);
    EXPECT_TRUE(knife->isHitted);
    EXPECT_NEAR(child->transform().localScale.x, 0.65f, 1e-5f);
    for (auto* box : child->GetComponents<BoxCollider2D>()) EXPECT_TRUE(box->enabled());
  }
  EXPECT_EQ(sixth->hitedKnifeCount(), 0);
}

TEST_F(KnifeRun, TheChosenSkinIsThrownAndLayoutsPlaceTheDefaultKnife) {
  auto look = [](Knife_hop* k) { return k->gameObject()->GetComponent<SpriteRenderer>()->sprite; };
  // The shop of the scene has chosen skin 0; a skin is a knife template of its own.
  Knife_hop* skin = Game2Manager::selectedKnifePrefab.get().get();
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(skin, play()->knifePrefab.get());
  EXPECT_EQ(look(play()->currentKnife.get()), look(skin));
  // One tenth of the view high, whatever the picture's size.
  EXPECT_NEAR(
      play()->currentKnife->gameObject()->GetComponent<SpriteRenderer>()->bounds().extents.y * 2, 1,
      1e-3f);
  Game2Manager::SetStage(6);
  play()->spawnCircle();
  app.Frames(1);
  for (SceneObject* child : log()->gameObject()->children())
    if (child->CompareTag("Knife"))
      EXPECT_EQ(look(child->GetComponent<Knife_hop>()), look(play()->knifePrefab.get()));
}

TEST_F(KnifeRun, ThrownKnivesStickTurnWithTheLogAndTheLastBurstsIt) {
  auto* counter = KnifeCounter::intance.get().get();
  ASSERT_EQ(counter->iconList.size(), 5u);
  Circle* first = log();
  app.Run(0.5f);
  for (int i = 1; i <= 5; ++i) {
    Throw();
    // The first throw greys the first icon.
    if (i == 1) {
      EXPECT_EQ(counter->iconList[0]->GetComponent<Image>()->color, counter->deactiveColor);
      EXPECT_EQ(counter->iconList[1]->GetComponent<Image>()->color, counter->activeColor);
    }
    ASSERT_TRUE(FramesUntil([&] { return first->hitedKnifeCount() == i; }, 60)) << i;
    EXPECT_EQ(play()->lblScore->text, std::to_string(i));
    Knife_hop* stuck = first->hitedKnife.back().get();
    EXPECT_EQ(stuck->transform().parent(), &first->transform());
    EXPECT_TRUE(stuck->Body()->isKinematic());
    if (i < 5) app.Run(1);
  }
  // The last knife bursts the log: everything on it falls away, 1.5 s later the next stage.
  app.Frames(3);
  EXPECT_FALSE(first->gameObject()->GetComponent<SpriteRenderer>()->enabled());
  for (auto& knife : first->hitedKnife) EXPECT_FALSE(knife->Body()->isKinematic());
  EXPECT_FALSE(app.Logged("Next Level"));
  app.Run(1.5f);
  EXPECT_TRUE(app.Logged("Next Level"));
  EXPECT_EQ(Game2Manager::Stage(), 2);
  EXPECT_EQ(play()->lblStage->text, "关卡 2");
  app.Run(0.35f);
  ASSERT_NE(log(), nullptr);
  EXPECT_EQ(log()->gameObject()->name(), "Log2(Clone)");
  EXPECT_EQ(counter->iconList.size(), 5u);
  EXPECT_EQ(play()->totalSpawnKnife, 1);
}

TEST_F(KnifeRun, AKnifeThatCutsAnAppleAddsTwoApplesAndStillSticks) {
  GlobalValue::Apple = 10;
  Burst(1);
  app.Run(1.9f);
  ASSERT_EQ(log()->gameObject()->name(), "Log2(Clone)");
  Circle* second = log();
  ASSERT_EQ(Count(second->gameObject(), "Apple"), 2);
  Throw();
  ASSERT_TRUE(FramesUntil([&] { return second->hitedKnifeCount() == 1; }, 60));
  EXPECT_EQ(GlobalValue::Apple(), 12);
  // The cut apple left the log and goes 3 s later.
  EXPECT_EQ(Count(second->gameObject(), "Apple"), 1);
  app.Run(3.1f);
  EXPECT_EQ(SceneObject::FindWithTag("Apple") != nullptr, true);  // the other one, on the log
  EXPECT_EQ(Count(second->gameObject(), "Apple"), 1);
}

TEST_F(KnifeRun, StageFourLeadsToTheBossBannerAndTheBossToTheEndBanner) {
  Burst(4);
  app.Run(1.55f);
  EXPECT_EQ(Game2Manager::Stage(), 5);
  EXPECT_TRUE(Shown(play()->bossFightStart));
  // During the banner the label shows the previous boss text (none since the scene loaded).
  EXPECT_EQ(play()->lblStage->text, "");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(play()->stageIcons[i]->gameObject()));
  EXPECT_EQ(play()->stageIcons[4]->color, play()->stageIconActiveColor);
  app.Run(1.9f);
  EXPECT_TRUE(Shown(play()->bossFightStart));
  app.Run(0.15f);
  EXPECT_FALSE(Shown(play()->bossFightStart));
  ASSERT_TRUE(log()->isBoss);
  EXPECT_EQ(play()->lblStage->text, play()->currentBossName);
  EXPECT_NE(play()->currentBossName, "首领 : ");
  // The boss bursts: the end banner, then stage 6 in the blue look.
  app.Frames(2);
  Burst(5);
  app.Run(1.55f);
  EXPECT_TRUE(Shown(play()->bossFightEnd));
  EXPECT_EQ(Game2Manager::Stage(), 6);
  EXPECT_EQ(play()->lblStage->text, "关卡 6");
  app.Run(2.1f);
  EXPECT_FALSE(Shown(play()->bossFightEnd));
  EXPECT_EQ(log()->gameObject()->name(), "Log6(Clone)");
  app.Frames(1);
  EXPECT_EQ(SpriteName(log()), "BlueWood");
}

TEST_F(KnifeRun, AKnifeOnAKnifeEndsTheRunAndAContinueBringsTheKnifeBack) {
  GlobalValue::VideoAppear = 0;
  PlayerPrefs::SetInt("Coin", 200);
  app.Run(0.5f);
  Throw();
  ASSERT_TRUE(FramesUntil([&] { return log()->hitedKnifeCount() == 1; }, 60));
  app.Frames(1);
  Throw();  // at once: it meets the knife that has just stuck
  ASSERT_TRUE(FramesUntil([&] { return Game2Manager::isGameOver.get(); }, 60));
  EXPECT_TRUE(app.Logged("Game  Over from Knife"));
  EXPECT_EQ(log()->hitedKnifeCount(), 1);
  EXPECT_EQ(play()->lblScore->text, "1");
  // Taps do nothing now; the offer opens half a second after the strike.
  Throw();
  app.Frames(27);
  EXPECT_FALSE(Shown(play()->adsShowView));
  app.Frames(3);
  EXPECT_TRUE(Shown(play()->adsShowView));
  // A continue gives the struck knife back: its icon lights again and, once the struck knife
  // has faded out of the spawn point, a new one slides in.
  app.Tap("continueBtn");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
  EXPECT_EQ(play()->totalSpawnKnife, 1);
  auto* counter = KnifeCounter::intance.get().get();
  EXPECT_EQ(counter->iconList[1]->GetComponent<Image>()->color, counter->activeColor);
  EXPECT_EQ(counter->iconList[0]->GetComponent<Image>()->color, counter->deactiveColor);
  Knife_hop* struck = play()->currentKnife.get();
  app.Run(1.2f);
  EXPECT_EQ(play()->currentKnife.get(), struck);  // still fading out
  ASSERT_TRUE(FramesUntil(
      [&] { return play()->currentKnife && play()->currentKnife.get() != struck; }, 60));
  EXPECT_FALSE(play()->currentKnife->isFire);
  EXPECT_EQ(play()->currentKnife->gameObject()->name(), "Knife2");
  EXPECT_EQ(play()->totalSpawnKnife, 2);
  EXPECT_FALSE(Game2Manager::isGameOver.get());
}

}  // namespace
}  // namespace arcade

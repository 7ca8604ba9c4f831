// The snake game in the real "Game4" scene: the draw tables, the palette, contacts with
// numbered blocks, the relive offer, the game-over screen and the stored skins.
#include "arcade/snake/player_movment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arcade/snake/block_script.h"
#include "arcade/snake/increse_block.h"
#include "arcade/snake/normal_block.h"
#include "arcade/testing/box_game_test.h"
#include "engine/core/trace.h"
#include "engine/prefs/array_prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "launcher/core/global_value.h"

namespace arcade {
namespace {

using namespace gb;
using launcher::GlobalValue;

// Plays the real "Game4" scene through taps, gestures and stepped frames, and checks the
// controller's fields, the texts and the stored preferences. SetUp listens for one-shot sounds
// before it loads the menu and enters the game, so a test begins on the title with its sound log
// already running. Contact tests start a run first and then call LoneBlock, which needs a head to
// measure from and leaves one numbered block of known life ahead. Tests that write preferences
// afterwards have the controller read them again, through _UpdateCoin or another Enter.
struct SnakeRun : arcade::testing::BoxGameTest {
  SnakeRun() : BoxGameTest("Game4", 24) {}
  std::vector<std::string> sounds;
  void SetUp() override {
    app.Start();
    // The trace event's value carries the clip name, which Heard later counts. The callback holds
    // this fixture, so the log keeps growing over a second Enter within the same test.
    app.engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio && e.name == "one-shot") sounds.push_back(e.value);
    });
    SceneManager::LoadScene("MainMenu");
    app.Frames(2);
    Enter();
  }
  // Looked up anew on each call instead of being cached, because a test may call Enter again and
  // must then see the controller of that visit.
  PlayerMovment* snake() { return PlayerMovment::Find(); }
  int Heard(const std::string& clip) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
  }
  static std::string TextOf(const Ref<Text>& t) { return t ? t->text : "<none>"; }
  static std::string MeshText(SceneObject* o) { return o->GetComponent<TextMesh>()->text; }
  // The track moved out of the way, and one numbered block of life `life` on the head's lane
  // `ahead` units in front of it.
  NormalBlock* LoneBlock(int life, float ahead = 2) {
    // The rows keep their spacing of 4 but go to z 1000 to 1044, far beyond what a short run
    // covers, so their blocks can't touch the snake or add to its score.
    for (int r = 0; r < 12; ++r)
      SceneObject::Find("Row" + std::to_string(r))
          ->transform()
          .SetPosition(Vector3(0, 0.5f, 1000.0f + 4 * r));
    SceneObject* copy = Instantiate(Template("NormalBlock"));
    // The extra 0.75 is half the unit cube (0.5) plus the ball's radius (0.25), so `ahead` is the
    // free gap between the two surfaces. With the default 2, the block's centre lies 2.75 in front
    // of the head's.
    copy->transform().SetPosition(Vector3(0, 0.5f, snake()->Head()->position().z + ahead + 0.75f));
    copy->SetActive(true);
    // The copy gets a frame before its life is written, so that a life drawn while it sets itself
    // up can't replace the chosen one.
    app.Frames(1);
    auto* block = copy->GetComponent<NormalBlock>();
    // Both counts are set together because the colour blend depends on how much of the maximum is
    // gone. The number on the block is not rewritten here.
    block->_Count = block->_MaxCount = life;
    return block;
  }
  // An inactive root template of the scene, by name.
  static SceneObject* Template(const std::string& name) {
    SceneObject* found = nullptr;
    ForEachObject(
        [&](SceneObject& o) {
          // Copies standing in the rows have a place as parent, so the root test passes over them
          // and finds the template itself.
          if (!o.transform().parent() && o.name() == name) found = &o;
          return found == nullptr;
        },
        true);
    return found;
  }
  void StartRun() {
    // A fatal assertion in a helper returns from the helper alone; the calling test is marked
    // failed but still runs on.
    ASSERT_TRUE(app.Tap("StartButton"));
    ASSERT_TRUE(snake()->_isPlay);
  }
};

TEST_F(SnakeRun, TheTitleShowsOnlySkinZeroOwnedAndTheCoins) {
  PlayerMovment* s = snake();
  EXPECT_TRUE(Shown(s->_StartMainMenu));
  EXPECT_FALSE(s->_isStart);
  EXPECT_EQ(s->_UnlockItem, (std::vector<int>{1, 0, 0, 0, 0, 0}));
  // The default ownership lives in memory alone: entering the game must not write the array until
  // a skin is bought.
  EXPECT_FALSE(PlayerPrefs::HasKey("_UnlockSave"));
  // The fallback -1 tells a stored 0 from a missing key, so this proves that the selection, unlike
  // the ownership, is written on entry.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedID", -1), 0);
  for (int i = 0; i < PlayerMovment::kSkins; ++i) {
    // The buy and select buttons of a skin share one spot in the shop, so one of the two must be
    // hidden: buy for an owned skin, select for the others.
    EXPECT_EQ(s->_BuyBtm[static_cast<std::size_t>(i)]->activeSelf(), i != 0) << i;
    EXPECT_EQ(s->_SelectedBtm[static_cast<std::size_t>(i)]->activeSelf(), i == 0) << i;
  }
  EXPECT_EQ(TextOf(s->_CoinText[0]), "金币 : 0");
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[4], 0);
}

TEST_F(SnakeRun, LifeAndPickUpTablesFollowTheRamp) {
  StartRun();
  // The block stands 50 ahead and the pick-up at z 900 two lanes aside, so both can be active and
  // initialised without the head reaching them.
  NormalBlock* block = LoneBlock(1, 50);
  auto* cap = Instantiate(Template("CapBlock"));
  cap->transform().SetPosition(Vector3(2, 0.5f, 900));
  cap->SetActive(true);
  app.Frames(1);
  auto* pickUp = cap->GetComponent<IncreseBlock>();
  // The rows sit on both sides of the thresholds: 20 still belongs to the slow phase and 20.5 does
  // not, while 30 keeps the upper life at 49 and 30.5 lifts it to 149.
  const struct {
    float ramp;
    int lifeLow, lifeHigh, gainLow, gainHigh;
  } rows[] = {{0, 1, 14, 2, 5},   {20, 1, 14, 2, 5},      {20.5f, 10, 49, 1, 9},
              {30, 10, 49, 1, 9}, {30.5f, 10, 149, 1, 9}, {40, 10, 149, 1, 9}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ramp);
    // The ramp is written directly, and no frame passes during the draws, so it can't move on
    // while a row is being measured.
    snake()->_TimeCountSpeed = row.ramp;
    // The starting values lie outside all the expected ranges, so the first draw replaces both
    // minimum and maximum.
    int lifeMin = 1000, lifeMax = -1, gainMin = 1000, gainMax = -1;
    // The widest range, 10 to 149, has 140 values. If they are equally likely, 3000 draws miss a
    // given end with a chance below one in a billion, so exact ends can be expected.
    for (int i = 0; i < 3000; ++i) {
      block->_InitObject();
      pickUp->_InitObject();
      lifeMin = std::min(lifeMin, block->_Count);
      lifeMax = std::max(lifeMax, block->_Count);
      gainMin = std::min(gainMin, pickUp->_Count);
      gainMax = std::max(gainMax, pickUp->_Count);
      ASSERT_EQ(block->_MaxCount, block->_Count);
      ASSERT_EQ(MeshText(block->_TextCount.get()), std::to_string(block->_Count));
    }
    EXPECT_EQ(lifeMin, row.lifeLow);
    EXPECT_EQ(lifeMax, row.lifeHigh);
    EXPECT_EQ(gainMin, row.gainLow);
    EXPECT_EQ(gainMax, row.gainHigh);
  }
}

// Needs no scene, since the kind depends on the draw and the ramp alone. Of the thirteen draws,
// the slow phase gives ten normal, two line and one cap; the fast phase turns draw 10 from a line
// into a normal block.
TEST(SnakeRows, EachDrawGivesItsKindInBothPhases) {
  using K = BlockScript::Kind;
  for (int t = 0; t <= 12; ++t) {
    SCOPED_TRACE(t);
    const K slow = t <= 9 ? K::Normal : t <= 11 ? K::Line : K::Cap;
    const K fast = t <= 10 ? K::Normal : t == 11 ? K::Line : K::Cap;
    EXPECT_EQ(BlockScript::KindFor(t, 0), slow);
    EXPECT_EQ(BlockScript::KindFor(t, 20), slow);
    EXPECT_EQ(BlockScript::KindFor(t, 20.5f), fast);
  }
}

TEST_F(SnakeRun, RowsAreFilledFromThePlacesTemplates) {
  for (int r = 0; r < 12; ++r) {
    auto* row = SceneObject::Find("Row" + std::to_string(r))->GetComponent<BlockScript>();
    ASSERT_EQ(row->_BlockSet.size(), 5u);
    for (std::size_t p = 0; p < 5; ++p) {
      SceneObject* o = row->_BlockSet[p].get();
      // Object p must hang at the origin of place p, so that moving the row carries its blocks
      // along and the two lists stay parallel.
      EXPECT_EQ(o->transform().parent(), &row->_SpwanPoint[p]->transform());
      EXPECT_EQ(o->transform().localPosition, Vector3::zero());
      if (o->GetComponent<IncreseBlock>())
        EXPECT_EQ(o->transform().localScale, Vector3(0.320624f, 0.06637092f, 0.320624f));
      else
        EXPECT_EQ(o->transform().localScale, Vector3(1, 1, 1));
    }
  }
}

TEST_F(SnakeRun, ThePaletteIsTheTenColoursAndADrawAvoidsTheKeptPick) {
  const int bytes[10][3] = {{247, 195, 104}, {77, 217, 186},  {115, 151, 247}, {112, 185, 252},
                            {187, 232, 99},  {237, 121, 212}, {249, 228, 98},  {0, 216, 34},
                            {252, 99, 103},  {245, 131, 93}};
  for (int i = 0; i < 10; ++i) {
    const Color32 c = NormalBlock::Palette()[static_cast<std::size_t>(i)];
    EXPECT_EQ(c, Color32(static_cast<uint8_t>(bytes[i][0]), static_cast<uint8_t>(bytes[i][1]),
                         static_cast<uint8_t>(bytes[i][2]), 255))
        << i;
  }
  StartRun();
  NormalBlock* block = LoneBlock(1, 50);
  std::vector<int> seen(10, 0);
  // A draw never gives the entry kept as the last fresh pick.
  for (int i = 0; i < 2000; ++i) {
    // The kept index is read before the draw, because the draw may replace it with its own pick.
    const int kept = block->pre_random;
    const Color c = block->getTargetColorBasedOnLife();
    ASSERT_NE(c, NormalBlock::Palette()[static_cast<std::size_t>(kept)]);
    EXPECT_EQ(c, block->targetColor);
    const auto& p = NormalBlock::Palette();
    // Finding the colour again in the palette shows that the draw returns an entry unchanged, and
    // its position feeds the count of entries seen.
    const auto at = std::find(p.begin(), p.end(), c);
    ASSERT_NE(at, p.end());
    ++seen[static_cast<std::size_t>(at - p.begin())];
  }
  for (int i = 0; i < 10; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << i;
}

// Two contacts are told apart. The first spends a ball and brings the block to 0 while it still
// stands silent; the second finds it at 0, breaks it with its sound and costs nothing.
TEST_F(SnakeRun, ABlockOfLifeOneSpendsABallThenBreaksForFree) {
  StartRun();
  NormalBlock* block = LoneBlock(1);
  ASSERT_EQ(snake()->BodyPart.size(), 4u);
  ASSERT_TRUE(RunUntil([&] { return snake()->_Score == 1; }, 300));
  EXPECT_EQ(MeshText(block->_TextCount.get()), "0");
  EXPECT_EQ(snake()->BodyPart.size(), 3u);
  EXPECT_EQ(TextOf(snake()->_ScoreText), "1");
  EXPECT_EQ(MeshText(snake()->_Text.get()), "3");
  EXPECT_EQ(Heard("_Sound1"), 0);
  // A broken block is recognised by its switched-off renderer. The object itself stays, so the
  // test can go on reading its parts and its position.
  ASSERT_TRUE(RunUntil([&] { return !block->GetComponent<MeshRenderer>()->enabled(); }, 300));
  EXPECT_EQ(Heard("_Sound1"), 1);
  EXPECT_FALSE(Shown(block->_TextCount));
  EXPECT_FALSE(Shown(block->_SideBlock[0]));
  // Another second of running shows that the broken block no longer costs balls and that the head
  // gets past its centre.
  app.Run(1);
  EXPECT_EQ(snake()->_Score, 1);
  EXPECT_EQ(snake()->BodyPart.size(), 3u);
  EXPECT_TRUE(snake()->_isPlay);
  EXPECT_GT(snake()->Head()->position().z, block->transform().position().z);
}

TEST_F(SnakeRun, ABlockTakesTheLastBallThenTheOfferCountsDownToTheGameOver) {
  PlayerPrefs::SetInt("_HighScore", 2);
  StartRun();
  NormalBlock* block = LoneBlock(5);
  // The first colour has to be taken before any contact, since each hit recolours the material.
  const Color first = block->GetComponent<MeshRenderer>()->material()->color;
  ASSERT_TRUE(RunUntil([&] { return !snake()->_isPlay; }, 600));
  // Four balls spent on a block of life 5: it shows 1 and is white blended towards its first
  // colour at (4/5)^4.
  EXPECT_EQ(snake()->_Score, 4);
  EXPECT_EQ(block->_Count, 1);
  EXPECT_EQ(MeshText(block->_TextCount.get()), "1");
  const Color now = block->GetComponent<MeshRenderer>()->material()->color;
  // Four of the five lives are gone, so the factor is 0.8^4 = 0.4096. A channel that began at 0.4
  // would now be 1 - 0.6 * 0.4096, about 0.754.
  const float f = std::pow(0.8f, 4.0f);
  EXPECT_NEAR(now.r, 1 + (first.r - 1) * f, 1e-4);
  EXPECT_NEAR(now.g, 1 + (first.g - 1) * f, 1e-4);
  EXPECT_NEAR(now.b, 1 + (first.b - 1) * f, 1e-4);
  EXPECT_EQ(TextOf(snake()->showRelifeScore), "4");
  EXPECT_EQ(TextOf(snake()->_ScoreTextOnOver), "4");
  // The run ends first and the offer's panel appears with the next frame, hence the step between
  // the two checks.
  app.Frames(1);
  EXPECT_TRUE(Shown(snake()->_Relife));
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[4], 1);
  EXPECT_EQ(TextOf(snake()->showRelifeHighScore), "历史最高分 : 2");
  // The timer text counts 5 ... 0; the game-over screen opens when it runs out.
  std::vector<std::string> shown;
  // A text is recorded when it differs from the last one, so this checks the order and
  // completeness of the countdown, not the length of its steps.
  ASSERT_TRUE(RunUntil(
      [&] {
        const std::string t = TextOf(snake()->timeOutText);
        if (shown.empty() || shown.back() != t) shown.push_back(t);
        return Shown(snake()->_GameOver);
      },
      400));
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  // The ring, slower than the timer at the engine's waits, empties just after.
  EXPECT_LT(snake()->adTimerImage->fillAmount, 0.05f);
  app.Run(0.2f);
  EXPECT_LE(snake()->adTimerImage->fillAmount, 0.0f);
  EXPECT_FALSE(Shown(snake()->_Relife));
  EXPECT_EQ(GlobalValue::TheRecordNumber.get()[4], 0);
  EXPECT_EQ(TextOf(snake()->_GetCoin), "获得金币 : 0");
  // The screen shows the record that stood before this run, 2, while the stored record is already
  // this run's 4.
  EXPECT_EQ(TextOf(snake()->_HighScoreTextOver), "历史最高分 : 2");
  EXPECT_EQ(PlayerPrefs::GetInt("_HighScore", 0), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 0);
}

TEST_F(SnakeRun, TheFingerSteersTheHeadKeepingItsSidewaysDistance) {
  StartRun();
  LoneBlock(1, 80);
  // Five lanes across 1080 pixels: 216 pixels a unit.
  auto g = app.gestures();
  // The finger lands in the middle of the screen, over the head's lane. Moving it from 540 to 756
  // is 216 pixels, so the head should end at x 1.
  g.Down({540, 500});
  EXPECT_TRUE(snake()->_Touch);
  g.MoveAlong({540, 500}, {756, 500}, 10);
  g.Still(10);
  EXPECT_NEAR(snake()->Head()->position().x, 1, 1e-3);
  g.Up({756, 500});
  EXPECT_FALSE(snake()->_Touch);
  g.Still(30);
  EXPECT_NEAR(snake()->Head()->position().x, 1, 1e-3);
  // A new touch far to the left keeps the head where it is, then moves it by the finger's way.
  g.Down({300, 500});
  g.Still(5);
  EXPECT_NEAR(snake()->Head()->position().x, 1, 1e-3);
  g.MoveAlong({300, 500}, {400, 500}, 5);
  g.Still(10);
  EXPECT_NEAR(snake()->Head()->position().x, 1 + 100 / 216.0f, 1e-3);
  g.Up({400, 500});
  // The body follows the head's lane (a ball nearer than a radius to the one ahead rests).
  g.Still(120);
  for (const auto& ball : snake()->BodyPart)
    EXPECT_NEAR(ball->position().x, snake()->Head()->position().x, 0.25f);
}

TEST_F(SnakeRun, ACoinReliveRestoresTheBallsAndTheSecondEndIsFinal) {
  PlayerPrefs::SetInt("Coin", 200);
  // The preference was changed behind the controller's back, so it has to reload its own balance
  // before the offer can be paid.
  snake()->_UpdateCoin();
  StartRun();
  // The first four balls leave 36 of the 40 lives, enough to take the four restored balls too and
  // end the run a second time.
  LoneBlock(40);
  ASSERT_TRUE(RunUntil([&] { return Shown(snake()->_Relife); }, 600));
  // A ramp clearly above 0 makes the reset visible; after such a short run the value might be too
  // small to prove anything.
  snake()->_TimeCountSpeed = 12;
  ASSERT_TRUE(app.Tap("RelifeBtn"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 0);
  EXPECT_FALSE(Shown(snake()->_Relife));
  EXPECT_TRUE(snake()->_isPlay);
  EXPECT_EQ(snake()->BodyPart.size(), 4u);
  EXPECT_EQ(snake()->_TimeCountSpeed, 0);
  EXPECT_EQ(snake()->relifeTimer, -1);
  EXPECT_EQ(snake()->_Score, 4);
  ASSERT_TRUE(RunUntil([&] { return !snake()->_isPlay; }, 600));
  app.Frames(1);
  EXPECT_TRUE(Shown(snake()->_GameOver));
  EXPECT_FALSE(Shown(snake()->_Relife));
  // Score 8 pays 8.
  EXPECT_EQ(snake()->_Score, 8);
  EXPECT_EQ(TextOf(snake()->_GetCoin), "获得金币 : 8");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 8);
  // Element 1 is the balance on the game-over screen; the scene fills the list in the order title,
  // game over, shop.
  EXPECT_EQ(TextOf(snake()->_CoinText[1]), "金币 : 8");
}

TEST_F(SnakeRun, BuyingASkinStoresItInTheArrayFormAndSelectsIt) {
  PlayerPrefs::SetInt("Coin", 99);
  snake()->_UpdateCoin();
  // Skin 1 costs 100, so 99 coins must change neither the stored ownership nor the selection, and
  // exactly 100 must be enough and leave 0.
  ASSERT_TRUE(app.Tap("ShopButton"));
  ASSERT_TRUE(app.Tap("BuyBtn1"));
  EXPECT_FALSE(PlayerPrefs::HasKey("_UnlockSave"));
  EXPECT_EQ(snake()->_SelectedID, 0);
  PlayerPrefs::SetInt("Coin", 100);
  snake()->_UpdateCoin();
  ASSERT_TRUE(app.Tap("BuyBtn1"));
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("_UnlockSave", ""), "AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==");
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedID", -1), 1);
  EXPECT_FALSE(snake()->_BuyBtm[1]->activeSelf());
  EXPECT_TRUE(snake()->_SelectedBtm[1]->activeSelf());
  // Selecting a skin must also turn the previous one's caption back, so both buttons are checked.
  EXPECT_EQ(snake()->_SelectedBtm[0]->children().front()->GetComponent<Text>()->text, "选择");
  EXPECT_EQ(snake()->_SelectedBtm[1]->children().front()->GetComponent<Text>()->text, "已选择");
  EXPECT_EQ(snake()->_StartMenuHeadImage->sprite, snake()->_HeadTexture[1]);
  EXPECT_EQ(Heard("_Sound2"), 1);
  // The next visit reads them back; a run shows the skin.
  Enter();
  EXPECT_EQ(snake()->_UnlockItem, (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(snake()->_SelectedID, 1);
  StartRun();
  EXPECT_EQ(snake()->_SelectedHeadSprite, snake()->_HeadTexture[1]);
}

TEST_F(SnakeRun, BadStoredSkinsReadAsTheDefaultOrAreFitted) {
  // Each row pairs stored values with what must be read: unreadable text gives the default, a
  // short array is filled up with zeros, and a selection outside 0 to 5 falls back to 0 without
  // touching the ownership.
  const struct {
    const char* stored;
    int selected;
    std::vector<int> owned;
    int selectedRead;
    const char* log;
  } rows[] = {
      {"not base64!", 0, {1, 0, 0, 0, 0, 0}, 0, "_UnlockSave: "},
      // Three skins stored (1, 0, 1): fitted to six.
      {"AQEAAAAAAAAAAQAAAA==", 2, {1, 0, 1, 0, 0, 0}, 2, "fitted to 6"},
      {"AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==", 9, {1, 1, 0, 0, 0, 0}, 0, "SelectedID 9"},
      {"AQEAAAABAAAAAAAAAAAAAAAAAAAAAAAAAA==", -1, {1, 1, 0, 0, 0, 0}, 0, "SelectedID -1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    PlayerPrefs::SetString("_UnlockSave", row.stored);
    PlayerPrefs::SetInt("SelectedID", row.selected);
    // The controller reads both keys on entry, so they must be written before this call.
    Enter();
    EXPECT_EQ(snake()->_UnlockItem, row.owned);
    EXPECT_EQ(snake()->_SelectedID, row.selectedRead);
    EXPECT_TRUE(app.Logged(row.log));
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_EQ(snake()->_SelectedBtm[i]->activeSelf(), row.owned[i] == 1) << i;
  }
}

}  // namespace
}  // namespace arcade

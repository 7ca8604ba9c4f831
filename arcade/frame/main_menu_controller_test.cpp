// The arcade box menu and its audio controller, in the real "MainMenu" scene.
#include "arcade/frame/main_menu_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "arcade/frame/audio_controller.h"
#include "arcade/testing/box_scenes.h"
#include "engine/testing/test_app.h"
#include "engine/ui/button.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;

using arcade::testing::BoxScenes;

// The app sits behind a pointer so that a test looping over cases can replace it and begin each
// case with fresh state.
struct BoxMenu : ::testing::Test {
  std::unique_ptr<gb::testing::TestApp> app = std::make_unique<gb::testing::TestApp>(&BoxScenes());
  // `prefs` runs after the app has started but before the scene loads, so the values it stores are
  // in place when the menu's Start reads them.
  void Open(std::function<void()> prefs = {}) {
    app->Start();
    if (prefs) prefs();
    SceneManager::LoadScene("MainMenu");
    app->Frames(2);
  }
  MainMenuController* menu() { return FindObjectOfType<MainMenuController>(); }
  AudioController* audio() { return AudioController::instance.get(); }
  void Tap(Ref<Button>& b) { b->Press(); }
  // Relies on Find passing over inactive objects: a hidden object counts as not shown.
  bool Shown(const char* name) { return SceneObject::Find(name) != nullptr; }
};

TEST_F(BoxMenu, ThePoleBridgeLockFollowsTheRatingOfferAndTheRatedFlag) {
  struct Case {
    int commentAppear;
    const char* flags;  // nullptr: absent
    bool locked;
  };
  // Only the first row locks: the offer is on and no rated flag is stored. Setting slot 6 or
  // turning the offer off is enough to open the entry.
  const Case cases[] = {{1, nullptr, true},
                        {1, "0|0|0|0|0|0|1|0|0|0", false},
                        {0, nullptr, false},
                        {0, "0|0|0|0|0|0|1|0|0|0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.commentAppear) + " " + (c.flags ? c.flags : "absent"));
    app = std::make_unique<gb::testing::TestApp>(&BoxScenes());
    Open([&c] {
      GlobalValue::CommentAppear = c.commentAppear;
      if (c.flags) PlayerPrefs::SetString("TheRecordNumber", c.flags);
    });
    EXPECT_EQ(Shown("Game3Lock"), c.locked);
    // Opening the menu may already have made host calls, so the count is taken just before the tap
    // and a locked tap must add exactly one.
    std::size_t before = app->host().calls().size();
    Tap(menu()->Game3Btn);
    app->Frames(1);
    EXPECT_EQ(app->ActiveScene(), c.locked ? "MainMenu" : "Game3");
    if (c.locked) {
      ASSERT_EQ(app->host().calls().size(), before + 1);
      EXPECT_EQ(app->host().calls().back().method, "show_Cm_Dialog");
      EXPECT_EQ(std::get<int>(app->host().calls().back().arg), 2);
    }
  }
}

// The tap comes first because the answers reply to the request it makes. A "false" answer must
// leave the lock up; a "true" one must remove it within a single frame, with no reload of the
// menu, and the next tap must then open the game.
TEST_F(BoxMenu, ARatingUnlocksThePoleBridgeAtOnce) {
  Open([] { GlobalValue::CommentAppear = 1; });
  Tap(menu()->Game3Btn);
  app->host().Answer("GetCmCallback", "false");
  app->Frames(2);
  EXPECT_TRUE(Shown("Game3Lock"));
  app->host().Answer("GetCmCallback", "true");
  app->Frames(1);
  EXPECT_FALSE(Shown("Game3Lock"));
  Tap(menu()->Game3Btn);
  app->Frames(1);
  EXPECT_EQ(app->ActiveScene(), "Game3");
}

TEST_F(BoxMenu, TheEntriesOpenTheirGames) {
  // Entry 3 is absent because its result depends on the lock, which has its own tests.
  const std::pair<int, const char*> entries[] = {
      {1, "StartHop"}, {2, "Home2"}, {4, "Game4"}, {5, "Game5"}};
  for (auto [n, scene] : entries) {
    app = std::make_unique<gb::testing::TestApp>(&BoxScenes());
    Open();
    // The null at index 0 lets the entry number serve directly as the index. The addresses are
    // taken after Open, since each new app has its own menu.
    Ref<Button>* buttons[] = {nullptr,           &menu()->Game1Btn, &menu()->Game2Btn,
                              &menu()->Game3Btn, &menu()->Game4Btn, &menu()->Game5Btn};
    Tap(*buttons[n]);
    app->Frames(1);
    EXPECT_EQ(app->ActiveScene(), scene);
  }
}

TEST_F(BoxMenu, TheMenuShowsTheCoinsAndPlaysItsMusic) {
  Open([] { PlayerPrefs::SetInt("Coin", 730); });
  EXPECT_EQ(menu()->CoinShowText->text, "730");
  auto* music = SceneObject::Find("Main Camera")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip->name, "BackgroundMusic");
}

TEST_F(BoxMenu, TheMusicSwitchMutesByVolume) {
  Open();
  // A controller starting turns the box music on.
  EXPECT_TRUE(GlobalValue::AllSoundPlay());
  EXPECT_TRUE(Shown("MusicBtn"));
  EXPECT_FALSE(Shown("MusicBtn0"));
  auto* music = SceneObject::Find("Main Camera")->GetComponent<AudioSource>();
  Tap(menu()->MusicBtn);
  EXPECT_FALSE(GlobalValue::AllSoundPlay());
  EXPECT_FALSE(Shown("MusicBtn"));
  EXPECT_TRUE(Shown("MusicBtn0"));
  // The tap changes only the setting and the buttons; the volumes follow on a later update, hence
  // the extra frame. The music must still be playing at volume 0, so that unmuting continues it
  // instead of restarting it.
  app->Frames(1);
  EXPECT_EQ(music->volume, 0);
  EXPECT_EQ(audio()->audioSource->volume, 0);
  EXPECT_TRUE(music->isPlaying());
  Tap(menu()->MusicBtn0);
  app->Frames(1);
  EXPECT_EQ(music->volume, 1);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(BoxMenu, TheAudioControllerIsKeptOnceAndTheTickFollowsTheKnifeSetting) {
  Open();
  AudioController* first = audio();
  // Loading the scene again brings its own controller along. One must remain, and it must be the
  // first, so pointers held to it stay good.
  SceneManager::LoadScene("MainMenu");
  app->Frames(2);
  EXPECT_EQ(FindObjectsOfType<AudioController>().size(), 1u);
  EXPECT_EQ(audio(), first);
  // The setting is changed between calls on the same controller, which shows that PlayTimerSound
  // reads it at each call. Stopping must also drop the clip, not just silence it.
  PlayerPrefs::SetInt("GameSound", 0);
  audio()->PlayTimerSound();
  EXPECT_FALSE(audio()->audioSource->isPlaying());
  PlayerPrefs::SetInt("GameSound", 1);
  audio()->PlayTimerSound();
  EXPECT_TRUE(audio()->audioSource->isPlaying());
  audio()->StopTimerSound();
  EXPECT_FALSE(audio()->audioSource->isPlaying());
  EXPECT_EQ(audio()->audioSource->clip, nullptr);
}

TEST_F(BoxMenu, TheBackKeyQuits) {
  Open();
  // Only the quit request is checked, because the test's own process has to go on.
  app->Back();
  EXPECT_TRUE(app->engine().quitRequested());
}

}  // namespace
}  // namespace arcade

/*
 * Checks the sound service against the real object built by BuildSoundManagerObject, in a test app
 * whose frames and time the tests advance themselves. Listen records audio trace events as texts
 * such as "play EatSound", and Take hands over what has gathered since the last call. Tests
 * usually start the app, run one frame so the music is already playing, and then act on the
 * service and compare the events, volumes or mute flags.
 */
#include "chinese_food/frame/sound_manager_wok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chinese_food/scenes/sound_manager_object.h"
#include "engine/testing/test_app.h"

namespace wok {

namespace {

struct SoundService : ::testing::Test {
  gb::SceneRegistry scenes;
  std::vector<std::string> audio;  // "play ButtonClick", "stop FryingSound", ...
  void SetUp() override {
    scenes.Register("Home", 0, [] { BuildSoundManagerObject(); });
  }
  // Events from before this call are not recorded, so most tests call it after the first frame to
  // keep the starting music out of their lists.
  void Listen(gb::testing::TestApp& app) {
    app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Audio) audio.push_back(e.name + " " + e.value);
    });
  }
  // Exchanging with an empty list means each check sees just the events since the previous one.
  std::vector<std::string> Take() { return std::exchange(audio, {}); }
  static SoundManager_wok& Sm() { return *SoundManager_wok::Instance(); }
};

using V = std::vector<std::string>;

TEST_F(SoundService, FirstStartWritesSoundOnAndPlaysTheMusic) {
  gb::testing::TestApp app(&scenes);
  Listen(app);
  app.Start();
  app.Frames(1);
  EXPECT_EQ(gb::PlayerPrefs::GetInt("SoundOn", -1), 1);
  // Start reads the music switch with a default of 1 but does not store it.
  EXPECT_FALSE(gb::PlayerPrefs::HasKey("MusicOn"));
  EXPECT_EQ(Take(), V{"play gameplayMusic"});
  EXPECT_TRUE(Sm().gameplayMusic->isPlaying());
  EXPECT_EQ(gb::Screen::sleepTimeout(), gb::Screen::NeverSleep);
}

TEST_F(SoundService, PlayDoesNotRestartAPlayingSourceStopAndPlayDoes) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  Listen(app);
  Sm().Play_Sound(Sm().FryingSound);
  Sm().Play_Sound(Sm().FryingSound);
  EXPECT_EQ(Take(), V{"play FryingSound"});
  Sm().StopAndPlay_Sound(Sm().FryingSound);
  EXPECT_EQ(Take(), (V{"stop FryingSound", "play FryingSound"}));
  Sm().Play_ButtonClick();
  Sm().Play_ButtonClick();  // a click during a click restarts it
  EXPECT_EQ(Take(), (V{"play ButtonClick", "play ButtonClick"}));
}

TEST_F(SoundService, WithSoundOffNothingPlaysButStopStillStops) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  Sm().Play_Sound(Sm().FryingSound);
  // Set directly rather than through SetSound, so the sources stay unmuted and the test sees the
  // effect of the switch alone.
  SoundManager_wok::soundOn = 0;
  Listen(app);
  Sm().Play_Sound(Sm().EatSound);
  Sm().StopAndPlay_Sound(Sm().EatSound);
  Sm().Play_ButtonClick();
  Sm().Play_PopUpShow(0);
  Sm().Play_Sound(Sm().EatSound, 0.1f);
  Sm().StopAndPlay_Sound(Sm().EatSound, 0.1f);
  // Runs well past the 0.1 s delays, so a late play would show up in the list.
  app.Run(0.5f);
  EXPECT_TRUE(Take().empty());
  Sm().Stop_Sound(Sm().FryingSound);
  EXPECT_EQ(Take(), V{"stop FryingSound"});
}

TEST_F(SoundService, DelayedPlaysWaitInGameTimeAndTestTheSwitchAgain) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  Listen(app);
  // With time standing still, even a whole second of running must not end the 0.2 s wait.
  gb::Time::SetTimeScale(0);
  Sm().Play_Sound(Sm().EatSound, 0.2f);
  app.Run(1.0f);
  EXPECT_TRUE(Take().empty());
  gb::Time::SetTimeScale(1);
  app.Run(0.25f);
  EXPECT_EQ(Take(), V{"play EatSound"});
  // Switched off during the wait: the delayed play tests again, the pop-up sound does not.
  Sm().Play_Sound(Sm().InsertFruit, 0.2f);
  Sm().Play_PopUpHide(0.2f);
  SoundManager_wok::soundOn = 0;
  app.Run(0.3f);
  EXPECT_EQ(Take(), V{"play PopUpHide"});
}

TEST_F(SoundService, MusicFadesOutOverFramesAndGetsItsVolumeBack) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  auto& music = *Sm().gameplayMusic;
  ASSERT_FLOAT_EQ(Sm().OriginalMusicVolume, 0.6f);
  Sm().Stop_Music();
  // Cleared after Stop_Music, which would do nothing with the switch already off.
  SoundManager_wok::musicOn = 0;
  // The fade takes its first step inside the call, so 0.6 has become 0.5 before a frame passes.
  EXPECT_NEAR(music.volume, 0.5f, 1e-5);
  app.Frames(3);
  EXPECT_NEAR(music.volume, 0.2f, 1e-5);
  EXPECT_TRUE(music.isPlaying());
  // Two of these frames bring 0.2 down to about 0; the third ends the loop, stops the source and
  // restores 0.6.
  app.Frames(3);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume, 0.6f);
  // Music off: neither stop nor play acts.
  Listen(app);
  Sm().Stop_Music();
  Sm().Play_Music();
  app.Frames(2);
  EXPECT_TRUE(Take().empty());
  SoundManager_wok::musicOn = 1;
  Sm().Play_Music();
  EXPECT_EQ(Take(), V{"play gameplayMusic"});
}

TEST_F(SoundService, VolumeRampIsClampedAndRespectsTheSwitches) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  auto& fry = *Sm().FryingSound;
  fry.volume = 0.2f;
  // The target of 1.5 is clamped to 1, the value reached below.
  Sm().ChangeSoundVolume(&fry, 0.5f, 1.5f);
  app.Run(0.1f);
  EXPECT_GT(fry.volume, 0.2f);
  EXPECT_LT(fry.volume, 1.0f);
  app.Run(0.6f);
  EXPECT_FLOAT_EQ(fry.volume, 1.0f);
  SoundManager_wok::musicOn = 0;
  // The music ramp is refused because musicOn is 0, although soundOn is still 1.
  Sm().ChangeSoundVolume(Sm().gameplayMusic, 0.2f, 0.1f);
  app.Run(0.5f);
  EXPECT_FLOAT_EQ(Sm().gameplayMusic->volume, 0.6f);
}

// One row of the table: the stored switch, and the mute state and click behaviour expected after a
// restart.
struct StoredSwitch {
  int soundOn;
  bool childrenMuted;
  bool clickPlays;
};
class StoredSoundOn : public SoundService, public ::testing::WithParamInterface<StoredSwitch> {};

TEST_P(StoredSoundOn, DecidesMuteAndEffects) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  gb::PlayerPrefs::SetInt("SoundOn", GetParam().soundOn);
  // Start reads the stored value once, so the app must start again for the new value to count.
  app.Restart();
  app.Frames(1);
  EXPECT_EQ(Sm().EatSound->mute, GetParam().childrenMuted);
  EXPECT_EQ(Sm().gameplayMusic->mute, GetParam().childrenMuted);
  Listen(app);
  Sm().Play_ButtonClick();
  EXPECT_EQ(Take().size(), GetParam().clickPlays ? 1u : 0u);
}

// The row with 2 separates the two tests of the switch: not 0, so the children are unmuted, but
// not 1, so the click stays silent.
INSTANTIATE_TEST_SUITE_P(Table, StoredSoundOn,
                         ::testing::Values(StoredSwitch{1, false, true},
                                           StoredSwitch{0, true, false},
                                           StoredSwitch{2, false, false}));

TEST_F(SoundService, SetSoundWritesTheSwitchAndMutes) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  Sm().SetSound(false);
  EXPECT_EQ(gb::PlayerPrefs::GetInt("SoundOn", -1), 0);
  EXPECT_EQ(SoundManager_wok::soundOn.get(), 0);
  EXPECT_TRUE(Sm().ButtonClick->mute);
  Sm().SetSound(true);
  EXPECT_EQ(SoundManager_wok::soundOn.get(), 1);
  EXPECT_FALSE(Sm().ButtonClick->mute);
}

TEST_F(SoundService, StopOnExitListStopsAndEmpties) {
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  Sm().Play_Sound(Sm().TimerSound);
  Sm().listStopSoundOnExit.push_back(Sm().TimerSound);
  Sm().StopActiveSoundsOnExitAndClearList();
  EXPECT_FALSE(Sm().TimerSound->isPlaying());
  EXPECT_TRUE(Sm().listStopSoundOnExit.empty());
}

}  // namespace

}  // namespace wok

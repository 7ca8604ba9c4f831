/*
 * Runs the home screen inside the game's registered test scenes and checks its effects on the
 * advert flags, the sound switches, the preferences and the pictures. Each test lets the app run
 * for two seconds before it acts on the scene.
 */
#include "chinese_food/frame/home_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/wok_test_app.h"
#include "launcher/chinese_food/ads_manager_wok.h"

namespace wok {

using namespace wok::testing;

namespace {

TEST(HomeScreen, APendingVideoRewardIsDroppedWhenHomeLoads) {
  gb::testing::TestApp app(&testing::Scenes());
  app.Start();
  app.Run(2.0f);
  // The flags are raised while home is already up, so only the Awake of the newly loaded scene can
  // clear them.
  launcher::AdsManager_wok::bPlayVideoReward = true;
  launcher::AdsManager_wok::bVideoRewardReady = true;
  gb::SceneManager::LoadScene("HomeScene_wok");
  app.Frames(1);
  EXPECT_FALSE(launcher::AdsManager_wok::bPlayVideoReward.get());
  EXPECT_FALSE(launcher::AdsManager_wok::bVideoRewardReady.get());
  EXPECT_FALSE(gb::Input::multiTouchEnabled());
}

struct Switches {
  int soundOn, musicOn;  // stored before the press
  int soundAfter, musicAfter;
};
class HomeSoundButton : public ::testing::TestWithParam<Switches> {};

TEST_P(HomeSoundButton, FlipsBothSwitchesIndependentlyAndSaves) {
  gb::testing::TestApp app(&testing::Scenes());
  app.Start();
  gb::PlayerPrefs::SetInt("SoundOn", GetParam().soundOn);
  gb::PlayerPrefs::SetInt("MusicOn", GetParam().musicOn);
  // The switches are stored first and the app restarted, so the sound service picks them up as it
  // would at launch.
  app.Restart();
  app.Run(2.0f);
  SoundManager_wok* s = SoundManager_wok::Instance();
  ASSERT_TRUE(s);
  gb::FindObjectOfType<HomeScene>()->btnSoundClicked();
  EXPECT_EQ(SoundManager_wok::soundOn.get(), GetParam().soundAfter);
  EXPECT_EQ(SoundManager_wok::musicOn.get(), GetParam().musicAfter);
  // The default of -1 cannot be mistaken for a saved 0 or 1, so a missing key fails the check.
  EXPECT_EQ(gb::PlayerPrefs::GetInt("SoundOn", -1), GetParam().soundAfter);
  EXPECT_EQ(gb::PlayerPrefs::GetInt("MusicOn", -1), GetParam().musicAfter);
  EXPECT_EQ(s->EatSound->mute, GetParam().soundAfter == 0);
  // Find does not return an inactive object, so a null result means the picture is hidden.
  EXPECT_EQ(gb::SceneObject::Find("SoundOn") != nullptr, GetParam().soundAfter == 1);
  EXPECT_EQ(gb::SceneObject::Find("SoundOff") != nullptr, GetParam().soundAfter == 0);
  app.Run(0.5f);
  EXPECT_EQ(s->gameplayMusic->isPlaying(), GetParam().musicAfter == 1);
}

// These are all four combinations; the mixed ones, such as {1, 0} to {0, 1}, would fail if one
// switch were copied from the other.
INSTANTIATE_TEST_SUITE_P(Table, HomeSoundButton,
                         ::testing::Values(Switches{1, 1, 0, 0}, Switches{0, 0, 1, 1},
                                           Switches{1, 0, 0, 1}, Switches{0, 1, 1, 0}));

}  // namespace

}  // namespace wok

/*
 * Runs the sound service inside a small test app and checks its switches, muting, fade and single
 * instance. The fixture registers two scenes that build the same service: "Pizza", which can store
 * preferences first, and "Again", which brings in a second copy. Each test calls Start with its
 * preferences before it uses service().
 */
#include "pizza/frame/sound_manager_crust.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"

namespace pizza {

using namespace gb;
namespace {

void BuildService() {
  SceneObject* o = SceneObject::Create("SoundManager_crust");
  // buttonClick2 stays unset here; the play calls accept a source that is null.
  auto* s = o->AddComponent<SoundManager_crust>();
  s->buttonClick = gb::kit::Sound("buttonClick", o, 0.2f);
  s->menuMusic = gb::kit::Sound("menuMusic", o, 60, true);
  s->gameplayMusic = gb::kit::Sound("gameplayMusic", o, 60, true);
}

struct SoundCrust : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void Start(std::function<void()> prefs) {
    scenes.Register("Pizza", 0, [prefs] {
      // The preferences are written before the service is created, so its Start already reads
      // them.
      if (prefs) prefs();
      BuildService();
    });
    scenes.Register("Again", 1, [] { BuildService(); });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  SoundManager_crust* service() { return SoundManager_crust::Instance(); }
};

TEST_F(SoundCrust, AFirstRunStoresBothSwitchesOn) {
  Start({});
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", -1), 1);
  EXPECT_FALSE(service()->buttonClick->mute);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
}

TEST_F(SoundCrust, StoredSoundOffMutesEverySourceAndSilencesClicks) {
  Start([] {
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 1);
  });
  for (auto* s : {service()->buttonClick.get(), service()->menuMusic.get()}) EXPECT_TRUE(s->mute);
  service()->Play_ButtonClick();
  EXPECT_FALSE(service()->buttonClick->isPlaying());
}

// SoundOn is stored without MusicOn, so Start takes the stored branch and musicOn falls back to 0.
TEST_F(SoundCrust, WithMusicOnAbsentTheMusicCallsDoNothing) {
  Start([] { PlayerPrefs::SetInt("SoundOn", 1); });
  EXPECT_EQ(SoundManager_crust::musicOn, 0);
  service()->Play_GameplayMusic();
  EXPECT_FALSE(service()->gameplayMusic->isPlaying());
  // Started directly, it plays; the stop leaves it alone with music off.
  service()->gameplayMusic->Play();
  service()->Stop_GameplayMusic();
  app->Run(5);
  EXPECT_TRUE(service()->gameplayMusic->isPlaying());
}

TEST_F(SoundCrust, TwoFadesEndStoppedWithTheFirstVolume) {
  Start({});
  AudioSource* music = service()->gameplayMusic;
  music->volume = 0.8f;
  music->Play();
  service()->Stop_GameplayMusic();
  service()->Stop_GameplayMusic();
  // The second fade stops the source first; the first one fades on and puts back its volume.
  app->Frames(100);
  EXPECT_LT(music->volume, 0.8f);
  // The two fades together lower the volume by 0.01 a frame and need about 80 frames from 0.8. The
  // one left over needs about 160 more, which 400 frames cover amply.
  app->Frames(400);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

TEST_F(SoundCrust, TheFirstServiceStaysAndALaterOneGoes) {
  Start({});
  SoundManager_crust* first = service();
  SceneManager::LoadScene("Again");
  // The frames give the second service time to run Start and its object time to be destroyed.
  app->Frames(2);
  EXPECT_EQ(FindObjectsOfType<SoundManager_crust>().size(), 1u);
  EXPECT_EQ(service(), first);
}

}  // namespace
}  // namespace pizza

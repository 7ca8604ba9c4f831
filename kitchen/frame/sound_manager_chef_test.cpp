/*
 * Checks the sound service in a one-object scene that gives it just four of its sources. The scene
 * builder writes the preferences first, because the service reads them when it starts, and the
 * tests then look at the sources themselves for playing, mute and volume.
 */
#include "kitchen/frame/sound_manager_chef.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"

namespace kitchen {

using namespace gb;
namespace {

struct SoundChef : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void Start(std::function<void()> prefs) {
    scenes.Register("Kitchen", 0, [prefs] {
      if (prefs) prefs();
      SceneObject* o = SceneObject::Create("SoundManager_chef");
      auto* s = o->AddComponent<SoundManager_chef>();
      // Each sound is made under the service's own object, which is where the mute looks for
      // sources.
      s->buttonClick = gb::kit::Sound("buttonClick", o, 0.2f);
      s->idleSound = gb::kit::Sound("idleSound", o, 60, true);
      s->effect = gb::kit::Sound("effect", o, 1);
      s->Stars = gb::kit::Sound("Stars", o, 0.5f);
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  SoundManager_chef* service() { return SoundManager_chef::Instance(); }
};

TEST_F(SoundChef, StoredSoundOffMutesAtStartAndGatesThePlays) {
  Start([] { PlayerPrefs::SetInt("SoundOn", 0); });
  EXPECT_TRUE(service()->buttonClick->mute);
  EXPECT_EQ(SoundManager_chef::musicOn, 0);  // "MusicOn" absent while "SoundOn" exists
  service()->Play_ButtonClick();
  EXPECT_FALSE(service()->buttonClick->isPlaying());
  // The effect channel is not gated: it plays, unheard.
  service()->PlayEffect(AudioClip::Create("sizzle", 2));
  EXPECT_TRUE(service()->effect->isPlaying());
  EXPECT_EQ(service()->effect->audibleVolume(), 0);
}

// The switch is cleared while the music plays, so the first stop is refused; setting it back to 1
// lets the same call through.
TEST_F(SoundChef, StoppingTheIdleMusicWithMusicOffLeavesItPlaying) {
  Start({});
  service()->Play_IdleMusic();
  EXPECT_TRUE(service()->idleSound->isPlaying());
  SoundManager_chef::musicOn = 0;
  service()->Stop_IdleMusic();
  EXPECT_TRUE(service()->idleSound->isPlaying());
  SoundManager_chef::musicOn = 1;
  service()->Stop_IdleMusic();
  EXPECT_FALSE(service()->idleSound->isPlaying());
}

TEST_F(SoundChef, StarsOverlap) {
  Start({});
  service()->Play_StarFly();
  service()->Play_StarFly();
  EXPECT_EQ(service()->Stars->oneShotCount(), 2);
}

}  // namespace
}  // namespace kitchen

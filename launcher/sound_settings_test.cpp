// The three sound-switch classes and where they differ.
#include <gtest/gtest.h>

#include <memory>

#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "engine/audio/audio_source.h"
#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/image.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "launcher/chinese_food/sound_settings_wok.h"
#include "launcher/kitchen/sound_settings_chef.h"
#include "launcher/pizza/sound_settings.h"
#include "pizza/frame/sound_manager_crust.h"

namespace launcher {

using namespace gb;
namespace {

using kitchen::SoundManager_chef;
using pizza::SoundManager_crust;

enum class Game { Pizza, Wok, Chef };
// The kitchen game comes last, and MutingTheServiceAtSceneStart relies on that for its checks
// after the loop.
const Game kGames[] = {Game::Pizza, Game::Wok, Game::Chef};
const char* Name(Game g) {
  return g == Game::Pizza ? "pizza" : g == Game::Wok ? "wok" : "chef";
}

// The game's sound service (scene "Service") and, in scene "Switch", its switch.
void BuildService(Game g) {
  // Each service gets just a click and a music source, the two that the tests look at. The object
  // names matter, because Source() finds them by the path "service/name".
  if (g == Game::Pizza) {
    SceneObject* o = SceneObject::Create("SoundManager_crust");
    auto* s = o->AddComponent<SoundManager_crust>();
    s->buttonClick = gb::kit::Sound("buttonClick", o, 0.2f);
    s->gameplayMusic = gb::kit::Sound("gameplayMusic", o, 60, true);
  } else if (g == Game::Wok) {
    // The Chinese-food game has its own builder, and its click source is spelled "ButtonClick",
    // which Click() allows for.
    wok::BuildSoundManagerObject();
  } else {
    SceneObject* o = SceneObject::Create("SoundManager_chef");
    auto* s = o->AddComponent<SoundManager_chef>();
    s->buttonClick = gb::kit::Sound("buttonClick", o, 0.2f);
    s->idleSound = gb::kit::Sound("idleSound", o, 60, true);
  }
}

void BuildSwitch(Game g) {
  SceneObject* canvas = gb::kit::ScreenCanvas();
  if (g == Game::Pizza) {
    auto* s = SceneObject::Create("SoundButton")->AddComponent<SoundSettings>();
    SceneObject* mark = SceneObject::Create("soundOff");
    // The pizza mark is shown by activating the object, not by enabling an image.
    // SceneObject::Find skips inactive objects, so the tests read a null result as a hidden mark.
    mark->SetActive(false);
    s->soundOff = mark;
  } else if (g == Game::Wok) {
    SceneObject::Create("Switches")->AddComponent<SoundSettings_wok>();
    // Both marks start enabled, so a test that finds them disabled knows that the switch did it.
    gb::kit::Picture("SoundOnOff", canvas, {0, 0}, {10, 10}, Color::red());
    gb::kit::Picture("MusicOnOff", canvas, {0, 0}, {10, 10}, Color::red());
  } else {
    SceneObject* o = gb::kit::UIRect("Switches", canvas, {0, 0}, {10, 10});
    o->AddComponent<SoundSettings_chef>();
    // The kitchen marks start in the sound-on state, and the two sound marks are children of
    // "Switches", as the paths in the tests expect.
    gb::kit::Picture("SoundOn", o, {0, 0}, {10, 10}, Color::green());
    gb::kit::Picture("SoundOff", o, {0, 0}, {10, 10}, Color::red())->SetEnabled(false);
    gb::kit::Picture("MusicOnOff", canvas, {0, 0}, {10, 10}, Color::red())->SetEnabled(false);
  }
}

// Builds a new app for one game at a time, with the service and the switch in separate scenes. A
// test calls Start, then OpenSwitch, and may change stored values between the two to reach the
// switch but not the service's waking.
struct Toggles : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  Game game = Game::Pizza;

  // `withService`: the service wakes in the first scene and is kept into the switch's scene.
  void Start(Game g, bool withService, std::function<void()> before = {}) {
    game = g;
    // Tests call Start once per game, so the scenes of the previous game must go before the new
    // ones are registered.
    scenes = SceneRegistry();
    scenes.Register("Service", 0, [g, withService, before] {
      // Runs ahead of the service, so values set here are in place before the service or the
      // switch wakes.
      if (before) before();
      if (withService) BuildService(g);
    });
    scenes.Register("Switch", 1, [g] { BuildSwitch(g); });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  void OpenSwitch() {
    SceneManager::LoadScene("Switch");
    app->Frames(2);
  }
  int soundOn() {
    return game == Game::Pizza ? SoundManager_crust::soundOn.get()
           : game == Game::Wok ? wok::SoundManager_wok::soundOn.get()
                               : SoundManager_chef::soundOn.get();
  }
  int musicOn() {
    return game == Game::Pizza ? SoundManager_crust::musicOn.get()
           : game == Game::Wok ? wok::SoundManager_wok::musicOn.get()
                               : SoundManager_chef::musicOn.get();
  }
  // Sets the switches of all three games, so a test need not know which one is running.
  void SetStatics(int sound, int music) {
    SoundManager_crust::soundOn = sound;
    wok::SoundManager_wok::soundOn = sound;
    SoundManager_chef::soundOn = sound;
    SoundManager_crust::musicOn = music;
    wok::SoundManager_wok::musicOn = music;
    SoundManager_chef::musicOn = music;
  }
  void Press(const char* method) {
    // The three switch classes are found by class name and pressed by registered method name, so
    // one helper serves them all.
    Component* c = app->engine().FindComponentByClass(game == Game::Pizza ? "SoundSettings"
                                                      : game == Game::Wok ? "SoundSettings_wok"
                                                                          : "SoundSettings_chef");
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(c, nullptr);
    app->engine().InvokeMethod(*c, method, {});
  }
  void PressSound() { Press(game == Game::Pizza ? "SoundAndMusicOff" : "SoundOnOff"); }
  AudioSource* Source(const char* name) {
    const char* service = game == Game::Pizza ? "SoundManager_crust"
                          : game == Game::Wok ? "SoundManager_wok"
                                              : "SoundManager_chef";
    // Null when the service was not built or has no such source.
    SceneObject* o = SceneObject::Find(std::string(service) + "/" + name);
    return o ? o->GetComponent<AudioSource>() : nullptr;
  }
  AudioSource* Click() { return Source(game == Game::Wok ? "ButtonClick" : "buttonClick"); }
  AudioSource* Music() { return Source(game == Game::Chef ? "idleSound" : "gameplayMusic"); }
  // Needs a running service, since Click() is null without one.
  bool Muted() { return Click()->mute; }
  // An object that is not found counts as off.
  static bool ImageOn(const char* path) {
    SceneObject* o = SceneObject::Find(path);
    return o && o->GetComponent<Image>()->enabled();
  }
};

TEST_F(Toggles, ReadingWhenSoundOnIsAbsent) {
  // Pizza and kitchen leave the switches alone; the Chinese-food game sets both to 1.
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    // Starting from 0 makes a write visible: a result of 1 can only come from the switch.
    Start(g, false, [this] { SetStatics(0, 0); });
    OpenSwitch();
    EXPECT_EQ(soundOn(), g == Game::Wok ? 1 : 0);
    EXPECT_EQ(musicOn(), g == Game::Wok ? 1 : 0);
    // Falling back to a default must not store it.
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn"));
  }
  // The Chinese-food marks show the switches: both off marks disabled.
  Start(Game::Wok, false, [this] { SetStatics(0, 0); });
  OpenSwitch();
  EXPECT_FALSE(ImageOn("SoundOnOff"));
  EXPECT_FALSE(ImageOn("MusicOnOff"));
  // The kitchen marks keep their scene state.
  Start(Game::Chef, true);
  OpenSwitch();
  EXPECT_TRUE(ImageOn("Switches/SoundOn"));
  EXPECT_FALSE(ImageOn("Switches/SoundOff"));
  EXPECT_FALSE(Muted());
}

// Sound is stored as 1 and music is missing. All three read the sound, but only the Chinese-food
// game takes the missing music as 1.
TEST_F(Toggles, AnAbsentMusicOnWhileSoundOnExists) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, false, [] { PlayerPrefs::SetInt("SoundOn", 1); });
    OpenSwitch();
    EXPECT_EQ(musicOn(), g == Game::Wok ? 1 : 0);
    EXPECT_EQ(soundOn(), 1);
  }
}

// The service is already running (kept) and audible when the switch's scene starts with the
// stored sound off: only the kitchen switch mutes it.
TEST_F(Toggles, MutingTheServiceAtSceneStart) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, true);
    // Stored only after the service has woken without these values, so any mute seen below is the
    // work of the switch.
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 1);
    OpenSwitch();
    EXPECT_EQ(Muted(), g == Game::Chef);
    EXPECT_EQ(soundOn(), 0);
  }
  // The loop ended with the kitchen game, so its scene is still open here.
  EXPECT_FALSE(ImageOn("Switches/SoundOn"));
  EXPECT_TRUE(ImageOn("Switches/SoundOff"));
}

// With sound and music both stored as 0 the pizza mark appears; with 0 and 1 it does not. The
// Chinese-food marks each follow their own value, so the same 0 and 1 shows one and hides the
// other.
TEST_F(Toggles, TheMarksAtSceneStart) {
  Start(Game::Pizza, false, [] {
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 0);
  });
  OpenSwitch();
  EXPECT_NE(SceneObject::Find("soundOff"), nullptr);
  // Sound off but music on: the pizza switch leaves its mark hidden.
  Start(Game::Pizza, false, [] {
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 1);
  });
  OpenSwitch();
  EXPECT_EQ(SceneObject::Find("soundOff"), nullptr);
  Start(Game::Wok, false, [] {
    PlayerPrefs::SetInt("SoundOn", 0);
    PlayerPrefs::SetInt("MusicOn", 1);
  });
  OpenSwitch();
  EXPECT_TRUE(ImageOn("SoundOnOff"));
  EXPECT_FALSE(ImageOn("MusicOnOff"));
}

// Pizza decides by the stored value, the others by the switch.
TEST_F(Toggles, WhatTheSoundToggleDecidesFrom) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, true);
    OpenSwitch();
    // The switch and the stored value are made to disagree, so the result tells which of them the
    // toggle read.
    SetStatics(0, 1);
    PlayerPrefs::SetInt("SoundOn", 1);
    PressSound();
    // Pizza: stored 1 -> mutes. Others: switch 0 -> turns sound on.
    EXPECT_EQ(soundOn(), g == Game::Pizza ? 0 : 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), g == Game::Pizza ? 0 : 1);
    EXPECT_EQ(Muted(), g == Game::Pizza);
  }
}

TEST_F(Toggles, AClickWhenSoundComesBackOn) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, true);
    OpenSwitch();
    PressSound();  // off
    EXPECT_TRUE(Muted());
    // Turning sound off plays no click in any of the games.
    EXPECT_FALSE(Click()->isPlaying());
    PressSound();  // on
    EXPECT_FALSE(Muted());
    // Only the pizza button stays silent when sound returns.
    EXPECT_EQ(Click()->isPlaying(), g != Game::Pizza);
  }
}

TEST_F(Toggles, TheMusicSwitch) {
  // The Chinese-food switch clicks first; the kitchen one does not.
  for (Game g : {Game::Wok, Game::Chef}) {
    SCOPED_TRACE(Name(g));
    Start(g, true);
    OpenSwitch();
    // Started by hand, so that the first press has music to stop.
    Music()->Play();
    Press("MusicOnOff");  // off: the stop runs while music is still on
    EXPECT_EQ(Click()->isPlaying(), g == Game::Wok);
    EXPECT_EQ(musicOn(), 0);
    // The stop is given a second to take effect, while the restart below is checked at once.
    app->Run(1);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_TRUE(ImageOn("MusicOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 0);
    Press("MusicOnOff");  // on: the switch is set before the play, so the music starts
    EXPECT_EQ(musicOn(), 1);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FALSE(ImageOn("MusicOnOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn"), 1);
  }
}

TEST_F(Toggles, WhatIsWrittenAndWhetherItIsSaved) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, false, [] { PlayerPrefs::SetInt("MusicOn", 1); });
    OpenSwitch();
    // Cleared after the switch has started, so a key found below was written by the press.
    PlayerPrefs::DeleteAll();
    PressSound();
    EXPECT_TRUE(PlayerPrefs::HasKey("SoundOn"));
    // The pizza press writes the sound key alone; the other two write the music key as well.
    EXPECT_EQ(PlayerPrefs::HasKey("MusicOn"), g != Game::Pizza);
    // A crash now keeps only what was saved.
    app->Kill();
    app->Start();
    // Only the sound key is checked, because the restart runs the first scene again and that
    // stores "MusicOn" anew. Pizza's key existed before the kill and is gone now, so its press
    // writes without saving.
    EXPECT_EQ(PlayerPrefs::HasKey("SoundOn"), g != Game::Pizza);
  }
}

TEST_F(Toggles, ThePizzaButtonReadsAnAbsentSoundOnAsOff) {
  Start(Game::Pizza, true, [] {});
  OpenSwitch();
  PlayerPrefs::DeleteKey("SoundOn");
  // Muted by hand to match a missing key read as off; the first press must then unmute.
  Click()->mute = true;
  PressSound();
  EXPECT_TRUE(app->Logged("UNMUTE"));
  EXPECT_FALSE(Muted());
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 1);
  EXPECT_EQ(SceneObject::Find("soundOff"), nullptr);
  // This press reads the 1 stored by the one before, so it takes the muting path and shows the
  // mark.
  PressSound();
  EXPECT_TRUE(app->Logged("MUTE"));
  EXPECT_TRUE(Muted());
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 0);
  EXPECT_NE(SceneObject::Find("soundOff"), nullptr);
}

TEST_F(Toggles, TheSwitchesWorkWithoutTheirService) {
  for (Game g : kGames) {
    SCOPED_TRACE(Name(g));
    Start(g, false);
    OpenSwitch();
    // Two presses go through both directions of the toggle, off and on, with no audio source to
    // act on.
    PressSound();
    PressSound();
    // Pizza is driven through its single button method, so it has no music press here.
    if (g != Game::Pizza) Press("MusicOnOff");
    EXPECT_FALSE(app->Logged("Exception"));
  }
}

}  // namespace
}  // namespace launcher

// The knife game's kept objects: they live across "Home2" and "Game2" and go in any other
// scene; the shop's video button; the scene controllers, the keeper, the fader.
#include "arcade/knife/general_function.h"

#include <gtest/gtest.h>

#include "arcade/knife/base_controller.h"
#include "arcade/knife/c_utils.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/game_master.h"
#include "arcade/knife/job_worker.h"
#include "arcade/knife/knife_shop.h"
#include "arcade/knife/screen_fader.h"
#include "arcade/knife/sound2_manager.h"
#include "arcade/scenes/arcade_scenes.h"
#include "arcade/testing/box_scenes.h"
#include "arcade/testing/knife_trace.h"
#include "engine/testing/test_app.h"
#include "engine/ui/text.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using arcade::testing::BoxScenes;
using launcher::GlobalValue;

// A snapshot of the four static references as raw pointers, read when the struct is constructed.
// Two snapshots can be compared by address to tell whether an object was kept or rebuilt.
struct Keepers {
  GeneralFunction* counter = GeneralFunction::intance.get().get();
  Sound2Manager* sound = Sound2Manager::instance.get().get();
  GameMaster* keeper = GameMaster::instance.get().get();
  KnifeShop* shop = KnifeShop::intance.get().get();
};

// The visitor returns true throughout, so the walk goes on after a match and duplicates are
// counted too.
int Count(const char* name) {
  int n = 0;
  ForEachObject(
      [&n, name](SceneObject& o) {
        if (o.name() == name) ++n;
        return true;
      },
      true);
  return n;
}

// The result of Find is used unchecked, so call this only while the counter exists.
std::string AppleLabel() {
  return SceneObject::Find("GeneralFunction/TopRightCorner/Text")->GetComponent<Text>()->text;
}

struct KnifeKeepers : ::testing::Test {
  gb::testing::TestApp app{&BoxScenes()};
  void SetUp() override { app.Start(); }
  // Runs two frames after the request, so the checks that follow see the new scene loaded.
  void Open(const char* scene) {
    SceneManager::LoadScene(scene);
    app.Frames(2);
  }
};

TEST_F(KnifeKeepers, OneOfEachLivesAcrossTheKnifeScenesAndGoesInTheBoxMenu) {
  GlobalValue::Apple = 321;
  Open("MainMenu");
  Open("Home2");
  const Keepers first;
  ASSERT_NE(first.counter, nullptr);
  ASSERT_NE(first.sound, nullptr);
  ASSERT_NE(first.keeper, nullptr);
  ASSERT_NE(first.shop, nullptr);
  EXPECT_EQ(first.keeper->gameObject()->name(), "GameMaster(Clone)");
  EXPECT_EQ(AppleLabel(), "321");
  EXPECT_TRUE(SceneObject::Find("GeneralFunction/TopRightCorner")->activeSelf());
  // The round covers both directions, Home2 to Game2 and back, so neither scene can replace an
  // object that the other one brought.
  for (const char* scene : {"Game2", "Home2", "Game2"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    const Keepers now;
    EXPECT_EQ(now.counter, first.counter);
    EXPECT_EQ(now.sound, first.sound);
    EXPECT_EQ(now.keeper, first.keeper);
    EXPECT_EQ(now.shop, first.shop);
    EXPECT_EQ(Count("GeneralFunction"), 1);
    EXPECT_EQ(Count("Sound2Manager"), 1);
    EXPECT_EQ(Count("ShopUI"), 1);
    EXPECT_EQ(Count("GameMaster(Clone)"), 1);
  }
  // The box menu's first frame removes them all; the next visit builds them again.
  SceneManager::LoadScene("MainMenu");
  app.Frames(1);
  const Keepers gone;
  EXPECT_EQ(gone.counter, nullptr);
  EXPECT_EQ(gone.sound, nullptr);
  EXPECT_EQ(gone.keeper, nullptr);
  EXPECT_EQ(gone.shop, nullptr);
  // The references are already null after the first frame; the objects themselves are counted one
  // frame later.
  app.Frames(1);
  EXPECT_EQ(Count("GeneralFunction") + Count("Sound2Manager") + Count("ShopUI"), 0);
  GlobalValue::Apple = 5;  // no counter: only stored
  EXPECT_EQ(PlayerPrefs::GetInt("apple"), 5);
  Open("Game2");
  const Keepers again;
  ASSERT_NE(again.counter, nullptr);
  EXPECT_NE(again.keeper, nullptr);
  // The 5 was written while no counter existed, so it can only come from the stored balance that
  // Awake shows. The addition below then reaches the label at once through the write hook, with no
  // frame in between: 5 + 100 = 105.
  EXPECT_EQ(AppleLabel(), "5");
  GlobalValue::Apple += 100;
  EXPECT_EQ(AppleLabel(), "105");
}

TEST_F(KnifeKeepers, TheShopsVideoButtonAsksForVideoSevenAndTheAnswerAddsAHundredApples) {
  // Has to be set before the scene loads, because KnifeShop::Start reads it to show or hide the
  // button.
  GlobalValue::VideoAppear = 1;
  Open("Home2");
  KnifeShop::intance.get()->showShop();
  // activeInHierarchy also needs the parents to be on, so this covers the panel opened by showShop
  // as well as the button's own flag.
  EXPECT_TRUE(SceneObject::Find("ShopUI/ParentBG/AdsBtn")->activeInHierarchy());
  ASSERT_TRUE(app.Tap("ShopUI/ParentBG/AdsBtn"));
  ASSERT_FALSE(app.host().calls().empty());
  EXPECT_EQ(app.host().calls().back().method, "show_Inter_Video_Ad");
  EXPECT_EQ(std::get<int>(app.host().calls().back().arg), 7);
  app.host().Answer("GetVideoCallback", "true");
  app.Frames(1);
  EXPECT_EQ(GlobalValue::Apple(), 100);
  EXPECT_EQ(AppleLabel(), "100");
}

TEST_F(KnifeKeepers, WithoutVideosTheShopHidesItsVideoButton) {
  GlobalValue::VideoAppear = 0;
  Open("Home2");
  // activeSelf reads the button's own flag, so the closed panel around it cannot make this check
  // pass.
  EXPECT_FALSE(
      FindKeptObject("GeneralFunction")->FindChild("ShopUI/ParentBG/AdsBtn")->activeSelf());
}

TEST_F(KnifeKeepers, TheKnifeSoundServiceObeysTheSettings) {
  arcade::testing::KnifeTrace trace(app);
  Open("Home2");
  Sound2Manager* sound = Sound2Manager::instance.get().get();
  sound->PlaybtnSfx();
  // A source of its own at the camera.
  SceneObject* shot = SceneObject::Find("One shot audio");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->transform().position(), SceneObject::Find("Main Camera")->transform().position());
  sound->PlayTimerSound();
  EXPECT_TRUE(sound->efxSource->isPlaying());
  sound->StopTimerSound();
  EXPECT_EQ(sound->efxSource->clip, nullptr);
  sound->playVibrate();
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"play btnSfx", "play timeSfx", "stop timeSfx", "vibrate"}));
  // Switched off: silent and still.
  trace.lines.clear();
  // The trace was emptied just before, so a line found at the end could only come from the calls
  // made with both settings off.
  Game2Manager::SetSound(false);
  Game2Manager::SetVibration(false);
  sound->PlaybtnSfx();
  sound->PlayTimerSound();
  sound->playVibrate();
  EXPECT_TRUE(trace.lines.empty());
}

TEST_F(KnifeKeepers, TheControllerTellsTheJobWorkerItsSceneAndLogsPauses) {
  // Two small scenes built in code keep the controller apart from the real knife scenes. The
  // worker and its hook are made before the controller, so the hook is in place whenever the
  // controller reports its scene.
  SceneRegistry scenes;
  scenes.Register("Empty", 0, [] {});
  scenes.Register("Home2", 93, [] {
    auto* worker = SceneObject::Create("JobWorker")->AddComponent<JobWorker>();
    worker->onEnterScene = [](std::string scene) { Debug::Log("entered " + scene); };
    auto* controller = SceneObject::Create("Controller")->AddComponent<BaseController>();
    controller->sceneName = "Home2";
  });
  gb::testing::TestApp own(&scenes);
  own.Start();
  SceneManager::LoadScene("Home2");
  own.Frames(1);
  EXPECT_TRUE(own.Logged("entered Home2"));
  // No keeper template given: none is made.
  EXPECT_EQ(GameMaster::instance.get(), nullptr);
  own.engine().SetApplicationPause(true);
  own.engine().SetApplicationPause(false);
  // One line for the pause and one for the resume.
  EXPECT_EQ(own.LogCount("On Application Pause"), 2);
}

TEST_F(KnifeKeepers, TheFaderFadesOutBeforeTheLoadAndInAfterIt) {
  Open("Home2");
  ScreenFader* fader = ScreenFader::instance.get().get();
  ASSERT_NE(fader, nullptr);
  Image* picture = fader->GetComponent<Image>();
  EXPECT_FALSE(picture->enabled());
  CUtils::LoadScene(94, true);
  EXPECT_TRUE(picture->enabled());
  // After 0.3 s the fade out is still playing and the old scene is active; 0.1 s later Game2 is
  // open. The load therefore falls between 0.3 and 0.4 s after the request.
  app.Run(0.3f);
  EXPECT_EQ(app.ActiveScene(), "Home2");
  EXPECT_TRUE(
      fader->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ScreenFader_Out"));
  app.Run(0.1f);
  EXPECT_EQ(app.ActiveScene(), "Game2");
  // The kept fader heard the load and fades back in.
  EXPECT_TRUE(picture->enabled());
  app.Run(0.45f);
  EXPECT_TRUE(
      fader->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ScreenFader_In"));
  // The picture is enabled only while a fade runs; once the fade in has ended it is off again.
  EXPECT_FALSE(picture->enabled());
}

TEST_F(KnifeKeepers, ScenesLoadByNameAndTheLoadingScreenAlwaysOpensBuildIndexOne) {
  SceneRegistry scenes;
  scenes.Register("Empty", 0, [] {});
  // Build index 1 gets a scene of its own, so the result shows that the name passed to
  // LoadSceneWithLoadingScreen has no effect: "Home2" is asked for and "One" opens.
  scenes.Register("One", 1, [] {});
  RegisterScenes(scenes);
  gb::testing::TestApp own(&scenes);
  own.Start();
  SceneManager::LoadScene("Home2");
  own.Frames(2);
  // This raw pointer stays usable across the switch to Game2 because the counter is kept. It ends
  // with the move to "One", so the last check reads the static reference instead.
  GeneralFunction* counter = GeneralFunction::intance.get().get();
  EXPECT_EQ(counter->LoadedSceneName(), "Home2");
  counter->LoadSceneByName("Game2");
  own.Frames(1);
  EXPECT_EQ(own.ActiveScene(), "Game2");
  counter->LoadSceneWithLoadingScreen("Home2");
  // Half a second covers the fade out before the load and leaves frames in "One" for the counter's
  // Update to destroy it.
  own.Run(0.5f);
  EXPECT_EQ(own.ActiveScene(), "One");
  EXPECT_EQ(GeneralFunction::intance.get(), nullptr);
}

}  // namespace
}  // namespace arcade

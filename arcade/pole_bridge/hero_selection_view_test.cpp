// The pole-bridge walker's screens in the real "Game3": the first visit, the heroes bought with
// apples, the languages, the sound switch and the share of a game over.
#include "arcade/pole_bridge/hero_selection_view.h"

#include <gtest/gtest.h>

#include "arcade/frame/audio_controller.h"
#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/game_over_panel.h"
#include "arcade/pole_bridge/item_language.h"
#include "arcade/testing/walker_scene.h"
#include "engine/core/data_folder.h"
#include "engine/localization/localization.h"
#include "engine/ui/atlas_image.h"
#include "engine/ui/button.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using launcher::GlobalValue;
using WalkerScreens = arcade::testing::WalkerScene;

TEST_F(WalkerScreens, TheFirstVisitStoresItsDefaultsAndPlaysNoMenuMusic) {
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("HighScore", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "en");
  EXPECT_EQ(home()->sound->spriteName(), "Sound");
  EXPECT_FALSE(AudioController::instance.get()->menuMusic->isPlaying());
  EXPECT_EQ(home()->hero->text, "Hero");
  // The hero table is made when the selection first opens: hero 0 owned and shown.
  home()->OnSelectHero();
  HeroSelectionView* heroes = ui()->panelHeroSelection.get();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerData", -1), 0);
  EXPECT_EQ(heroes->playersData, (std::vector<int>{0, 1, 1, 1}));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(PlayerPrefs::GetInt("Player" + std::to_string(i), -1), i == 0 ? 0 : 1);
  EXPECT_EQ(heroes->currentPlayer, 0);
  EXPECT_FALSE(Shown(heroes->leftArrow.get()));
  EXPECT_TRUE(Shown(heroes->rightArrow.get()));
  EXPECT_FALSE(Shown(heroes->lockParent.get()));
  // The next visit plays the menu music; the switch turns it off and shows "mute".
  Enter();
  EXPECT_TRUE(AudioController::instance.get()->menuMusic->isPlaying());
  home()->OnSound();
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
  EXPECT_EQ(home()->sound->spriteName(), "mute");
  EXPECT_FALSE(AudioController::instance.get()->isSound);
  EXPECT_FALSE(AudioController::instance.get()->menuMusic->isPlaying());
  home()->OnSound();
  EXPECT_EQ(home()->sound->spriteName(), "Sound");
  EXPECT_TRUE(AudioController::instance.get()->isSound);
}

TEST_F(WalkerScreens, HeroesAreBoughtWithApplesAndOnlyAnOwnedOneIsKept) {
  GlobalValue::Apple = 50;
  home()->OnSelectHero();
  HeroSelectionView* heroes = ui()->panelHeroSelection.get();
  EXPECT_EQ(heroes->appleLabel->text, "50");
  EXPECT_EQ(heroes->buy->text, "Buy");
  heroes->OnRightArrow();
  EXPECT_EQ(heroes->currentPlayer, 1);
  EXPECT_TRUE(Shown(heroes->players[1].get()));
  EXPECT_FALSE(Shown(heroes->players[0].get()));
  EXPECT_TRUE(Shown(heroes->leftArrow.get()));
  EXPECT_TRUE(Shown(heroes->lockParent.get()));
  EXPECT_EQ(heroes->playerPriceLabel->text, "50");
  // Exactly the price: bought, 0 apples left.
  heroes->OnBuyPlyer();
  EXPECT_EQ(GlobalValue::Apple(), 0);
  EXPECT_EQ(heroes->appleLabel->text, "0");
  EXPECT_EQ(PlayerPrefs::GetInt("Player1"), 0);
  EXPECT_FALSE(Shown(heroes->lockParent.get()));
  // Owned heroes are not for sale, nor are heroes dearer than the apples.
  heroes->OnBuyPlyer();
  EXPECT_EQ(app.host().CountCalls("showToast"), 1);
  heroes->OnRightArrow();
  heroes->OnRightArrow();
  EXPECT_EQ(heroes->currentPlayer, 3);
  EXPECT_FALSE(Shown(heroes->rightArrow.get()));
  heroes->OnRightArrow();  // past the end: nothing
  EXPECT_EQ(heroes->currentPlayer, 3);
  EXPECT_TRUE(Shown(heroes->players[3].get()));
  heroes->OnBuyPlyer();
  EXPECT_EQ(app.host().CountCalls("showToast"), 2);
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg), "苹果不足！");
  // Leaving on a locked hero keeps the stored one (hero 0).
  heroes->OnBack();
  EXPECT_TRUE(Shown(ui()->panelHome.get()));
  EXPECT_FALSE(Shown(heroes->gameObject()));
  EXPECT_EQ(PlayerPrefs::GetInt("Player", 0), 0);
  EXPECT_TRUE(Shown(heroes->players[0].get()));
  EXPECT_FALSE(Shown(heroes->players[3].get()));
  EXPECT_EQ(movement()->playerAnimation.get(), heroes->AnimatorOf(0));
  // Leaving on the bought hero keeps it, also in the next visit.
  home()->OnSelectHero();
  heroes->OnRightArrow();
  heroes->OnBack();
  EXPECT_EQ(PlayerPrefs::GetInt("Player"), 1);
  EXPECT_EQ(movement()->playerAnimation.get(), heroes->AnimatorOf(1));
  Enter();
  heroes = ui()->panelHeroSelection.get();
  EXPECT_TRUE(Shown(heroes->players[1].get()));
  EXPECT_FALSE(Shown(heroes->players[0].get()));
  EXPECT_EQ(movement()->playerAnimation.get(), heroes->AnimatorOf(1));
  // The pole walk tells the chosen hero's animator to walk.
  home()->OnPlay();
  app.Frames(40);
  movement()->StartCoroutine("FallStick", 90.0f);
  EXPECT_TRUE(heroes->AnimatorOf(1)->GetBool("canWalk"));
}

TEST_F(WalkerScreens, AStoredHeroOutsideTheListReadsAsHeroZero) {
  PlayerPrefs::SetInt("Player", 9);
  Enter();
  HeroSelectionView* heroes = ui()->panelHeroSelection.get();
  EXPECT_TRUE(app.Logged("Stored hero 9 is not one of the 4 heroes; hero 0 is shown"));
  EXPECT_TRUE(Shown(heroes->players[0].get()));
  home()->OnSelectHero();
  EXPECT_EQ(heroes->currentPlayer, 0);
  heroes->OnLeftArrow();  // before the start: nothing
  EXPECT_EQ(heroes->currentPlayer, 0);
  EXPECT_TRUE(Shown(heroes->players[0].get()));
}

TEST_F(WalkerScreens, ALanguageSwitchesTheCaptionsAndIsStored) {
  ui()->Lang->SetActive(true);
  ui()->panelHome->SetActive(false);
  SceneObject* de = ui()->Lang->FindChild("de");
  ASSERT_NE(de, nullptr);
  de->GetComponent<Button>()->Press();
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "de");
  EXPECT_EQ(Localization::language(), "de");
  EXPECT_TRUE(Shown(ui()->panelHome.get()));
  EXPECT_FALSE(Shown(ui()->Lang.get()));
  EXPECT_EQ(home()->hero->text, "Held");  // at once
  EXPECT_EQ(DataManager::buy(), "Kaufen");
  // The other captions show the next time their screens open.
  home()->OnSelectHero();
  EXPECT_EQ(ui()->panelHeroSelection->buy->text, "Kaufen");
  // Every language button has its own texts; the stored language comes back with the scene.
  const std::pair<const char*, const char*> heroes[] = {
      {"en", "Hero"},  {"ko", "영웅"},  {"tr", "Kahraman"}, {"ru", "Герой"},
      {"de", "Held"},  {"es", "Héroe"}, {"ar", "البطل"},    {"fr", "Héros"},
      {"pt", "Herói"}, {"th", "ฮีโร่"},   {"hi", "नायक"}};
  for (auto [code, hero] : heroes) {
    SCOPED_TRACE(code);
    ui()->panelHome->SetActive(false);
    ui()->Lang->SetActive(true);
    ui()->Lang->FindChild(code)->GetComponent<ItemLanguage>()->OnClick();
    EXPECT_EQ(home()->hero->text, hero);
    EXPECT_NE(DataManager::gameOver(), "Gap.GameOver");
  }
  Enter();
  EXPECT_EQ(Localization::language(), "hi");
  EXPECT_EQ(home()->hero->text, "नायक");
  // The language panel's back button only goes home.
  ui()->Lang->SetActive(true);
  ui()->Lang->FindChild("OnBack")->GetComponent<Button>()->Press();
  EXPECT_FALSE(Shown(ui()->Lang.get()));
  EXPECT_EQ(Localization::language(), "hi");
}

TEST_F(WalkerScreens, EachShareOfAGameOverSavesThePictureAndSendsOneIntent) {
  GlobalValue::VideoAppear = 1;
  GlobalValue::CommentAppear = 0;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    Enter();
    Play();
    PoleTo(TargetX("MidPoint") + 3);
    ASSERT_TRUE(RunUntil([this] { return Shown(ui()->panelGameOver.get()); }));
    auto* over = ui()->panelGameOver->GetComponent<GameOverPanel>();
    app.Frames(1);
    EXPECT_TRUE(Shown(over->Video.get()));
    EXPECT_FALSE(Shown(over->Cm.get()));
    EXPECT_EQ(over->GameOver->text, "Game Over");
    EXPECT_EQ(over->ScoreTittle->text, "Score");
    EXPECT_EQ(over->BestTittle->text, "Best");
    over->ShareAndroid();
    app.Frames(1);
    EXPECT_EQ(app.host().CountCalls("startActivity"), run);
  }
  EXPECT_TRUE(DataFolder::FileExists("GapWalker/GapWalker.png"));
  EXPECT_EQ(app.LogCount("screenshot finished saving"), 2);
  EXPECT_EQ(app.LogCount("File exist : True"), 2);
  EXPECT_EQ(std::get<std::string>(app.host().calls().back().arg),
            "action=android.intent.action.SEND; type=image/*; "
            "android.intent.extra.SUBJECT=GapWalker; android.intent.extra.TITLE=GapWalker; "
            "android.intent.extra.TEXT=Download From Play Store \n"
            "https://play.google.com/store/apps/details?id=com.gamebox.arcade; "
            "android.intent.extra.STREAM=file://GapWalker/GapWalker.png");
  // The video button asks for video 1.
  ui()->panelGameOver->FindChild("Video")->GetComponent<Button>()->Press();
  EXPECT_EQ(app.host().calls().back().method, "show_Inter_Video_Ad");
  EXPECT_EQ(std::get<int>(app.host().calls().back().arg), 1);
}

}  // namespace
}  // namespace arcade

// The knife shop and the settings panel, through "Home2" as a player taps them.
#include "arcade/knife/knife_shop.h"

#include <gtest/gtest.h>

#include <memory>

#include "arcade/frame/toast_hop.h"
#include "arcade/knife/game2_manager.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/knife/main_menu2.h"
#include "arcade/knife/setting_ui.h"
#include "arcade/knife/shop_item.h"
#include "arcade/testing/box_scenes.h"
#include "arcade/testing/knife_trace.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_app.h"
#include "engine/ui/toggle.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
namespace {

using arcade::testing::BoxScenes;
using arcade::testing::KnifeTrace;
using launcher::GlobalValue;

// Plays the real scenes in an app that a test can restart. The raw pointers `app` and `sounds`
// only view the owned objects and are renewed by Fresh, so cells or shops fetched before Fresh
// must not be used after it.
struct KnifeShopScene : ::testing::Test {
  // The trace outlives the app that reports to it.
  std::unique_ptr<KnifeTrace> trace;
  // Declared after the trace because members are destroyed in reverse order, which takes the app
  // down first.
  std::unique_ptr<gb::testing::TestApp> run;
  gb::testing::TestApp* app = nullptr;
  KnifeTrace* sounds = nullptr;

  void SetUp() override { Fresh(); }
  // A new app run (each has its own data folder).
  void Fresh() {
    // Both are released before new ones are built: assigning directly would construct the second
    // app while the first still exists.
    run.reset();
    trace.reset();
    run = std::make_unique<gb::testing::TestApp>(&BoxScenes());
    trace = std::make_unique<KnifeTrace>(*run);
    app = run.get();
    sounds = trace.get();
  }

  // The box menu first (its audio controller plays the shop's sounds), then the home.
  // With `apples`, skins 1..`owned` bought before, and what `setUp` stores.
  void Enter(int apples = 0, int owned = 0, void (*setUp)() = nullptr) {
    // The preferences are written after Start, once the run has its storage, and before any scene
    // loads, since the shop reads them while it sets up its cells.
    app->Start();
    if (setUp) setUp();
    // Skin 0 counts as owned without an entry, so `owned` = 4 means five of the eight skins.
    for (int i = 1; i <= owned; ++i) PlayerPrefs::SetInt("KnifeUnlock_" + std::to_string(i), 1);
    GlobalValue::Apple = apples;
    SceneManager::LoadScene("MainMenu");
    app->Frames(2);
    SceneManager::LoadScene("Home2");
    app->Frames(2);
  }
  KnifeShop* shop() { return KnifeShop::intance.get().get(); }
  ShopItem* cell(int i) { return shop()->shopItems[static_cast<std::size_t>(i)].get(); }
  // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
  void Open() {
    ASSERT_TRUE(app->Tap("OpenShopUI"));
    app->Frames(1);  // the grid places the cells
  }
  // SetupShop names each cell after its index, which is what makes this path work.
  void TapCell(int i) { ASSERT_TRUE(app->Tap("shopPageContent/" + std::to_string(i))) << i; }
  // Shown or not.
  static SceneObject* Object(const std::string& path) {
    SceneObject* found = nullptr;
    ForEachObject(
        [&found, &path](SceneObject& o) {
          // Accepts the full path or its tail from a slash on: "unlockNowBtn/Text" matches
          // "A/unlockNowBtn/Text" but not "A/XunlockNowBtn/Text". The size test comes first so
          // that the unsigned subtractions cannot wrap.
          const std::string full = o.GetPath();
          if (full == path || (full.size() > path.size() &&
                               full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                               full[full.size() - path.size() - 1] == '/'))
            found = &o;
          return !found;
        },
        true);
    return found;
  }
  std::string Text(const char* path) {
    SceneObject* o = Object(path);
    // A missing object gives a readable value, so the expectation fails instead of the test
    // crashing.
    return o ? o->GetComponent<gb::Text>()->text : "<none>";
  }
  std::string Toast() { return Text("Toast/Message"); }
  std::size_t QueuedToasts() { return Toast_hop::instance.get()->queue.size(); }
  bool Unlocked(int i) { return PlayerPrefs::GetInt("KnifeUnlock_" + std::to_string(i)) == 1; }
};

TEST_F(KnifeShopScene, TheShopSetsUpOnceWithEightCellsOnTheChosenSkin) {
  Enter();
  ASSERT_EQ(shop()->shopItems.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(cell(i)->gameObject()->name(), std::to_string(i));
    EXPECT_EQ(cell(i)->index, i);
    EXPECT_EQ(cell(i)->KnifeUnlock(), i == 0);
    // The locked overlay and the mask, by lock.
    EXPECT_EQ(cell(i)->knifeImage->gameObject()->GetChild(0)->activeSelf(), i != 0);
  }
  EXPECT_TRUE(cell(0)->selected());
  // SetupShop ends with a click on the chosen cell, which accounts for this one sound. The same
  // count after the second visit shows that the setup did not run again.
  EXPECT_EQ(sounds->Count("one-shot unlockKnifesfx"), 1);
  EXPECT_EQ(Text("unlockNowBtn/Text"), "250");
  EXPECT_EQ(Text("unlockRandomBtn/Text"), "250");
  EXPECT_EQ(Text("unlockKnifeCounterLbl"), "1/8");
  Knife_hop* chosen = Game2Manager::selectedKnifePrefab.get().get();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->gameObject()->name(), "KnifeSkin0");
  EXPECT_EQ(MainMenu2::intance.get()->selectedKnifeImage->sprite,
            chosen->GetComponent<SpriteRenderer>()->sprite);
  Open();
  EXPECT_TRUE(shop()->shopUIParent->activeSelf());
  EXPECT_EQ(Text("selectedKnifeImageName"), "铁刀");
  // A second visit keeps the one shop, set up once.
  SceneManager::LoadScene("Game2");
  app->Frames(2);
  SceneManager::LoadScene("Home2");
  app->Frames(2);
  EXPECT_EQ(shop()->shopItems.size(), 8u);
  EXPECT_EQ(sounds->Count("one-shot unlockKnifesfx"), 1);
}

TEST_F(KnifeShopScene, AStoredSkinOutsideTheListReadsAsSkinZero) {
  app->Start();
  // The valid indexes are 0 to 7. The value is stored before the scene loads, so the shop's first
  // reading already meets it.
  PlayerPrefs::SetInt("SelectedKnifeIndex", 12);
  SceneManager::LoadScene("Home2");
  app->Frames(2);
  EXPECT_TRUE(app->Logged("Stored knife 12 is not one of the 8 knives; knife 0 is chosen"));
  EXPECT_TRUE(cell(0)->selected());
  EXPECT_EQ(Game2Manager::selectedKnifePrefab.get()->gameObject()->name(), "KnifeSkin0");
}

TEST_F(KnifeShopScene, ALockedSkinIsHighlightedButNotChosenAndTheChosenOneClosesTheShop) {
  Enter();
  Open();
  TapCell(3);
  EXPECT_TRUE(cell(3)->selected());
  EXPECT_FALSE(cell(0)->selected());
  EXPECT_EQ(sounds->Count("one-shot lockKnifesfx"), 1);
  // The tap moved the highlight to cell 3, but the stored choice stays at the owned skin.
  EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), 0);
  EXPECT_EQ(Text("selectedKnifeImageName"), "金刀");
  // Find passes over inactive objects, so finding one or not tells here whether it is shown.
  EXPECT_TRUE(SceneObject::Find("selectedKnifeImageLock") != nullptr);
  EXPECT_EQ(SceneObject::Find("selectedKnifeImageUnlock"), nullptr);
  EXPECT_EQ(SceneObject::Find("knifeBackeffect1"), nullptr);
  // The owned skin: a first tap highlights and chooses it, a second confirms and closes.
  TapCell(0);
  EXPECT_TRUE(cell(0)->selected());
  EXPECT_NE(SceneObject::Find("knifeBackeffect2"), nullptr);
  EXPECT_TRUE(shop()->shopUIParent->activeSelf());
  TapCell(0);
  EXPECT_FALSE(shop()->shopUIParent->activeSelf());
  EXPECT_EQ(sounds->Count("one-shot confirmKnifeSfx"), 1);
}

TEST_F(KnifeShopScene, BuyingTheHighlightedSkin) {
  struct Case {
    const char* what;
    int apples;
    int highlight;  // the cell tapped before buying; -1: the chosen skin 0 stays highlighted
    const char* toast;
    int applesAfter;
    int chosenAfter;
  };
  // The rows sit on the edges of the 250 price: 249 is one short and 250 leaves 0. The last two
  // buy an owned skin, and with only 100 apples the balance check answers first.
  const Case cases[] = {
      {"short of apples", 249, 2, "哟! 苹果不够了", 249, 0},
      {"exactly the price", 250, 2, nullptr, 0, 2},
      {"an owned skin", 300, -1, "它已经被解锁了!", 300, 0},
      {"an owned skin, short of apples", 100, -1, "哟! 苹果不够了", 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.apples);
    Open();
    if (c.highlight >= 0) TapCell(c.highlight);
    ASSERT_TRUE(app->Tap("unlockNowBtn"));
    EXPECT_EQ(GlobalValue::Apple(), c.applesAfter);
    EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), c.chosenAfter);
    if (c.toast) {
      EXPECT_EQ(Toast(), c.toast);
    } else {
      EXPECT_TRUE(Unlocked(2));
      // Child 0 of the picture is the locked overlay, which the purchase hides.
      EXPECT_FALSE(cell(2)->knifeImage->gameObject()->GetChild(0)->activeSelf());
      EXPECT_EQ(Text("unlockKnifeCounterLbl"), "2/8");
      EXPECT_EQ(Game2Manager::selectedKnifePrefab.get()->gameObject()->name(), "KnifeSkin2");
      EXPECT_EQ(sounds->Count("one-shot onUnlocksfx"), 1);
    }
    // The purchase is stored in the run's data, so the next row needs a new app to start with skin
    // 0 alone.
    Fresh();
  }
}

TEST_F(KnifeShopScene, ShortOfApplesBothPurchasesShowTheAppleMessage) {
  Enter(249);
  Open();
  ASSERT_TRUE(app->Tap("unlockNowBtn"));
  ASSERT_TRUE(app->Tap("unlockRandomBtn"));
  EXPECT_EQ(Toast(), "哟! 苹果不够了");
  // Each refused purchase sends a message: the first is on screen and the second waits in the
  // queue.
  EXPECT_EQ(QueuedToasts(), 1u);
  EXPECT_FALSE(shop()->unlockingRandom);
  EXPECT_EQ(GlobalValue::Apple(), 249);
}

TEST_F(KnifeShopScene, ARandomPurchaseFlickersTwiceThroughTheLockedSkinsThenCharges) {
  // Skins 0 to 4 are owned, which leaves three locked and so 2 * 3 = 6 draws.
  Enter(600, 4);
  Open();
  ASSERT_TRUE(app->Tap("unlockRandomBtn"));
  EXPECT_TRUE(shop()->unlockingRandom);
  // A second purchase of either kind while it runs is ignored.
  ASSERT_TRUE(app->Tap("unlockRandomBtn"));
  TapCell(0);
  ASSERT_TRUE(app->Tap("unlockNowBtn"));
  // Six draws among skins 5, 6 and 7, 0.2 s apart; the apples go at the end (the taps above
  // took 0.1 s).
  app->Run(1.0f);
  // About 1.1 s of the 1.2 s have passed, so the draw is still running and nothing has been
  // charged.
  EXPECT_TRUE(shop()->unlockingRandom);
  EXPECT_EQ(GlobalValue::Apple(), 600);
  const int flickers = sounds->Count("one-shot RandomUnlockSfx");
  // The highlight starts on owned skin 0, so the first draw is sure to change it and sound. Later
  // draws may repeat the highlighted skin in silence, hence a range and not an exact count.
  EXPECT_GE(flickers, 1);
  EXPECT_LE(flickers, 6);
  app->Run(0.2f);
  EXPECT_FALSE(shop()->unlockingRandom);
  // The price goes once, although the button was tapped twice: 600 - 250 = 350.
  EXPECT_EQ(GlobalValue::Apple(), 350);
  int bought = -1;
  for (int i = 5; i < 8; ++i)
    if (Unlocked(i)) {
      // Fails if a second skin was unlocked, as `bought` would already be set.
      EXPECT_EQ(bought, -1);
      bought = i;
    }
  ASSERT_NE(bought, -1);
  EXPECT_TRUE(cell(bought)->selected());
  EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), bought);
  EXPECT_EQ(Text("unlockKnifeCounterLbl"), "6/8");
  EXPECT_EQ(sounds->Count("one-shot onUnlocksfx"), 1);
}

TEST_F(KnifeShopScene, TheLastSkinDisablesBothBuyButtonsAndARandomBuyThenDoesNothing) {
  // With skins 0 to 6 owned only skin 7 is left, and 500 apples cover its price twice. The balance
  // therefore cannot be what stops the second purchase.
  Enter(500, 6);
  Open();
  EXPECT_TRUE(shop()->unlockNowBtn->interactable);
  TapCell(7);
  ASSERT_TRUE(app->Tap("unlockNowBtn"));
  EXPECT_EQ(Text("unlockKnifeCounterLbl"), "8/8");
  EXPECT_FALSE(shop()->unlockNowBtn->interactable);
  EXPECT_FALSE(shop()->unlockRandomBtn->interactable);
  // Mend: with no locked skin a random purchase would take the price and unlock nothing.
  shop()->UnlockRandomKnife();
  // The purchase was called directly, as the disabled button no longer reacts to taps. Time runs
  // on so that a draw, had one started, would show in the flag or in the 250 apples left.
  app->Run(0.5f);
  EXPECT_FALSE(shop()->unlockingRandom);
  EXPECT_EQ(GlobalValue::Apple(), 250);
}

TEST_F(KnifeShopScene, TheSettingSwitchesStoreTheirValuesAndOnlyTurningOnGivesFeedback) {
  // Vibration is stored as off before the scenes load, while sound keeps its default of on, so the
  // panel has to show two different states.
  Enter(0, 0, [] { PlayerPrefs::SetInt("GameVibration", 0); });
  ASSERT_TRUE(app->Tap("OpenSettingUI"));
  SettingUI* settings = SettingUI::intance.get().get();
  EXPECT_TRUE(settings->UIParent->activeSelf());
  // The stored values show without a sound.
  EXPECT_TRUE(settings->soundToggle->isOn());
  EXPECT_FALSE(settings->vibrationToggle->isOn());
  const int clicks = sounds->Count("one-shot btnSfx");  // the settings button's own
  ASSERT_TRUE(app->Tap("soundToggle"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameSound"), 0);
  // Switching sound off adds no click; switching it on again below adds exactly one.
  EXPECT_EQ(sounds->Count("one-shot btnSfx"), clicks);
  ASSERT_TRUE(app->Tap("soundToggle"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameSound"), 1);
  EXPECT_EQ(sounds->Count("one-shot btnSfx"), clicks + 1);
  ASSERT_TRUE(app->Tap("vibrationToggle"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameVibration"), 1);
  EXPECT_EQ(sounds->Count("vibrate"), 1);
  ASSERT_TRUE(app->Tap("vibrationToggle"));
  EXPECT_EQ(PlayerPrefs::GetInt("GameVibration"), 0);
  // Still the single vibration from switching on; switching off adds none.
  EXPECT_EQ(sounds->Count("vibrate"), 1);
  ASSERT_TRUE(app->Tap("CloseSetting"));
  EXPECT_FALSE(settings->UIParent->activeSelf());
}

}  // namespace
}  // namespace arcade

#include "pizza/frame/game_menager_crust.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_app.h"

namespace pizza {

using namespace gb;
namespace {

struct PizzaManager : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  std::shared_ptr<Topping> bacon, olive;
  std::shared_ptr<Cheese> cheddar;
  std::shared_ptr<Seasoning> chili;

  void SetUp() override {
    bacon = std::make_shared<Topping>(Topping{"Bacon", true, "meat", {}});
    olive = std::make_shared<Topping>(Topping{"Olive", true, "veg", {}});
    cheddar = std::make_shared<Cheese>(Cheese{"Cheddar", true, {}});
    chili = std::make_shared<Seasoning>(Seasoning{"Chili", true, {}});
    for (const char* name : {"MainScene", "CheesesAndToppings", "BakeAndSeasonings"})
      scenes.Register(name, scenes.count(), [] {});
    scenes.Register("Splash", 10, [this] {
      auto* m = SceneObject::Create("GameMenager_crust")->AddComponent<GameMenager_crust>();
      m->toppings = std::make_shared<Toppings>(Toppings{{{"meat", {bacon}}, {"veg", {olive}}}});
      m->cheeses = std::make_shared<Cheeses>(Cheeses{{cheddar}});
      m->seasonings = std::make_shared<Seasonings>(Seasonings{{chili}});
      m->counterForInterstitial = 1;
      // The picker button stands in for one in the item scenes.
      SceneObject* button = SceneObject::Create("Button");
      SceneObject::Create("Lock", button);
      DontDestroyOnLoad(button);
      m->toUnlockIfCheeseOrSeasoning = button;
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
    SceneManager::LoadScene("Splash");
    app->Frames(1);
  }
  GameMenager_crust* manager() { return GameMenager_crust::instance.get(); }
  void Open(const char* scene) {
    SceneManager::LoadScene(scene);
    app->Frames(1);
  }
};

TEST_F(PizzaManager, WithoutVideoOffersEveryItemOpens) {
  PlayerPrefs::SetString("toppingsUnlocked", "#Olive");
  manager()->InitPlayerPrefsAndUnlockItems();
  EXPECT_EQ(manager()->counterForInterstitial, 0);
  EXPECT_FALSE(bacon->video_unlocked);
  EXPECT_FALSE(olive->video_unlocked);
  EXPECT_FALSE(cheddar->video_unlocked);
  EXPECT_FALSE(chili->video_locked);
  EXPECT_FALSE(app->Logged("AAAA: "));
}

TEST_F(PizzaManager, WithVideoOffersTheStoredListsOpenTheirItems) {
  PlayerPrefs::SetInt("videoAppear", 1);
  // A name inside a longer unlocked name counts as well.
  PlayerPrefs::SetString("toppingsUnlocked", "#BlackOlives");
  PlayerPrefs::SetString("seasoningsUnlocked", "#Chili");
  manager()->InitPlayerPrefsAndUnlockItems();
  EXPECT_TRUE(bacon->video_unlocked);
  EXPECT_FALSE(olive->video_unlocked);
  EXPECT_TRUE(cheddar->video_unlocked);
  EXPECT_FALSE(chili->video_locked);
  EXPECT_TRUE(app->Logged("AAAA: #BlackOlives"));
}

TEST_F(PizzaManager, AVideoUnlocksThePendingItemOfTheScene) {
  struct Case {
    const char* scene;
    UnlockType type;
    const char* key;
    const char* stored;
  };
  const Case cases[] = {{"CheesesAndToppings", UnlockType::topping, "toppingsUnlocked", "#Bacon"},
                        {"CheesesAndToppings", UnlockType::cheese, "cheesesUnlocked", "#Cheddar"},
                        {"BakeAndSeasonings", UnlockType::topping, "seasoningsUnlocked", "#Chili"},
                        {"MainScene", UnlockType::topping, "toppingsUnlocked", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.key);
    PlayerPrefs::DeleteAll();
    SceneObject::Find("Button")->GetChild(0)->SetActive(true);
    Open(c.scene);
    manager()->type = c.type;
    manager()->currentToppingToUnlock = bacon;
    manager()->currentCheeseToUnlock = cheddar;
    manager()->currentSeasoningToUnlock = chili;
    manager()->unlock();
    if (c.stored) {
      EXPECT_EQ(PlayerPrefs::GetString(c.key), c.stored);
      EXPECT_EQ(SceneObject::Find("Button/Lock"), nullptr);
    } else {
      EXPECT_FALSE(PlayerPrefs::HasKey(c.key));
      EXPECT_NE(SceneObject::Find("Button/Lock"), nullptr);
    }
  }
  EXPECT_FALSE(bacon->video_unlocked);
  EXPECT_FALSE(cheddar->video_unlocked);
  EXPECT_FALSE(chili->video_locked);
}

TEST_F(PizzaManager, UnlockingTwiceAppendsTwice) {
  Open("CheesesAndToppings");
  manager()->currentToppingToUnlock = bacon;
  manager()->unlock();
  manager()->unlock();
  EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon#Bacon");
}

TEST_F(PizzaManager, WithoutAPendingItemNothingBreaks) {
  Open("BakeAndSeasonings");
  manager()->currentSeasoningToUnlock = nullptr;
  manager()->unlock();
  EXPECT_FALSE(PlayerPrefs::HasKey("seasoningsUnlocked"));
}

}  // namespace
}  // namespace pizza

/*
 * Checks the counters of Shop and its handling of a duplicate, on a test app with two small
 * scenes. The first scene builds a Shop with three star texts and one value text; the second holds
 * just another Shop. Tests start an animation, let game time run and compare the texts with start
 * plus total.
 */
#include "chinese_food/frame/shop.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/game_data.h"
#include "engine/testing/test_app.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

struct Counters : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    scenes.Register("First", 0, [] {
      auto* shop = gb::SceneObject::Create("Shop")->AddComponent<Shop>();
      for (const char* t : {"Stars", "Coins", "Empty"})
        shop->txtDispalyStars.push_back(gb::SceneObject::Create(t)->AddComponent<gb::Text>());
      shop->txtFields.push_back(gb::SceneObject::Create("Value")->AddComponent<gb::Text>());
    });
    scenes.Register("Second", 1, [] { gb::SceneObject::Create("Shop")->AddComponent<Shop>(); });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    // Frames of 0.01 s are finer than the counters' 0.05 s wait.
    app->dt = 0.01f;
    app->Start();
  }
  static gb::Text& T(const char* name) {
    return *gb::SceneObject::Find(name)->GetComponent<gb::Text>();
  }
  static int Number(const std::string& s, std::size_t from = 0) {
    return std::stoi(s.substr(from));
  }
};

TEST_F(Counters, TheValueCounterRisesEveryTwentiethOfASecondToTheTotal) {
  Shop& shop = *Shop::Instance.get();
  shop.AnimiranjeDodavanjaVrednosti(20, 100, "x");
  EXPECT_EQ(T("Value").text, "x20");
  std::vector<int> seen{20};
  for (int i = 0; i < 40; ++i) {
    app->Run(0.05f);
    int v = Number(T("Value").text, 1);
    if (v != seen.back()) seen.push_back(v);
  }
  EXPECT_EQ(seen.back(), 120);
  // Steps for 100 are at most 22, so four of them reach 88 and a fifth is needed.
  EXPECT_GE(seen.size(), 5u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

TEST_F(Counters, SmallTotalsAreReachedToo) {
  Shop& shop = *Shop::Instance.get();
  for (int total : {1, 3, 5, 0}) {
    shop.StarsToAddStart = 10;
    gb::Text& stars = T("Stars");
    shop.AnimiranjeDodavanjaZvezdica(total, &stars, "Stars: ");
    // For a total of 5 the bounds round up to 1, so five steps take 0.25 s, within the 0.4 s
    // allowed here.
    app->Run(total * 0.06f + 0.1f);
    EXPECT_EQ(stars.text, "Stars: " + std::to_string(10 + total)) << total;
    shop.AnimiranjeDodavanjaVrednosti(7, total, "");
    app->Run(total * 0.06f + 0.1f);
    EXPECT_EQ(T("Value").text, std::to_string(7 + total)) << total;
  }
}

TEST_F(Counters, TheAllTextsCounterKeepsTheSecondHalfOfSlashTexts) {
  Shop& shop = *Shop::Instance.get();
  T("Stars").text = "3/50/extra";
  T("Coins").text = "7";
  shop.StarsToAddStart = 5;
  // A null text selects the counter over the whole star list; 5 + 40 gives the 45 expected below.
  shop.AnimiranjeDodavanjaZvezdica(40, nullptr, "");
  app->Run(1.0f);
  EXPECT_EQ(T("Stars").text, "45/50");
  EXPECT_EQ(T("Coins").text, "45");
  EXPECT_EQ(T("Empty").text, "");
}

TEST_F(Counters, ALaterShopIsADuplicateButStillLoadsTheList) {
  // Stored after the first Shop woke, so that Shop's Awake cannot have read it.
  gb::PlayerPrefs::SetString("Data1", "1;1;");
  gb::SceneManager::LoadScene("Second");
  app->Frames(2);
  EXPECT_EQ(gb::FindObjectsOfType<Shop>().size(), 1u);
  EXPECT_EQ(GameData::unlockedItems.get(), (std::array<int, 2>{1, 1}));
  EXPECT_TRUE(gb::SceneObject::Find("Stars") == nullptr);  // the first scene is gone
  EXPECT_EQ(Shop::Instance.get()->txtFields.size(), 1u);   // the kept one stays
}

}  // namespace

}  // namespace wok

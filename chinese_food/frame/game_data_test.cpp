/*
 * Checks how the unlock list is loaded and saved, how the index list is read, and what a dish
 * reset touches. The tests that use stored preferences or engine statics start a fresh TestApp
 * first, while the index-list test works on a plain local vector.
 */
#include "chinese_food/frame/game_data.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace wok {

namespace {

struct Data1Case {
  const char* stored;  // nullptr: no key
  // The list in memory before Init; where `after` equals it, the stored text was refused or
  // changed nothing.
  std::array<int, 2> before;
  std::array<int, 2> after;
};

class Data1 : public ::testing::TestWithParam<Data1Case> {};

TEST_P(Data1, InitLoadsOnlyTwoWholeNumbers) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  if (GetParam().stored) gb::PlayerPrefs::SetString("Data1", GetParam().stored);
  GameData::unlockedItems = GetParam().before;
  GameData::Init();
  EXPECT_EQ(GameData::unlockedItems.get(), GetParam().after);
}

// Empty pieces are dropped, so ";;1;;0;;" still counts as two numbers. "1;x;" starts from {0, 1}
// to show that the valid first number is not applied alone. " 1 ;-1;" shows that blanks and a
// minus sign pass and that values are not limited to 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Data1,
    ::testing::Values(Data1Case{"0;1;", {0, 0}, {0, 1}}, Data1Case{";;1;;0;;", {0, 0}, {1, 0}},
                      Data1Case{"1", {0, 0}, {0, 0}}, Data1Case{"1;1;1;", {0, 0}, {0, 0}},
                      Data1Case{"1;x;", {0, 1}, {0, 1}}, Data1Case{"1;2.5;", {0, 0}, {0, 0}},
                      Data1Case{" 1 ;-1;", {0, 0}, {1, -1}}, Data1Case{"", {1, 1}, {1, 1}},
                      Data1Case{nullptr, {1, 0}, {1, 0}}));

TEST(GameDataSave, WritesEachEntryFollowedByASeparator) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  GameData::unlockedItems = std::array<int, 2>{1, 0};
  GameData::SaveUnlocekedItemsToPP();
  EXPECT_EQ(gb::PlayerPrefs::GetString("Data1"), "1;0;");
  // Zeroing the list proves that the values read back come from the stored text.
  GameData::unlockedItems = std::array<int, 2>{0, 0};
  GameData::Init();
  EXPECT_EQ(GameData::unlockedItems.get(), (std::array<int, 2>{1, 0}));
}

TEST(GameDataIndexList, MarksOnlyValidIndices) {
  std::vector<bool> items(3, false);
  // With three items only index 1 fits: "x" and the empty pieces do not parse, and -2 and 5 are
  // out of range.
  GameData::SetUnlockedFromString(items, "1;x;-2;5;;");
  EXPECT_EQ(items, (std::vector<bool>{false, true, false}));
  GameData::SetUnlockedFromString(items, "");
  EXPECT_EQ(items, (std::vector<bool>{false, true, false}));
}

TEST(GameDataReset, ChoosingADishClearsThePerDishStateOnly) {
  gb::testing::TestApp app(nullptr);
  app.Start();
  GameData::selectedColor = 2;
  GameData::chocolateFillColor = 1;
  // The flavor, mini game and unlock values differ from their defaults, so a reset that touched
  // them would show.
  GameData::selectedFlavor = 3;
  GameData::miniGame = 3;
  GameData::dimSumFlavors = std::array<int, 4>{1, 2, -1, 0};
  GameData::unlockedItems = std::array<int, 2>{1, 1};
  GameData::ResetAllImages();
  EXPECT_EQ(GameData::selectedColor.get(), -1);
  EXPECT_EQ(GameData::chocolateFillColor.get(), -1);
  EXPECT_EQ(GameData::dimSumFlavors.get(), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(GameData::selectedFlavor.get(), 3);
  EXPECT_EQ(GameData::miniGame.get(), 3);
  EXPECT_EQ(GameData::unlockedItems.get(), (std::array<int, 2>{1, 1}));
  EXPECT_FALSE(GameData::FinishedMealSprite.get());
}

}  // namespace

}  // namespace wok

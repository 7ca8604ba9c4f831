// The sweet-dumpling dough scene: its step names, the flavour read from the bottle's number
// (one digit 1-9 only), and the flavour's colour on the dough.
#include <gtest/gtest.h>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_dough_scene.h"
#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/knead_dough_script.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace wok {
namespace {

using testing::DishTestApp;

// Opens the dough scene anew for each test with the flavour at -1, so a message that is ignored
// can be told from one that picks flavour 0. If the scene object is not found, the fatal assertion
// in SetUp keeps the test body from running with a null scene.
struct Dough : ::testing::Test {
  DishTestApp d;
  SweetDumplingsDoughScene* scene = nullptr;
  void SetUp() override {
    GameData::selectedFlavor = -1;
    d.Open("SweetDumplingsDough", 0.5f);
    scene = gb::FindObjectOfType<SweetDumplingsDoughScene>();
    ASSERT_NE(scene, nullptr);
  }
};

// The flavour is the zero-based index expected in GameData, one less than the bottle's number: F3
// gives 2.
struct FlavourCase {
  const char* message;
  int flavour;  // -1: ignored
};

class DoughFlavour : public Dough, public ::testing::WithParamInterface<FlavourCase> {};

TEST_P(DoughFlavour, OnlyTheDigitAfterFIsTheBottle) {
  scene->NextPhase(GetParam().message);
  EXPECT_EQ(GameData::selectedFlavor.get(), GetParam().flavour);
  // The flavour is checked straight after the message, but the phase and the kneading drag only
  // after six seconds, when the scene has had time to move on.
  d.app.Run(6.0f);
  EXPECT_EQ(scene->phase, GetParam().flavour < 0 ? 0 : 1);
  EXPECT_EQ(scene->knd->bEnableDrag, GetParam().flavour >= 0);
}

// F12 expects 0 because only its first digit counts: 1 - 1 = 0, not 11. F0, a letter, a missing
// digit and a prefix other than F must all leave the -1 from SetUp.
INSTANTIATE_TEST_SUITE_P(Table, DoughFlavour,
                         ::testing::Values(FlavourCase{"F3", 2}, FlavourCase{"F12", 0},
                                           FlavourCase{"F1", 0}, FlavourCase{"F0", -1},
                                           FlavourCase{"Fx", -1}, FlavourCase{"F", -1},
                                           FlavourCase{"G3", -1}));

TEST_F(Dough, TheFlavourColoursTheKneadingAndAFlavourOutsideTheTableLeavesTheColour) {
  scene->NextPhase("F3");
  d.app.Run(6.0f);
  EXPECT_EQ(scene->knd->color, scene->sweetDumplingsDoughColors->colors[2]);
  EXPECT_EQ(scene->imgFlavorDough->color.a, 1.0f);

  // A bottle numbered past the table: logged, the kneading colour stays.
  const gb::Color before = scene->knd->color;
  // The first bottle moved the phase to 1; it is put back so that the second message meets the
  // scene in the phase where a bottle is accepted.
  scene->phase = 0;
  scene->NextPhase("F9");
  d.app.Run(6.0f);
  // F9 is a well-formed message, so it gets as far as the colour lookup with index 9 - 1 = 8.
  EXPECT_TRUE(d.app.Logged("SweetDumplingsDoughScene: no colour 8"));
  EXPECT_EQ(scene->knd->color, before);
}

TEST_F(Dough, CutEndShowsNextAndDoughReadyCutsInFour) {
  scene->NextPhase("F2");
  d.app.Run(6.0f);
  scene->NextPhase("DoughReady");
  d.app.Run(1.5f);
  EXPECT_FALSE(scene->DoughKnead->gameObject()->activeSelf());
  EXPECT_EQ(scene->DoughCut->alpha, 1.0f);
  EXPECT_TRUE(scene->cs->knife->gameObject()->activeSelf());
  // Checked before CutEnd as well as after, so the test proves that CutEnd is what brings the
  // button up.
  EXPECT_FALSE(scene->animButtonNext->gameObject()->activeSelf());
  scene->NextPhase("CutEnd");
  EXPECT_TRUE(scene->animButtonNext->gameObject()->activeSelf());
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
}

}  // namespace
}  // namespace wok

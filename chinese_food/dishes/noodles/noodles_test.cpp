// The noodle chain: the pick of a dough, the stirring that counts only the spatula's moving frames
// inside the pan, and the plated meal whose picture the eating scene eats.
#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/noodles/cook_noodles_scene.h"
#include "chinese_food/dishes/noodles/eat_noodles_scene.h"
#include "chinese_food/dishes/noodles/noodles_making_machine.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace wok {

using testing::DishTestApp;

namespace {

bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}

TEST(NoodleMachine, TheThirdDoughFliesIntoTheMachineAndColoursTheNoodles) {
  DishTestApp d;
  d.Open("NoodlesMakingMachine", 2.1f);
  auto* ctl = gb::FindObjectOfType<NoodlesMakingMachine>();
  ASSERT_TRUE(d.TapOn("Dough3/imgPlate/imgDough"));
  EXPECT_EQ(GameData::selectedColor.get(), 2);
  gb::Color c = PickerPages::Colors("NoodleColors")->colors[2];
  EXPECT_EQ(ctl->noodlesPlate->color, c);
  EXPECT_EQ(ctl->noodlesMachine->color, c);
  EXPECT_EQ(ctl->Dough->gameObject()->name(), "imgDough");
  EXPECT_EQ(ctl->Dough->parent(), ctl->DoughParent.get());
  // Clicks are blocked during the 1.25-s flight and free when it ends.
  d.app.Run(1.2f);
  EXPECT_TRUE(Blocked());
  ASSERT_TRUE(d.TapOn("Dough1/imgPlate/imgDough"));  // a second pick is ignored
  EXPECT_EQ(GameData::selectedColor.get(), 2);
  d.app.Run(0.2f);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(ctl->Dough->localScale.x, 1.2f, 1e-5f);
  EXPECT_FALSE(gb::FindObjectOfType<ScrollMenu>());  // the strip is gone
  // The cable eases in over 2 s, then the machine runs; Home freezes it and No lets it go on.
  ctl->NextPhase("Plug");
  d.app.Run(2.1f);
  ctl->NextPhase("NoodleMachineOn");
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  EXPECT_EQ(ctl->animNoodleMachine->speed, 0);
  d.app.Run(5.0f);
  EXPECT_EQ(ctl->phase, 4);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  EXPECT_EQ(ctl->animNoodleMachine->speed, 1);
  d.app.Run(3.2f);
  EXPECT_EQ(ctl->phase, 5);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
}

// The stir-fry's stirring step, with the spatula at the pan.
struct Stirring : ::testing::Test {
  DishTestApp d;
  CookNoodlesScene* ctl = nullptr;
  gb::Vector2 at;
  void SetUp() override {
    d.Open("CookNoodles", 0.5f);
    ctl = gb::FindObjectOfType<CookNoodlesScene>();
    ctl->Spatula->gameObject()->SetActive(true);
    ctl->Spatula->SetPosition(ctl->SpatulaEndPos->position());
    ctl->Spatula->gameObject()->GetComponent<Mixer>()->Init();
    Mixer::bEnabled = true;
    ctl->phase = 13;
    d.app.engine().ScreenPointOf(*ctl->Spatula->gameObject(), at);
    // The finger takes the spatula into the pan.
    d.app.gestures().Down(at);
    at = d.app.gestures().MoveAlong(at, {540, 740}, 20);
  }
  // Side to side inside the pan, one move a frame.
  void Stir(int frames) {
    for (int i = 0; i < frames; ++i)
      at = d.app.gestures().MoveAlong(at, {i % 2 ? 520.0f : 560.0f, 740}, 1);
  }
};

TEST_F(Stirring, OnlyFramesInWhichTheSpatulaMovesInThePanCount) {
  d.app.gestures().Still(10);
  float m0 = ctl->mixingTime;
  EXPECT_GT(m0, 0);
  d.app.gestures().Still(30);
  EXPECT_EQ(ctl->mixingTime, m0);  // held still: nothing
  EXPECT_EQ(d.Count("stop MixerSound"), 1);
  Stir(60);
  EXPECT_NEAR(ctl->mixingTime - m0, 0.5f, 1e-3f);  // half a unit a second of movement
  EXPECT_GE(d.Count("play MixerSound"), 2);
  // Lifted out of the pan, the spatula stirs no more and the sound stops.
  at = d.app.gestures().MoveAlong(at, {540, 1300}, 20);
  float out = ctl->mixingTime;
  at = d.app.gestures().MoveAlong(at, {700, 1300}, 30);
  EXPECT_EQ(ctl->mixingTime, out);
  EXPECT_FALSE(SoundManager_wok::Instance()->MixerSound->isPlaying());
  EXPECT_FALSE(d.app.Logged("EndMixing"));
}

TEST_F(Stirring, TenSecondsOfMovementFillTheBarAndEndTheStirringOnce) {
  Stir(600);
  EXPECT_EQ(d.app.LogCount("EndMixing"), 1);
  EXPECT_EQ(ctl->phase, 15);
  EXPECT_FALSE(Mixer::bEnabled.get());
  Stir(30);
  EXPECT_EQ(d.app.LogCount("EndMixing"), 1);
  // The oil and the sauce faded out during the first unit and are gone.
  EXPECT_FALSE(ctl->oilFryingPan->gameObject()->activeSelf());
  EXPECT_FALSE(ctl->imgSoySauce->gameObject()->activeSelf());
}

// The plating leaves the plate at the world origin at 1.5 times its size, then the meal is
// captured; the eating scene draws that picture through its bite mask.
TEST_F(Stirring, ThePlatedMealIsCapturedAndEatenThroughItsMask) {
  Stir(600);
  gb::Vector3 s1 = ctl->Plate->localScale;
  d.app.gestures().Up(at);
  d.app.Run(6.0f);
  EXPECT_LT(ctl->Plate->position().magnitude(), 1e-3f);
  EXPECT_NEAR(ctl->Plate->localScale.x, 1.5f * s1.x, 1e-4f);
  std::shared_ptr<gb::Sprite> meal = GameData::FinishedMealSprite;
  ASSERT_TRUE(meal);
  EXPECT_EQ(meal->texture()->width(), 963);
  d.Open("EatNoodles", 1.2f);
  auto* eat = gb::FindObjectOfType<EatNoodlesScene>();
  EXPECT_EQ(eat->eatNoodlesImage->texture.get(), meal->texture().get());
  EXPECT_EQ(eat->eatNoodlesImage->material()->GetTexture("_AlphaTex"), eat->texCopy);
  EXPECT_EQ(eat->maskWidth(), 300);
  EXPECT_EQ(eat->maskHeight(), 292);
  EXPECT_GT(eat->activePixelsCount, 0);
}

}  // namespace

}  // namespace wok

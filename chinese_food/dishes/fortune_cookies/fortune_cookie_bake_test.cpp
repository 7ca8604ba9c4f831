// The baking scene: the tray's cookies tinted, the oven's three seconds twice, and Home, which
// pauses the baking until No or Yes.
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_bake.h"

#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Bake : ::testing::Test {
  DishTestApp d;
  FortuneCookieBake* ctl = nullptr;

  void Open(float seconds = 2.1f) {
    GameData::selectedFlavor = 2;
    d.Open("BakeFortuneCookies", seconds);
    ctl = gb::FindObjectOfType<FortuneCookieBake>();
    ASSERT_TRUE(ctl);
  }
  gb::Image* Child(int i) {
    return ctl->cookieTray->GetChild(i)->gameObject()->GetComponent<gb::Image>();
  }
  int Baked() {
    int n = 0;
    for (int i = 0; i < ctl->cookieTray->childCount(); ++i)
      if (gb::Image* img = Child(i)) n += img->sprite == ctl->sprBaked;
    return n;
  }
  // The tray into the oven; "OvenOn" comes when it is in.
  void TrayIn() {
    ASSERT_TRUE(d.Drag("CookieTray", "OvenTarget", 20, 10));
    d.app.Run(1.0f);
    ASSERT_TRUE(ctl->animOven->enabled());
  }
};

TEST_F(Bake, TheCookiesFromChildOneTakeTheFlavourAndTheTrayWaitsTwoSeconds) {
  Open(1.9f);
  const gb::Color flavour = PickerPages::Colors("FortuneCookieColors")->colors[2];
  EXPECT_NE(Child(0)->color, flavour);  // the plate is no cookie
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Child(i)->color, flavour);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
  EXPECT_FALSE(ctl->diCookieTray->enabled());
  d.app.Run(0.2f);
  EXPECT_TRUE(ctl->diCookieTray->enabled());
}

TEST_F(Bake, ThreeSecondsBakeThePicturesAndThreeMoreTurnTheOvenOff) {
  Open();
  TrayIn();
  d.app.Run(2.2f);
  EXPECT_EQ(Baked(), 0);
  d.app.Run(1.0f);
  EXPECT_EQ(Baked(), 4);
  EXPECT_FALSE(ctl->animButtonNext->gameObject()->activeSelf());
  d.app.Run(3.2f);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
  d.app.Run(2.0f);
  // Out of the oven: at the world origin at scale 1.5, no longer draggable.
  EXPECT_LT(ctl->cookieTray->position().magnitude(), 0.01f);
  EXPECT_NEAR(ctl->cookieTray->localScale.x, 1.5f, 0.01f);
  EXPECT_FALSE(ctl->diCookieTray->enabled());
}

TEST_F(Bake, HomeHoldsTheOvenAndNoResumesIt) {
  Open();
  TrayIn();
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  EXPECT_TRUE(GlobalVariables_wok::bPauseGame.get());
  EXPECT_EQ(ctl->animOven->speed, 0);
  d.app.Run(5.0f);
  EXPECT_EQ(Baked(), 0);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  EXPECT_FALSE(GlobalVariables_wok::bPauseGame.get());
  EXPECT_EQ(ctl->animOven->speed, 1);
  // 1.5 s of the three were counted before Home; the count goes on in half-second steps.
  d.app.Run(0.45f);
  EXPECT_EQ(Baked(), 0);
  d.app.Run(1.2f);
  EXPECT_EQ(Baked(), 4);
}

TEST_F(Bake, YesUnpausesFirstSoTheSceneChangeDoesNotWaitAndStopsTheOvensHum) {
  Open();
  TrayIn();
  ASSERT_TRUE(d.TapOn("Menus/ButtonHome"));
  d.app.Run(0.6f);
  EXPECT_EQ(d.Count("stop MachineOnSound"), 0);
  ASSERT_TRUE(d.TapOn("ButtonYes"));
  EXPECT_FALSE(GlobalVariables_wok::bPauseGame.get());
  EXPECT_EQ(ctl->animOven->speed, 1);
  EXPECT_EQ(d.Count("stop MachineOnSound"), 1);
  d.app.Run(1.3f);
  EXPECT_EQ(d.app.ActiveScene(), "HomeScene_wok");
}

}  // namespace

}  // namespace wok

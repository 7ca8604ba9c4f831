// "SugarGlaze": the flavour's tint, a dumpling taken to the tray and rubbed there (only moves
// add sugar), one dumpling at a time, the rubbing hint on the first dumpling only, the flight
// back, and the completion after the fourth coat.
#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/sweet_dumplings/scenes/coated_dumpling.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar_glaze_scene.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Glaze : ::testing::Test {
  DishTestApp d;
  SweetDumplingsSugarGlazeScene* ctl = nullptr;

  void Open(int flavour) {
    GameData::selectedFlavor = flavour;
    d.Open("SugarGlaze", 2.1f);
    ctl = gb::FindObjectOfType<SweetDumplingsSugarGlazeScene>();
    ASSERT_NE(ctl, nullptr);
  }
  SweetDumplingsSugar* Dumpling(int n) {
    return gb::SceneObject::Find("SD" + std::to_string(n))->GetComponent<SweetDumplingsSugar>();
  }
  gb::Vector2 Screen(const std::string& name) {
    gb::Vector2 p;
    EXPECT_TRUE(d.app.engine().ScreenPointOf(*d.app.engine().Find(name), p)) << name;
    return p;
  }
  // The dumpling into the middle of the tray, let go there half a second later.
  void IntoTray(int n) {
    d.app.gestures().Drag(Screen("SD" + std::to_string(n)), Screen("SugarTray"), 30, 0, 30);
  }
  // A rub in the tray: down on the resting dumpling, `events` moves of 12 pixels to and fro
  // (each one drag event: the first one, past the drag threshold, also begins the drag), then
  // `still` frames without moving.
  void Rub(int events, int still = 1) {
    gb::Vector2 at = Screen("SugarTray");
    auto g = d.app.gestures();
    g.Down(at);
    d.app.Frames(1);
    for (int i = 0; i < events; ++i) at = g.MoveAlong(at, at + gb::Vector2(i % 2 ? -12 : 12, 0), 1);
    g.Still(still);
    g.Up(at);
    d.app.Frames(1);
  }
  bool HintShowing(int step) {
    Tutorial* t = Tutorial::Instance.get().get();
    return t && t->bActive && t->phase == step;
  }
};

// A flavour picked for the dough has its colour in the glaze and after the boiling: the tables
// list the same flavours, and a negative flavour read as 1 needs at least two.
TEST(SweetDumplingColours, EveryDoughFlavourHasAColourInTheLaterScenes) {
  const auto dough = PickerPages::Colors("SweetDumplingsDoughColors");
  ASSERT_NE(dough, nullptr);
  ASSERT_GE(dough->colors.size(), 2u);
  for (const char* table : {"SweetDumplingsGlazeColors", "SweetDumplingsCookedColors"}) {
    SCOPED_TRACE(table);
    const auto later = PickerPages::Colors(table);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->colors.size(), dough->colors.size());
  }
}

TEST_F(Glaze, TheFlavourTintsTheDumplingsAndOneOutsideTheTableIsLoggedAndLeavesThem) {
  struct Case {
    int flavour;
    bool tinted;
  };
  for (Case c : {Case{2, true}, Case{4, true}, Case{5, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.flavour);
    DishTestApp app;
    GameData::selectedFlavor = c.flavour;
    app.Open("SugarGlaze", 0.5f);
    auto* scene = gb::FindObjectOfType<SweetDumplingsSugarGlazeScene>();
    const gb::Color want = c.tinted
                               ? PickerPages::Colors("SweetDumplingsGlazeColors")->colors[c.flavour]
                               : kit::kDumplingDough;
    ASSERT_EQ(scene->sweetDumplingsImgs.size(), 4u);
    for (const auto& img : scene->sweetDumplingsImgs) EXPECT_EQ(img->color, want);
    EXPECT_EQ(app.app.LogCount("SweetDumplingsSugarGlazeScene: no colour"), c.tinted ? 0 : 1);
  }
}

TEST_F(Glaze, OnlyMovesInTheTrayAddSugarAndTheFirstContactShowsTheRubbingHint) {
  Open(1);
  SweetDumplingsSugar* sd = Dumpling(1);
  IntoTray(1);
  ASSERT_TRUE(sd->bInSugar);
  EXPECT_FALSE(sd->bDrag);
  EXPECT_EQ(sd->sugarAlpha, 0);
  // Down and still for a second: no sugar.
  Rub(0, 60);
  EXPECT_EQ(sd->sugarAlpha, 0);
  // 30 moves: 30 x 1/60 x 0.5 of a coat; the hint came at the first and stops past 0.3.
  Rub(30);
  EXPECT_NEAR(sd->sugarAlpha, 0.25f, 1e-4f);
  d.app.Run(2.5f);
  EXPECT_TRUE(HintShowing(1));
  EXPECT_TRUE(SweetDumplingsSugar::bFirstTut);
  EXPECT_TRUE(sd->sugar->enabled());
  EXPECT_NEAR(sd->sugar->color.a, 0.25f, 1e-4f);
  EXPECT_NE(sd->transform().localRotation, gb::Quaternion::identity());  // it spins
  EXPECT_EQ(d.Count("play RollInSugarSound"), 1);  // not restarted while it plays
  Rub(12);
  EXPECT_GT(sd->sugarAlpha, 0.3f);
  EXPECT_FALSE(HintShowing(1));
  EXPECT_FALSE(SweetDumplingsSugar::bFirstTut);
  // While it rests in the tray no other dumpling can be taken.
  const gb::Vector3 home2 = Dumpling(2)->transform().position();
  d.app.gestures().Drag(Screen("SD2"), Screen("SugarTray"), 30, 0, 30);
  EXPECT_FALSE(Dumpling(2)->bDrag);
  EXPECT_EQ(Dumpling(2)->transform().position(), home2);
  EXPECT_FALSE(Dumpling(2)->bInSugar);
}

TEST_F(Glaze, ACoatedDumplingFliesBackAndTheFourthCoatCompletesTheScene) {
  Open(3);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    SweetDumplingsSugar* sd = Dumpling(n);
    const gb::Vector3 home = sd->StartPosition;
    gb::Transform* place = sd->StartParent.get();
    IntoTray(n);
    Rub(1);
    // The rubbing hint belongs to the first dumpling only.
    d.app.Run(2.5f);
    EXPECT_EQ(HintShowing(1), n == 1);
    Rub(122);  // about 120 moves make the coat; the next one finishes it
    EXPECT_TRUE(sd->bIskoriscen);
    EXPECT_FALSE(sd->bInSugar);
    EXPECT_EQ(ctl->sweetDumplingsDone, n);
    d.app.Run(0.55f);
    EXPECT_EQ(sd->transform().position(), home);
    EXPECT_EQ(sd->transform().parent(), place);
    EXPECT_FALSE(sd->bMovingBack);
    EXPECT_EQ(ctl->animButtonNext->gameObject()->activeSelf(), n == 4);
    // A coated dumpling is never taken again.
    d.app.gestures().Drag(Screen("SD" + std::to_string(n)), Screen("SugarTray"), 20, 0, 10);
    EXPECT_FALSE(sd->bDrag);
  }
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  ctl->FinishAddingSugar();  // a fifth shows nothing new
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  ASSERT_TRUE(d.TapOn("Menus/ButtonNext"));
  d.app.Run(2.0f);
  EXPECT_EQ(d.app.ActiveScene(), "CookSweetDumplings");
  EXPECT_FALSE(d.app.Logged("Load Next"));
  EXPECT_EQ(d.Count("show_Inter_Ad"), 0);
}

TEST_F(Glaze, ADumplingLetGoOutsideTheTrayOrCutOffByTheFocusFliesBack) {
  Open(1);
  SweetDumplingsSugar* sd = Dumpling(1);
  const gb::Vector3 home = sd->StartPosition;
  // Let go halfway: it flies back in 0.5 s and can be taken again.
  gb::Vector2 from = Screen("SD1");
  d.app.gestures().Drag(from, from + gb::Vector2(0, 250), 20, 0, 10);
  EXPECT_FALSE(sd->bInSugar);
  EXPECT_TRUE(sd->bMovingBack);
  d.app.Run(0.55f);
  EXPECT_EQ(sd->transform().position(), home);
  // Into the tray, then the focus goes and comes back while the finger is down.
  auto g = d.app.gestures();
  g.Down(Screen("SD1"));
  d.app.Frames(1);
  gb::Vector2 at = g.MoveAlong(Screen("SD1"), Screen("SugarTray"), 30);
  g.Still(20);
  ASSERT_TRUE(sd->bInSugar);
  sd->OnApplicationFocus(false);
  sd->OnApplicationFocus(true);
  EXPECT_FALSE(sd->bDrag);
  g.Up(at);
  d.app.Run(0.6f);
  EXPECT_EQ(sd->transform().position(), home);
  EXPECT_TRUE(sd->bInSugar);  // kept: taken again, it is at once confined to the tray
  d.app.gestures().Drag(Screen("SD1"), Screen("SD1") + gb::Vector2(0, -300), 20, 0, 20);
  // Though the finger went down, the dumpling went up into the tray and stays there.
  EXPECT_GT(sd->transform().position().y,
            gb::SceneObject::Find("TrayLimitBottomRight")->transform().position().y - 0.01f);
}

}  // namespace
}  // namespace wok

// "CookSweetDumplings": the steps and their timing from the stove to the strainer, the coats
// dissolving with the boiling bar, and the strainer's targets: the k-th dumpling lifted goes to
// drop spot k, and after each drop the dumplings still in the pot, in their order.
#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/sweet_dumplings/cook_sweet_dumplings_scene.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/spoon.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Cook : ::testing::Test {
  DishTestApp d;
  CookSweetDumplingsScene* ctl = nullptr;

  void Open(int flavour = -1) {
    GameData::selectedFlavor = flavour;
    d.Open("CookSweetDumplings", 0.9f);
    ctl = gb::FindObjectOfType<CookSweetDumplingsScene>();
    ASSERT_NE(ctl, nullptr);
  }
  bool Shown(const char* name) {
    gb::SceneObject* o = d.app.engine().Find(name);
    return o && o->activeInHierarchy();
  }
  bool Steam(int k) { return ctl->waterBoilParticles[k]->activeSelf(); }
  gb::Transform* Dumpling(int n) { return ctl->dumpplings[n - 1].get(); }
  gb::Transform* Spot(int k) { return ctl->dumpplingsEndPositions[k].get(); }
  std::vector<gb::Transform*> Targets() {
    std::vector<gb::Transform*> t;
    for (const auto& r : ctl->spoon->TargetPoint) t.push_back(r.get());
    return t;
  }
  // From the stove to the strainer ready over the pot.
  void ToTheStrainer() {
    ASSERT_TRUE(d.TapOn("ButtonStove"));
    d.app.Run(5.4f);
    ASSERT_TRUE(d.TapOn("Plate"));
    d.app.Run(14.5f);
    ASSERT_EQ(ctl->phase, 3);
  }
  // The strainer lowered into the pot from above dumpling `n` and lifted out to the next free
  // drop spot, the finger held until the dumpling has been put down.
  void Lift(int n) {
    gb::Vector2 grip, over, spot;
    auto& e = d.app.engine();
    ASSERT_TRUE(e.ScreenPointOf(*ctl->spoon->gameObject(), grip));
    ASSERT_TRUE(e.ScreenPointOf(*Dumpling(n)->gameObject(), over));
    ASSERT_TRUE(e.ScreenPointOf(*Spot(ctl->dumplingsDone)->gameObject(), spot));
    auto g = d.app.gestures();
    g.Down(grip);
    d.app.Frames(1);
    gb::Vector2 at = g.MoveAlong(grip, over + gb::Vector2(0, 150), 30);
    g.Still(20);
    at = g.MoveAlong(at, over, 15);
    g.Still(80);
    at = g.MoveAlong(at, spot, 20);
    g.Still(160);
    g.Up(at);
    d.app.Run(1.0f);
  }
};

TEST_F(Cook, WithoutAFlavourTheDumplingsTakeColourOne) {
  Open(-1);
  const gb::Color one = PickerPages::Colors("SweetDumplingsCookedColors")->colors.at(1);
  for (const auto& t : ctl->dumpplings)
    EXPECT_EQ(t->gameObject()->GetComponent<gb::Image>()->color, one);
  EXPECT_FALSE(d.app.Logged("CookSweetDumplingsScene: no colour"));
  EXPECT_FALSE(ctl->spoon->gameObject()->activeSelf());
  EXPECT_FALSE(ctl->spoon->enabled());
  EXPECT_FALSE(ctl->Plate->gameObject()->activeSelf());
  EXPECT_FALSE(ctl->DishCollider->activeSelf());
  EXPECT_EQ(ctl->phase, 1);
}

TEST_F(Cook, TheStepsRunOnTheirClockFromTheStoveToTheStrainer) {
  Open(3);
  ctl->NextPhase("PlateNoodles");  // not yet: phase 1 waits for the stove
  d.app.Frames(2);
  EXPECT_EQ(ctl->phase, 1);
  ASSERT_TRUE(d.TapOn("ButtonStove"));
  EXPECT_TRUE(ctl->ButtonStove->gameObject()->GetChild(1)->activeSelf());
  EXPECT_FALSE(ctl->ButtonStove->gameObject()->GetChild(0)->activeSelf());
  d.app.Run(1.05f);
  EXPECT_TRUE(Steam(0));
  EXPECT_EQ(d.Count("play FryingSound"), 1);
  d.app.Run(3.0f);
  EXPECT_TRUE(ctl->Plate->gameObject()->activeSelf());  // swinging in
  EXPECT_EQ(ctl->phase, 1);
  d.app.Run(1.3f);
  EXPECT_EQ(ctl->phase, 2);
  EXPECT_LT(gb::Vector3::Distance(ctl->Plate->position(), ctl->PlateEndPos->position()), 0.05f);
  EXPECT_TRUE(Steam(1));
  EXPECT_FALSE(Steam(2));
  d.app.Run(2.0f);
  EXPECT_TRUE(Steam(2));

  ASSERT_TRUE(d.TapOn("Plate"));
  d.app.Frames(1);
  EXPECT_TRUE(ctl->DishCollider->activeSelf());
  for (const auto& t : ctl->dumpplings) EXPECT_EQ(t->parent(), ctl->MixHolder.get());
  EXPECT_EQ(d.Count("play InsertFruit"), 1);
  d.app.Run(5.9f);  // 4 s over the pot, 1 s away, then the bar a second later
  EXPECT_FALSE(ctl->Plate->gameObject()->activeSelf());
  EXPECT_FALSE(ctl->progressBar->gameObject()->activeSelf() && ctl->progressBar->Value > 0);
  d.app.Run(2.6f);  // halfway through the boil
  EXPECT_TRUE(ctl->progressBar->gameObject()->activeSelf());
  gb::Image* coat = Dumpling(1)->GetChild(0)->gameObject()->GetComponent<gb::Image>();
  EXPECT_NEAR(coat->color.a, 0.5f, 0.05f);
  EXPECT_NEAR(ctl->progressBar->Value, 0.5f, 0.05f);
  d.app.Run(2.6f);
  EXPECT_FALSE(coat->gameObject()->activeSelf());
  EXPECT_FALSE(ctl->ButtonStove->gameObject()->GetChild(1)->activeSelf());  // the stove is off
  d.app.Run(1.0f);
  EXPECT_EQ(d.Count("stop FryingSound"), 1);
  d.app.Run(1.0f);
  EXPECT_FALSE(Steam(0));
  EXPECT_TRUE(Steam(1));
  EXPECT_FALSE(Steam(2));
  EXPECT_TRUE(ctl->spoon->gameObject()->activeSelf());
  EXPECT_EQ(ctl->phase, 2);
  d.app.Run(1.3f);
  EXPECT_EQ(ctl->phase, 3);
  EXPECT_TRUE(ctl->spoon->enabled());
  EXPECT_LT(
      gb::Vector3::Distance(ctl->spoon->transform().position(), ctl->StrainerEndPos->position()),
      0.05f);
  ctl->NextPhase("StoveOn");  // another tap in phase 3 does nothing more
  ctl->NextPhase("Unknown");
  d.app.Frames(2);
  EXPECT_EQ(ctl->phase, 3);
}

// The messages as the strainer sends them, dumplings lifted in the order 3, 1, 4, 2.
TEST_F(Cook, TheKthLiftGoesToDropSpotKAndTheRestStayTargetsInTheirOrder) {
  Open();
  ToTheStrainer();
  EXPECT_EQ(Targets(),
            (std::vector<gb::Transform*>{Dumpling(1), Dumpling(2), Dumpling(3), Dumpling(4)}));
  struct Step {
    int lifted;
    std::vector<int> left;
  };
  const Step steps[] = {{3, {1, 2, 4}}, {1, {2, 4}}, {4, {2}}, {2, {}}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const Step& s = steps[k];
    Dumpling(s.lifted)->SetParent(&ctl->spoon->transform(), true);
    ctl->NextPhase(Dumpling(s.lifted)->gameObject()->name());
    EXPECT_EQ(Targets(), std::vector<gb::Transform*>{Spot(k)});
    Dumpling(s.lifted)->SetParent(Spot(k), true);
    ctl->NextPhase("EndDrag");
    EXPECT_EQ(ctl->dumplingsDone, k + 1);
    if (k < 3) {
      std::vector<gb::Transform*> want;
      for (int n : s.left) want.push_back(Dumpling(n));
      EXPECT_EQ(Targets(), want);
    }
  }
  EXPECT_TRUE(d.app.Logged("SVE JE UBACENO"));
  EXPECT_TRUE(ctl->spoon->bIskoriscen);
  EXPECT_FALSE(ctl->spoon->bDrag);
  EXPECT_EQ(ctl->phase, 4);
  d.app.Run(0.9f);
  EXPECT_FALSE(ctl->animButtonNext->gameObject()->activeSelf());
  d.app.Run(0.2f);
  EXPECT_EQ(ctl->phase, 5);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
  ASSERT_TRUE(d.TapOn("Menus/ButtonNext"));
  d.app.Run(2.0f);
  EXPECT_EQ(d.app.ActiveScene(), "EatSweetDumplings");
  EXPECT_TRUE(d.app.Logged("Load Next"));
}

TEST_F(Cook, TheStrainerLiftsTheDumplingItIsLoweredOntoToTheFirstFreeSpot) {
  Open();
  ToTheStrainer();
  Lift(3);
  EXPECT_EQ(Dumpling(3)->parent(), Spot(0));
  EXPECT_EQ(ctl->dumplingsDone, 1);
  Lift(1);
  EXPECT_EQ(Dumpling(1)->parent(), Spot(1));
  EXPECT_EQ(Targets(), (std::vector<gb::Transform*>{Dumpling(2), Dumpling(4)}));
}

}  // namespace
}  // namespace wok

/*
 * Checks the rolling, cutting and tray steps of the cookie dough at two levels. The first tests
 * build a small world by hand, with a bare scene controller and a draggable cutter, to pin down
 * what one cut does. The later ones open the real scene and play it with finger gestures, so the
 * steps must come in order: roll the dough flat, cut four circles, then drag them to the tray.
 * Item locks, the circle lock and the chosen flavour are global state, which is why the tests set
 * or check them around the gestures.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_stretch_and_cut_dough.h"

#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/raw_dough_cut.h"
#include "chinese_food/frame/rolling_pin.h"
#include "chinese_food/testing/dish_test_app.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

using namespace gb;

namespace wok {

using namespace wok::testing;
using wok::testing::DishTestApp;

namespace {

// The dough cutter on the fortune-cookie dough scene: four cut points, a tray of four places.
struct CutterWorld {
  ToolWorld w;
  Ref<DragItem> cutter;
  Ref<FortuneCookieStretchAndCutDough> scene;
  std::vector<Ref<SceneObject>> cuts;
  Ref<SceneObject> tray;

  // Builds the world inside the callback given to the tool world. Four cut points and four tray
  // places match the count after which the controller brings the tray.
  void Open() {
    w.Open([this] {
      SceneObject* canvas = SceneObject::Create("Canvas");
      // The cut pieces are later checked to hold this limit, found by its name, so it has to exist
      // before the first cut.
      ToolsFixture::Point("TopMovementLimit", canvas, Vector3(0, 4, 0));
      ToolsFixture::Point("BotMovementLimit", canvas, Vector3(0, -4, 0));
      SceneObject* cam = SceneObject::Find("Main Camera");
      scene = cam->AddComponent<FortuneCookieStretchAndCutDough>();
      // A colour other than the controller's default white, so the check on the laid pieces proves
      // that the colour was really passed on.
      scene->imgDoughColor = Color(1, 0.8f, 0.4f, 1);
      SceneObject* prefab = SceneObject::Create("DoughPiece");
      SceneObject* cut = SceneObject::Create("DoughCut", prefab);
      cut->AddComponent<Image>();
      cut->AddComponent<RawDoughCut>();
      // The template is switched off so that it takes no part in the scene itself; the pieces
      // under test are the ones laid at the cut points.
      prefab->SetActive(false);
      scene->DoughCutPrefab = prefab;
      tray = SceneObject::Create("Tray");
      // The places stand at x = -1.5, -0.5, 0.5 and 1.5, and their number is what a laid piece
      // must report as its target count.
      for (int i = 0; i < 4; ++i)
        scene->DoughEndPos.push_back(
            &ToolsFixture::Point("Place" + std::to_string(i), tray.get(), Vector3(-1.5f + i, 3, 0))
                 ->transform());
      // Hidden at first, so that a visible tray later can be put down to the fourth cut.
      tray->SetActive(false);
      scene->animTray = ToolWorld::AnimatorWith(tray.get(), {"ShowTray", "HideTray"});
      SceneObject* home = ToolsFixture::Point("CutterHome", nullptr, Vector3(0, -3, 0));
      SceneObject* o = ToolsFixture::Box("Cutter", home, Vector3(0, -3, 0), {1, 1}, Color::gray());
      ToolsFixture::Point("TestPoint", o, Vector3(0, -3, 0));
      cutter = o->AddComponent<DragItem>();
      cutter->animationType = "DoughCutter";
      // The cut animation carries the "CutDough" event; the circle is laid by that event and not
      // by the release of the finger.
      cutter->animator = ToolWorld::AnimatorWith(o, {"Cut"}, "Cut", "CutDough", 0.5f);
      for (int i = 0; i < 4; ++i) {
        SceneObject* p =
            ToolsFixture::Point("Cut" + std::to_string(i), nullptr, Vector3(-1.5f + i, 0, 0));
        cuts.push_back(p);
        // Pushed in the same order as `cuts`, so the cutter's target index can be compared with
        // the loop counter directly.
        cutter->TargetPoint.push_back(&p->transform());
      }
    });
  }
};

TEST(FortuneCookieStretchAndCutDough, FourCutsLayFourPiecesAndBringOutTheTray) {
  CutterWorld c;
  c.Open();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("cut " + std::to_string(i + 1));
    // The lock is global and outlives a single cut. Setting it to -1 leaves the cutter free for
    // this round, and makes the 0 after the fourth cut a visible change.
    DragItem::OneItemEnabledNo = -1;
    Vector3 at = c.cuts[i]->transform().position();
    c.w.finger.Down(Vector3(0, -3, 0));
    c.w.finger.MoveTo(at, 10);
    // The finger rests on the cut point for 90 frames before it lifts, so the cutter has time to
    // catch up with it and settle on the target.
    c.w.finger.Frames(90);
    c.w.finger.Up();
    EXPECT_EQ(c.cutter->targetPointIndex, i);
    EXPECT_FALSE(c.cutter->bIskoriscen);  // a cutter is never spent
    c.w.Run(1.5f);                        // the cut event, then home
    EXPECT_EQ(c.scene->doughCount, i + 1);
    // One child per point shows that a cut lays a single piece and that it lands under the point
    // that was hit.
    ASSERT_EQ(c.cuts[i]->childCount(), 1);
    SceneObject* piece = c.cuts[i]->GetChild(0);
    EXPECT_EQ(piece->transform().localPosition, Vector3::zero());
    auto* dough = piece->FindChild("DoughCut")->GetComponent<RawDoughCut>();
    ASSERT_NE(dough, nullptr);
    EXPECT_EQ(dough->TargetPoint.size(), 4u);
    EXPECT_EQ(dough->TopMovementLimit->gameObject()->name(), "TopMovementLimit");
    EXPECT_EQ(piece->FindChild("DoughCut")->GetComponent<Image>()->color, c.scene->imgDoughColor);
    EXPECT_EQ(c.cutter->transform().position(), Vector3(0, -3, 0));
    // With i counted from 0, i == 3 is the fourth cut: the tray must stay hidden after the first
    // three.
    EXPECT_EQ(c.tray->activeSelf(), i == 3);
    EXPECT_EQ(DragItem::OneItemEnabledNo, i == 3 ? 0 : -1);
  }
}

TEST(FortuneCookieStretchAndCutDough, ACutterEventWithoutTheSceneControllerCutsNothing) {
  CutterWorld c;
  c.Open();
  // Removes just the controller component; the camera, the cutter and its animation event are
  // still there, but nobody answers the event.
  DestroyImmediate(c.scene.get());
  c.w.finger.Down(Vector3(0, -3, 0));
  c.w.finger.MoveTo(c.cuts[0]->transform().position(), 10);
  c.w.finger.Frames(90);
  c.w.finger.Up();
  c.w.Run(1.5f);
  EXPECT_EQ(c.cuts[0]->childCount(), 0);
  EXPECT_FALSE(c.cutter->bMovingBack);  // it stays on the cut point
  EXPECT_NE(c.cutter->transform().position(), Vector3(0, -3, 0));
}

// The real scene, opened with flavour `flavour` and played by gestures.
struct Stretch : ::testing::Test {
  DishTestApp d;
  FortuneCookieStretchAndCutDough* ctl = nullptr;
  std::vector<std::string> warnings;

  void Open(int flavour) {
    // Subscribed before the scene opens, because the warning about a missing colour is logged
    // while the scene is being set up.
    d.app.engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Log && e.detail == "warning") warnings.push_back(e.value);
    });
    // Has to be set before the scene opens, since the dough's colour is chosen during the opening.
    GameData::selectedFlavor = flavour;
    d.Open("StretchAndCutDough", 2.1f);
    ctl = FindObjectOfType<FortuneCookieStretchAndCutDough>();
    ASSERT_TRUE(ctl);
  }
  // The pin pushed up and down over the dough for `moves` frames, then held still.
  void Roll(int moves, int still) {
    Vector2 p;
    SceneObject* pin = SceneObject::Find("RollingPin");
    // A failed assertion in a helper leaves the helper but not the test that called it.
    ASSERT_TRUE(pin && d.app.engine().ScreenPointOf(*pin, p));
    d.app.gestures().Drag(p, p + Vector2(0, 500), moves, 0, still);
  }
  void RollFlat() {
    // A moving frame adds a quarter of its time, so at 60 frames a second 240 moves reach 1; 250
    // leave a small margin.
    Roll(250, 1);
    d.app.Run(3.5f);  // the pin leaves, the cutter is free
  }
  void Cut(int spot) {
    // Spots are numbered from 1, unlike the indices in the hand-built world above.
    ASSERT_TRUE(d.Drag("DoughCutter", "DoughSpot" + std::to_string(spot), 20, 30));
    d.app.Run(1.5f);
  }
  bool Moved(const std::string& from, const std::string& to) {
    SceneObject* o = SceneObject::Find(from);
    Vector3 before = o->transform().position();
    // The result of the drag is ignored on purpose: a locked item is expected to stay put, and the
    // position tells whether it did.
    d.Drag(from, to, 20, 30);
    return o->transform().position() != before;
  }
};

TEST_F(Stretch, OnlyFramesWithAPinStepRollAndFourSecondsOfThemRollTheDoughFlat) {
  Open(1);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 0);
  const float dt = d.app.dt;
  Roll(60, 90);  // one second of steps, then the finger still for a second and a half
  // About 0.25 after one second of moves. Had the 90 still frames counted too, the value would be
  // about 0.625, far outside the tolerance of two frames.
  EXPECT_NEAR(ctl->normalisedTime, 60 * dt * 0.25f, 2 * dt * 0.25f);
  // The sheet grows from 0.4 of its width to full width, so a progress of 0.25 gives a scale of
  // about 0.55.
  EXPECT_NEAR(ctl->animDough->transform().localScale.x, 0.4f + 0.6f * ctl->normalisedTime, 0.02f);
  EXPECT_EQ(ctl->CompletedActionNo, 0);
  d.app.Run(1);
  const int chimes = d.Count("play ActionCompleted");
  // Together with the first 60 moves this makes 260, past the 240 needed.
  Roll(200, 1);
  EXPECT_GE(ctl->normalisedTime, 1);
  EXPECT_EQ(ctl->CompletedActionNo, 1);
  EXPECT_EQ(d.Count("play ActionCompleted"), chimes + 1);
  EXPECT_FALSE(ctl->rollingPin->bEnabled);
  // 1.5 s: the cutter is free and the pin flies off to the left, hidden 0.3 s after its arc.
  const double rolled = d.Last("play ActionCompleted");
  // Stops 1.4 s after the chime whatever time the gesture itself took, just short of the 1.5 s at
  // which the cutter is freed; the 0.2 s run below crosses that moment.
  d.app.Run(static_cast<float>(1.4 - (d.Now() - rolled)));
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 0);
  SceneObject* pin = ctl->rollingPin->gameObject();
  const float startX = pin->transform().position().x;
  d.app.Run(0.2f);
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
  d.app.Run(1.5f);
  EXPECT_FALSE(pin->activeSelf());
  EXPECT_NEAR(pin->transform().position().x, startX - 5.5f, 0.1f);
}

TEST_F(Stretch, FourCutsBringTheTrayAndFourCirclesOnItCompleteTheScene) {
  Open(-1);
  const Color flavour0 = PickerPages::Colors("FortuneCookieColors")->colors[0];
  EXPECT_EQ(ctl->imgDoughColor, flavour0);  // no flavour chosen: the first
  EXPECT_EQ(SceneObject::Find("Dough/DoughSheet")->GetComponent<Image>()->color, flavour0);
  RollFlat();
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("cut " + std::to_string(i));
    Cut(i);
    EXPECT_EQ(ctl->doughCount, i);
    EXPECT_EQ(ctl->animTray->gameObject()->activeSelf(), i == 4);
    EXPECT_EQ(SceneObject::Find("DoughSpot" + std::to_string(i) + "/DoughCutPiece(Clone)/DoughCut")
                  ->GetComponent<Image>()
                  ->color,
              flavour0);
  }
  // The cutter stays locked; the circles wait for the tray.
  EXPECT_FALSE(Moved("DoughCutter", "DoughSpot1"));
  EXPECT_EQ(ctl->doughCount, 4);
  EXPECT_TRUE(RawDoughCut::bEnabled.get());  // 0.5 s after the tray came (the cut took 1.5 s)
  // A circle dropped away from every slot flies back and is not counted.
  ASSERT_TRUE(d.Drag("DoughSpot1/DoughCutPiece(Clone)/DoughCut", "DoughSpot2", 20, 10));
  // Long enough for the flight back, so a late count would show up as well.
  d.app.Run(1.5f);
  EXPECT_EQ(ctl->doughInTrayCount, 0);
  // Taken after the misplaced drop, so the one extra chime can come from nothing but the completed
  // tray.
  const int chimes = d.Count("play ActionCompleted");
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("circle " + std::to_string(i));
    ASSERT_TRUE(d.Drag("DoughSpot" + std::to_string(i) + "/DoughCutPiece(Clone)/DoughCut",
                       "TraySlot" + std::to_string(i), 20, 30));
    d.app.Run(1);
    EXPECT_EQ(ctl->doughInTrayCount, i);
    // The circle is now a child of its slot, and no slot holds two.
    EXPECT_EQ(SceneObject::Find("TraySlot" + std::to_string(i))->transform().childCount(), 1);
  }
  EXPECT_EQ(ctl->CompletedActionNo, 2);
  EXPECT_EQ(d.Count("play ActionCompleted"), chimes + 1);
  EXPECT_FALSE(ctl->animButtonNext->gameObject()->activeSelf());
  // The Next button is still hidden a second after the last drop and comes with the delay that
  // follows completion.
  d.app.Run(2.1f);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
  ctl->NextPhase("Butter");  // not a step of this scene
  EXPECT_EQ(ctl->doughInTrayCount, 4);
}

// The circles wait half a second for the tray that the fourth cut brings.
TEST_F(Stretch, TheCirclesCanBeTakenHalfASecondAfterTheTrayComes) {
  Open(0);
  RollFlat();
  for (int i = 1; i <= 3; ++i) Cut(i);
  // Three circles lie on the dough, yet none can be dragged before the tray is there.
  EXPECT_FALSE(RawDoughCut::bEnabled.get());
  ASSERT_TRUE(d.Drag("DoughCutter", "DoughSpot4", 20, 30));
  // Advances one frame at a time to stop on the very frame of the fourth cut, since the half
  // second is measured from there. The limit of 120 frames ends the loop if the cut never comes.
  for (int f = 0; f < 120 && ctl->doughCount < 4; ++f) d.app.Frames(1);
  ASSERT_EQ(ctl->doughCount, 4);
  EXPECT_TRUE(ctl->animTray->gameObject()->activeSelf());
  EXPECT_FALSE(RawDoughCut::bEnabled.get());
  // 0.45 s is just before the half second, and the 0.1 s run below ends at 0.55 s, just after it.
  d.app.Run(0.45f);
  EXPECT_FALSE(RawDoughCut::bEnabled.get());
  d.app.Run(0.1f);
  EXPECT_TRUE(RawDoughCut::bEnabled.get());
}

TEST_F(Stretch, AFlavourBeyondTheColourListIsLoggedAndLeavesTheDoughAsItWas) {
  Open(7);
  // Index 7 lies outside the five colours 0 to 4, so both the controller's colour and the sheet
  // keep their white.
  EXPECT_EQ(ctl->imgDoughColor, Color::white());
  EXPECT_EQ(SceneObject::Find("Dough/DoughSheet")->GetComponent<Image>()->color, Color::white());
  EXPECT_EQ(warnings, (std::vector<std::string>{"StretchAndCutDough: no colour 7 (of 5)"}));
}

// Nothing of the scene is bound to LockedItemClick, so no tap asks for a video that would unlock
// nothing; the operation itself still asks while the dough is rolled and not yet finished.
TEST_F(Stretch, NoItemOfTheSceneIsWiredToTheLockAndAWatchedVideoChangesNothing) {
  Open(0);
  int bound = 0;
  // Adds 1 for each stored call that names the method; the walk below feeds it the event triggers
  // and the buttons of the scene.
  auto count = [&bound](const UIEventBase& e) {
    for (const auto& call : e.persistentCalls()) bound += call.method == "LockedItemClick";
  };
  d.app.engine().ForEachObject(
      [&](SceneObject& o) {
        for (auto* t : o.GetComponents<EventTrigger>())
          for (auto& entry : t->triggers) count(entry.callback);
        for (auto* b : o.GetComponents<Button>()) count(b->onClick);
        return true;
      },
      true);
  EXPECT_EQ(bound, 0);
  // The dough is not rolled yet, so the request is refused; after rolling the same call goes
  // through and remembers item 3.
  ctl->LockedItemClick(3);
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 0);
  RollFlat();
  ctl->LockedItemClick(3);
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(ctl->unlockItem, 3);
  // The unlock has an empty body, so the scene's progress must read the same afterwards.
  ctl->UnlockItem();
  EXPECT_EQ(ctl->CompletedActionNo, 1);
  EXPECT_EQ(ctl->doughCount, 0);
}

}  // namespace

}  // namespace wok

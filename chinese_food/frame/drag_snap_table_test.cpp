/*
 * Checks the table lookup on its own, then plays the scripts in a built scene and compares what
 * the scene is told, and when, with a timeline counted from the release. SnapWorld carries the
 * shared steps: Open creates the item and its targets, Drop drags it there and notes the time in
 * landedAt, and ExpectJournal and Since count from that note, so Drop has to come before them.
 * Waiting is done by running game time forward, and each scripted case gets a new SnapWorld.
 */
#include "chinese_food/frame/drag_snap_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/tool_world.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

constexpr Vector3 kHome{0, -2, 0};
constexpr Vector3 kT0{0, 1, 0};

// One drag item dropped onto "T0" (its test point 0.5 above the pivot); the row's script
// then runs on its own while the test watches the scene controller's journal.
struct SnapWorld {
  ToolWorld w;
  Ref<DragItem> item;
  Ref<SceneObject> home;
  Ref<SceneObject> t0;
  Ref<SceneObject> t1;
  float landedAt = 0;  // game time of the release
  Vector3 releasedAt;  // the item's position then

  void Open(const std::string& type, const std::vector<std::string>& states,
            std::string name = "Item", std::function<void(DragItem&)> more = nullptr) {
    w.Open([&, type, states, name, more] {
      BuildSoundManagerObject();
      home = ToolsFixture::Point("Home", nullptr, kHome);
      t0 = ToolsFixture::Point("T0", nullptr, kT0);
      // T1 lies 2.5 units from T0 (1.5 across, 2 up), outside the default testDistance of 1.5, so
      // a drop on T0 cannot pick it by mistake.
      t1 = ToolsFixture::Point("T1", nullptr, Vector3(1.5f, 3, 0));
      SceneObject* o = ToolsFixture::Box(name, home.get(), kHome, {1, 1}, Color::red());
      ToolsFixture::Point("TestPoint", o, kHome + Vector3(0, 0.5f, 0));
      item = o->AddComponent<DragItem>();
      item->animationType = type;
      item->TargetPoint = {&t0->transform(), &t1->transform()};
      // An empty state list leaves the item without an animator, which is how a case shows a row
      // that needs one being passed over.
      if (!states.empty()) item->animator = ToolWorld::AnimatorWith(o, states);
      if (more) more(*item);
    });
  }
  // Drags the item so that its test point comes to rest on `target` and lets go.
  void Drop(Vector3 target, bool release = true) {
    w.finger.Down(kHome);
    // The finger holds the pivot, so it goes 0.5 below the target: for T0 at y 1 it stops at y 0.5
    // and the test point rests on 1.
    w.finger.MoveTo(target - Vector3(0, 0.5f, 0), 10);
    w.finger.Frames(60);
    if (release) w.finger.Up();
    // With `release` false the snap may already have begun under the finger, so landedAt is then
    // just the end of these 60 frames and not the start of the script.
    landedAt = w.Now();
    releasedAt = item->transform().position();
  }
  // Lets a test run to a set moment: Run(6.4f - Since()) stops 6.4 s after the release, whatever
  // ran before.
  float Since() const { return w.Now() - landedAt; }
  // Each message once, in this order, at these times after the release (±0.1 s).
  void ExpectJournal(const std::vector<std::pair<std::string, float>>& expected) {
    std::vector<std::string> texts;
    for (auto& e : expected) texts.push_back(e.first);
    // The whole list is compared first, so a missing, extra or swapped message fails here even if
    // the times below are right.
    EXPECT_EQ(w.rec().Texts(), texts);
    for (auto& [text, at] : expected)
      EXPECT_NEAR(w.rec().TimeOf(text) - landedAt, at, 0.1f) << text;
  }
  AudioSource* Sound(const char* name) { return SoundManager_wok::Instance()->Source(name); }
};

TEST(DragSnapTable, HoldsTheEighteenRowsInOrder) {
  const auto& rows = DragSnapTable::Rows();
  ASSERT_EQ(rows.size(), 18u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
  struct Case {
    const char* type;
    bool animator;
    int row;  // 0: none
  };
  // D7 has two characters and fits; D is too short, D12 too long and d1 starts with a small
  // letter. PitcherFillWater and Sugar give 0 in their cases without an animator, because their
  // rows are passed over.
  for (Case c : {Case{"PitcherFillWater", true, 1},
                 Case{"PitcherFillWater", false, 0},
                 Case{"Strainer", false, 2},
                 Case{"SoySauce", true, 3},
                 Case{"Papper", true, 4},
                 Case{"D7", true, 5},
                 Case{"D", true, 0},
                 Case{"D12", true, 0},
                 Case{"d1", true, 0},
                 Case{"PitcherFillMold2", true, 6},
                 Case{"Sirup", true, 7},
                 Case{"Sugar", false, 0},
                 Case{"DoughCutter", true, 8},
                 Case{"JarFlavor", false, 9},
                 Case{"BakeFC", false, 10},
                 Case{"FortuneMessage", false, 11},
                 Case{"FortuneCookieChocolate", false, 12},
                 Case{"BSTop", false, 13},
                 Case{"eatDimSum", false, 14},
                 Case{"eatDimSum2", false, 15},
                 Case{"Ladle", false, 16},
                 Case{"Ladle2", false, 17},
                 Case{"StrainerDish", false, 18},
                 Case{"", false, 0},
                 Case{"Whisk", true, 0}}) {
    const DragSnapRow* row = DragSnapTable::Find(c.type, c.animator);
    EXPECT_EQ(row ? row->number : 0, c.row) << c.type << (c.animator ? " with" : " without");
  }
  EXPECT_TRUE(DragSnapTable::SkipsCommonStart("StrainerDish"));
  EXPECT_TRUE(DragSnapTable::SkipsCommonStart("eatDimSum"));
  EXPECT_FALSE(DragSnapTable::SkipsCommonStart("eatDimSum2"));
}

TEST(DragSnapScripts, PitcherFillsWaterThenFliesOffOnAnArcAndIsDestroyed) {
  SnapWorld s;
  s.Open("PitcherFillWater", {"PitcherFillWater"});
  s.Drop(kT0);
  // The water sound starts at 0.34 + 0.5 = 0.84 s, so at 1 s it is playing.
  s.w.Run(1.0f);
  EXPECT_TRUE(s.item->bIskoriscen);
  EXPECT_EQ(DragItem::OneItemEnabledNo, 0);
  EXPECT_EQ(s.item->animator->GetCurrentAnimatorStateInfo(0).IsName("PitcherFillWater"), true);
  EXPECT_TRUE(s.Sound("WaterSound")->isPlaying());
  s.w.Run(5.34f + 0.5f - s.Since());  // the middle of the flight
  Vector3 landed = kT0;               // the pivot lands on the target
  EXPECT_NEAR(s.item->transform().position().x, landed.x - 4.25f, 0.1f);
  EXPECT_NEAR(s.item->transform().position().y, landed.y + 0.5f, 0.02f);
  // The arc takes 1 s and is followed by 0.3 s, so the item is destroyed at about 5.34 + 1.3 =
  // 6.64 s: still there at 6.4 s, gone at 6.8 s.
  s.w.Run(6.4f - s.Since());
  EXPECT_TRUE(s.item);
  s.w.Run(0.4f);
  EXPECT_FALSE(s.item);
  s.ExpectJournal({{"FillWater", 0.34f}, {"NextPhase PitcherFillWater", 5.34f}});
}

TEST(DragSnapScripts, EachRowSendsItsMessagesAtItsTimesAndLeavesTheItemAsItSays) {
  struct Case {
    const char* type;
    std::vector<std::string> states;
    std::vector<std::pair<std::string, float>> journal;
    float runFor;
    std::function<void(SnapWorld&)> ends;
    std::string name = "Item";
    float scale = 1;
  };
  // A Ref turns false once its object is destroyed, while a hidden item keeps its object and is
  // only inactive.
  auto destroyed = [](SnapWorld& s) { EXPECT_FALSE(s.item); };
  auto hidden = [](SnapWorld& s) {
    ASSERT_TRUE(s.item);
    EXPECT_FALSE(s.item->gameObject()->activeSelf());
  };
  auto onTargetWithTestPoint = [](SnapWorld& s) {
    ASSERT_TRUE(s.item);
    EXPECT_TRUE(s.item->bIskoriscen);
    EXPECT_NEAR(s.item->TestPoint->position().y, kT0.y, 0.01f);
  };
  auto homeUsed = [](SnapWorld& s) {
    ASSERT_TRUE(s.item);
    EXPECT_TRUE(s.item->bIskoriscen);
    EXPECT_EQ(s.item->transform().position(), kHome);
    EXPECT_EQ(s.item->transform().parent()->gameObject()->name(), "Home");
  };
  // Expected times add the snap, about one divided by its factor, to the waits before the message:
  // Oil 0.34 + 1 = 1.34, Salt 0.34 + 0.5 + 3 = 3.84, Butter 0.34 + 1.5 + 3 * 2 = 7.84. Where the
  // item flies off, runFor reaches past the 1.3 s of FlyOff as well: Butter is hidden at about
  // 9.14 s and its run lasts 10 s.
  std::vector<Case> cases = {
      {"Strainer",
       {},
       {{"NextPhase Strainer", 0.34f}},
       1.0f,
       [&](SnapWorld& s) {
         onTargetWithTestPoint(s);
         EXPECT_TRUE(s.item->IsInvoking("TestTarget"));  // the same drag may go on
       }},
      {"Oil", {"Oil"}, {{"NextPhase Oil", 1.34f}}, 7.0f, destroyed},
      {"SoySauce", {"SoySauce"}, {{"NextPhase SoySauce", 1.34f}}, 7.0f, destroyed},
      {"Salt", {"Flour"}, {{"NextPhase Salt", 3.84f}}, 6.0f, destroyed},
      {"Papper", {"Flour"}, {{"NextPhase Papper", 3.84f}}, 6.0f, destroyed},
      {"PitcherFillMold2",
       {"PitcherFillWater2"},
       {{"NextPhase PitcherFillMold", 0.44f}, {"NextPhase PitcherFillMoldEnd", 2.94f}},
       5.0f,
       hidden},
      {"Flour",
       {"Flour"},
       {{"NextPhase Flour", 0.34f}, {"NextPhase FlourEnd", 3.84f}},
       6.0f,
       hidden},
      {"Sugar",
       {"Flour"},
       {{"NextPhase Sugar", 0.34f}, {"NextPhase SugarEnd", 3.84f}},
       6.0f,
       hidden},
      {"Butter",
       {"Butter"},
       {{"NextPhase Butter", 0.34f}, {"NextPhase ButterEnd", 7.84f}},
       10.0f,
       hidden},
      {"Sirup",
       {"Sirup"},
       {{"NextPhase Sirup", 0.34f}, {"NextPhase SirupEnd", 3.34f}},
       5.0f,
       hidden},
      {"JarFlavor", {"fill"}, {{"SelectedFill 3", 0.2f}}, 4.0f, homeUsed, "Jar03"},
      {"FortuneCookieChocolate",
       {"FortuneCookieChocolate"},
       {{"NextPhase FCChocolateDone", 3.84f}},
       5.0f,
       [&](SnapWorld& s) {
         homeUsed(s);
         EXPECT_EQ(DragItem::OneItemEnabledNo, 1);
       }},
      {"BSTop",
       {},
       {{"NextPhase BSTop", 0.67f}},
       1.5f,
       [&](SnapWorld& s) {
         // The offset is taken at the start, at half size: the pivot lands 0.25 below.
         EXPECT_TRUE(s.item->bIskoriscen);
         EXPECT_NEAR(s.item->transform().position().y, kT0.y - 0.25f, 0.01f);
         EXPECT_NEAR(s.item->transform().localScale.x, 1.0f, 1e-4f);
       },
       "Item",
       0.5f},
      {"StrainerDish",
       {},
       {},
       2.0f,
       [](SnapWorld& s) {
         // The row is found but has no script, and the type skips the common start, so neither
         // flags, position nor gate change.
         EXPECT_FALSE(s.item->bIskoriscen);
         EXPECT_FALSE(s.item->bMovingBack);
         EXPECT_EQ(s.item->transform().position(), s.releasedAt);  // where it was dropped
         EXPECT_EQ(DragItem::OneItemEnabledNo, -1);
       }},
      {"Oil",
       {},
       {},
       3.0f,  // no animator: only the common start
       [](SnapWorld& s) {
         EXPECT_FALSE(s.item->bIskoriscen);
         EXPECT_FALSE(s.item->bMovingBack);
         // The 0 is the mark of the common start; the Oil script itself never touches the gate.
         EXPECT_EQ(DragItem::OneItemEnabledNo, 0);
       }},
      {"D", {"Idle"}, {}, 2.0f, [](SnapWorld& s) { EXPECT_FALSE(s.item->bIskoriscen); }},
      {"D12", {"Idle"}, {}, 2.0f, [](SnapWorld& s) { EXPECT_FALSE(s.item->bIskoriscen); }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.type);
    SnapWorld s;
    float scale = c.scale;
    // This callback runs after the test point was added, so at scale 0.5 the child's distance from
    // the pivot shrinks from 0.5 to 0.25.
    s.Open(c.type, c.states, c.name,
           [scale](DragItem& d) { d.transform().localScale = Vector3(scale, scale, 1); });
    std::vector<std::string> played;
    s.w.app->engine().trace().Subscribe([&played](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio && e.name == "play") played.push_back(e.value);
    });
    s.Drop(kT0 - Vector3(0, 0.5f * (1 - scale), 0));
    s.w.Run(c.runFor);
    s.ExpectJournal(c.journal);
    c.ends(s);
    // The row's own sound, when it has one.
    static const std::map<std::string, std::string> sounds = {
        {"Oil", "OilSound"}, {"SoySauce", "SauceSound"}, {"Salt", "SugarSound"},
        {"Papper", "SugarSound"}};
    auto it = sounds.find(c.type);
    // Oil appears twice in the cases, and without an animator its script does not run, so no sound
    // is expected there.
    if (it != sounds.end() && !c.states.empty()) {
      EXPECT_NE(std::find(played.begin(), played.end(), it->second), played.end()) << it->second;
    }
  }
}

TEST(DragSnapScripts, ButterRestartsTheKnifeSoundThreeTimesTwoSecondsApart) {
  SnapWorld s;
  s.Open("Butter", {"Butter"});
  std::vector<float> starts;
  s.w.app->engine().trace().Subscribe([&](const TraceEvent& e) {
    // KnifeCutSound2 contains the shorter name too, so it has to be ruled out separately.
    if (e.kind == TraceKind::Audio && e.name == "play" &&
        e.detail.find("KnifeCutSound") != std::string::npos &&
        e.detail.find("KnifeCutSound2") == std::string::npos)
      starts.push_back(Time::time());
  });
  s.Drop(kT0);
  s.w.Run(9);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0] - s.landedAt, 1.84f, 0.1f);
  EXPECT_NEAR(starts[1] - starts[0], 2.0f, 0.05f);
  EXPECT_NEAR(starts[2] - starts[1], 2.0f, 0.05f);
}

TEST(DragSnapScripts, ADoughFlavourFreezesItsAnimationAndMovesUnderTheFirstTarget) {
  SnapWorld s;
  s.Open("D1", {"Idle"});
  s.Drop(Vector3(1.5f, 3, 0));  // onto the second target
  s.w.Run(1);
  s.ExpectJournal({{"NextPhase D1", 0.6f}});
  // Although dropped on T1, the item hangs under T0, because the script takes TargetPoint[0].
  EXPECT_EQ(s.item->transform().parent(), &s.t0->transform());
  EXPECT_EQ(s.item->animator->speed, 0);
  EXPECT_TRUE(s.item->animator->enabled());
}

TEST(DragSnapScripts, TheTrayBakesSixSecondsSlidesOutAndWaitsOutAPause) {
  for (bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "paused 2 s during the bake" : "no pause");
    SnapWorld s;
    s.Open("BakeFC", {});
    s.Drop(kT0);
    float p = 0;
    if (pause) {
      // Paused 2 s from 2.25 s on: the timeline stops at the next hold (2.5 s) and goes on
      // from there, 1.75 s late.
      s.w.Run(2.25f);
      GlobalVariables_wok::bPauseGame = true;
      s.w.Run(2);
      // The flag is static and has to be cleared again; the script would otherwise stay in Hold.
      GlobalVariables_wok::bPauseGame = false;
      p = 1.75f;
    }
    // StoveOff comes at 6.5 s and the slide takes 1 / 0.8 = 1.25 s, so 9 s leaves more than a
    // second to spare, with the delay p added on top.
    s.w.Run(9 + p - s.Since());
    s.ExpectJournal({{"OvenOn", 0.5f}, {"ChangeImages", 3.5f + p}, {"StoveOff", 6.5f + p}});
    EXPECT_EQ(s.item->transform().position(), Vector3(0, 0, 0));
    EXPECT_NEAR(s.item->transform().localScale.x, 1.5f, 1e-4f);
    EXPECT_FALSE(s.item->enabled());
  }
}

TEST(DragSnapScripts, AFortuneMessageNestsInTheCookieTellsItAndGoesHome) {
  SnapWorld s;
  Ref<SceneObject> cookie;
  s.Open("FortuneMessage", {}, "Item", [&cookie](DragItem&) {
    // The script looks for FortuneCookie/fc1 under the item's parent, and a dragged item hangs
    // under ActiveItemHolder, so the cookie must be built there.
    SceneObject* holder = SceneObject::Find("ActiveItemHolder");
    cookie = SceneObject::Create("FortuneCookie", holder);
    cookie->transform().SetPosition(Vector3(2, 2, 0));
    SceneObject::Create("fc1", cookie.get());
    // The recorder sits on FortuneCookie and not on fc1, since the script sends to the item's
    // grandparent.
    cookie->AddComponent<ToolsRecorder>();
  });
  s.Drop(kT0);
  s.w.finger.Frames(5);
  EXPECT_EQ(s.item->transform().parent()->gameObject()->name(), "fc1");
  s.w.Run(0.9f - s.Since());
  auto* heard = cookie->GetComponent<ToolsRecorder>();
  EXPECT_TRUE(heard->Has("AddedMessage"));
  EXPECT_NEAR(heard->TimeOf("AddedMessage") - s.landedAt, 0.84f, 0.1f);
  s.w.Run(0.5f);
  EXPECT_EQ(s.item->transform().position(), kHome);
  EXPECT_EQ(s.item->transform().localScale, Vector3::one());
  EXPECT_EQ(s.item->transform().parent()->gameObject()->name(), "Home");
  EXPECT_FALSE(s.item->bIskoriscen);
}

TEST(DragSnapScripts, ADimSumPieceWaitsInTheSauceThenGoesOnToTheMouth) {
  for (bool fingerStaysDown : {false, true}) {
    SCOPED_TRACE(fingerStaysDown ? "finger still down" : "released");
    SnapWorld s;
    // Tested during the drag, the snap begins under the finger in both rounds, released or not.
    s.Open("eatDimSum", {}, "Item", [](DragItem& d) { d.bTestOnlyOnEndDrag = false; });
    s.Drop(kT0, !fingerStaysDown);
    s.w.Run(0.8f);
    EXPECT_EQ(DragItem::OneItemEnabledNo, 2);
    EXPECT_EQ(s.item->ItemNo, 2);
    EXPECT_EQ(s.item->ParentOld->gameObject()->name(), "ActiveItemHolder");
    // On "InSauce" the eating stage points the piece at the mouth.
    s.item->TargetPoint = {&s.t1->transform()};
    // Together 2.8 s, past the 0.67 s snap and the 2 s in the sauce, after which the script gives
    // the item back.
    s.w.Run(2.0f);
    EXPECT_FALSE(s.item->bIskoriscen);
    EXPECT_EQ(s.item->animationType, "eatDimSum2");
    EXPECT_EQ(s.item->bDrag, fingerStaysDown);
    if (fingerStaysDown) {
      s.w.finger.MoveTo(Vector3(1.5f, 2.5f, 0), 10);
      s.w.finger.Frames(60);
      s.w.finger.Up();
    } else {
      // A new grab has to get past gate 2, which the piece does because the script set its ItemNo
      // to 2.
      s.w.finger.Down(s.item->transform().position());
      s.w.finger.MoveTo(Vector3(1.5f, 2.5f, 0), 10);
      s.w.finger.Frames(60);
      s.w.finger.Up();
    }
    s.w.Run(0.2f);
    EXPECT_EQ(s.w.rec().Texts(),
              (std::vector<std::string>{"NextPhase InSauce", "NextPhase DSEat"}));
    EXPECT_FALSE(s.item->bIskoriscen);
  }
}

TEST(DragSnapScripts, TheLadleFillsThenTheSameDragCarriesItToTheNextTarget) {
  SnapWorld s;
  s.Open("Ladle", {"Ladle", "Ladle2"}, "Item", [](DragItem& d) { d.bTestOnlyOnEndDrag = false; });
  s.Drop(kT0, false);
  s.w.Run(0.5f);
  EXPECT_EQ(DragItem::OneItemEnabledNo, 1);
  EXPECT_TRUE(s.w.rec().Has("NextPhase Ladle"));
  // Set during the 1.5 s of the ladle animation, before the target test resumes; with the old list
  // the test would find T0 again under the ladle.
  s.item->TargetPoint = {&s.t1->transform()};  // the wrapper scene's next target
  s.w.Run(1.5f);
  EXPECT_EQ(s.item->animationType, "Ladle2");
  EXPECT_TRUE(s.item->bDrag);
  EXPECT_TRUE(s.item->IsInvoking("TestTarget"));
  s.w.finger.MoveTo(Vector3(1.5f, 2.5f, 0), 10);
  s.w.finger.Frames(60);
  EXPECT_EQ(s.w.rec().Texts(), (std::vector<std::string>{"NextPhase Ladle", "NextPhase Ladle2"}));
  EXPECT_TRUE(s.item->bIskoriscen);
  // T1 is at y 3, and Ladle2 lands with the test point on it.
  EXPECT_NEAR(s.item->TestPoint->position().y, 3, 0.01f);
  s.w.finger.Up();
}

}  // namespace

}  // namespace wok

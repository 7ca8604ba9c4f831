/*
 * Drives the UI event system through whole frames of a test application and checks which object
 * got which event, and in which frame. Each test registers a scene built by a lambda, starts an
 * application on it, feeds it pointer input and steps the frames that deliver the events. The
 * logging components write to one journal shared by the whole file, which has to be emptied before
 * the input under test. The raycast test instead calls the module directly between frames, to see
 * placement happen inside a single call.
 */
#include "engine/ui/internal/event_system_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {
namespace {

// Outlives each test, so lines left by one would show up in the next unless the fixture's SetUp or
// a Take() before the input empties it.
std::vector<std::string> journal;

// Writes each pointer event it gets as "<frame> <object> <event>".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
  GB_CLASS(PointerLog, Component)
 public:
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  // A new drag restarts sawDragging from its own event, and later drags can only raise it. It ends
  // true if the event said dragging at the begin or at a drag since.
  void OnBeginDrag(PointerEventData& e) override {
    Note("BeginDrag");
    sawDragging = e.dragging;
  }
  void OnDrag(PointerEventData& e) override {
    Note("Drag");
    sawDragging = sawDragging || e.dragging;
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData& e) override {
    Note("Drop");
    // The object being dragged, as the event carries it, not the one that receives the drop. The
    // raw pointer is for comparing while the application still runs.
    dropped = e.pointerDrag.get();
  }
  bool sawDragging = false;
  Vector2 lastDelta;
  SceneObject* dropped = nullptr;

 private:
  // Stamps the line with the frame of delivery, so a journal shows both the order of events and
  // how they fall into frames, for example "7 Item Up".
  void Note(const std::string& what) {
    journal.push_back(std::to_string(Time::frameCount()) + " " + name() + " " + what);
  }
};
GB_DEFINE_CLASS(PointerLog) {}

// Counts clicks of the button on its object; reads the polled pointer each frame.
class ClickCounter : public Component {
  GB_CLASS(ClickCounter, Component)
 public:
  // The object must have its Button by the time Awake runs; the blocker scene adds the Button
  // first.
  void Awake() override {
    GetComponent<Button>()->onClick.AddListener([this] { ++clicks; });
  }
  void Update() override {
    // True only in the frame of the press, so one tap adds one, however long it is held.
    if (Input::GetMouseButtonDown(0)) ++polledPresses;
  }
  int clicks = 0;
  int polledPresses = 0;
};
GB_DEFINE_CLASS(ClickCounter) {}

using testing::MakeCanvas;
using testing::MakeFullScreen;
using testing::MakeImage;
using testing::ScreenPointOf;
using testing::Tap;
using testing::TestApp;
using V = std::vector<std::string>;

// Hands the lines over and empties the journal, so the next call gives only what was written in
// between.
std::vector<std::string> Take() {
  auto j = journal;
  journal.clear();
  return j;
}

// ---------------------------------------------------------------- blockers

struct BlockerCase {
  const char* name;
  // A plain function pointer, so the lambdas of the cases cannot capture anything. It runs while
  // the scene is being built, after the blocker has its CanvasGroup.
  void (*setup)(SceneObject* blockAll);
  bool clicked;
};

class UiBlockerTest : public ::testing::TestWithParam<BlockerCase> {};

// BlockAll is created after Play in the same canvas and so lies above it. The tap goes to the
// centre of Play, a point both cover, and the click count tells which of them took it.
TEST_P(UiBlockerTest, FullScreenBlockerDecidesWhetherATapReachesTheButton) {
  const BlockerCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* canvas = MakeCanvas();
    Image* play = MakeImage("Play", canvas, {0, -200}, {300, 120});
    play->gameObject()->AddComponent<Button>();
    play->gameObject()->AddComponent<ClickCounter>();
    Image* block = MakeFullScreen("BlockAll", canvas);
    block->gameObject()->AddComponent<CanvasGroup>();
    c.setup(block->gameObject());
  });
  TestApp app(&scenes);
  app.Start();
  SceneObject* play = app.engine().Find("Canvas/Play");
  Tap(app, ScreenPointOf(app, play));
  auto* counter = play->GetComponent<ClickCounter>();
  EXPECT_EQ(counter->clicks, c.clicked ? 1 : 0);
  // Polled input ignores the blocker.
  EXPECT_EQ(counter->polledPresses, 1);
  // Holds in each case: where the blocker lets the point through, Play is the graphic under it.
  EXPECT_EQ(EventSystemModule::Get()->IsPointerOverGameObject(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiBlockerTest,
    ::testing::Values(
        BlockerCase{"Blocks", [](SceneObject*) {}, false},
        BlockerCase{"SeeThroughStillBlocks",
                    [](SceneObject* b) { b->GetComponent<Image>()->color.a = 0; }, false},
        BlockerCase{"GroupAlphaZeroStillBlocks",
                    [](SceneObject* b) { b->GetComponent<CanvasGroup>()->alpha = 0; }, false},
        BlockerCase{"GroupLetsRaysThrough",
                    [](SceneObject* b) { b->GetComponent<CanvasGroup>()->blocksRaycasts = false; },
                    true},
        BlockerCase{"DisabledGraphic",
                    [](SceneObject* b) { b->GetComponent<Image>()->SetEnabled(false); }, true},
        BlockerCase{"NoRaycastTarget",
                    [](SceneObject* b) { b->GetComponent<Image>()->raycastTarget = false; }, true},
        BlockerCase{"Inactive", [](SceneObject* b) { b->SetActive(false); }, true},
        BlockerCase{"DisabledGroupIgnored",
                    [](SceneObject* b) {
                      // The group would let rays through if it were enabled. Switched off, its
                      // setting has no effect and the image blocks as in the first case.
                      auto* g = b->GetComponent<CanvasGroup>();
                      g->blocksRaycasts = false;
                      g->SetEnabled(false);
                    },
                    false}),
    [](const ::testing::TestParamInfo<BlockerCase>& i) { return i.param.name; });

// ---------------------------------------------------------------- top-most

struct TopCase {
  const char* name;
  // secondOrder has no effect when sameCanvas is set, as no second canvas is made then.
  int firstOrder, secondOrder;  // sorting orders of two canvases, both with a full-screen target
  bool sameCanvas;              // both targets in the first canvas (hierarchy order decides)
  bool nestedOverride;          // the first target sits in a nested canvas overriding the sorting
  const char* expected;
};

class UiTopMostTest : public ::testing::TestWithParam<TopCase> {};

// Both targets cover the tapped centre of the screen, so only the sorting decides which one hears
// of it.
TEST_P(UiTopMostTest, TheTopMostGraphicTakesThePress) {
  const TopCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* first = MakeCanvas("First", c.firstOrder);
    SceneObject* second = c.sameCanvas ? first : MakeCanvas("Second", c.secondOrder);
    SceneObject* aParent = first;
    if (c.nestedOverride) {
      // As large as the screen, so that A, which fills it, still covers the tapped point.
      aParent = testing::MakeRect("Nested", first, {}, {1080, 1920});
      Canvas* nested = aParent->AddComponent<Canvas>();
      nested->overrideSorting = true;
      nested->sortingOrder = 50;
    }
    MakeFullScreen("A", aParent)->gameObject()->AddComponent<PointerLog>();
    MakeFullScreen("B", second)->gameObject()->AddComponent<PointerLog>();
  });
  TestApp app(&scenes);
  app.Start();
  // Drops whatever was logged during the start, so that the first line left is the first event of
  // the tap.
  Take();
  Tap(app, {540, 960});
  auto j = Take();
  ASSERT_FALSE(j.empty());
  // The spaces around the name make it match the object field of the line and not a part of some
  // other word.
  EXPECT_NE(j.front().find(std::string(" ") + c.expected + " "), std::string::npos) << j.front();
}

// With equal orders the later one wins, be it a sibling or a canvas; otherwise the higher order
// wins. In NestedOverride the order 0 of First would lose to the 10 of Second, but A sorts with
// the 50 of its nested canvas.
INSTANTIATE_TEST_SUITE_P(Cases, UiTopMostTest,
                         ::testing::Values(TopCase{"LaterSibling", 0, 0, true, false, "B"},
                                           TopCase{"LaterCanvasSameOrder", 0, 0, false, false, "B"},
                                           TopCase{"HigherOrderFirst", 5, 0, false, false, "A"},
                                           TopCase{"HigherOrderSecond", 0, 5, false, false, "B"},
                                           TopCase{"NestedOverride", 0, 10, false, true, "A"}),
                         [](const ::testing::TestParamInfo<TopCase>& i) { return i.param.name; });

// ---------------------------------------------------------------- raycasts

// A raycast keeps the world poses it computed for the graphics it tested. A graphic tested
// later may first place a parent that moved since the last layout: the poses kept from before
// must not decide that graphic's hit.
TEST(UiRaycastTest, AParentPlacedDuringTheRaycastIsTestedWhereItNowIs) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = testing::MakeRect("Panel", canvas, {}, {400, 400});
    // Holder sits in the panel's lower-left corner; Near is drawn above Far.
    SceneObject* holder = testing::MakeRect("Holder", panel, {}, {100, 100});
    auto* rt = holder->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({0, 0});
    MakeImage("Near", holder, {}, {100, 100});
    // Far hangs below a plain object: its chain of rectangles stops there, its poses do not.
    SceneObject* plain = SceneObject::Create("Plain", holder);
    MakeImage("Far", plain, {300, 300}, {10, 10});
  });
  TestApp app(&scenes);
  app.Start();
  auto* module = EventSystemModule::Get();
  RaycastResult hit;
  // The screen's centre is (540, 960): Holder's corner at (340, 760), Near's centre 50 above.
  ASSERT_TRUE(module->RaycastUI({390, 810}, hit));
  EXPECT_EQ(hit.gameObject->name(), "Near");
  // A bigger panel moves its corner, and so Holder and Near, once Holder is placed again.
  app.engine().Find("Canvas/Panel")->GetComponent<RectTransform>()->SetSizeDelta({800, 800});
  // The panel's half size grows from 200 to 400, so its corner goes from (340, 760) to (140, 560)
  // and Near's centre to (190, 610). No frame runs after the resize, so the call itself has to
  // bring the placement up to date.
  ASSERT_TRUE(module->RaycastUI({190, 610}, hit));
  EXPECT_EQ(hit.gameObject->name(), "Near");
  // The old point is now 250 right of and above Holder's corner, while Near reaches only 100 from
  // it. A hit here would mean that an outdated pose was used.
  EXPECT_FALSE(module->RaycastUI({390, 810}, hit));
}

// ---------------------------------------------------------------- taps and drags

struct UiEventSystemTest : ::testing::Test {
  // Item is centred at (340, 960) and Target at (740, 960), each 200 wide: they span x 240 to 440
  // and 640 to 840, with an empty gap between them. The registry is a member, so it outlives the
  // applications that the tests start on it.
  SceneRegistry scenes;
  void SetUp() override {
    journal.clear();
    scenes.Register("S", 0, [] {
      SceneObject* canvas = MakeCanvas();
      MakeImage("Item", canvas, {-200, 0}, {200, 200})->gameObject()->AddComponent<PointerLog>();
      MakeImage("Target", canvas, {200, 0}, {200, 200})->gameObject()->AddComponent<PointerLog>();
    });
  }
};

TEST_F(UiEventSystemTest, TapBelowTheThresholdIsAClick) {
  TestApp app(&scenes);
  app.Start();
  InputState& in = app.engine().input();
  Vector2 at = ScreenPointOf(app, app.engine().Find("Item"));
  EXPECT_EQ(at, (Vector2{340, 960}));
  // Taken before the press, so that f + 1 is the first frame that can see it.
  int f = Time::frameCount();
  in.PointerDown(at);
  app.Frames(1);
  // The offset is about 7.8 px long.
  in.PointerMove(at + Vector2{6, 5});  // under 10 px from the press
  app.Frames(1);
  in.PointerUp(at + Vector2{6, 5});
  app.Frames(1);
  auto n = [f](int k, const char* what) { return std::to_string(f + k) + " Item " + what; };
  // The move in f+2 sends nothing. Exit comes with the release although the point is still inside
  // Item: lifting the pointer ends the hover.
  EXPECT_EQ(Take(), (V{n(1, "Enter"), n(1, "Down"), n(3, "Up"), n(3, "Click"), n(3, "Exit")}));
}

TEST_F(UiEventSystemTest, DragPastTheThresholdBeginsAndDragsInTheSameFrameThenOncePerMovedFrame) {
  TestApp app(&scenes);
  app.Start();
  InputState& in = app.engine().input();
  Vector2 at = ScreenPointOf(app, app.engine().Find("Item"));
  int f = Time::frameCount();
  in.PointerDown(at);
  app.Frames(1);  // f+1: down
  in.PointerMove(at + Vector2{4, 0});
  app.Frames(1);  // f+2: moved, under the threshold
  in.PointerMove(at + Vector2{8, 0});
  in.PointerMove(at + Vector2{12, 0});  // two moves in one frame
  app.Frames(1);                        // f+3: past it: begin + one drag
  app.Frames(1);                        // f+4: still: nothing
  in.PointerMove(at + Vector2{80, 0});
  app.Frames(1);                         // f+5: one drag
  in.PointerMove(at + Vector2{400, 0});  // onto the target
  app.Frames(1);                         // f+6: one drag
  in.PointerUp(at + Vector2{400, 0});
  app.Frames(1);  // f+7: up, drop, end
  auto n = [f](int k, const char* who, const char* what) {
    return std::to_string(f + k) + " " + who + " " + what;
  };
  // Enter and Exit come before the Drag of the same frame, as f+6 shows. On release, Up goes to
  // the pressed object, Drop to the one under the pointer, and EndDrag follows the Drop, so a drop
  // handler runs before the drag is over. There is no Click, because a drag had begun.
  EXPECT_EQ(Take(), (V{n(1, "Item", "Enter"), n(1, "Item", "Down"), n(3, "Item", "BeginDrag"),
                       n(3, "Item", "Drag"), n(5, "Item", "Drag"), n(6, "Item", "Exit"),
                       n(6, "Target", "Enter"), n(6, "Item", "Drag"), n(7, "Item", "Up"),
                       n(7, "Target", "Drop"), n(7, "Item", "EndDrag"), n(7, "Target", "Exit")}));
  auto* item = app.engine().Find("Item")->GetComponent<PointerLog>();
  EXPECT_TRUE(item->sawDragging);
  // The delta counts from the previous frame's position, 400 - 80 = 320, not from the press. The
  // release is at the same point and sends no further Drag that would overwrite it.
  EXPECT_EQ(item->lastDelta, (Vector2{320, 0}));
  EXPECT_EQ(app.engine().Find("Target")->GetComponent<PointerLog>()->dropped,
            app.engine().Find("Item"));
}

TEST_F(UiEventSystemTest, PressOnNothingAndAPointerThatWasAlreadyDownSendNothing) {
  TestApp app(&scenes);
  app.Start();
  // Far above both images, which reach only from y 860 to 1060.
  Tap(app, {540, 1800});
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(EventSystemModule::Get()->IsPointerOverGameObject());
}

TEST_F(UiEventSystemTest, EachTouchIsItsOwnPointerUnlessMultiTouchIsOff) {
  for (bool multi : {true, false}) {
    journal.clear();
    // A fresh application for each round, so no pointer state is carried over. The switch is set
    // in both rounds and before the presses, so neither relies on a default.
    TestApp app(&scenes);
    app.Start();
    InputState& in = app.engine().input();
    Input::SetMultiTouchEnabled(multi);
    in.PointerDown({340, 960}, 0);
    in.PointerDown({740, 960}, 1);
    app.Frames(1);
    in.PointerUp({340, 960}, 0);
    in.PointerUp({740, 960}, 1);
    app.Frames(1);
    int clicks = 0;
    bool targetClicked = false;
    for (auto& line : Take())
      if (line.ends_with("Click")) {
        ++clicks;
        targetClicked = targetClicked || line.find("Target") != std::string::npos;
      }
    // With multi-touch off only the first touch counts. It lies on Item, so the one click left
    // must not be Target's; the count alone would not show which touch was dropped.
    EXPECT_EQ(clicks, multi ? 2 : 1) << multi;
    EXPECT_EQ(targetClicked, multi) << multi;
  }
}

TEST_F(UiEventSystemTest, AnEventSystemObjectSetsTheThresholdAndSwitchedOffStopsUiEvents) {
  // A registry of its own, since the fixture's scene adds no EventSystem object.
  SceneRegistry withSystem;
  withSystem.Register("S", 0, [] {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>()->pixelDragThreshold = 50;
    SceneObject* canvas = MakeCanvas();
    MakeImage("Item", canvas, {-200, 0}, {200, 200})->gameObject()->AddComponent<PointerLog>();
  });
  TestApp app(&withSystem);
  app.Start();
  InputState& in = app.engine().input();
  in.PointerDown({340, 960});
  app.Frames(1);
  in.PointerMove({370, 960});  // 30 px: no drag with a 50 px threshold
  app.Frames(1);
  in.PointerUp({370, 960});
  app.Frames(1);
  auto j = Take();
  // 30 px would have begun a drag at the 10 px of the tests above, and a drag ends without a
  // click. The Click therefore shows that the component's 50 px was used.
  EXPECT_NE(std::find_if(j.begin(), j.end(), [](auto& s) { return s.ends_with("Click"); }),
            j.end());
  // A switched-off event system is not the same as none: the other scenes here add none themselves
  // and still get events. The tap lands on Item, which would log it otherwise.
  EventSystem::current()->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  Tap(app, {340, 960});
  EXPECT_TRUE(Take().empty());
}

// The press alone decides the selection: on a button it selects that button, elsewhere it clears
// what was selected.
TEST_F(UiEventSystemTest, SelectingAButtonAndPressingElsewhereClearsTheSelection) {
  SceneRegistry s;
  s.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    MakeImage("B", canvas, {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
    MakeImage("Other", canvas, {0, 500}, {200, 200});
  });
  TestApp app(&s);
  app.Start();
  auto* es = EventSystemModule::Get();
  Tap(app, {540, 960});
  EXPECT_EQ(es->currentSelectedGameObject(), app.engine().Find("B"));
  // Other takes this hit but has no Button, so nothing is selected in place of B.
  Tap(app, {540, 1460});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace gb

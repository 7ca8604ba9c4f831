// The folding scene: a cookie to the work spot, the message paper in, the tap that folds it, the
// flight home; the fourth fold completes the scene.
#include "chinese_food/dishes/fortune_cookies/make_fortune_cookies.h"

#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_drag.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/core/class_info.h"
#include "engine/ui/image.h"

namespace wok {

using testing::DishTestApp;

namespace {

struct Fold : ::testing::Test {
  // Runs the real scene, so cookies, paper and controller are tested together through gestures.
  DishTestApp d;
  MakeFortuneCookies* ctl = nullptr;

  void Open(float seconds = 1.0f) {
    // The flavour is global and could be left over from another test; -1 makes the scene use the
    // first colour.
    GameData::selectedFlavor = -1;
    d.Open("MakeFortuneCookies", seconds);
    ctl = gb::FindObjectOfType<MakeFortuneCookies>();
    ASSERT_TRUE(ctl);
  }
  FortuneCookieDrag& Cookie(int i) { return *ctl->fortuneCookies[i]; }
  // Places are numbered from 1, so cookie 0 is at "CookiePlace1/FortuneCookie". The path finds a
  // cookie only while it is at home, since the work spot takes it over as its child.
  std::string Home(int i) { return "CookiePlace" + std::to_string(i + 1) + "/FortuneCookie"; }
  // The children are the cookie's shapes: 0 before the paper, 1 closed over it, 2 folded.
  bool Shown(int cookie, int child) {
    return Cookie(cookie).transform().GetChild(child)->gameObject()->activeSelf();
  }
  // Cookie `i` taken to the work spot.
  void ToWorkSpot(int i) {
    ASSERT_TRUE(d.Drag(Home(i), "WorkSpot", 20, 30));
    d.app.Run(0.6f);
  }
  // The message paper into the cookie at the work spot; it tells the cookie about 1.2 s after the
  // drag began, and the cookie is closed 0.5 s (the cross-fade) + 0.2 s after that.
  void PaperIn() {
    ASSERT_TRUE(d.Drag("MessagePaper", "WorkSpot", 20, 2));
    d.app.Run(1.0f);
  }
  void TapWorkSpot() { d.TapOn("ActiveItemHolder/FortuneCookie/fc1"); }
};

TEST_F(Fold, ACookieAtTheWorkSpotClosesOverThePaperAndATapFoldsIt) {
  // Half a second is short of the moment when the scene becomes ready, so the locked state can be
  // seen first; 0.2 s later the cookies are free.
  Open(0.5f);
  const gb::Color flavour0 = PickerPages::Colors("FortuneCookieColors")->colors[0];
  EXPECT_EQ(Cookie(0).transform().GetChild(0)->gameObject()->GetComponent<gb::Image>()->color,
            flavour0);
  EXPECT_FALSE(FortuneCookieDrag::bEnabled.get());
  d.app.Run(0.2f);
  EXPECT_TRUE(FortuneCookieDrag::bEnabled.get());
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 0);  // the paper waits for a cookie

  ToWorkSpot(0);
  // A cookie at the work spot locks the cookies and frees the paper, item 1, so that one cookie is
  // handled at a time.
  EXPECT_FALSE(FortuneCookieDrag::bEnabled.get());
  EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
  EXPECT_EQ(Cookie(0).transform().parent()->gameObject()->name(), "ActiveItemHolder");
  EXPECT_NEAR(Cookie(0).transform().localScale.x, 1.3f, 1e-4f);
  // No other cookie can be taken now, and a tap before the paper folds nothing.
  gb::Vector3 second = Cookie(1).transform().position();
  d.Drag(Home(1), "WorkSpot", 20, 30);
  EXPECT_EQ(Cookie(1).transform().position(), second);
  d.TapOn("ActiveItemHolder/FortuneCookie");
  // -1 means that no shape change has begun.
  EXPECT_EQ(Cookie(0).shapeNo, -1);

  PaperIn();
  // The shape number changes at once, but the flag that lets a tap fold the cookie waits until the
  // cross-fade is over. That gap is what the tap below tries out.
  EXPECT_EQ(Cookie(0).shapeNo, 1);
  EXPECT_FALSE(Cookie(0).bShapeCookie);
  EXPECT_TRUE(Shown(0, 1));
  TapWorkSpot();  // during the cross-fade: nothing
  EXPECT_EQ(Cookie(0).shapeNo, 1);
  // Carries the time past the cross-fade and the short pause after it; the old shape is now
  // hidden.
  d.app.Run(0.8f);
  EXPECT_TRUE(Cookie(0).bShapeCookie);
  EXPECT_FALSE(Shown(0, 0));
  // The closed shape has an image of its own, so the tint has to reach it as well as the first
  // shape.
  EXPECT_EQ(Cookie(0).transform().GetChild(1)->gameObject()->GetComponent<gb::Image>()->color,
            flavour0);

  TapWorkSpot();
  EXPECT_EQ(Cookie(0).shapeNo, 2);
  d.app.Run(0.6f);
  EXPECT_TRUE(Cookie(0).bIskoriscen);
  EXPECT_FALSE(Shown(0, 1));
  EXPECT_TRUE(Shown(0, 2));
  EXPECT_EQ(ctl->fortuneCookiesDone, 1);
  // The fold is counted before the next cookie may be taken; the cookies are freed within the
  // following second.
  EXPECT_FALSE(FortuneCookieDrag::bEnabled.get());
  d.app.Run(1.0f);
  EXPECT_TRUE(FortuneCookieDrag::bEnabled.get());
  d.app.Run(1.0f);  // home again
  EXPECT_EQ(Cookie(0).transform().parent()->gameObject()->name(), "CookiePlace1");
  // Back under its own place and exactly at its starting point, not merely near it.
  EXPECT_EQ(Cookie(0).transform().position(), Cookie(0).StartPosition);
  // A folded cookie stays where it is.
  gb::Vector3 home = Cookie(0).transform().position();
  d.Drag(Home(0), "WorkSpot", 20, 30);
  EXPECT_EQ(Cookie(0).transform().position(), home);
}

TEST_F(Fold, FourFoldsCompleteTheSceneAndOnlyTheFirstCookieShowsHintsOneAndTwo) {
  Open();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("cookie " + std::to_string(i + 1));
    // The flag is set when the scene is prepared and must be down by the time the second cookie's
    // turn comes.
    EXPECT_EQ(FortuneCookieDrag::bShowTut.get(), i == 0);
    ToWorkSpot(i);
    PaperIn();
    // Waits out the closing, since a tap during the cross-fade would be ignored and the fold never
    // counted.
    d.app.Run(1.0f);
    TapWorkSpot();
    d.app.Run(0.6f);
    EXPECT_EQ(ctl->fortuneCookiesDone, i + 1);
    // With i counted from 0, the Next button belongs to the fourth fold and must be missing after
    // the first three.
    EXPECT_EQ(ctl->animButtonNext->gameObject()->activeSelf(), i == 3);
    // Time for the cookie to fly home and for the others to be freed before the next round.
    d.app.Run(2.5f);
  }
  // Counted over the whole scene: single folds do not chime, just the completion.
  EXPECT_EQ(d.Count("play ActionCompleted"), 1);
}

TEST_F(Fold, ACookieReleasedAwayFromTheSpotOrLosingFocusFliesHome) {
  Open();
  FortuneCookieDrag& c = Cookie(2);
  gb::Vector2 p, q;
  ASSERT_TRUE(d.app.engine().ScreenPointOf(*c.gameObject(), p));
  q = p + gb::Vector2(0, -300);
  // Released 300 pixels from home, away from the work spot; the few frames after the release are
  // short enough to catch it in flight.
  d.app.gestures().Drag(p, q, 20, 0, 10);
  EXPECT_TRUE(c.bMovingBack);
  d.app.Run(1.0f);
  EXPECT_FALSE(c.bMovingBack);
  EXPECT_EQ(c.transform().position(), c.StartPosition);

  d.app.gestures().Down(p);
  // The finger stays down this time, so the end of the drag can come only from the lost focus.
  d.app.gestures().MoveAlong(p, q, 20);
  EXPECT_TRUE(c.bDrag);
  d.app.engine().input().Focus(false);
  // One frame without focus and one with it again, so the cookie gets to see both changes.
  d.app.Frames(1);
  d.app.engine().input().Focus(true);
  d.app.Frames(1);
  EXPECT_FALSE(c.bDrag);
  EXPECT_TRUE(c.bMovingBack);
  // Lifts the finger that was still down, so the gesture does not stay open.
  d.app.gestures().Up(q);
}

// What a scenario's `expect field FortuneCookieDrag NAME` reads from the cookie.
std::string Field(const FortuneCookieDrag& cookie, const char* name) {
  // Goes through the class registry as a scenario does, so a field that was never registered is
  // noticed even though the member exists.
  const gb::ClassInfo* info = gb::ClassRegistry::Find("FortuneCookieDrag");
  const gb::FieldInfo* f = info ? info->FindField(name) : nullptr;
  // An unknown class or field gives a text that matches no expected value: the comparison fails
  // with a readable message and no null pointer is followed.
  return f ? gb::FieldValueText(f->read(&cookie)) : std::string("(not registered)");
}

TEST_F(Fold, EveryValueOfACookieReadsByNameFromItsSetUpOnAndFollowsTheDrag) {
  // One second is past the unlocking, which is why bEnabled is expected to read true below.
  Open();
  const FortuneCookieDrag& c = Cookie(1);
  const std::pair<const char*, const char*> atRest[] = {{"bEnabled", "true"},
                                                        {"bShowTut", "true"},
                                                        {"DragScale", "1.3,1.3,1"},
                                                        {"EndScale", "1.3,1.3,1"},
                                                        {"bDrag", "false"},
                                                        {"bStretchDough", "false"},
                                                        {"x", "0"},
                                                        {"y", "0"},
                                                        {"diffPos", "0,0,0"},
                                                        {"bIskoriscen", "false"},
                                                        {"targetPointIndex", "-1"},
                                                        {"testDistance", "0.5"},
                                                        {"scaleFactor", "1"},
                                                        {"bShapeCookie", "false"},
                                                        {"shapeNo", "-1"},
                                                        {"bMovingBack", "false"},
                                                        {"appFoucs", "true"}};
  for (const auto& [name, value] : atRest) EXPECT_EQ(Field(c, name), value) << name;
  // Compared with the cookie's live position rather than a fixed text, as it depends on the
  // scene's layout.
  EXPECT_EQ(Field(c, "StartPosition"), gb::FieldValueText(c.transform().position()));

  // Held away from the work spot: the pointer's last place and the offset to it are read too,
  // and losing the focus is remembered.
  gb::Vector2 p, q;
  ASSERT_TRUE(d.app.engine().ScreenPointOf(*c.gameObject(), p));
  q = p + gb::Vector2(0, -300);
  d.app.gestures().Down(p);
  d.app.gestures().MoveAlong(p, q, 20);
  EXPECT_EQ(Field(c, "bDrag"), "true");
  // x and y hold the pointer's place in screen pixels, so they must match the last point of the
  // gesture and not the cookie's position.
  EXPECT_EQ(Field(c, "x"), gb::FieldValueText(static_cast<double>(q.x)));
  EXPECT_EQ(Field(c, "y"), gb::FieldValueText(static_cast<double>(q.y)));
  EXPECT_EQ(Field(c, "diffPos"), gb::FieldValueText(c.diffPos));
  // The offset between pointer and cookie stays flat, so a drag cannot shift the cookie in depth.
  EXPECT_EQ(c.diffPos.z, 0);
  d.app.engine().input().Focus(false);
  d.app.Frames(1);
  EXPECT_EQ(Field(c, "appFoucs"), "false");
  d.app.engine().input().Focus(true);
  d.app.Frames(1);
  EXPECT_EQ(Field(c, "appFoucs"), "true");
  // The focus is back and the finger is still down, yet the drag is not taken up again.
  EXPECT_EQ(Field(c, "bDrag"), "false");
  EXPECT_EQ(Field(c, "bStretchDough"), "false");
  d.app.gestures().Up(q);
}

}  // namespace

}  // namespace wok

// "DecorateFortuneCookie" played through the real scene: the colours it starts with, picking and
// placing decorations on both layers, the limit dialog, reset and the photograph.
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_decoration_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace wok {

using testing::DishTestApp;

namespace {

gb::Color Colour(const char* list, int k) {
  return PickerPages::Colors(list)->colors.at(k);
}

// A plain struct with no gtest base, so a test can build several of them in a loop, each with its
// own app, as the starting-colour test does. Decorate adds it to a fixture for the tests that need
// only one.
struct DecorationRun {
  DishTestApp d;
  FortuneCookieDecorationScene* ctl = nullptr;

  // The two choices go into GameData before the scene opens, because the scene takes its colours
  // from them as it starts; -1 stands for nothing chosen. The ASSERT leaves only this helper, not
  // the test that called it.
  void Open(int flavour = -1, int chocolate = -1) {
    GameData::selectedFlavor = flavour;
    GameData::chocolateFillColor = chocolate;
    d.Open("DecorateFortuneCookie", 1.5f);
    ctl = gb::FindObjectOfType<FortuneCookieDecorationScene>();
    ASSERT_NE(ctl, nullptr);
  }
  // Items are numbered from 1 while the page's sprites are numbered from 0, so Pick(2) arms
  // MenuGroupSprites[1].
  void Pick(int item) {
    ASSERT_TRUE(d.TapOn("Item" + std::to_string(item) + "/imgPlate/Image"));
    d.app.Run(0.4f);
  }
  // A tap on the cookie at `offset` canvas units from its centre, each tap a new place.
  void TapCookie(gb::Vector2 offset = {0, 0}) {
    gb::Vector3 c = ctl->decorationsHolder->position();
    // 192 canvas units make one world unit: an offset of 96 moves the tap half a unit. The camera
    // then turns the world point into the screen point that the gesture needs.
    gb::Vector3 w = c + gb::Vector3(offset.x, offset.y, 0) / 192.0f;
    gb::Vector3 s = gb::Camera::main()->WorldToScreenPoint(w);
    d.app.gestures().Tap({s.x, s.y});
  }
  // Lays the taps out in rows of seven, 60 units apart, so that no two share a place: Spot(0) is
  // (-180, -90), Spot(8) is (-120, -30) and Spot(19) is (120, 30).
  gb::Vector2 Spot(int i) { return {-180.0f + 60 * (i % 7), -90.0f + 60 * (i / 7)}; }
  int Shown() { return ctl->decorationsHolder->childCount(); }
  int Copies() { return ctl->SC_decorationsHolder->childCount(); }
  std::string Title() { return Text("PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"); }
  std::string Message() {
    return Text("PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");
  }
  // An absent object reads as an empty text, so a dialog that never opened fails the comparison
  // instead of ending the run.
  std::string Text(const std::string& path) {
    gb::SceneObject* o = d.app.engine().Find(path);
    return o ? o->GetComponent<gb::Text>()->text : "";
  }
};

// Joins the helpers to the fixture so that test bodies can call Open, Pick and TapCookie directly;
// gtest builds a new one for each test.
struct Decorate : ::testing::Test, DecorationRun {};

}  // namespace

TEST(FortuneCookieDecoration, NamesAreDecAndTheCountWithTwoDigitsAtLeast) {
  // The cases stand on both sides of each change in width: 9 is padded to "09", 10 and 99 fill the
  // two digits, and 100 and 1234 must not be cut.
  const std::pair<int, const char*> cases[] = {{0, "dec00"},  {9, "dec09"},    {10, "dec10"},
                                               {99, "dec99"}, {100, "dec100"}, {1234, "dec1234"}};
  for (auto [n, name] : cases) EXPECT_EQ(FortuneCookieDecorationScene::DecorationName(n), name);
}

TEST(FortuneCookieDecoration, ItStartsWithTheChosenColoursOrDoughTwoAndChocolateZero) {
  struct Case {
    int flavour, chocolate;     // as the game arrives
    int wantFlavour, wantChoc;  // as the scene leaves them
  };
  // Nothing chosen, both chosen, then a flavour without a chocolate. The last case shows that the
  // two defaults work apart: flavour 4 stays and only the chocolate falls back to 0.
  for (const Case& k : {Case{-1, -1, 2, 0}, Case{1, 3, 1, 3}, Case{4, -1, 4, 0}}) {
    SCOPED_TRACE(k.flavour);
    DecorationRun r;
    r.Open(k.flavour, k.chocolate);
    EXPECT_EQ(GameData::selectedFlavor, k.wantFlavour);
    EXPECT_EQ(GameData::chocolateFillColor, k.wantChoc);
    const gb::Color dough = Colour("FortuneCookieColors", k.wantFlavour);
    const gb::Color coat = Colour("ChocolateColors", k.wantChoc);
    // The shown cookie and its copy are checked alike, since the photograph is taken of the copy
    // and a colour missing there would not show on the screen.
    EXPECT_EQ(r.ctl->imgFortuneCookie->color, dough);
    EXPECT_EQ(r.ctl->SC_imgFortuneCookie->color, dough);
    EXPECT_EQ(r.ctl->imgFortuneCookieChocolate->color, coat);
    EXPECT_EQ(r.ctl->SC_imgFortuneCookieChocolate->color, coat);
  }
}

// A flavour the table does not have is logged and leaves the cookie as it was.
TEST(FortuneCookieDecoration, AFlavourOutsideTheColourTableIsLoggedAndLeavesTheColour) {
  DecorationRun r;
  // Flavour 7 lies past a table of 5 and chocolate 9 past a table of 6, so both lookups miss and
  // each has to log its own number and table size.
  r.Open(7, 9);
  EXPECT_EQ(r.ctl->imgFortuneCookie->color, gb::Color::white());
  EXPECT_EQ(r.ctl->imgFortuneCookieChocolate->color, gb::Color::white());
  EXPECT_TRUE(r.d.app.Logged("FortuneCookieDecorationScene: no colour 7 (of 5)"));
  EXPECT_TRUE(r.d.app.Logged("FortuneCookieDecorationScene: no colour 9 (of 6)"));
}

TEST_F(Decorate, EachTapOnTheCookiePlacesTheArmedPictureOnBothLayers) {
  Open();
  TapCookie();  // nothing armed, the cookie's tap area off
  d.app.Frames(2);
  EXPECT_EQ(Shown(), 0);
  Pick(2);
  EXPECT_TRUE(ctl->bEnableCreateDec);
  // The armed picture is the page's own shared sprite and not a duplicate, so comparing the
  // pointers is enough.
  EXPECT_EQ(ctl->sNewDecoration, ctl->scrollMenu->menus[0]->MenuGroupSprites[1]);
  TapCookie({300, 250});  // the plate, not the cookie
  d.app.Frames(2);
  EXPECT_EQ(Shown(), 0);
  // No frames are asked for between these taps, and still each one has to place its own
  // decoration.
  for (int i = 0; i < 12; ++i) TapCookie(Spot(i));
  d.app.Frames(1);
  ASSERT_EQ(Shown(), 12);
  ASSERT_EQ(Copies(), 12);
  EXPECT_EQ(ctl->decCounter, 12);
  EXPECT_EQ(d.Count("play Decoration"), 12);
  // The capture layer lies elsewhere in the world. Taking the distance between the two holders
  // once lets the loop demand that every copy keeps the same place relative to its own cookie.
  const gb::Vector3 shift =
      ctl->SC_decorationsHolder->position() - ctl->decorationsHolder->position();
  for (int i = 0; i < 12; ++i) {
    gb::Transform* shown = ctl->decorationsHolder->GetChild(i);
    gb::Transform* copy = ctl->SC_decorationsHolder->GetChild(i);
    const std::string name = FortuneCookieDecorationScene::DecorationName(i);
    EXPECT_EQ(shown->gameObject()->name(), name);
    EXPECT_EQ(copy->gameObject()->name(), name);
    gb::Vector3 at =
        ctl->decorationsHolder->position() + gb::Vector3(Spot(i).x, Spot(i).y, 0) / 192;
    EXPECT_NEAR(shown->position().x, at.x, 0.01f);
    EXPECT_NEAR(shown->position().y, at.y, 0.01f);
    EXPECT_EQ(shown->position().z, 0);
    EXPECT_NEAR(gb::Vector3::Distance(copy->position(), shown->position() + shift), 0, 1e-4f);
    float turn = shown->localEulerAngles().z;
    // The random turn is a whole number of degrees from 0 to 359. The rounding check allows for
    // float error, and the 359.5 bound turns down a 360.
    EXPECT_NEAR(turn, std::round(turn), 0.01f);
    EXPECT_LT(turn, 359.5f);
    // With a side of 100 units, scales from 0.6 to 1.0 show a decoration 60 to 100 units wide.
    EXPECT_GE(shown->localScale.x, 0.6f);
    EXPECT_LE(shown->localScale.x, 1.0f);
    // The copy must reuse the size and turn drawn for the shown decoration; a second random draw
    // would make the photograph differ from what the player made.
    EXPECT_EQ(copy->localScale, shown->localScale);
    EXPECT_NEAR(gb::Quaternion::Angle(copy->localRotation, shown->localRotation), 0, 1e-3f);
    auto* img = shown->gameObject()->GetComponent<gb::Image>();
    EXPECT_EQ(img->sprite, ctl->sNewDecoration);
    EXPECT_TRUE(img->preserveAspect);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), gb::Vector2(100, 100));
  }
}

TEST_F(Decorate, TheTapThatPlacesTheTwentiethOpensTheDialogAndNothingMoreIsPlacedUntilAReset) {
  Open();
  Pick(1);
  // Nineteen is one short of decorationMaxCount, so all of them are placed and no dialog may be
  // open yet.
  for (int i = 0; i < 19; ++i) TapCookie(Spot(i));
  EXPECT_EQ(Shown(), 19);
  EXPECT_EQ(MenuManager_wok::activeMenu.get(), "");
  TapCookie(Spot(19));
  // In the same frame as the twentieth.
  EXPECT_EQ(ctl->decCounter, 20);
  EXPECT_EQ(MenuManager_wok::activeMenu.get(), "PopUpMessage");
  EXPECT_FALSE(ctl->bEnableCreateDec);
  EXPECT_EQ(Title(), "超过啦！");
  EXPECT_EQ(Message(), "不要过多装饰你的幸运饼!");
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("ButtonOk"));
  d.app.Run(1.0f);
  ASSERT_EQ(MenuManager_wok::activeMenu.get(), "");
  // A 21st tap, also after a new pick: nothing, and no second dialog.
  TapCookie(Spot(20));
  // This pick arms the scene again, so what stops the next tap is the count still standing at 20
  // and not the arming flag.
  Pick(3);
  TapCookie(Spot(21));
  d.app.Frames(2);
  EXPECT_EQ(Shown(), 20);
  EXPECT_EQ(Copies(), 20);
  EXPECT_EQ(MenuManager_wok::activeMenu.get(), "");

  // Reset empties both layers; the pick made before it is still armed.
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("ButtonReset"));
  d.app.Frames(1);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Copies(), 0);
  // The count supplies both the limit and the names, so with it back at 0 the next decoration is
  // called dec00 again.
  EXPECT_EQ(ctl->decCounter, 0);
  EXPECT_TRUE(ctl->bEnableCreateDec);
  d.app.Run(1.2f);
  TapCookie(Spot(3));
  d.app.Frames(1);
  ASSERT_EQ(Shown(), 1);
  EXPECT_EQ(ctl->decorationsHolder->GetChild(0)->gameObject()->name(), "dec00");
}

// Placing needs two things at once: an armed picture and a count below the limit. Here the dialog
// has disarmed the scene and the reset clears only the count, so the first tap places nothing
// until Pick(2) arms it.
TEST_F(Decorate, AfterTheLimitDialogOnlyANewPickArmsAgainAndAResetLetsItPlace) {
  Open();
  Pick(4);
  for (int i = 0; i < 20; ++i) TapCookie(Spot(i));
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("ButtonOk"));
  d.app.Run(1.0f);
  ASSERT_TRUE(d.TapOn("ButtonReset"));
  d.app.Run(1.2f);
  TapCookie(Spot(0));  // disarmed by the dialog
  d.app.Frames(1);
  EXPECT_EQ(Shown(), 0);
  Pick(2);
  TapCookie(Spot(0));
  d.app.Frames(1);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(Decorate, GroupsChangeThePageAndDisarmAndASecondPickShowsHintOne) {
  Open();
  Tutorial* hand = Tutorial::Instance.get().get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->phase, 0);
  Pick(1);
  d.app.Run(2.5f);
  EXPECT_FALSE(hand->bActive);  // the first pick shows no hint
  Pick(2);                      // a second pick while armed
  d.app.Run(2.5f);
  EXPECT_TRUE(hand->bActive);
  EXPECT_EQ(hand->phase, 1);
  // The group already shown: still armed.
  ASSERT_TRUE(d.TapOn("ButtonGroup1"));
  EXPECT_TRUE(ctl->bEnableCreateDec);
  // Group buttons count from 1 and pages from 0: ButtonGroup1 is page 0 and ButtonGroup3 is page
  // 2.
  EXPECT_EQ(ctl->selectedDecotartionMenu, 0);
  d.app.Run(1.1f);
  TapCookie(Spot(0));
  d.app.Frames(1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(hand->bActive);  // placing stops the hint

  // Another group: disarmed until a picture of the new page is picked.
  d.app.Run(0.3f);
  ASSERT_TRUE(d.TapOn("ButtonGroup3"));
  EXPECT_FALSE(ctl->bEnableCreateDec);
  EXPECT_EQ(ctl->selectedDecotartionMenu, 2);
  d.app.Run(1.6f);
  TapCookie(Spot(1));
  d.app.Frames(1);
  // The count stays at the one decoration placed before the change of group, which shows that the
  // tap on Spot(1) was ignored.
  EXPECT_EQ(Shown(), 1);
  Pick(5);
  EXPECT_EQ(ctl->sNewDecoration, PickerPages::Page("CookieHearts")->MenuGroupSprites[4]);
  TapCookie(Spot(1));
  d.app.Frames(1);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(Decorate, NextPhotographsTheEnlargedCopyOnceAndLeavesAfterThreeSeconds) {
  Open(1, 2);
  ctl->selectedDecotartionMenu = 0;
  ASSERT_TRUE(d.TapOn("ButtonGroup2"));  // stars
  d.app.Run(1.6f);
  Pick(4);  // blue
  const gb::Vector2 spot{-120, 40};
  TapCookie(spot);
  d.app.Frames(1);
  ASSERT_EQ(Shown(), 1);
  const int nextBefore = GlobalVariables_wok::nextFireCounter;
  const double press = d.Now();
  ASSERT_TRUE(d.TapOn("ButtonNext"));
  EXPECT_TRUE(ctl->psLevelCompleted->gameObject()->activeSelf());
  // Called directly, so the second press reaches the handler whatever the screen does with taps by
  // then. The phase must stay at 1.
  ctl->ButtonNextClicked();  // a second Next
  EXPECT_EQ(ctl->phase, 1);
  // Emptied by hand so that a picture found here later can only come from this press.
  GameData::FinishedMealSprite = nullptr;
  while (d.Now() < press + 1.0) d.app.Frames(1);
  EXPECT_EQ(GameData::FinishedMealSprite.get(), nullptr);
  d.app.Run(0.2f);
  auto photo = GameData::FinishedMealSprite.get();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(ctl->SC_imgFortuneCookie->transform().parent()->localScale,
            gb::Vector3(1.8f, 1.8f, 1.8f));
  // The star where it was placed, 1.8 times as far from the middle of the picture.
  gb::Color at = photo->texture()->GetPixel(481 + static_cast<int>(1.8f * spot.x),
                                            469 + static_cast<int>(1.8f * spot.y));
  // The tap at (-120, 40), enlarged 1.8 times, lies 216 pixels left of and 72 above the middle
  // (481, 469), so pixel (265, 541) is read. It has to match pixel (48, 48) of the star's own
  // picture within 0.02 per channel.
  gb::Color star =
      PickerPages::Page("CookieStars")->MenuGroupSprites[3]->texture()->GetPixel(48, 48);
  EXPECT_NEAR(at.r, star.r, 0.02f);
  EXPECT_NEAR(at.g, star.g, 0.02f);
  EXPECT_NEAR(at.b, star.b, 0.02f);
  // Emptied a second time: if the extra Next had started another photograph, the field would be
  // filled again by the check near the end.
  GameData::FinishedMealSprite = nullptr;
  while (d.Now() < press + 1.95) d.app.Frames(1);
  EXPECT_EQ(GlobalVariables_wok::nextFireCounter.get(), nextBefore);
  d.app.Run(0.1f);
  // The counter rises about two seconds after the press, and by one only, although Next was
  // pressed twice.
  EXPECT_EQ(GlobalVariables_wok::nextFireCounter.get(), nextBefore + 1);
  d.app.Run(3.0f);
  EXPECT_EQ(GameData::FinishedMealSprite.get(), nullptr);  // taken once
  EXPECT_EQ(d.Count("play ButtonClick"), 3);               // the group, Next and the second Next
  EXPECT_EQ(d.Count("play ActionCompleted"), 0);
  EXPECT_NE(d.app.ActiveScene(), "DecorateFortuneCookie");
}

}  // namespace wok

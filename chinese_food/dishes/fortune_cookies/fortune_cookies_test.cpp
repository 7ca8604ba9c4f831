// The fortune-cookie chain: the jar's flavour, the batter's steps and mixing units, the hand
// mixer's lock.
#include <gtest/gtest.h>

#include <optional>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_mix_ingredients.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/testing/batter_fixture.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "launcher/core/global_value.h"

namespace wok {

using testing::Active;
using testing::DishTestApp;
using testing::MixingTool;

namespace {

// The warnings the game logged from the start of this on.
struct Warnings {
  std::vector<std::string> lines;
  // The subscription holds this object's address, so the object must stay where it is, uncopied
  // and unmoved, while the game can still log.
  explicit Warnings(DishTestApp& d) {
    d.app.engine().trace().Subscribe([this](const gb::TraceEvent& e) {
      if (e.kind == gb::TraceKind::Log && e.detail == "warning") lines.push_back(e.value);
    });
  }
};

struct JarCase {
  // The step name as the scene would receive it, with the flavour index expected from it; jars
  // count from 1 and flavours from 0, so "JF5" gives 4. An empty value means that the step is not
  // a jar.
  const char* step;
  std::optional<int> flavour;
};
struct JarFlavour : ::testing::TestWithParam<JarCase> {};

TEST_P(JarFlavour, OnlyTheDigitOneToNineAfterJFIsAJar) {
  EXPECT_EQ(FortuneCookieFlavour::FromJar(GetParam().step), GetParam().flavour);
}

// '/' and ':' are the characters directly before '0' and after '9', so they catch a digit test
// that is off by one at either end.
INSTANTIATE_TEST_SUITE_P(Table, JarFlavour,
                         ::testing::Values(JarCase{"JF1", 0}, JarCase{"JF5", 4}, JarCase{"JF9", 8},
                                           // two digits: the first one is the jar
                                           JarCase{"JF12", 0}, JarCase{"JF0", std::nullopt},
                                           JarCase{"JFa", std::nullopt},
                                           JarCase{"JF/", std::nullopt},
                                           JarCase{"JF:", std::nullopt},
                                           JarCase{"JF", std::nullopt}, JarCase{"F1", std::nullopt},
                                           JarCase{"jf1", std::nullopt},
                                           JarCase{"Butter", std::nullopt}));

TEST(FortuneCookieFlavour, NoneChosenCountsAsTheFirstAndAColourOutsideTheListIsLogged) {
  DishTestApp d;
  Warnings warnings{d};
  // Two colours make 0 and 1 the valid flavours, and 2 the first one outside.
  ItemsColors colors{{gb::Color::red(), gb::Color::green()}};
  GameData::selectedFlavor = -1;
  EXPECT_EQ(FortuneCookieFlavour::Chosen(), 0);
  // The colour comes back as a pointer, so that "no colour" can be told apart from a real one by
  // null.
  EXPECT_EQ(*FortuneCookieFlavour::ChosenColour(&colors, "Test"), gb::Color::red());
  GameData::selectedFlavor = 1;
  EXPECT_EQ(*FortuneCookieFlavour::ChosenColour(&colors, "Test"), gb::Color::green());
  // Falling back to the first colour when none was chosen is normal and must not be logged.
  EXPECT_TRUE(warnings.lines.empty());
  GameData::selectedFlavor = 2;
  EXPECT_EQ(FortuneCookieFlavour::ChosenColour(&colors, "Test"), nullptr);
  EXPECT_EQ(FortuneCookieFlavour::ChosenColour(nullptr, "Test"), nullptr);
  // The two failures are told apart by their text, and neither is logged twice.
  EXPECT_EQ(warnings.lines,
            (std::vector<std::string>{"Test: no colour 2 (of 2)", "Test: no colour list"}));
}

struct FortuneBatter : testing::BatterFixture<FortuneCookieMixIngredients> {
  // The app belongs to the base fixture and already exists here, so warnings are collected before
  // any scene is opened.
  Warnings warnings{d};

  void Open(int videoAppear) {
    // Set before the scene opens, because opening decides from it whether the hand mixer starts
    // locked (1) or free (0).
    launcher::GlobalValue::VideoAppear = videoAppear;
    OpenBatter("FortuneCookieMixIngredients");
  }

  // The four ingredients as their snap steps report them, then jar `jar`; the rack fades in
  // 6 s and a frame after the jar.
  void OpenMixing(const char* jar = "JF3") {
    // Opened with rewarded videos on, so tests that come through here begin with a locked hand
    // mixer.
    Open(1);
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 1);
    // The item lock walks through 1, 2, 3 and 4 as each ingredient's end step is reported, so the
    // steps must be sent in this order for the checks between them to hold.
    ctl->NextPhase("PitcherFillMold");
    ctl->NextPhase("PitcherFillMoldEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 2);
    ctl->NextPhase("Flour");
    ctl->NextPhase("FlourEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 3);
    ctl->NextPhase("Sugar");
    ctl->NextPhase("SugarEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), 4);
    // The butter's arrival changes nothing; only its end opens mixing.
    ctl->NextPhase("Butter");
    EXPECT_EQ(ctl->mixingPhase, 0);
    EXPECT_FALSE(Mixer::bEnabled.get());
    EXPECT_FALSE(Active("ScrollMenu"));
    // Three things change together: the item lock goes to -1, the mixers are allowed to work and
    // the mixing phase starts at 1.
    ctl->NextPhase("ButterEnd");
    EXPECT_EQ(DragItem::OneItemEnabledNo.get(), -1);
    EXPECT_TRUE(Mixer::bEnabled.get());
    EXPECT_EQ(ctl->mixingPhase, 1);
    EXPECT_TRUE(Active("DoughHolder"));
    d.app.Frames(2);
    EXPECT_TRUE(Active("ScrollMenu"));
    EXPECT_FALSE(Active("Canvas/MixerHolder"));
    ctl->NextPhase(jar);
    // 5.9 s falls just short of the rack's 6 s and the next 0.2 s passes it, which pins the delay
    // from both sides.
    d.app.Run(5.9f);
    EXPECT_FALSE(Active("Canvas/MixerHolder"));
    d.app.Run(0.2f);
    EXPECT_TRUE(Active("Canvas/MixerHolder"));
    // Gives the rack time to fade in fully; by then the jar menu must be gone.
    d.app.Run(0.4f);
    EXPECT_GE(ctl->cgMixerHolder->alpha, 1);
    EXPECT_FALSE(Active("ScrollMenu"));
  }
};

TEST_F(FortuneBatter, TheJarSetsTheFlavourAndTheBatterColourOfThePickersPage) {
  OpenMixing("JF3");
  EXPECT_EQ(GameData::selectedFlavor.get(), 2);
  const auto& colors = PickerPages::Colors("FortuneCookieColors")->colors;
  // Jar 3 is flavour 2, the third colour of the list, and the menu must show that same list.
  EXPECT_EQ(ctl->imgDoughColor, colors[2]);
  EXPECT_EQ(ctl->scrollMenu->menus[0]->itemColors->colors, colors);
}

TEST_F(FortuneBatter, AJarZeroOrANonDigitIsIgnored) {
  Open(1);
  // The earlier ingredients are skipped; the butter's end is enough to open mixing.
  ctl->NextPhase("ButterEnd");
  d.app.Frames(2);
  for (const char* step : {"JF0", "JFx", "JF"}) ctl->NextPhase(step);
  // Longer than the 6 s a real jar needs, so a rack that merely came late would be noticed.
  d.app.Run(7);
  EXPECT_EQ(GameData::selectedFlavor.get(), -1);
  EXPECT_EQ(ctl->imgDoughColor, gb::Color::white());
  EXPECT_FALSE(Active("Canvas/MixerHolder"));
}

TEST_F(FortuneBatter, AJarBeyondThePagesColoursIsLoggedAndKeepsTheColour) {
  OpenMixing("JF9");
  // The flavour is stored although the page has just five colours; only the colour stays as it
  // was. The rack still appears, as the opening helper has checked.
  EXPECT_EQ(GameData::selectedFlavor.get(), 8);
  EXPECT_EQ(ctl->imgDoughColor, gb::Color::white());
  EXPECT_EQ(warnings.lines,
            (std::vector<std::string>{"FortuneCookieMixIngredients: no colour 8 (of 5)"}));
}

// The batter fades in with the flavour's colour during the first unit; unit 5 completes the
// batter once.
struct FortuneBatterUnits : FortuneBatter, ::testing::WithParamInterface<MixingTool> {};

TEST_P(FortuneBatterUnits, TheFlavourFadesInAndTheFifthUnitCompletesOnce) {
  OpenMixing();
  // Counted before mixing, because the opening steps may have chimed already.
  const int chimes = d.Count("play ActionCompleted");
  // Each frame that mixes also turns the batter by 120 degrees a second.
  float turned = ctl->imgDough->transform().localEulerAngles().z;
  MixUntilDone(GetParam(), [&](float before) {
    gb::Color want = ctl->imgDoughColor;
    // While the first unit runs, the red, green and blue are already the flavour's and the alpha
    // alone grows.
    want.a = before;
    EXPECT_EQ(ctl->imgDough->color, want);
    const float z = ctl->imgDough->transform().localEulerAngles().z;
    // At 60 frames a second this is 2 degrees a frame. The shortest difference is used because the
    // angle wraps: from 358 to 0 it gives 2, not -358.
    EXPECT_NEAR(gb::Mathf::DeltaAngle(turned, z), 120 * d.app.dt, 1e-3f);
    turned = z;
  });
  EXPECT_EQ(ctl->CompletedActionNo, 1);
  EXPECT_EQ(d.Count("play ActionCompleted"), chimes + 1);
  // Pretends that the bowl is being mixed again; a finished batter must stay in phase -1 and not
  // complete twice.
  Mixer::bMixBowl = true;
  d.app.Frames(1);
  EXPECT_EQ(ctl->mixingPhase, -1);
  EXPECT_EQ(ctl->CompletedActionNo, 1);
  // The bowl's end and the particles after 1 s; Next and the second chime after 2 s.
  d.app.Run(1.9f);
  EXPECT_FALSE(ctl->animButtonNext->gameObject()->activeSelf());
  // Together with the 1.9 s above this passes the 2 s mark at which the button appears.
  d.app.Run(0.15f);
  EXPECT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
  EXPECT_EQ(d.Count("play ActionCompleted"), chimes + 2);
}

INSTANTIATE_TEST_SUITE_P(Tools, FortuneBatterUnits,
                         ::testing::Values(testing::kWhisk, testing::kHandMixer),
                         testing::MixingToolName);

TEST_F(FortuneBatter, TheLockedHandMixerAsksForVideo22OnlyWhileMixingIsAllowed) {
  Open(1);
  gb::SceneObject* hand = HandMixer();
  ASSERT_TRUE(hand);
  EXPECT_FALSE(hand->GetComponent<Mixer>()->enabled());
  // Asked too early: mixing is not open yet, so no video may be requested.
  ctl->LockedItemClick();
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 0);
  ctl->NextPhase("ButterEnd");
  d.app.Frames(2);
  ctl->NextPhase("JF1");
  d.app.Run(6.5f);
  // The wrapper stops this test if the helper hits a fatal failure, which by itself would end the
  // helper alone.
  ASSERT_NO_FATAL_FAILURE(UnlockHandMixerWithVideo(0));
  EXPECT_FALSE(Active("Canvas/MixerHolder/HandMixer/Lock"));
}

// The batter stirred by hand with the whisk until it is done; then a tap on the hand mixer,
// still locked, asks for no video.
TEST_F(FortuneBatter, OnceTheWhiskHasMixedTheBatterTheLockedHandMixerAsksForNoVideo) {
  OpenMixing();
  gb::Vector2 whisk, bowl;
  ASSERT_TRUE(
      d.app.engine().ScreenPointOf(*gb::SceneObject::Find("Canvas/MixerHolder/Whisk"), whisk));
  ASSERT_TRUE(d.app.engine().ScreenPointOf(*gb::SceneObject::Find("Bowl"), bowl));
  auto g = d.app.gestures();
  g.Down(whisk);
  gb::Vector2 at = g.MoveAlong(whisk, bowl, 20);
  // Swings the whisk 15 pixels to either side of the bowl's centre, one frame per swing, so it
  // keeps moving while staying over the bowl. The limit of 1500 frames ends the loop if the batter
  // never gets done.
  for (int i = 0; i < 1500 && ctl->mixingPhase != -1; ++i)
    at = g.MoveAlong(at, bowl + gb::Vector2(i % 2 ? -15 : 15, 0), 1);
  g.Up(at);
  // Tells a finished batter from a loop that merely ran out of frames.
  ASSERT_EQ(ctl->mixingPhase, -1);
  d.app.Run(3.0f);
  ASSERT_TRUE(ctl->animButtonNext->gameObject()->activeSelf());
  // The lock must still be showing, or the tap below would not be testing a locked mixer.
  ASSERT_TRUE(Active("Canvas/MixerHolder/HandMixer/Lock"));
  ASSERT_TRUE(d.TapOn("Canvas/MixerHolder/HandMixer"));
  EXPECT_EQ(d.Count("show_Inter_Video_Ad"), 0);
}

TEST_F(FortuneBatter, WithoutRewardedVideosTheHandMixerIsFreeFromTheStart) {
  Open(0);
  // With no videos to offer, the item is already marked as unlocked during the opening.
  EXPECT_EQ(GameData::unlockedItems[0], 1);
  ExpectHandMixerFree();
  EXPECT_FALSE(Active("Canvas/MixerHolder"));  // the rack still waits for the jar
}

}  // namespace

}  // namespace wok

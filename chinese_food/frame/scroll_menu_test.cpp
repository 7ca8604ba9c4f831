/*
 * Drives the strip through real taps, arrow presses and host answers and compares buttons, badges,
 * stored flags and scroll positions with the expected values. PickerWorld builds the scene anew
 * for each case, with the video setting and any stored flags in place before the picker exists.
 * The unlock tests follow one path: a tap on a locked item, the host's answer, then the badge and
 * the stored string. The scroll test repeats the arithmetic of CalculateSpeed and Update, so a
 * change to their constants has to be made here too.
 */
#include "chinese_food/frame/scroll_menu.h"

#include <gtest/gtest.h>

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/picker_fixture.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "launcher/core/global_value.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

struct PickerWorld {
  ToolWorld w;
  Ref<ScrollMenu> menu;

  void Open(int videoAppear = 1, PickerFixture::Options options = {},
            std::function<void()> before = nullptr) {
    w.Open([this, options, videoAppear, before] {
      launcher::GlobalValue::VideoAppear = videoAppear;
      // Runs ahead of the picker's construction, so a test can store unlock flags before any page
      // reads them.
      if (before) before();
      BuildSoundManagerObject();
      menu = PickerFixture::Build(options);
    });
  }
  bool BadgeShown(int i) { return menu->LockBadge(i)->activeSelf(); }
  bool HolderShown(int i) { return menu->btnImage[i]->gameObject()->parent()->activeSelf(); }
  // A real tap on button i (0-based) of the strip.
  void TapButton(int i) {
    Vector2 p;
    w.app->engine().ScreenPointOf(*menu->btnImage[i]->gameObject(), p);
    w.finger.DownScreen(p);
    w.app->engine().input().PointerUp(p);
    w.finger.Frames(1);
  }
  void Press(const char* arrow, int frames) {
    Vector2 p;
    w.app->engine().ScreenPointOf(*w.Find(arrow), p);
    w.finger.DownScreen(p);
    // The last frame is kept for after the release, so a press of n frames holds the arrow for n -
    // 1 and glides for one.
    w.finger.Frames(frames - 1);
    w.app->engine().input().PointerUp(p);
    w.finger.Frames(1);
  }
  AudioSource* Sound(const char* name) { return SoundManager_wok::Instance()->Source(name); }
  std::vector<std::string> HostCalls() {
    std::vector<std::string> out;
    for (const HostCall& c : w.app->host().calls())
      out.push_back(c.method + " " + MethodArgToString(c.arg));
    return out;
  }
};

TEST(ScrollMenu, APicturePageFillsItsButtonsMarksLocksAndHidesTheRest) {
  PickerWorld p;
  p.Open();
  EXPECT_EQ(p.menu->videoBtnNo, -1);  // a fresh picker remembers nothing
  EXPECT_EQ(p.menu->videoActiveMenu, -1);
  p.menu->ShowMenu(0);
  auto page = PickerPages::Page("Fillings");
  // The page has five pictures for six buttons, so the sixth holder must be hidden. The badges at
  // 1, 3 and 4 match the zeros in the flags 1 0 1 0 0.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.HolderShown(i), i < 5);
    if (i < 5) {
      EXPECT_EQ(p.menu->btnImage[i]->sprite, page->MenuGroupSprites[i]);
      EXPECT_EQ(p.BadgeShown(i), i == 1 || i == 3 || i == 4);
    }
  }
  // Turning from five items to three must also hide buttons that the former page had switched on.
  p.menu->ShowMenu(1);  // three pictures in six buttons
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.HolderShown(i), i < 3) << i;
  EXPECT_EQ(p.menu->activeMenu, 1);
}

TEST(ScrollMenu, AColourPagePaintsTheTaggedImagesWithItsColours) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(2);
  auto colors = PickerPages::Colors("DoughColors")->colors;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.menu->btnImage[i]->color, colors[i]) << i;
  // Four colours leave the fifth button without an entry.
  EXPECT_FALSE(p.HolderShown(4));
  EXPECT_TRUE(p.BadgeShown(1));
  EXPECT_TRUE(p.BadgeShown(2));
  EXPECT_FALSE(p.BadgeShown(3));
}

TEST(ScrollMenu, TheStoredUnlockStringDecidesWhileVideosAreOffered) {
  struct Case {
    int videoAppear;
    const char* stored;  // nullptr: nothing stored
    std::vector<bool> expected;
  };
  // Editor flags of "Fillings": 1 0 1 0 0.
  for (const Case& c : std::vector<Case>{
           {1, nullptr, {true, false, true, false, false}},
           {1, "", {true, false, true, false, false}},
           {1, "01011", {false, true, false, true, true}},
           {1, "11", {true, true, true, false, false}},     // beyond the end: editor flags
           {1, "1x1y1", {true, false, true, false, true}},  // anything but '1' locks
           {1, "1111111", {true, true, true, true, true}},  // extra characters ignored
           {0, "00000", {true, true, true, true, true}},    // no videos: all unlocked
       }) {
    SCOPED_TRACE(std::string("videoAppear ") + std::to_string(c.videoAppear) + " stored " +
                 (c.stored ? c.stored : "(none)"));
    PickerWorld p;
    const char* stored = c.stored;
    p.Open(c.videoAppear, {}, [stored] {
      if (stored) PlayerPrefs::SetString("FillingsUnlocked", stored);
    });
    // ShowMenu reads the stored string into the page, so the flags and badges checked below both
    // result from this one call.
    p.menu->ShowMenu(0);
    auto page = PickerPages::Page("Fillings");
    EXPECT_EQ(page->UnlockedItems, c.expected);
    // A badge marks a locked item, hence the negation.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.BadgeShown(i), !c.expected[i]) << i;
    if (!stored) {
      EXPECT_FALSE(PlayerPrefs::HasKey("FillingsUnlocked"));  // a read writes nothing
    }
  }
}

TEST(ScrollMenu, ATapOnAnUnlockedItemTellsTheSceneWhichOne) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  p.w.finger.Frames(2);
  p.TapButton(2);
  // The third button carries number 3, and the scene is told the 0-based 2.
  EXPECT_EQ(p.w.rec().Texts(), (std::vector<std::string>{"ScrollMenuButtonClicked 2"}));
  EXPECT_TRUE(p.Sound("ButtonClick2")->isPlaying());
  EXPECT_EQ(p.menu->videoBtnNo, -1);
  EXPECT_TRUE(p.w.app->host().calls().empty() ||
              p.w.app->host().CountCalls("show_Inter_Video_Ad") == 0);
}

TEST(ScrollMenu, WithoutVideosEveryItemIsChosenByATap) {
  PickerWorld p;
  p.Open(0);
  p.menu->ShowMenu(0);
  p.w.finger.Frames(2);
  // Entry 1 is locked by its editor flag, so its message shows that the flag does not count while
  // no videos are offered.
  for (int i : {0, 1}) p.TapButton(i);
  EXPECT_EQ(p.w.rec().Texts(),
            (std::vector<std::string>{"ScrollMenuButtonClicked 0", "ScrollMenuButtonClicked 1"}));
  EXPECT_FALSE(PlayerPrefs::HasKey("FillingsUnlocked"));
  EXPECT_EQ(p.w.app->host().CountCalls("show_Inter_Video_Ad"), 0);
}

TEST(ScrollMenu, AWatchedVideoUnlocksTheTappedItemForGood) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  p.w.finger.Frames(2);
  std::size_t before = p.w.app->host().calls().size();
  p.TapButton(1);  // locked
  // A locked tap must not reach the scene as a choice.
  EXPECT_TRUE(p.w.rec().entries.empty());
  EXPECT_EQ(p.menu->videoBtnNo, 1);
  EXPECT_EQ(p.menu->videoActiveMenu, 0);
  EXPECT_EQ(WatchVideoPopUp::instance.get()->MenuItemName, "Canvas/Picker");
  ASSERT_GT(p.w.app->host().calls().size(), before);
  EXPECT_EQ(p.HostCalls().back(), "show_Inter_Video_Ad 22");
  // Not watched: nothing.
  p.w.app->host().Answer("GetVideoCallback", "false");
  p.w.finger.Frames(2);
  EXPECT_TRUE(p.BadgeShown(1));
  EXPECT_FALSE(PlayerPrefs::HasKey("FillingsUnlocked"));
  // Watched.
  p.TapButton(1);
  p.w.app->host().Answer("GetVideoCallback", "true");
  p.w.finger.Frames(2);
  EXPECT_FALSE(p.BadgeShown(1));
  // The editor flags 1 0 1 0 0 with entry 1 set, written as one character per item.
  EXPECT_EQ(PlayerPrefs::GetString("FillingsUnlocked"), "11100");
  EXPECT_TRUE(p.Sound("Coins")->isPlaying());
  EXPECT_TRUE(p.w.rec().entries.empty());  // the scene controller heard nothing
  // Kept across a restart of the app.
  p.w.app->Restart();
  // Set again after the restart, because with 0 all items would read as unlocked and the stored
  // string would prove nothing.
  launcher::GlobalValue::VideoAppear = 1;
  auto page = PickerPages::Page("Fillings");
  page->GetUnlockedItems();
  EXPECT_EQ(page->UnlockedItems, (std::vector<bool>{true, true, true, false, false}));
}

TEST(ScrollMenu, TheBadgeOfTheRememberedItemIsHiddenOnlyOnItsOwnPage) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  p.w.finger.Frames(2);
  p.TapButton(1);       // Fillings item 1, locked
  // Turns the page while the video is pending, so activeMenu is 2 but videoActiveMenu is still 0.
  p.menu->ShowMenu(2);  // the dough colours, whose button 1 is locked too
  p.w.app->host().Answer("GetVideoCallback", "true");
  p.w.finger.Frames(2);
  EXPECT_EQ(PlayerPrefs::GetString("FillingsUnlocked"), "11100");
  EXPECT_FALSE(PlayerPrefs::HasKey("DoughColorsUnlocked"));
  EXPECT_TRUE(p.BadgeShown(1));  // still locked on the page shown
}

TEST(ScrollMenu, UnlockItemWithoutARememberedItemDoesNothing) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  // Both remembered numbers are -1 here, so UnlockItem returns before it touches a page or writes
  // a flag.
  p.menu->gameObject()->SendMessage("UnlockItem");
  EXPECT_FALSE(PlayerPrefs::HasKey("FillingsUnlocked"));
  EXPECT_EQ(PickerPages::Page("Fillings")->UnlockedItems,
            (std::vector<bool>{true, false, true, false, false}));
  p.w.finger.Frames(2);
  p.TapButton(0);  // an unlocked tap forgets a remembered item
  EXPECT_EQ(p.menu->videoBtnNo, -1);
}

TEST(ScrollMenu, TheSpeedRuleAndTheArrowsScrollAndGlide) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  p.w.finger.Frames(1);
  // The rule of CalculateSpeed with a content width of 1200 and a view of 600: 240 / 601, about
  // 0.4 per second.
  const float speed = 1200 * 0.2f / (1200 - 600 + 1);
  EXPECT_NEAR(p.menu->speed, speed, 1e-5f);
  EXPECT_EQ(p.menu->inertia, 0);
  p.Press("Next", 30);
  float dt = 1.0f / 60.0f;
  float held = p.menu->ScrollPosition();
  // 29 held frames at 1/60 s give about 0.19. The tolerance of 0.02 allows for some three frames
  // of movement.
  EXPECT_NEAR(held, 29 * dt * speed, 0.02f);           // moved while held
  EXPECT_NEAR(p.menu->inertia, speed * 0.95f, 1e-5f);  // the release frame already glided
  // The glide: velocities speed, 0.95 speed, ... until 0.05 or less.
  float expected = held;
  float v = p.menu->inertia;
  // Follows the order in Update: the position moves by the present velocity first, and then the
  // velocity is damped.
  while (v > 0.05f) {
    expected += dt * v;
    v *= 0.95f;
  }
  // The glide ends after about 40 frames, so 80 leave a margin and also show that the strip then
  // stands still.
  p.w.finger.Frames(80);
  EXPECT_NEAR(p.menu->ScrollPosition(), expected, 1e-3f);
  EXPECT_LE(p.menu->inertia, 0.05f);
  // Held at the end nothing moves; the released arrow leaves its inertia waiting.
  p.menu->SetScrollPosition(1);
  p.Press("Next", 10);
  EXPECT_EQ(p.menu->ScrollPosition(), 1);
  // At position 1 Update runs neither branch, so the inertia is not damped even once.
  EXPECT_NEAR(p.menu->inertia, speed, 1e-5f);
  // The press clears the waiting forward inertia, so the strip moves back at once, and the release
  // leaves a negative one.
  p.Press("Prev", 20);
  EXPECT_LT(p.menu->ScrollPosition(), 1);
  EXPECT_LT(p.menu->inertia, 0);
}

TEST(ScrollMenu, ChangingThePageHidesTheStripForASecondAndReturnsItToItsStart) {
  PickerWorld p;
  p.Open();
  p.menu->ShowMenu(0);
  p.menu->SetScrollPosition(0.7f);
  p.menu->ChangeMenu(0);  // the page already shown
  // Just short of the one-second wait in CChangeMenu, so the old position must still stand.
  p.w.Run(0.9f);
  EXPECT_NEAR(p.menu->ScrollPosition(), 0.7f, 1e-4f);
  // Now 1.1 s in: the rewind is done, even though the page asked for is the one already shown.
  p.w.Run(0.2f);
  EXPECT_NEAR(p.menu->ScrollPosition(), 0, 1e-4f);
  p.menu->ChangeMenu(1);
  p.w.Run(1.2f);
  EXPECT_EQ(p.menu->activeMenu, 1);
  // Page 1 has three items, so the fourth button is hidden.
  EXPECT_FALSE(p.HolderShown(3));
}

}  // namespace

}  // namespace wok

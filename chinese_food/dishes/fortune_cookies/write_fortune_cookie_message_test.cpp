// The fortune-message scene through its real scene: the painting set-up, each menu's state, the
// ink coming back in the colour chosen last, the paper's fade, Next's copy onto the capture
// layer and its photograph, and ClearImage.
#include "chinese_food/dishes/fortune_cookies/write_fortune_cookie_message_scene.h"

#include <gtest/gtest.h>

#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/dishes/decoration/decoration_transform.h"
#include "chinese_food/dishes/decoration/stickers.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "painting/daub_canvas_wok.h"

namespace wok {
namespace {

using DaubCanvas::BrushProperties;
using testing::DishTestApp;

// Drives the message scene through taps and timed runs, then checks what the canvas, menus, paper
// and capture layer hold. `SetUp` opens the scene afresh for each test, so every test starts on
// the ink menu with colour 1. The tests reach later states through the same buttons a player uses
// and read the result from the scene's public fields and from the canvas's raw pixel bytes. The
// static members they touch, such as `GameData::FortuneMessageSprite`, outlive a single test.
struct Message : ::testing::Test {
  DishTestApp d;
  WriteFortuneCookieMessageScene* scene = nullptr;
  DaubCanvas::DaubCanvas_wok* paint = nullptr;

  // A fatal failure here keeps the test body from running, so the bodies use `scene` and `paint`
  // without checking them.
  void SetUp() override {
    d.Open("WriteFortuneCookieMessage", 1.6f);
    scene = gb::FindObjectOfType<WriteFortuneCookieMessageScene>();
    ASSERT_NE(scene, nullptr);
    paint = scene->paintEngine.get();
    ASSERT_NE(paint, nullptr);
  }
  // The 0.8 s outlasts the 0.7-s menu change, so a button tapped after this call is no longer
  // blocked.
  void Menu(const char* button) {
    ASSERT_TRUE(d.TapOn(button));
    d.app.Run(0.8f);
  }
  bool Shown(const gb::Ref<gb::Animator>& menu) const { return menu->gameObject()->activeSelf(); }
  // Colour numbers start at 1 while `paintingColors` starts at 0: number 2 is "ButtonColor2" and
  // `paintingColors[1]`. The marker is the button's first child.
  gb::SceneObject* Marker(int colorNo) const {
    return scene->animColorsHolder->gameObject()
        ->FindChild("ButtonColor" + std::to_string(colorNo))
        ->GetChild(0);
  }
  DecorationTransform* Gizmo() const { return scene->stickers->decorationTransform.get(); }
  // Texel (x, y) of the picture on the screen.
  static gb::Vector2 At(int x, int y) { return {28 + x + 0.5f, 448 + y + 0.5f}; }
};

TEST_F(Message, ThePaperIsSetUpForInkInColourOneInsideTheLockArea) {
  EXPECT_TRUE(scene->bDCVInitialised);
  EXPECT_TRUE(scene->bFirstInitDcv);
  EXPECT_EQ(scene->paintSurface->width(), 1024);
  EXPECT_EQ(scene->paintSurface->height(), 1024);
  // The canvas must paint into the very texture its RawImage shows; with two separate textures the
  // strokes would not appear.
  EXPECT_EQ(paint->tex.get(), paint->GetComponent<gb::RawImage>()->texture.get());
  EXPECT_TRUE(paint->drawEnabled);
  EXPECT_FALSE(paint->undoEnabled);
  EXPECT_FALSE(paint->multitouchEnabled);
  EXPECT_FALSE(paint->useAdditiveColors);
  EXPECT_TRUE(paint->useLockArea);
  EXPECT_EQ(paint->brushMode, BrushProperties::Default);
  EXPECT_EQ(paint->paintColor, gb::Color32(0, 0, 0, 255));
  // Ink is 32 wide and the eraser 48, so later tests can tell from the width which brush is
  // loaded.
  EXPECT_EQ(paint->customBrushWidth, 32);
  EXPECT_EQ(scene->eraserBrush->width(), 48);
  EXPECT_EQ(scene->paintingColors[1], gb::Color(1, 0, 0, 1));
  EXPECT_EQ(scene->LastMenu, 0);
  EXPECT_EQ(scene->animActiveMenu.get(), scene->animColorsHolder.get());
  EXPECT_EQ(scene->activeColorNo, 1);
}

// Each menu from the ink menu: what is painted and how, whether stickers can be edited, which
// menu is out.
struct MenuCase {
  const char* name;
  const char* button;
  int menu;
  bool draws;
  bool stickerEditing;
  BrushProperties brush;
  bool lockArea;
};

class Menus : public Message, public ::testing::WithParamInterface<MenuCase> {};

// The stickers menu is opened first so that the Ink case is a real change, not a tap on the menu
// already open. In the Stickers case the second tap does hit the open menu, and its state has to
// survive that.
TEST_P(Menus, EachMenuSetsPaintingStickersAndTheBrush) {
  const MenuCase& c = GetParam();
  Menu("ButtonShowStickersMenu");
  Menu(c.button);
  EXPECT_EQ(scene->LastMenu, c.menu);
  EXPECT_EQ(paint->drawEnabled, c.draws);
  EXPECT_EQ(Decoration::bEnableDrag.get(), c.stickerEditing);
  EXPECT_EQ(Gizmo()->bMoveDecoratins, c.stickerEditing);
  EXPECT_EQ(paint->brushMode, c.brush);
  EXPECT_EQ(paint->useLockArea, c.lockArea);
  // The order follows the menu numbers, so index equals `LastMenu`. The eraser, 3, matches no
  // index: all three panels must be hidden and the active menu null.
  gb::Animator* menus[] = {scene->animColorsHolder.get(), scene->animStickersHolder.get(),
                           scene->animBGColorsHolder.get()};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(menus[i]->gameObject()->activeSelf(), i == c.menu) << i;
  EXPECT_EQ(scene->animActiveMenu.get(), c.menu < 3 ? menus[c.menu] : nullptr);
  if (c.menu == 3) {
    EXPECT_EQ(paint->clearColor, gb::Color32(0, 0, 0, 0));
    EXPECT_EQ(paint->customBrushWidth, 48);
  }
}

// The last argument turns each case's `name` into the test's suffix, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, Menus,
                         ::testing::Values(MenuCase{"Ink", "ButtonShowChangeColorMenu", 0, true,
                                                    false, BrushProperties::Default, true},
                                           MenuCase{"Stickers", "ButtonShowStickersMenu", 1, false,
                                                    true, BrushProperties::Default, true},
                                           MenuCase{"Paper", "ButtonShowChangeBGColorMenu", 2,
                                                    false, false, BrushProperties::Default, true},
                                           MenuCase{"Eraser", "ButtonEraser", 3, true, false,
                                                    BrushProperties::Clear, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Message, TheOpenMenuAgainOnlyUnblocks) {
  ASSERT_TRUE(d.TapOn("ButtonShowChangeColorMenu"));
  d.app.Frames(2);
  EXPECT_EQ(scene->LastMenu, 0);
  EXPECT_TRUE(Shown(scene->animColorsHolder));
  // No 0.7-s change: the next button works at once.
  ASSERT_TRUE(d.TapOn("ButtonEraser"));
  d.app.Run(0.8f);
  EXPECT_EQ(scene->LastMenu, 3);
}

TEST_F(Message, AfterTheEraserTheInkComesBackInTheColourChosenLast) {
  ASSERT_TRUE(d.TapOn("ButtonColor2"));
  d.app.Run(0.4f);
  EXPECT_EQ(scene->activeColorNo, 2);
  Menu("ButtonEraser");
  // `At(600, 500)` is the screen point (628.5, 948.5), the middle of that texel. It is erased here
  // and inked below at the same place, so the pixel check shows that the brush really paints
  // again.
  d.app.gestures().Tap(At(600, 500));
  Menu("ButtonShowChangeColorMenu");
  EXPECT_EQ(paint->paintColor, gb::Color32(255, 0, 0, 255));
  EXPECT_EQ(paint->customBrushWidth, 32);
  EXPECT_TRUE(Marker(2)->activeSelf());
  EXPECT_FALSE(Marker(1)->activeSelf());
  d.app.gestures().Tap(At(600, 500));
  d.app.Frames(1);
  // Pixels are four bytes each, row by row: (600 + 500 * 1024) * 4 = 2050400 is the red byte and
  // 2050403 the alpha. Red at 255 rules out the black of colour 1.
  EXPECT_EQ(paint->pixels[(600 + 500 * 1024) * 4], 255);
  EXPECT_EQ(paint->pixels[(600 + 500 * 1024) * 4 + 3], 255);
}

// The paper fades to its new colour at 4 x the frame time a frame; the same colour again starts
// from where it is.
TEST_F(Message, ThePaperColourFadesInAQuarterOfASecond) {
  Menu("ButtonShowChangeBGColorMenu");
  const gb::Color pink = scene->bgColors[2];
  ASSERT_TRUE(d.TapOn("ButtonBGColor3"));
  // Six frames must land inside the fade: at 60 frames a second they would bring it to 6 * 4 / 60
  // = 0.4. Green then lies strictly between the pink and full white.
  d.app.Frames(6);
  gb::Color c = scene->imgFortuneMessage->color;
  EXPECT_GT(c.g, pink.g + 0.01f);
  EXPECT_LT(c.g, 1.0f);
  d.app.Run(0.3f);
  EXPECT_EQ(scene->imgFortuneMessage->color, pink);
  ASSERT_TRUE(d.TapOn("ButtonBGColor3"));
  // Three frames are enough to catch a fade that restarted from white; one from the current colour
  // to the same colour shows no change.
  d.app.Frames(3);
  EXPECT_EQ(scene->imgFortuneMessage->color, pink);
}

TEST_F(Message, NextCopiesThePaperInkAndStickersAndPhotographsThem) {
  Menu("ButtonShowChangeBGColorMenu");
  ASSERT_TRUE(d.TapOn("ButtonBGColor2"));
  d.app.Run(0.5f);
  Menu("ButtonShowStickersMenu");
  ASSERT_TRUE(d.TapOn("ButtonSticker2"));
  d.app.Run(0.5f);
  // Child 0 is Sticker2, the first one placed. The unusual scale and turn show that the copy takes
  // over the sticker's own transform rather than the defaults.
  gb::Transform* sticker = scene->stickers->StickersHolder->GetChild(0);
  sticker->localScale = {1.1f, 1.1f, 1};
  sticker->SetLocalEulerAngles({0, 0, 30});
  ASSERT_TRUE(d.TapOn("ButtonSticker3"));
  d.app.Run(0.5f);
  // Deletes Sticker3, the one just added, so the copy has to follow the stickers still on the
  // paper and not all that were ever placed.
  ASSERT_TRUE(d.TapOn("ButtonDelete"));
  d.app.Run(0.5f);
  ASSERT_EQ(scene->stickers->StickersHolder->childCount(), 1);

  // The sprite is static, so it is cleared first; otherwise a photograph left by an earlier test
  // could pass the check below.
  GameData::FortuneMessageSprite = nullptr;
  ASSERT_TRUE(d.TapOn("Menus/ButtonNext"));
  // These checks come before the clock is run on: the capture layer is filled by the tap itself,
  // and the photograph follows within the next 0.15 s.
  EXPECT_TRUE(d.app.Logged("Sticker2(Clone)"));
  EXPECT_FALSE(d.app.Logged("Sticker3(Clone)"));
  EXPECT_EQ(scene->SC_paintedTex->texture.get(), paint->tex.get());
  EXPECT_EQ(scene->SC_imgFortuneMessage->color, scene->imgFortuneMessage->color);
  ASSERT_EQ(scene->SC_StickersHolder->childCount(), 1);
  gb::Transform* copy = scene->SC_StickersHolder->GetChild(0);
  EXPECT_EQ(copy->localScale, sticker->localScale);
  EXPECT_EQ(copy->localPosition, sticker->localPosition);
  // Compared with a tolerance because the angle is worked back from a stored rotation and picks up
  // rounding.
  EXPECT_NEAR(copy->localEulerAngles().z, 30, 1e-3f);
  d.app.Run(0.15f);
  std::shared_ptr<gb::Sprite> photo = GameData::FortuneMessageSprite;
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->texture()->width(), 896);
  EXPECT_EQ(photo->texture()->height(), 640);
  d.app.Run(1.5f);
  EXPECT_EQ(gb::SceneManager::GetActiveScene().name, "BakeFortuneCookies");
}

TEST_F(Message, ClearImageMakesAsManyTexelsTransparentAsTheTextureHas) {
  d.app.gestures().Tap(At(600, 500));
  d.app.Frames(1);
  ASSERT_EQ(paint->pixels[(600 + 500 * 1024) * 4 + 3], 255);
  // 1024 x 400 gives 409600 texels, which covers rows 0 to 399 of the canvas: row 399 is cleared
  // and row 500 keeps its ink.
  auto small = std::make_shared<gb::Texture2D>(1024, 400);
  scene->ClearImage(small);
  EXPECT_EQ(paint->pixels[(600 + 399 * 1024) * 4 + 3], 0);
  // A cleared texel has red 1, not 0, with alpha 0. Black ink has red 0, so the 1 also shows that
  // the texel was rewritten.
  EXPECT_EQ(paint->pixels[(600 + 399 * 1024) * 4], 1);
  EXPECT_EQ(paint->pixels[(600 + 500 * 1024) * 4 + 3], 255);  // past the texture's texels
  scene->ClearImage(scene->paintSurface);
  EXPECT_EQ(paint->pixels[(600 + 500 * 1024) * 4], 1);
  EXPECT_EQ(paint->pixels[(600 + 500 * 1024) * 4 + 3], 0);
  EXPECT_FALSE(paint->textureNeedsUpdate);  // uploaded at once
}

}  // namespace
}  // namespace wok

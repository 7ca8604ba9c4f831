/*
 * Runs the message editor, where the player paints on the paper, tints it, adds stickers and then
 * has the result photographed. Awake makes the transparent surface, and WShowDCV hands it to the
 * paint engine with a brush and a mask before turning drawing on. Each of the four menu buttons
 * blocks input and starts CShowMenu, which swaps the panels, sets up the brush, drawing and
 * sticker dragging for the new mode, and unblocks. LastMenu, animActiveMenu and activeColorNo
 * carry the mode from one press to the next. On leaving, CNextPhase mirrors paper, paint and
 * stickers into the SC_ objects, which must be filled before the capture is taken.
 */
#include "chinese_food/dishes/fortune_cookies/write_fortune_cookie_message_scene.h"

#include <algorithm>
#include <string>

#include "chinese_food/dishes/decoration/decoration.h"
#include "chinese_food/dishes/decoration/decoration_transform.h"
#include "chinese_food/dishes/decoration/stickers.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "painting/daub_canvas_wok.h"

namespace wok {

using DaubCanvas::BrushProperties;

// These strings are the names that StartCoroutine and the scene builder's buttons use, so a
// renamed method has to change here and there together. The builder even forms some by adding
// "Clicked" to a button's name.
GB_DEFINE_CLASS(WriteFortuneCookieMessageScene) {
  GB_FIELD(LastMenu);
  GB_FIELD(bDCVInitialised);
  GB_FIELD(bFirstInitDcv);
  GB_FIELD(activeColorNo);
  m.Method("ButtonShowChangeColorMenuClicked",
           &WriteFortuneCookieMessageScene::ButtonShowChangeColorMenuClicked);
  m.Method("ButtonShowStickersMenuClicked",
           &WriteFortuneCookieMessageScene::ButtonShowStickersMenuClicked);
  m.Method("ButtonShowChangeBGColorMenuClicked",
           &WriteFortuneCookieMessageScene::ButtonShowChangeBGColorMenuClicked);
  m.Method("ButtonEraserClicked", &WriteFortuneCookieMessageScene::ButtonEraserClicked);
  m.Method("ButtonColorClicked", &WriteFortuneCookieMessageScene::ButtonColorClicked);
  m.Method("ButtonBGColorClicked", &WriteFortuneCookieMessageScene::ButtonBGColorClicked);
  m.Method("ButtonStickerClicked", &WriteFortuneCookieMessageScene::ButtonStickerClicked);
  m.Method("WShowDCV", &WriteFortuneCookieMessageScene::WShowDCV);
  m.Method("CShowMenu", &WriteFortuneCookieMessageScene::CShowMenu);
  m.Method("CChangeColor", &WriteFortuneCookieMessageScene::CChangeColor);
  m.Method("CNextPhase", &WriteFortuneCookieMessageScene::CNextPhase);
}

namespace {

// Equal to the side of the builder's mask and paint canvas, so one texel of the surface lies under
// one texel of the mask. Changing it alone would shift the writable area.
constexpr int kSurfaceSize = 1024;

// Entry `no` - 1 of a colour array numbered from 1 by its buttons; null, logged, past its end.
const gb::Color* Numbered(const std::vector<gb::Color>& colors, int no, const char* list) {
  // With six inks the numbers 1 to 6 give entries 0 to 5, while 0 and 7 fall through to the
  // warning.
  if (no >= 1 && no <= static_cast<int>(colors.size())) return &colors[no - 1];
  gb::Debug::LogWarning(std::string("WriteFortuneCookieMessageScene: no ") + list + " colour " +
                        std::to_string(no));
  return nullptr;
}

// Accepts a null animator because the eraser has no panel: MenuOf gives null for it, and that null
// is then kept in animActiveMenu.
void PlayState(gb::Animator* a, const char* state) {
  if (a) a->Play(state);
}

}  // namespace

void WriteFortuneCookieMessageScene::Awake() {
  paintSurface =
      std::make_shared<gb::Texture2D>(kSurfaceSize, kSurfaceSize, gb::TextureFormat::ARGB32, false);
  // Alpha 0 everywhere lets the paper's tint show through until ink is laid down.
  paintSurface->SetPixels32(std::vector<gb::Color32>(
      static_cast<std::size_t>(kSurfaceSize) * kSurfaceSize, gb::Color32(255, 255, 255, 0)));
  paintSurface->Apply();
  StartCoroutine("WShowDCV");
  // WShowDCV slides the ink panel in, so the first menu switch has to find that panel here in
  // order to hide it.
  animActiveMenu = animColorsHolder;
}

void WriteFortuneCookieMessageScene::Prepare() {
  // Stickers stay where they are until their menu is open.
  SetStickerEditing(false);
  DragItem::OneItemEnabledNo = 1;
}

gb::Animator* WriteFortuneCookieMessageScene::MenuOf(int menuNo) const {
  switch (static_cast<MessageEditorMenu>(menuNo)) {
    case MessageEditorMenu::Colors:
      return animColorsHolder.get();
    case MessageEditorMenu::Stickers:
      return animStickersHolder.get();
    case MessageEditorMenu::BGColors:
      return animBGColorsHolder.get();
    case MessageEditorMenu::Eraser:
      break;
  }
  return nullptr;
}

// Finds the button by name under the ink panel and takes its first child as the marker, so the
// builder must add the marker before the swatch. A number without a button changes nothing.
void WriteFortuneCookieMessageScene::ShowColorMarker(int colorNo, bool show) {
  if (!animColorsHolder) return;
  gb::SceneObject* button =
      animColorsHolder->gameObject()->FindChild("ButtonColor" + std::to_string(colorNo));
  if (gb::SceneObject* marker = button ? button->GetChild(0) : nullptr) marker->SetActive(show);
}

// The drag flag is shared by the stickers, so it is set even when there is no transform tool.
// Switching off also hides the tool, or its handles would stay on screen in the other modes.
void WriteFortuneCookieMessageScene::SetStickerEditing(bool on) {
  Decoration::bEnableDrag = on;
  DecorationTransform* gizmo = stickers ? stickers->decorationTransform.get() : nullptr;
  if (!gizmo) return;
  gizmo->bMoveDecoratins = on;
  if (!on) gizmo->HideDecorationTransformTool();
}

// The eraser replaces the engine's brush, so coming back to the ink menu has to load the active
// ink again. A number outside the list leaves the brush as it was.
void WriteFortuneCookieMessageScene::UseInk() {
  const gb::Color* ink = Numbered(paintingColors, activeColorNo, "ink");
  if (paintEngine && ink)
    paintEngine->SetBitmapBrush(inkBrush, BrushProperties::Default, false, false, *ink, true, true,
                                nullptr);
}

gb::Sequence WriteFortuneCookieMessageScene::WShowDCV() {
  PlayState(animColorsHolder.get(), "ShowMenu");
  co_await gb::WaitForSeconds{0.1f};
  DaubCanvas::DaubCanvas_wok* canvas = paintEngine.get();
  // The set-up runs once. A later run skips it and just turns drawing on again below.
  if (!bDCVInitialised && canvas) {
    canvas->gameObject()->SetActive(true);
    canvas->SetDrawingTexture(paintSurface);
    co_await gb::WaitForSeconds{0.1f};
    canvas->undoEnabled = false;
    canvas->multitouchEnabled = false;
    canvas->InitializeEverything();
    canvas->SetDrawingTexture(paintSurface);
    // The brush takes the first ink, or black if there are none, while the marker follows
    // activeColorNo; the two agree when that number is 1.
    canvas->SetBitmapBrush(inkBrush, BrushProperties::Default, true, false,
                           paintingColors.empty() ? gb::Color::black() : paintingColors[0], true,
                           true, nullptr);
    ShowColorMarker(activeColorNo, true);
    co_await gb::WaitForSeconds{0.1f};
    canvas->useLockArea = false;
    canvas->useAdditiveColors = false;
    canvas->maskTex = maskTexture;
    canvas->SetDrawingMask(maskTexture);
    canvas->SetMaskTextureMode();
    // The lock area made next starts at texel (512, 512), which is inside the mask's clear part,
    // columns 64 to 959 and rows 192 to 831.
    bDCVInitialised = true;
    // The first lock area: the part of the paper around its centre.
    canvas->CreateAreaLockMask(paintSurface->width() / 2, paintSurface->height() / 2);
    co_await gb::WaitForSeconds{0.1f};
  }
  if (canvas) canvas->drawEnabled = true;
  bFirstInitDcv = true;
}

// Input stays blocked from here until the last line of CShowMenu, so a second press can't start
// another switch halfway through the slides.
void WriteFortuneCookieMessageScene::ButtonShowChangeColorMenuClicked() {
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  StartCoroutine("CShowMenu", static_cast<int>(MessageEditorMenu::Colors));
}

void WriteFortuneCookieMessageScene::ButtonShowStickersMenuClicked() {
  FrameCalls::PlayButtonClick();
  dish::Block(true);
  StartCoroutine("CShowMenu", static_cast<int>(MessageEditorMenu::Stickers));
}

void WriteFortuneCookieMessageScene::ButtonShowChangeBGColorMenuClicked() {
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  StartCoroutine("CShowMenu", static_cast<int>(MessageEditorMenu::BGColors));
}

void WriteFortuneCookieMessageScene::ButtonEraserClicked() {
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  StartCoroutine("CShowMenu", static_cast<int>(MessageEditorMenu::Eraser));
}

// Hides the old panel, waits for it to leave, then shows the new one and sets its mode. Pressing
// the button of the menu already open skips all that and only lifts the block.
gb::Sequence WriteFortuneCookieMessageScene::CShowMenu(int menuNo) {
  Tutorial::Stop();
  gb::Animator* shown = animActiveMenu.get();
  gb::Animator* next = MenuOf(menuNo);
  const auto menu = static_cast<MessageEditorMenu>(menuNo);
  if (menuNo != LastMenu) {
    PlayState(shown, "HideMenu");
    if (menu == MessageEditorMenu::Eraser) {
      SetStickerEditing(false);
    } else {
      // The builder leaves the sticker and paper panels inactive, so the new one has to be active
      // before ShowMenu is played on it. Drawing goes off for those two menus, so that dragging a
      // sticker doesn't also paint.
      dish::SetActive(next, true);
      if (paintEngine) paintEngine->drawEnabled = menu == MessageEditorMenu::Colors;
    }
    // As long as the 0.2 second slide clips, so the old panel is down before the new one rises.
    co_await gb::WaitForSeconds{0.2f};
    PlayState(next, "ShowMenu");
    switch (menu) {
      case MessageEditorMenu::Colors:
        SetStickerEditing(false);
        UseInk();
        break;
      case MessageEditorMenu::Stickers:
        SetStickerEditing(true);
        break;
      case MessageEditorMenu::BGColors:
        SetStickerEditing(false);
        break;
      case MessageEditorMenu::Eraser:
        if (paintEngine) {
          paintEngine->drawEnabled = true;
          // Erasing writes the clear colour, here fully transparent, so rubbed-out texels show the
          // tinted paper rather than white.
          paintEngine->clearColor = gb::Color32(0, 0, 0, 0);
          paintEngine->SetBitmapBrush(eraserBrush, BrushProperties::Clear, false, true,
                                      DaubCanvas::BytesToColor(paintEngine->clearColor), false,
                                      true, nullptr);
        }
        break;
    }
    co_await gb::WaitForSeconds{0.5f};
    // Switched off only now because HideMenu needed the panel active while it played.
    dish::SetActive(shown, false);
  }
  // After the eraser this is null, so the next switch has no panel to slide away.
  animActiveMenu = next;
  LastMenu = menuNo;
  dish::Block(false);
}

void WriteFortuneCookieMessageScene::ButtonColorClicked(int colorNo) {
  Tutorial::Stop();
  dish::Block(true);
  // Scheduled before the number is checked, so the early return for an unknown ink can't leave the
  // screen blocked.
  dish::UnblockAfterRealTime(0.3f);
  FrameCalls::PlayButtonClick();
  const gb::Color* ink = Numbered(paintingColors, colorNo, "ink");
  if (!ink) return;
  if (paintEngine)
    paintEngine->SetBitmapBrush(inkBrush, BrushProperties::Default, false, false, *ink, true, true,
                                nullptr);
  // The old marker goes off before the new one comes on; the other way round, picking the active
  // ink again would leave it unmarked.
  if (activeColorNo > 0) ShowColorMarker(activeColorNo, false);
  ShowColorMarker(colorNo, true);
  activeColorNo = colorNo;
}

void WriteFortuneCookieMessageScene::ButtonBGColorClicked(int colorNo) {
  dish::Block(true);
  dish::UnblockAfterRealTime(0.3f);
  FrameCalls::PlayButtonClick();
  // Button numbers start at 1 and the coroutine takes an index from 0: button 3 sends 2, which
  // CChangeColor turns back into 3 for its lookup.
  StartCoroutine("CChangeColor", colorNo - 1);
}

gb::Sequence WriteFortuneCookieMessageScene::CChangeColor(int colorInd) {
  const gb::Color* to = Numbered(bgColors, colorInd + 1, "paper");
  if (!to || !imgFortuneMessage) co_return;
  const gb::Color from = imgFortuneMessage->color;
  // t grows by 4 a second, so the fade lasts about a quarter of a second, inside the button's 0.3
  // second block. With frames of 0.1 seconds it runs 0.4, 0.8, 1.2; the last is clamped to 1 and
  // drawn before the loop ends, so the paper lands exactly on the chosen colour.
  float t = 4 * gb::Time::deltaTime();
  while (true) {
    co_await gb::WaitForEndOfFrame{};
    imgFortuneMessage->color = gb::Color::Lerp(from, *to, std::min(t, 1.0f));
    if (t >= 1) break;
    t += 4 * gb::Time::deltaTime();
  }
}

void WriteFortuneCookieMessageScene::ButtonStickerClicked(int stickerInd) {
  dish::Block(true);
  dish::UnblockAfterRealTime(0.3f);
  // Sticker buttons count from 1 and the pictures from 0, so button 1 asks for index 0.
  if (stickers) stickers->CreateSticker(stickerInd - 1);
  FrameCalls::PlayButtonClick();
}

void WriteFortuneCookieMessageScene::ButtonHomeClicked() {
  Tutorial::Stop();
  DishScene::ButtonHomeClicked();
}

void WriteFortuneCookieMessageScene::ButtonNextClicked() {
  Tutorial::Stop();
  dish::Block(true);
  FrameCalls::PlayButtonClick();
  StartCoroutine("CNextPhase");
}

// Copies the state of the editor to the capture layer, takes the picture and moves on. The block
// isn't lifted here, so nothing can be edited between the copy and the scene change.
gb::Sequence WriteFortuneCookieMessageScene::CNextPhase() {
  FrameCalls::PlayButtonClick();
  dish::Block(true);
  if (SC_paintedTex && paintEngine) SC_paintedTex->texture = paintEngine->tex;
  if (SC_imgFortuneMessage && imgFortuneMessage)
    SC_imgFortuneMessage->color = imgFortuneMessage->color;
  gb::Transform* holder = stickers ? stickers->StickersHolder.get() : nullptr;
  if (holder && SC_StickersHolder) {
    for (int i = 0; i < holder->childCount(); ++i) {
      gb::Transform* sticker = holder->GetChild(i);
      gb::Debug::Log(sticker->gameObject()->name());
      gb::SceneObject* copy =
          gb::Instantiate(sticker->gameObject(), SC_StickersHolder->gameObject(), false);
      // Local values can be carried over unchanged because both sticker holders are centred on
      // their paper and have its size.
      copy->transform().localScale = sticker->localScale;
      copy->transform().localPosition = sticker->localPosition;
      copy->transform().localRotation = sticker->localRotation;
    }
  }
  if (auto* capture = GetComponent<CaptureImage>()) capture->ScreenshotFortuneCookiesMessage();
  // Keeps the scene and its capture layer loaded a little longer after the picture is asked for.
  co_await gb::WaitForSeconds{0.1f};
  GlobalVariables_wok::ShowHomeNextInterstitial("next");
  dish::LoadScene(row().next);
}

// Wipes the engine's own pixel buffer; the texture passed in only supplies the size. A smaller
// texture clears just that many texels from the start of the buffer, and a 1024 by 1024 one covers
// 1,048,576 texels of four bytes each.
void WriteFortuneCookieMessageScene::ClearImage(std::shared_ptr<gb::Texture2D> texture) {
  if (!paintEngine || paintEngine->pixels.empty() || !texture) return;
  // Bytes (1, 1, 1, 0): transparent; never more texels than the picture has.
  const std::size_t texels =
      std::min(static_cast<std::size_t>(texture->width()) * texture->height(),
               paintEngine->pixels.size() / 4);
  for (std::size_t i = 0; i < texels; ++i) {
    uint8_t* p = &paintEngine->pixels[i * 4];
    p[0] = 1;
    p[1] = 1;
    p[2] = 1;
    p[3] = 0;
  }
  paintEngine->textureNeedsUpdate = true;
  paintEngine->UpdateTexture();
}

}  // namespace wok

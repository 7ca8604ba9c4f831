// "WriteFortuneCookieMessage": the message paper in the middle of the screen with the painting
// canvas over it and the stickers above, the ink, sticker and paper menus below it with their
// four buttons, and, seen only by the capture camera, the copy of the paper that the photograph
// is taken from.
#include <string>

#include "chinese_food/dishes/decoration/scenes/sticker_tool.h"
#include "chinese_food/dishes/decoration/stickers.h"
#include "chinese_food/dishes/fortune_cookies/write_fortune_cookie_message_scene.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "painting/daub_canvas_wok.h"

namespace wok {

namespace {

// The picture's side and the writable part of it (texels), lower left corner first.
constexpr int kSurface = 1024;
constexpr int kPaperX0 = 64, kPaperX1 = 959, kPaperY0 = 192, kPaperY1 = 831;
constexpr gb::Vector2 kPaperSize{kPaperX1 - kPaperX0 + 1, kPaperY1 - kPaperY0 + 1};

std::shared_ptr<gb::Texture2D> Filled(int w, int h, gb::Color32 c) {
  auto tex = std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<gb::Color32>(static_cast<std::size_t>(w) * h, c));
  tex->Apply();
  return tex;
}

// Transparent over the paper, opaque on the frame around it.
std::shared_ptr<gb::Texture2D> PaperMask() {
  std::vector<gb::Color32> px(static_cast<std::size_t>(kSurface) * kSurface, {0, 0, 0, 255});
  for (int y = kPaperY0; y <= kPaperY1; ++y)
    for (int x = kPaperX0; x <= kPaperX1; ++x)
      px[static_cast<std::size_t>(y) * kSurface + x] = {0, 0, 0, 0};
  auto tex = std::make_shared<gb::Texture2D>(kSurface, kSurface, gb::TextureFormat::RGBA32, false);
  tex->SetPixels32(px);
  tex->Apply();
  return tex;
}

constexpr float kMenuY = -640;

// A menu panel above the menu buttons that slides up into place and back down below the screen.
gb::SceneObject* MenuPanel(const std::string& name, gb::SceneObject* menus, gb::Animator*& anim) {
  gb::SceneObject* o = kit::Prop(name, menus, {0, kMenuY}, {1040, 200}, kit::kDark)->gameObject();
  auto slide = [](const char* clip, float from, float to) {
    return gb::AnimationClipBuilder(clip, 0.2f)
        .Position({{0, {0, from, 0}}, {0.2f, {0, to, 0}}})
        .Build();
  };
  anim = kit::States(o, {{"ShowMenu", slide("ShowMenu", kMenuY - 420, kMenuY)},
                         {"HideMenu", slide("HideMenu", kMenuY, kMenuY - 420)}});
  return o;
}

// Where button n of `count` lies in a menu panel.
gb::Vector2 Slot(int n, int count) {
  const float step = 1000.0f / count;
  return {-500 + step * (n - 0.5f), 0};
}

// The frame around the paper stops the painting's ray: a press there keeps the lock area of the
// last press on the paper and paints nothing.
void FrameBlockers(gb::SceneObject* paper) {
  const float half = kSurface / 2.0f;
  const float left = kPaperX0, right = kSurface - 1 - kPaperX1;
  const float bottom = kPaperY0, top = kSurface - 1 - kPaperY1;
  struct Side {
    const char* name;
    gb::Vector2 pos, size;
  };
  const Side sides[] = {
      {"FrameLeft", {-half + left / 2, 0}, {left, kSurface}},
      {"FrameRight", {half - right / 2, 0}, {right, kSurface}},
      {"FrameBottom", {0, -half + bottom / 2}, {kPaperSize.x, bottom}},
      {"FrameTop", {0, half - top / 2}, {kPaperSize.x, top}},
  };
  for (const Side& s : sides) {
    auto* box = gb::kit::UIRect(s.name, paper, s.pos, s.size)->AddComponent<gb::BoxCollider>();
    box->size = {s.size.x, s.size.y, 1};
    box->center = {0, 0, -1};
  }
}

}  // namespace

void BuildWriteFortuneCookieMessage() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<WriteFortuneCookieMessageScene>();
  // The photograph is the paper alone.
  gb::SceneObject* photo = CaptureLayer(cam);
  photo->GetComponent<gb::RectTransform>()->SetSizeDelta(kPaperSize);
  DishScreen s = MakeDishScreen(ctl, kCream);
  // Next is there from the start: nothing here completes.
  ctl->animButtonNext = nullptr;
  ctl->paintingColors = {{0, 0, 0, 1},
                         {1, 0, 0, 1},
                         {0.1f, 0.35f, 0.9f, 1},
                         {0.1f, 0.6f, 0.2f, 1},
                         {0.95f, 0.55f, 0.1f, 1},
                         {0.55f, 0.2f, 0.7f, 1}};
  ctl->bgColors = {{1, 1, 1, 1},
                   {1, 0.96f, 0.75f, 1},
                   {1, 0.85f, 0.9f, 1},
                   {0.8f, 0.92f, 1, 1},
                   {0.85f, 1, 0.82f, 1}};
  ctl->inkBrush = Filled(32, 32, {255, 255, 255, 255});
  ctl->eraserBrush = Filled(48, 48, {255, 255, 255, 255});
  ctl->maskTexture = PaperMask();

  Prop("Desk", s.kitchen, {0, 0}, {1080, 1920}, {0.72f, 0.52f, 0.32f, 1});
  // The paper with the painting canvas over it: texel (x, y) of the picture lies on the screen
  // point (28 + x + 0.5, 448 + y + 0.5).
  gb::SceneObject* paper = gb::kit::UIRect("MessageDesk", s.kitchen, {0, 0}, {kSurface, kSurface});
  gb::Image* sheet =
      gb::kit::Picture("FortuneMessage", paper, {0, 0}, kPaperSize, gb::Color::white());
  sheet->raycastTarget = false;
  ctl->imgFortuneMessage = sheet;
  gb::SceneObject* canvas = gb::kit::UIRect("PaintCanvas", paper, {0, 0}, {kSurface, kSurface});
  canvas->AddComponent<gb::MeshFilter>();
  canvas->AddComponent<gb::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<gb::Material>("CanvasWithMask"));
  canvas->AddComponent<gb::RawImage>()->raycastTarget = false;
  auto* paint = canvas->AddComponent<DaubCanvas::DaubCanvas_wok>();
  paint->createCanvasMesh = true;
  paint->paintLayerMask = ~0;
  ctl->paintEngine = paint;
  FrameBlockers(paper);
  StickerTool tool = MakeStickerTool(cam, paper, {0, 0}, kPaperSize, StickerPictures());
  ctl->stickers = tool.stickers;

  // The three menus above their buttons; only the ink menu is out at the start.
  gb::SceneObject* menus = s.frame.menus;
  gb::Animator* anim = nullptr;
  gb::SceneObject* colors = MenuPanel("ColorsHolder", menus, anim);
  ctl->animColorsHolder = anim;
  const int inks = static_cast<int>(ctl->paintingColors.size());
  for (int n = 1; n <= inks; ++n) {
    gb::SceneObject* b =
        gb::kit::UIRect("ButtonColor" + std::to_string(n), colors, Slot(n, inks), {150, 150});
    // The first child marks the active colour.
    Prop("Marker", b, {0, 0}, {150, 150}, kGold, true)->gameObject()->SetActive(false);
    gb::kit::MakeButton("Swatch", b, {0, 0}, {116, 116}, ctl->paintingColors[n - 1], cam,
                        "ButtonColorClicked", n, CircleArt(48, 48, gb::Color::white()));
  }
  gb::SceneObject* stickerMenu = MenuPanel("StickersMenu", menus, anim);
  ctl->animStickersHolder = anim;
  const auto& pictures = StickerPictures();
  const int kinds = static_cast<int>(pictures.size());
  for (int n = 1; n <= kinds; ++n)
    gb::kit::MakeButton("ButtonSticker" + std::to_string(n), stickerMenu, Slot(n, kinds),
                        {140, 140}, gb::Color::white(), cam, "ButtonStickerClicked", n,
                        pictures[n - 1]);
  stickerMenu->SetActive(false);
  gb::SceneObject* paperMenu = MenuPanel("BGColorsHolder", menus, anim);
  ctl->animBGColorsHolder = anim;
  const int papers = static_cast<int>(ctl->bgColors.size());
  for (int n = 1; n <= papers; ++n)
    gb::kit::MakeButton("ButtonBGColor" + std::to_string(n), paperMenu, Slot(n, papers), {150, 120},
                        ctl->bgColors[n - 1], cam, "ButtonBGColorClicked", n,
                        BoxArt(48, 40, gb::Color::white()));
  paperMenu->SetActive(false);

  const char* buttons[][2] = {{"ButtonShowChangeColorMenu", "Ink"},
                              {"ButtonShowStickersMenu", "Stickers"},
                              {"ButtonShowChangeBGColorMenu", "Paper"},
                              {"ButtonEraser", "Eraser"}};
  for (int i = 0; i < 4; ++i)
    RoundedButton(buttons[i][0], menus, {-390.0f + 260 * i, -840}, {240, 130}, kRed, buttons[i][1],
                  cam, std::string(buttons[i][0]) + "Clicked");

  // The capture layer's paper, ink and stickers, laid out as the paper is.
  ctl->SC_imgFortuneMessage =
      gb::kit::Picture("SC_FortuneMessage", photo, {0, 0}, kPaperSize, gb::Color::white());
  ctl->SC_paintedTex = gb::kit::UIRect("SC_PaintedTex", photo, {0, 0}, {kSurface, kSurface})
                           ->AddComponent<gb::RawImage>();
  ctl->SC_StickersHolder =
      &gb::kit::UIRect("SC_StickersHolder", photo, {0, 0}, kPaperSize)->transform();

  TutorialHand(s, {{{-250, 100}, {250, -100}}});
}

}  // namespace wok

// "EatFortuneCookie": the photograph of the decorated cookie in the middle of the screen, eaten
// through its bite mask, with the countdown and Home above it and the fortune pop-up that opens
// when it is eaten.
#include "chinese_food/dishes/fortune_cookies/eat_fortune_cookie_scene.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

// A folded fortune cookie with the end of its paper showing, on transparent texels, of the
// capture's size.
std::shared_ptr<gb::Sprite> TestCookie() {
  static const std::shared_ptr<gb::Sprite> sprite = [] {
    const int w = CaptureImage::kMealWidth, h = CaptureImage::kMealHeight;
    auto tex = std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::RGBA32, false);
    std::vector<gb::Color32> px(static_cast<std::size_t>(w) * h, gb::Color32(255, 255, 255, 0));
    auto inside = [](float x, float y, float cx, float cy, float rx, float ry) {
      float dx = (x - cx) / rx, dy = (y - cy) / ry;
      return dx * dx + dy * dy <= 1;
    };
    const float cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float fx = x + 0.5f, fy = y + 0.5f;
        if (!inside(fx, fy, cx, cy, 320, 220)) continue;
        gb::Color32& p = px[static_cast<std::size_t>(y) * w + x];
        // The fold: a notch at the top, a darker crease down the middle, lighter lobes.
        if (inside(fx, fy, cx, cy + 250, 120, 130)) continue;
        if (std::abs(fx - cx) < 14 && fy < cy + 130) {
          p = {176, 110, 40, 255};
        } else if (inside(fx, fy, cx - 150, cy + 30, 110, 90) ||
                   inside(fx, fy, cx + 150, cy + 30, 110, 90)) {
          p = {246, 196, 110, 255};
        } else {
          p = {226, 160, 70, 255};
        }
      }
    // The paper's end sticking out of the fold.
    for (int y = static_cast<int>(cy) + 90; y < static_cast<int>(cy) + 160; ++y)
      for (int x = static_cast<int>(cx) - 30; x < static_cast<int>(cx) + 190; ++x)
        px[static_cast<std::size_t>(y) * w + x] = y < cy + 130 && y > cy + 118 && x > cx + 10
                                                      ? gb::Color32(200, 40, 40, 255)
                                                      : gb::Color32(252, 250, 240, 255);
    tex->SetPixels32(px);
    tex->Apply();
    return gb::PlaceholderArt::SpriteOf(tex, {0, 0});
  }();
  return sprite;
}

std::shared_ptr<gb::AnimationClip> Scale(const char* name, float from, float to) {
  return gb::AnimationClipBuilder(name, 0.3f)
      .Scale({{0, {from, from, 1}}, {0.3f, {to, to, 1}}})
      .Build();
}

}  // namespace

void BuildEatFortuneCookie() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<EatFortuneCookieScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  Prop("Table", s.kitchen, {0, -200}, {1080, 1400}, {0.72f, 0.52f, 0.32f, 1});
  Prop("Plate", s.kitchen, {0, -120}, {900, 700}, {0.97f, 0.97f, 0.95f, 1}, true);
  // Measured from the screen's centre, in the capture's proportions: the bite window relies on
  // the mask having the picture's shape.
  gb::SceneObject* cookie = gb::kit::UIRect("EatFortuneCookieImage", s.kitchen, {0, -120},
                                            {CaptureImage::kMealWidth, CaptureImage::kMealHeight});
  ctl->eatFortuneCookieImage = cookie->AddComponent<gb::RawImage>();
  ctl->eatFortuneCookieImageRT = cookie->GetComponent<gb::RectTransform>();
  ctl->canvas = s.frame.canvas->GetComponent<gb::Canvas>();
  ctl->testSprite = TestCookie();
  ctl->BiteTex = RoundBite(ctl->biteTexSize);
  EatingScreen(ctl, s);

  // The fortune: a slip of paper with a text or the written message; a press on it ends the round.
  gb::SceneObject* popUp =
      Prop("PopupFortuneMessage", s.frame.menus, {0, -120}, {900, 760}, kCream)->gameObject();
  ctl->PopupFortuneMessage = States(
      popUp, {{"Idle", nullptr}, {"Show", Scale("Show", 0.3f, 1)}, {"Hide", Scale("Hide", 1, 0)}});
  gb::kit::Label("Title", popUp, {0, 290}, {800, 100}, "Your fortune", 56)->color = kRed;
  gb::Image* paper = Prop("ImageFortuneMessage", popUp, {0, -20}, {760, 480}, {1, 1, 0.97f, 1});
  paper->raycastTarget = false;
  paper->preserveAspect = true;
  ctl->imageFortuneMessage = paper;
  gb::Text* text = gb::kit::Label("TxtFortuneMessage", popUp, {0, -20}, {720, 200}, "", 96);
  text->color = kRed;
  ctl->txtFortuneMessage = text;
  gb::kit::Label("Hint", popUp, {0, -320}, {800, 80}, "Tap to go on", 44)->color = kDark;
  Tappable(popUp, itemActionType::fortuneCookieMessage, true);

  TutorialHand(s, {{{0, -120}, {0, -120}}});
}

}  // namespace wok

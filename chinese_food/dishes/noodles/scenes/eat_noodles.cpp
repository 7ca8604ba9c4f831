// "EatNoodles": the meal's picture in the middle of the screen, with the countdown and Home
// above it; the picture is the captured meal, or a plate of noodles drawn like it.

#include "chinese_food/dishes/noodles/eat_noodles_scene.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace wok {

namespace {

// A plate of noodles on transparent texels, of the capture's size.
std::shared_ptr<gb::Sprite> TestMeal() {
  static const std::shared_ptr<gb::Sprite> sprite = [] {
    const int w = CaptureImage::kMealWidth, h = CaptureImage::kMealHeight;
    auto tex = std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::RGBA32, false);
    std::vector<gb::Color32> px(static_cast<std::size_t>(w) * h, gb::Color32(255, 255, 255, 0));
    auto ellipse = [&](float cx, float cy, float rx, float ry, gb::Color32 c) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
          if (dx * dx + dy * dy <= 1) px[static_cast<std::size_t>(y) * w + x] = c;
        }
    };
    ellipse(w / 2.0f, h / 2.0f, 465, 450, {247, 247, 242, 255});
    ellipse(w / 2.0f, h / 2.0f, 380, 365, {230, 230, 224, 255});
    ellipse(w / 2.0f, h / 2.0f, 300, 235, {250, 219, 115, 255});
    ellipse(w / 2.0f - 150, h / 2.0f - 70, 110, 70, {170, 90, 50, 255});
    ellipse(w / 2.0f + 160, h / 2.0f + 70, 90, 60, {60, 150, 60, 255});
    ellipse(w / 2.0f + 20, h / 2.0f - 200, 80, 50, {250, 130, 30, 255});
    tex->SetPixels32(px);
    tex->Apply();
    return gb::PlaceholderArt::SpriteOf(tex, {0, 0});
  }();
  return sprite;
}

}  // namespace

void BuildEatNoodles() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<EatNoodlesScene>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  Prop("Table", s.kitchen, {0, -200}, {1080, 1400}, {0.72f, 0.52f, 0.32f, 1});
  // Measured from the screen's centre, in the capture's proportions.
  gb::SceneObject* meal = gb::kit::UIRect("EatNoodlesImage", s.kitchen, {0, -120},
                                          {CaptureImage::kMealWidth, CaptureImage::kMealHeight});
  ctl->eatNoodlesImage = meal->AddComponent<gb::RawImage>();
  ctl->eatNoodlesImageRT = meal->GetComponent<gb::RectTransform>();
  ctl->canvas = s.frame.canvas->GetComponent<gb::Canvas>();
  ctl->testSprite = TestMeal();
  ctl->BiteTex = RoundBite(ctl->biteTexSize);
  EatingScreen(ctl, s);
  TutorialHand(s, {{{0, -120}, {0, -120}}});
}

}  // namespace wok

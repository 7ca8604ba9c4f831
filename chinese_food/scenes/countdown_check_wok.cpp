// "CountdownCheck_wok": a check scene of the frame that the game never loads: the eating
// countdown on its own, with seven-segment digit pictures.
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/countdown_check.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

namespace {

// Segments a..g of each digit, as bits 0..6.
constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

std::shared_ptr<gb::Sprite> DigitSprite(int digit) {
  const int w = 20, h = 36, t = 4;
  auto tex = std::make_shared<gb::Texture2D>(w, h);
  auto fill = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) tex->SetPixel(x, y, kit::kRed);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, {1, 1, 1, 0});
  int s = kSegments[digit];
  if (s & 0x01) fill(t, h - t, w - t, h);                      // a: top
  if (s & 0x02) fill(w - t, h / 2, w, h - t);                  // b: upper right
  if (s & 0x04) fill(w - t, t, w, h / 2);                      // c: lower right
  if (s & 0x08) fill(t, 0, w - t, t);                          // d: bottom
  if (s & 0x10) fill(0, t, t, h / 2);                          // e: lower left
  if (s & 0x20) fill(0, h / 2, t, h - t);                      // f: upper left
  if (s & 0x40) fill(t, h / 2 - t / 2, w - t, h / 2 + t / 2);  // g: middle
  tex->Apply();
  return gb::PlaceholderArt::SpriteOf(tex);
}

}  // namespace

void BuildCountdownCheckWok() {
  using namespace kit;
  KeptObjects();
  gb::SceneObject* cam = MainCamera();
  auto* timer = cam->AddComponent<GameTimer>();
  cam->AddComponent<CountdownCheck>()->gameTimer = timer;
  Frame f = CanvasFrame(cam, kCream);
  gb::kit::Label("Title", f.menus, {0, 600}, {900, 140}, "Countdown", 72)->color = kRed;
  RoundedPicture("Panel", f.menus, {0, 0}, {560, 460}, kGold);
  for (int d = 0; d < 10; ++d) timer->digits.push_back(DigitSprite(d));
  timer->digit1 =
      gb::kit::UIRect("Digit1", f.menus, {-110, 0}, {200, 360})->AddComponent<gb::Image>();
  timer->digit2 =
      gb::kit::UIRect("Digit2", f.menus, {110, 0}, {200, 360})->AddComponent<gb::Image>();
}

}  // namespace wok

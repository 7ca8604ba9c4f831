// "CountdownCheck_wok": a check scene of the frame that the game never loads: the eating
// countdown on its own, with seven-segment digit pictures.
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/countdown_check.h"
#include "chinese_food/frame/game_timer.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

void BuildCountdownCheckWok() {
  using namespace kit;
  KeptObjects();
  gb::SceneObject* cam = MainCamera();
  auto* timer = cam->AddComponent<GameTimer>();
  cam->AddComponent<CountdownCheck>()->gameTimer = timer;
  Frame f = CanvasFrame(cam, kCream);
  gb::kit::Label("Title", f.menus, {0, 600}, {900, 140}, "Countdown", 72)->color = kRed;
  RoundedPicture("Panel", f.menus, {0, 0}, {560, 460}, kGold);
  timer->digits = DigitSprites();
  timer->digit1 =
      gb::kit::UIRect("Digit1", f.menus, {-110, 0}, {200, 360})->AddComponent<gb::Image>();
  timer->digit2 =
      gb::kit::UIRect("Digit2", f.menus, {110, 0}, {200, 360})->AddComponent<gb::Image>();
}

}  // namespace wok

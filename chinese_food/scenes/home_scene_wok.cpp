// "HomeScene_wok": the game's home screen. On the first visit of a game visit it also creates
// the game's kept objects.
#include "chinese_food/scenes/wok_scenes.h"

#include "chinese_food/frame/home_scene.h"
#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wok {

void BuildHomeSceneWok() {
  using namespace kit;
  KeptObjects();
  gb::SceneObject* cam = MainCamera();
  auto* home = cam->AddComponent<HomeScene>();
  Frame f = CanvasFrame(cam, kCream);
  home->menuManager = f.menuManager;

  Picture("Sign", f.menus, kRed, {0, 560}, {900, 380});
  Label("Title", f.menus, "Wok & Roll Kitchen", {0, 600}, {860, 160}, 76)->color = kGold;
  Label("Subtitle", f.menus, "Chinese food maker", {0, 480}, {860, 100}, 48)->color =
      gb::Color::white();
  // A wok on the stove.
  Picture("Stove", f.menus, kDark, {0, -40}, {620, 120});
  Picture("Wok", f.menus, {0.25f, 0.25f, 0.28f, 1}, {0, 60}, {520, 160});

  ButtonTo("ButtonPlay", f.menus, "Play", {0, -360}, {520, 200}, kRed, cam, "btnPlayClick");
  gb::Button* sound =
      ButtonTo("ButtonSound", f.menus, "", {380, -760}, {160, 160}, kGold, cam, "btnSoundClicked");
  gb::Image* on = Picture("SoundOn", sound->gameObject(), kDark, {0, 0}, {90, 90});
  gb::Image* off = Picture("SoundOff", sound->gameObject(), kRed, {0, 0}, {90, 30}, false);
  on->raycastTarget = off->raycastTarget = false;
  home->SoundOn = on;
  home->SoundOff = off;
  ButtonTo("ButtonBack", f.menus, "Back", {-380, -760}, {200, 160}, kDark, f.canvas, "BackGame1");
  ButtonTo("ButtonShop", f.menus, "Shop", {0, -760}, {200, 160}, kGold, cam, "ButtonShopClicked");
}

}  // namespace wok

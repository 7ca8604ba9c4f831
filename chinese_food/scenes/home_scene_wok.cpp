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
  // Creates just the objects that do not exist yet, so coming back to this screen adds no second
  // sound manager or curtain.
  KeptObjects();
  gb::SceneObject* cam = MainCamera();
  auto* home = cam->AddComponent<HomeScene>();
  Frame f = CanvasFrame(cam, kCream);
  home->menuManager = f.menuManager;

  RoundedPicture("Sign", f.menus, {0, 560}, {900, 380}, kRed);
  gb::kit::Label("Title", f.menus, {0, 600}, {860, 160}, "Wok & Roll Kitchen", 76)->color = kGold;
  gb::kit::Label("Subtitle", f.menus, {0, 480}, {860, 100}, "Chinese food maker", 48)->color =
      gb::Color::white();
  // A wok on the stove.
  RoundedPicture("Stove", f.menus, {0, -40}, {620, 120}, kDark);
  RoundedPicture("Wok", f.menus, {0, 60}, {520, 160}, {0.25f, 0.25f, 0.28f, 1});

  // The last argument is a method name, looked up on the object before it. Play, sound and Shop go
  // to the camera, which carries HomeScene, so renaming one of those methods means changing the
  // string here as well.
  RoundedButton("ButtonPlay", f.menus, {0, -360}, {520, 200}, kRed, "Play", cam, "btnPlayClick");
  gb::Button* sound = RoundedButton("ButtonSound", f.menus, {380, -760}, {160, 160}, kGold, "", cam,
                                    "btnSoundClicked");
  gb::Image* on = RoundedPicture("SoundOn", sound->gameObject(), {0, 0}, {90, 90}, kDark);
  gb::Image* off = gb::kit::Picture("SoundOff", sound->gameObject(), {0, 0}, {90, 30}, kRed);
  // Leaves the button's own picture as the target of the press, since both icons lie on top of it.
  on->raycastTarget = off->raycastTarget = false;
  home->SoundOn = on;
  home->SoundOff = off;
  // Back goes to the canvas object, which carries the menu manager, and not to the camera like the
  // other buttons.
  RoundedButton("ButtonBack", f.menus, {-380, -760}, {200, 160}, kDark, "Back", f.canvas,
                "BackGame1");
  RoundedButton("ButtonShop", f.menus, {0, -760}, {200, 160}, kGold, "Shop", cam,
                "ButtonShopClicked");
}

}  // namespace wok

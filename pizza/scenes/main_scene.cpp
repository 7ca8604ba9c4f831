// Scene data of the pizza game's order desk: the bridge, the sound button and the way back to
// the launcher. The kept objects come from the splash.
#include "pizza/scenes/pizza_scenes.h"

#include "engine/kit/scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/pizza/sound_settings.h"
#include "pizza/frame/menu_manager_oven.h"

namespace pizza {

using namespace gb;

void BuildMainScene() {
  gb::kit::MainCamera()->AddComponent<launcher::Service_crust>();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  canvas->AddComponent<MenuManager_oven>();
  gb::kit::Picture("Background", canvas, {0, 0}, {1080, 1920}, Color(0.98f, 0.9f, 0.75f, 1));
  gb::kit::Label("Title", canvas, {0, 500}, {900, 160}, "Pizza", 96);

  Button* soundButton = gb::kit::MakeButton("SoundButton", canvas, {400, 820}, {160, 160},
                                            Color(0.3f, 0.7f, 0.3f, 1), nullptr, "");
  auto* settings = soundButton->gameObject()->AddComponent<launcher::SoundSettings>();
  soundButton->onClick.AddPersistentListener(settings, "SoundAndMusicOff");
  Image* mark = gb::kit::Picture("SoundOff", soundButton->gameObject(), {0, 0}, {120, 20},
                                 Color(0.8f, 0.1f, 0.1f, 1));
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  settings->soundOff = mark->gameObject();

  gb::kit::MakeButton("HomeButton", canvas, {-400, 820}, {160, 160}, Color(0.4f, 0.4f, 0.8f, 1),
                      canvas, "TurnGame2");
}

}  // namespace pizza

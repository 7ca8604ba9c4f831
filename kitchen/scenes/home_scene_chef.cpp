// Scene data of the kitchen game's home screen: the bridge, the menu shell with the way into the
// restaurant and back to the launcher, and the sound and music switches. The kept objects come
// from the splash.
#include "kitchen/scenes/kitchen_scenes.h"

#include "engine/kit/scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/scenes/kitchen_scene_kit.h"
#include "launcher/kitchen/sound_settings_chef.h"

namespace kitchen {

using namespace gb;

// Builds the screen with the canvas as target for Back and Play: both name a method as a string,
// so the canvas object must carry a component that has it.
void BuildHomeSceneChef() {
  kit::Camera();
  kit::Frame frame = kit::BeginCanvas(Color(0.95f, 0.85f, 0.7f, 1), false);
  SceneObject* canvas = frame.canvas;
  gb::kit::Label("Title", canvas, {0, 500}, {900, 160}, "Kitchen", 96);

  Button* soundButton = gb::kit::MakeButton("SoundSettings", canvas, {400, 820}, {160, 160},
                                            Color(0.9f, 0.9f, 0.9f, 1), nullptr, "");
  SceneObject* switches = soundButton->gameObject();
  // The settings component lives on the sound button's own object. The music button relies on
  // this, since it is given that object as its target.
  auto* settings = switches->AddComponent<launcher::SoundSettings_chef>();
  soundButton->onClick.AddPersistentListener(settings, "SoundOnOff");
  gb::kit::Picture("SoundOn", switches, {0, 0}, {120, 120}, Color(0.3f, 0.7f, 0.3f, 1))
      ->raycastTarget = false;
  // Lies exactly over SoundOn and is drawn later, so enabling this image covers the green one.
  // Just the image is disabled here; the object stays active, unlike things hidden with SetActive.
  Image* off =
      gb::kit::Picture("SoundOff", switches, {0, 0}, {120, 120}, Color(0.8f, 0.2f, 0.2f, 1));
  off->raycastTarget = false;
  off->SetEnabled(false);

  Button* musicButton = gb::kit::MakeButton("MusicButton", canvas, {200, 820}, {160, 160},
                                            Color(0.9f, 0.9f, 0.9f, 1), switches, "MusicOnOff");
  // "MusicOnOff" is used twice: as the method the button calls and as the name of this red bar.
  // Renaming one does not require renaming the other.
  Image* musicOff = gb::kit::Picture("MusicOnOff", musicButton->gameObject(), {0, 0}, {120, 20},
                                     Color(0.8f, 0.2f, 0.2f, 1));
  musicOff->raycastTarget = false;
  musicOff->SetEnabled(false);

  gb::kit::MakeButton("BackBtn", canvas, {-400, 820}, {160, 160}, Color(0.4f, 0.4f, 0.8f, 1),
                      canvas, "BackGame1");
  Button* play =
      kit::Button("PlayButton", canvas, {0, -200}, {520, 220}, kit::kGreen, "开始", canvas,
                  "LoadSceneWithComingTransition", std::string("GroceriesAndRestaurant"), 80);
  kit::ClickSound(play, frame);
  kit::EndCanvas(frame);
}

}  // namespace kitchen

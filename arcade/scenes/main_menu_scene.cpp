// Scene data of the arcade box menu.
#include "arcade/scenes/arcade_scenes.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/main_menu_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"
#include "launcher/core/scene_kit.h"

namespace arcade {

using namespace gb;

void BuildMainMenu() {
  using launcher::SceneKit;
  // The audio controller starts before the menu, so that the menu shows the music switch as
  // the controller leaves it (on).
  SceneObject* audioObject = SceneObject::Create("AudioController");
  auto* audio = audioObject->AddComponent<AudioController>();
  auto* own = audioObject->AddComponent<AudioSource>();
  own->playOnAwake = false;
  own->loop = true;
  audio->BackgroundMusic = AudioClip::Create("BackgroundMusic", 60);
  audio->btnSfx = AudioClip::Create("btnSfx", 0.2f);
  audio->timeSfx = AudioClip::Create("timeSfx", 1);

  SceneObject* camera = SceneKit::MainCamera();
  auto* music = camera->AddComponent<AudioSource>();
  music->loop = true;
  music->playOnAwake = false;
  camera->AddComponent<launcher::Service_hop>();
  auto* menu = camera->AddComponent<MainMenuController>();

  SceneObject* canvas = SceneKit::ScreenCanvas();
  Image* panel =
      SceneKit::Picture("MenuPanel", canvas, {0, 0}, {1080, 1920}, Color(0.15f, 0.2f, 0.35f, 1));
  menu->MenuPanel = panel->gameObject();
  SceneObject* p = panel->gameObject();
  const Color entry(0.3f, 0.55f, 0.9f, 1);
  menu->Game1Btn = SceneKit::MakeButton("Game1Btn", p, {-250, 500}, {400, 300}, entry, nullptr, "");
  menu->Game2Btn = SceneKit::MakeButton("Game2Btn", p, {250, 500}, {400, 300}, entry, nullptr, "");
  menu->Game3Btn = SceneKit::MakeButton("Game3Btn", p, {-250, 100}, {400, 300}, entry, nullptr, "");
  menu->Game4Btn = SceneKit::MakeButton("Game4Btn", p, {250, 100}, {400, 300}, entry, nullptr, "");
  menu->Game5Btn = SceneKit::MakeButton("Game5Btn", p, {0, -300}, {400, 300}, entry, nullptr, "");
  // Over the pole-bridge entry; taps go through to the entry, which asks for the rating.
  Image* lock =
      SceneKit::Picture("Game3Lock", p, {-250, 100}, {200, 200}, Color(0.2f, 0.2f, 0.2f, 0.8f));
  lock->raycastTarget = false;
  menu->Game3Lock = lock->gameObject();
  menu->MusicBtn = SceneKit::MakeButton("MusicBtn", p, {400, 820}, {140, 140},
                                        Color(0.3f, 0.8f, 0.3f, 1), nullptr, "");
  menu->MusicBtn0 = SceneKit::MakeButton("MusicBtn0", p, {400, 820}, {140, 140},
                                         Color(0.5f, 0.5f, 0.5f, 1), nullptr, "");
  menu->CoinShowText = SceneKit::Label("CoinShowText", p, {0, 820}, {400, 100}, "0", 48);
  SceneKit::MakeButton("BackBtn", p, {-400, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), camera,
                       "BackMainUI");
}

}  // namespace arcade

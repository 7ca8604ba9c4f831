// Scene data of the arcade box menu.
#include "arcade/scenes/arcade_scenes.h"

#include <string>

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/main_menu_controller.h"
#include "engine/kit/scene_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

void BuildMainMenu() {
  // The audio controller starts before the menu, so that the menu shows the music switch as
  // the controller leaves it (on).
  SceneObject* audioObject = SceneObject::Create("AudioController");
  auto* audio = audioObject->AddComponent<AudioController>();
  auto* own = audioObject->AddComponent<AudioSource>();
  own->playOnAwake = false;
  own->loop = true;
  // The snake game's: a ball spent (and a run started), a block broken, a skin bought; its
  // music on the camera's source.
  audio->_Sound = {AudioClip::Create("_Sound0", 0.2f), AudioClip::Create("_Sound1", 0.3f),
                   AudioClip::Create("_Sound2", 0.5f)};
  audio->bgm4 = AudioClip::Create("bgm4", 60);
  audio->BackgroundMusic = AudioClip::Create("BackgroundMusic", 60);
  audio->btnSfx = AudioClip::Create("btnSfx", 0.2f);
  audio->timeSfx = AudioClip::Create("timeSfx", 1);
  // The block-hopping game's: the rising charge, then its held top note; a combo clip a streak.
  audio->ClickBoxClip = {AudioClip::Create("ClickBoxClip0", 1.5f),
                         AudioClip::Create("ClickBoxClip1", 0.3f)};
  for (int i = 0; i < 5; ++i)
    audio->ComboClip.push_back(AudioClip::Create("ComboClip" + std::to_string(i), 0.5f));
  audio->StartClip = AudioClip::Create("StartClip", 0.5f);
  audio->IconClip = AudioClip::Create("IconClip", 0.5f);
  audio->FailClip = AudioClip::Create("FailClip", 1);
  // The pole-bridge walker's sources, children of the controller (muted with the box music).
  audio->inGamePlaySound = gb::kit::Sound("inGamePlaySound", audioObject, 30, true);
  audio->collectableSound = gb::kit::Sound("collectableSound", audioObject, 0.3f);
  audio->menuMusic = gb::kit::Sound("menuMusic", audioObject, 30, true);
  audio->lineIncreaseSound = gb::kit::Sound("lineIncreaseSound", audioObject, 1, true);
  audio->playerfall = gb::kit::Sound("playerfall", audioObject, 0.8f);
  audio->midPointSound = gb::kit::Sound("midPointSound", audioObject, 0.3f);
  // The stacking game's drop sounds and music.
  audio->dropSound = gb::kit::Sound("dropSound", audioObject, 0.4f);
  audio->wrongDropSound = gb::kit::Sound("wrongDropSound", audioObject, 0.4f);
  audio->game5Bgm = gb::kit::Sound("game5Bgm", audioObject, 60, true);

  SceneObject* camera = gb::kit::MainCamera();
  auto* music = camera->AddComponent<AudioSource>();
  music->loop = true;
  music->playOnAwake = false;
  camera->AddComponent<launcher::Service_hop>();
  auto* menu = camera->AddComponent<MainMenuController>();

  SceneObject* canvas = gb::kit::ScreenCanvas();
  Image* panel =
      gb::kit::Picture("MenuPanel", canvas, {0, 0}, {1080, 1920}, Color(0.15f, 0.2f, 0.35f, 1));
  menu->MenuPanel = panel->gameObject();
  SceneObject* p = panel->gameObject();
  const Color entry(0.3f, 0.55f, 0.9f, 1);
  menu->Game1Btn = gb::kit::MakeButton("Game1Btn", p, {-250, 500}, {400, 300}, entry, nullptr, "");
  menu->Game2Btn = gb::kit::MakeButton("Game2Btn", p, {250, 500}, {400, 300}, entry, nullptr, "");
  menu->Game3Btn = gb::kit::MakeButton("Game3Btn", p, {-250, 100}, {400, 300}, entry, nullptr, "");
  menu->Game4Btn = gb::kit::MakeButton("Game4Btn", p, {250, 100}, {400, 300}, entry, nullptr, "");
  menu->Game5Btn = gb::kit::MakeButton("Game5Btn", p, {0, -300}, {400, 300}, entry, nullptr, "");
  // Each entry's caption.
  const std::pair<Ref<Button>*, const char*> captions[] = {{&menu->Game1Btn, "跳一跳"},
                                                           {&menu->Game2Btn, "飞刀"},
                                                           {&menu->Game3Btn, "过桥"},
                                                           {&menu->Game4Btn, "贪吃蛇"},
                                                           {&menu->Game5Btn, "叠高高"}};
  for (auto [button, caption] : captions) {
    Text* t = gb::kit::Label("Caption", (*button)->gameObject(), {0, 0}, {380, 120}, caption, 64);
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
  }
  // Over the pole-bridge entry; taps go through to the entry, which asks for the rating.
  Image* lock =
      gb::kit::Picture("Game3Lock", p, {-250, 100}, {200, 200}, Color(0.2f, 0.2f, 0.2f, 0.8f));
  lock->raycastTarget = false;
  menu->Game3Lock = lock->gameObject();
  menu->MusicBtn = gb::kit::MakeButton("MusicBtn", p, {400, 820}, {140, 140},
                                       Color(0.3f, 0.8f, 0.3f, 1), nullptr, "");
  menu->MusicBtn0 = gb::kit::MakeButton("MusicBtn0", p, {400, 820}, {140, 140},
                                        Color(0.5f, 0.5f, 0.5f, 1), nullptr, "");
  menu->CoinShowText = gb::kit::Label("CoinShowText", p, {0, 820}, {400, 100}, "0", 56);
  menu->CoinShowText->color = Color(1, 0.85f, 0.2f, 1);
  menu->CoinShowText->alignment = TextAnchor::MiddleCenter;
  gb::kit::MakeButton("BackBtn", p, {-400, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), camera,
                      "BackMainUI");
}

}  // namespace arcade

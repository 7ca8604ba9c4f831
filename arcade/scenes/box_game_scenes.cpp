// The box games' scenes: each holds the box's bridge on "Main Camera" and the objects that the
// bridge's rewards and back request address.
#include "arcade/scenes/arcade_scenes.h"

#include "arcade/frame/toast_hop.h"
#include "arcade/hop/start_hop.h"
#include "arcade/knife/main_menu2.h"
#include "engine/kit/scene_kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// The common base of the simple scenes: the service goes on the main camera, then a canvas with a
// backdrop and a title. The backdrop is made first so that whatever the caller adds to the
// returned canvas draws over it.
SceneObject* Start(const char* title) {
  gb::kit::MainCamera()->AddComponent<launcher::Service_hop>();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  gb::kit::Picture("Background", canvas, {0, 0}, {1080, 1920}, Color(0.15f, 0.2f, 0.35f, 1));
  gb::kit::Label("Title", canvas, {0, 700}, {900, 140}, title, 72);
  return canvas;
}

}  // namespace

void BuildStartHop() {
  SceneObject* canvas = Start("Hop");
  // Made before the buttons, because they take this object and a method name as their click
  // target.
  SceneObject* title = SceneObject::Create("StartHop");
  title->AddComponent<StartHop>();
  gb::kit::MakeButton("PlayButton", canvas, {0, -200}, {500, 200}, Color(0.3f, 0.8f, 0.4f, 1),
                      title, "StartGame");
  gb::kit::MakeButton("BackButton", canvas, {-400, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1),
                      title, "Back");
}

// The box's toast: a background and a message under "Toast", hidden until a toast shows.
void Toast(SceneObject* canvas) {
  // The caller's canvas decides the layer: the knife scenes pass one with sorting order 20, above
  // their shop at 10 and settings at 15.
  SceneObject* holder = gb::kit::UIRect("Toast", canvas, {0, -600}, {900, 120});
  auto* toast = holder->AddComponent<Toast_hop>();
  Image* background =
      gb::kit::Picture("Background", holder, {0, 0}, {200, 120}, Color(0, 0, 0, 0.75f));
  Text* message = gb::kit::Label("Message", holder, {0, 0}, {900, 120}, "", 44);
  message->alignment = TextAnchor::MiddleCenter;
  message->color = Color::white();
  toast->backgroundTransform = background->gameObject()->GetComponent<RectTransform>();
  toast->messageTransform = message->gameObject()->GetComponent<RectTransform>();
}

// Needs the knife templates to be registered beforehand, since the results of Resources::Load are
// used here and in BuildKnifeParts without a null check.
void BuildHome2() {
  SceneObject* canvas = Start("Knife");
  BuildKnifeParts(KnifeScene::Home);
  SceneObject* homeObject = SceneObject::Create("MainMenu2");
  auto* home = homeObject->AddComponent<MainMenu2>();
  // Placeholder captions, so that a person can tell the buttons apart.
  auto caption = [](Button* button, const char* text) {
    // The label is a child of the button and so moves and hides with it. Returning the button lets
    // a call wrap MakeButton and still be assigned, as giftButton does.
    gb::kit::Label("Caption", button->gameObject(), {0, 0}, {280, 100}, text, 56)->color =
        Color::white();
    return button;
  };
  caption(gb::kit::MakeButton("OnPlayClick", canvas, {0, 0}, {500, 200}, Color(0.3f, 0.8f, 0.4f, 1),
                              homeObject, "OnPlayClick"),
          "开始");
  home->giftButton =
      caption(gb::kit::MakeButton("giftButton", canvas, {-300, -300}, {300, 200},
                                  Color(0.95f, 0.6f, 0.2f, 1), homeObject, "OnGiftClick"),
              "礼物");
  // Sits just under the button: the button reaches 100 below its centre, and this label, 70 high
  // and centred at -140, covers -105 to -175.
  home->giftLable =
      gb::kit::Label("giftLable", home->giftButton->gameObject(), {0, -140}, {400, 70}, "", 44);
  home->giftLable->alignment = TextAnchor::MiddleCenter;
  home->giftLable->color = Color::white();
  home->giftLableCanvasGroup = home->giftLable->gameObject()->AddComponent<CanvasGroup>();
  // No click action is bound here, and home keeps the object rather than the Button.
  home->starBtn = gb::kit::MakeButton("starBtn", canvas, {300, -300}, {200, 200},
                                      Color(1, 0.8f, 0.1f, 1), nullptr, "")
                      ->gameObject();
  // Skin 0's picture until the shop shows the chosen one.
  home->selectedKnifeImage =
      gb::kit::Picture("selectedKnifeImage", canvas, {0, 350}, {110, 440}, Color::white(),
                       Resources::Load("KnifeSkin0")->GetComponent<SpriteRenderer>()->sprite);
  // Covers the full 1080 by 1920 canvas and is made after the play, gift and star buttons, so it
  // dims them when shown. The shop, settings and back buttons are added later and draw over it.
  home->giftBlackScreen =
      gb::kit::Picture("giftBlackScreen", canvas, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.6f))
          ->gameObject();
  // Starts inactive, so it neither darkens the menu nor takes presses meant for the buttons under
  // it.
  home->giftBlackScreen->SetActive(false);
  home->giftSfx = AudioClip::Create("giftSfx", 1);
  // The method name is looked up on homeObject, so it has to match one that MainMenu2 exposes.
  caption(gb::kit::MakeButton("OpenShopUI", canvas, {-250, -560}, {300, 160},
                              Color(0.6f, 0.4f, 0.9f, 1), homeObject, "OpenShopUI"),
          "商店");
  caption(gb::kit::MakeButton("OpenSettingUI", canvas, {250, -560}, {300, 160},
                              Color(0.5f, 0.55f, 0.6f, 1), homeObject, "OpenSettingUI"),
          "设置");
  gb::kit::MakeButton("Back", canvas, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1),
                      homeObject, "Back");
}

}  // namespace arcade

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/kit/scene_kit.h"

namespace gb {
class AnimatorController;
class Button;
class Camera;
class Sprite;
class Image;
class RectTransform;
class Text;
}  // namespace gb

namespace wok {
class MenuManager_wok;
}  // namespace wok

// The game's own building blocks of scene data: its main camera, its look, the canvas frame every
// scene has and the kept objects of the game.
namespace wok::kit {

// The engine kit's main camera on the game's background, with the game's host bridge.
gb::SceneObject* MainCamera(bool withBridge = true);

// The game's look on top of the engine's kit (engine/kit/scene_kit.h): a rounded picture of
// `color`, and a rounded button with a white caption (none when `caption` is empty) whose click
// calls `method` on the first component of `target` that has it.
gb::Image* RoundedPicture(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          gb::Vector2 size, gb::Color color);
gb::Button* RoundedButton(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                          gb::Vector2 size, gb::Color color, const std::string& caption,
                          gb::SceneObject* target, const std::string& method,
                          gb::MethodArg arg = {});

struct Frame {
  gb::SceneObject* canvas = nullptr;
  gb::SceneObject* menus = nullptr;
  gb::SceneObject* popUps = nullptr;
  gb::SceneObject* areYouSure = nullptr;
  gb::SceneObject* message = nullptr;
  gb::SceneObject* pause = nullptr;
  gb::SceneObject* blockAll = nullptr;
  MenuManager_wok* menuManager = nullptr;
};
// "Canvas" with `MenuManager_wok`, "Menus", "PopUps" (the confirm, message and pause pop-ups
// and the watch-video broker) and the click blocker "BlockAll" on top. The confirm pop-up's
// Yes and No call "ButtonHomeYesClicked" and "ButtonHomeNoClicked" on `controller`. With a
// `camera` the canvas is that camera's, 10 units in front of it, so that world and canvas agree
// for things dragged in the world (an overlay canvas otherwise).
Frame CanvasFrame(gb::SceneObject* controller, gb::Color background, gb::Camera* camera = nullptr);

// The countdown's digit pictures 0 to 9 (seven segments).
const std::vector<std::shared_ptr<gb::Sprite>>& DigitSprites();

// The game's kept objects, each created only when no kept object of that name exists:
// "SoundManager_wok", "GlobalVariables_wok", "Transition" with its curtain, "AdsManager_wok",
// "EscapeButtonManager" and "Shop".
void KeptObjects();

std::shared_ptr<gb::AnimatorController> PopUpController();
std::shared_ptr<gb::AnimatorController> CurtainController();

// Scene colours.
constexpr gb::Color kCream{0.99f, 0.93f, 0.80f, 1};
constexpr gb::Color kRed{0.80f, 0.16f, 0.14f, 1};
constexpr gb::Color kGold{0.96f, 0.74f, 0.20f, 1};
constexpr gb::Color kDark{0.20f, 0.10f, 0.08f, 1};

}  // namespace wok::kit

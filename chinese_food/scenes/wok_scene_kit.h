#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace gb {
class AnimatorController;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace gb

namespace wok {
class MenuManager_wok;
}  // namespace wok

// Building blocks of the game's scene data: the main camera, UI objects, the canvas frame
// every scene has and the kept objects of the game.
namespace wok::kit {

gb::SceneObject* MainCamera(bool withBridge = true);

// A UI object with a rect transform at `pos` (from the parent's centre) of `size`.
gb::SceneObject* Ui(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos = {0, 0},
                    gb::Vector2 size = {100, 100});
// A UI object filling its parent.
gb::SceneObject* StretchedUi(const std::string& name, gb::SceneObject* parent);
gb::Image* Picture(const std::string& name, gb::SceneObject* parent, gb::Color color,
                   gb::Vector2 pos, gb::Vector2 size, bool rounded = true);
gb::Text* Label(const std::string& name, gb::SceneObject* parent, const std::string& text,
                gb::Vector2 pos, gb::Vector2 size, int fontSize = 48);
// A button whose click calls `method` on the first component of `target` that has it.
gb::Button* ButtonTo(const std::string& name, gb::SceneObject* parent, const std::string& label,
                     gb::Vector2 pos, gb::Vector2 size, gb::Color color, gb::SceneObject* target,
                     const std::string& method, gb::MethodArg arg = {});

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
// Yes and No call "ButtonHomeYesClicked" and "ButtonHomeNoClicked" on `controller`.
Frame CanvasFrame(gb::SceneObject* controller, gb::Color background);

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

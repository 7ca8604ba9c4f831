#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/kit/scene_kit.h"

namespace gb {
class AnimatorController;
class Button;
class Image;
class Text;
}  // namespace gb

namespace kitchen {
class MenuManager;
}

// The kitchen game's own building blocks of scene data on top of the engine's kit: its camera
// with the host bridge, the canvas every kitchen scene has, its pop-ups and overlays, and its look.
namespace kitchen::kit {

// The engine kit's main camera with `Service_chef`.
gb::SceneObject* Camera();

// "Canvas" with its `MenuManager` and a background. A camera canvas (the restaurant, the result
// screen and the phase scenes) lies 100 units in front of the main camera, so that UI and
// pointer world positions agree; otherwise it is an overlay.
struct Frame {
  gb::SceneObject* canvas = nullptr;
  MenuManager* menus = nullptr;
};
Frame BeginCanvas(gb::Color background, bool cameraCanvas = true);
// The shell's objects on top of everything built so far: "PopUps/PopUpMessage",
// "PopUps/PopUpDialog" (Yes and No also close it), "LoadingMenu/AnimationHolder", "Transition" and
// "TransitionBlack".
void EndCanvas(const Frame& frame);

// A phase scene's start: the camera and the camera canvas with the mini-game's title.
Frame BeginPhaseScene(const std::string& title, gb::Color background);
// A phase scene's end: the countdown bar "CountdownBar" (`MiniGameTimer`; a time-rule game's),
// the quality toast "Toast/ToastBg" with its badges "Failed", "OK", "Good", "Great", "Perfect",
// the first-run help pop-up `helpPopUp` (its "AnimationHolder/Body/ButtonExit" closes it) and
// the shell on top.
void EndPhaseScene(const Frame& frame, const std::string& helpPopUp, const std::string& helpText,
                   bool countdownBar = true);

// "TopUI" with "BackButton" (and, with `wallet`, the coin and star labels "Coins" and "Stars" and
// the scene's `GameBalance`).
gb::SceneObject* TopUI(const Frame& frame, bool wallet);

// A pop-up panel under `parent` in the shell's look: a dimmed full-screen `Menu` with the
// animator bool "IsOpen", "AnimationHolder/Body" and "Body/HeaderHolder/TextHeader". It starts
// hidden. `body` receives "AnimationHolder/Body".
gb::SceneObject* PopUp(const std::string& name, gb::SceneObject* parent, const std::string& title,
                       gb::Vector2 size, gb::SceneObject*& body);

// A rounded button with a caption; a click calls `method` on `target` (no binding without one).
gb::Button* Button(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                   gb::Vector2 size, gb::Color color, const std::string& caption,
                   gb::SceneObject* target = nullptr, const std::string& method = "",
                   gb::MethodArg arg = {}, int fontSize = 48);
// A rounded picture.
gb::Image* Panel(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                 gb::Vector2 size, gb::Color color);
// A text in the game's dark ink.
gb::Text* Text(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos, gb::Vector2 size,
               const std::string& text, int fontSize = 44);
// A star picture.
gb::Image* Star(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos, float size,
                gb::Color color);

// The button-click sound of the scene's shell, added to a button's scene bindings.
void ClickSound(gb::Button* button, const Frame& frame);

// Colours.
constexpr gb::Color kCream{0.99f, 0.95f, 0.86f, 1};
constexpr gb::Color kOrange{0.95f, 0.55f, 0.2f, 1};
constexpr gb::Color kGreen{0.3f, 0.68f, 0.35f, 1};
constexpr gb::Color kBlue{0.25f, 0.45f, 0.8f, 1};
constexpr gb::Color kRed{0.85f, 0.2f, 0.2f, 1};
constexpr gb::Color kInk{0.22f, 0.16f, 0.12f, 1};
constexpr gb::Color kGold{0.98f, 0.78f, 0.15f, 1};
constexpr gb::Color kGrey{0.75f, 0.75f, 0.75f, 1};
constexpr gb::Color kWood{0.8f, 0.62f, 0.42f, 1};

}  // namespace kitchen::kit

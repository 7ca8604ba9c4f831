#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/kit/scene_kit.h"

namespace gb {
class AnimatorController;
class Button;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace gb

namespace pizza {
class MenuManager_oven;
}  // namespace pizza

// The pizza game's own building blocks of scene data: the shell every pizza scene has, its look
// and its placeholder art. Canvases are camera canvases of the main camera (orthographic, 10
// world units high), so the steps' world positions and the UI share one world.
namespace pizza::kit {

struct Shell {
  gb::SceneObject* camera = nullptr;
  gb::SceneObject* canvas = nullptr;
  MenuManager_oven* menus = nullptr;
  gb::SceneObject* popUps = nullptr;
  gb::SceneObject* overlay = nullptr;  // "TransitionScreenHolder/AnimationHolder"
};

// The main camera with the game's bridge (the scene's controller goes on it too), "Canvas" with
// `MenuManager_oven` over a background of `background`, "Canvas/PopUps" with "PopUpMessage"
// and "PopUpBackToHome", and the overlay "TransitionScreenHolder/AnimationHolder".
Shell SceneShell(gb::Color background);
// The step scenes' Home button ("HomeButton", `HomeBtn`) and the order card ("OrderCard"
// opening "OrderBook").
void StepFrame(const Shell& shell);

// A rounded picture and a rounded button with a caption (none when `caption` is empty) whose
// click calls `method` on the first component of `target` that has it.
gb::Image* Panel(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                 gb::Vector2 size, gb::Color color);
gb::Button* RoundButton(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                        gb::Vector2 size, gb::Color color, const std::string& caption,
                        gb::SceneObject* target, const std::string& method, gb::MethodArg arg = {});
// A pop-up under `popUps` (switched off) with `Menu_oven` and its animator: "AnimationHolder/
// Body" with "HeaderHolder/TextHeader"; `body` gets the body.
gb::SceneObject* PopUp(const std::string& name, gb::SceneObject* popUps, const std::string& title,
                       gb::SceneObject*& body);
// A progress bar: a slider with a fill, switched on.
gb::Slider* ProgressBar(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                        gb::Vector2 size, gb::Color fill);
// A trigger box over the whole rectangle of a UI object.
void TriggerBox(gb::SceneObject* o, gb::Vector2 size, bool isTrigger = true);
// An object that only marks a place.
gb::SceneObject* Marker(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos);

std::shared_ptr<gb::AnimatorController> MenuController();
// The tap hint's hand: "df" at rest, "action" taps twice and calls startCourAgain at its end.
std::shared_ptr<gb::AnimatorController> TapHintController();

// The shape names of the pizza shapes, in their order.
inline constexpr const char* kShapeNames[] = {"圆形", "星形", "心形", "菱形"};
// A hidden shape group named after its shape: shape image > "Mask" image > "Sauce" raw image
// (the pizza picture that placed items go under).
gb::Image* ShapeGroup(const std::string& shapeName, gb::SceneObject* parent, gb::Vector2 pos,
                      gb::Vector2 size);

// Placeholder sprites, made once per app run for each size and colour.
std::shared_ptr<gb::Sprite> RoundedBoxSprite(int width, int height, float radius, gb::Color color);
std::shared_ptr<gb::Sprite> CircleSprite(int width, int height, gb::Color color);
std::shared_ptr<gb::Sprite> SolidSprite(int width, int height, gb::Color color);
std::shared_ptr<gb::Sprite> RingSprite(int width, int height, float thickness, gb::Color color);

// The hand of the hints.
std::shared_ptr<gb::Sprite> HandSprite();
// Shape outlines (heart, star, rhombus, circle) of `size` texels.
std::shared_ptr<gb::Sprite> ShapeSprite(const std::string& shapeName, int size, gb::Color color);

// Scene colours.
constexpr gb::Color kCream{0.99f, 0.94f, 0.82f, 1};
constexpr gb::Color kTomato{0.85f, 0.22f, 0.16f, 1};
constexpr gb::Color kBasil{0.25f, 0.6f, 0.3f, 1};
constexpr gb::Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr gb::Color kDark{0.22f, 0.12f, 0.08f, 1};
constexpr gb::Color kCheese{0.98f, 0.82f, 0.3f, 1};

}  // namespace pizza::kit

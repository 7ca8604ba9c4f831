#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chinese_food/scenes/wok_scene_kit.h"
#include "engine/engine.h"

namespace gb {
class AnimationClip;
class Animator;
class Image;
class ParticleSystem;
class Sprite;
class Texture2D;
}  // namespace gb

namespace wok {
class DishScene;
class DragItem;
class EatingStage;
class ItemAction;
class ProgressBar;
class ScrollMenu;
class ScrollMenuGroup;
class Tutorial;
enum class itemActionType;
}  // namespace wok

// Building blocks of the dish scenes' data. Positions and sizes are canvas units from the parent's
// centre on the dish canvas, a camera canvas 10 world units high (192 canvas units a world unit),
// so the drag tools' world distances and the motions' world offsets work on it.
namespace wok::kit {

constexpr float kUnitsPerWorld = 192;

// Generated placeholder pictures, one per shape, size and colour for the process.
std::shared_ptr<gb::Sprite> CircleArt(int width, int height, gb::Color color);
std::shared_ptr<gb::Sprite> BoxArt(int width, int height, gb::Color color);

// A dish scene's screen: the main camera (with the host bridge) carrying `controller`, the game's
// canvas frame on a camera canvas, and over the scene's props ("Kitchen") the drag holder
// "ActiveItemHolder", then "Menus" with "ButtonHome" and "ButtonNext" (its animator is the
// controller's `animButtonNext`), the level-completed particles, the tutorial hand and the
// pop-ups. The controller's frame fields are filled in.
struct DishScreen {
  gb::SceneObject* camera = nullptr;
  Frame frame;
  gb::SceneObject* kitchen = nullptr;
  gb::SceneObject* holder = nullptr;
  gb::SceneObject* next = nullptr;
};
DishScreen MakeDishScreen(DishScene* controller, gb::Color background);

// The tutorial hand of the scene, with one pair of hint points (canvas positions) per index of
// the scene's hint table.
Tutorial* TutorialHand(const DishScreen& screen,
                       const std::vector<std::pair<gb::Vector2, gb::Vector2>>& points);

// A picture: a rounded box, or an ellipse when `round`.
gb::Image* Prop(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos, gb::Vector2 size,
                gb::Color color, bool round = false);
// An empty point (a target, a place, a marker).
gb::SceneObject* Marker(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos);
// An animator of the given states (the first one is the default); a state without a clip is
// one second of nothing.
gb::Animator* States(
    gb::SceneObject* o,
    const std::vector<std::pair<std::string, std::shared_ptr<gb::AnimationClip>>>& states);
// A tap action of `kind` on `o`, switched off (component and taps) until the scene opens it
// unless `on`.
ItemAction* Tappable(gb::SceneObject* o, itemActionType kind, bool on,
                     const std::string& gamePhaseState = "");
// A drag item of `type` with its test point at `testPoint` (from the item's centre).
DragItem* Draggable(gb::SceneObject* o, const std::string& type, int itemNo,
                    std::vector<gb::SceneObject*> targets, gb::Vector2 testPoint = {0, 0});
// A particle effect that waits to be played.
gb::ParticleSystem* Particles(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos);

// The picker strip "ScrollMenu" at `pos` over the whole width: items named `itemName` + n
// (n from 1) in a scroll view, each holding "imgPlate" with the item's picture `picture` and
// its lock badge. Tapped items call the picker's `MenuButtonClick(n)`; with `dragType` the items
// are pulled out of the strip instead (`ScrollMenuDragItem` of that drop kind onto `targets`).
struct Strip {
  ScrollMenu* menu = nullptr;
  gb::SceneObject* content = nullptr;
  std::vector<gb::SceneObject*> items;
};
Strip MakeStrip(gb::SceneObject* parent, gb::Vector2 pos, const std::string& itemName, int items,
                const std::string& picture, std::vector<std::shared_ptr<ScrollMenuGroup>> pages,
                const std::string& dragType = "", std::vector<gb::SceneObject*> targets = {});

// The eating stage's screen on top of `screen`: the countdown with its digits (the controller's
// `GameTimer` on the main camera), the Replay button beside it, the end menu with its message,
// and the tap-to-eat pop-up "PopupTapToEat" holding "ButtonTapToEat/Button".
void EatingScreen(EatingStage* stage, const DishScreen& screen);
// A round bite of `size` texels for a bite mask: eaten inside, a ring of edge around it,
// untouched outside (blue channel).
std::shared_ptr<gb::Texture2D> RoundBite(int size);

// The dip-to-mouth eaters' table: the sauce bowl "SauceBowl" with its sauce "Sauce" (the
// eater's `imgSauce`) and the mouth "EatPos" above; `EatPiece` makes a piece to eat.
struct DipTable {
  gb::SceneObject* bowl = nullptr;
  gb::Image* sauce = nullptr;
  gb::SceneObject* mouth = nullptr;
};
DipTable MakeDipTable(gb::SceneObject* parent, gb::Color sauceColor);
// A piece: a drag item (`ItemNo` 1, "eatDimSum" into the bowl, its "sauce" dip) with its sauce
// layer "Sauce" on it (returned in `sauceLayer`).
gb::Image* EatPiece(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                    gb::Vector2 size, gb::Color color, bool round, const DipTable& table,
                    gb::Image*& sauceLayer);

// The copy of a dish that `CaptureImage` photographs: the inactive camera "CaptureCamera" that
// sees only the capture layer (which the main camera no longer sees), the inactive canvas
// "CaptureCanvas" on it, and its picture frame "SC_ImageRect" of 963 x 939 (returned), where the
// scene puts its copy; the `CaptureImage` on the main camera.
constexpr int kCaptureLayer = 8;
gb::SceneObject* CaptureLayer(gb::SceneObject* mainCamera);

// "ProgressBar" at `pos`: a bar that fills from the left.
ProgressBar* Bar(gb::SceneObject* parent, gb::Vector2 pos, gb::Vector2 size);

// The stove with its button "ButtonStove" (children: off, on) at `pos`.
ItemAction* Stove(gb::SceneObject* parent, gb::Vector2 pos);

}  // namespace wok::kit

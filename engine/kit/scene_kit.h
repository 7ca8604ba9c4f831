#pragma once

#include <memory>
#include <string>

#include "engine/core/method_arg.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace gb {
class AudioSource;
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace gb

// Small builders for scene data, the same for every game: the main camera, a screen canvas and
// placeholder UI. Every UI builder takes (name, parent, position, size, ...): canvas units from the
// parent's centre. A game's own kit adds only what is its own (its scene frame, its look).
namespace gb::kit {

// "Main Camera", tagged "MainCamera", with a camera at z = -10.
SceneObject* MainCamera();
// A root canvas over the whole screen.
SceneObject* ScreenCanvas(const std::string& name = "Canvas");
// A UI object: a rect transform of `size` at `pos`.
SceneObject* UIRect(const std::string& name, SceneObject* parent, Vector2 pos = {0, 0},
                    Vector2 size = {100, 100});
// A UI object filling its parent.
SceneObject* StretchedRect(const std::string& name, SceneObject* parent);
// A picture: an image of `color`, drawing `sprite` tinted by it when one is given.
Image* Picture(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color,
               std::shared_ptr<Sprite> sprite = nullptr);
// A centred text that takes no pointer hits.
Text* Label(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
            const std::string& text, int fontSize = 40);
// A picture that is a button: a click calls `method` (with `arg`) on the first component of
// `target` that has it, as a scene-data binding does; no binding without a target.
Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                   Color color, SceneObject* target, const std::string& method, MethodArg arg = {},
                   std::shared_ptr<Sprite> sprite = nullptr);
// A child `name` with an audio source of a placeholder clip of that name and `length` seconds,
// not playing on awake.
AudioSource* Sound(const std::string& name, SceneObject* parent, float length, bool loop = false);

}  // namespace gb::kit

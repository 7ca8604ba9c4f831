#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace gb

namespace launcher {

// Small builders for scene data: the main camera, a screen canvas and placeholder UI (solid
// shapes). Positions and sizes are canvas units (screen pixels) from the parent's centre.
class SceneKit {
 public:
  // "Main Camera", tagged "MainCamera", with a camera.
  static gb::SceneObject* MainCamera();
  // A root canvas over the whole screen.
  static gb::SceneObject* ScreenCanvas(const std::string& name = "Canvas");
  // A UI object: a rect transform at `pos` with `size`.
  static gb::SceneObject* UIObject(const std::string& name, gb::SceneObject* parent,
                                   gb::Vector2 pos, gb::Vector2 size);
  // A solid picture.
  static gb::Image* Picture(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                            gb::Vector2 size, gb::Color color);
  // A solid button whose click calls `method` on `target` (a scene-data binding).
  static gb::Button* MakeButton(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                                gb::Vector2 size, gb::Color color, gb::SceneObject* target,
                                const std::string& method);
  static gb::Text* Label(const std::string& name, gb::SceneObject* parent, gb::Vector2 pos,
                         gb::Vector2 size, const std::string& text, int fontSize = 40);
  // A child "name" with an audio source playing a placeholder clip of that name.
  static gb::AudioSource* Sound(gb::SceneObject* parent, const std::string& name, float length,
                                bool loop = false);
};

}  // namespace launcher

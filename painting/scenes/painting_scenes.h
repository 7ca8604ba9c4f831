#pragma once

#include <string>

namespace gb {
class SceneObject;
class SceneRegistry;
}  // namespace gb

namespace DaubCanvas {

// Registers the painting library's scenes: the sample paint screen "PaintDemo_wok" (57).
void RegisterScenes(gb::SceneRegistry& scenes);

// "PaintDemo_wok": the canvas "PaintCanvas" (a 1024 x 1024 picture on a quad whose corner is at
// screen point (28, 448), so the point (28 + x + 0.5, 448 + y + 0.5) hits texel (x, y)) with its
// undo manager, the front end "PaintDemo" and one button per operation, "Button" + its name.
void BuildPaintDemoWok();

// The main camera at (540, 960, -10), showing the 1080 x 1920 screen one world unit to a pixel.
gb::SceneObject* ScreenCamera();
// An object that shows its picture on a quad over the screen square with its lower-left corner at
// (left, bottom) and `side` pixels wide, drawn with the material `material` and with a mesh
// collider for the canvas's rays: what a canvas component goes on.
gb::SceneObject* CanvasObject(const std::string& name, float left, float bottom, float side,
                              const std::string& material);

// Where the sample screen's canvas lies on the 1080 x 1920 screen.
inline constexpr int kDemoCanvasLeft = 28;
inline constexpr int kDemoCanvasBottom = 448;
inline constexpr int kDemoCanvasSize = 1024;

}  // namespace DaubCanvas

#pragma once

namespace gb {

class Camera;
class Painter;

// Draws the canvases into the renderer's targets, as a render pass: overlay canvases (and
// camera canvases without a camera) over the screen after every camera, camera canvases into
// their camera's target, world canvases into every camera that sees their layer. Each graphic
// draws its mesh with its texture, tinted by its colour, its tint and its canvas groups'
// alpha, clipped by the masks above it (to their screen-aligned bounds).
class UIRenderer {
 public:
  static constexpr int kPassOrder = 100;
  static void Draw(Camera* cameraOrNullForScreen, Painter& painter);
};

}  // namespace gb

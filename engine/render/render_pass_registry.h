#pragma once

#include <functional>
#include <vector>

namespace gb {

class Camera;
class Painter;

// Drawing that follows the world's sprites: UI canvases and the like. A pass is called once
// per camera render with that camera (after its sprites, into its target), and once per
// screen frame with a null camera (after every camera: screen-space overlays).
// Passes run by increasing order, then in the order they were added.
class RenderPassRegistry {
 public:
  using Pass = std::function<void(Camera* cameraOrNullForScreen, Painter& painter)>;
  // Returns an id for Remove.
  static int Add(int order, Pass pass);
  static void Remove(int id);
  static void Run(Camera* camera, Painter& painter);
  static int count();
};

}  // namespace gb

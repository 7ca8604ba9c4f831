#pragma once

namespace gb {

class Camera;
struct Rect;
class RenderTexture;

// The software rasteriser's frame logic (the pixels are drawn by Painter).
class SoftwareRenderer {
 public:
  // One camera into a target: clear by its clear flags (inside its viewport), then every
  // enabled Renderer on an active object whose layer is in the culling mask, in draw order
  // (see Renderer), then the overlay passes for that camera.
  // `region` (target pixels), when given, limits the drawing: the pixels whose centres lie
  // outside keep what they held, those inside get what a whole render gives them.
  static void RenderCamera(Camera& camera, RenderTexture& target, const Rect* region = nullptr);
  // The final frame: black, then every enabled camera without a target texture by increasing
  // depth (ties: hierarchy order), then the screen overlay passes; alpha made opaque. `region`
  // as above (a check of a few pixels need not draw the whole frame).
  static void RenderScreen(RenderTexture& target, const Rect* region = nullptr);
  // The engine's Screen-sized buffer (what Camera::Render draws into without a target).
  static RenderTexture& ScreenBuffer();
  // Renders the final frame into ScreenBuffer() and returns it.
  static RenderTexture& RenderScreenFrame();
};

}  // namespace gb

#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gb {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. An overlay canvas covers the screen: its rectangle is the screen size
// divided by the scale factor and its world space is screen pixels (origin bottom-left). A
// camera canvas is the same rectangle placed `planeDistance` in front of its camera; a world
// canvas is placed by its own rect transform. Nested canvases draw with their parent canvas
// unless they override the sorting.
class Canvas : public Component {
  GB_CLASS(Canvas, Component)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Higher draws on top and is hit first (overlay canvases are above all others).
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: sort on their own
  Ref<Camera> worldCamera;       // camera canvases; world canvases' event camera (else main)
  float planeDistance = 100;
  // Canvas units to screen pixels; a CanvasScaler on the same object sets it.
  float scaleFactor = 1;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Sorts on its own: a root canvas or a nested one that overrides the sorting.
  bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
  // The sorting order it draws with (its own, or the canvas it draws with).
  int renderOrder() const;
  // The camera that sees it (null for overlay canvases and camera canvases without one).
  Camera* eventCamera() const;
  bool isOverlay() const;  // screen pixels are its world space

  // Engine side: a root canvas places its rect transform to match the screen.
  void UpdateRootTransform();
  // The size part of it (what the layout reads); false when this is not a screen root canvas.
  bool UpdateRootRect();

  void Awake() override;

 private:
  bool updating_ = false;
};

}  // namespace gb

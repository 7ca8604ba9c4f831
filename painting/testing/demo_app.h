#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/testing/test_app.h"

namespace DaubCanvas {
class DaubCanvas_wok;
class PaintDemoController_wok;
class PaintUndoManager_wok;
}  // namespace DaubCanvas

namespace DaubCanvas::testing {

// The sample paint screen as the first scene of a test app, with a player's fingers on it in
// texels of the canvas picture.
class DemoApp {
 public:
  DemoApp();

  gb::testing::TestApp& app() { return app_; }
  gb::Gestures gestures() { return app_.gestures(); }
  DaubCanvas_wok& canvas();
  PaintUndoManager_wok& undo();
  PaintDemoController_wok& demo();

  // The screen point that hits texel (x, y) of the current picture.
  gb::Vector2 ScreenOf(float x, float y);
  // Texel (x, y) of the picture buffer, and of what the texture shows (its last upload).
  gb::Color32 Texel(int x, int y);
  gb::Color32 Shown(int x, int y);
  // Taps a button of the screen ("Button" + operation) as a player does; false when it has none.
  bool Press(const std::string& operation);
  // A drag through texels, one frame a point: down on the first, moves, up on the last.
  void Stroke(const std::vector<gb::Vector2>& texels);
  // Down and up on one texel.
  void Dab(float x, float y);

 private:
  gb::SceneRegistry scenes_;
  gb::testing::TestApp app_;
};

}  // namespace DaubCanvas::testing

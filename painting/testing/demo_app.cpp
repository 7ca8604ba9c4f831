/*
 * Runs the sample paint screen in a test app and lets tests work in texel coordinates. The
 * constructor registers and starts the scene; after that, gestures go through ScreenOf to real
 * screen points. Texel reads the canvas's pixel buffer and Shown the texels the renderer samples,
 * so the two can differ until the buffer is applied to the texture.
 */
#include "painting/testing/demo_app.h"

#include <cstring>

#include "engine/engine.h"
#include "engine/render/texture_2d.h"
#include "painting/daub_canvas_wok.h"
#include "painting/paint_demo_controller_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/scenes/painting_scenes.h"
#include "painting/testing/bare_canvas.h"

namespace DaubCanvas::testing {

namespace {
const gb::SceneRegistry& Registered(gb::SceneRegistry& scenes) {
  scenes.Register("PaintDemo_wok", 0, &BuildPaintDemoWok);
  return scenes;
}
}  // namespace

// Registered fills scenes_ while app_ is being initialised, so scenes_ must be declared before
// app_.
DemoApp::DemoApp() : app_(&Registered(scenes_)) {
  app_.Start();
  app_.Frames(1);  // the front end's Start has set the canvas up
}

DaubCanvas_wok& DemoApp::canvas() {
  return *gb::Checked(app_.engine().Find("PaintCanvas"))->GetComponent<DaubCanvas_wok>();
}

PaintUndoManager_wok& DemoApp::undo() {
  return *gb::Checked(app_.engine().Find("PaintCanvas"))->GetComponent<PaintUndoManager_wok>();
}

PaintDemoController_wok& DemoApp::demo() {
  return *gb::Checked(app_.engine().Find("PaintDemo"))->GetComponent<PaintDemoController_wok>();
}

// The half texel aims at the centre. With a 1024 x 1024 picture the scale is 1, so texel (10, 20)
// gives (38.5, 468.5).
gb::Vector2 DemoApp::ScreenOf(float x, float y) {
  DaubCanvas_wok& c = canvas();
  float sx = static_cast<float>(kDemoCanvasSize) / static_cast<float>(c.texWidth);
  float sy = static_cast<float>(kDemoCanvasSize) / static_cast<float>(c.texHeight);
  return {kDemoCanvasLeft + (x + 0.5f) * sx, kDemoCanvasBottom + (y + 0.5f) * sy};
}

gb::Color32 DemoApp::Texel(int x, int y) {
  DaubCanvas_wok& c = canvas();
  return TexelOf(c.pixels, c.texWidth, x, y);
}

gb::Color32 DemoApp::Shown(int x, int y) {
  DaubCanvas_wok& c = canvas();
  return c.tex
      ->sampledTexels()[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * c.texWidth];
}

bool DemoApp::Press(const std::string& operation) {
  return app_.Tap("Button" + operation);
}

// Needs at least one texel, since front() on an empty list is undefined. A single texel gives a
// press and a release with no move between.
void DemoApp::Stroke(const std::vector<gb::Vector2>& texels) {
  gb::Gestures g = gestures();
  g.Down(ScreenOf(texels.front().x, texels.front().y));
  gb::Vector2 last = texels.front();
  for (std::size_t i = 1; i < texels.size(); ++i) {
    g.MoveAlong(ScreenOf(last.x, last.y), ScreenOf(texels[i].x, texels[i].y), 1);
    last = texels[i];
  }
  g.Up(ScreenOf(last.x, last.y));
}

void DemoApp::Dab(float x, float y) {
  gestures().Tap(ScreenOf(x, y));
}

}  // namespace DaubCanvas::testing

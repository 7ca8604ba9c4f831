// "PaintDemo_wok": the sample paint screen. The canvas fills the middle of the screen; the
// buttons of the front end's operations sit above and below it.
#include <memory>
#include <string>
#include <vector>

#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "painting/daub_canvas_wok.h"
#include "painting/paint_demo_controller_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/scenes/painting_scenes.h"

namespace DaubCanvas {

namespace {

using gb::Color32;
using gb::Texture2D;

// Gives a picture of a single colour, applied so that the renderer samples it too.
std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
  auto t = std::make_shared<Texture2D>(w, h);
  t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w) * h, c));
  t->Apply();
  return t;
}

// White, with a black square outline in the bands 256..263 and 760..767 around 264..759.
std::shared_ptr<Texture2D> PaintSurface() {
  // Built on the first call and shared afterwards. Whoever gets it holds the same texture, so
  // writing to it would change the picture for every later build of the scene.
  static std::shared_ptr<Texture2D> cached = [] {
    const int n = 1024;
    std::vector<Color32> c(static_cast<std::size_t>(n) * n, Color32(255, 255, 255, 255));
    // A texel is black when one coordinate is in a band and the other within the span: (260, 300)
    // is on the left side, while (260, 100) stays white. Without the span test the four lines
    // would run across the whole picture.
    auto band = [](int v) { return (v >= 256 && v <= 263) || (v >= 760 && v <= 767); };
    auto span = [](int v) { return v >= 256 && v <= 767; };
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if ((band(x) && span(y)) || (band(y) && span(x))) c[x + y * n] = Color32(0, 0, 0, 255);
    auto t = std::make_shared<Texture2D>(n, n);
    t->SetPixels32(c);
    t->Apply();
    return t;
  }();
  return cached;
}

// Transparent inside the outline's inner square, opaque black elsewhere.
std::shared_ptr<Texture2D> MaskTexture() {
  static std::shared_ptr<Texture2D> cached = [] {
    const int n = 1024;
    std::vector<Color32> c(static_cast<std::size_t>(n) * n, Color32(0, 0, 0, 255));
    // The hole is 496 x 496 texels and ends exactly where the outline begins, so the outline
    // itself lies in the opaque part.
    for (int y = 264; y <= 759; ++y)
      for (int x = 264; x <= 759; ++x) c[x + y * n] = Color32(0, 0, 0, 0);
    auto t = std::make_shared<Texture2D>(n, n);
    t->SetPixels32(c);
    t->Apply();
    return t;
  }();
  return cached;
}

// The orange pattern, cut at (64, 0) from a sheet whose left half is black.
std::shared_ptr<gb::Sprite> PatternSprite() {
  static std::shared_ptr<gb::Sprite> cached = [] {
    std::vector<Color32> c(128 * 64, Color32(0, 0, 0, 255));
    for (int y = 0; y < 64; ++y)
      for (int x = 64; x < 128; ++x) c[x + y * 128] = Color32(255, 128, 0, 255);
    auto sheet = std::make_shared<Texture2D>(128, 64);
    sheet->SetPixels32(c);
    sheet->Apply();
    // The rectangle takes the right half alone; reading the sheet from its own corner instead
    // would give black texels.
    return gb::Sprite::Create(sheet, gb::Rect(64, 0, 64, 64));
  }();
  return cached;
}

// Unlike the first pattern, this sprite covers its whole texture, so its rectangle starts at (0,
// 0).
std::shared_ptr<gb::Sprite> PatternSprite2() {
  static std::shared_ptr<gb::Sprite> cached =
      gb::Sprite::Create(Filled(64, 64, Color32(0, 160, 0, 255)), gb::Rect(0, 0, 64, 64));
  return cached;
}

// A small pale picture with a dark frame, for the read-back operation.
std::shared_ptr<Texture2D> UnreadableTexture() {
  static std::shared_ptr<Texture2D> cached = [] {
    const int w = 256, h = 128;
    std::vector<Color32> c(static_cast<std::size_t>(w) * h, Color32(255, 236, 160, 255));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (x < 6 || y < 6 || x >= w - 6 || y >= h - 6) c[x + y * w] = Color32(40, 40, 90, 255);
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(c);
    t->Apply();
    return t;
  }();
  return cached;
}

// The operation name serves twice: it follows "Button" in the object's name, by which
// DemoApp::Press finds the button, and it is handed to MakeButton as the operation on the front
// end. Keep the spelling of the entries in step with both.
struct ButtonSpec {
  const char* operation;
  const char* caption;
};

// Four to a row: two rows above the canvas, two below it.
constexpr ButtonSpec kButtons[] = {
    {"DoReset", "Reset"},
    {"SetUpQuadPaint", "Quad"},
    {"DoUndo", "Undo"},
    {"DoRedo", "Redo"},
    {"SetUpBitmapBrushType1", "Brush 1"},
    {"SetUpBitmapBrushType2", "Brush 2"},
    {"SetUpBitmapBrushType3", "Brush 3"},
    {"SetUppFlooodFillBrush", "Fill"},
    {"SetUpVectorBrushType", "Vector 1"},
    {"SetUpVectorBrushType2", "Vector 2"},
    {"DrawLine2", "Line"},
    {"DrawLine3", "Line 2"},
    {"ToogleLockMask", "Lock"},
    {"ToogleMultitouch", "Touch"},
    {"ReadUnreadableTex", "Read"},
    {"RotateTexture", "Rotate"},
};

}  // namespace

// Builds the canvas first, then the front end that points at it, then the buttons that point at
// the front end. The canvas is not set up for painting here: the front end's Start does that, so
// its fields have to be filled during the build.
void BuildPaintDemoWok() {
  ScreenCamera()->GetComponent<gb::Camera>()->backgroundColor = gb::Color(0.82f, 0.84f, 0.88f, 1);

  gb::SceneObject* paint = CanvasObject("PaintCanvas", kDemoCanvasLeft, kDemoCanvasBottom,
                                        kDemoCanvasSize, "CanvasWithMask");
  auto* canvas = paint->AddComponent<DaubCanvas_wok>();
  // Bit 0 alone is set, so the mask names layer 0 and no other.
  canvas->paintLayerMask = 1 << 0;
  canvas->useSmartFloodFill = false;
  // The manager looks for the DaubCanvas_wok on its own object when it wakes up, so it goes on the
  // same object and after the canvas.
  auto* undo = paint->AddComponent<PaintUndoManager_wok>();

  gb::SceneObject* ui = gb::kit::ScreenCanvas();
  // At y = -890 and 130 high, its top edge is at -825, just below the last button row, which ends
  // at -815.
  auto* display = gb::kit::UIRect("RotatedTexture", ui, {0, -890}, {130, 130});
  display->AddComponent<gb::RawImage>();

  gb::SceneObject* demoObject = gb::SceneObject::Create("PaintDemo");
  auto* demo = demoObject->AddComponent<PaintDemoController_wok>();
  demo->paintEngine = canvas;
  demo->undoManager = undo;
  demo->paintSurface = PaintSurface();
  demo->maskTexture = MaskTexture();
  demo->brushExample1 = Filled(16, 16, Color32(255, 255, 255, 255));
  demo->patternSprite = PatternSprite();
  demo->patternSprite2 = PatternSprite2();
  demo->unreadableTex2D = UnreadableTexture();
  demo->rotatedTextureDisplay = display;

  // The canvas covers y from -512 to 512 around the screen's centre. With buttons 130 high, the
  // inner rows reach down to 615 and up to -525, so they leave it free.
  const float rowsY[] = {840, 680, -590, -750};
  int k = 0;
  for (const ButtonSpec& b : kButtons) {
    // Entry k goes to column k % 4 and row k / 4: "Brush 2" is k = 5, so it sits at (-130, 680).
    // The 16 entries fill the four rows exactly, and a 17th would need another value in rowsY.
    gb::Vector2 at(-390.0f + 260.0f * static_cast<float>(k % 4), rowsY[k / 4]);
    gb::Button* button =
        gb::kit::MakeButton(std::string("Button") + b.operation, ui, at, {240, 130},
                            gb::Color(0.25f, 0.36f, 0.62f, 1), demoObject, b.operation);
    gb::kit::Label("Label", button->gameObject(), {0, 0}, {230, 120}, b.caption, 40)->color =
        gb::Color::white();
    ++k;
  }
}

}  // namespace DaubCanvas

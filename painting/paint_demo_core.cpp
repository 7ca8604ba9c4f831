/*
 * Turns button presses into canvas settings: the operations write brush, mode and flag values to
 * the canvas in paintEngine, which does the drawing. Start and DoReset lead to SetUpQuadPaint,
 * which loads the paint surface and switches lock area, mask layer and threshold off. The bitmap,
 * vector and fill presets then choose a brush and turn drawing on. Undo and redo go straight to
 * the undo manager.
 */
#include "painting/paint_demo_core.h"

#include "engine/render/texture_2d.h"
#include "engine/ui/raw_image.h"
#include "painting/canvas_core.h"
#include "painting/paint_utils.h"
#include "painting/undo_manager_core.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(PaintDemoCore) {
  m.Method("DoReset", &PaintDemoCore::DoReset);
  m.Method("SetUpQuadPaint", &PaintDemoCore::SetUpQuadPaint);
  m.Method("SetUpBitmapBrushType1", &PaintDemoCore::SetUpBitmapBrushType1);
  m.Method("SetUpBitmapBrushType2", &PaintDemoCore::SetUpBitmapBrushType2);
  m.Method("SetUpBitmapBrushType3", &PaintDemoCore::SetUpBitmapBrushType3);
  m.Method("ToogleLockMask", &PaintDemoCore::ToogleLockMask);
  m.Method("SetUppFlooodFillBrush", &PaintDemoCore::SetUppFlooodFillBrush);
  m.Method("DoUndo", &PaintDemoCore::DoUndo);
  m.Method("DoRedo", &PaintDemoCore::DoRedo);
  m.Method("SetUpVectorBrushType", &PaintDemoCore::SetUpVectorBrushType);
  m.Method("SetUpVectorBrushType2", &PaintDemoCore::SetUpVectorBrushType2);
  m.Method("ToogleMultitouch", &PaintDemoCore::ToogleMultitouch);
  m.Method("DrawLine2", &PaintDemoCore::DrawLine2);
  m.Method("DrawLine3", &PaintDemoCore::DrawLine3);
  m.Method("ReadUnreadableTex", &PaintDemoCore::ReadUnreadableTex);
  m.Method("RotateTexture", &PaintDemoCore::RotateTexture);
  GB_FIELD(lockMode);
  GB_FIELD(rotationAngle);
}

namespace {
// The engine's named colours as the presets use them.
constexpr gb::Color kBlue = gb::Color::blue();
constexpr gb::Color kRed = gb::Color::red();
constexpr gb::Color kGray = gb::Color::gray();
}  // namespace

void PaintDemoCore::Start() {
  // Done here because SetUpBitmapBrushType3 uses the texture directly; it replaces anything
  // already in patternExample2.
  patternExample2 = PaintUtils::ConvertSpriteToTexture2D(patternSprite2);
  DoReset();
}

void PaintDemoCore::DoReset() {
  // A screen without an undo manager can still be reset, while DoUndo and DoRedo put theirs
  // through gb::Checked.
  if (UndoManagerCore* undo = undoManager.get()) undo->ClearSteps();
  SetUpQuadPaint();
}

void PaintDemoCore::SetUpQuadPaint() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.SetDrawingTexture(paintSurface);
  c.useLockArea = c.useMaskLayerOnly = c.useThreshold = false;
  c.drawEnabled = true;
}

// Shared by the three bitmap presets, which differ only in where the stamp colour comes from and
// in the pattern; a null pattern goes with BrushProperties::Default.
void PaintDemoCore::BitmapPreset(BrushProperties brushType,
                                 const std::shared_ptr<gb::Texture2D>& pattern) {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.drawMode = DrawMode::CustomBrush;
  c.SetBitmapBrush(brushExample1, brushType, false, true, kBlue, false, false, pattern);
  c.drawEnabled = true;
}

void PaintDemoCore::SetUpBitmapBrushType1() {
  BitmapPreset(BrushProperties::Default, nullptr);
}

void PaintDemoCore::SetUpBitmapBrushType2() {
  BitmapPreset(BrushProperties::Pattern, PaintUtils::ConvertSpriteToTexture2D(patternSprite));
}

void PaintDemoCore::SetUpBitmapBrushType3() {
  BitmapPreset(BrushProperties::Pattern, patternExample2);
}

void PaintDemoCore::ToogleLockMask() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  // The old state decides the branch: the first press finds lockMode false, installs the mask and
  // sets the three flags; the second only clears the flags and does not take the mask off the
  // canvas.
  bool wasSet = lockMode;
  lockMode = !lockMode;
  if (!wasSet) {
    c.SetDrawingMask(maskTexture);
    c.useLockArea = c.useMaskLayerOnly = c.useThreshold = true;
  } else {
    c.useLockArea = c.useMaskLayerOnly = c.useThreshold = false;
  }
}

void PaintDemoCore::SetUppFlooodFillBrush() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.SetFloodFIllBrush(kBlue, true);
  c.useLockArea = c.useThreshold = false;
  c.drawEnabled = true;
  // With this off, a plain fill started on an opaque black texel paints nothing.
  c.canDrawOnBlack = false;
}

void PaintDemoCore::DoUndo() {
  gb::Checked(undoManager.get(), "undoManager")->UndoLastStep();
}

void PaintDemoCore::DoRedo() {
  gb::Checked(undoManager.get(), "undoManager")->RedoLastStep();
}

void PaintDemoCore::SetUpVectorBrushType() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.drawMode = DrawMode::Default;
  c.SetVectorBrush(VectorBrush::Rectangular, 32, 128, kRed, nullptr, false, false, false, false);
  c.customBrushHeight = 32;
  c.customBrushWidth = 128;
  c.drawEnabled = true;
}

// Virtual, so a front end can replace this preset; the registration above then reaches its
// version.
void PaintDemoCore::SetUpVectorBrushType2() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.SetVectorBrush(VectorBrush::Rectangular, 32, 32, kGray,
                   PaintUtils::ConvertSpriteToTexture2D(patternSprite), false, false, false, false);
  c.customBrushHeight = 128;
  c.customBrushWidth = 32;
  c.drawEnabled = true;
}

void PaintDemoCore::ToogleMultitouch() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.multitouchEnabled = !c.multitouchEnabled;
  // Set on both presses, so switching multitouch off again leaves strokes connected.
  c.connectBrushStokes = true;
}

void PaintDemoCore::DrawLine2() {
  gb::Checked(paintEngine.get(), "paintEngine")->SetLineBrush(10, 0, kRed, nullptr, nullptr);
}

void PaintDemoCore::DrawLine3() {
  // The sprite is converted anew on each call, as no texture is kept here.
  gb::Checked(paintEngine.get(), "paintEngine")
      ->SetLineBrush(10, 0, kRed, PaintUtils::ConvertSpriteToTexture2D(patternSprite), nullptr);
}

void PaintDemoCore::ReadUnreadableTex() {
  // Replacing paintSurface as well makes later resets start from this copy.
  paintSurface = PaintUtils::ReadUnreadableTexture(unreadableTex2D);
  gb::Checked(paintEngine.get(), "paintEngine")->SetDrawingTexture(paintSurface);
}

void PaintDemoCore::RotateTexture() {
  gb::SceneObject* display = gb::Checked(rotatedTextureDisplay.get(), "rotatedTextureDisplay");
  auto* raw = gb::Checked(display->GetComponent<gb::RawImage>(), "RawImage");
  // The source is the unrotated paintSurface each time, so repeated presses with one rotationAngle
  // give the same picture instead of adding up.
  raw->texture = PaintUtils::RotateTexture(paintSurface, rotationAngle);
}

}  // namespace DaubCanvas

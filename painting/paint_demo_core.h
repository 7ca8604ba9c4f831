#pragma once

#include <memory>

#include "engine/engine.h"
#include "painting/paint_types.h"

namespace gb {
class Sprite;
class Texture2D;
}  // namespace gb

namespace DaubCanvas {

class CanvasCore;
class UndoManagerCore;

// The sample paint screen's operations, meant for on-screen buttons: it sets the canvas up with
// brush presets, the lock mask, undo and redo. The games' front ends derive from it.
class PaintDemoCore : public gb::Component {
  GB_CLASS(PaintDemoCore, gb::Component)
 public:
  gb::Ref<CanvasCore> paintEngine;
  std::shared_ptr<gb::Texture2D> paintSurface;
  std::shared_ptr<gb::Texture2D> maskTexture;
  std::shared_ptr<gb::Texture2D> brushExample1;
  std::shared_ptr<gb::Texture2D> patternExample2;
  std::shared_ptr<gb::Sprite> patternSprite;
  std::shared_ptr<gb::Sprite> patternSprite2;
  bool lockMode = false;
  gb::Ref<UndoManagerCore> undoManager;
  std::shared_ptr<gb::Texture2D> unreadableTex2D;
  gb::Ref<gb::SceneObject> rotatedTextureDisplay;
  float rotationAngle = 32;

  void Start() override;
  void DoReset();
  void SetUpQuadPaint();
  void SetUpBitmapBrushType1();
  void SetUpBitmapBrushType2();
  void SetUpBitmapBrushType3();
  void ToogleLockMask();
  void SetUppFlooodFillBrush();
  void DoUndo();
  void DoRedo();
  void SetUpVectorBrushType();
  virtual void SetUpVectorBrushType2();
  void ToogleMultitouch();
  void DrawLine2();
  void DrawLine3();
  void ReadUnreadableTex();
  void RotateTexture();

 private:
  void BitmapPreset(BrushProperties brushType, const std::shared_ptr<gb::Texture2D>& pattern);
};

}  // namespace DaubCanvas

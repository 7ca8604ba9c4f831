#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/render/texture.h"
#include "painting/paint_types.h"
#include "painting/u_step.h"

namespace gb {
class Material;
class Texture2D;
}  // namespace gb

namespace DaubCanvas {

class UndoManagerCore;

// What one painting canvas does differently from another; the cooking game's canvas uses the
// defaults.
struct CanvasVariant {
  // DrawMode::Stamp is known: bitmap stamps at least a brush width apart, recorded as
  // StampStroke steps and joined by DrawStampLineWithBrush.
  bool stampMode = false;
  // Successive positions are joined above `brushSize` instead of above `brushSize` / 2.
  bool joinAboveBrushSize = false;
  // "PAINTING" at every press and at every touch that begins, "MP2" every line-tool frame and
  // "MP" at every line-tool release.
  bool inputLogLines = false;
  // The quad built from a UI rectangle turns its corners back by the object's z rotation.
  bool quadUndoesZTurn = true;
  // Set-up reads the mask image with the alpha rule (SetDrawingMask) instead of as it is
  // (ReadMaskImage).
  bool maskWithAlphaRuleAtSetUp = true;
  // ImmediateDraw casts from the transform along +z (logging "WENT OUTSIDE COLLIDER" when it
  // hits nothing) instead of through the camera.
  bool immediateRayAlongZ = false;
  // With `canDrawOnBlack` clear and `useMaskLayerOnly` set, the vector stamps spare texels that
  // the mask image covers (alpha not 0): rectangles skip them, discs end at the first one.
  bool vectorStampMaskTest = false;
};

// The painting canvas: a picture as raw RGBA bytes (texel (x, y) at (x + y * texWidth) * 4, row
// 0 at the bottom) mirrored into the texture `tex` by at most one raw upload a frame, every brush,
// mask and lock setting the tools read, the per-frame pointer input and the stroke recording. The
// games' canvases (DaubCanvas_wok, the pizza copy) derive from it and choose a CanvasVariant.
class CanvasCore : public gb::Component {
  GB_CLASS(CanvasCore, gb::Component)
 public:
  static constexpr int kFingerSlots = 20;

  CanvasCore();

  bool drawEnabled = false;
  gb::Ref<UndoManagerCore> undoController;
  BrushProperties brushMode = BrushProperties::Default;
  int paintLayerMask = 0;
  bool createCanvasMesh = false;
  bool connectBrushStokes = true;
  gb::Color32 paintColor{255, 0, 0, 255};
  int brushSize = 24;
  bool useAdditiveColors = true;
  float brushAlphaStrength = 0.5f;
  DrawMode drawMode = DrawMode::CustomBrush;
  bool useLockArea = false;
  bool useMaskLayerOnly = false;
  bool useThreshold = false;
  uint8_t paintThreshold = 128;
  std::vector<uint8_t> lockMaskPixels;
  bool canDrawOnBlack = true;
  std::string targetTexture = "_MainTex";
  gb::FilterMode filterMode = gb::FilterMode::Point;
  gb::Color32 clearColor{255, 255, 255, 255};
  bool useMaskImage = false;
  std::shared_ptr<gb::Texture2D> maskTex;
  std::shared_ptr<gb::Texture2D> customBrush;
  bool useCustomBrushAlpha = true;
  std::vector<uint8_t> customBrushBytes;
  int customBrushWidth = 0;
  int customBrushHeight = 0;
  std::vector<uint8_t> patternBrushBytes;
  int customPatternWidth = 0;
  int customPatternHeight = 0;
  std::vector<uint8_t> undoPixels;
  bool undoEnabled = false;
  std::shared_ptr<UStep> drawUndoStep;
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> maskPixels;
  std::vector<uint8_t> clearPixels;
  std::shared_ptr<gb::Texture2D> tex;
  int texWidth = 0;
  int texHeight = 0;
  gb::Touch touch;
  gb::RaycastHit hit;
  bool wentOutside = false;
  bool usingClearingImage = false;
  gb::Vector2 pixelUV;
  gb::Vector2 pixelUVOld;
  // Per finger id; made with the component so that multi-touch painting works without a full
  // set-up.
  std::vector<gb::Vector2> pixelUVs;
  std::vector<gb::Vector2> pixelUVOlds;
  // The last stamp of the stamp mode; far outside any picture, so the first stamp is placed.
  gb::Vector2 pixelUVStamp{5000, 5000};
  bool textureNeedsUpdate = false;
  std::shared_ptr<gb::Texture2D> pattenTexture;
  gb::Ref<gb::Transform> raySource;
  bool useAlternativeRay = false;
  bool multitouchEnabled = false;
  bool isLinePaint = false;
  int lineEdgeSize = 0;
  gb::Vector2 pixelUV_older;
  std::vector<gb::Vector2> pixelUV_olders;
  VectorBrush vectorBrushType = VectorBrush::Circle;
  bool isPatternLine = false;
  int brushSizeTmp = 24;
  bool useSmartFloodFill = false;

  // Asked each frame the single pointer is held: painting goes on only while it answers true
  // (none: always).
  std::function<bool()> paintGate;

  const CanvasVariant& variant() const { return variant_; }

  // Set-up.
  void InitializeEverything();
  void CreateCanvasQuad();
  bool SetDrawingTexture(const std::shared_ptr<gb::Texture2D>& texture);
  bool SetDrawingMask(const std::shared_ptr<gb::Texture2D>& texture);
  void SetMaskTextureMode();
  void ReadMaskImage();
  void ReadClearingImage();
  void ClearImage();
  void ClearImageWithImage();
  void ReadCurrentCustomBrush();
  void ReadCurrentCustomPattern(const std::shared_ptr<gb::Texture2D>& patternTexture);

  // Brush setters: each writes exactly its own fields.
  bool SetBitmapBrush(const std::shared_ptr<gb::Texture2D>& brushTexture, BrushProperties brushType,
                      bool isAditiveBrush, bool brushCanDrawOnBlack, gb::Color brushColor,
                      bool usesLockMasks, bool useBrushAlpha,
                      const std::shared_ptr<gb::Texture2D>& brushPattern);
  bool SetVectorBrush(VectorBrush type, int sizeX, int sizeY, gb::Color brushColor,
                      const std::shared_ptr<gb::Texture2D>& pattern, bool isAditiveBrush,
                      bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha);
  bool SetFloodFIllBrush(gb::Color floodColor, bool usesLockMasks);
  void SetLineBrush(int sizeOfBrush, int edgeSize, gb::Color color,
                    const std::shared_ptr<gb::Texture2D>& lineCorePattern,
                    const std::shared_ptr<gb::Texture2D>& lineEdgePattern);

  // Uploads `pixels` when `textureNeedsUpdate` says they changed.
  void UpdateTexture();
  void CopyUndoPixels(std::vector<uint8_t>& destiniation) const;
  bool CompareThreshold(uint8_t a, uint8_t b) const;

  // Pointer input.
  void Update() override;
  void MousePaint();
  void MousePaint2();
  void TouchPaint();
  void CreateAreaLockMask(int x, int y);
  void ImmediateDraw(gb::Transform* raySource);
  bool IsRaycastInsideMask(gb::Vector3 screenPosition);

  // The paint fill chosen by `useSmartFloodFill`, `useThreshold` and `useMaskLayerOnly`.
  void PaintFill(int x, int y);
  // The stamp of the draw mode at a texel (touch input: the pattern mode always stamps discs);
  // false when the mode draws nothing. Sets `textureNeedsUpdate` after a stamp.
  bool StampByDrawMode(gb::Vector2 at, bool touchInput, bool logUnknown);
  // Whether texel byte offset `i` may change under the lock area (always when `useLockArea` is
  // clear; never when the lock mask is missing or of another size).
  bool LockAllows(std::size_t i) const {
    if (!useLockArea) return true;
    return lockMaskPixels.size() == PictureBytes() && lockMaskPixels[i] == 1;
  }
  std::size_t PictureBytes() const {
    return static_cast<std::size_t>(texWidth) * static_cast<std::size_t>(texHeight) * 4;
  }
  // The mask image when it matches the picture, else null (it holds nothing).
  const uint8_t* MaskTexels() const {
    return maskPixels.size() == PictureBytes() && !maskPixels.empty() ? maskPixels.data() : nullptr;
  }
  // Uploads `pixels` to `tex` at once (one copy) and applies.
  void UploadPixels();

 protected:
  explicit CanvasCore(CanvasVariant variant);
  // Runs after every upload by UpdateTexture.
  virtual void AfterUpload() {}

 private:
  enum class Cast { NoHit, OtherCollider, Canvas };
  Cast CastAt(gb::Vector3 screenPoint, gb::Vector2& texel);
  Cast CastAlongZ(gb::Vector3 origin, gb::Vector2& texel);
  // What the ray of `hit` struck, and its texel when it is this canvas.
  Cast HitTexel(gb::Vector2& texel) const;
  gb::Vector3 PointerScreenPoint() const;
  gb::Material* CanvasMaterial();
  void StrokeLine(gb::Vector2 from, gb::Vector2 to);
  int StepTypeByDrawMode() const;
  void OpenStep(int type);
  void HandOverStep();
  void RecordLockAreaStart(gb::Vector2 texel);
  // The line tool's marks.
  void EdgeCap(gb::Vector2 at);
  void CoreCap(gb::Vector2 at);
  void LineSegment(gb::Vector2 older, gb::Vector2 old, gb::Vector2 uv);
  void ClearUndoHistory();

  CanvasVariant variant_;
  // How much the line tool widened `brushSize` for the stroke under way.
  int lineWidening_ = 0;
  bool touchLineWidened_ = false;
};

// Colour conversions of the painting code: floats clamped to 0..1, times 255, truncated.
gb::Color32 ColorToBytes(gb::Color c);
gb::Color BytesToColor(gb::Color32 c);

}  // namespace DaubCanvas

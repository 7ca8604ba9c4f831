/*
 * Keeps a picture as RGBA bytes in `pixels`, paints into it from mouse or touch input and uploads
 * it to the texture that the object's material shows. Set-up fixes the picture's size and fills
 * the buffers, so it has to run before painting. In a frame, `Update` picks one input path, which
 * turns a ray hit into a texel, calls the brush tools and sets `textureNeedsUpdate` for the upload
 * that follows. The brush setters just change settings that the tools read later, so fields a
 * setter doesn't touch keep their former values. With undo enabled, a stroke's texels gather in
 * `drawUndoStep` until it is handed to the undo manager.
 */
#include "painting/canvas_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "painting/bitmap_brushes_tools.h"
#include "painting/flood_fill_tools.h"
#include "painting/undo_manager_core.h"
#include "painting/vector_brushes_tools.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(CanvasCore) {
  m.Method("InitializeEverything", &CanvasCore::InitializeEverything);
  m.Method("CreateCanvasQuad", &CanvasCore::CreateCanvasQuad);
  m.Method("SetMaskTextureMode", &CanvasCore::SetMaskTextureMode);
  m.Method("ReadMaskImage", &CanvasCore::ReadMaskImage);
  m.Method("ReadClearingImage", &CanvasCore::ReadClearingImage);
  m.Method("ClearImage", &CanvasCore::ClearImage);
  m.Method("ClearImageWithImage", &CanvasCore::ClearImageWithImage);
  m.Method("ReadCurrentCustomBrush", &CanvasCore::ReadCurrentCustomBrush);
  m.Method("UpdateTexture", &CanvasCore::UpdateTexture);
  m.Method("CreateAreaLockMask", &CanvasCore::CreateAreaLockMask);
  GB_FIELD(drawEnabled);
  GB_FIELD(brushMode);
  GB_FIELD(paintLayerMask);
  GB_FIELD(createCanvasMesh);
  GB_FIELD(connectBrushStokes);
  GB_FIELD(paintColor);
  GB_FIELD(brushSize);
  GB_FIELD(useAdditiveColors);
  GB_FIELD(brushAlphaStrength);
  GB_FIELD(drawMode);
  GB_FIELD(useLockArea);
  GB_FIELD(useMaskLayerOnly);
  GB_FIELD(useThreshold);
  GB_FIELD(paintThreshold);
  GB_FIELD(canDrawOnBlack);
  GB_FIELD(targetTexture);
  GB_FIELD(filterMode);
  GB_FIELD(clearColor);
  GB_FIELD(useMaskImage);
  GB_FIELD(useCustomBrushAlpha);
  GB_FIELD(customBrushWidth);
  GB_FIELD(customBrushHeight);
  GB_FIELD(customPatternWidth);
  GB_FIELD(customPatternHeight);
  GB_FIELD(undoEnabled);
  GB_FIELD(texWidth);
  GB_FIELD(texHeight);
  GB_FIELD(wentOutside);
  GB_FIELD(usingClearingImage);
  GB_FIELD(pixelUV);
  GB_FIELD(pixelUVOld);
  GB_FIELD(textureNeedsUpdate);
  GB_FIELD(useAlternativeRay);
  GB_FIELD(multitouchEnabled);
  GB_FIELD(isLinePaint);
  GB_FIELD(lineEdgeSize);
  GB_FIELD(pixelUV_older);
  GB_FIELD(vectorBrushType);
  GB_FIELD(isPatternLine);
  GB_FIELD(brushSizeTmp);
  GB_FIELD(useSmartFloodFill);
}

// Clamps to 0..1 and then truncates rather than rounds: 0.5 becomes 127.5 and is stored as 127. A
// NaN fails the first comparison and becomes 0.
gb::Color32 ColorToBytes(gb::Color c) {
  auto byte = [](float v) {
    v = v > 0 ? (v < 1 ? v : 1.0f) : 0.0f;
    return static_cast<uint8_t>(static_cast<int>(v * 255.0f));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

gb::Color BytesToColor(gb::Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

namespace {

// A texture's colours, colour number x + y * width (rows from the bottom).
std::vector<gb::Color32> TexelsOf(const gb::Texture& t) {
  // Textures of another kind are copied from `sampledTexels`, which must hold width times height
  // colours.
  if (auto* t2 = dynamic_cast<const gb::Texture2D*>(&t)) return t2->GetPixels32();
  const gb::Color32* s = t.sampledTexels();
  return std::vector<gb::Color32>(s, s + static_cast<std::size_t>(t.width()) * t.height());
}

// Copies the colours' memory as it stands and resizes the target to exactly four bytes a colour,
// so nothing of a larger former picture remains.
void WriteTexels(const std::vector<gb::Color32>& colors, std::vector<uint8_t>& bytes) {
  bytes.resize(colors.size() * 4);
  std::memcpy(bytes.data(), colors.data(), bytes.size());
}

std::shared_ptr<gb::Texture2D> NewPictureTexture(int w, int h) {
  return std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::RGBA32, false);
}

float Distance(gb::Vector2 a, gb::Vector2 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// `WriteTexels` copies colours as raw memory; padding in the struct would shift the bytes of the
// texels that follow.
static_assert(sizeof(gb::Color32) == 4);

CanvasCore::CanvasCore() : CanvasCore(CanvasVariant{}) {}

// The three texel lists get one entry per finger slot, because `TouchPaint` indexes them directly
// by `fingerId`.
CanvasCore::CanvasCore(CanvasVariant variant)
    : pixelUVs(kFingerSlots),
      pixelUVOlds(kFingerSlots),
      pixelUV_olders(kFingerSlots),
      variant_(variant) {}

// Returns a borrowed pointer, null when the object has no renderer or the renderer has no
// material, so callers test it before use.
gb::Material* CanvasCore::CanvasMaterial() {
  auto* renderer = GetComponent<gb::Renderer>();
  return renderer ? renderer->material().get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CanvasCore::InitializeEverything() {
  pixelUVs.assign(kFingerSlots, gb::Vector2());
  pixelUVOlds.assign(kFingerSlots, gb::Vector2());
  pixelUV_olders.assign(kFingerSlots, gb::Vector2());

  // `CreateCanvasQuad` adds its own collider and mesh; otherwise the object must bring both, and
  // what is missing is logged without stopping the set-up.
  if (createCanvasMesh) {
    CreateCanvasQuad();
  } else {
    if (!GetComponent<gb::MeshCollider>())
      gb::Debug::LogError("MeshCollider is missing, won't be able to raycast to canvas object");
    auto* filter = GetComponent<gb::MeshFilter>();
    if (!filter || !filter->sharedMesh)
      gb::Debug::LogWarning(
          "Mesh or MeshFilter is missing, won't be able to see the canvas object");
  }

  gb::Material* material = CanvasMaterial();
  // This size is provisional: a texture already shown by the material replaces it further down.
  // The two branches that switch the mask off leave the width and height as they were.
  if (!useMaskImage) {
    texWidth = tex ? tex->width() : 0;
    texHeight = tex ? tex->height() : 0;
  } else if (!maskTex) {
    gb::Debug::LogWarning("maskImage is not assigned. Setting 'useMaskImage' to false");
    useMaskImage = false;
  } else if (material && (material->name.starts_with("CanvasWithAlpha") ||
                          material->name.starts_with("CanvasDefault"))) {
    gb::Debug::LogWarning(
        "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). "
        "Disabling 'useMaskImage'");
    gb::Debug::LogWarning(
        "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). "
        "Disabling 'useMaskLayerOnly'");
    useMaskLayerOnly = false;
    useMaskImage = false;
    maskTex = nullptr;
  } else {
    texWidth = maskTex->width();
    texHeight = maskTex->height();
    if (material) material->SetTexture("_MaskTex", maskTex);
  }

  if (!material || !material->HasProperty(targetTexture))
    gb::Debug::LogError("Fatal error: Current shader doesn't have a property: '" + targetTexture +
                        "'");

  // A texture already in the material becomes the clearing image and sets the picture's size;
  // without one the picture starts from `clearColor`, unless a clearing image of the same size was
  // in use before.
  const gb::Texture* shown = material ? material->TextureIn(targetTexture) : nullptr;
  if (!shown) {
    tex = NewPictureTexture(texWidth, texHeight);
    if (material) material->SetTexture(targetTexture, tex);
    pixels.assign(PictureBytes(), 0);
  } else {
    usingClearingImage = true;
    texWidth = shown->width();
    texHeight = shown->height();
    pixels.assign(PictureBytes(), 0);
    tex = NewPictureTexture(texWidth, texHeight);
    // This must come after the new `tex` exists, whose size it compares, and before that texture
    // goes into the material. The other way round it would read the blank texture instead of the
    // picture shown.
    ReadClearingImage();
    material->SetTexture(targetTexture, tex);
  }

  ClearImage();
  tex->filterMode = filterMode;
  tex->wrapMode = gb::TextureWrapMode::Clamp;
  // The mask is read once the final size is known, since `ReadMaskImage` discards a mask that
  // doesn't match it.
  if (useMaskImage) {
    if (variant_.maskWithAlphaRuleAtSetUp)
      SetDrawingMask(maskTex);
    else
      ReadMaskImage();
  }
  // Taken after the clear, so the undo picture is the one the user starts from.
  if (undoEnabled) undoPixels = pixels;
  // A mask of zeros has the right size but holds no texel, so stamps under the lock area change
  // nothing until `CreateAreaLockMask` has filled it.
  if (useLockArea) lockMaskPixels.assign(PictureBytes(), 0);
  ReadCurrentCustomBrush();
  ClearUndoHistory();
}

void CanvasCore::ClearUndoHistory() {
  // Steps drawn on an earlier picture would be replayed onto this one.
  drawUndoStep = nullptr;
  if (UndoManagerCore* manager = undoController.get()) manager->ClearSteps();
}

// Builds a quad that covers the RectTransform, by taking its world corners and removing position,
// scale and, in one variant, the z turn. Without a MeshFilter or a RectTransform it returns and
// leaves the object as it was.
void CanvasCore::CreateCanvasQuad() {
  auto* filter = GetComponent<gb::MeshFilter>();
  auto* rect = GetComponent<gb::RectTransform>();
  if (!filter || !rect) return;
  std::shared_ptr<gb::Mesh> mesh = filter->mesh();
  mesh->Clear();

  // Multiplies the scales up the parent chain. A scale of 2 under a parent of 3 gives 6, so a
  // corner at world distance 12 becomes a vertex at 2, which the transforms enlarge to 12 again.
  // The vertices are divided by this, so no factor may be 0.
  gb::Vector3 scale = transform().localScale;
  for (gb::SceneObject* p = gameObject()->parent(); p; p = p->parent())
    scale = gb::Vector3::Scale(scale, p->transform().localScale);

  // The object stands at the origin while the corners are read, which makes them relative to its
  // position; it is put back straight after.
  gb::Vector3 saved = transform().position();
  transform().SetPosition(gb::Vector3::zero());
  gb::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  transform().SetPosition(saved);

  gb::Quaternion turn = gb::Quaternion::identity();
  // The corners already include the object's own z rotation. Turning them back keeps the transform
  // from applying it twice when the mesh is drawn.
  if (variant_.quadUndoesZTurn)
    turn = gb::Quaternion::Euler(0, 0, -transform().localRotation.eulerAngles().z);
  std::vector<gb::Vector3> vertices;
  for (gb::Vector3 c : corners) {
    gb::Vector3 r = turn * c;
    vertices.push_back({r.x / scale.x, r.y / scale.y, r.z / scale.z});
  }
  mesh->SetVertices(vertices);
  // These follow the order of the corners, because `HitTexel` multiplies the UV at the hit point
  // by the picture's size to find the texel.
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  mesh->SetTangents(std::vector<gb::Vector4>(4, gb::Vector4(1, 0, 0, -1)));
  gameObject()->AddComponent<gb::MeshCollider>();
}

// Paints on a copy: the given texture is read once and a new one of the same size goes into the
// material. A null texture returns false and changes nothing.
bool CanvasCore::SetDrawingTexture(const std::shared_ptr<gb::Texture2D>& texture) {
  if (!texture) return false;
  texWidth = texture->width();
  texHeight = texture->height();
  tex = NewPictureTexture(texWidth, texHeight);
  WriteTexels(texture->GetPixels32(), pixels);
  // Makes alpha all or nothing: (10, 20, 30, 128) becomes (10, 20, 30, 255), and (10, 20, 30, 0)
  // becomes (0, 0, 0, 0).
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i + 3] != 0) {
      pixels[i + 3] = 255;
    } else {
      pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    }
  }
  UploadPixels();
  if (gb::Material* material = CanvasMaterial()) material->SetTexture(targetTexture, tex);
  // With a generated quad the picture moves to the RawImage, and the mesh renderer is disabled so
  // the canvas isn't drawn twice.
  if (createCanvasMesh) {
    if (auto* renderer = GetComponent<gb::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* raw = GetComponent<gb::RawImage>()) {
      raw->texture = tex;
      raw->SetEnabled(true);
    }
  }
  if (undoEnabled) undoPixels = pixels;
  ClearUndoHistory();
  return true;
}

// Fills `maskPixels` with the same alpha rule as `SetDrawingTexture`. `maskTex` and the material
// stay as they are.
bool CanvasCore::SetDrawingMask(const std::shared_ptr<gb::Texture2D>& texture) {
  if (!texture) return false;
  WriteTexels(texture->GetPixels32(), maskPixels);
  for (std::size_t i = 0; i < maskPixels.size(); i += 4) {
    if (maskPixels[i + 3] != 0) {
      maskPixels[i + 3] = 255;
    } else {
      maskPixels[i] = maskPixels[i + 1] = maskPixels[i + 2] = 0;
    }
  }
  return true;
}

// Turns the lock area on together with the mask, so from here on a press builds a lock mask before
// it paints.
void CanvasCore::SetMaskTextureMode() {
  useMaskImage = true;
  useLockArea = true;
  ReadMaskImage();
  if (gb::Material* material = CanvasMaterial()) material->SetTexture("_MaskTex", maskTex);
}

void CanvasCore::ReadMaskImage() {
  // A mask of another size than the picture would be read past its end: it holds nothing.
  if (!maskTex || maskTex->width() != texWidth || maskTex->height() != texHeight) {
    maskPixels.clear();
    return;
  }
  WriteTexels(maskTex->GetPixels32(), maskPixels);
}

// Takes the picture shown by the material through `tex` into `clearPixels`. The buffer is zeroed
// at the picture's size first, so if the shown texture is missing or of another size, a later
// clear from it gives transparent black.
void CanvasCore::ReadClearingImage() {
  clearPixels.assign(PictureBytes(), 0);
  gb::Material* material = CanvasMaterial();
  const gb::Texture* shown = material ? material->TextureIn(targetTexture) : nullptr;
  if (!shown || !tex || shown->width() != tex->width() || shown->height() != tex->height()) return;
  tex->SetPixels32(TexelsOf(*shown));
  tex->Apply();
  WriteTexels(tex->GetPixels32(), clearPixels);
}

void CanvasCore::ClearImage() {
  // A clearing image of another picture would be copied at the wrong size.
  if (usingClearingImage && clearPixels.size() == pixels.size()) {
    ClearImageWithImage();
    return;
  }
  for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
    pixels[i] = clearColor.r;
    pixels[i + 1] = clearColor.g;
    pixels[i + 2] = clearColor.b;
    pixels[i + 3] = clearColor.a;
  }
  // Uploads at once instead of setting `textureNeedsUpdate`, so a clear shows even while drawing
  // is disabled and `Update` returns early.
  UploadPixels();
}

void CanvasCore::ClearImageWithImage() {
  std::copy_n(clearPixels.begin(), std::min(clearPixels.size(), pixels.size()), pixels.begin());
  UploadPixels();
}

// Without a brush texture the size and bytes of the previous brush stay in use.
void CanvasCore::ReadCurrentCustomBrush() {
  if (!customBrush) return;
  customBrushWidth = customBrush->width();
  customBrushHeight = customBrush->height();
  WriteTexels(customBrush->GetPixels32(), customBrushBytes);
}

// Stores the pattern column by column, while the texture's colours come row by row. In a pattern 4
// wide and 2 high, texel (2, 1) is colour 6 of the texture but goes to place 2 * 2 + 1 = 5, at
// byte 20. Readers of `patternBrushBytes` must use the same order.
void CanvasCore::ReadCurrentCustomPattern(const std::shared_ptr<gb::Texture2D>& patternTexture) {
  if (!patternTexture) return;
  pattenTexture = patternTexture;
  customPatternWidth = patternTexture->width();
  customPatternHeight = patternTexture->height();
  std::vector<gb::Color32> colors = patternTexture->GetPixels32();
  patternBrushBytes.clear();
  patternBrushBytes.reserve(colors.size() * 4);
  for (int x = 0; x < customPatternWidth; ++x) {
    for (int y = 0; y < customPatternHeight; ++y) {
      gb::Color32 c =
          colors[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * customPatternWidth];
      patternBrushBytes.insert(patternBrushBytes.end(), {c.r, c.g, c.b, c.a});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Brush setters

bool CanvasCore::SetBitmapBrush(const std::shared_ptr<gb::Texture2D>& brushTexture,
                                BrushProperties brushType, bool isAditiveBrush,
                                bool brushCanDrawOnBlack, gb::Color brushColor, bool usesLockMasks,
                                bool useBrushAlpha,
                                const std::shared_ptr<gb::Texture2D>& brushPattern) {
  // `drawMode` isn't touched here; these bytes are stamped when it is `CustomBrush`, or `Stamp` in
  // the variant that has it.
  customBrush = brushTexture;
  ReadCurrentCustomBrush();
  brushMode = brushType;
  useAdditiveColors = isAditiveBrush;
  canDrawOnBlack = brushCanDrawOnBlack;
  paintColor = ColorToBytes(brushColor);
  // One argument drives three flags, so a brush that uses lock masks also compares with the
  // threshold and keeps to the mask layer.
  useLockArea = useMaskLayerOnly = useThreshold = usesLockMasks;
  useCustomBrushAlpha = useBrushAlpha;
  // Without a new pattern the previous one stays loaded, and Pattern mode goes on using it.
  if (brushPattern) ReadCurrentCustomPattern(brushPattern);
  isLinePaint = false;
  return true;
}

// A pattern takes precedence over the colour: `paintColor` then keeps its old value.
// `useThreshold` and `useMaskLayerOnly` aren't set here, so an earlier brush's values still steer
// the lock mask.
bool CanvasCore::SetVectorBrush(VectorBrush type, int sizeX, int sizeY, gb::Color brushColor,
                                const std::shared_ptr<gb::Texture2D>& pattern, bool isAditiveBrush,
                                bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha) {
  vectorBrushType = type;
  drawMode = DrawMode::Default;
  if (pattern) {
    ReadCurrentCustomPattern(pattern);
    brushMode = BrushProperties::Pattern;
  } else {
    paintColor = ColorToBytes(brushColor);
    brushMode = BrushProperties::Default;
  }
  brushSize = sizeX;
  // The rectangle is sizeY wide and sizeX tall.
  customBrushWidth = sizeY;
  customBrushHeight = sizeX;
  isLinePaint = false;
  useAdditiveColors = isAditiveBrush;
  canDrawOnBlack = brushCanDrawOnBlack;
  useCustomBrushAlpha = useBrushAlpha;
  useLockArea = usesLockMasks;
  return true;
}

// Sets the colour and the mode only; which fill runs depends on the threshold, mask and smart-fill
// flags that `PaintFill` reads at paint time.
bool CanvasCore::SetFloodFIllBrush(gb::Color floodColor, bool usesLockMasks) {
  isLinePaint = false;
  drawMode = DrawMode::FloodFill;
  paintColor = ColorToBytes(floodColor);
  useLockArea = usesLockMasks;
  return true;
}

void CanvasCore::SetLineBrush(int sizeOfBrush, int edgeSize, gb::Color color,
                              const std::shared_ptr<gb::Texture2D>& lineCorePattern,
                              const std::shared_ptr<gb::Texture2D>& lineEdgePattern) {
  isLinePaint = true;
  brushSize = sizeOfBrush;
  paintColor = ColorToBytes(color);
  lineEdgeSize = edgeSize;
  useMaskImage = useAdditiveColors = useLockArea = false;
  if (lineCorePattern) {
    isPatternLine = true;
    ReadCurrentCustomPattern(lineCorePattern);
  } else {
    isPatternLine = false;
  }
  // The error doesn't stop the set-up: the edge size stays in force and `customBrushBytes` keeps
  // whatever was loaded before.
  if (lineEdgeSize > 0 && !lineEdgePattern) {
    gb::Debug::LogError("Line edge set, but no pattern for line edge assigned!");
  } else if (lineEdgePattern) {
    // The edge image borrows the brush buffer, which is where `EdgeCap` and `LineSegment` look for
    // it.
    customBrush = lineEdgePattern;
    ReadCurrentCustomBrush();
  }
  // Has to follow `ReadCurrentCustomBrush`, which would overwrite both values with the edge
  // image's size.
  customBrushWidth = customBrushHeight = sizeOfBrush;
}

// ---------------------------------------------------------------------------------------------
// Upload and small operations

void CanvasCore::UploadPixels() {
  // Uploads when the buffer covers the picture and the texture has exactly its size. Before
  // set-up, or after the width or height was changed on its own, it does nothing.
  if (!tex || pixels.size() < PictureBytes() ||
      static_cast<std::size_t>(tex->width()) * tex->height() * 4 != PictureBytes())
    return;
  tex->LoadRawTextureData(pixels);
  tex->Apply();
}

// Lets several marks in a frame share one upload. `AfterUpload` follows each flagged update, even
// when `UploadPixels` found sizes that don't match.
void CanvasCore::UpdateTexture() {
  if (!textureNeedsUpdate) return;
  textureNeedsUpdate = false;
  UploadPixels();
  AfterUpload();
}

// Copies as much as both buffers hold and doesn't resize the target, so the caller has to size it
// first.
void CanvasCore::CopyUndoPixels(std::vector<uint8_t>& destiniation) const {
  std::copy_n(undoPixels.begin(), std::min(undoPixels.size(), destiniation.size()),
              destiniation.begin());
}

// The limit is inclusive: with a threshold of 10, 110 matches 120 but not 121. The larger byte
// comes first, so the difference can't be negative.
bool CanvasCore::CompareThreshold(uint8_t a, uint8_t b) const {
  int d = a > b ? a - b : b - a;
  return d <= paintThreshold;
}

// ---------------------------------------------------------------------------------------------
// Pointer input

CanvasCore::Cast CanvasCore::CastAt(gb::Vector3 screenPoint, gb::Vector2& texel) {
  // `texel` is written only when the result is `Canvas`, so callers must check the result before
  // using it. No camera counts as no hit.
  gb::Camera* camera = gb::Camera::main();
  if (!camera) return Cast::NoHit;
  hit = gb::RaycastHit();
  if (!gb::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, gb::Physics::kInfinity,
                            paintLayerMask))
    return Cast::NoHit;
  return HitTexel(texel);
}

// Casts from a world point straight along +z, so it needs no camera.
CanvasCore::Cast CanvasCore::CastAlongZ(gb::Vector3 origin, gb::Vector2& texel) {
  hit = gb::RaycastHit();
  if (!gb::Physics::Raycast(origin, gb::Vector3(0, 0, 1), hit, gb::Physics::kInfinity,
                            paintLayerMask))
    return Cast::NoHit;
  return HitTexel(texel);
}

CanvasCore::Cast CanvasCore::HitTexel(gb::Vector2& texel) const {
  // The ray reports one hit, so another object lying in front of the canvas blocks painting there.
  if (!hit.collider || hit.collider->gameObject() != gameObject()) return Cast::OtherCollider;
  // u = 1 or v = 1 would give a texel just past the picture.
  float x = hit.textureCoord.x * static_cast<float>(texWidth);
  float y = hit.textureCoord.y * static_cast<float>(texHeight);
  // On a picture 64 wide, u = 1 gives 64 and is held at 63. The inner max keeps the upper bound at
  // 0 for an empty picture, since `std::clamp` needs it to be no less than the lower one.
  texel.x = std::clamp(x, 0.0f, static_cast<float>(std::max(texWidth - 1, 0)));
  texel.y = std::clamp(y, 0.0f, static_cast<float>(std::max(texHeight - 1, 0)));
  return Cast::Canvas;
}

// With the alternative ray the pointer is wherever the source object appears on screen. If the
// source or the camera is missing, the mouse position is used instead.
gb::Vector3 CanvasCore::PointerScreenPoint() const {
  if (useAlternativeRay) {
    gb::Camera* camera = gb::Camera::main();
    if (gb::Transform* source = raySource.get(); source && camera)
      return camera->WorldToScreenPoint(source->position());
  }
  return gb::Input::mousePosition();
}

void CanvasCore::Update() {
  // Drawing switched off in mid-stroke leaves the undo step open; the next press or `OpenStep`
  // hands it over.
  if (!drawEnabled) return;
  // Multitouch comes first because `TouchPaint` handles the line tool as well. The upload sits
  // here, outside the painters, so it still happens when one of them returns early.
  if (multitouchEnabled)
    TouchPaint();
  else if (isLinePaint)
    MousePaint2();
  else
    MousePaint();
  UpdateTexture();
}

// The combined threshold and mask case is tested before the single ones, which would otherwise
// catch it. Smart fill overrides both flags.
void CanvasCore::PaintFill(int x, int y) {
  if (useSmartFloodFill)
    FloodFillTools::FloodFillAutoMaskWithThreshold(x, y, *this);
  else if (useThreshold && useMaskLayerOnly)
    FloodFillTools::FloodFillMaskOnlyWithThreshold(x, y, *this);
  else if (useThreshold)
    FloodFillTools::FloodFillWithTreshold(x, y, *this);
  else if (useMaskLayerOnly)
    FloodFillTools::FloodFillMaskOnly(x, y, *this);
  else
    FloodFillTools::FloodFill(x, y, *this);
}

// Makes one mark at a texel and flags the upload. It returns false, with no flag set, for modes it
// doesn't handle; `Stamp` is one of them, as `MousePaint` spaces those marks itself.
bool CanvasCore::StampByDrawMode(gb::Vector2 at, bool touchInput, bool logUnknown) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  switch (drawMode) {
    // Brush modes other than Pattern and Default draw nothing in this case, yet the upload is
    // still flagged.
    case DrawMode::Default:
      if (brushMode == BrushProperties::Pattern)
        VectorBrushesTools::DrawPatternCircle(x, y, *this);
      else if (brushMode == BrushProperties::Default && vectorBrushType == VectorBrush::Rectangular)
        VectorBrushesTools::DrawRectangle(x, y, *this);
      else if (brushMode == BrushProperties::Default)
        VectorBrushesTools::DrawCircle(x, y, *this);
      break;
    case DrawMode::CustomBrush:
      BitmapBrushesTools::DrawCustomBrush2(x, y, *this);
      break;
    case DrawMode::FloodFill:
      PaintFill(x, y);
      break;
    case DrawMode::Pattern:
      // Touch input gets the disc here even when the rectangular brush is chosen.
      if (!touchInput && vectorBrushType == VectorBrush::Rectangular)
        VectorBrushesTools::DrawPatternRectangle(x, y, *this);
      else
        VectorBrushesTools::DrawPatternCircle(x, y, *this);
      break;
    default:
      if (logUnknown)
        gb::Debug::LogWarning("DCV: Unknown drawing mode:" +
                              std::to_string(static_cast<int>(drawMode)));
      return false;
  }
  textureNeedsUpdate = true;
  return true;
}

// Fills the gap between two pointer samples with the line that belongs to the draw mode. Flood
// fill has none, and `Stamp` draws one just in the variant that supports it.
void CanvasCore::StrokeLine(gb::Vector2 from, gb::Vector2 to) {
  switch (drawMode) {
    case DrawMode::Default:
      if (vectorBrushType == VectorBrush::Rectangular)
        VectorBrushesTools::DrawLineWithVectorBrush(from, to, *this);
      else
        VectorBrushesTools::DrawLine(from, to, *this);
      break;
    case DrawMode::CustomBrush:
      BitmapBrushesTools::DrawLineWithBrush(from, to, *this);
      break;
    case DrawMode::Pattern:
      VectorBrushesTools::DrawLineWithPattern(from, to, *this);
      break;
    case DrawMode::Stamp:
      if (variant_.stampMode) BitmapBrushesTools::DrawStampLineWithBrush(from, to, *this);
      break;
    default:
      break;
  }
}

// Maps the draw mode to the type stored in the undo step; -1 stands for a mode without one.
int CanvasCore::StepTypeByDrawMode() const {
  switch (drawMode) {
    case DrawMode::CustomBrush:
      return BitmapStroke;
    case DrawMode::Default:
    case DrawMode::Pattern:
      return VectorStroke;
    case DrawMode::FloodFill:
      return FloodFillStep;
    case DrawMode::Stamp:
      return variant_.stampMode ? StampStroke : -1;
  }
  return -1;
}

void CanvasCore::OpenStep(int type) {
  // A step left open (drawing switched off mid-stroke, a release with two fingers down) is
  // handed over rather than merged into this stroke or dropped.
  if (drawUndoStep) HandOverStep();
  drawUndoStep = std::make_shared<UStep>();
  drawUndoStep->type = type;
  // The step takes its properties from the canvas at this moment, so changes such as a widened
  // `brushSize` must be made before the step is opened.
  drawUndoStep->SetStepPropertiesFromEngine(*this);
  drawUndoStep->drawCoordinates.clear();
  if (type == LineStroke && multitouchEnabled) drawUndoStep->touchCoordinates.emplace();
}

// The member is emptied before the manager is called, so the canvas no longer has an open step by
// then. Without a manager the step is dropped.
void CanvasCore::HandOverStep() {
  std::shared_ptr<UStep> step = std::move(drawUndoStep);
  drawUndoStep = nullptr;
  if (UndoManagerCore* manager = undoController.get()) manager->AddStep(step);
}

void CanvasCore::RecordLockAreaStart(gb::Vector2 texel) {
  if (!drawUndoStep) return;
  // Stores how many coordinates came before this mask. The first press of a stroke stores 0; a
  // second finger landing after five recorded texels stores 5, so the new mask belongs to the
  // coordinates from index 5 on.
  drawUndoStep->lockAreaStarts.push_back(
      {texel, static_cast<int>(drawUndoStep->drawCoordinates.size())});
}

// Runs one frame of freehand painting: lock mask on a press, a mark while held, a line to join
// distant samples, and the hand-over on release. With two or more touches it paints nothing.
void CanvasCore::MousePaint() {
  const int touches = gb::Input::touchCount();
  const bool few = touches <= 1;
  const bool pressed = gb::Input::GetMouseButtonDown(0);
  gb::Vector2 texel;

  // A new press ends whatever stroke was left open.
  if (pressed && drawUndoStep) HandOverStep();

  if (pressed && few && useLockArea) {
    if (CastAt(PointerScreenPoint(), texel) != Cast::Canvas) return;
    gb::Input::SetMultiTouchEnabled(false);
    // The mask has to exist before the held branch below paints, because stamps are confined to
    // it. The step is opened here as well, so its lock start is recorded ahead of the first
    // coordinate.
    CreateAreaLockMask(static_cast<int>(texel.x), static_cast<int>(texel.y));
    if (undoEnabled) {
      OpenStep(StepTypeByDrawMode());
      RecordLockAreaStart(texel);
    }
  }

  if (gb::Input::GetMouseButton(0) && few) {
    // An unset gate allows painting. One that returns false ends this frame here, including the
    // joining line further down.
    if (paintGate && !paintGate()) return;
    if (CastAt(PointerScreenPoint(), texel) != Cast::Canvas) {
      wentOutside = true;
      return;
    }
    pixelUVOld = pixelUV;
    pixelUV = texel;
    // After a spell outside the canvas both points become the new texel, so no line joins the exit
    // to the re-entry.
    if (wentOutside) {
      pixelUVOld = pixelUV;
      wentOutside = false;
    }
    bool record = true;
    if (drawMode == DrawMode::Stamp && variant_.stampMode) {
      // Stamps must lie more than a brush width apart: with a width of 8, moving 8 texels from the
      // last stamp adds none and 9 adds one.
      record = Distance(pixelUV, pixelUVStamp) > static_cast<float>(customBrushWidth);
      if (record) {
        BitmapBrushesTools::DrawCustomBrush2(static_cast<int>(pixelUV.x),
                                             static_cast<int>(pixelUV.y), *this);
        pixelUVStamp = pixelUV;
        textureNeedsUpdate = true;
      }
    } else {
      // A pointer held still stamps again only with additive colours; the press frame always
      // stamps, also on the texel where the last stroke ended.
      bool still = !useAdditiveColors && pixelUV == pixelUVOld && !pressed &&
                   (drawMode == DrawMode::Default || drawMode == DrawMode::CustomBrush ||
                    drawMode == DrawMode::Pattern);
      if (!still) StampByDrawMode(pixelUV, false, true);
    }
    if (undoEnabled) {
      if (!drawUndoStep) OpenStep(StepTypeByDrawMode());
      // In `Stamp` mode just the texels that were stamped are recorded. In the other modes each
      // held frame on the canvas adds one, even if the pointer stood still and made no mark.
      if (record) drawUndoStep->drawCoordinates.push_back(pixelUV);
    }
  }

  if (pressed && few) {
    if (variant_.inputLogLines) gb::Debug::Log("PAINTING");
    if (CastAt(PointerScreenPoint(), texel) != Cast::Canvas) return;
    // Drops the end of the previous stroke, so the join below can't draw a line from it to this
    // press.
    pixelUVOld = pixelUV;
  }

  // The half is an integer: a `brushSize` of 25 joins samples more than 12 texels apart, or more
  // than 25 in the other variant.
  const float joinAbove = variant_.joinAboveBrushSize ? static_cast<float>(brushSize)
                                                      : static_cast<float>(brushSize / 2);
  if (connectBrushStokes && Distance(pixelUVOld, pixelUV) > joinAbove && few) {
    // The line needs exactly one reported touch that isn't stationary. Otherwise the remembered
    // point moves up without a line.
    if (touches == 1 && gb::Input::GetTouch(0).phase != gb::TouchPhase::Stationary)
      StrokeLine(pixelUVOld, pixelUV);
    textureNeedsUpdate = true;
    pixelUVOld = pixelUV;
  }

  if (gb::Input::GetMouseButtonUp(0) && few && drawEnabled && drawUndoStep && undoEnabled)
    HandOverStep();
}

// The line tool's marks: an edge cap, a core cap and the segment of a held pointer.
void CanvasCore::EdgeCap(gb::Vector2 at) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  if (isPatternLine)
    BitmapBrushesTools::DrawPatternCircle(x, y, customBrushBytes, brushSize + lineEdgeSize, *this);
  else
    VectorBrushesTools::DrawCircle(x, y, *this);
}

void CanvasCore::CoreCap(gb::Vector2 at) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  if (isPatternLine)
    VectorBrushesTools::DrawPatternCircle(x, y, *this);
  else
    VectorBrushesTools::DrawCircle(x, y, *this);
}

// Draws the newest piece of a line and repairs the joint with the one before it. Edges go down
// first and cores over them, so the order of these calls decides what stays visible.
void CanvasCore::LineSegment(gb::Vector2 older, gb::Vector2 old, gb::Vector2 uv) {
  if (lineEdgeSize > 0) {
    const int edgeWidth = 2 * (brushSize + lineEdgeSize);
    EdgeCap(uv);
    BitmapBrushesTools::DrawLineBrush(old, uv, edgeWidth, isPatternLine, customBrushBytes, *this);
    BitmapBrushesTools::DrawLineBrush(older, old, edgeWidth, isPatternLine, customBrushBytes,
                                      *this);
    // The edge lines above have just covered the core of the previous segment, so it is painted
    // again, and so is the cap at its start.
    BitmapBrushesTools::DrawLineBrush(older, old, 2 * brushSize, isPatternLine, patternBrushBytes,
                                      *this);
    CoreCap(older);
  }
  BitmapBrushesTools::DrawLineBrush(old, uv, 2 * brushSize, isPatternLine, patternBrushBytes,
                                    *this);
  CoreCap(uv);
}

// Runs one frame of the line tool. A press places the caps and opens the step, a held pointer adds
// segments once it has moved far enough, and a release adds the final caps and closes the step.
void CanvasCore::MousePaint2() {
  const int touches = gb::Input::touchCount();
  const bool few = touches <= 1;
  const bool pressed = gb::Input::GetMouseButtonDown(0);
  gb::Vector2 texel;
  if (variant_.inputLogLines) gb::Debug::Log("MP2");
  if (pressed && drawUndoStep) HandOverStep();

  if (pressed && touches < 2) {
    if (variant_.inputLogLines) gb::Debug::Log("PAINTING");
    if (CastAt(PointerScreenPoint(), texel) != Cast::Canvas) return;
    pixelUV = texel;
    wentOutside = false;
    // The stroke is drawn wider by the edge; the release takes back exactly this.
    brushSize -= lineWidening_;
    // With a size of 10 and an edge of 3 the stroke runs at 13. If the release was missed, the
    // next press first takes off the old 3 and so reaches 13 again, not 16.
    lineWidening_ = lineEdgeSize;
    brushSize += lineWidening_;
    if (undoEnabled) OpenStep(LineStroke);
    gb::Debug::Log("LINE ON MOUSE DOWN");
    if (lineEdgeSize > 0) EdgeCap(pixelUV);
    CoreCap(pixelUV);
    pixelUV_older = pixelUVOld = pixelUV;
    textureNeedsUpdate = true;
  } else if (gb::Input::GetMouseButton(0) && !pressed && few) {
    if (CastAt(PointerScreenPoint(), texel) != Cast::Canvas) {
      wentOutside = true;
      return;
    }
    pixelUV = texel;
    if (wentOutside) {
      // The remembered points jump to the new texel: no line joins the two sides.
      pixelUV_older = pixelUVOld = pixelUV;
      wentOutside = false;
    }
    // Short moves are ignored and leave `pixelUVOld` in place, so slow movement adds up until it
    // reaches the widened brush size.
    if (Distance(pixelUVOld, pixelUV) < static_cast<float>(brushSize)) return;
    gb::Debug::Log("LINE ON MOUSE HOLD");
    LineSegment(pixelUV_older, pixelUVOld, pixelUV);
    // The older point must take the old value before that is overwritten; the next `LineSegment`
    // needs both to repair the joint.
    pixelUV_older = pixelUVOld;
    pixelUVOld = pixelUV;
    textureNeedsUpdate = true;
    if (undoEnabled) {
      if (!drawUndoStep) OpenStep(LineStroke);
      drawUndoStep->drawCoordinates.push_back(pixelUV);
    }
  } else if (gb::Input::GetMouseButtonUp(0) && few && drawEnabled) {
    if (variant_.inputLogLines) gb::Debug::Log("MP");
    if (CastAt(PointerScreenPoint(), texel) == Cast::Canvas) {
      pixelUV_older = pixelUVOld = pixelUV;
      pixelUV = texel;
      if (wentOutside) {
        pixelUV_older = pixelUVOld = pixelUV;
        wentOutside = false;
      } else {
        gb::Debug::Log("LINE ON MOUSE UP");
        if (lineEdgeSize > 0) {
          EdgeCap(pixelUV);
          BitmapBrushesTools::DrawLineBrush(pixelUV_older, pixelUVOld, 2 * brushSize, isPatternLine,
                                            patternBrushBytes, *this);
          CoreCap(pixelUV_older);
        }
        CoreCap(pixelUV);
        textureNeedsUpdate = true;
        if (undoEnabled && drawUndoStep) drawUndoStep->drawCoordinates.push_back(pixelUV);
      }
    } else {
      wentOutside = true;
    }
    // Placed after the hit test, so a release off the canvas also restores the size and closes the
    // step.
    brushSize -= lineWidening_;
    lineWidening_ = 0;
    if (undoEnabled && drawUndoStep) HandOverStep();
  }
}

// Handles each touch of the frame with its own remembered texels, while brush size, lock mask and
// undo step are shared by the fingers.
void CanvasCore::TouchPaint() {
  const int count = gb::Input::touchCount();
  gb::Vector2 texel;
  for (int k = 0; k < count; ++k) {
    touch = gb::Input::GetTouch(k);
    const int f = touch.fingerId;
    if (f < 0 || f >= kFingerSlots) continue;  // no slot for that finger
    const gb::Vector3 at(touch.position.x, touch.position.y, 0);
    const bool began = touch.phase == gb::TouchPhase::Began;
    if (began) {
      if (variant_.inputLogLines) gb::Debug::Log("PAINTING");
      if (CastAt(at, texel) != Cast::Canvas) {
        wentOutside = true;
        // Leaves the whole method, so touches later in the list aren't handled in this frame
        // either.
        return;
      }
      pixelUVs[f] = texel;
      pixelUVOlds[f] = pixelUV_olders[f] = pixelUVs[f];
      wentOutside = false;
      if (useLockArea)
        CreateAreaLockMask(static_cast<int>(pixelUVs[f].x), static_cast<int>(pixelUVs[f].y));
      // Only the first finger to land opens a step; others join it and add their texels to the
      // same list.
      if (undoEnabled && !drawUndoStep) {
        if (isLinePaint) {
          // The size is saved and widened once per stroke, before `OpenStep` reads the canvas's
          // properties. The flag tells the end of the stroke that there is a size to restore.
          brushSizeTmp = brushSize;
          brushSize += lineEdgeSize;
          touchLineWidened_ = true;
          OpenStep(LineStroke);
        } else {
          OpenStep(StepTypeByDrawMode());
        }
      }
      if (useLockArea) RecordLockAreaStart(pixelUVs[f]);
    }
    // A new touch runs through this branch too, so a tap without movement leaves a mark.
    if (began || touch.phase == gb::TouchPhase::Moved) {
      if (CastAt(at, texel) == Cast::Canvas) {
        pixelUVOlds[f] = pixelUVs[f];
        pixelUVs[f] = texel;
        if (isLinePaint) {
          LineSegment(pixelUV_olders[f], pixelUVOlds[f], pixelUVs[f]);
          textureNeedsUpdate = true;
        } else {
          StampByDrawMode(pixelUVs[f], true, false);
        }
        if (undoEnabled) {
          // The step may be gone because another finger was lifted; a finger still moving then
          // starts a new one.
          if (!drawUndoStep) OpenStep(isLinePaint ? LineStroke : StepTypeByDrawMode());
          drawUndoStep->drawCoordinates.push_back(pixelUVs[f]);
          // Several fingers write into one coordinate list, so a line step also notes the finger
          // behind each entry.
          if (isLinePaint) drawUndoStep->AddTouchCoordinate(f);
        }
        pixelUV_olders[f] = pixelUVOlds[f];
      }
    }
    if (began) {
      pixelUVOlds[f] = pixelUVs[f];
      pixelUV_olders[f] = pixelUVOlds[f];
    }
    // With a brush size of 10, a move of 11 texels comes here and one of 10 doesn't.
    if (Distance(pixelUVOlds[f], pixelUVs[f]) > static_cast<float>(brushSize)) {
      if (isLinePaint) {
        LineSegment(pixelUV_olders[f], pixelUVOlds[f], pixelUVs[f]);
        pixelUV_olders[f] = pixelUVOlds[f];
      } else {
        StampByDrawMode(pixelUVs[f], true, false);
      }
      pixelUVOlds[f] = pixelUVs[f];
      textureNeedsUpdate = true;
    }
    if (touch.phase == gb::TouchPhase::Ended && undoEnabled && drawUndoStep) HandOverStep();
  }
  // Covers touches that vanished without an Ended phase. The size is restored only once no finger
  // is left, since they share it.
  if (count == 0) {
    if (undoEnabled && drawUndoStep) HandOverStep();
    if (isLinePaint && touchLineWidened_) brushSize = brushSizeTmp;
    touchLineWidened_ = false;
  }
}

void CanvasCore::CreateAreaLockMask(int x, int y) {
  // Uses the same flag order as `PaintFill`, apart from smart fill: the combined case first, then
  // threshold, then mask layer.
  if (useThreshold && useMaskLayerOnly)
    FloodFillTools::LockAreaFillWithThresholdMaskOnly(x, y, *this);
  else if (useThreshold)
    FloodFillTools::LockMaskFillWithThreshold(x, y, *this);
  else if (useMaskLayerOnly)
    FloodFillTools::LockAreaFillMaskOnly(x, y, *this);
  else
    FloodFillTools::LockAreaFill(x, y, *this);
}

// Makes one mark where the source object points, without pointer input and without recording an
// undo step, and uploads it at once.
void CanvasCore::ImmediateDraw(gb::Transform* source) {
  if (!source) return;
  gb::Vector2 texel;
  Cast cast;
  if (variant_.immediateRayAlongZ) {
    cast = CastAlongZ(source->position(), texel);
    if (cast == Cast::NoHit) gb::Debug::Log("WENT OUTSIDE COLLIDER");
  } else {
    gb::Camera* camera = gb::Camera::main();
    cast = camera ? CastAt(camera->WorldToScreenPoint(source->position()), texel) : Cast::NoHit;
  }
  if (cast == Cast::NoHit) return;
  if (cast == Cast::OtherCollider) {
    gb::Debug::Log("HIT SOME OTHER COLLIDER");
    return;
  }
  const int x = static_cast<int>(texel.x), y = static_cast<int>(texel.y);
  switch (drawMode) {
    case DrawMode::Default:
      // Default mode is handled here rather than by `StampByDrawMode`, so the rectangular brush
      // paints a disc on this path.
      if (brushMode == BrushProperties::Pattern)
        VectorBrushesTools::DrawPatternCircle(x, y, *this);
      else if (brushMode == BrushProperties::Default)
        VectorBrushesTools::DrawCircle(x, y, *this);
      break;
    case DrawMode::CustomBrush:
    case DrawMode::FloodFill:
    case DrawMode::Pattern:
      StampByDrawMode(texel, true, true);
      break;
    default:
      if (!(drawMode == DrawMode::Stamp && variant_.stampMode))
        gb::Debug::LogWarning("DCV: Unknown drawing mode:" +
                              std::to_string(static_cast<int>(drawMode)));
      break;
  }
  textureNeedsUpdate = true;
  UpdateTexture();
}

// Tells whether the screen point hits the canvas on a texel held by the current lock mask. The
// cast also overwrites the shared `hit`.
bool CanvasCore::IsRaycastInsideMask(gb::Vector3 screenPosition) {
  gb::Vector2 texel;
  if (CastAt(screenPosition, texel) != Cast::Canvas) return false;
  // Byte offset of the texel: (2, 3) on a picture 100 wide gives (2 + 300) * 4 = 1208.
  const long long i = (static_cast<long long>(texel.x) +
                       static_cast<long long>(texWidth) * static_cast<long long>(texel.y)) *
                      4;
  // Bounded by the lock mask itself, which holds nothing unless it matches the picture.
  if (lockMaskPixels.size() != PictureBytes() || i < 0 ||
      i >= static_cast<long long>(lockMaskPixels.size()))
    return false;
  return lockMaskPixels[static_cast<std::size_t>(i)] == 1;
}

}  // namespace DaubCanvas

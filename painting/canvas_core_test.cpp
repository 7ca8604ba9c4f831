/*
 * Exercises the canvas core and the canvas component by calling them directly and reading their
 * public fields, the texture's texels and the log. Brush setters are tested by difference: the
 * settings are turned into a map of name to text before and after a call, and the names whose text
 * changed must equal the expected set. Pure conversions and pattern storage run on a BareCanvas.
 * Set-up, clearing, uploading and undo run on a DaubCanvas_wok attached to a scene object, with a
 * TestApp started first, whose log the tests search for the expected reports.
 */
#include "painting/canvas_core.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics3d/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "painting/daub_canvas_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/testing/bare_canvas.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using testing::BareCanvas;

// The cast widens w before the multiplication, so the texel count is computed in size_t and not in
// int.
std::shared_ptr<gb::Texture2D> Solid(int w, int h, Color32 c) {
  auto t = std::make_shared<gb::Texture2D>(w, h);
  t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w) * h, c));
  t->Apply();
  return t;
}

std::string Text(Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

// Every setting a brush setter could touch, as text.
std::map<std::string, std::string> Settings(const CanvasCore& c) {
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  // Takes integers, enums and addresses alike. It would cut a fraction off, so brushAlphaStrength
  // goes through std::to_string instead.
  auto n = [](auto v) { return std::to_string(static_cast<long long>(v)); };
  // Folds a byte array into one number so that a failure prints something short. Starting from the
  // size keeps runs of zeros of different lengths apart: an empty array gives 0, {0} gives 131,
  // and {1, 2} gives (2 * 131 + 1) * 131 + 2 = 34455. Unsigned overflow wraps, which is harmless
  // here.
  auto bytes = [](const std::vector<uint8_t>& v) {
    unsigned long long h = v.size();
    for (uint8_t x : v) h = h * 131 + x;
    return std::to_string(h);
  };
  // Textures are compared by address, so another texture with the same texels still counts as a
  // change, while the byte entries show whether the content was read again. A field without an
  // entry here can be written by a setter without the test noticing, so a new setting needs its
  // own entry.
  return {
      {"customBrush", n(reinterpret_cast<std::uintptr_t>(c.customBrush.get()))},
      {"customBrushBytes", bytes(c.customBrushBytes)},
      {"customBrushWidth", n(c.customBrushWidth)},
      {"customBrushHeight", n(c.customBrushHeight)},
      {"pattenTexture", n(reinterpret_cast<std::uintptr_t>(c.pattenTexture.get()))},
      {"patternBrushBytes", bytes(c.patternBrushBytes)},
      {"customPatternWidth", n(c.customPatternWidth)},
      {"customPatternHeight", n(c.customPatternHeight)},
      {"brushMode", n(c.brushMode)},
      {"drawMode", n(c.drawMode)},
      {"vectorBrushType", n(c.vectorBrushType)},
      {"brushSize", n(c.brushSize)},
      {"paintColor", Text(c.paintColor)},
      {"clearColor", Text(c.clearColor)},
      {"useAdditiveColors", b(c.useAdditiveColors)},
      {"canDrawOnBlack", b(c.canDrawOnBlack)},
      {"useLockArea", b(c.useLockArea)},
      {"useMaskLayerOnly", b(c.useMaskLayerOnly)},
      {"useThreshold", b(c.useThreshold)},
      {"useCustomBrushAlpha", b(c.useCustomBrushAlpha)},
      {"useMaskImage", b(c.useMaskImage)},
      {"isLinePaint", b(c.isLinePaint)},
      {"isPatternLine", b(c.isPatternLine)},
      {"lineEdgeSize", n(c.lineEdgeSize)},
      {"brushAlphaStrength", std::to_string(c.brushAlphaStrength)},
      {"connectBrushStokes", b(c.connectBrushStokes)},
      {"drawEnabled", b(c.drawEnabled)},
  };
}

// Looks up each name of the first map in the second. Both must hold the same names: at() throws if
// the second lacks one, and a name found only in the second is ignored. Two results of Settings
// meet this.
std::set<std::string> ChangedNames(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after) {
  std::set<std::string> out;
  for (const auto& [k, v] : before)
    if (after.at(k) != v) out.insert(k);
  return out;
}

// A canvas whose every setting differs from what the setters write.
void Scramble(BareCanvas& c) {
  c.customBrush = Solid(8, 8, {1, 2, 3, 4});
  // Assigning the texture alone leaves the byte copy as it was; this call loads the bytes of the
  // new image, so that a setter's later read shows up as a change.
  c.ReadCurrentCustomBrush();
  c.brushMode = BrushProperties::Simple;
  c.drawMode = DrawMode::Pattern;
  c.vectorBrushType = VectorBrush::Circle;
  // Neither the blue nor the green that the rows pass, so a written colour is always visible.
  c.paintColor = {9, 9, 9, 9};
  c.useAdditiveColors = false;
  c.canDrawOnBlack = true;
  // The flags from here on hold the opposite of what most rows write. A setter that writes the
  // value already present leaves no trace in the comparison, so changing a value here can change
  // the expected sets below.
  c.useLockArea = c.useMaskLayerOnly = c.useThreshold = false;
  c.useCustomBrushAlpha = true;
  c.useMaskImage = true;
  c.isLinePaint = true;
  c.isPatternLine = false;
  c.lineEdgeSize = 5;
}

// Each setter writes exactly the fields of its row, and nothing else.
TEST(CanvasCoreTest, EachBrushSetterWritesExactlyItsOwnFields) {
  gb::testing::TestApp app;
  app.Start();
  // The two images differ from each other and from the 8 x 8 scrambled brush in size, and neither
  // is square, so mixed-up images or swapped sides would show.
  auto brush = Solid(16, 12, {255, 255, 255, 255});
  auto pattern = Solid(4, 2, {255, 128, 0, 255});
  // One call under test. The set of names says which fields moved, and check looks at the values
  // they moved to, which the names alone cannot show.
  struct Row {
    const char* name;
    std::function<void(CanvasCore&)> set;
    std::set<std::string> changed;
    std::function<void(const CanvasCore&)> check;
  };
  const Row rows[] = {
      {"SetBitmapBrush",
       [&](CanvasCore& c) {
         // The single lock argument, the true after the colour, accounts for three names in the
         // set: useLockArea, useMaskLayerOnly and useThreshold. isLinePaint is there because
         // choosing a bitmap brush ends the line mode that Scramble switched on.
         EXPECT_TRUE(c.SetBitmapBrush(brush, BrushProperties::Pattern, true, false,
                                      gb::Color::blue(), true, false, pattern));
       },
       {"customBrush", "customBrushBytes", "customBrushWidth", "customBrushHeight", "brushMode",
        "useAdditiveColors", "canDrawOnBlack", "paintColor", "useLockArea", "useMaskLayerOnly",
        "useThreshold", "useCustomBrushAlpha", "pattenTexture", "patternBrushBytes",
        "customPatternWidth", "customPatternHeight", "isLinePaint"},
       [](const CanvasCore& c) {
         EXPECT_EQ(c.customBrushWidth, 16);
         EXPECT_EQ(c.customBrushHeight, 12);
         EXPECT_EQ(c.paintColor, Color32(0, 0, 255, 255));
       }},
      {"SetVectorBrush",
       [&](CanvasCore& c) {
         // The first number is the height and also becomes brushSize; the second is the width.
         // Without a pattern the colour is taken, and the pattern fields stay untouched.
         EXPECT_TRUE(c.SetVectorBrush(VectorBrush::Rectangular, 10, 30, gb::Color::green(), nullptr,
                                      true, false, true, false));
       },
       {"vectorBrushType", "drawMode", "paintColor", "brushMode", "brushSize", "customBrushWidth",
        "customBrushHeight", "isLinePaint", "useAdditiveColors", "canDrawOnBlack",
        "useCustomBrushAlpha", "useLockArea"},
       [](const CanvasCore& c) {
         // 30 wide and 10 tall.
         EXPECT_EQ(c.brushSize, 10);
         EXPECT_EQ(c.customBrushWidth, 30);
         EXPECT_EQ(c.customBrushHeight, 10);
         EXPECT_EQ(c.drawMode, DrawMode::Default);
         EXPECT_EQ(c.brushMode, BrushProperties::Default);
       }},
      {"SetVectorBrush with a pattern",
       [&](CanvasCore& c) {
         // Green is passed here too, but paintColor is missing from the set: with a pattern the
         // setter leaves the colour alone and fills the pattern fields instead.
         c.SetVectorBrush(VectorBrush::Rectangular, 10, 30, gb::Color::green(), pattern, true,
                          false, true, false);
       },
       {"vectorBrushType", "drawMode", "pattenTexture", "patternBrushBytes", "customPatternWidth",
        "customPatternHeight", "brushMode", "brushSize", "customBrushWidth", "customBrushHeight",
        "isLinePaint", "useAdditiveColors", "canDrawOnBlack", "useCustomBrushAlpha", "useLockArea"},
       [](const CanvasCore& c) { EXPECT_EQ(c.brushMode, BrushProperties::Pattern); }},
      {"SetFloodFIllBrush",
       [&](CanvasCore& c) { EXPECT_TRUE(c.SetFloodFIllBrush(gb::Color::blue(), true)); },
       {"isLinePaint", "drawMode", "paintColor", "useLockArea"},
       [](const CanvasCore& c) { EXPECT_EQ(c.drawMode, DrawMode::FloodFill); }},
      {"SetLineBrush with a core pattern",
       [&](CanvasCore& c) { c.SetLineBrush(12, 0, gb::Color::blue(), pattern, nullptr); },
       {"brushSize", "paintColor", "lineEdgeSize", "useMaskImage", "isPatternLine", "pattenTexture",
        "patternBrushBytes", "customPatternWidth", "customPatternHeight", "customBrushWidth",
        "customBrushHeight"},
       [](const CanvasCore& c) {
         // Scramble already set this to true, so it cannot appear among the changed names and has
         // to be checked by value.
         EXPECT_TRUE(c.isLinePaint);
         EXPECT_EQ(c.customBrushWidth, 12);
       }},
      {"SetLineBrush with an edge pattern",
       [&](CanvasCore& c) { c.SetLineBrush(12, 3, gb::Color::blue(), nullptr, brush); },
       {"brushSize", "paintColor", "lineEdgeSize", "useMaskImage", "customBrush",
        "customBrushBytes", "customBrushWidth", "customBrushHeight"},
       [](const CanvasCore& c) { EXPECT_EQ(c.customBrushHeight, 12); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh canvas for each row keeps the writes of one setter out of the next comparison.
    BareCanvas c(8, 8);
    Scramble(c);
    // Has to come after Scramble and before the setter, otherwise the scrambling itself would be
    // counted as a change.
    auto before = Settings(c);
    row.set(c);
    // Equality works both ways: a field written without being listed fails, and so does a listed
    // field that kept its value.
    EXPECT_EQ(ChangedNames(before, Settings(c)), row.changed);
    row.check(c);
  }
}

TEST(CanvasCoreTest, TheLockFlagsOfABitmapBrushGoTogether) {
  BareCanvas c(4, 4);
  // The same canvas is used for both passes, so the second one shows that the flags are also
  // cleared and not just set.
  for (bool locks : {true, false}) {
    c.SetBitmapBrush(nullptr, BrushProperties::Default, false, true, gb::Color::red(), locks, false,
                     nullptr);
    EXPECT_EQ(c.useLockArea, locks);
    EXPECT_EQ(c.useMaskLayerOnly, locks);
    EXPECT_EQ(c.useThreshold, locks);
  }
}

// An edge without its pattern is reported; the brush image stays, its size becomes the line's.
TEST(CanvasCoreTest, ALineEdgeWithoutAPatternIsReported) {
  gb::testing::TestApp app;
  app.Start();
  BareCanvas c(4, 4);
  auto brush = Solid(5, 5, {1, 1, 1, 1});
  c.customBrush = brush;
  c.ReadCurrentCustomBrush();
  // A copy taken before the call, so the later comparison is against the old content.
  std::vector<uint8_t> bytes = c.customBrushBytes;
  // Line size 7 with an edge of 3 but no edge pattern. Afterwards the bytes still belong to the 5
  // x 5 image while width and height say 7, so the byte count cannot be worked out from those two
  // fields.
  c.SetLineBrush(7, 3, gb::Color::red(), nullptr, nullptr);
  EXPECT_TRUE(app.Logged("Line edge set, but no pattern for line edge assigned!"));
  EXPECT_EQ(c.customBrush, brush);
  EXPECT_EQ(c.customBrushBytes, bytes);
  EXPECT_EQ(c.customBrushWidth, 7);
  EXPECT_EQ(c.customBrushHeight, 7);
}

TEST(CanvasCoreTest, ColoursBecomeBytesClampedAndTruncated) {
  struct Case {
    float v;
    uint8_t byte;
  };
  // The value is clamped to 0..1, multiplied by 255 and cut off, not rounded: 0.5 gives 127.5 and
  // so 127, 0.999 gives 254.7 and so 254, while -1 and 2 end at 0 and 255.
  for (Case k : {Case{0.5f, 127}, Case{1, 255}, Case{-1, 0}, Case{2, 255}, Case{0.999f, 254},
                 Case{128 / 255.0f, 128}}) {
    EXPECT_EQ(ColorToBytes({k.v, 0, 0, 1}).r, k.byte) << k.v;
  }
  // Because the conversion truncates, a product landing just below b would come back as b - 1, so
  // all 256 values are tried. The counter is an int, since a uint8_t would wrap to 0 and never
  // reach 256.
  for (int b = 0; b < 256; ++b) {
    Color32 c(static_cast<uint8_t>(b), 0, 0, 255);
    ASSERT_EQ(ColorToBytes(BytesToColor(c)), c);
  }
}

TEST(CanvasCoreTest, CompareThresholdAcceptsDifferencesUpToTheThreshold) {
  BareCanvas c(1, 1);
  // 10 - 200 is negative and would pass a plain signed comparison; it is refused because the size
  // of the difference counts, here 190.
  EXPECT_FALSE(c.CompareThreshold(10, 200));
  // A difference of exactly 128 still passes and 129 on the next line does not, which pins the
  // default threshold at 128, limit included.
  EXPECT_TRUE(c.CompareThreshold(200, 72));
  EXPECT_FALSE(c.CompareThreshold(200, 71));
  // With a threshold of 0 only equal values match.
  c.paintThreshold = 0;
  for (int b : {0, 77, 255}) EXPECT_TRUE(c.CompareThreshold(b, b));
  EXPECT_FALSE(c.CompareThreshold(1, 0));
}

// The pattern is stored column by column: a 4 x 2 image as x = 0: y = 0, 1; x = 1: y = 0, 1; ...
TEST(CanvasCoreTest, APatternIsStoredColumnByColumn) {
  BareCanvas c(1, 1);
  std::vector<Color32> colors;
  // The red byte carries the colour's number in row order, so each stored texel tells where it
  // came from.
  for (int k = 0; k < 8; ++k) colors.push_back({static_cast<uint8_t>(k), 0, 0, 255});
  c.UsePattern(4, 2, colors);
  ASSERT_EQ(c.patternBrushBytes.size(), 32u);
  // Entry i is the texel x = i / 2, y = i % 2, as the image is 2 high. For i = 3 that is x = 1, y
  // = 1, so colour 1 + 1 * 4 = 5.
  const int order[] = {0, 4, 1, 5, 2, 6, 3, 7};  // colour number x + y * 4
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.patternBrushBytes[i * 4], order[i]) << i;
  EXPECT_EQ(c.customPatternWidth, 4);
  EXPECT_EQ(c.customPatternHeight, 2);
  // Nothing is read without a texture.
  c.ReadCurrentCustomPattern(nullptr);
  EXPECT_EQ(c.patternBrushBytes.size(), 32u);
}

// A scene object with a mesh, a renderer of `shader`, a collider and the canvas.
DaubCanvas_wok* CanvasObject(const char* shader, bool filter = true, bool collider = true) {
  gb::SceneObject* o = gb::SceneObject::Create("Canvas");
  if (filter) {
    auto mesh = std::make_shared<gb::Mesh>();
    // A unit square in the z = 0 plane; the two triangles share the diagonal from corner 0 to
    // corner 2.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    o->AddComponent<gb::MeshFilter>()->sharedMesh = mesh;
  }
  o->AddComponent<gb::MeshRenderer>()->SetSharedMaterial(std::make_shared<gb::Material>(shader));
  if (collider) o->AddComponent<gb::MeshCollider>();
  // The canvas is added last, so the mesh, renderer and collider are already on the object when it
  // is attached. Passing false for filter or collider leaves that part out for the set-up tests.
  return o->AddComponent<DaubCanvas_wok>();
}

// Texels with alpha 0 become (0, 0, 0, 0); any other alpha becomes 255 with its colour kept.
TEST(CanvasCoreTest, APictureIsTakenWithTheAlphaRule) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* c = CanvasObject("CanvasWithMask");
  auto picture = std::make_shared<gb::Texture2D>(3, 1);
  // One texel for each case of the rule: alpha 0, the smallest alpha above it, and full alpha.
  picture->SetPixels32({{10, 20, 30, 0}, {10, 20, 30, 1}, {40, 50, 60, 255}});
  ASSERT_TRUE(c->SetDrawingTexture(picture));
  EXPECT_EQ(testing::TexelOf(c->pixels, 3, 0, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(testing::TexelOf(c->pixels, 3, 1, 0), Color32(10, 20, 30, 255));
  EXPECT_EQ(testing::TexelOf(c->pixels, 3, 2, 0), Color32(40, 50, 60, 255));
  // Uploaded and shown by the material.
  EXPECT_EQ(c->tex->sampledTexels()[1], Color32(10, 20, 30, 255));
  auto* renderer = c->GetComponent<gb::MeshRenderer>();
  // The material holds the very texture the canvas writes to, not a copy, so later uploads to it
  // are seen without assigning it again.
  EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), c->tex);
  // The mask image the same way.
  c->SetDrawingMask(picture);
  EXPECT_EQ(testing::TexelOf(c->maskPixels, 3, 0, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(testing::TexelOf(c->maskPixels, 3, 1, 0), Color32(10, 20, 30, 255));
}

TEST(CanvasCoreTest, SetUpReportsWhatIsMissingAndGoesOn) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* bare = CanvasObject("CanvasWithMask", false, false);
  bare->InitializeEverything();
  EXPECT_TRUE(app.Logged("MeshCollider is missing, won't be able to raycast to canvas object"));
  EXPECT_TRUE(app.Logged("Mesh or MeshFilter is missing, won't be able to see the canvas object"));
  // The missing parts are only reported; the drawing texture is created all the same.
  ASSERT_TRUE(bare->tex);

  DaubCanvas_wok* noMask = CanvasObject("CanvasWithMask");
  noMask->useMaskImage = true;
  noMask->InitializeEverything();
  EXPECT_TRUE(app.Logged("maskImage is not assigned. Setting 'useMaskImage' to false"));
  EXPECT_FALSE(noMask->useMaskImage);

  DaubCanvas_wok* alpha = CanvasObject("CanvasWithAlpha");
  // Both flags and a mask are set, so that each of the two warnings has its cause and the dropping
  // of the mask can be seen.
  alpha->useMaskImage = alpha->useMaskLayerOnly = true;
  alpha->maskTex = Solid(4, 4, {0, 0, 0, 0});
  alpha->InitializeEverything();
  const std::string warning =
      "CanvasWithAlpha and CanvasDefault materials do not support using MaskImage (layer). ";
  EXPECT_TRUE(app.Logged(warning + "Disabling 'useMaskImage'"));
  EXPECT_TRUE(app.Logged(warning + "Disabling 'useMaskLayerOnly'"));
  EXPECT_FALSE(alpha->useMaskImage);
  EXPECT_FALSE(alpha->useMaskLayerOnly);
  EXPECT_FALSE(alpha->maskTex);

  DaubCanvas_wok* other = CanvasObject("CanvasWithMask");
  other->targetTexture = "_Foo";
  other->InitializeEverything();
  EXPECT_TRUE(app.Logged("Fatal error: Current shader doesn't have a property: '_Foo'"));
}

// With a mask image the picture takes its size and the material shows it; the lock mask and the
// base copy are made for the picture, and the mask is read with the alpha rule.
TEST(CanvasCoreTest, SetUpWithAMaskImageAndAPictureInTheMaterial) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* c = CanvasObject("CanvasWithMask");
  c->useMaskImage = true;
  c->useLockArea = true;
  c->undoEnabled = true;
  // Alpha 3 is neither 0 nor 255, so the 255 found in maskPixels below shows that the alpha rule
  // was applied.
  c->maskTex = Solid(6, 4, {9, 9, 9, 3});
  c->InitializeEverything();
  EXPECT_EQ(c->texWidth, 6);
  EXPECT_EQ(c->texHeight, 4);
  auto material = c->GetComponent<gb::MeshRenderer>()->sharedMaterial();
  EXPECT_EQ(material->GetTexture("_MaskTex"), c->maskTex);
  EXPECT_EQ(testing::TexelOf(c->maskPixels, 6, 2, 2), Color32(9, 9, 9, 255));
  // Four bytes for each of the 6 * 4 texels, 96 in all, and zero until a lock area is filled in.
  EXPECT_EQ(c->lockMaskPixels, std::vector<uint8_t>(6 * 4 * 4, 0));
  EXPECT_EQ(c->undoPixels, c->pixels);
  EXPECT_EQ(c->tex->wrapMode, gb::TextureWrapMode::Clamp);
  EXPECT_EQ(testing::TexelOf(c->pixels, 6, 1, 1), Color32(255, 255, 255, 255));  // clearColor

  // A picture already in the slot: clearing brings it back instead of the clear colour.
  DaubCanvas_wok* shown = CanvasObject("CanvasWithMask");
  auto picture = Solid(5, 5, {30, 60, 90, 120});
  shown->GetComponent<gb::MeshRenderer>()->material()->SetMainTexture(picture);
  shown->InitializeEverything();
  EXPECT_TRUE(shown->usingClearingImage);
  EXPECT_EQ(shown->texWidth, 5);
  // Alpha 120 is kept: a picture found in the material is taken as it is, unlike one given to
  // SetDrawingTexture, where it would become 255.
  EXPECT_EQ(testing::TexelOf(shown->pixels, 5, 2, 2), Color32(30, 60, 90, 120));
  // Wiping the pixels first makes sure that the picture seen afterwards was put back by
  // ClearImage.
  shown->pixels.assign(shown->pixels.size(), 0);
  shown->ClearImage();
  EXPECT_EQ(testing::TexelOf(shown->pixels, 5, 4, 4), Color32(30, 60, 90, 120));
  // Index 24 is the last texel of the 5 x 5 picture, 4 + 4 * 5.
  EXPECT_EQ(shown->tex->sampledTexels()[24], Color32(30, 60, 90, 120));
}

// The clearing picture of an earlier picture of another size is not copied over this one.
TEST(CanvasCoreTest, ClearingAfterAPictureOfAnotherSizeUsesTheClearColour) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* c = CanvasObject("CanvasWithMask");
  c->GetComponent<gb::MeshRenderer>()->material()->SetMainTexture(Solid(5, 5, {1, 2, 3, 4}));
  c->InitializeEverything();
  // The stored clearing picture has 5 * 5 * 4 = 100 bytes and the new one 8 * 3 * 4 = 96, so
  // copying the old one over would run past the end.
  c->SetDrawingTexture(Solid(8, 3, {200, 0, 0, 255}));
  c->clearColor = {7, 8, 9, 10};
  c->ClearImage();
  EXPECT_EQ(c->pixels, testing::Picture(8, 3, {7, 8, 9, 10}));
  EXPECT_EQ(c->tex->sampledTexels()[23], Color32(7, 8, 9, 10));
}

// The hook takes no arguments, so its count has to live outside the test; the test resets it
// before use.
int uploadsSeen = 0;
void CountUpload() {
  ++uploadsSeen;
}

// One raw upload only when the picture changed, then the installed hook.
TEST(CanvasCoreTest, UpdateTextureUploadsOnlyAChangedPicture) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* c = CanvasObject("CanvasWithMask");
  c->SetDrawingTexture(Solid(4, 4, {255, 255, 255, 255}));
  uploadsSeen = 0;
  // Installed after the picture was set, so the upload made for that picture is not counted.
  DaubCanvas_wok::SetAfterUploadHook(&CountUpload);
  uint64_t count = c->tex->updateCount();
  c->UpdateTexture();
  EXPECT_EQ(c->tex->updateCount(), count);
  EXPECT_EQ(uploadsSeen, 0);
  c->pixels[0] = 0;
  // Writing to pixels does not mark the picture as changed; without this flag UpdateTexture would
  // skip the upload, as it did above.
  c->textureNeedsUpdate = true;
  c->UpdateTexture();
  EXPECT_EQ(c->tex->updateCount(), count + 1);
  EXPECT_EQ(uploadsSeen, 1);
  EXPECT_FALSE(c->textureNeedsUpdate);
  EXPECT_EQ(c->tex->sampledTexels()[0].r, 0);
  // Clearing uploads at once and leaves the flag and the hook alone.
  c->ClearImage();
  EXPECT_EQ(c->tex->updateCount(), count + 2);
  EXPECT_EQ(uploadsSeen, 1);
  // The hook is set through the class and not through one canvas, so it would otherwise stay
  // installed for later tests.
  DaubCanvas_wok::SetAfterUploadHook(nullptr);
}

// Strokes of an earlier picture are not kept for the next one.
TEST(CanvasCoreTest, ANewPictureEmptiesTheUndoHistory) {
  gb::testing::TestApp app;
  app.Start();
  DaubCanvas_wok* c = CanvasObject("CanvasWithMask");
  auto* undo = c->gameObject()->AddComponent<PaintUndoManager_wok>();
  ASSERT_TRUE(c->undoEnabled);
  c->SetDrawingTexture(Solid(4, 4, {255, 255, 255, 255}));
  undo->AddStep(std::make_shared<UStep>());
  undo->AddStep(std::make_shared<UStep>());
  // Undoing one of two steps leaves one step in each list, so the test can see both being emptied.
  undo->UndoLastStep();
  ASSERT_EQ(undo->stepCount(), 1);
  ASSERT_EQ(undo->redoStepCount(), 1);
  c->SetDrawingTexture(Solid(6, 6, {255, 255, 255, 255}));
  EXPECT_EQ(undo->stepCount(), 0);
  EXPECT_EQ(undo->redoStepCount(), 0);
  // Setting the canvas up again must empty the history as well, so a new step is added for it to
  // remove.
  undo->AddStep(std::make_shared<UStep>());
  c->InitializeEverything();
  EXPECT_EQ(undo->stepCount(), 0);
}

}  // namespace
}  // namespace DaubCanvas

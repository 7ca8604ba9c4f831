/*
 * Checks sprite drawing from end to end by rendering a small scene and comparing single pixels
 * with exact colours. The fixture starts an app whose one scene holds a camera with a blue
 * background and its own render texture; AddSprite puts solid squares into it, and Render draws a
 * fresh frame before it reads a pixel. The table tests share that scene between their cases, so
 * they destroy their sprites and set the camera fields they depend on each time round.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/render_texture.h"
#include "engine/render/sorting_layer.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A 100 x 100 target seen by an orthographic camera one unit high: one pixel per texel of a
// sprite at 100 pixels per unit, world (0, 0) at pixel (50, 50).
struct SpriteRenderTest : ::testing::Test {
  // Declared before app, which is given its address: members are destroyed in reverse order, so
  // the registry outlives the app.
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;
  Camera* camera = nullptr;

  void SetUp() override {
    scenes.Register("Sprites", 0, [] {
      auto* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 0, -10});
      auto* c = cam->AddComponent<Camera>();
      // Half the visible height, so 1 world unit spans the 100 pixels of the target.
      c->orthographicSize = 0.5f;
      c->backgroundColor = Color::blue();
      c->targetTexture = std::make_shared<RenderTexture>(100, 100);
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
    // Looked up once after Start; the pointer is not renewed when a test restarts the app.
    camera = Camera::main();
    ASSERT_NE(camera, nullptr);
  }

  // A solid w x h texel sprite centred on pos.
  SpriteRenderer* AddSprite(const std::string& name, Color32 color, int w, int h, Vector3 pos,
                            SceneObject* parent = nullptr) {
    auto* o = SceneObject::Create(name, parent);
    o->transform().SetPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto tex = PlaceholderArt::Solid(w, h, color);
    // Point sampling gives the exact texel colour, without blending between neighbours that would
    // upset the comparisons.
    tex->filterMode = FilterMode::Point;
    r->sprite = PlaceholderArt::SpriteOf(tex);
    return r;
  }

  // Draws the whole view again on each call, so changes made since the last one show. Row 0 is at
  // the bottom.
  Color32 Render(int x, int y) {
    camera->Render();
    return camera->targetTexture->GetPixel32(x, y);
  }
};

// One pair of overlapping sprites with their sort settings; top is the letter of the sprite
// expected to show where they overlap.
struct SortCase {
  const char* what;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool bFirstInHierarchy;
  char top;
};

// The keys are compared in the order of the test's name, and a later key counts only when the
// earlier ones tie. With the camera at z = -10, z values of -1 and 2 are 9 and 12 units away, so A
// at -1 lies on top. "UI" is position 1 and "Default" 0, so A wins there despite order -5 against
// 5.
TEST_F(SpriteRenderTest, OverlappingSpritesDrawByLayerThenOrderThenDistanceThenHierarchy) {
  const SortCase cases[] = {
      {"all tie: later in the hierarchy on top", "Default", 0, 0, "Default", 0, 0, false, 'B'},
      {"all tie, B moved first", "Default", 0, 0, "Default", 0, 0, true, 'A'},
      {"higher order on top", "Default", 1, 0, "Default", 0, 0, false, 'A'},
      {"order beats hierarchy", "Default", 0, 0, "Default", -1, 0, false, 'A'},
      {"later layer beats order", "UI", -5, 0, "Default", 5, 0, false, 'A'},
      {"nearer on top when layer and order tie", "Default", 0, -1, "Default", 0, 2, false, 'A'},
      {"order beats distance", "Default", 0, -3, "Default", 1, 3, false, 'B'},
      {"unknown layer counts as Default", "Nowhere", 0, 0, "Default", 0, 0, false, 'B'},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* a = AddSprite("A", kRed, 40, 40, {0, 0, c.zA});
    SpriteRenderer* b = AddSprite("B", kGreen, 40, 40, {0.1f, 0, c.zB});
    a->sortingLayerName = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayerName = c.layerB;
    b->sortingOrder = c.orderB;
    // Puts B before A among the siblings, so in a full tie A is drawn later and ends up on top.
    if (c.bFirstInHierarchy) b->gameObject()->transform().SetAsFirstSibling();
    // A covers x 30..70, B 40..80.
    EXPECT_EQ(Render(55, 50), c.top == 'A' ? kRed : kGreen);
    // The outer probes hit one sprite each and show that both were drawn, whichever wins the
    // overlap at 40..70.
    EXPECT_EQ(Render(35, 50), kRed);
    EXPECT_EQ(Render(75, 50), kGreen);
    // A sprite left behind would take part in the sorting of the next case.
    DestroyImmediate(a->gameObject());
    DestroyImmediate(b->gameObject());
  }
}

// The parent covers 30..70 and the child 40..60, so x = 50 tests the overlap and x = 32 the parent
// alone. In a tie the child counts as later in the hierarchy.
TEST_F(SpriteRenderTest, AChildDrawsOverItsParentWhenTheyTie) {
  SpriteRenderer* parent = AddSprite("Parent", kRed, 40, 40, {0, 0, 0});
  AddSprite("Child", kGreen, 20, 20, {0, 0, 0}, parent->gameObject());
  EXPECT_EQ(Render(50, 50), kGreen);
  EXPECT_EQ(Render(32, 50), kRed);
}

TEST_F(SpriteRenderTest, TheSortingLayerTableCanBeReplaced) {
  SortingLayer::SetLayers({"Background", "Default", "Front"});
  SpriteRenderer* a = AddSprite("A", kRed, 40, 40, {0, 0, 0});
  SpriteRenderer* b = AddSprite("B", kGreen, 40, 40, {0, 0, 0});
  a->sortingLayerName = "Front";
  b->sortingLayerName = "Background";
  // The high order must not help B: "Background" is position 0 and "Front" position 2, and the
  // layer is compared first.
  b->sortingOrder = 100;
  EXPECT_EQ(Render(50, 50), kRed);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
  // "Default" sits at position 1 in this table, so the result shows that an unknown name follows
  // that entry and does not simply map to 0.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), 1);
  // A fresh app run starts from the default table again.
  app->Restart();
  EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "UI"}));
}

struct BlendCase {
  Color32 texel;
  Color tint;
  Color background;
  Color32 expected;
};

// The fourth case in numbers: tint alpha 0.5 becomes 128 and 200 * 128 / 255 rounds to 100, so
// green is 255 * 100 / 255 = 100 and the red background keeps 255 * 155 / 255 = 155. A texel or a
// tint with alpha 0 leaves the background as it was.
TEST_F(SpriteRenderTest, TintMultipliesTheTexelAndAlphaBlendsOverTheBackground) {
  // Tint channels become bytes (0.5 -> 128); src = texel * tint / 255 rounded;
  // rgb = (src * a + dst * (255 - a)) / 255, alpha = a + dst alpha * (255 - a) / 255.
  const BlendCase cases[] = {
      {{255, 255, 255, 255}, Color::white(), Color::blue(), {255, 255, 255, 255}},
      {{255, 255, 255, 255}, {1, 0, 0, 0.5f}, Color::blue(), {128, 0, 127, 255}},
      {{200, 100, 50, 255}, {0.5f, 0.5f, 0.5f, 1}, Color::blue(), {100, 50, 25, 255}},
      {{0, 255, 0, 200}, {1, 1, 1, 0.5f}, Color::red(), {155, 100, 0, 255}},
      {{0, 255, 0, 200}, {1, 1, 1, 0.5f}, Color(Color32{10, 20, 30, 40}), {6, 112, 18, 124}},
      {{255, 0, 0, 128}, Color::white(), Color::clear(), {128, 0, 0, 128}},
      {{90, 90, 90, 0}, Color::white(), Color::green(), {0, 255, 0, 255}},
      {{90, 90, 90, 255}, Color::clear(), Color::green(), {0, 255, 0, 255}},
  };
  // The cases have no names, so the index tells which one failed.
  int index = 0;
  for (const BlendCase& c : cases) {
    SCOPED_TRACE("case " + std::to_string(index++));
    camera->backgroundColor = c.background;
    SpriteRenderer* s = AddSprite("S", c.texel, 20, 20, {0, 0, 0});
    s->color = c.tint;
    EXPECT_EQ(Render(50, 50), c.expected);
    // Pixel (5, 5) lies outside the sprite's 40..60 square and must keep the plain background, its
    // alpha included.
    EXPECT_EQ(Render(5, 5), static_cast<Color32>(c.background));
    DestroyImmediate(s->gameObject());
  }
}

// drawn is the expected outcome: the sprite's red at the centre if true, the blue background if
// false.
struct CullCase {
  const char* what;
  int layer;
  int mask;
  bool objectActive;
  bool rendererEnabled;
  bool drawn;
};

// A layer is visible when its bit is set in the mask: layer 8 needs 1 << 8, and -1 has all bits
// set. The last two cases leave the mask open, so only the inactive object or the disabled
// renderer can hide the sprite.
TEST_F(SpriteRenderTest, OnlyEnabledRenderersOnActiveObjectsInTheCullingMaskAreDrawn) {
  const CullCase cases[] = {
      {"everything", 8, -1, true, true, true},
      {"layer masked out", 8, ~(1 << 8), true, true, false},
      {"only its layer", 8, 1 << 8, true, true, true},
      {"only another layer", 0, 1 << 8, true, true, false},
      {"nothing", 0, 0, true, true, false},
      {"inactive object", 0, -1, false, true, false},
      {"disabled renderer", 0, -1, true, false, false},
  };
  for (const CullCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* s = AddSprite("S", kRed, 20, 20, {0, 0, 0});
    s->gameObject()->SetLayer(c.layer);
    s->gameObject()->SetActive(c.objectActive);
    s->SetEnabled(c.rendererEnabled);
    // Set for each case because the camera, unlike the sprite, lives on through the loop.
    camera->cullingMask = c.mask;
    EXPECT_EQ(Render(50, 50), c.drawn ? kRed : kBlue);
    DestroyImmediate(s->gameObject());
  }
}

// With the camera at z = -10 the three positions are 0.1 behind it, 1005 in front and 995 in
// front, so the far plane has to fall between the last two. SpriteRenderer::Draw checks depth
// itself only for a perspective view, while this camera is orthographic.
TEST_F(SpriteRenderTest, SpritesBehindTheCameraOrBeyondTheFarPlaneAreNotDrawn) {
  SpriteRenderer* s = AddSprite("S", kRed, 20, 20, {0, 0, -10.1f});
  EXPECT_EQ(Render(50, 50), kBlue);
  s->transform().SetPosition({0, 0, 995});
  EXPECT_EQ(Render(50, 50), kBlue);
  s->transform().SetPosition({0, 0, 985});
  EXPECT_EQ(Render(50, 50), kRed);
}

TEST_F(SpriteRenderTest, PositionRotationScalePivotAndFlipsPlaceThePixels) {
  // 40 x 20 texels: left half red, right half green.
  auto tex = std::make_shared<Texture2D>(40, 20);
  tex->filterMode = FilterMode::Point;
  tex->wrapMode = TextureWrapMode::Clamp;
  std::vector<Color32> px(40 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) px[y * 40 + x] = x < 20 ? kRed : kGreen;
  tex->SetPixels32(px);
  tex->Apply();
  auto* o = SceneObject::Create("S");
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(tex, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100);

  // Upright: x 30..70, y 40..60.
  EXPECT_EQ(Render(31, 50), kRed);
  EXPECT_EQ(Render(69, 50), kGreen);
  EXPECT_EQ(Render(50, 61), kBlue);
  EXPECT_EQ(Render(29, 50), kBlue);

  // With the pivot in the centre a flip leaves the covered area alone and only exchanges the
  // colours.
  r->flipX = true;
  EXPECT_EQ(Render(31, 50), kGreen);
  EXPECT_EQ(Render(69, 50), kRed);
  r->flipX = false;

  // A quarter turn counter-clockwise: x 40..60, y 30..70, the red half at the bottom.
  o->transform().SetEulerAngles({0, 0, 90});
  EXPECT_EQ(Render(50, 31), kRed);
  EXPECT_EQ(Render(50, 69), kGreen);
  EXPECT_EQ(Render(35, 50), kBlue);

  // Scale 2 x 0.5 upright: x 10..90, y 45..55.
  o->transform().SetEulerAngles({0, 0, 0});
  o->transform().localScale = {2, 0.5f, 1};
  EXPECT_EQ(Render(11, 50), kRed);
  EXPECT_EQ(Render(89, 50), kGreen);
  EXPECT_EQ(Render(50, 56), kBlue);
  // At double width, pixel 50 has its centre at (50.5 - 10) / 2 = 20.25 texels, in the first green
  // column.
  EXPECT_EQ(Render(50, 54), kGreen);

  // Pivot at the bottom-left corner, moved to world (-0.5, -0.5): pixels 0..40 x 0..20.
  o->transform().localScale = {1, 1, 1};
  r->sprite = Sprite::Create(tex, Rect(0, 0, 40, 20), {0, 0}, 100);
  o->transform().SetPosition({-0.5f, -0.5f, 0});
  // The right and top edges are exclusive: columns 0..39 and rows 0..19 are filled, while 40 and
  // 20 stay blue.
  EXPECT_EQ(Render(0, 0), kRed);
  EXPECT_EQ(Render(39, 19), kGreen);
  EXPECT_EQ(Render(40, 19), kBlue);
  EXPECT_EQ(Render(39, 20), kBlue);
  // World bounds follow.
  Bounds b = r->bounds();
  // 40 x 20 texels at 100 per unit measure 0.4 x 0.2, so the box runs from -0.5 to -0.1 in x and
  // up to -0.3 in y.
  EXPECT_FLOAT_EQ(b.min().x, -0.5f);
  EXPECT_FLOAT_EQ(b.max().x, -0.1f);
  EXPECT_FLOAT_EQ(b.max().y, -0.3f);
}

// The rectangle starts at texel 2 of 4, so its u runs from 0.5 to 1. Pixel 41 lies in the column
// next to the red half and would turn red if sampling strayed to the left of the rectangle.
TEST_F(SpriteRenderTest, ASpriteOfASheetShowsOnlyItsRectangle) {
  auto tex = std::make_shared<Texture2D>(4, 2);
  tex->filterMode = FilterMode::Point;
  tex->SetPixels32({kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
  tex->Apply();
  auto* o = SceneObject::Create("S");
  auto* r = o->AddComponent<SpriteRenderer>();
  // The right half (2 x 2 texels) at 10 texels per unit: 10 pixels a texel, x and y 40..60.
  r->sprite = Sprite::Create(tex, Rect(2, 0, 2, 2), {0.5f, 0.5f}, 10);
  EXPECT_EQ(r->sprite->pivot(), Vector2(1, 1));
  EXPECT_EQ(Render(41, 41), kGreen);
  EXPECT_EQ(Render(58, 58), kGreen);
  EXPECT_EQ(Render(39, 50), kBlue);
  EXPECT_EQ(Render(61, 50), kBlue);
}

}  // namespace
}  // namespace gb

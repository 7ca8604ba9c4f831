/*
 * Checks mesh drawing by reading back single pixels of a software-rendered frame, and Mesh and
 * MeshFilter by their state. MeshScene builds five quads in a world where one unit is one pixel,
 * so a probe's coordinates are also world coordinates. The drawing tests compare exact colours,
 * which works because the pictures use point filtering and flat quarters. The last test needs no
 * scene, only a running TestApp whose log it can search for the messages of refused calls.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

using testing::TestApp;

// Texels run from the bottom row up, left to right: bottom-left, bottom-right, top-left,
// top-right. Point filtering keeps each quarter of a quad one flat colour, so probes need not
// avoid blended borders.
std::shared_ptr<Texture2D> Picture2x2(std::vector<Color32> texels) {
  auto t = std::make_shared<Texture2D>(2, 2);
  t->SetPixels32(texels);
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// A 200 x 200 quad whose bottom-left corner is at (x, y) in a world that a camera shows one
// unit a pixel; `clockwise` false winds it the other way (its back faces the camera).
SceneObject* MakeQuad(const char* name, float x, float y, std::shared_ptr<Material> material,
                      bool clockwise = true) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition({x, y, 0});
  // The new filter has no mesh, so mesh() makes an empty one that belongs to this quad alone; a
  // later vertex edit therefore moves no other quad.
  auto mesh = o->AddComponent<MeshFilter>()->mesh();
  mesh->SetVertices({{0, 0, 0}, {0, 200, 0}, {200, 200, 0}, {200, 0, 0}});
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles(clockwise ? std::vector<int>{0, 1, 2, 0, 2, 3}
                               : std::vector<int>{0, 2, 1, 0, 3, 2});
  auto* r = o->AddComponent<MeshRenderer>();
  if (material) r->SetSharedMaterial(std::move(material));
  return o;
}

// The registry is declared before the app so that it outlives it: members are destroyed in reverse
// order, and the app is given a pointer to the registry.
struct MeshScene {
  SceneRegistry scenes;
  std::unique_ptr<TestApp> app;

  MeshScene() {
    scenes.Register("S", 0, [] {
      SceneObject* cam = kit::MainCamera();
      cam->transform().SetPosition({540, 960, -10});
      Camera* c = cam->GetComponent<Camera>();
      // Half the view's height in world units: centred on y = 960, the view runs from 0 to 1920,
      // which puts the world origin at the bottom-left pixel.
      c->orthographicSize = 960;
      c->backgroundColor = Color::black();
      auto main =
          Picture2x2({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
      // Transparent but for a black top-right quarter (an outline layer over the picture).
      auto mask = Picture2x2({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 255}});
      auto plain = std::make_shared<Material>("CanvasWithAlpha");
      plain->SetMainTexture(main);
      MakeQuad("Plain", 100, 100, plain);
      auto masked = std::make_shared<Material>("CanvasWithMask");
      masked->SetMainTexture(main);
      masked->SetTexture("_MaskTex", mask);
      MakeQuad("Masked", 400, 100, masked);
      auto faint = std::make_shared<Material>("Unlit/Texture");  // no texture: white
      // Over the black background the green channel becomes 255 x 128 / 255 = 128, since an alpha
      // of 0.5 rounds to 128 in bytes.
      faint->color = Color(0, 1, 0, 0.5f);
      MakeQuad("Faint", 700, 100, faint);
      // Shares the material of a quad that does draw, so a black pixel here can only come from the
      // winding.
      MakeQuad("Backwards", 100, 400, plain, false);
      MakeQuad("NoMaterial", 400, 400, nullptr);
    });
    app = std::make_unique<TestApp>(&scenes);
    app->Start();
  }
  // Asks for the screen frame again on each call, so a test can change the scene and probe it
  // without advancing the app.
  Color32 Pixel(int x, int y) { return SoftwareRenderer::RenderScreenFrame().GetPixel32(x, y); }
};

TEST(MeshRendererTest, DrawsTheMainTextureAndTheMaskOverIt) {
  MeshScene scene;
  struct Probe {
    const char* what;
    int x, y;
    Color32 expected;
  };
  const Probe probes[] = {
      {"plain bottom-left", 150, 150, {255, 0, 0, 255}},
      {"plain bottom-right", 250, 150, {0, 255, 0, 255}},
      {"plain top-left", 150, 250, {0, 0, 255, 255}},
      {"plain top-right", 250, 250, {255, 255, 255, 255}},
      {"masked, clear mask", 450, 150, {255, 0, 0, 255}},
      {"masked, clear mask", 450, 250, {0, 0, 255, 255}},
      {"masked, black mask", 550, 250, {0, 0, 0, 255}},
      {"tinted white, half alpha", 800, 200, {0, 128, 0, 255}},
      {"back face", 200, 500, {0, 0, 0, 255}},
      {"no material", 500, 500, {0, 0, 0, 255}},
      {"outside", 350, 200, {0, 0, 0, 255}},
  };
  for (const Probe& p : probes) EXPECT_EQ(scene.Pixel(p.x, p.y), p.expected) << p.what;
  // Edges: pixel centres inside the quad are drawn, the next ones are not.
  EXPECT_EQ(scene.Pixel(100, 100), (Color32{255, 0, 0, 255}));
  // Pixel 99 has its centre at 99.5, left of the edge at 100, while pixel 100 has it at 100.5,
  // inside. At the far edge, 299.5 is inside and 300.5 is not.
  EXPECT_EQ(scene.Pixel(99, 100), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(scene.Pixel(299, 299), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(scene.Pixel(300, 299), (Color32{0, 0, 0, 255}));
}

TEST(MeshRendererTest, OnlyLiveRenderersDrawAndEditsShowAtOnce) {
  MeshScene scene;
  Engine& e = scene.app->engine();
  auto* plain = e.Find("Plain")->GetComponent<MeshRenderer>();
  SceneObject* masked = e.Find("Masked");
  // Two ways to hide a quad are tried, disabling the component and deactivating the whole object;
  // each must be reversible and leave the other quad alone.
  plain->SetEnabled(false);
  EXPECT_EQ(scene.Pixel(150, 150), (Color32{0, 0, 0, 255}));
  plain->SetEnabled(true);
  masked->SetActive(false);
  EXPECT_EQ(scene.Pixel(150, 150), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(scene.Pixel(450, 150), (Color32{0, 0, 0, 255}));
  masked->SetActive(true);
  EXPECT_EQ(scene.Pixel(450, 150), (Color32{255, 0, 0, 255}));
  // A material of its own: the other quads keep the shared one.
  plain->material()->color = Color(0, 0, 0, 1);
  EXPECT_EQ(plain->sharedMaterial()->name, "CanvasWithAlpha (Instance)");
  EXPECT_EQ(scene.Pixel(150, 150), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(scene.Pixel(450, 150), (Color32{255, 0, 0, 255}));
  // The mesh's vertices move: the drawing follows.
  auto mesh = masked->GetComponent<MeshFilter>()->sharedMesh;
  // The same four corners at half the size keep the triangles and uvs valid. The quad now covers
  // 400 to 500 by 100 to 200, so each texel is 50 pixels wide and (425, 175) falls in the blue
  // top-left one.
  mesh->SetVertices({{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}});
  EXPECT_EQ(scene.Pixel(425, 125), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(scene.Pixel(425, 175), (Color32{0, 0, 255, 255}));
  // This point was blue before the edit and now lies above the quad.
  EXPECT_EQ(scene.Pixel(450, 250), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(scene.Pixel(480, 180), (Color32{0, 0, 0, 255}));  // the black mask quarter
  e.Destroy(masked);
  // Unlike the edits above, destruction is checked only after a frame has run.
  scene.app->Frames(1);
  EXPECT_EQ(scene.Pixel(425, 125), (Color32{0, 0, 0, 255}));
}

TEST(MeshTest, ArraysCheckedNormalsAndOwnCopies) {
  TestApp app;
  app.Start();
  Mesh m;
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  m.SetTriangles({0, 1, 2, 0, 2, 3});
  m.RecalculateNormals();
  EXPECT_EQ(m.normals(), std::vector<Vector3>(4, Vector3(0, 0, -1)));  // towards -z: the front
  EXPECT_EQ(m.bounds().size(), (Vector3{1, 1, 0}));
  EXPECT_EQ(m.subMeshCount(), 1);
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

  // Bad input is logged and changes nothing.
  m.SetUVs({{0, 0}});
  EXPECT_TRUE(app.Logged("Mesh.uv is out of bounds"));
  EXPECT_TRUE(m.uv().empty());
  m.SetTriangles({0, 1, 7});
  EXPECT_TRUE(app.Logged("Some indices are referencing out of bounds vertices"));
  m.SetTriangles({0, 1});
  EXPECT_TRUE(app.Logged("must be a multiple of 3"));
  m.SetTriangles({0, 1, 2}, 1);
  EXPECT_TRUE(app.Logged("Submesh index 1 is out of bounds"));
  // One vertex is too few because the stored triangles still refer to indices up to 3.
  m.SetVertices({{0, 0, 0}});
  EXPECT_TRUE(app.Logged("Mesh.vertices is too small"));
  // Four vertices and six indices are left from the valid setup, so none of the refused calls was
  // applied in part.
  EXPECT_EQ(m.vertexCount(), 4);
  EXPECT_EQ(m.triangles().size(), 6u);

  uint64_t v = m.version();
  m.Clear();
  EXPECT_GT(m.version(), v);
  EXPECT_EQ(m.vertexCount(), 0);
  EXPECT_TRUE(m.triangles().empty());
  EXPECT_TRUE(m.normals().empty());

  // A filter's own mesh is a copy of the one it shared, made once.
  SceneObject* o = SceneObject::Create("O");
  auto* filter = o->AddComponent<MeshFilter>();
  // The source was cleared above, so this mesh is empty; the checks below need only its name and
  // which pointer is held.
  auto shared = std::make_shared<Mesh>(m);
  shared->name = "Quad";
  filter->sharedMesh = shared;
  std::shared_ptr<Mesh> own = filter->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Quad Instance");
  EXPECT_EQ(filter->sharedMesh, own);
  // A second call finds sharedMesh equal to the filter's own mesh and returns it without copying
  // again.
  EXPECT_EQ(filter->mesh(), own);
  SceneObject* copy = app.engine().Instantiate(o);
  auto* copied = copy->GetComponent<MeshFilter>();
  EXPECT_EQ(copied->sharedMesh, own);
  // The copied filter starts with the shared pointer but no mesh of its own, so this call makes
  // another copy and leaves the original's mesh alone.
  EXPECT_NE(copied->mesh(), own);
}

}  // namespace
}  // namespace gb

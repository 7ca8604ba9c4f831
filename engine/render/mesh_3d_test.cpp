// Meshes in 3D: built-in shapes, a material per sub-mesh, depth, face shading, perspective
// texture mapping, visibility and texts on 3D objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "engine/testing/ui_test_scene.h"

namespace gb {
namespace {

using testing::TestApp;

std::shared_ptr<Material> Unlit(Color c) {
  auto m = std::make_shared<Material>("Unlit/Texture");
  m->color = c;
  return m;
}

SceneObject* MakeShape(const char* name, std::shared_ptr<Mesh> mesh, Vector3 position,
                       std::shared_ptr<Material> material) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition(position);
  o->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

// A camera drawing into a 200 x 200 texture over black.
struct View {
  std::unique_ptr<TestApp> app;
  Camera* camera = nullptr;
  std::shared_ptr<RenderTexture> target;

  View() {
    app = std::make_unique<TestApp>();
    app->Start();
    SceneObject* o = kit::MainCamera();
    camera = o->GetComponent<Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = Color::black();
    target = std::make_shared<RenderTexture>(200, 200);
    camera->targetTexture = target;
    Place({0, 0, -10}, {0, 0, 0});
  }
  void Place(Vector3 position, Vector3 euler) {
    camera->transform().SetPosition(position);
    camera->transform().SetEulerAngles(euler);
  }
  Color32 Pixel(int x, int y) {
    camera->Render();
    return target->GetPixel32(x, y);
  }
  Color32 At(Vector3 world) {
    Vector3 p = camera->WorldToScreenPoint(world);
    return Pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }
};

// Outward: the front face of a triangle is where its vertices run clockwise, which is where
// (b - a) x (c - a) points.
Vector3 FaceNormal(const Mesh& m, const std::vector<int>& tris, std::size_t t) {
  const auto& v = m.vertices();
  return Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]);
}

TEST(BuiltInMeshTest, CubeFacesComeInRunsOfSixAndEveryShapeFacesOutwards) {
  auto cube = Mesh::Cube();
  ASSERT_EQ(cube->vertexCount(), 24);
  std::vector<int> tris = cube->triangles();
  ASSERT_EQ(tris.size(), 36u);
  const Vector3 order[6] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}};
  for (int face = 0; face < 6; ++face)
    for (int k = 0; k < 2; ++k) {
      Vector3 n = FaceNormal(*cube, tris, 6 * face + 3 * k).normalized();
      EXPECT_EQ(n, order[face]) << "face " << face;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(cube->normals()[tris[6 * face + 3 * k + i]], n);
    }
  EXPECT_EQ(cube->bounds().size(), Vector3::one());

  struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Vector3 size;
    float cylinder;  // half height of the straight part
  };
  for (const Shape& s : {Shape{"sphere", Mesh::Sphere(), {1, 1, 1}, 0},
                         Shape{"capsule", Mesh::Capsule(), {1, 2, 1}, 0.5f}}) {
    const Mesh& m = *s.mesh;
    EXPECT_NEAR((m.bounds().size() - s.size).magnitude(), 0, 1e-5) << s.name;
    EXPECT_EQ(m.bounds().center, Vector3::zero()) << s.name;
    std::vector<int> t = m.triangles();
    ASSERT_FALSE(t.empty());
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vector3 c = (m.vertices()[t[i]] + m.vertices()[t[i + 1]] + m.vertices()[t[i + 2]]) / 3;
      Vector3 axis(0, std::clamp(c.y, -s.cylinder, s.cylinder), 0);
      EXPECT_GT(Vector3::Dot(FaceNormal(m, t, i), c - axis), 0) << s.name << " triangle " << i;
    }
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
      Vector3 v = m.vertices()[i];
      Vector3 axis(0, std::clamp(v.y, -s.cylinder, s.cylinder), 0);
      EXPECT_NEAR((v - axis).magnitude(), 0.5f, 1e-5) << s.name;
      EXPECT_NEAR((m.normals()[i] - (v - axis).normalized()).magnitude(), 0, 1e-4) << s.name;
    }
  }
}

struct FaceView {
  const char* name;
  Vector3 position, euler;
  int slot;
};

// The cube split into one sub-mesh a face (indices 6k .. 6k + 5), a material each: every side
// shows its slot, the right way up and round as seen from outside.
TEST(Mesh3DTest, EachFaceShowsTheMaterialOfItsSubMesh) {
  View view;
  SceneObject* o = MakeShape("Block", Mesh::Cube(), {}, nullptr);
  std::shared_ptr<Mesh> mesh = o->GetComponent<MeshFilter>()->mesh();
  std::vector<int> all = mesh->triangles();
  mesh->SetSubMeshCount(6);
  auto* renderer = o->GetComponent<MeshRenderer>();
  renderer->sharedMaterials.assign(6, nullptr);
  // Bottom-left texel dark, the others bright: which way round a face is.
  auto picture = std::make_shared<Texture2D>(2, 2);
  picture->SetPixels32(
      {{100, 100, 100, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}});
  picture->filterMode = FilterMode::Point;
  picture->Apply();
  const Color colours[6] = {Color::red(),    Color::green(), Color::blue(),
                            Color::yellow(), Color::cyan(),  Color::magenta()};
  for (int k = 0; k < 6; ++k) {
    mesh->SetTriangles(std::vector<int>(all.begin() + 6 * k, all.begin() + 6 * k + 6), k);
    renderer->sharedMaterials[k] = Unlit(colours[k]);
    renderer->sharedMaterials[k]->SetMainTexture(picture);
  }
  const FaceView views[] = {
      {"-x", {-10, 0, 0}, {0, 90, 0}, 0}, {"+y", {0, 10, 0}, {90, 0, 0}, 1},
      {"+x", {10, 0, 0}, {0, -90, 0}, 2}, {"-y", {0, -10, 0}, {-90, 180, 0}, 3},
      {"-z", {0, 0, -10}, {0, 0, 0}, 4},  {"+z", {0, 0, 10}, {0, 180, 0}, 5},
  };
  for (const FaceView& v : views) {
    view.Place(v.position, v.euler);
    Color32 bright = colours[v.slot];
    Color32 dark = colours[v.slot] * Color(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1);
    // The face covers the middle 50 pixels each way of the 4-unit view: 75 .. 125.
    EXPECT_EQ(view.Pixel(80, 80), dark) << v.name;
    EXPECT_EQ(view.Pixel(120, 80), bright) << v.name;
    EXPECT_EQ(view.Pixel(80, 120), bright) << v.name;
    EXPECT_EQ(view.Pixel(70, 100), (Color32{0, 0, 0, 255})) << v.name;
  }
  // A sub-mesh without a material is not drawn.
  renderer->sharedMaterials[4] = nullptr;
  view.Place({0, 0, -10}, {0, 0, 0});
  EXPECT_EQ(view.Pixel(100, 100), (Color32{0, 0, 0, 255}));
}

TEST(Mesh3DTest, NearerFacesHideFartherOnesWhateverTheDrawOrderAndLitFacesAreShaded) {
  View view;
  SceneObject* near = MakeShape("Near", Mesh::Cube(), {-0.5f, 0, 0}, Unlit(Color::red()));
  SceneObject* far = MakeShape("Far", Mesh::Cube(), {0, 0, 2}, Unlit(Color::blue()));
  // The far cube draws last, over the near one where they overlap on the screen.
  far->GetComponent<MeshRenderer>()->sortingOrder = 1;
  EXPECT_EQ(view.At({-0.25f, 0, 0}), (Color32{255, 0, 0, 255}));  // both are there
  EXPECT_EQ(view.At({0.25f, 0, 0}), (Color32{0, 0, 255, 255}));   // only the far one
  // Cubes that cut into each other: the far one turned into a diamond whose front corner
  // comes out of the near one's front face. Each shows where it is nearer.
  far->transform().SetPosition({0, 0, -0.2f});
  far->transform().SetEulerAngles({0, 45, 0});
  EXPECT_EQ(view.At({-0.6f, 0, 0}), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(view.At({-0.1f, 0, 0}), (Color32{0, 0, 255, 255}));
  view.app->engine().DestroyImmediate(near);
  view.app->engine().DestroyImmediate(far);

  // A white lit cube seen from above, the left and the front: each face in its own brightness.
  MakeShape("Lit", Mesh::Cube(), {}, std::make_shared<Material>("Standard"));
  view.Place({-6.124f, 5, -6.124f}, {30, 45, 0});
  struct Face {
    Vector3 centre, normal;
  };
  for (Face f : {Face{{0, 0.5f, 0}, {0, 1, 0}}, Face{{-0.5f, 0, 0}, {-1, 0, 0}},
                 Face{{0, 0, -0.5f}, {0, 0, -1}}}) {
    float b = MeshRenderer::FaceBrightness(f.normal);
    EXPECT_EQ(view.At(f.centre), Color32(Color(b, b, b, 1))) << f.normal.x << f.normal.y;
  }
  EXPECT_FLOAT_EQ(MeshRenderer::FaceBrightness({-1, 0, 0}), MeshRenderer::kAmbient);
  EXPECT_GT(MeshRenderer::FaceBrightness({0, 1, 0}), MeshRenderer::FaceBrightness({0, 0, -1}));
  EXPECT_GT(MeshRenderer::FaceBrightness({0, 0, -1}), MeshRenderer::FaceBrightness({-1, 0, 0}));
}

// A plane leaning away from a perspective camera, red on its nearer half of uv and blue on the
// farther half: the colours meet where the plane's middle is seen, not half-way up the screen.
TEST(Mesh3DTest, TexturesOnTiltedFacesArePerspectiveCorrect) {
  View view;
  view.camera->orthographic = false;
  view.camera->fieldOfView = 90;  // tan 45: the view reaches y = z
  view.Place({0, 0, 0}, {0, 0, 0});
  auto texture = std::make_shared<Texture2D>(1, 2);
  texture->SetPixels32({{255, 0, 0, 255}, {0, 0, 255, 255}});
  texture->filterMode = FilterMode::Point;
  texture->Apply();
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 2}, {-1, 1, 6}, {1, 1, 6}, {1, -1, 2}});
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  auto material = Unlit(Color::white());
  material->SetMainTexture(texture);
  MakeShape("Floor", mesh, {}, material);
  // Its middle (z = 4, y = 0) is seen at the centre row; an affine mapping would put the seam at
  // a sixth of the view below it (row 83).
  EXPECT_EQ(view.Pixel(100, 96), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(view.Pixel(100, 90), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(view.Pixel(100, 104), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(view.Pixel(100, 112), (Color32{0, 0, 255, 255}));
}

TEST(Mesh3DTest, IsVisibleWhileACameraSeesItWithoutDrawing) {
  View view;
  SceneObject* o = MakeShape("Piece", Mesh::Cube(), {}, Unlit(Color::white()));
  auto* r = o->GetComponent<MeshRenderer>();
  EXPECT_TRUE(r->isVisible());
  o->transform().SetPosition({0, 3, 0});  // the view reaches 2 + 0.5 up
  EXPECT_FALSE(r->isVisible());
  o->transform().SetPosition({0, 2.4f, 0});
  EXPECT_TRUE(r->isVisible());
  o->transform().SetPosition({0, 0, -11});  // behind the camera
  EXPECT_FALSE(r->isVisible());
  o->transform().SetPosition({});
  r->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
  r->SetEnabled(true);
  o->SetLayer(8);
  view.camera->cullingMask = ~(1 << 8);
  EXPECT_FALSE(r->isVisible());
  view.camera->cullingMask = -1;
  view.camera->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
  view.camera->SetEnabled(true);
  // Perspective: outside the cone of view, then inside it.
  view.camera->orthographic = false;
  o->transform().SetPosition({8, 0, 0});
  EXPECT_FALSE(r->isVisible());
  o->transform().SetPosition({0, 0, 20});
  EXPECT_TRUE(r->isVisible());
  o->GetComponent<MeshFilter>()->sharedMesh = nullptr;
  EXPECT_FALSE(r->isVisible());  // nothing to draw
}

TEST(Mesh3DTest, RendererMaterialsAreOwnCopiesOfEverySlot) {
  TestApp app;
  app.Start();
  SceneObject* o = MakeShape("Block", Mesh::Cube(), {}, nullptr);
  auto* r = o->GetComponent<MeshRenderer>();
  auto shared = Unlit(Color::red());
  r->sharedMaterials = {shared, nullptr};
  std::vector<std::shared_ptr<Material>> own = r->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], shared);
  EXPECT_EQ(own[0]->name, "Unlit/Texture (Instance)");
  EXPECT_EQ(own[0]->color, Color::red());
  EXPECT_EQ(own[1]->shaderName(), "Standard");
  EXPECT_EQ(r->materials(), own);
  EXPECT_EQ(r->material(), own[0]);
  EXPECT_EQ(r->sharedMaterials, own);
}

struct AnchorCase {
  TextAnchor anchor;
  Rect rect;
};

// The built-in bitmap font: every character advances half the size and a line is the size high;
// at size 10 and character size 1 that is 0.5 by 1 unit a character.
TEST(TextMeshTest, TheAnchorSitsOnThePivotAndTheTextDrawsWhereItSays) {
  testing::ScopedFontFiles bitmapFont({});
  View view;
  SceneObject* o = SceneObject::Create("Count");
  auto* text = o->AddComponent<TextMesh>();
  auto* renderer = o->AddComponent<MeshRenderer>();
  text->text = "88";
  text->fontSize = 10;
  text->color = Color::green();
  const AnchorCase cases[] = {
      {TextAnchor::UpperLeft, Rect(0, -1, 1, 1)},
      {TextAnchor::MiddleCenter, Rect(-0.5f, -0.5f, 1, 1)},
      {TextAnchor::LowerRight, Rect(-1, 0, 1, 1)},
  };
  for (const AnchorCase& c : cases) {
    text->anchor = c.anchor;
    EXPECT_EQ(text->localRect(), c.rect) << static_cast<int>(c.anchor);
  }
  text->characterSize = 2;
  EXPECT_EQ(text->localRect(), Rect(-2, 0, 2, 2));
  text->text = "88\n8";
  text->alignment = TextAlignment::Right;
  EXPECT_EQ(text->localRect(), Rect(-2, 0, 2, 4));
  text->text = "8";
  text->characterSize = 1;
  text->anchor = TextAnchor::MiddleCenter;
  EXPECT_EQ(renderer->bounds().size(), (Vector3{0.5f, 1, 0}));
  EXPECT_TRUE(renderer->isVisible());

  // An 8 fills most of its cell: the middle of the cell is lit (its bar), outside is not.
  auto green = [&view] { return view.At({0, 0.02f, 0}).g; };
  EXPECT_GT(green(), 200);
  EXPECT_EQ(view.At({0, 0.7f, 0}), (Color32{0, 0, 0, 255}));
  // Seen from behind it still shows; its renderer hides it; a mesh in front hides it.
  view.Place({0, 0, 10}, {0, 180, 0});
  EXPECT_GT(green(), 200);
  view.Place({0, 0, -10}, {0, 0, 0});
  renderer->SetEnabled(false);
  EXPECT_EQ(green(), 0);
  renderer->SetEnabled(true);
  MakeShape("Wall", Mesh::Cube(), {0, 0, -1}, Unlit(Color::blue()))
      ->GetComponent<MeshRenderer>()
      ->sortingOrder = -1;  // drawn first: the text is tested against its depth
  EXPECT_EQ(view.At({0, 0.02f, 0}), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace gb

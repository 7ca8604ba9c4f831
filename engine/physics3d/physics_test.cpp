#include "engine/physics3d/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace gb {
namespace {

using testing::TestApp;

SceneObject* MakeMainCamera(bool orthographic) {
  SceneObject* o = kit::MainCamera();
  o->GetComponent<Camera>()->orthographic = orthographic;
  return o;
}

// The picture quad of a painting canvas built from its UI rectangle, as a game does it: the
// world corners with the object moved to the origin, divided by the scale of it and its
// parents, uv (0, 0) .. (1, 1) from the bottom-left corner; then a collider added at run time.
void BuildQuadFromRect(SceneObject* o) {
  auto* rt = o->GetComponent<RectTransform>();
  Vector3 scale = o->transform().localScale;
  for (SceneObject* p = o->parent(); p; p = p->parent())
    scale = Vector3::Scale(scale, p->transform().localScale);
  Vector3 saved = o->transform().position();
  o->transform().SetPosition(Vector3::zero());
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  o->transform().SetPosition(saved);
  std::vector<Vector3> vertices;
  for (Vector3 c : corners) vertices.push_back({c.x / scale.x, c.y / scale.y, c.z / scale.z});
  std::shared_ptr<Mesh> mesh = o->GetComponent<MeshFilter>()->mesh();
  mesh->Clear();
  mesh->SetVertices(vertices);
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  mesh->SetTangents(std::vector<Vector4>(4, Vector4(1, 0, 0, -1)));
  o->AddComponent<MeshCollider>();
}

struct PlacementCase {
  const char* name;
  bool orthographic;
  RenderMode mode;  // overlay: the camera shows world units as screen pixels
};

class PaintingQuadTest : public ::testing::TestWithParam<PlacementCase> {};

// On the 1080 x 1920 screen the point (28 + x + 0.5, 448 + y + 0.5) hits texel (x, y) of a
// 1024 x 1024 picture on a quad whose rectangle starts at (28, 448).
TEST_P(PaintingQuadTest, ScreenPointsHitTheirTexels) {
  const PlacementCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* camera = MakeMainCamera(c.orthographic);
    if (c.mode == RenderMode::ScreenSpaceOverlay) {
      camera->transform().SetPosition({540, 960, -10});
      camera->GetComponent<Camera>()->orthographicSize = 960;
    }
    SceneObject* canvas = testing::MakeCanvas();
    canvas->GetComponent<Canvas>()->renderMode = c.mode;
    canvas->GetComponent<Canvas>()->worldCamera = camera->GetComponent<Camera>();
    SceneObject* paint = SceneObject::Create("PaintCanvas", canvas);
    auto* rt = paint->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({1024, 1024});
    rt->SetAnchoredPosition({28, 448});
    paint->AddComponent<MeshFilter>();
    paint->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>("CanvasWithMask"));
  });
  TestApp app(&scenes);
  app.Start();
  SceneObject* paint = app.engine().Find("PaintCanvas");
  BuildQuadFromRect(paint);
  auto* collider = paint->GetComponent<MeshCollider>();
  ASSERT_EQ(collider->sharedMesh, paint->GetComponent<MeshFilter>()->sharedMesh);

  Camera* cam = Camera::main();
  int misses = 0;
  auto check = [&](int x, int y) {
    Ray ray = cam->ScreenPointToRay({28 + x + 0.5f, 448 + y + 0.5f, 0});
    RaycastHit hit;
    bool ok = Physics::Raycast(ray, hit, Physics::kInfinity, Physics::DefaultRaycastLayers);
    int tx = ok ? static_cast<int>(std::floor(hit.textureCoord.x * 1024)) : -1;
    int ty = ok ? static_cast<int>(std::floor(hit.textureCoord.y * 1024)) : -1;
    if (!ok || hit.collider.get() != collider || tx != x || ty != y) {
      if (++misses <= 5)
        ADD_FAILURE() << "(" << x << ", " << y << ") hit (" << tx << ", " << ty << ")";
    }
  };
  for (int i = 0; i < 1024; ++i) {
    for (int k : {0, 1, 511, 512, 1022, 1023}) {
      check(i, k);
      check(k, i);
    }
  }
  for (int y = 0; y < 1024; y += 37)
    for (int x = 0; x < 1024; x += 29) check(x, y);
  EXPECT_EQ(misses, 0);
  // Just outside the picture nothing is hit.
  for (Vector2 p :
       {Vector2{27.5f, 800}, Vector2{1052.5f, 800}, Vector2{500, 447.5f}, Vector2{500, 1472.5f}}) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({p.x, p.y, 0}), hit)) << p.x << ", " << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaintingQuadTest,
    ::testing::Values(
        PlacementCase{"CameraCanvasOrthographic", true, RenderMode::ScreenSpaceCamera},
        PlacementCase{"CameraCanvasPerspective", false, RenderMode::ScreenSpaceCamera},
        PlacementCase{"OverlayCanvasPixelCamera", true, RenderMode::ScreenSpaceOverlay}),
    [](const ::testing::TestParamInfo<PlacementCase>& i) { return i.param.name; });

// A quad of 2 x 2 units in the plane z = z0, facing a camera that looks along +z.
SceneObject* MakeQuad(const char* name, float z0, int layer = 0) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition({0, 0, z0});
  o->SetLayer(layer);
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  o->AddComponent<MeshFilter>()->sharedMesh = mesh;
  o->AddComponent<MeshCollider>();
  return o;
}

TEST(PhysicsRaycastTest, NearestFrontFaceOnTheMaskedLayersWithPointNormalAndCoordinates) {
  TestApp app;
  app.Start();
  SceneObject* near = MakeQuad("Near", 2, 8);
  SceneObject* far = MakeQuad("Far", 5);
  RaycastHit hit;
  Ray ray({0.5f, -0.5f, -10}, {0, 0, 1});
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.get(), near->GetComponent<MeshCollider>());
  EXPECT_EQ(hit.transform.get(), &near->transform());
  EXPECT_FLOAT_EQ(hit.distance, 12);
  EXPECT_EQ(hit.point, (Vector3{0.5f, -0.5f, 2}));
  EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
  EXPECT_FLOAT_EQ(hit.textureCoord.x, 0.75f);
  EXPECT_FLOAT_EQ(hit.textureCoord.y, 0.25f);
  EXPECT_EQ(hit.triangleIndex, 1);  // (0, 2, 3): the lower-right half
  Vector3 b = hit.barycentricCoordinate;
  EXPECT_NEAR(b.x + b.y + b.z, 1, 1e-6);

  // Layer 8 left out of the mask: the far quad; too short a ray: nothing.
  ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, ~(1 << 8)));
  EXPECT_EQ(hit.collider.get(), far->GetComponent<MeshCollider>());
  EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, hit, 11.9f));
  EXPECT_FALSE(hit);
  // From behind, faces are not hit; a zero direction hits nothing.
  EXPECT_FALSE(Physics::Raycast({0.5f, 0.5f, 10}, {0, 0, -1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::zero(), hit));

  // Switched off, deactivated or destroyed colliders take no part.
  near->GetComponent<MeshCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.get(), far->GetComponent<MeshCollider>());
  near->GetComponent<MeshCollider>()->SetEnabled(true);
  far->SetActive(false);
  near->transform().SetPosition({5, 0, 2});
  EXPECT_FALSE(Physics::Raycast(ray, hit));
  far->SetActive(true);
  app.engine().Destroy(far);
  app.Frames(1);
  EXPECT_FALSE(Physics::Raycast(ray, hit));
}

TEST(PhysicsRaycastTest, TheColliderSeesEditsOfTheMeshItShares) {
  TestApp app;
  app.Start();
  SceneObject* quad = MakeQuad("Quad", 0);
  auto* filter = quad->GetComponent<MeshFilter>();
  auto* collider = quad->GetComponent<MeshCollider>();
  EXPECT_EQ(collider->sharedMesh, filter->sharedMesh);
  // Scaled with its object; the mesh grows to the right: x -2 .. 6 in the world.
  quad->transform().localScale = {2, 2, 2};
  filter->sharedMesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {3, 1, 0}, {3, -1, 0}});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 0, -1}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.875f, 1e-6);
  // A mirrored object keeps its outside: the same side is hit, the mirrored uv with it.
  quad->transform().localScale = {-2, 2, 2};
  ASSERT_TRUE(Physics::Raycast({-5, 0, -1}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.875f, 1e-6);
  EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
  EXPECT_FALSE(Physics::Raycast({-5, 0, 1}, {0, 0, -1}, hit));
}

struct PrimitiveRay {
  const char* name;
  Vector3 origin, direction;
  bool hits;
  Vector3 point, normal;
};

// A box turned 90 degrees about y and stretched along its own x (so 4 deep along the world z),
// a ball scaled by its largest axis, an upright capsule 2 high, a trigger box: each hit from
// outside where its surface is, with the surface's normal.
TEST(PhysicsRaycastTest, PrimitiveCollidersAreHitFromOutsideOnTheirSurfaces) {
  TestApp app;
  app.Start();
  SceneObject* box = SceneObject::Create("Box");
  box->transform().SetPosition({0, 0, 10});
  box->transform().SetEulerAngles({0, 90, 0});
  box->transform().localScale = {4, 1, 1};
  box->AddComponent<BoxCollider>();
  SceneObject* ball = SceneObject::Create("Ball");
  ball->transform().SetPosition({10, 0, 0});
  ball->transform().localScale = {1, 3, 1};
  ball->AddComponent<SphereCollider>()->center = {0, 0.5f, 0};  // radius 1.5, centre y 1.5
  SceneObject* capsule = SceneObject::Create("Capsule");
  capsule->transform().SetPosition({-10, 0, 0});
  capsule->AddComponent<CapsuleCollider>();
  SceneObject* trigger = SceneObject::Create("Trigger");
  trigger->transform().SetPosition({0, 10, 0});
  trigger->AddComponent<BoxCollider>()->isTrigger = true;
  const PrimitiveRay rays[] = {
      {"box front", {0.2f, 0.1f, 0}, {0, 0, 1}, true, {0.2f, 0.1f, 8}, {0, 0, -1}},
      {"box side", {5, 0.2f, 9}, {-1, 0, 0}, true, {0.5f, 0.2f, 9}, {1, 0, 0}},
      {"box from inside", {0, 0, 10}, {0, 0, 1}, false, {}, {}},
      {"beside the box", {0.6f, 0, 0}, {0, 0, 1}, false, {}, {}},
      {"ball", {10, 1.5f, -5}, {0, 0, 1}, true, {10, 1.5f, -1.5f}, {0, 0, -1}},
      {"ball from above", {10, 9, 0}, {0, -1, 0}, true, {10, 3, 0}, {0, 1, 0}},
      {"capsule side", {-10, 0.3f, -5}, {0, 0, 1}, true, {-10, 0.3f, -0.5f}, {0, 0, -1}},
      {"capsule top", {-10, 5, 0}, {0, -1, 0}, true, {-10, 1, 0}, {0, 1, 0}},
      {"past the capsule's cap", {-9.6f, 5, 0.6f}, {0, -1, 0}, false, {}, {}},
      {"trigger", {0, 10, -3}, {0, 0, 1}, true, {0, 10, -0.5f}, {0, 0, -1}},
  };
  for (const PrimitiveRay& r : rays) {
    RaycastHit hit;
    bool hits = Physics::Raycast(r.origin, r.direction, hit);
    EXPECT_EQ(hits, r.hits) << r.name << " " << (hits ? hit.collider->name() : "");
    if (!hits || !r.hits) continue;
    EXPECT_NEAR((hit.point - r.point).magnitude(), 0, 1e-4) << r.name;
    EXPECT_NEAR((hit.normal - r.normal).magnitude(), 0, 1e-4) << r.name;
    EXPECT_NEAR(hit.distance, (r.point - r.origin).magnitude(), 1e-4) << r.name;
    EXPECT_EQ(hit.triangleIndex, -1) << r.name;
  }
  // Too short a ray; the nearer of a mesh quad and a box on the way.
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit, 7.9f));
  SceneObject* quad = MakeQuad("Quad", 5);
  ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), quad->GetComponent<MeshCollider>());
  quad->transform().SetPosition({0, 0, 9});
  ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), box->GetComponent<BoxCollider>());
  // Bounds follow the shapes.
  EXPECT_NEAR((box->GetComponent<BoxCollider>()->bounds().size() - Vector3(1, 1, 4)).magnitude(), 0,
              1e-5);
  EXPECT_EQ(ball->GetComponent<SphereCollider>()->bounds().center, (Vector3{10, 1.5f, 0}));
  EXPECT_EQ(capsule->GetComponent<CapsuleCollider>()->bounds().size(), (Vector3{1, 2, 1}));
}

}  // namespace
}  // namespace gb

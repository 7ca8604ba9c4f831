/*
 * Checks the camera lookups, pixel sizes and point conversions against values worked out by hand,
 * then checks that conversions undo each other for turned and moved cameras. Each test starts from
 * a fresh scene with a disabled tagged camera, an enabled tagged one at z -10 and an enabled
 * untagged one. The expected pixels rest on the 1080 x 1920 screen that the pixel size test
 * confirms.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

struct CameraTest : ::testing::Test {
  SceneRegistry scenes;
  // Declared after the registry it is given a pointer to, so it is destroyed first.
  std::unique_ptr<testing::TestApp> app;

  void SetUp() override {
    scenes.Register("Cameras", 0, [] {
      auto* off = SceneObject::Create("Disabled Camera");
      off->SetTag("MainCamera");
      // Created before the enabled tagged camera, so a lookup that ignored the enabled flag would
      // return this one.
      off->AddComponent<Camera>()->SetEnabled(false);
      auto* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 0, -10});
      cam->AddComponent<Camera>();
      auto* other = SceneObject::Create("Other Camera");
      other->AddComponent<Camera>()->depth = 1;
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject()->name(), "Main Camera");
  // The tagged and the untagged camera; the disabled one is not counted.
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  // This leaves one enabled camera, but it has no tag, so main() must return null instead of
  // falling back to it.
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  app->engine().Find("Disabled Camera")->GetComponent<Camera>()->SetEnabled(true);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->gameObject()->name(), "Disabled Camera");
}

TEST_F(CameraTest, PixelSizeIsTheTargetsOrTheScreens) {
  Camera* cam = Camera::main();
  EXPECT_EQ(cam->pixelWidth(), 1080);
  EXPECT_EQ(cam->pixelHeight(), 1920);
  cam->targetTexture = std::make_shared<RenderTexture>(1920, 1080);
  EXPECT_EQ(cam->pixelWidth(), 1920);
  EXPECT_EQ(cam->pixelHeight(), 1080);
  EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
  // The right half and bottom half of 1920 x 1080: x starts at 960, and the size is 960 x 540.
  cam->rect = Rect(0.5f, 0, 0.5f, 0.5f);
  EXPECT_EQ(cam->pixelWidth(), 960);
  EXPECT_EQ(cam->pixelHeight(), 540);
  EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 960, 540));
}

TEST_F(CameraTest, OrthographicScreenPointsOfKnownWorldPoints) {
  Camera* cam = Camera::main();  // size 5, 1080 x 1920: 192 pixels a unit
  // The camera stands at z -10, so a point at z 0 is 10 in front of it.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
  ExpectNear(cam->WorldToScreenPoint({0, 5, 3}), {540, 1920, 13}, 1e-3f);
  // The left edge: half the width is 5 * 1080 / 1920 = 2.8125 units, or 540 pixels.
  ExpectNear(cam->WorldToScreenPoint({-2.8125f, -5, 0}), {0, 0, 10}, 1e-3f);
  ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {2.8125f, 5, 0}, 1e-4f);
  ExpectNear(cam->ScreenToViewportPoint({270, 480, 4}), {0.25f, 0.25f, 4}, 1e-6f);
  ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 0}, 1e-5f);
  Ray ray = cam->ScreenPointToRay({540, 1920, 0});
  // The near plane, 0.3 in front of z -10, is at -9.7; the z of 0 passed in plays no part.
  ExpectNear(ray.origin, {0, 5, -9.7f}, 1e-4f);
  ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
}

TEST_F(CameraTest, PerspectiveScreenPointsOfKnownWorldPoints) {
  Camera* cam = Camera::main();
  cam->orthographic = false;  // 60 degrees: at 10 units the view is 2 * 10 * tan 30 high
  float half = 10 * std::tan(30 * Mathf::Deg2Rad);
  ExpectNear(cam->WorldToScreenPoint({0, half, 0}), {540, 1920, 10}, 1e-2f);
  // At 20 units the view is twice as high, so the same offset covers half as many pixels: 960 +
  // 480 = 1440.
  ExpectNear(cam->WorldToScreenPoint({0, half, 10}), {540, 1440, 20}, 1e-2f);
  ExpectNear(cam->ScreenToWorldPoint({540, 0, 10}), {0, -half, 0}, 1e-4f);
  Ray ray = cam->ScreenPointToRay({540, 1920, 0});
  Vector3 expected = Vector3(0, std::tan(30 * Mathf::Deg2Rad), 1).normalized();
  ExpectNear(ray.direction, expected, 1e-5f);
  ExpectNear(ray.origin, {0, 0.3f * std::tan(30 * Mathf::Deg2Rad), -9.7f}, 1e-5f);
}

struct RoundTrip {
  const char* what;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Vector3 world;
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  const RoundTrip cases[] = {
      {"ortho at the origin", true, {0, 0, -10}, {0, 0, 0}, {1.5f, -2.25f, 4}},
      {"ortho moved and turned", true, {3, -2, -5}, {10, 30, 15}, {-1, 2, 7}},
      {"ortho looking down", true, {0, 20, 0}, {90, 0, 0}, {1, 0, 2}},
      {"perspective at the origin", false, {0, 0, -10}, {0, 0, 0}, {1.5f, -2.25f, 4}},
      {"perspective moved and turned", false, {3, -2, -5}, {10, 30, 15}, {-1, 2, 7}},
      {"perspective looking down", false, {0, 20, 0}, {90, 0, 0}, {1, 0, 2}},
  };
  // One camera serves all the cases, so each sets the projection, position and angles in full and
  // inherits nothing from the case before.
  Camera* cam = Camera::main();
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    cam->orthographic = c.orthographic;
    cam->transform().SetPosition(c.position);
    cam->transform().SetEulerAngles(c.euler);
    Vector3 screen = cam->WorldToScreenPoint(c.world);
    // The point has to lie in front of the camera for the perspective round trip to mean anything.
    EXPECT_GT(screen.z, 0);
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f);
    Vector3 viewport = cam->WorldToViewportPoint(c.world);
    ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, 1e-3f);
    // The ray through the point's screen position passes through the point.
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 along = c.world - ray.origin;
    // The cross product of parallel vectors is zero. It grows with the length of `along`, so the
    // tolerance is scaled by that length.
    ExpectNear(Vector3::Cross(along, ray.direction), {0, 0, 0}, 1e-3f * along.magnitude());
    // The forward distance is z.
    EXPECT_NEAR(screen.z, Vector3::Dot(c.world - c.position, cam->transform().forward()), 1e-3f);
  }
}

}  // namespace
}  // namespace gb

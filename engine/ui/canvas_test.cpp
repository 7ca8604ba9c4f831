/*
 * Checks canvases from the scaler's arithmetic up to taps in whole scenes. A table covers the
 * scale factor for several screens, and one scaler is asked again while its inputs change. The
 * scene tests start an app, take a screen point from an object's layout or the camera's
 * projection, tap there and count what was clicked. The camera tests run with both an orthographic
 * and a perspective camera, and also cover colliders in the world, which share the pointer with
 * the UI.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kit/scene_kit.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/internal/event_system_module.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::ScreenPointOf;
using testing::Tap;
using testing::TestApp;

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits.
struct ScaleCase {
  const char* name;
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float expected;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScaleCase> {};

// The scaler stands alone here, without an object or canvas, which works because the screen size
// comes in as arguments.
TEST_P(CanvasScalerTest, ScaleFactorForThePhoneReference) {
  const ScaleCase& c = GetParam();
  CanvasScaler s;
  s.screenMatchMode = c.mode;
  s.matchWidthOrHeight = c.match;
  EXPECT_NEAR(s.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f);
}

using M = CanvasScaler::ScreenMatchMode;
// Against 1080 x 1920 the tall phone has ratios 1 and 1.21875, and the match picks one or blends
// them. The tablet has 1.42222 and 1.06667, of which Expand takes the smaller and Shrink the
// larger.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScalerTest,
    ::testing::Values(
        ScaleCase{"Reference", 1080, 1920, M::MatchWidthOrHeight, 0, 1},
        ScaleCase{"SmallerPhoneByWidth", 720, 1280, M::MatchWidthOrHeight, 0, 0.6667f},
        ScaleCase{"TallPhoneByWidth", 1080, 2340, M::MatchWidthOrHeight, 0, 1},
        ScaleCase{"TallPhoneByHeight", 1080, 2340, M::MatchWidthOrHeight, 1, 1.21875f},
        // Halfway in log space: sqrt(1 * 1.21875).
        ScaleCase{"TallPhoneHalfway", 1080, 2340, M::MatchWidthOrHeight, 0.5f, 1.10397f},
        ScaleCase{"TabletExpand", 1536, 2048, M::Expand, 0, 1.06667f},
        ScaleCase{"TabletShrink", 1536, 2048, M::Shrink, 0, 1.42222f}),
    [](const ::testing::TestParamInfo<ScaleCase>& i) { return i.param.name; });

// One scaler asked again and again, as every read of a rectangle below its canvas does: each
// answer follows the screen and the match as they are at that moment.
TEST(CanvasScalerFramesTest, EachFactorFollowsTheScreenAndTheMatchOfItsMoment) {
  CanvasScaler s;
  s.matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(s.ComputeScaleFactor(1080, 2340), 1.10397f, 1e-4f);
  // The same question again is answered from the kept blend and must give the same number.
  EXPECT_NEAR(s.ComputeScaleFactor(1080, 2340), 1.10397f, 1e-4f);
  // Both ratios are 0.6667 on this screen, so the match makes no difference, neither at 0.5 here
  // nor at 1 below.
  EXPECT_NEAR(s.ComputeScaleFactor(720, 1280), 0.6667f, 1e-4f);
  s.matchWidthOrHeight = 1;
  EXPECT_NEAR(s.ComputeScaleFactor(720, 1280), 0.6667f, 1e-4f);
  EXPECT_NEAR(s.ComputeScaleFactor(1080, 2340), 1.21875f, 1e-4f);
  // Halving the reference doubles both ratios, so the kept factor must not be used again: by
  // height it is 2340 / 960 = 2.4375, and by width 1080 / 540 = 2.
  s.referenceResolution = {540, 960};
  EXPECT_NEAR(s.ComputeScaleFactor(1080, 2340), 2.4375f, 1e-4f);
  s.matchWidthOrHeight = 0;
  EXPECT_NEAR(s.ComputeScaleFactor(1080, 2340), 2, 1e-4f);
}

TEST(CanvasTest, OverlayCanvasFillsAnotherScreenAndTapsLandOnTheScaledLayout) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    SceneObject* full = SceneObject::Create("Full", canvas);
    full->AddComponent<RectTransform>()->Stretch();
    // A tenth of the canvas each way. Anchors and pivot are then moved to the top-right corner, so
    // the image sits flush in it whatever the screen size.
    Image* corner = MakeImage("Corner", canvas, {}, {108, 192});
    auto* rt = corner->rectTransform();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({0, 0});
    corner->gameObject()->AddComponent<Button>();
  });
  TestApp app(&scenes);
  app.engine().SetScreenSize(720, 1280);
  app.Start();
  auto* canvas = app.engine().Find("Canvas")->GetComponent<Canvas>();
  // The default match is by width: 720 / 1080. The stretched child therefore still measures 1080 x
  // 1920 units, while its world corners span the 720 x 1280 pixels.
  EXPECT_NEAR(canvas->scaleFactor, 2.0f / 3.0f, 1e-5f);
  auto* full = app.engine().Find("Canvas/Full")->GetComponent<RectTransform>();
  EXPECT_NEAR(full->rect().width, 1080, 1e-3f);
  EXPECT_NEAR(full->rect().height, 1920, 1e-3f);
  Vector3 w[4];
  full->GetWorldCorners(w);
  // Corner 0 is the bottom left and corner 2 the top right.
  EXPECT_NEAR(w[0].x, 0, 1e-3f);
  EXPECT_NEAR(w[2].x, 720, 1e-3f);
  EXPECT_NEAR(w[2].y, 1280, 1e-3f);
  SceneObject* corner = app.engine().Find("Canvas/Corner");
  Vector2 p = ScreenPointOf(app, corner);
  // At 2/3 scale the corner image is 72 x 128 pixels, so its middle lies 36 and 64 pixels in from
  // the screen's corner.
  EXPECT_NEAR(p.x, 720 - 36, 1e-3f);
  EXPECT_NEAR(p.y, 1280 - 64, 1e-3f);
  int clicks = 0;
  corner->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  Tap(app, {715, 1275});
  Tap(app, {600, 1275});  // outside the 72 px wide corner
  EXPECT_EQ(clicks, 1);
}

TEST(CanvasTest, AGraphicScaledToNothingTakesNoTap) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    MakeImage("Below", canvas, {0, 0}, {400, 400})->gameObject()->AddComponent<Button>();
    for (const char* name : {"FlatX", "FlatY"}) {
      // Full-screen buttons made after "Below" and so drawn over it. At normal scale they would
      // take both taps.
      Image* flat = MakeImage(name, canvas, {0, 0}, {1080, 1920});
      flat->gameObject()->AddComponent<Button>();
      // The fifth letter of the name, X or Y, tells which axis is flattened.
      flat->transform().localScale = name[4] == 'X' ? Vector3(0, 1, 1) : Vector3(1, 0, 1);
    }
  });
  TestApp app(&scenes);
  app.Start();
  std::vector<std::string> clicked;
  for (const char* name : {"Canvas/Below", "Canvas/FlatX", "Canvas/FlatY"})
    app.engine().Find(name)->GetComponent<Button>()->onClick.AddListener(
        [&clicked, name] { clicked.push_back(name); });
  // The middle of the screen is inside "Below". The second point lies outside its 400 units and
  // would fall only on the flattened buttons, so it must click nothing.
  Tap(app, {540, 960});
  Tap(app, {100, 100});
  EXPECT_EQ(clicked, std::vector<std::string>{"Canvas/Below"});
}

// ---------------------------------------------------------------- cameras

class ColliderLog : public Component, public IPointerClickHandler {
  GB_CLASS(ColliderLog, Component)
 public:
  // Keeps the world position of the latest hit, so a test can compare it with the collider's
  // place.
  void OnPointerClick(PointerEventData& e) override {
    ++clicks;
    hitAt = e.pointerCurrentRaycast.worldPosition;
  }
  // The mouse callbacks go into a string of their own, as they arrive by another route than the
  // click: an overlay can stop the click while these still come. The string also shows their
  // order.
  void OnMouseDown() override { mouse += "down "; }
  void OnMouseUp() override { mouse += "up "; }
  void OnMouseUpAsButton() override { mouse += "button "; }
  int clicks = 0;
  Vector3 hitAt;
  std::string mouse;
};
GB_DEFINE_CLASS(ColliderLog) {}

struct CameraCase {
  const char* name;
  bool orthographic;
};

class UiScreenWorldTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(UiScreenWorldTest, TapsReachCollidersAndCameraCanvasesThroughTheMainCamera) {
  const CameraCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* camObj = SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    // Ten units before the plane z = 0, so the box there has a depth of 10, which the z of its
    // screen point confirms below.
    camObj->transform().localPosition = {0, 0, -10};
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    SceneObject* box = SceneObject::Create("Box");
    box->transform().localPosition = {2, 3, 0};
    box->AddComponent<BoxCollider2D>();
    box->AddComponent<ColliderLog>();
    // A camera canvas with a button in its top-left quarter.
    SceneObject* canvasObj = MakeCanvas("CamCanvas");
    Canvas* canvas = canvasObj->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // The canvas plane lies at z = -10 + 5 = -5, as the button's corner shows later.
    canvas->planeDistance = 5;
    MakeImage("Button", canvasObj, {-270, 480}, {200, 200})->gameObject()->AddComponent<Button>();
  });
  TestApp app(&scenes);
  app.Start();
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // Screen <-> world at a depth round-trips.
  Vector3 s = cam->WorldToScreenPoint({2, 3, 0});
  EXPECT_NEAR(s.z, 10, 1e-4f);
  // The depth in s.z has to be passed back along with the pixel, since with a perspective camera
  // one pixel covers different world points at different depths.
  Vector3 back = cam->ScreenToWorldPoint(s);
  EXPECT_NEAR(back.x, 2, 1e-3f);
  EXPECT_NEAR(back.y, 3, 1e-3f);

  SceneObject* box = app.engine().Find("Box");
  Tap(app, {s.x, s.y});
  auto* log = box->GetComponent<ColliderLog>();
  EXPECT_EQ(log->clicks, 1);
  EXPECT_NEAR(log->hitAt.x, 2, 1e-3f);
  EXPECT_NEAR(log->hitAt.y, 3, 1e-3f);
  EXPECT_EQ(log->mouse, "down up button ");

  // The camera canvas lies planeDistance in front of the camera and fills its view.
  SceneObject* button = app.engine().Find("CamCanvas/Button");
  Vector3 w[4];
  button->GetComponent<RectTransform>()->GetWorldCorners(w);
  EXPECT_NEAR(w[0].z, -5, 1e-3f);
  Vector2 p = ScreenPointOf(app, button);
  // The canvas factor is 1 on this screen, so the button's offset of -270 and 480 units is the
  // same number of pixels from the middle (540, 960).
  EXPECT_NEAR(p.x, 540 - 270, 0.01f);
  EXPECT_NEAR(p.y, 960 + 480, 0.01f);
  Vector2 local;
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *button->GetComponent<RectTransform>(), p + Vector2{30, -40}, cam, local));
  // The local point is measured from the button's pivot at its middle, so an offset of 30 and -40
  // pixels comes back unchanged.
  EXPECT_NEAR(local.x, 30, 0.01f);
  EXPECT_NEAR(local.y, -40, 0.01f);
  int clicks = 0;
  button->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  Tap(app, p);
  EXPECT_EQ(clicks, 1);
  // A full-screen overlay blocker takes the tap before the collider; the collider's mouse
  // callbacks ignore the UI.
  SceneObject* overlay = MakeCanvas("Overlay");
  // Added while the app runs, after one tap on the box. The next tap at the same point leaves the
  // click count at 1 but adds a second round of mouse callbacks.
  testing::MakeFullScreen("BlockAll", overlay);
  Tap(app, {s.x, s.y});
  EXPECT_EQ(log->clicks, 1);
  EXPECT_EQ(log->mouse, "down up button down up button ");
  EXPECT_TRUE(EventSystemModule::Get()->IsPointerOverGameObject());
}

// Mesh colliders take taps too; where a 2D and a 3D collider are both under the point, the
// nearer one along the camera's ray does.
TEST_P(UiScreenWorldTest, TapsReachMeshCollidersAndTheNearerColliderWins) {
  const CameraCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    kit::MainCamera()->GetComponent<Camera>()->orthographic = c.orthographic;
    SceneObject* box = SceneObject::Create("Box");
    box->transform().localPosition = {2, 3, 0};
    box->AddComponent<BoxCollider2D>();
    box->AddComponent<ColliderLog>();
    auto quad = [](const char* name, Vector3 at) {
      SceneObject* o = SceneObject::Create(name);
      o->transform().localPosition = at;
      auto mesh = o->AddComponent<MeshFilter>()->mesh();
      // A unit square around the object's origin, split into two triangles along the diagonal from
      // corner 0 to corner 2.
      mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
      mesh->SetTriangles({0, 1, 2, 0, 2, 3});
      o->AddComponent<MeshCollider>();
      o->AddComponent<ColliderLog>();
    };
    quad("Quad", {-2, -3, 0});
    quad("Front", {2, 3, -1});  // before the box
  });
  TestApp app(&scenes);
  app.Start();
  Camera* cam = Camera::main();
  Engine& e = app.engine();
  auto* quadLog = e.Find("Quad")->GetComponent<ColliderLog>();
  Vector2 q = ScreenPointOf(app, e.Find("Quad"));
  Vector3 direct = cam->WorldToScreenPoint({-2, -3, 0});
  // For an object without a rect transform the helper must agree with the camera's own projection.
  EXPECT_NEAR(q.x, direct.x, 1e-3f);
  Tap(app, q);
  EXPECT_EQ(quadLog->clicks, 1);
  EXPECT_NEAR(quadLog->hitAt.x, -2, 1e-3f);
  EXPECT_NEAR(quadLog->hitAt.y, -3, 1e-3f);
  EXPECT_EQ(quadLog->mouse, "down up button ");

  Vector3 s = cam->WorldToScreenPoint({2, 3, 0});
  auto* boxLog = e.Find("Box")->GetComponent<ColliderLog>();
  auto* frontLog = e.Find("Front")->GetComponent<ColliderLog>();
  // Aimed at the box's centre, where the ray also meets the quad in front of it. Only the nearer
  // collider may get the click.
  Tap(app, {s.x, s.y});
  EXPECT_EQ(frontLog->clicks, 1);
  EXPECT_EQ(boxLog->clicks, 0);
  // Moving the quad from z = -1 to z = 1 reverses the order along the ray, so the same tap now
  // reaches the box and the quad's count stays at 1.
  e.Find("Front")->transform().localPosition = {2, 3, 1};  // behind the box now
  Tap(app, {s.x, s.y});
  EXPECT_EQ(frontLog->clicks, 1);
  EXPECT_EQ(boxLog->clicks, 1);
}

// Runs both world tests once per camera type, with the case's name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Cameras, UiScreenWorldTest,
                         ::testing::Values(CameraCase{"Orthographic", true},
                                           CameraCase{"Perspective", false}),
                         [](const ::testing::TestParamInfo<CameraCase>& i) {
                           return i.param.name;
                         });

}  // namespace
}  // namespace gb

/*
 * Builds the kitchen scene in one pass: pitcher and pot, fruit and knife, capture layer, then
 * picker. Objects are made first and their transforms or components are then stored as raw
 * pointers in DragItem, CutScript and CaptureImage, so each part has to exist before the component
 * that refers to it is wired. CutScript, CaptureImage and ToolsKitchen all join the recorder on
 * the main camera object. The meal copy lives on a layer of its own, which splits what the two
 * cameras draw.
 */
#include "chinese_food/testing/tools_fixture_scene.h"

#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/knife_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/picker_fixture.h"
#include "chinese_food/testing/tools_fixture.h"
#include "chinese_food/testing/tools_kitchen.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace wok::testing {

using namespace gb;

namespace {

// A bit index, not a mask: 1 << 8 is 256, the value both culling masks are built from.
constexpr int kCaptureLayer = 8;

// Gives the object an animator with an "Idle" state and one state for each name. The one-second
// clips have no events and no curves, so a state takes time but moves nothing and calls nothing.
Animator* States(SceneObject* o, std::initializer_list<const char*> names) {
  AnimatorControllerBuilder b("Fixture");
  b.State("Idle", AnimationClipBuilder("Idle", 1).Build());
  for (const char* n : names) b.State(n, AnimationClipBuilder(n, 1).Build());
  auto* a = o->AddComponent<Animator>();
  a->controller = b.Build();
  return a;
}

// Unlike ToolsFixture::Box this adds no collider, so a shape is only a picture. The layer decides
// which of the two cameras draws it.
SceneObject* Shape(const std::string& name, SceneObject* parent, Vector3 pos, Vector2 size,
                   Color color, int layer = 0) {
  SceneObject* o = ToolsFixture::Point(name, parent, pos);
  o->SetLayer(layer);
  o->AddComponent<SpriteRenderer>()->sprite = PlaceholderArt::RoundedBoxSprite(
      static_cast<int>(size.x * 100), static_cast<int>(size.y * 100), 12, color);
  return o;
}

}  // namespace

void BuildToolsFixtureScene() {
  SceneObject* cam = ToolsFixture::MainCamera();
  // Clears bit 8 and leaves the other bits set; otherwise the meal copy around the origin would
  // show up over the kitchen.
  cam->GetComponent<Camera>()->cullingMask = ~(1 << kCaptureLayer);
  ToolsFixture::Holder();
  // An existing sound manager is kept, so building the scene again does not add a second one.
  if (!SoundManager_wok::Instance()) BuildSoundManagerObject();

  // The pitcher fills the pot.
  SceneObject* pot =
      Shape("Pot", nullptr, Vector3(-1, 1.5f, 0), {2.2f, 1.4f}, Color(0.3f, 0.3f, 0.35f, 1));
  // The pot's centre is at y 1.5 and its half height is 0.7, so the rim is at 2.2 and this target
  // lies 0.4 above it.
  SceneObject* potTarget = ToolsFixture::Point("PotTarget", pot, Vector3(-1, 2.6f, 0));
  SceneObject* shelf = ToolsFixture::Point("Shelf", nullptr, Vector3(1.8f, -0.5f, 0));
  SceneObject* pitcher = ToolsFixture::Box("Pitcher", shelf, Vector3(1.8f, -0.5f, 0), {0.9f, 1.2f},
                                           Color(0.4f, 0.6f, 0.95f, 1));
  ToolsFixture::Point("TestPoint", pitcher, Vector3(1.8f, 0.1f, 0));
  auto* drag = pitcher->AddComponent<DragItem>();
  // The same text names the state added to the animator below; a rename has to cover both.
  drag->animationType = "PitcherFillWater";
  drag->TargetPoint = {&potTarget->transform()};
  drag->animator = States(pitcher, {"PitcherFillWater"});

  // The fruit and the knife.
  SceneObject* fruit =
      Shape("Fruit", nullptr, Vector3(-1.2f, -1.5f, 0), {1.4f, 1.0f}, Color(0.95f, 0.6f, 0.1f, 1));
  // Cut 1 lies at x -1.5 and cut 2 at x -0.9, both inside the fruit, which spans -1.9 to -0.5.
  // Each stroke runs from y -0.6 down to -2.2 and so passes the fruit's edges at -1.0 and -2.0.
  // The names count from 1, as the states "cut1" and "cut2" do.
  for (int i = 1; i <= 2; ++i) {
    float x = -1.5f + 0.6f * (i - 1);
    ToolsFixture::Point("KnifeStartPos" + std::to_string(i), fruit, Vector3(x, -0.6f, 0));
    ToolsFixture::Point("KnifeEndPos" + std::to_string(i), fruit, Vector3(x, -2.2f, 0));
    ToolsFixture::Point("CutLine" + std::to_string(i), fruit, Vector3(x, -1.5f, 0));
  }
  // Three markers per cut and the fruit's own picture: seven children, two cuts.
  Shape("Shine", fruit, Vector3(-1.0f, -1.3f, 0), {0.3f, 0.2f}, Color(1, 0.85f, 0.5f, 1));
  States(fruit, {"cut1", "cut2", "Default"});
  auto* cs = cam->AddComponent<CutScript>();
  cs->Fruits = {&fruit->transform()};
  // The cutting place equals the fruit's starting position; the hiding place is 6.2 units to the
  // right of it.
  cs->fruitCutPosition =
      &ToolsFixture::Point("CutPlace", nullptr, Vector3(-1.2f, -1.5f, 0))->transform();
  cs->fruitHidePosition =
      &ToolsFixture::Point("HidePlace", nullptr, Vector3(5, -1.5f, 0))->transform();
  SceneObject* knifeHolder = ToolsFixture::Point("KnifeHolder", nullptr, Vector3(1.8f, -2.5f, 0));
  SceneObject* knife = Shape("Knife", knifeHolder, Vector3(1.8f, -2.5f, 0), {0.15f, 0.9f},
                             Color(0.8f, 0.8f, 0.85f, 1));
  // The blade is a shape without a collider, so the handle is the part that can be touched. It is
  // a child of the knife, while CutScript gets the transform of the whole knife.
  SceneObject* handle = ToolsFixture::Box("Handle", knife, Vector3(1.8f, -1.8f, 0), {0.5f, 0.6f},
                                          Color(0.35f, 0.2f, 0.1f, 1));
  handle->AddComponent<Knife_wok>();
  cs->knife = &knife->transform();

  // The capture layer: a copy of the meal that only the capture camera sees.
  SceneObject* cam2 = SceneObject::Create("CaptureCamera");
  cam2->transform().SetPosition(Vector3(0, 0, -10));
  auto* c2 = cam2->AddComponent<Camera>();
  // The exact complement of the main camera's mask: only bit 8 is set, so the kitchen stays out of
  // the captured picture.
  c2->cullingMask = 1 << kCaptureLayer;
  c2->backgroundColor = Color(1, 0.97f, 0.9f, 1);
  c2->depth = -1;
  // The capture camera starts switched off, as does the canvas below. CaptureImage receives
  // pointers to both, so they must not be destroyed while it is in use.
  cam2->SetActive(false);
  SceneObject* meal = ToolsFixture::Point("MealCopy", nullptr, Vector3(0, 0, 0));
  Shape("Plate", meal, Vector3(0, 0, 0), {4.5f, 4.5f}, Color(0.95f, 0.95f, 0.95f, 1),
        kCaptureLayer);
  Shape("Noodles", meal, Vector3(0, 0.2f, 0), {3, 2}, Color(0.95f, 0.85f, 0.45f, 1), kCaptureLayer);
  Shape("Greens", meal, Vector3(-0.8f, -0.8f, 0), {1, 0.6f}, Color(0.3f, 0.7f, 0.3f, 1),
        kCaptureLayer);
  SceneObject* layer = SceneObject::Create("Canvas2");
  layer->AddComponent<RectTransform>();
  auto* canvas2 = layer->AddComponent<Canvas>();
  SceneObject* frame = SceneObject::Create("SC_ImageRect", layer);
  auto* frameRect = frame->AddComponent<RectTransform>();
  frameRect->SetSizeDelta(Vector2(963, 939));
  layer->SetActive(false);
  auto* capture = cam->AddComponent<CaptureImage>();
  capture->camera2 = c2;
  capture->canvas2 = canvas2;
  capture->SC_ImageRect = frameRect;

  // The picker.
  PickerFixture::Build({});
  // Has to be on the same object as CutScript, because StartKnife looks for it with GetComponent.
  // The picker is found by type instead and may be anywhere in the scene.
  cam->AddComponent<ToolsKitchen>();
}

// The tools fixture in the build: next to the countdown check at the end of the Chinese-food
// indices, for the bundled scenario of the kitchen tools.

void RegisterFixtureScenes(gb::SceneRegistry& scenes) {
  scenes.Register("ToolsFixture", 58, &BuildToolsFixtureScene);
}

}  // namespace wok::testing

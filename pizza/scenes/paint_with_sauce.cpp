// Scene data of the sauce-painting step ("PaintWithSauce"): the shaped dough as the paint canvas
// "CanvasMachine" over the "Plate", the sauce bowl, the painting hint and the Next button that
// stores the result before the next step.
#include <memory>
#include <vector>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "painting/daub_canvas.h"
#include "painting/paint_demo_controller.h"
#include "painting/paint_undo_manager.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/bowl_kit.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/bowl_with_sauce_paint.h"
#include "pizza/steps/paint_sauce_scene_controller.h"
#include "pizza/steps/paint_tutorial.h"

namespace pizza {

using namespace gb;

namespace {

constexpr Color kSauce{0.78f, 0.16f, 0.1f, 1};

// The hand's painting stroke; its end starts the idle wait again.
std::shared_ptr<AnimatorController> PaintHintController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto paint = AnimationClipBuilder("PaintTutorial", 2)
                     .Position({{0, {300, -600, 0}}, {1, {0, 200, 0}}, {2, {-150, 300, 0}}})
                     .Event(2, "AnimationFinished_startTimer")
                     .Build();
    // Back to "Idle" at its end, so that the next wait's Play starts the animation again.
    controller = AnimatorControllerBuilder("PaintHint")
                     .State("Idle")
                     .State("PaintTutorial", paint)
                     .Transition("PaintTutorial", "Idle")
                     .ExitTime(1)
                     .Duration(0)
                     .Build();
  }
  return controller.get();
}

std::shared_ptr<Texture2D> SolidTexture(int size, Color32 c) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size) * size, c));
  t->Apply();
  return t;
}

}  // namespace

void BuildPaintWithSauce() {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.85f, 0.75f, 1));
  auto* c = shell.camera->AddComponent<PaintSauceSceneController>();
  SceneObject* canvas = shell.canvas;
  kit::Marker("topy", canvas, {0, 620});

  // What the step stores, under the dough.
  Image* stored = gb::kit::Picture("picture", canvas, {0, 200}, {720, 720}, Color::clear());
  stored->raycastTarget = false;
  c->picture = stored->gameObject();
  // The dough, its shape frame and the canvas on it; the plate under them.
  SceneObject* plate = gb::kit::UIRect("Plate", canvas, {0, 200}, {760, 760});
  kit::TriggerBox(plate, {700, 700});
  // The shaped canvas is the dough the player sees; a picture of its own here would be a round
  // disc in the same colour, hiding the shape, so this layer only carries the dough tint.
  Image* dough = gb::kit::Picture("Dough", canvas, {0, 200}, {760, 760}, Color::white(),
                                  kit::SolidSprite(4, 4, Color::clear()));
  dough->raycastTarget = false;
  Image* frame =
      gb::kit::Picture("ShapeFrame", dough->gameObject(), {0, 0}, {720, 720}, Color(1, 1, 1, 0.4f));
  frame->raycastTarget = false;
  Image* shape =
      gb::kit::Picture("picturePaint", frame->gameObject(), {0, 0}, {720, 720}, Color::white());
  shape->raycastTarget = false;
  c->picturePaint = shape->gameObject();
  SceneObject* machine = gb::kit::UIRect("CanvasMachine", frame->gameObject(), {0, 0}, {720, 720});
  machine->AddComponent<MeshFilter>();
  machine->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Canvas"));
  machine->AddComponent<RawImage>()->raycastTarget = false;
  auto* paint = machine->AddComponent<DaubCanvas::DaubCanvas>();
  paint->createCanvasMesh = true;
  paint->paintLayerMask = ~0;
  auto* undo = machine->AddComponent<DaubCanvas::PaintUndoManager>();
  c->CanvasMachine = machine;

  auto* front = canvas->AddComponent<DaubCanvas::PaintDemoController>();
  front->paintEngine = paint;
  front->undoManager = undo;
  front->brushExample1 = SolidTexture(8, {200, 40, 25, 255});
  front->patternSprite = kit::SolidSprite(32, 32, kSauce);
  front->patternSprite2 = kit::SolidSprite(32, 32, kSauce);
  c->paintController = front;

  // The sauce bowl and its pouring picture.
  Image* bowl =
      gb::kit::Picture("bowlWithSaucePaint", canvas, {300, -600}, {280, 180}, Color::white(),
                       kit::CircleSprite(56, 36, Color(0.55f, 0.7f, 0.85f, 1)));
  kit::TriggerBox(bowl->gameObject(), {120, 120});
  AudioSource* pour = bowl->gameObject()->AddComponent<AudioSource>();
  pour->clip = AudioClip::Create("sauce", 1);
  pour->loop = true;
  pour->SetEnabled(false);
  gb::kit::Picture("Sauce", bowl->gameObject(), {0, 20}, {220, 110}, Color::white(),
                   kit::CircleSprite(44, 22, kSauce))
      ->raycastTarget = false;
  Image* pouring = gb::kit::Picture("sauceImage", bowl->gameObject(), {-130, -70}, {90, 160},
                                    Color::white(), kit::RoundedBoxSprite(18, 32, 8, kSauce));
  pouring->raycastTarget = false;
  pouring->gameObject()->SetActive(false);
  auto* sauceBowl = bowl->gameObject()->AddComponent<bowlWithSaucePaint>();
  sauceBowl->sauceImage = pouring->gameObject();
  for (Color color : {kSauce, Color(0.85f, 0.25f, 0.12f, 1), Color(0.72f, 0.14f, 0.1f, 1)})
    sauceBowl->sprites.push_back(kit::RoundedBoxSprite(18, 32, 8, color));
  c->btnSauce = bowl->gameObject();

  c->drawPicture = gb::kit::UIRect("drawPicture", canvas, {0, 200}, {720, 720});

  Image* hand = kit::Hand("PaintTutorial", canvas, {300, -600});
  hand->SetEnabled(false);
  auto* handAnimator = hand->gameObject()->AddComponent<Animator>();
  handAnimator->controller = PaintHintController();
  hand->gameObject()->AddComponent<PaintTutorial>();
  c->tutorial = hand->gameObject();

  Button* next = kit::RoundButton("Next", canvas, {380, -820}, {300, 150}, kit::kBasil, "下一步",
                                  shell.camera, "tempFunc2");
  next->onClick.AddPersistentListener(shell.menus, "GoToNext");
  kit::RoundButton("backBtn", canvas, {-380, -820}, {300, 150}, kit::kDark, "返回", shell.camera,
                   "GoBack");
  kit::StepFrame(shell);
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza

// Scene data of the delivery ("checkOrderAndDeliverPizza"): the street before the customer's
// house, the pizza box on its table, the courier, the customer's place and speech cloud, and the
// button for the next order.
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/deliver_scene_controller.h"

namespace pizza {

using namespace gb;

namespace {

// The button pops in: it grows from 0.2 to 1.15 at 0.4 s, a little past full size, and settles at
// 1 at 0.6 s. The clip doesn't loop, so the button then keeps its normal size.
std::shared_ptr<AnimatorController> ButtonEntranceController() {
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto entrance = AnimationClipBuilder("Entrance", 0.6f)
                        .Scale({{0, {0.2f, 0.2f, 1}}, {0.4f, {1.15f, 1.15f, 1}}, {0.6f, {1, 1, 1}}})
                        .Build();
    controller = AnimatorControllerBuilder("TakeAnotherOrder").State("Entrance", entrance).Build();
  }
  return controller.get();
}

}  // namespace

// The order of the calls is also the drawing order on the canvas: street, courier, customer,
// table, pizza, cloud, button. Moving a block changes what covers what.
void BuildCheckOrderAndDeliverPizza() {
  kit::Shell shell = kit::SceneShell(Color(0.6f, 0.82f, 0.95f, 1));
  auto* controller = shell.camera->AddComponent<DeliverSceneController>();
  SceneObject* canvas = shell.canvas;
  controller->canvas = canvas;
  controller->chars = CharactersAsset();

  kit::Panel("House", canvas, {250, 200}, {700, 1000}, Color(0.9f, 0.75f, 0.6f, 1))->raycastTarget =
      false;
  kit::Panel("Street", canvas, {0, -650}, {1080, 620}, Color(0.55f, 0.55f, 0.58f, 1))
      ->raycastTarget = false;

  // The markers hang on the canvas, not on the figures, so they keep the starting points while the
  // figures move. Their coordinates repeat those of "deliveryChar" and "Character" below; change
  // them together.
  controller->startPosOfDeliveryChar = kit::Marker("startPosOfDeliveryChar", canvas, {-280, -120});
  controller->startPosOfCharacter = kit::Marker("startPosOfCharacter", canvas, {280, -120});

  // The courier with the place the pizza goes in his hands.
  Image* courier = kit::Panel("deliveryChar", canvas, {-280, -120}, {340, 700}, kit::kTomato);
  courier->raycastTarget = false;
  // Head, cap and the pizza's place are children of the courier and travel with him.
  gb::kit::Picture("Head", courier->gameObject(), {0, 250}, {240, 240}, Color::white(),
                   kit::CircleSprite(48, 48, Color(1, 0.86f, 0.72f, 1)))
      ->raycastTarget = false;
  gb::kit::Picture("Cap", courier->gameObject(), {0, 360}, {260, 70}, kit::kDark)->raycastTarget =
      false;
  // Measured from the courier: at his start, (-280, -120) plus (80, -40) puts the pizza at (-200,
  // -160) on the canvas.
  controller->deliveryCharPizzaPos =
      kit::Marker("deliveryCharPizzaPos", courier->gameObject(), {80, -40});
  controller->deliveryChar = courier->gameObject();

  // The customer's place, just before the pizza's predecessor.
  controller->Character = kit::Marker("Character", canvas, {280, -120});

  // Made after the customer's place and before the pizza, so the table hides the lower part of the
  // customer while the pizza stands in front of the table.
  Image* table = kit::Panel("Table", canvas, {-20, -520}, {420, 60}, kit::kWood);
  table->raycastTarget = false;
  Image* pizza = gb::kit::Picture("deliveryPizza", canvas, {-20, -400}, {300, 300}, Color::white(),
                                  kit::ShapeSprite("圆形", 128, Color(0.93f, 0.7f, 0.4f, 1)));
  pizza->raycastTarget = false;
  // The box is a child, so it is drawn over the pizza and moves with it. At 320 against 300 it
  // reaches 10 past each side and covers the pizza completely.
  gb::kit::Picture("Box", pizza->gameObject(), {0, 0}, {320, 320}, Color::white(),
                   kit::RoundedBoxSprite(64, 64, 6, Color(0.85f, 0.7f, 0.45f, 1)))
      ->raycastTarget = false;
  controller->deliveryPizza = pizza->gameObject();

  Image* cloud = kit::Panel("dialogCloud", canvas, {-20, 560}, {860, 520}, Color::white());
  cloud->raycastTarget = false;
  // The picture and the line below start empty; the cloud has to be filled before it is shown.
  gb::kit::Picture("Reaction", cloud->gameObject(), {0, 80}, {240, 240}, Color::white())
      ->raycastTarget = false;
  gb::kit::Label("Line", cloud->gameObject(), {0, -170}, {800, 110}, "", 60)->color = kit::kDark;
  cloud->gameObject()->SetActive(false);
  controller->dialogCloud = cloud->gameObject();

  // The receiver is the camera's object, where DeliverSceneController was added above.
  Button* next = kit::RoundButton("TakeAnotherOrderBtn", canvas, {0, -820}, {560, 170}, kit::kBasil,
                                  "下一单", shell.camera, "takeAnotherOrder");
  next->gameObject()->AddComponent<Animator>()->controller = ButtonEntranceController();
  controller->TakeAnotherOrderBtn = next->gameObject();

  kit::StepFrame(shell);
  // Last, so that pop-ups are drawn over the street, the frame and the button.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza

// Scene data of the toppings and cheeses step ("CheesesAndToppings"): the four shape groups
// above a topping panel (three category tabs over three lists) and a cheese panel (a row of
// cheese buttons), with the pizza's pointer detector, the tick mark and the two hints.
#include <string>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"
#include "pizza/steps/cheese_controller.h"
#include "pizza/steps/cheese_topping_scene_controller.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/putting_toppings_or_cheeses_on_pizza.h"
#include "pizza/steps/topping_category_btn.h"
#include "pizza/steps/topping_choose_from_menu_btn.h"
#include "pizza/steps/topping_tutorial.h"

namespace pizza {

using namespace gb;

namespace {

// Both the shape groups in ToppingsPanel and the pointer area in BuildCheesesAndToppings take this
// centre and size, so what the player sees and what the detector covers stay the same square.
// Changing a value here moves both together; giving either its own number would make touches miss
// the picture.
constexpr Vector2 kPizzaAt{0, 330};
constexpr Vector2 kPizzaSize{620, 620};

// The topping hint: the hand shows up over the first tab and taps it, then hides again.
std::shared_ptr<AnimatorController> ToppingHintController() {
  // The controller is built while the static still holds none; later calls hand out the same
  // shared one.
  static Static<std::shared_ptr<AnimatorController>> controller;
  if (!controller.get()) {
    auto df = AnimationClipBuilder("df", 1).Loop().Build();
    // The scale keys make two taps: the hand shrinks to 0.8 at 0.5 s and at 1.5 s and is back at
    // full size at 1 s and 2 s. "Hand" and "Ring" are the names of the hint's children made in
    // ToppingsPanel, so renaming them there means renaming them here. Unlike "df", this clip does
    // not loop, and its event sits on the last key, when both taps are over.
    auto action = AnimationClipBuilder("action", 2)
                      .Active({{0, true}}, "Hand")
                      .Active({{0, true}}, "Ring")
                      .Scale({{0, {1, 1, 1}},
                              {0.5f, {0.8f, 0.8f, 1}},
                              {1, {1, 1, 1}},
                              {1.5f, {0.8f, 0.8f, 1}},
                              {2, {1, 1, 1}}},
                             "Hand")
                      .Event(2, "startCounterAgain")
                      .Build();
    // The two states have no transition between them, so going from "df" to "action" has to be
    // asked for from outside the controller.
    controller =
        AnimatorControllerBuilder("ToppingHint").State("df", df).State("action", action).Build();
  }
  return controller.get();
}

// Adds a badge as a child of the button, so it moves and hides with it. It starts hidden; an item
// that needs no badge can leave it alone.
SceneObject* LockBadge(SceneObject* button, Vector2 at) {
  Image* lock = gb::kit::Picture("Lock", button, at, {80, 80}, Color::white(),
                                 kit::RoundedBoxSprite(24, 24, 6, kit::kDark));
  // With ray casts on, the badge's picture would catch the taps that land on it instead of the
  // button underneath.
  lock->raycastTarget = false;
  gb::kit::Label("Video", lock->gameObject(), {0, 0}, {80, 80}, "▶", 44)->color = kit::kCream;
  lock->gameObject()->SetActive(false);
  return lock->gameObject();
}

// A list's window (shown one at a time) and its content, which the buttons are laid out in.
SceneObject* ToppingList(const std::string& name, SceneObject* panel) {
  // The three lists get the same place under the tabs, which is why each window starts inactive.
  // The caller receives the content, not the window: to show or hide a list, go up to the
  // content's parent.
  SceneObject* window = gb::kit::UIRect(name + "List", panel, {0, -430}, {1000, 260});
  SceneObject* content = gb::kit::UIRect(name, window, {345, 0}, {700, 240});
  // With the pivot on the right edge, a change of width leaves that edge in place and the content
  // grows to the left.
  content->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 220};
  grid->spacing = {30, 0};
  // One fixed row makes further buttons go into new columns instead of wrapping below the window.
  // A column takes 200 + 30 = 230, so three buttons need 660 of the 700 width and a fourth would
  // bring it to 890.
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  window->SetActive(false);
  return content;
}

void ToppingsPanel(CheeseToppingSceneController* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("toppingsPanel", canvas);
  c->toppingsPanel = panel;
  // Fills shapes in the order of kShapeNames. The lines below take the front element, so the list
  // of names must not be empty, and its first name decides the fallback pizza.
  for (const char* name : kit::kShapeNames)
    c->shapes.push_back(kit::ShapeGroup(name, panel, kPizzaAt, kPizzaSize)->gameObject());
  // Without a matching group the first one stays the pizza.
  c->pizzaParent = c->shapes.front();
  // Reaches two levels down into the first group, so kit::ShapeGroup has to keep a first child
  // that has a first child of its own.
  c->pizza = c->shapes.front()->GetChild(0)->GetChild(0);

  SceneObject* tabs = gb::kit::UIRect("categoryBtnsToppings", panel, {0, -170}, {960, 130});
  c->categoryBtnsToppings = tabs;
  const struct {
    const char* name;
    const char* caption;
    Color color;
  } kTabs[] = {{"TabMeat", "蛋肉", kit::kTomato},
               {"TabVege", "蔬果", kit::kBasil},
               {"TabSea", "海鲜", Color(0.25f, 0.45f, 0.75f, 1)}};
  // The tabs stand at x = -320, 0 and 320. At 280 wide they leave gaps of 40 and take 920 of the
  // 960 strip.
  for (int k = 0; k < 3; ++k) {
    // No target is passed because the receiver, the ToppingCategoryBtn, can be added only once the
    // button exists; its listener follows two lines down.
    Button* tab = kit::RoundButton(kTabs[k].name, tabs, {-320.0f + 320 * k, 0}, {280, 120},
                                   kTabs[k].color, kTabs[k].caption, nullptr, "");
    auto* category = tab->gameObject()->AddComponent<ToppingCategoryBtn>();
    tab->onClick.AddPersistentListener(category, "ChangeCategory");
    if (k == 0) c->meatBtnCat = tab->gameObject();
  }
  c->scrollMeat = ToppingList("scrollMeat", panel);
  c->scrollVege = ToppingList("scrollVege", panel);
  c->scrollSea = ToppingList("scrollSea", panel);

  // The topping button template.
  Button* button = gb::kit::MakeButton("ToppingButton", panel, {0, -1400}, {200, 220},
                                       Color::white(), nullptr, "");
  auto* chooser = button->gameObject()->AddComponent<ToppingChooseFromMenuBtn>();
  button->onClick.AddPersistentListener(chooser, "TakeThisTopping");
  LockBadge(button->gameObject(), {60, 80});
  SceneObject* label = gb::kit::UIRect("Label", button->gameObject(), {0, -130}, {220, 60});
  gb::kit::Label("Text", label, {0, 0}, {220, 60}, "", 40)->color = kit::kDark;
  // The template is switched off and also parked at y -1400, far below the lowest buttons at -780,
  // so it doesn't show among the real ones.
  button->gameObject()->SetActive(false);
  c->toppingMenuBtnPrefab = button->gameObject();

  // The root is fully transparent and carries the animator; the visible parts are its two
  // children. Its x of -320 is that of the first tab, so moving the tabs means moving the hint.
  // Ray casts are off on all three pictures so that the hint doesn't block the tab it points at.
  Image* hint =
      gb::kit::Picture("TutorialTopping", panel, {-320, -230}, {110, 150}, Color(1, 1, 1, 0));
  hint->raycastTarget = false;
  Image* hand = gb::kit::Picture("Hand", hint->gameObject(), {0, 0}, {110, 150}, Color::white(),
                                 kit::HandSprite());
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  Image* ring = gb::kit::Picture("Ring", hint->gameObject(), {-20, 60}, {90, 90}, Color::white(),
                                 kit::RingSprite(32, 32, 4, kit::kCream));
  ring->raycastTarget = false;
  ring->gameObject()->SetActive(false);
  auto* animator = hint->gameObject()->AddComponent<Animator>();
  animator->controller = ToppingHintController();
  // The animator stays off until something enables it, so the clip that shows the hand doesn't run
  // as soon as the scene opens.
  animator->SetEnabled(false);
  hint->gameObject()->AddComponent<ToppingTutorial>();
  c->TutorialTopping = hint->gameObject();
}

void CheesesPanel(CheeseToppingSceneController* c, SceneObject* canvas) {
  SceneObject* panel = gb::kit::StretchedRect("cheesesPanel", canvas);
  c->cheesesPanel = panel;
  c->cheeses = CheesesAsset();
  SceneObject* holder = gb::kit::UIRect("cheesesHolder", panel, {0, -300}, {800, 240});
  c->cheesesHolder = holder;
  const int count = int(c->cheeses->cheeses.size());
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    // Centres the row for whatever number of cheeses the catalogue holds: three give x = -300, 0,
    // 300 and four give -450, -150, 150, 450. Dividing by 2.0f keeps the half step for even
    // counts. An empty catalogue gives no buttons and no labels.
    const float x = (k - (count - 1) / 2.0f) * 300;
    Button* b =
        gb::kit::MakeButton("Cheese" + n, holder, {x, 0}, {220, 220}, Color::white(), nullptr, "");
    auto* chooser = b->gameObject()->AddComponent<CheeseController>();
    b->onClick.AddPersistentListener(chooser, "SetCurrentCheese");
    b->GetComponent<Image>()->preserveAspect = true;
    LockBadge(b->gameObject(), {70, 80});
    // The button and the label for cheese k are pushed in the same pass, so index k means the same
    // cheese in the catalogue, in cheesesOnTable and in cheesesLabelsNames. Skipping an entry in
    // one of them would shift the names.
    c->cheesesOnTable.push_back(b->gameObject());
    // The label hangs on the panel, not on the holder, so its y counts from the panel. The same x
    // still lines up with the button because the holder itself is at x 0.
    SceneObject* label = gb::kit::UIRect("CheeseLabel" + n, panel, {x, -470}, {300, 70});
    gb::kit::Label("Text", label, {0, 0}, {300, 70}, "", 44)->color = kit::kDark;
    label->SetActive(false);
    c->cheesesLabelsNames.push_back(label);
  }
  Image* hand = gb::kit::Picture("TutorialCheeses", panel, {60, 270}, {110, 150}, Color::white(),
                                 kit::HandSprite());
  hand->raycastTarget = false;
  hand->gameObject()->AddComponent<Animator>()->controller = kit::TapHintController();
  hand->gameObject()->AddComponent<CheeseTutorial>();
  c->TutorialCheeses = hand->gameObject();
  // The toppings panel is left on and this one is off, so the step opens with the toppings.
  panel->SetActive(false);
}

}  // namespace

void BuildCheesesAndToppings() {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.85f, 0.75f, 1));
  auto* c = shell.camera->AddComponent<CheeseToppingSceneController>();
  // Only the toppings catalogue is set here; CheesesPanel assigns the cheeses itself because it
  // needs their count for the layout.
  c->toppings = ToppingsAsset();
  ToppingsPanel(c, shell.canvas);
  CheesesPanel(c, shell.canvas);

  // The pointer detector over the pizza, for both panels.
  SceneObject* area = gb::kit::UIRect("pizza", shell.canvas, kPizzaAt, kPizzaSize);
  kit::TriggerBox(area, kPizzaSize);
  area->AddComponent<puttingToppingsOrCheesesOnPizza>();

  Image* piece =
      gb::kit::Picture("ToppingPiece", shell.canvas, {0, -1400}, {50, 50}, Color::white());
  piece->raycastTarget = false;
  // Topping pictures of different proportions are fitted into the 50 by 50 square without being
  // stretched.
  piece->preserveAspect = true;
  piece->gameObject()->SetActive(false);
  c->toppingPrefab = piece->gameObject();
  // Unlike the piece template, the tick stays active and is merely parked below the screen at y
  // -1200, so moving it is enough to show it.
  Image* check = gb::kit::Picture("checkedImage", shell.canvas, {0, -1200}, {70, 70},
                                  Color::white(), kit::CircleSprite(24, 24, kit::kBasil));
  check->raycastTarget = false;
  c->checkedImage = check->gameObject();

  // The step's controller sits on the camera, hence the camera as the target. The methods are
  // found by name, so the strings must follow any renaming in the controller.
  kit::RoundButton("BackButton", shell.canvas, {-360, -780}, {260, 140}, kit::kDark, "返回",
                   shell.camera, "back");
  kit::RoundButton("Next", shell.canvas, {360, -780}, {260, 140}, kit::kBasil, "下一步",
                   shell.camera, "forward");
  kit::StepFrame(shell);
  // This comes after everything else is added to the canvas: later siblings are drawn in front,
  // and the pop-ups have to cover the step and its frame.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza

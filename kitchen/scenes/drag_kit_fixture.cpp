// "DragKitFixture": one item of each kind of the drag-to-target kit beside its target, an item
// group and an animator counter; every event is also heard by a listener that logs it.
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/mini_games/drag_kit/item_drag.h"
#include "kitchen/mini_games/drag_kit/kitchen_effects.h"
#include "kitchen/mini_games/drag_kit/target_conditions.h"
#include "kitchen/scenes/kitchen_scene_kit.h"
#include "kitchen/scenes/kitchen_scenes.h"

namespace kitchen {

// Logs every kit event bound to it: "kit heard: OBJECT EVENT".
class DragKitListener : public gb::Component {
  GB_CLASS(DragKitListener, gb::Component)
 public:
  // The text comes with each binding, so one listener object can serve every event and still tell
  // them apart in the log.
  void Heard(std::string what) { gb::Debug::Log("kit heard: " + what); }
};

// Shows the animator's "Counter" of its object in the text "Value".
class DragKitCounterReadout : public gb::Component {
  GB_CLASS(DragKitCounterReadout, gb::Component)
 public:
  void Update() override;
};

// Events are bound to "Heard" by its name, so this registration and the string in Hear have to
// stay the same.
GB_DEFINE_CLASS(DragKitListener) {
  m.Method("Heard", &DragKitListener::Heard);
}
GB_DEFINE_CLASS(DragKitCounterReadout) {}

using namespace gb;

// Polls the counter on each update instead of listening for changes, so it shows the value
// whichever effect changed it. Without an Animator or a "Value" text on the object it does
// nothing.
void DragKitCounterReadout::Update() {
  auto* animator = GetComponent<Animator>();
  SceneObject* value = gameObject()->FindChild("Value");
  if (animator && value)
    if (auto* text = value->GetComponent<Text>())
      text->text = "Counter " + std::to_string(animator->GetInteger("Counter"));
}

namespace {

// Set by BuildDragKitFixture before the first Target or Item, since both bind their events to it.
// Each build replaces it with the listener of the new scene.
SceneObject* listener = nullptr;

// The argument is fixed at binding time: PlaceTargetA's event logs "kit heard: PlaceTargetA
// event_TargetDone".
void Hear(UIEvent<>& event, const std::string& object, const std::string& name) {
  event.AddPersistentListener(listener, "Heard", MethodArg{object + " " + name});
}

template <class T>
T* Target(const std::string& name, SceneObject* parent, Vector2 pos, Color color) {
  // Builds a labelled target whose collider matches its 220 x 220 picture. It is a trigger, so an
  // item can overlap it instead of being pushed away. T has to be a condition with
  // event_TargetDone; further events are bound by the caller.
  Image* picture = gb::kit::Picture(name, parent, pos, {220, 220}, {1, 1, 1, 1},
                                    PlaceholderArt::RoundedBoxSprite(64, 64, 14, color));
  auto* zone = picture->gameObject()->AddComponent<BoxCollider2D>();
  zone->size = {220, 220};
  zone->isTrigger = true;
  kit::Text("Label", picture->gameObject(), {0, -140}, {320, 50}, name, 32);
  auto* condition = picture->gameObject()->AddComponent<T>();
  Hear(condition->event_TargetDone, name, "event_TargetDone");
  return condition;
}

// The targets have to exist already, because the item stores references to their colliders.
// `toBeDone` is passed separately from the list and has to be kept in step with it by the caller.
ItemDrag* Item(const std::string& name, SceneObject* parent, Vector2 pos, Color color,
               std::initializer_list<TargetConditionBase*> targets, int toBeDone) {
  Image* picture = gb::kit::Picture(name, parent, pos, {130, 130}, {1, 1, 1, 1},
                                    PlaceholderArt::CircleSprite(64, 64, color));
  SceneObject* o = picture->gameObject();
  o->AddComponent<BoxCollider2D>()->size = {110, 110};
  // Kinematic keeps gravity and collisions from moving the item, so its position is left to the
  // dragging code.
  o->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  kit::Text("Label", o, {0, 95}, {320, 50}, name, 32);
  auto* item = o->AddComponent<ItemDrag>();
  for (auto* t : targets)
    item->targets.push_back(Ref<Collider2D>(t->gameObject()->GetComponent<BoxCollider2D>()));
  item->targetsToBeDone = toBeDone;
  item->backToStartPosition = true;
  Hear(item->onBeginDrag, name, "onBeginDrag");
  Hear(item->onEndDrag, name, "onEndDrag");
  Hear(item->onTriggerEnter, name, "onTriggerEnter");
  Hear(item->itemDone, name, "itemDone");
  o->AddComponent<OtherBasicEffects>();
  return item;
}

std::shared_ptr<AnimatorController> CounterController() {
  // Built on the first call and then shared by later builds of the fixture. "Counter" is the name
  // the readout asks for, and "Pulse" the state played by the window target, so a rename has to
  // reach both.
  static std::shared_ptr<AnimatorController> controller =
      AnimatorControllerBuilder("KitCounter").Int("Counter").State("Idle").State("Pulse").Build();
  return controller;
}

}  // namespace

void BuildDragKitFixture() {
  kit::Camera();
  kit::Frame f = kit::BeginCanvas({0.93f, 0.9f, 0.84f, 1});
  SceneObject* canvas = f.canvas;
  // Comes before any target or item, because their constructors below bind to it at once.
  listener = SceneObject::Create("KitListener");
  listener->AddComponent<DragKitListener>();
  kit::Text("Title", canvas, {0, 880}, {1000, 70}, "拖放套件", 56);
  gb::kit::UIRect("TopLimit", canvas, {0, 820}, {10, 10});

  // Two counted places; each done target shows the next of the group.
  auto* placeA =
      Target<TargetCondition_DragToPlace>("PlaceTargetA", canvas, {-330, 620}, kit::kGreen);
  auto* placeB =
      Target<TargetCondition_DragToPlace>("PlaceTargetB", canvas, {330, 620}, kit::kGreen);
  // Starts midway between its two targets. With half widths of 55 and 110, the colliders are 330 -
  // 110 - 55 = 165 apart on each side, so neither target is touched before a drag.
  ItemDrag* place = Item("PlaceItem", canvas, {0, 620}, kit::kOrange, {placeA, placeB}, 2);
  place->scaleWhenGrabbed = true;
  place->scaleVector = {1.2f, 1.2f, 1};

  // Stay for a second; it can be dragged once the places are done.
  auto* stay =
      Target<TargetCondition_FinishAfterPeriodOfTime>("StayTarget", canvas, {200, 330}, kit::kBlue);
  stay->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
  stay->periodOfTime = 1;
  ItemDrag* stayItem = Item("StayItem", canvas, {-200, 330}, kit::kOrange, {stay}, 1);
  stayItem->resizeWhenGrabbed = true;
  stayItem->resizeVector = {160, 160};
  // Both the drag flag and the collider start off. The place item's itemDone then calls the
  // enabling effect with true, which is why this binding waits until both items exist.
  stayItem->isDraggable = false;
  stayItem->GetComponent<BoxCollider2D>()->SetEnabled(false);
  place->itemDone.AddPersistentListener(stayItem->gameObject(), "Effect_EnableDragableItem",
                                        MethodArg{true});

  // Leave between 2 and 4 seconds.
  auto* window =
      Target<TargetCondition_RightAmountOfTime>("WindowTarget", canvas, {200, 40}, kit::kGold);
  // A stay of 3 s falls inside the window, while 1 s is too short and 5 s too long. Target has
  // already bound event_TargetDone, so only this condition's three additional events are bound
  // below.
  window->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
  window->minTime = 2;
  window->maxTime = 4;
  Hear(window->event_BecameGoodDone, "WindowTarget", "event_BecameGoodDone");
  Hear(window->event_BecameOverDone, "WindowTarget", "event_BecameOverDone");
  Hear(window->event_TargetFail, "WindowTarget", "event_TargetFail");
  Item("WindowItem", canvas, {-200, 40}, kit::kOrange, {window}, 1);

  // Rub for half a second; the item gone when done.
  auto* rub =
      Target<TargetCondition_FinishAfterPeriodOfTime>("RubTarget", canvas, {200, -250}, kit::kRed);
  // The same condition class as StayTarget, told apart by its trigger and a shorter period.
  rub->effectTriggerEnum = EEffectTriggerEnum::OnRub;
  rub->periodOfTime = 0.5f;
  ItemDrag* rubItem = Item("RubItem", canvas, {-200, -250}, kit::kOrange, {rub}, 1);
  rubItem->lepring = true;
  rubItem->draggingSpeed = 60;
  // Adds to the logging listener that Item bound to the same event, so the end of the item is
  // still logged.
  rubItem->itemDone.AddPersistentListener(rubItem->gameObject(), "Effect_Destroy");

  // A picture fading in while the item stays; the item fades away once done.
  auto* fade = Target<TargetCondition_FadeIn>("FadeInTarget", canvas, {200, -540}, kit::kGreen);
  fade->effectTriggerEnum = EEffectTriggerEnum::OnTriggerStay;
  fade->fadeAmount = 250;
  // The target starts fully transparent, after Target has created it opaque. The ring drawn at the
  // same spot shows where to drag, and takes no raycasts so that it can't get in the way.
  fade->GetComponent<Image>()->color = {1, 1, 1, 0};
  gb::kit::Picture("FadeInOutline", canvas, {200, -540}, {230, 230}, {1, 1, 1, 1},
                   PlaceholderArt::SpriteOf(PlaceholderArt::Ring(64, 64, 3, kit::kInk)))
      ->raycastTarget = false;
  ItemDrag* fadeItem = Item("FadeItem", canvas, {-200, -540}, kit::kOrange, {fade}, 1);
  fadeItem->rotateWenGrabbed = true;
  fadeItem->rotationVector = {0, 0, 20};
  fadeItem->itemDone.AddPersistentListener(fadeItem->gameObject(), "Effect_SoftDisappear",
                                           MethodArg{0.02f});

  // The group of three, one more shown by each place done and by the place item's end.
  SceneObject* group = gb::kit::UIRect("ItemGroup", canvas, {-250, -780}, {500, 120});
  auto* groupManager = group->AddComponent<BasicEffects_ItemGroupManager>();
  for (int i = 0; i < 3; ++i) {
    Image* g =
        gb::kit::Picture("Group" + std::to_string(i + 1), group, {-150.0f + 150 * i, 0}, {100, 100},
                         {1, 1, 1, 1}, PlaceholderArt::CircleSprite(48, 48, kit::kBlue));
    // Only the first picture starts visible. The three stand at x -150, 0 and 150 within the
    // group.
    g->gameObject()->SetActive(i == 0);
    groupManager->items.push_back(Ref<SceneObject>(g->gameObject()));
  }
  Hear(groupManager->finishedGroupOfItems, "ItemGroup", "finishedGroupOfItems");
  // The events are listed by address so that the listener is added to the events themselves and
  // not to copies. Three events are bound while two pictures start hidden, so there is one more
  // event than pictures left to show.
  for (UIEvent<>* e : {&placeA->event_TargetDone, &placeB->event_TargetDone, &place->itemDone})
    e->AddPersistentListener(group, "Effect_ActivateOneByOneForward", MethodArg{false});

  // The animator counter: up with the stay target, down with the window's failure, up again
  // (through the plain effects) with the rub target.
  Image* counter = gb::kit::Picture("CounterPanel", canvas, {300, -780}, {360, 120}, {1, 1, 1, 1},
                                    PlaceholderArt::RoundedBoxSprite(64, 32, 10, kit::kCream));
  SceneObject* c = counter->gameObject();
  // The starting text matches what the readout writes for a counter of zero.
  kit::Text("Value", c, {0, 0}, {340, 80}, "Counter 0", 44);
  // The Animator, the effects and the readout share this object: the readout looks up the Animator
  // on its own object, and the bindings below address the object as a whole.
  c->AddComponent<Animator>()->controller = CounterController();
  c->AddComponent<BasicEffects_AnimatorStateManager>();
  c->AddComponent<OtherBasicEffects>();
  c->AddComponent<DragKitCounterReadout>();
  stay->event_TargetDone.AddPersistentListener(c, "Effect_IncreaseStateCounter");
  window->event_TargetFail.AddPersistentListener(c, "Effect_DecreaseStateCounter");
  rub->event_TargetDone.AddPersistentListener(c, "IncreaseAnimatorCounter");
  // Success within the window plays a state, whereas the failure bound above changes the counter.
  window->event_TargetDone.AddPersistentListener(c, "Effect_PlayAnimation", MethodArg{"Pulse"});

  // A star that softly appears once the stay target is done.
  Image* reward = kit::Star("StayReward", canvas, {420, 330}, 140, kit::kGold);
  reward->gameObject()->AddComponent<OtherBasicEffects>();
  // Hidden until the stay target is done. The binding below holds the object itself, so it needs
  // no search by name for something inactive.
  reward->gameObject()->SetActive(false);
  stay->event_TargetDone.AddPersistentListener(reward->gameObject(), "Effect_SoftAppear",
                                               MethodArg{0.02f});
  kit::EndCanvas(f);
}

}  // namespace kitchen

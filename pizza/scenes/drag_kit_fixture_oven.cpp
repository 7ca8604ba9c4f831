// "DragKitFixture_oven": the pizza drag kit on one screen. An item dropped on an on-enter target
// (with a progress bar, back home when done), an item held on a stay target for a second (made
// playable again by "ResetStay"), and an item without targets ("ResetNoTargets"). Every event
// is written through the menu manager's message.
#include <string>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/drag_kit/basic_effects_other.h"
#include "pizza/drag_kit/item_drag_oven.h"
#include "pizza/drag_kit/target_condition_base_oven.h"
#include "pizza/frame/menu_manager_oven.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/scenes/pizza_scenes.h"

namespace pizza {

// Scene wiring of the fixture: its item records its home and borders when it starts.
class DragKitStart_oven : public gb::Component {
  GB_CLASS(DragKitStart_oven, gb::Component)
 public:
  // Start runs after the build function has returned. By then the item has its position and the
  // settings that BuildDragKitFixture_oven makes after Item, such as backToStartPosition and
  // progressBar; calling Initialize inside Item would come before them.
  void Start() override {
    if (auto* item = GetComponent<ItemDrag_oven>()) item->Initialize();
  }
};

GB_DEFINE_CLASS(DragKitStart_oven) {}

using namespace gb;

namespace {

// The message is fixed when the scene is built, so each event of each object reports its own text,
// for example "begin ItemStay".
void Say(UIEvent<>& event, MenuManager_oven* menus, const std::string& message) {
  event.AddPersistentListener(menus, "ShowMessage", MethodArg{message});
}

// Builds a target and returns its condition, which Item later uses to find the collider. The kind
// says which trigger event counts, and the period is 3 for the enter target and 1 for the stay
// target.
TargetCondition_FinishAfterPeriodOfTime_oven* Target(const std::string& name, SceneObject* canvas,
                                                     Vector2 pos, EEffectTriggerEnum_oven kind,
                                                     float period, MenuManager_oven* menus) {
  // The holder carries the position and the picture sits at its zero point, so the picture can be
  // moved or scaled relative to a fixed place.
  SceneObject* holder = gb::kit::UIRect(name + "Holder", canvas, pos, {240, 240});
  Image* picture = gb::kit::Picture(name, holder, {0, 0}, {240, 240}, Color::white(),
                                    kit::RoundedBoxSprite(64, 64, 14, kit::kCheese));
  kit::TriggerBox(picture->gameObject(), {240, 240});
  // The ring is 260 wide around a 240 picture, so 10 show on each side when it is switched on.
  Image* indicator = gb::kit::Picture("Indicator", picture->gameObject(), {0, 0}, {260, 260},
                                      Color::white(), kit::RingSprite(64, 64, 4, kit::kBasil));
  indicator->raycastTarget = false;
  indicator->gameObject()->SetActive(false);
  gb::kit::Label("Label", picture->gameObject(), {0, -150}, {360, 50}, name, 36)->color =
      kit::kDark;
  auto* condition =
      picture->gameObject()->AddComponent<TargetCondition_FinishAfterPeriodOfTime_oven>();
  condition->effectTriggerEnum = kind;
  condition->periodOfTime = period;
  Say(condition->event_TargetDone, menus, "target done " + name);
  Say(condition->event_TargetTriggerEnter, menus, "enter " + name);
  Say(condition->event_TargetTriggerExit, menus, "exit " + name);
  return condition;
}

// Builds an item with its check mark, physics, effects and messages. The target may be null;
// otherwise it must be finished by Target first, because its collider is read here.
ItemDrag_oven* Item(const std::string& name, SceneObject* canvas, Vector2 pos,
                    TargetConditionBase_oven* target, MenuManager_oven* menus) {
  Image* picture = gb::kit::Picture(name, canvas, pos, {140, 140}, Color::white(),
                                    kit::CircleSprite(64, 64, kit::kTomato));
  SceneObject* o = picture->gameObject();
  // The collider is 10 smaller than the picture on each side, so an item has to overlap a target
  // slightly before the contact counts.
  o->AddComponent<BoxCollider2D>()->size = {120, 120};
  // A body is needed for trigger contacts with the target, which has no body of its own here.
  // Kinematic keeps gravity and collisions from moving the item, so its place is set by the drag
  // alone.
  o->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  gb::kit::Label("Label", o, {0, 100}, {360, 50}, name, 36)->color = kit::kDark;
  Image* check = gb::kit::Picture("Check", o, {50, 50}, {60, 60}, Color::white(),
                                  kit::CircleSprite(24, 24, kit::kBasil));
  check->raycastTarget = false;
  check->gameObject()->SetActive(false);
  auto* item = o->AddComponent<ItemDrag_oven>();
  item->checkMark = check->gameObject();
  // The count must equal the number of targets pushed, here one. Without a target both fields keep
  // their defaults.
  if (target) {
    item->targets.push_back(Ref<Collider2D>(target->GetComponent<Collider2D>()));
    item->targetsToBeDone = 1;
  }
  o->AddComponent<BasicEffects_Other>();
  o->AddComponent<DragKitStart_oven>();
  Say(item->beginDragEvent, menus, "begin " + name);
  Say(item->endDragEvent, menus, "end " + name);
  Say(item->itemDone, menus, "done " + name);
  return item;
}

}  // namespace

void BuildDragKitFixture_oven() {
  kit::Shell shell = kit::SceneShell(Color(0.93f, 0.88f, 0.8f, 1));
  SceneObject* canvas = shell.canvas;
  MenuManager_oven* menus = shell.menus;
  gb::kit::Label("Title", canvas, {0, 880}, {1000, 70}, "拖放套件", 56)->color = kit::kDark;
  gb::kit::UIRect("TopLimit", canvas, {0, 800}, {10, 10});

  // First case: the target comes first, since Item needs it, and the options follow on the
  // returned item.
  auto* enter =
      Target("TargetEnter", canvas, {300, 500}, EEffectTriggerEnum_oven::OnTriggerEnter, 3, menus);
  ItemDrag_oven* itemEnter = Item("ItemEnter", canvas, {-300, 500}, enter, menus);
  itemEnter->backToStartPosition = true;
  itemEnter->waitBeforeItemDone = 1;
  Image* fill = gb::kit::Picture("ProgressFill", canvas, {0, 300}, {600, 30}, kit::kTomato);
  // fillAmount has an effect on a Filled image only; as a simple image the bar would show at its
  // full 600 width from the start.
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  itemEnter->progressBar = fill;

  auto* stay =
      Target("TargetStay", canvas, {300, 0}, EEffectTriggerEnum_oven::OnTriggerStay, 1, menus);
  ItemDrag_oven* itemStay = Item("ItemStay", canvas, {-300, 0}, stay, menus);
  itemStay->backToStartPosition = true;
  itemStay->scaleWhenGrabbed = true;
  // Scaling the item by 1.2 while it is held makes its 140 picture 168 wide.
  itemStay->scaleVector = {1.2f, 1.2f, 1};
  Button* resetStay = kit::RoundButton("ResetStay", canvas, {0, -250}, {360, 130}, kit::kBasil,
                                       "ResetStay", nullptr, "");
  // The receiver is the BasicEffects_Other that Item has added to this same item, so the button
  // acts on "ItemStay" alone. The button got no target when it was made because the call carries
  // an argument, the fixed true.
  resetStay->onClick.AddPersistentListener(itemStay->GetComponent<BasicEffects_Other>(),
                                           "Effect_EnableDragableItem", MethodArg{true});

  // The null target leaves the item's list empty, which is the case under test here.
  ItemDrag_oven* none = Item("ItemNoTargets", canvas, {0, -500}, nullptr, menus);
  Button* resetNone = kit::RoundButton("ResetNoTargets", canvas, {0, -700}, {420, 130}, kit::kDark,
                                       "ResetNoTargets", nullptr, "");
  resetNone->onClick.AddPersistentListener(none, "ItemReset");
  // Moved to the end after all items exist, so pop-ups are drawn over them.
  shell.popUps->transform().SetAsLastSibling();
}

}  // namespace pizza

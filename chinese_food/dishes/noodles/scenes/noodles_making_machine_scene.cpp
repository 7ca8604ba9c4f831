// "NoodlesMakingMachine": the dough strip at the bottom, the machine with its dough slot and
// start button, and the cable beside it.
#include "chinese_food/data/picker_pages.h"
#include "chinese_food/dishes/noodles/noodles_making_machine.h"
#include "chinese_food/dishes/shared/scenes/dish_scene_kit.h"
#include "chinese_food/frame/animation_events_wok.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/scenes/wok_scenes.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace wok {

// The controller goes on the camera first, because the dish screen is built around it; its fields
// are then filled as each part is made. Names matter here: the clips below reach `MachineBody` and
// `Output/noodlesPlate` by their paths from the machine.
void BuildNoodlesMakingMachine() {
  using namespace kit;
  gb::SceneObject* cam = MainCamera();
  auto* ctl = cam->AddComponent<NoodlesMakingMachine>();
  DishScreen s = MakeDishScreen(ctl, kCream);
  ctl->noodleColors = PickerPages::Colors("NoodleColors");

  Prop("Counter", s.kitchen, {0, -420}, {1080, 1080}, {0.72f, 0.52f, 0.32f, 1});
  gb::SceneObject* machine = gb::kit::UIRect("NoodleMachine", s.kitchen, {0, 220}, {560, 700});
  Prop("MachineBody", machine, {0, 0}, {560, 700}, {0.62f, 0.64f, 0.68f, 1});
  Prop("Window", machine, {0, 150}, {320, 220}, {0.3f, 0.3f, 0.34f, 1});
  // Shares the window's centre and is 40 units smaller each way, which leaves a border 20 units
  // wide.
  ctl->noodlesMachine = Prop("noodlesMachine", machine, {0, 150}, {280, 180}, gb::Color::white());
  ctl->DoughParent = &Marker("DoughParent", machine, {0, 250})->transform();
  Prop("Nozzle", machine, {0, -380}, {200, 90}, {0.45f, 0.46f, 0.5f, 1});
  // Sits clear of the nozzle: that ends at -380 - 45 = -425 and this box begins at -620 + 140 =
  // -480, a gap of 55 units.
  gb::SceneObject* output = gb::kit::UIRect("Output", machine, {0, -620}, {420, 280});
  Prop("OutputPlate", output, {0, 0}, {420, 280}, gb::Color::white(), true);
  gb::Image* noodles = Prop("noodlesPlate", output, {0, 10}, {320, 200}, gb::Color::white(), true);
  ctl->noodlesPlate = noodles;
  gb::SceneObject* button =
      Prop("ButtonNoodleMachine", machine, {180, -180}, {130, 130}, kRed, true)->gameObject();
  ctl->ButtonNoodleMachine = Tappable(button, itemActionType::none, false, "NoodleMachineOn");

  // The run: the machine shakes while the noodles grow out of it.
  auto idle = gb::AnimationClipBuilder("Idle", 1)
                  .Loop()
                  .Scale({{0, {0, 0, 1}}}, "Output/noodlesPlate")
                  .Build();
  // The body squashes four times in the first 2 seconds. The noodles stay at scale zero until 0.8
  // and are full size at 3.2, so both events come after they have finished growing. The second
  // event sits at the clip's full length and has to move with it.
  auto run =
      gb::AnimationClipBuilder("noodleMachineOn", 4)
          .Scale({{0, {1, 1, 1}},
                  {0.25f, {1.03f, 0.98f, 1}},
                  {0.5f, {1, 1, 1}},
                  {0.75f, {1.03f, 0.98f, 1}},
                  {1, {1, 1, 1}},
                  {1.25f, {1.03f, 0.98f, 1}},
                  {1.5f, {1, 1, 1}},
                  {1.75f, {1.03f, 0.98f, 1}},
                  {2, {1, 1, 1}}},
                 "MachineBody")
          .Scale({{0, {0, 0, 1}}, {0.8f, {0, 0, 1}}, {3.2f, {1, 1, 1}}}, "Output/noodlesPlate")
          .Event(3.6f, "NooldesMachineStopSound")
          .Event(4, "NooldesMachineAnimEnd")
          .Build();
  ctl->animNoodleMachine = States(machine, {{"Idle", idle}, {"noodleMachineOn", run}});
  machine->AddComponent<AnimationEvents_wok>();

  gb::SceneObject* socket = Prop("Socket", s.kitchen, {400, -60}, {90, 120}, kDark)->gameObject();
  // A child of the socket, so its place on the kitchen is {400 + 120, -60 - 260} = {520, -320},
  // where the tutorial hand's second step points.
  gb::SceneObject* cable = Prop("Cable", socket, {120, -260}, {80, 150}, kGold)->gameObject();
  ctl->Cable = &cable->transform();
  Tappable(cable, itemActionType::plug, false);

  Strip strip =
      MakeStrip(s.kitchen, {0, -790}, "Dough", 5, "imgDough", {PickerPages::Page("NoodleDoughs")});
  ctl->scrollMenu = strip.menu;
  ctl->scrollMenuContent = &strip.content->transform();

  // These points do not follow the parts, so moving a part means moving its step: the third, {180,
  // 40}, is the button's {180, -180} added to the machine's {0, 220}.
  TutorialHand(s,
               {{{-413, -790}, {-413, -790}}, {{520, -320}, {520, -320}}, {{180, 40}, {180, 40}}});
}

}  // namespace wok

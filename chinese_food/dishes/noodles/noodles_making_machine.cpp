/*
 * Leads from the pick of a dough to the running machine through phases 0 to 5. The pick, the named
 * steps and the end of the machine's animation each start CNextPhase, which plays one phase and
 * makes the next thing ready to tap. Input is blocked while the dough and the cable move.
 */
#include "chinese_food/dishes/noodles/noodles_making_machine.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/custom_button.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"

namespace wok {

GB_DEFINE_CLASS(NoodlesMakingMachine) {
  m.Method("ScrollMenuButtonClicked", &NoodlesMakingMachine::ScrollMenuButtonClicked);
  m.Method("NooldesMachineAnimEnd", &NoodlesMakingMachine::NooldesMachineAnimEnd);
  m.Method("CNextPhase", &NoodlesMakingMachine::CNextPhase);
}

void NoodlesMakingMachine::OnOpeningWait(int i) {
  if (i == 0 && scrollMenu) scrollMenu->ShowMenu(0);
}

// Freezing the animator also holds the phase at 4, because the animation's end call does not come
// while its speed is 0; OnNo lets it run on.
void NoodlesMakingMachine::OnHome() {
  if (animNoodleMachine) animNoodleMachine->speed = 0;
}

void NoodlesMakingMachine::OnNo() {
  if (animNoodleMachine) animNoodleMachine->speed = 1;
}

// Phase 0 accepts one pick. Child names count from 1, so i = 2 finds Dough3/imgPlate/imgDough.
void NoodlesMakingMachine::ScrollMenuButtonClicked(int i) {
  if (phase != 0) return;
  Tutorial::Stop();
  phase = 1;
  dish::Block(true);
  gb::Transform* dough = gb::Checked(scrollMenuContent.get(), "scrollMenuContent")
                             ->Find("Dough" + std::to_string(i + 1) + "/imgPlate/imgDough");
  Dough = gb::Checked(dough, "the dough picture");
  // The dough leaves the strip here because the strip slides away and is destroyed after the
  // flight.
  Dough->SetParent(DoughParent.get(), true);
  if (scrollMenu && scrollMenu->scrollRect) scrollMenu->scrollRect->SetEnabled(false);
  if (auto* b = Dough->gameObject()->GetComponent<CustomButton>()) gb::Destroy(b);
  if (auto* a = Dough->gameObject()->GetComponent<gb::Animator>()) gb::Destroy(a);
  StartCoroutine("CNextPhase");
  dish::Tint(noodlesPlate.get(), noodleColors.get(), i, "NoodlesMakingMachine");
  dish::Tint(noodlesMachine.get(), noodleColors.get(), i, "NoodlesMakingMachine");
  GameData::selectedColor = i;
}

void NoodlesMakingMachine::NextPhase(std::string step) {
  if (step == "Plug" || step == "NoodleMachineOn") StartCoroutine("CNextPhase");
}

void NoodlesMakingMachine::NooldesMachineAnimEnd() {
  StartCoroutine("CNextPhase");
}

gb::Sequence NoodlesMakingMachine::CNextPhase() {
  Tutorial::Stop();
  if (phase == 1) {
    dish::Block(true);
    phase = 2;
    gb::Transform& strip = scrollMenu->transform();
    gb::Vector3 stripStart = strip.position();
    gb::Vector3 stripEnd = stripStart + gb::Vector3(-25, 0, 0);
    gb::Vector3 start = Dough->position();
    gb::Vector3 end = DoughParent->position();
    gb::Vector3 arcMax(0, 5, 0);
    co_await gb::NextFrame{};
    // At 0.8 per second the flight lasts 1.25 s; t can pass 1 on the last step, so the scale is
    // set to exactly 1.2 afterwards.
    float t = 0;
    while (t < 1) {
      t += 0.8f * gb::Time::deltaTime();
      Dough->SetPosition(ArcMove::At(start, end, arcMax, t));
      float s = gb::Mathf::Lerp(1, 1.2f, t);
      Dough->localScale = gb::Vector3(s, s, s);
      strip.SetPosition(gb::Vector3::Lerp(stripStart, stripEnd, t));
      co_await gb::NextFrame{};
    }
    Dough->localScale = gb::Vector3(1.2f, 1.2f, 1.2f);
    gb::Destroy(scrollMenu->gameObject());
    if (auto* le = Dough->gameObject()->GetComponent<gb::LayoutElement>()) gb::Destroy(le);
    dish::TapActionOn(Cable ? Cable->gameObject()->GetComponent<ItemAction>() : nullptr);
    dish::Block(false);
    Tutorial::Show(1);
  } else if (phase == 2) {
    dish::Block(true);
    phase = 3;
    float t = 0;
    while (t < 1) {
      t += 0.5f * gb::Time::deltaTime();
      // Each Lerp starts from where the cable is now, so it covers most of the way early; the loop
      // runs for 2 s and the exact zero is set after it.
      Cable->localPosition = gb::Vector3::Lerp(Cable->localPosition, gb::Vector3::zero(), t);
      co_await gb::NextFrame{};
    }
    Cable->localPosition = gb::Vector3::zero();
    dish::Block(false);
    dish::TapActionOn(ButtonNoodleMachine.get());
    Tutorial::Show(2);
  } else if (phase == 3) {
    FrameCalls::StopAndPlaySound("MachineOnSound");
    // Set before Play, so that the animation's end call finds phase 4 and completes the dish.
    phase = 4;
    if (animNoodleMachine) animNoodleMachine->Play("noodleMachineOn");
  } else if (phase == 4) {
    // No branch handles phase 5, so a further call cannot complete the step twice.
    phase = 5;
    CompletionStep();
    co_await gb::WaitForSeconds{1.0f};
    co_await gb::NextFrame{};
  }
  co_await gb::NextFrame{};
}

}  // namespace wok

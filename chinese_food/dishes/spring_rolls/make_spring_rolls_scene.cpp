/*
 * Drives the assembly of a roll as a state machine held in `phase`. Up to phase 9, odd values wait
 * for the player and even ones run an animation in CNextPhase, which then sets the next odd value.
 * Menu clicks supply the meat and two vegetables, a bottle's step name supplies the sauce, and
 * from 9 on each shaping action moves phase up by one until 13 completes the scene. Input outside
 * its phase is ignored by the menu and bottle handlers.
 */
#include "chinese_food/dishes/spring_rolls/make_spring_rolls_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

// These are the names used as strings, for example by StartCoroutine("CNextPhase"), so they must
// stay in step with the callers.
GB_DEFINE_CLASS(MakeSpringRollsScene) {
  m.Method("ScrollMenuButtonClicked", &MakeSpringRollsScene::ScrollMenuButtonClicked);
  m.Method("ShapeSprinRolls", &MakeSpringRollsScene::ShapeSprinRolls);
  m.Method("CNextPhase", &MakeSpringRollsScene::CNextPhase);
}

namespace {

template <class T>
void Show(const gb::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// A missing page or an index outside the list gives a warning and a null picture; callers assign
// the result as it is.
std::shared_ptr<gb::Sprite> ActivePicture(const ScrollMenuGroup* page, int i) {
  if (!page || i < 0 || i >= static_cast<int>(page->MenuGroupSpritesActive.size())) {
    gb::Debug::LogWarning("MakeSpringRollsScene: no picture " + std::to_string(i));
    return nullptr;
  }
  return page->MenuGroupSpritesActive[i];
}

}  // namespace

// Each ingredient stays hidden until its own step: Glide shows the meat and vegetables, and phase
// 8 shows the sauce.
void MakeSpringRollsScene::Prepare() {
  Show(imgMeat, false);
  Show(imgMeat2, false);
  Show(imgVegetables1, false);
  Show(imgVegetables2, false);
  Show(imgSauce, false);
}

void MakeSpringRollsScene::OnReady() {
  Show(scrollMenu, true);
  if (scrollMenu) scrollMenu->ShowMenu(0);
  FrameCalls::PlaySound("ShowItemSound");
  // Phase 1 is what lets ScrollMenuButtonClicked accept a meat.
  phase = 1;
}

// In phase 1 the choice fills both meat pictures; phases 3 and 5 both pick from the vegetable
// group, so the same one can be taken twice. During an animation phase is even, and a click
// changes nothing.
void MakeSpringRollsScene::ScrollMenuButtonClicked(int i) {
  Tutorial::Stop();
  if (phase == 1) {
    if (imgMeat) imgMeat->sprite = ActivePicture(smgMeat.get(), i);
    if (imgMeat2 && imgMeat) imgMeat2->sprite = imgMeat->sprite;
  } else if (phase == 3) {
    if (imgVegetables1) imgVegetables1->sprite = ActivePicture(smgVegetables.get(), i);
  } else if (phase == 5) {
    if (imgVegetables2) imgVegetables2->sprite = ActivePicture(smgVegetables.get(), i);
  } else {
    return;
  }
  ++phase;
  StartCoroutine("CNextPhase");
}

void MakeSpringRollsScene::NextPhase(std::string step) {
  if (phase != 7) return;
  Tutorial::Stop();
  // Dropping every 'F' leaves the bottle number: "F3" gives 3, which selects colour index 2. If no
  // number can be read, phase stays 7 and another bottle can still be used.
  std::string digits;
  for (char c : step)
    if (c != 'F') digits += c;
  int n = 0;
  if (!gb::TryParseInt(digits, n)) {
    gb::Debug::LogWarning("MakeSpringRollsScene: no bottle number in '" + gb::LogExcerpt(step) +
                          "'");
    return;
  }
  dish::Tint(imgSauce.get(), SpringRollsFlavorColors.get(), n - 1, "MakeSpringRollsScene");
  phase = 8;
  StartCoroutine("CNextPhase");
}

// The argument is not read; phase alone tells which shaping clip comes next. The first action
// after phase 9 gives 10, the next 11, and so on.
void MakeSpringRollsScene::ShapeSprinRolls(int) {
  ++phase;
  StartCoroutine("CNextPhase");
}

// `a` and its two points must be set, while `bFrom` and `bTo` are read only when `b` is given. The
// points are read again on each step, so the picture follows them if they move.
gb::Sequence MakeSpringRollsScene::Glide(gb::Image* a, gb::Transform* aFrom, gb::Transform* aTo,
                                         gb::Image* b, gb::Transform* bFrom, gb::Transform* bTo) {
  const gb::Color clear(1, 1, 1, 0);
  a->gameObject()->SetActive(true);
  a->color = clear;
  if (b) {
    b->gameObject()->SetActive(true);
    b->color = clear;
  }
  float t = 0;
  while (t < 1) {
    t += gb::Time::fixedDeltaTime();
    a->transform().SetPosition(gb::Vector3::Lerp(aFrom->position(), aTo->position(), t));
    a->color = gb::Color(1, 1, 1, t);
    if (b) {
      b->transform().SetPosition(gb::Vector3::Lerp(bFrom->position(), bTo->position(), t));
      b->color = a->color;
    }
    co_await gb::WaitForFixedUpdate{};
  }
  // The final step may overshoot t = 1, so full white is set explicitly.
  a->color = gb::Color::white();
  if (b) b->color = gb::Color::white();
}

gb::Sequence MakeSpringRollsScene::CNextPhase() {
  auto play = [this](const char* state) {
    if (animSpringRoll) animSpringRoll->Play(state);
  };
  auto tapsBack = [this] {
    if (actionSpringRolls) actionSpringRolls->bEnabled = true;
  };
  switch (phase) {
    case 2:
      // Input is blocked for the whole move and released just before phase becomes 3, when the
      // next choice is expected.
      dish::Block(true);
      co_await StartCoroutine(Glide(imgMeat.get(), Meat1StartPos.get(), Meat1EndPos.get(),
                                    imgMeat2.get(), Meat2StartPos.get(), Meat2EndPos.get()));
      // Page 1 stays up through phase 5, since both vegetables come from it.
      if (scrollMenu) scrollMenu->ChangeMenu(1);
      co_await gb::WaitForSeconds{1.0f};
      FrameCalls::PlaySound("ShowItemSound");
      dish::Block(false);
      phase = 3;
      Tutorial::Show(1);
      break;
    case 4:
      dish::Block(true);
      co_await StartCoroutine(Glide(imgVegetables1.get(), Vegetables1StartPos.get(),
                                    Vegetables1EndPos.get(), nullptr, nullptr, nullptr));
      co_await gb::WaitForSeconds{0.5f};
      dish::Block(false);
      phase = 5;
      Tutorial::Show(2);
      break;
    case 6:
      dish::Block(true);
      co_await StartCoroutine(Glide(imgVegetables2.get(), Vegetables2StartPos.get(),
                                    Vegetables2EndPos.get(), nullptr, nullptr, nullptr));
      if (scrollMenu) scrollMenu->HideMenu();
      co_await gb::WaitForSeconds{1.0f};
      dish::Block(false);
      phase = 7;
      Show(scrollMenu, false);
      Show(scrollMenu2, true);
      FrameCalls::PlaySound("ShowItemSound");
      if (scrollMenu2) scrollMenu2->ShowMenu(0);
      // Bottles become draggable only now that phase is 7, the one value in which NextPhase
      // accepts them.
      ScrollMenuDragItem::bEnableDrag = true;
      Tutorial::Show(3);
      break;
    case 8: {
      co_await gb::WaitForSeconds{1.0f};
      dish::Block(true);
      if (imgSauce) {
        // Keeps the tint NextPhase gave the sauce, so that the fade changes only alpha and the
        // exact colour can be restored afterwards.
        gb::Color c = imgSauce->color;
        imgSauce->gameObject()->SetActive(true);
        imgSauce->color = gb::Color(c.r, c.g, c.b, 0);
        float t = 0;
        while (t < 1) {
          t += gb::Time::fixedDeltaTime();
          // The scale is capped at 1 because t can overshoot on the last step and would leave the
          // sauce slightly too large.
          float s = gb::Mathf::Min(t, 1.0f);
          imgSauce->transform().localScale = {s, s, s};
          imgSauce->color = gb::Color(c.r, c.g, c.b, t);
          co_await gb::WaitForFixedUpdate{};
        }
        imgSauce->color = c;
      }
      co_await gb::WaitForSeconds{2.0f};
      if (scrollMenu2) scrollMenu2->HideMenu();
      co_await gb::WaitForSeconds{1.0f};
      dish::Block(false);
      phase = 9;
      Show(scrollMenu2, false);
      if (animSpringRoll) {
        animSpringRoll->SetEnabled(true);
        play("P1");
      }
      // The shaping action is enabled only here, after phase is 9, so its first call leads to case
      // 10.
      if (actionSpringRolls) actionSpringRolls->SetEnabled(true);
      Tutorial::Show(4);
      break;
    }
    // Cases 10 to 12 leave phase alone, because ShapeSprinRolls raises it. Taps are let back in
    // only after the clip's wait, so clips are not skipped.
    case 10:
      play("P2");
      co_await gb::WaitForSeconds{1.0f};
      tapsBack();
      break;
    case 11:
      play("P3");
      co_await gb::WaitForSeconds{1.5f};
      tapsBack();
      break;
    case 12:
      Tutorial::Stop();
      play("P4");
      co_await gb::WaitForSeconds{2.0f};
      FrameCalls::PlaySound("ShowItemSound");
      co_await gb::WaitForSeconds{0.5f};
      tapsBack();
      // Changes the last shaping action from a tap to a drag; it leads to case 13.
      if (actionSpringRolls) actionSpringRolls->bDragForAction = true;
      Tutorial::Show(5);
      break;
    case 13:
      Tutorial::Stop();
      play("P5");
      co_await gb::WaitForSeconds{1.0f};
      CompletionStep();
      break;
    default:
      break;
  }
}

}  // namespace wok

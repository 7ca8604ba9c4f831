/*
 * Drives the dim sum dish from plugging in the cable to the last piece in the steamer. Step names
 * arrive at NextPhase, which starts CNextPhase for the cable and the machine or CChangeDoughColor
 * for a flavour. `phase` runs from 0 (cable) through 1 to 4 (one machine run each) to 5, where
 * ChangeToFilling swaps the machine for the filling props and sets 6. From then on the scoop and
 * ShapeDimSum work on dimSumPiece[dimSumLeftToDo], from 3 down to 0. A pour sets selectedFlavor,
 * and the next run tints its piece with it and stores it.
 */
#include "chinese_food/dishes/dim_sum/make_dim_sum_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/dim_sum/scoop.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(MakeDimSumScene) {
  GB_FIELD(selectedFlavor);
  GB_FIELD(dimSumLeftToDo);
  GB_FIELD(bShowTut2);
  m.Method("ShapeDimSum", &MakeDimSumScene::ShapeDimSum);
  m.Method("CNextPhase", &MakeDimSumScene::CNextPhase);
  m.Method("CChangeDoughColor", &MakeDimSumScene::CChangeDoughColor);
  m.Method("CShapeDimSum", &MakeDimSumScene::CShapeDimSum);
}

namespace {

template <class T>
void Show(const gb::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Scale(gb::Transform& t, float s) {
  t.localScale = gb::Vector3(s, s, s);
}

}  // namespace

void MakeDimSumScene::Prepare() {
  Show(scrollMenu, false);
  Show(bambooSteamer, false);
  Show(scoop, false);
  Show(fillPlateHolder, false);
}

void MakeDimSumScene::OnOpeningWait(int i) {
  // The flag is shared by the strip's items, so the bottles stay put until CNextPhase has the
  // cable in and turns it on.
  if (i == 0) ScrollMenuDragItem::bEnableDrag = false;
}

void MakeDimSumScene::MachineButtonPictures(bool running) {
  if (!ButtonDimSumMachine) return;
  gb::SceneObject* b = ButtonDimSumMachine->gameObject();
  // Child 0 is the idle picture, children 1 and 2 are the running one and the light, in the order
  // in which the scene builder adds them.
  for (int k = 0; k < 3; ++k)
    if (gb::SceneObject* c = b->GetChild(k)) c->SetActive(k == 0 ? !running : running);
}

void MakeDimSumScene::NextPhase(std::string step) {
  if (step == "Plug" || step == "MachineOn") {
    StartCoroutine("CNextPhase");
    return;
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (step.rfind("ds", 0) != 0) return;
  int n = 0;
  if (!gb::TryParseInt(step.substr(2), n)) {
    gb::Debug::LogWarning("MakeDimSumScene: no flavour number in '" + gb::LogExcerpt(step) + "'");
    return;
  }
  Tutorial::Stop();
  // Steps count flavours from 1, selectedFlavor from 0: "ds3" gives 2. A number that does not
  // parse has returned above and leaves the former flavour in force.
  selectedFlavor = n - 1;
  gb::Debug::Log(std::to_string(selectedFlavor));
  StartCoroutine("CChangeDoughColor");
  if (bShowTut2) {
    Tutorial::Show(2);
    bShowTut2 = false;
  }
}

// The splash grows over the dough for a second, then fades for half a second while the dough takes
// the colour. The machine button is disabled meanwhile, about 4.5 seconds with both waits, to keep
// a run from starting on half-tinted dough. With no colour found the tint is skipped, but the
// button still comes back.
gb::Sequence MakeDimSumScene::CChangeDoughColor() {
  if (ButtonDimSumMachine) ButtonDimSumMachine->bEnabled = false;
  co_await gb::WaitForSeconds{1.0f};
  const gb::Color* picked =
      dimSumColors ? dimSumColors->At(selectedFlavor, "MakeDimSumScene") : nullptr;
  if (picked && dimSumDough && imgDimSumDoughFlavor) {
    gb::Color c1 = dimSumDough->color;
    gb::Color c = *picked;
    // The same colour with zero alpha, so the splash fades out without changing its hue.
    gb::Color clear(c.r, c.g, c.b, 0);
    imgDimSumDoughFlavor->color = c;
    imgDimSumDoughFlavor->gameObject()->SetActive(true);
    gb::Transform& splash = imgDimSumDoughFlavor->transform();
    Scale(splash, 0);
    float t = 0;
    while (t < 1) {
      t += gb::Time::deltaTime();
      Scale(splash, gb::Mathf::Min(t, 1.0f));
      co_await gb::NextFrame{};
    }
    t = 0;
    while (t < 1) {
      t += 2 * gb::Time::deltaTime();
      dimSumDough->color = gb::Color::Lerp(c1, c, t);
      imgDimSumDoughFlavor->color = gb::Color::Lerp(c, clear, t);
      co_await gb::NextFrame{};
    }
    dimSumDough->color = c;
    imgDimSumDoughFlavor->gameObject()->SetActive(false);
  }
  co_await gb::WaitForSeconds{2.0f};
  if (ButtonDimSumMachine) ButtonDimSumMachine->bEnabled = true;
}

// One call serves one tap. Phase 0 slides the cable in; phases 1 to 4 each make piece phase - 1,
// so phase 3 tints dimSumPiece[2], plays "p3" and stores entry 2 of dimSumFlavors. Phases 5 and 6
// match neither branch, so a late tap does nothing.
gb::Sequence MakeDimSumScene::CNextPhase() {
  if (phase == 0) {
    Tutorial::Stop();
    dish::Block(true);
    // The socket is the cable's parent, so local zero means plugged in.
    gb::Vector3 p = Cable->localPosition;
    float t = 0;
    while (t < 1) {
      t += 1.5f * gb::Time::deltaTime();
      Cable->localPosition = gb::Vector3::Lerp(p, gb::Vector3::zero(), t);
      co_await gb::NextFrame{};
    }
    Cable->localPosition = gb::Vector3::zero();
    dish::Block(false);
    dish::TapActionOn(ButtonDimSumMachine.get());
    phase = 1;
    co_await gb::NextFrame{};
    ScrollMenuDragItem::bEnableDrag = true;
    Show(scrollMenu, true);
    scrollMenu->ShowMenu(0);
    Tutorial::Show(1);
  } else if (phase >= 1 && phase <= 4) {
    int n = phase - 1;
    Tutorial::Stop();
    ScrollMenuDragItem::bEnableDrag = false;
    // selectedFlavor is -1 before the first pour, and the piece then keeps its plain colour. The
    // tint comes before the clip because the clip shows the piece at its very start.
    if (selectedFlavor >= 0 && n < static_cast<int>(dimSumPiece.size()) && dimSumPiece[n]) {
      if (const gb::Color* c =
              dimSumColors ? dimSumColors->At(selectedFlavor, "MakeDimSumScene") : nullptr) {
        dimSumPiece[n]->color = *c;
        for (gb::SceneObject* child : dimSumPiece[n]->gameObject()->children())
          if (child->CompareTag("ScrollMenuColor"))
            if (auto* img = child->GetComponent<gb::Image>()) img->color = *c;
      }
    }
    FrameCalls::PlaySound("MachineOnSound");
    MachineButtonPictures(true);
    if (animDimSumMachine) animDimSumMachine->Play("p" + std::to_string(phase));
    // Outlasts the 2.5 second clip, so the piece lies on the plate before the next run can begin.
    co_await gb::WaitForSeconds{3.0f};
    dish::TapActionOn(ButtonDimSumMachine.get());
    FrameCalls::StopSound("MachineOnSound");
    MachineButtonPictures(false);
    GameData::dimSumFlavors->at(n) = selectedFlavor;
    ++phase;
    // After the fourth run dragging stays off, since the strip is about to leave.
    if (phase == 5) {
      bShowTut2 = false;
      co_await gb::WaitForSeconds{1.0f};
      co_await StartCoroutine(ChangeToFilling());
    } else {
      ScrollMenuDragItem::bEnableDrag = true;
    }
  }
}

// At speed 1.5 the move takes about two thirds of a second of physics time. The piece is tested
// again in each step because it may have gone during the wait.
gb::Sequence MakeDimSumScene::ToWorkingPlace(gb::Ref<gb::Image> piece, float speed) {
  gb::Vector3 from = piece->transform().position();
  float t = 0;
  while (t < 1) {
    t += speed * gb::Time::fixedDeltaTime();
    if (!piece) co_return;
    piece->transform().SetPosition(gb::Vector3::Lerp(from, FillDoughPos->position(), t));
    Scale(piece->transform(), gb::Mathf::Lerp(1, 1.8f, t));
    co_await gb::WaitForFixedUpdate{};
  }
}

gb::Sequence MakeDimSumScene::ChangeToFilling() {
  dish::SetActive(Cable.get(), false);
  scrollMenu->HideMenu();
  if (animDimSumMachine) animDimSumMachine->Play("Hide");
  // The pieces' holder is still a child of the machine. It moves to the plate now, keeping its
  // world position, or the pieces would leave with the "Hide" clip and be switched off with the
  // machine.
  Plate->SetParent(PlateHolder.get(), true);
  DoughParent->SetParent(Plate.get(), true);
  DoughParent->SetAsFirstSibling();
  // Longer than the 1.5 second "Hide" clip, so the machine has left before it is switched off.
  co_await gb::WaitForSeconds{2.0f};
  Show(scrollMenu, false);
  Show(animDimSumMachine, false);
  Show(fillPlateHolder, true);
  gb::Vector3 dishStart = fillPlateHolder->position();
  gb::Vector3 dishEnd = fillPlateEndPos->position();
  gb::Vector3 steamerStart = bambooSteamer->position();
  gb::Vector3 steamerEnd = bambooSteamerEndPos->position();
  gb::Vector3 scoopStart = scoop->transform().position();
  gb::Vector3 scoopEnd = scoopEndPos->position();
  Plate->gameObject()->SetActive(true);
  Show(scoop, true);
  bambooSteamer->gameObject()->SetActive(true);
  const gb::Vector3 arc(0, 2, 0);
  float t = 0;
  while (t < 1) {
    t += 0.8f * gb::Time::fixedDeltaTime();
    fillPlateHolder->SetPosition(ArcMove::At(dishStart, dishEnd, arc, t));
    bambooSteamer->SetPosition(ArcMove::At(steamerStart, steamerEnd, arc, t));
    co_await gb::WaitForFixedUpdate{};
  }
  phase = 6;
  // The piece made last is filled first. Its child 0 is the filling picture, which the scoop will
  // show and move.
  gb::Ref<gb::Image> piece = dimSumPiece[3];
  scoop->imgFillOnDough = piece->gameObject()->GetChild(0)->GetComponent<gb::Image>();
  FrameCalls::PlaySound("ShowItemSound");
  gb::Vector3 from = piece->transform().position();
  t = 0;
  while (t < 1) {
    t += gb::Time::fixedDeltaTime();
    piece->transform().SetPosition(gb::Vector3::Lerp(from, FillDoughPos->position(), t));
    Scale(piece->transform(), gb::Mathf::Lerp(1, 1.8f, t));
    scoop->transform().SetPosition(ArcMove::At(scoopStart, scoopEnd, arc, t));
    co_await gb::WaitForFixedUpdate{};
  }
  // The bounce animator scales FillDoughPos, so the piece must be its child to bounce with it.
  piece->transform().SetParent(FillDoughPos.get(), true);
  // An index rather than a count: 3 means that piece 3 is in work and four are still to be done.
  dimSumLeftToDo = 3;
  Tutorial::Show(3);
}

void MakeDimSumScene::ShapeDimSum(int k) {
  StartCoroutine("CShapeDimSum", k);
}

// For the piece in work, k from 1 to 3 makes a fold, and any other value sends it to the steamer
// and brings up the next one.
gb::Sequence MakeDimSumScene::CShapeDimSum(int k) {
  if (dimSumLeftToDo < 0 || dimSumLeftToDo >= static_cast<int>(dimSumPiece.size())) co_return;
  gb::Ref<gb::Image> piece = dimSumPiece[dimSumLeftToDo];
  gb::Ref<ItemAction> action = piece->gameObject()->GetComponent<ItemAction>();
  gb::Ref<gb::Animator> bounce = FillDoughPos->gameObject()->GetComponent<gb::Animator>();
  if (k >= 1 && k <= 3) {
    if (bounce) {
      bounce->SetEnabled(true);
      bounce->Play("poskakivanje", -1, 0);
    }
    co_await gb::WaitForSeconds{0.75f};
    // Fold 1 hides the dough picture and the filling (child 0) and shows child 1; fold 2 goes from
    // child 1 to 2, fold 3 from 2 to 3. This relies on the order of the children.
    if (k == 1) piece->SetEnabled(false);
    if (gb::SceneObject* before = piece->gameObject()->GetChild(k - 1)) before->SetActive(false);
    if (gb::SceneObject* fold = piece->gameObject()->GetChild(k)) fold->SetActive(true);
    co_await gb::WaitForSeconds{0.85f};
    if (action) action->bEnabled = true;
    if (bounce) bounce->SetEnabled(false);
    gb::Debug::Log("_shapePhase " + std::to_string(k));
    co_return;
  }
  Tutorial::Stop();
  gb::Debug::Log("DONE: CNextPhase " + std::to_string(phase));
  if (action) action->SetEnabled(false);
  // Pieces 3, 2, 1, 0 go to places 0, 1, 2, 3, the pairing that the cooking and eating scenes
  // rebuild with SteamerPlace(3 - i).
  gb::Transform* place = dimSumBSEndPos.at(3 - dimSumLeftToDo).get();
  gb::Vector3 from = piece->transform().position();
  float t = 0;
  while (t < 1) {
    t += 1.2f * gb::Time::fixedDeltaTime();
    piece->transform().SetPosition(gb::Vector3::Lerp(from, place->position(), t));
    // Each step starts from the scale already reached, so the shrinking from 1.8 runs ahead of the
    // move.
    piece->transform().localScale =
        gb::Vector3::Lerp(piece->transform().localScale, gb::Vector3::one(), t);
    co_await gb::WaitForFixedUpdate{};
  }
  piece->transform().SetParent(place, true);
  co_await gb::WaitForSeconds{1.0f};
  if (dimSumLeftToDo <= 0) {
    CompletionStep();
    const auto& f = GameData::dimSumFlavors.get();
    gb::Debug::Log(std::to_string(f[0]) + ", " + std::to_string(f[1]) + ", " +
                   std::to_string(f[2]) + ", " + std::to_string(f[3]));
    co_return;
  }
  --dimSumLeftToDo;
  gb::Ref<gb::Image> next = dimSumPiece[dimSumLeftToDo];
  FrameCalls::PlaySound("ShowItemSound");
  co_await StartCoroutine(ToWorkingPlace(next, 1.5f));
  // The last pour left bIskoriscen set, which blocks dragging. It is cleared only now that the
  // next piece is in place and its filling is the scoop's new target.
  if (scoop) {
    scoop->imgFillOnDough = next->gameObject()->GetChild(0)->GetComponent<gb::Image>();
    scoop->bIskoriscen = false;
  }
  next->transform().SetParent(FillDoughPos.get(), true);
}

}  // namespace wok

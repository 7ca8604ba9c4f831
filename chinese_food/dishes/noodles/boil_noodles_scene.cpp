/*
 * Runs the boiling as one coroutine, `CNextPhase`, which plays the branch for the current `phase`
 * and then ends until it is started again. `FillWater` and `NextPhase` both start it, so the order
 * of events is held by `phase` and not by the step names. A branch raises `phase` only after its
 * own waits, so the coroutine must not be started again while a branch is running. The functions
 * in `noodles` handle the stove's pictures and the plate, while the noodles travel from pot to
 * strainer to plate by changing parent.
 */
#include "chinese_food/dishes/noodles/boil_noodles_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"

namespace wok {

GB_DEFINE_CLASS(BoilNoodlesScene) {
  // `FillWater` and `NextPhase` start the coroutine by the string "CNextPhase", so renaming it
  // means changing this entry and both calls.
  m.Method("FillWater", &BoilNoodlesScene::FillWater);
  m.Method("CNextPhase", &BoilNoodlesScene::CNextPhase);
}

namespace noodles {

void StovePictures(ItemAction* stove, bool on) {
  if (!stove) return;
  if (gb::SceneObject* off = stove->gameObject()->GetChild(0)) off->SetActive(!on);
  if (gb::SceneObject* lit = stove->gameObject()->GetChild(1)) lit->SetActive(on);
}

// Tilting starts from upright whatever the plate's rotation is, while tilting back starts from the
// rotation it has now, so `plate` must exist when `back` is true. Inside the loop a plate that has
// gone is skipped, but the second still runs out, which keeps the caller's timing.
gb::Sequence TiltPlate(gb::Ref<gb::Transform> plate, bool back) {
  gb::Quaternion from = back ? plate->rotation() : gb::Quaternion::identity();
  gb::Quaternion to = back ? gb::Quaternion::identity() : gb::Quaternion::Euler(0, 0, -40);
  float t = 0;
  while (t < 1) {
    t += gb::Time::fixedDeltaTime();
    if (plate) plate->SetRotation(gb::Quaternion::Lerp(from, to, t));
    co_await gb::WaitForFixedUpdate{};
  }
}

gb::Sequence PlateLeaves(gb::Component* owner, gb::Ref<gb::Transform> plate) {
  gb::Vector3 start = plate->position();
  co_await owner->StartCoroutine(ArcMove::Move(plate.get(), start, start + gb::Vector3(-5, 0, 0),
                                               gb::Vector3(0, 2, 0), 1,
                                               ArcMove::Clock::PhysicsStep));
  dish::SetActive(plate.get(), false);
}

gb::Sequence PlateComes(gb::Component* owner, gb::Ref<gb::Transform> plate, gb::Vector3 end) {
  gb::Vector3 start = plate->position();
  dish::SetActive(plate.get(), true);
  FrameCalls::PlaySound("ShowItemSound");
  co_await owner->StartCoroutine(ArcMove::Move(plate.get(), start, end, gb::Vector3(0, 2, 0), 0.8f,
                                               ArcMove::Clock::PhysicsStep));
}

}  // namespace noodles

void BoilNoodlesScene::Prepare() {
  gb::Image* noodles =
      noodlesPlate ? noodlesPlate->gameObject()->GetComponent<gb::Image>() : nullptr;
  dish::Tint(noodles, noodleColors.get(), dish::ChosenColour(), "BoilNoodlesScene");
  dish::SetActive(Strainer.get(), false);
  if (progressBar) progressBar->gameObject()->SetActive(false);
  dish::SetActive(Plate.get(), false);
}

void BoilNoodlesScene::FillWater() {
  StartCoroutine("CNextPhase");
}

// The name only decides whether the coroutine starts. "Strainer" therefore serves two steps: at
// phase 3 it loads the noodles into the basket, at phase 4 it empties them onto the plate.
void BoilNoodlesScene::NextPhase(std::string step) {
  if (step == "StoveOn" || step == "PlateNoodles" || step == "Strainer")
    StartCoroutine("CNextPhase");
}

gb::Sequence BoilNoodlesScene::CNextPhase() {
  Tutorial::Stop();
  const float step = gb::Time::fixedDeltaTime();
  if (phase == 0) {
    gb::Transform* water = MixHolder->GetChild(0);
    water->gameObject()->SetActive(true);
    gb::Vector3 start = water->position();
    gb::Vector3 end = MixHolder->position();
    co_await gb::WaitForSeconds{1.0f};
    float t = 0;
    while (t < 1) {
      // Rates are per second, so 0.45 fills the pot in about 2.2 s. This loop counts frame time;
      // the other loops here count physics steps with `step`.
      t += 0.45f * gb::Time::deltaTime();
      water->SetPosition(gb::Vector3::Lerp(start, end, t));
      co_await gb::NextFrame{};
    }
    water->SetPosition(end);
    // There is no wait between enabling the stove and setting `phase`, so a tap on it cannot find
    // the old phase.
    dish::TapActionOn(ButtonStove.get());
    Tutorial::Show(1);
    phase = 1;
  } else if (phase == 1) {
    noodles::StovePictures(ButtonStove.get(), true);
    int stage = 1;
    co_await gb::WaitForSeconds{1.0f};
    if (!waterBoilParticles.empty() && waterBoilParticles[0])
      waterBoilParticles[0]->SetActive(true);
    FrameCalls::PlaySound("FryingSound");
    // Entry 0 came on after 1 s, so with three entries the others follow at 4 s and 7 s. An empty
    // entry still takes its 3 s.
    while (stage < static_cast<int>(waterBoilParticles.size())) {
      co_await gb::WaitForSeconds{3.0f};
      if (waterBoilParticles[stage]) waterBoilParticles[stage]->SetActive(true);
      ++stage;
    }
    co_await StartCoroutine(noodles::PlateComes(this, Plate, PlateEndPos->position()));
    dish::TapActionOn(Plate->gameObject()->GetComponent<ItemAction>());
    phase = 2;
    Tutorial::Show(2);
  } else if (phase == 2) {
    gb::Vector3 start = noodlesPlate->position();
    gb::Vector3 end = NoodlesEndPos->position();
    gb::Vector3 arcMax(0, 0.7f, 0);
    // The noodles become children of `MixHolder` while still over the plate, where a mask on the
    // vessel would cut them off. This coroutine does not turn the masks on again.
    if (gb::SceneObject* vessel = MixHolder->gameObject()->parent()) {
      if (auto* mask = vessel->GetComponent<gb::Mask>()) mask->SetEnabled(false);
      if (auto* mask2d = vessel->GetComponent<gb::RectMask2D>()) mask2d->SetEnabled(false);
    }
    co_await StartCoroutine(noodles::TiltPlate(Plate, false));
    FrameCalls::PlaySound("InsertFruit");
    float t = 0;
    while (t < 1) {
      noodlesPlate->SetParent(MixHolder.get(), true);
      t += step;
      noodlesPlate->SetRotation(
          gb::Quaternion::Lerp(noodlesPlate->rotation(), gb::Quaternion::identity(), t));
      noodlesPlate->SetPosition(ArcMove::At(start, end, arcMax, t));
      co_await gb::WaitForFixedUpdate{};
    }
    // The noodles now hang under `MixHolder`, so the plate can turn back, leave and be hidden
    // without taking them along.
    co_await StartCoroutine(noodles::TiltPlate(Plate, true));
    co_await StartCoroutine(noodles::PlateLeaves(this, Plate));
    progressBar->SetProgress(0, false);
    progressBar->gameObject()->SetActive(true);
    co_await gb::WaitForSeconds{1.0f};
    t = 0;
    while (t < 1) {
      progressBar->SetProgress(t, false);
      t += 0.15f * step;
      co_await gb::WaitForFixedUpdate{};
    }
    // The loop shows `t` before raising it, so its last value is below 1; this fills the bar. At
    // 0.15 a second the boiling takes about 6.7 s.
    progressBar->SetProgress(1, false);
    noodles::StovePictures(ButtonStove.get(), false);
    FrameCalls::StopSound("FryingSound");
    co_await gb::WaitForSeconds{1.0f};
    progressBar->gameObject()->SetActive(false);
    // Entries 0 and 2 are stopped first and hidden a second later. Entry 1 is left as it is.
    for (int k : {0, 2}) {
      if (k >= static_cast<int>(waterBoilParticles.size()) || !waterBoilParticles[k]) continue;
      if (auto* ps = waterBoilParticles[k]->GetComponent<gb::ParticleSystem>()) ps->Stop();
    }
    co_await gb::WaitForSeconds{1.0f};
    for (int k : {0, 2})
      if (k < static_cast<int>(waterBoilParticles.size()) && waterBoilParticles[k])
        waterBoilParticles[k]->SetActive(false);
    Strainer->gameObject()->SetActive(true);
    Strainer->SetPosition(StrainerStartPos->position());
    // `PlateLeaves` left the plate 5 units to the negative x side, so it comes back from there, in
    // step with the strainer: 1 / 0.8 = 1.25 s for both.
    gb::Vector3 plateStart = Plate->position();
    gb::Vector3 plateEnd = PlateEndPos->position();
    gb::Vector3 strainerStart = StrainerStartPos->position();
    gb::Vector3 strainerEnd = StrainerEndPos->position();
    Plate->gameObject()->SetActive(true);
    FrameCalls::PlaySound("ShowItemSound");
    t = 0;
    while (t < 1) {
      t += 0.8f * step;
      Strainer->SetPosition(ArcMove::At(strainerStart, strainerEnd, gb::Vector3(0, 2, 0), t));
      Plate->SetPosition(ArcMove::At(plateStart, plateEnd, gb::Vector3(0, 2, 0), t));
      co_await gb::WaitForFixedUpdate{};
    }
    phase = 3;
    Tutorial::Show(3);
  } else if (phase == 3) {
    gb::Transform* basket = Strainer->GetChild(0)->GetChild(0);
    noodlesPlate->SetParent(basket, true);
    // Read after the change of parent, because the position is now relative to the basket, whose
    // origin is the goal.
    gb::Vector3 from = noodlesPlate->localPosition;
    float t = 0;
    while (t < 1) {
      t += 3 * step;
      noodlesPlate->localPosition = gb::Vector3::Lerp(from, gb::Vector3::zero(), t);
      co_await gb::WaitForFixedUpdate{};
    }
    // The same drag item is set up again for the second trip, now aimed at `StrainerTagretPos2`.
    // Its test point moves to the noodles, so this has to wait until they have settled in the
    // basket.
    if (auto* drag = Strainer->gameObject()->GetComponent<DragItem>()) {
      drag->TargetPoint = {StrainerTagretPos2};
      drag->bIskoriscen = false;
      drag->bDrag = true;
      if (drag->TestPoint) drag->TestPoint->SetPosition(noodlesPlate->position());
    }
    phase = 4;
  } else if (phase == 4) {
    // Dragging is switched off first, so the finger cannot pull the strainer away while the
    // noodles slide out and it returns.
    if (auto* drag = Strainer->gameObject()->GetComponent<DragItem>()) drag->SetEnabled(false);
    gb::Transform* place = Plate->GetChild(0);
    gb::Vector3 from = noodlesPlate->position();
    float t = 0;
    while (t < 1) {
      t += 1.03f * step;
      noodlesPlate->SetPosition(gb::Vector3::Lerp(from, place->position(), t));
      co_await gb::WaitForFixedUpdate{};
    }
    noodlesPlate->SetParent(place, true);
    // The marker is moved to where the strainer was dropped and serves as the start of the way
    // back, so it no longer marks the place the strainer first came to.
    StrainerEndPos->SetPosition(Strainer->position());
    co_await StartCoroutine(ArcMove::Move(Strainer.get(), StrainerEndPos->position(),
                                          StrainerStartPos->position(), gb::Vector3(0, 2, 0), 0.5f,
                                          ArcMove::Clock::PhysicsStep));
    // No branch handles 5: a further start would only stop the tutorial and wait a frame.
    phase = 5;
    CompletionStep();
  }
  co_await gb::NextFrame{};
}

}  // namespace wok

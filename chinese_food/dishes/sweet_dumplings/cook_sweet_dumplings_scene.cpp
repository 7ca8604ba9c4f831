/*
 * Runs the cooking step as a small state machine driven by messages. NextPhase receives step
 * names, and CNextPhase picks its branch from the phase held when it starts: 1 heats the pot and
 * brings the plate, 2 tips, boils and brings in the strainer, 4 finishes. In phase 3 the spoon's
 * own messages do the work: a name starting with SD aims it at a drop spot, then EndDrag counts
 * the drop and aims it back at the pot. The count dumplingsDone and the parent of each dumpling
 * carry the state between those messages.
 */
#include "chinese_food/dishes/sweet_dumplings/cook_sweet_dumplings_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/noodles/boil_noodles_scene.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/spoon.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(CookSweetDumplingsScene) {
  GB_FIELD(dumplingsDone);
  // Both coroutines are started by these strings, so a renamed method needs its string changed
  // here and at its StartCoroutine calls.
  m.Method("CNextPhase", &CookSweetDumplingsScene::CNextPhase);
  m.Method("StartBoiling", &CookSweetDumplingsScene::StartBoiling);
}

namespace {

gb::SceneObject* At(const std::vector<gb::Ref<gb::SceneObject>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// The coat is the dumpling's first child, so the child order in the scene matters; a missing
// dumpling, child or image gives null, which callers must check.
gb::Image* CoatOf(gb::Transform* dumpling) {
  gb::Transform* coat = dumpling ? dumpling->GetChild(0) : nullptr;
  return coat ? coat->gameObject()->GetComponent<gb::Image>() : nullptr;
}

}  // namespace

void CookSweetDumplingsScene::Prepare() {
  const int flavour = dish::ChosenFlavour();
  for (const auto& d : dumpplings) {
    auto* img = d ? d->gameObject()->GetComponent<gb::Image>() : nullptr;
    // A false result ends the loop, leaving the dumplings after this one untinted.
    if (!dish::Tint(img, sweetDumplingsDoughColors.get(), flavour, "CookSweetDumplingsScene"))
      break;
  }
  if (DishCollider) DishCollider->SetActive(false);
  if (spoon) {
    spoon->SetEnabled(false);
    spoon->gameObject()->SetActive(false);
  }
  if (progressBar) progressBar->gameObject()->SetActive(false);
  dish::SetActive(Plate.get(), false);
}

void CookSweetDumplingsScene::OnReady() {
  dish::TapActionOn(ButtonStove.get());
  phase = 1;
}

void CookSweetDumplingsScene::NextPhase(std::string step) {
  if (step == "PlateNoodles" || step == "StoveOn" || step == "Strainer") {
    StartCoroutine("CNextPhase");
  } else if (step.rfind("SD", 0) == 0) {
    Tutorial::Stop();
    // The count rises only at EndDrag, so during a lift it is still the index of the free spot:
    // the first lift reads 0, the second 1.
    if (spoon && dumplingsDone >= 0 &&
        dumplingsDone < static_cast<int>(dumpplingsEndPositions.size()))
      spoon->TargetPoint = {dumpplingsEndPositions[dumplingsDone]};
  } else if (step == "EndDrag") {
    ++dumplingsDone;
    if (dumplingsDone < 4) {
      TargetDumplingsInPot();
    } else if (dumplingsDone == 4) {
      gb::Debug::Log("SVE JE UBACENO");
      if (spoon) {
        spoon->bIskoriscen = true;
        spoon->bDrag = false;
        spoon->StartMoveBack();
      }
      // Must be set before the coroutine starts, since in phase 3 CNextPhase matches no branch and
      // the step would not finish.
      phase = 4;
      StartCoroutine("CNextPhase");
    }
  }
}

void CookSweetDumplingsScene::TargetDumplingsInPot() {
  if (!spoon) return;
  const int last = static_cast<int>(dumpplings.size()) - 1;
  // Being a child of MixHolder is what counts as in the pot: tipping the plate puts the dumplings
  // there, and a lifted one has another parent.
  auto inPot = [this](int j) {
    return dumpplings[j] && dumpplings[j]->parent() == MixHolder.get();
  };
  std::vector<gb::Ref<gb::Transform>> targets;
  int j = 0;
  // Collects as many targets as there are dumplings left, scanning j forward only so that list
  // order is kept and none comes twice. If the third is lifted first, dumplingsDone is 1 and the
  // three passes pick indices 0, 1 and 3.
  for (int i = 0; i < 4 - dumplingsDone && j <= last; ++i) {
    while (j < last && !inPot(j)) ++j;
    targets.push_back(dumpplings[j]);
    ++j;
  }
  spoon->TargetPoint = std::move(targets);
}

void CookSweetDumplingsScene::StopAndHideSteam(bool hide) {
  // Index 1 is left out, so that effect stays active after the stove goes off.
  for (std::size_t k : {0u, 2u}) {
    gb::SceneObject* steam = At(waterBoilParticles, k);
    if (!steam) continue;
    if (hide) {
      steam->SetActive(false);
    } else if (auto* ps = steam->GetComponent<gb::ParticleSystem>()) {
      ps->Stop();
    }
  }
}

gb::Sequence CookSweetDumplingsScene::StartBoiling() {
  if (gb::SceneObject* s = At(waterBoilParticles, 1)) s->SetActive(true);
  co_await gb::WaitForSeconds{2.0f};
  if (gb::SceneObject* s = At(waterBoilParticles, 2)) s->SetActive(true);
}

gb::Sequence CookSweetDumplingsScene::CNextPhase() {
  Tutorial::Stop();
  const gb::Vector3 arc(0, 2, 0);
  if (phase == 1) {
    noodles::StovePictures(ButtonStove.get(), true);
    co_await gb::WaitForSeconds{1.0f};
    if (gb::SceneObject* s = At(waterBoilParticles, 0)) s->SetActive(true);
    FrameCalls::PlaySound("FryingSound");
    co_await gb::WaitForSeconds{3.0f};
    dish::SetActive(Plate.get(), true);
    co_await StartCoroutine(ArcMove::Move(Plate.get(), Plate->position(), PlateEndPos->position(),
                                          arc, 0.8f, ArcMove::Clock::PhysicsStep));
    // The plate accepts a tap only once its swing has ended; the phase moves to 2 in the same
    // stretch, so that tap reaches the tipping branch.
    dish::TapActionOn(Plate->gameObject()->GetComponent<ItemAction>());
    phase = 2;
    // Not awaited: the last steam effect appears two seconds later even if the plate is tapped
    // meanwhile.
    StartCoroutine("StartBoiling");
    Tutorial::Show(1);
  } else if (phase == 2) {
    if (DishCollider) DishCollider->SetActive(true);
    if (gb::Transform* tipping = Plate->GetChild(0))
      if (auto* anim = tipping->gameObject()->GetComponent<gb::Animator>()) anim->Play("Plate");
    FrameCalls::PlaySound("InsertFruit");
    for (const auto& d : dumpplings)
      if (d) d->SetParent(MixHolder.get(), true);
    co_await gb::WaitForSeconds{4.0f};
    co_await StartCoroutine(noodles::PlateLeaves(this, Plate));
    // Gathered once before the loop to spare a lookup at every physics step; entries may be null.
    std::vector<gb::Ref<gb::Image>> coats;
    for (const auto& d : dumpplings) coats.push_back(CoatOf(d.get()));
    float t = 0;
    progressBar->SetProgress(0, false);
    progressBar->gameObject()->SetActive(true);
    co_await gb::WaitForSeconds{1.0f};
    const float step = gb::Time::fixedDeltaTime();
    while (t < 1) {
      progressBar->SetProgress(t, false);
      // Adds 0.2 per second of physics time, so the boil lasts about five seconds. With a step of
      // 0.02 s, t grows by 0.004 and the loop takes about 250 passes.
      t += step * 0.2f;
      for (const auto& c : coats)
        if (c) c->color = gb::Color(1, 1, 1, 1 - t);
      co_await gb::WaitForFixedUpdate{};
    }
    for (const auto& c : coats)
      if (c) c->gameObject()->SetActive(false);
    // The loop shows t before raising it, so its last drawn value is below 1 and the full bar has
    // to be set here.
    progressBar->SetProgress(1, false);
    noodles::StovePictures(ButtonStove.get(), false);
    co_await gb::WaitForSeconds{1.0f};
    progressBar->gameObject()->SetActive(false);
    // Emission stops first and the objects are hidden a second later, instead of the steam being
    // cut off at once.
    StopAndHideSteam(false);
    FrameCalls::StopSound("FryingSound");
    co_await gb::WaitForSeconds{1.0f};
    StopAndHideSteam(true);
    gb::Transform* strainer = &spoon->transform();
    strainer->gameObject()->SetActive(true);
    strainer->SetPosition(StrainerStartPos->position());
    dish::SetActive(Plate.get(), true);
    FrameCalls::PlaySound("ShowItemSound");
    // The start points are read before the loop because the plate moves in it; both glides share
    // one t, so they end together after about 1.25 s (1 / 0.8).
    const gb::Vector3 plateFrom = Plate->position();
    const gb::Vector3 plateTo = PlateEndPos->position();
    const gb::Vector3 strainerFrom = StrainerStartPos->position();
    const gb::Vector3 strainerTo = StrainerEndPos->position();
    t = 0;
    while (t < 1) {
      t += step * 0.8f;
      strainer->SetPosition(ArcMove::At(strainerFrom, strainerTo, arc, t));
      Plate->SetPosition(ArcMove::At(plateFrom, plateTo, arc, t));
      co_await gb::WaitForFixedUpdate{};
    }
    // The strainer has been visible since the glide began, but its component stays disabled until
    // it is in place.
    spoon->SetEnabled(true);
    phase = 3;
    Tutorial::Show(2);
  } else if (phase == 4) {
    co_await gb::WaitForSeconds{1.0f};
    phase = 5;
    CompletionStep();
  }
}

}  // namespace wok

/*
 * Runs the stir-fry as a chain of phases, 0 to 15, counted in `phase`. Named steps in NextPhase,
 * picks in ScrollMenuButtonClicked and the end of stirring in Update each start CNextPhase, which
 * plays the part that belongs to the current phase and sets the next one. The longer parts are in
 * IngredientFlight, SpatulaComes and Plating. Update shares the Mixer flags with the spatula and
 * turns stirring into mixingTime. Prepare hides the props first, since the later phases reveal
 * them one by one.
 */
#include "chinese_food/dishes/noodles/cook_noodles_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/data/scroll_menu_group.h"
#include "chinese_food/dishes/noodles/boil_noodles_scene.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/capture_image.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/item_action.h"
#include "chinese_food/frame/mixer.h"
#include "chinese_food/frame/progress_bar.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(CookNoodlesScene) {
  GB_FIELD(mixingTime);
  m.Method("ScrollMenuButtonClicked", &CookNoodlesScene::ScrollMenuButtonClicked);
  m.Method("CNextPhase", &CookNoodlesScene::CNextPhase);
}

namespace {

// Replaces the whole colour, not just the alpha, so a tint given earlier turns white; an empty
// image is ignored.
void Fade(gb::Image* img, float alpha) {
  if (img) img->color = gb::Color(1, 1, 1, alpha);
}

template <class T>
void Show(const gb::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// Tints the noodles on the plate and their copy for the picture with the same chosen colour, so
// that the captured meal matches the cooked one.
void CookNoodlesScene::Prepare() {
  Show(scrollMenu, false);
  int c = dish::ChosenColour();
  gb::Image* noodles =
      noodlesPlate ? noodlesPlate->gameObject()->GetComponent<gb::Image>() : nullptr;
  dish::Tint(noodles, noodleColors.get(), c, "CookNoodlesScene");
  dish::Tint(imgNoodlesSC.get(), noodleColors.get(), c, "CookNoodlesScene");
  if (EndGameAnim) EndGameAnim->SetEnabled(false);
  Show(Spatula, false);
  Show(animIngredients, false);
  Show(imgSoySauce, false);
  Show(imgMeat, false);
  Show(imgVegetables1, false);
  Show(imgVegetables2, false);
  Show(progressBar, false);
  Show(Plate, false);
  Show(oilFryingPan, false);
}

// A step name is not tied to a phase: "Salt" comes twice, in phases 9 and 11, and the current
// phase decides what happens. Other names are ignored.
void CookNoodlesScene::NextPhase(std::string step) {
  if (step == "Oil" || step == "StoveOn" || step == "PlateNoodles" || step == "Salt" ||
      step == "SoySauce")
    StartCoroutine("CNextPhase");
}

// Picks count in phases 3, 5 and 7; the increment then moves on to the flight phase, so a second
// click during the flight ends in the last else. Item 2 in phase 3 puts sprite 2 of smgMeat on
// imgMeat and goes on with phase 4. A bad index leaves the phase as it was.
void CookNoodlesScene::ScrollMenuButtonClicked(int i) {
  gb::Image* picture = nullptr;
  ScrollMenuGroup* page = nullptr;
  if (phase == 3) {
    picture = imgMeat.get();
    page = smgMeat.get();
  } else if (phase == 5) {
    picture = imgVegetables1.get();
    page = smgVegetables.get();
  } else if (phase == 7) {
    picture = imgVegetables2.get();
    page = smgVegetables.get();
  } else {
    return;
  }
  if (!page || i < 0 || i >= static_cast<int>(page->MenuGroupSpritesActive.size())) {
    gb::Debug::LogWarning("CookNoodlesScene: no picture " + std::to_string(i) + " on the page");
    return;
  }
  if (picture) picture->sprite = page->MenuGroupSpritesActive[i];
  ++phase;
  StartCoroutine("CNextPhase");
}

// Phases 4, 6 and 8 share this flight; the last choice in each conditional stands for phase 8. The
// phase moves on after the closing wait, and until then new picks are ignored.
gb::Sequence CookNoodlesScene::IngredientFlight() {
  gb::Image* picture = phase == 4   ? imgMeat.get()
                       : phase == 6 ? imgVegetables1.get()
                                    : imgVegetables2.get();
  gb::Transform* from = phase == 4   ? MeatStartPos.get()
                        : phase == 6 ? Vegetables1StartPos.get()
                                     : Vegetables2StartPos.get();
  gb::Transform* to = phase == 4   ? MeatEndPos.get()
                      : phase == 6 ? Vegetables1EndPos.get()
                                   : Vegetables2EndPos.get();
  gb::Ref<gb::Image> img = picture;
  gb::Vector3 start = from->position();
  gb::Vector3 end = to->position();
  dish::Block(true);
  Fade(img.get(), 0);
  img->gameObject()->SetActive(true);
  float t = 0;
  while (t < 1) {
    t += gb::Time::fixedDeltaTime();
    img->transform().SetPosition(gb::Vector3::Lerp(start, end, t));
    Fade(img.get(), t);
    co_await gb::WaitForFixedUpdate{};
  }
  Fade(img.get(), 1);
  if (phase == 4) {
    // Page 1 of the strip holds the vegetables, and it stays up after phase 6 because the second
    // vegetable comes from the same page.
    scrollMenu->ChangeMenu(1);
    FrameCalls::PlaySound("ShowItemSound");
    co_await gb::WaitForSeconds{1.0f};
    dish::Block(false);
    phase = 5;
    Tutorial::Show(3);
  } else if (phase == 6) {
    co_await gb::WaitForSeconds{0.5f};
    dish::Block(false);
    phase = 7;
    Tutorial::Show(3);
  } else {
    scrollMenu->HideMenu();
    co_await gb::WaitForSeconds{1.0f};
    dish::Block(false);
    phase = 9;
    FrameCalls::PlaySound("ShowItemSound");
    if (animIngredients) {
      animIngredients->gameObject()->SetActive(true);
      animIngredients->Play("ShowMenu");
    }
    // Item numbers 2, 3 and 4 belong to the three condiments; raising this number after each pour
    // fixes their order.
    DragItem::OneItemEnabledNo = 2;
    Tutorial::Show(4);
  }
}

// One call plays one phase. In a phase without a branch, such as 12 or 13, a stray step does no
// more than stop the tutorial.
gb::Sequence CookNoodlesScene::CNextPhase() {
  Tutorial::Stop();
  const float step = gb::Time::fixedDeltaTime();
  if (phase == 0) {
    Fade(oilFryingPan.get(), 0);
    Show(oilFryingPan, true);
    float t = 0;
    while (t < 1) {
      t += 0.45f * gb::Time::deltaTime();
      Fade(oilFryingPan.get(), t);
      co_await gb::NextFrame{};
    }
    Fade(oilFryingPan.get(), 1);
    dish::TapActionOn(ButtonStove.get());
    phase = 1;
    Tutorial::Show(1);
  } else if (phase == 1) {
    noodles::StovePictures(ButtonStove.get(), true);
    FrameCalls::PlaySound("FryingSound");
    co_await gb::WaitForSeconds{1.0f};
    co_await StartCoroutine(noodles::PlateComes(this, Plate, PlateEndPos->position()));
    dish::TapActionOn(Plate->gameObject()->GetComponent<ItemAction>());
    phase = 2;
    Tutorial::Show(2);
  } else if (phase == 2) {
    // The slide is split at nine tenths: the first loop brings the noodles 0.9 of the way, they
    // then change parent, and the second loop goes on from t = 0.9, so there is no jump. Both
    // loops use the same start and end, taken before the change.
    gb::Vector3 start = noodlesPlate->position();
    gb::Vector3 end = NoodlesEndPos->position();
    co_await StartCoroutine(noodles::TiltPlate(Plate, false));
    FrameCalls::PlaySound("InsertFruit");
    float t = 0;
    while (t < 1) {
      t += step;
      noodlesPlate->SetRotation(
          gb::Quaternion::Lerp(noodlesPlate->rotation(), gb::Quaternion::identity(), t));
      noodlesPlate->SetPosition(gb::Vector3::Lerp(start, end, 0.9f * t));
      noodlesPlate->localScale = gb::Vector3::Lerp({1, 0.5f, 1}, {1, 0.35f, 1}, t);
      co_await gb::WaitForFixedUpdate{};
    }
    FrameCalls::PlaySound("FryingSound2");
    // Beneath the other contents of the pan.
    noodlesPlate->SetParent(MixHolder.get(), true);
    noodlesPlate->SetAsFirstSibling();
    t = 0.9f;
    while (t < 1) {
      t += step;
      noodlesPlate->SetRotation(
          gb::Quaternion::Lerp(noodlesPlate->rotation(), gb::Quaternion::identity(), t));
      noodlesPlate->SetPosition(gb::Vector3::Lerp(start, end, t));
      co_await gb::WaitForFixedUpdate{};
    }
    co_await StartCoroutine(noodles::TiltPlate(Plate, true));
    co_await StartCoroutine(noodles::PlateLeaves(this, Plate));
    if (smokeParticles) smokeParticles->SetActive(true);
    co_await gb::WaitForSeconds{1.0f};
    Show(scrollMenu, true);
    scrollMenu->ShowMenu(0);
    FrameCalls::PlaySound("ShowItemSound");
    phase = 3;
    Tutorial::Show(3);
  } else if (phase == 4 || phase == 6 || phase == 8) {
    co_await StartCoroutine(IngredientFlight());
  } else if (phase == 9) {
    Tutorial::Show(5);
    DragItem::OneItemEnabledNo = 3;
    phase = 10;
  } else if (phase == 10) {
    Tutorial::Show(6);
    DragItem::OneItemEnabledNo = 4;
    phase = 11;
  } else if (phase == 11) {
    DragItem::OneItemEnabledNo = 0;
    phase = 12;
    Fade(imgSoySauce.get(), 0);
    Show(imgSoySauce, true);
    float t = 0;
    while (t < 1) {
      t += step;
      Fade(imgSoySauce.get(), t);
      co_await gb::WaitForFixedUpdate{};
    }
    Fade(imgSoySauce.get(), 1);
    co_await gb::WaitForSeconds{3.0f};
    co_await StartCoroutine(SpatulaComes());
  } else if (phase == 14) {
    co_await StartCoroutine(Plating());
  }
  co_await gb::NextFrame{};
}

gb::Sequence CookNoodlesScene::SpatulaComes() {
  Show(Spatula, true);
  FrameCalls::PlaySound("ShowItemSound");
  co_await StartCoroutine(ArcMove::Move(Spatula.get(), SpatulaStartPos->position(),
                                        SpatulaEndPos->position(), gb::Vector3(0, 2, 0), 1,
                                        ArcMove::Clock::PhysicsStep));
  mixingTime = 0;
  if (auto* mixer = Spatula->gameObject()->GetComponent<Mixer>()) mixer->Init();
  Mixer::bEnabled = true;
  progressBar->SetProgress(0, false);
  Show(progressBar, true);
  co_await gb::WaitForSeconds{1.0f};
  Show(animIngredients, false);
  // Update can end the stirring from here on; what was stirred during the second before counts
  // towards the total.
  phase = 13;
  Tutorial::Show(7);
}

// mixingTime grows by half a unit per second of stirring, so the limit of 5 means ten seconds, and
// the food turns by 90 degrees a second.
void CookNoodlesScene::Update() {
  if (Mixer::bMixBowl) {
    float d = 0.5f * gb::Time::deltaTime();
    mixingTime += d;
    if (MixHolder)
      MixHolder->SetRotation(gb::Quaternion::Euler(0, 0, d * 180) * MixHolder->rotation());
    FrameCalls::PlaySound("MixerSound");
    // Phase 14 is set before the coroutine starts, so this block runs once although mixingTime
    // stays above 5.
    if (mixingTime > 5 && phase == 13) {
      phase = 14;
      gb::Debug::Log("EndMixing");
      FrameCalls::StopSound("MixerSound");
      StartCoroutine("CNextPhase");
    }
    if (progressBar) progressBar->SetProgress(mixingTime / 5, false);
    // Unless bHandMixer is set, this frame uses the flag up and it must be raised again for the
    // next one to count, so a spatula held still adds nothing.
    if (!Mixer::bHandMixer) Mixer::bMixBowl = false;
    if (mixingTime < 1) {
      Fade(imgSoySauce.get(), 1 - mixingTime);
      Fade(oilFryingPan.get(), 1 - mixingTime);
    } else if (mixingTime < 1.2f) {
      Show(imgSoySauce, false);
      Show(oilFryingPan, false);
    }
    Tutorial::Stop();
  } else if (Mixer::bEnabled) {
    FrameCalls::StopSound("MixerSound");
  }
}

gb::Sequence CookNoodlesScene::Plating() {
  const float step = gb::Time::fixedDeltaTime();
  FrameCalls::StopSound("FryingSound");
  FrameCalls::StopSound("FryingSound2");
  phase = 15;
  Mixer::bMixBowl = false;
  Mixer::bEnabled = false;
  if (auto* mixer = Spatula->gameObject()->GetComponent<Mixer>()) mixer->SetEnabled(false);
  SpatulaEndPos->SetPosition(Spatula->position());
  gb::Vector3 from = SpatulaEndPos->position();
  gb::Vector3 to = SpatulaEndAnimPos->position();
  float t = 0;
  while (t < 1) {
    t += 3 * step;
    Spatula->SetPosition(gb::Vector3::Lerp(from, to, t));
    co_await gb::WaitForFixedUpdate{};
  }
  if (gb::Transform* holder = Spatula->parent()) holder->SetSiblingIndex(2);
  Plate->gameObject()->SetActive(true);
  Plate->SetAsFirstSibling();
  // Three parents up from MixHolder is the whole pan; as the last sibling it is drawn above the
  // plate, which was put first.
  gb::Transform* pan = MixHolder->parent()->parent()->parent();
  pan->SetAsLastSibling();
  EndGameAnim->SetEnabled(true);
  EndGameAnim->Play("endAnim");
  // The clip lasts 4 s and finds MixHolder by its path under the pan, so the food may change
  // parent after this wait and not sooner.
  co_await gb::WaitForSeconds{4.2f};
  MixHolder->SetParent(Plate.get(), true);
  if (smokeParticles) smokeParticles->transform().SetParent(Plate.get(), true);
  if (gb::SceneObject* holder = gb::SceneObject::Find("ActiveItemHolder"))
    Plate->SetParent(&holder->transform(), true);
  // Off before the plate is moved by code, as the clip drives its position too.
  EndGameAnim->SetEnabled(false);
  gb::Vector3 s1 = Plate->localScale;
  gb::Vector3 s2 = 1.5f * s1;
  t = 0;
  while (t < 1) {
    t += step;
    Plate->SetPosition(gb::Vector3::Lerp(Plate->position(), gb::Vector3::zero(), t));
    Plate->localScale = gb::Vector3::Lerp(s1, s2, t);
    co_await gb::WaitForFixedUpdate{};
  }
  CompletionStep();
  // The copies need the picked sprites before ScreenshotMeal takes the picture; the noodles copy
  // was tinted in Prepare.
  if (imgVegetablesSC && imgVegetables1) imgVegetablesSC->sprite = imgVegetables1->sprite;
  if (imgVegetables2SC && imgVegetables2) imgVegetables2SC->sprite = imgVegetables2->sprite;
  if (imgMeatSC && imgMeat) imgMeatSC->sprite = imgMeat->sprite;
  if (auto* capture = gameObject()->GetComponent<CaptureImage>()) capture->ScreenshotMeal();
}

}  // namespace wok

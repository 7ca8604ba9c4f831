/*
 * Lets the player stir the bowl with a ladle in both the dough and the sauce step. Once
 * fillreadyforMixing is set the ladle follows the finger; inside the fillRegion trigger, drags
 * also call the step's Mix, and a coroutine swaps the ingredient pictures and fades them. Leaving
 * the region stops the pictures and the sound, while ending a drag or pausing the app sends the
 * ladle back to startPos and restarts the hint's count. The step is told apart by scene name and
 * by the controller on the main camera.
 */
#include "pizza/steps/ladle.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/ladle_tutorial.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(Ladle) {
  m.Method("pausedFunc", &Ladle::pausedFunc);
  m.Method("setonstart", &Ladle::setonstart);
  m.Method("setRollOnStartPos", &Ladle::setRollOnStartPos);
  m.Method("waitForSecAndChangeSpriteInBowlWhenMixing",
           &Ladle::waitForSecAndChangeSpriteInBowlWhenMixing);
  GB_FIELD(startPos);
  GB_FIELD(fillreadyforMixing);
  GB_FIELD(fillMixing);
  GB_FIELD(learping);
  GB_FIELD(soundOn);
  GB_FIELD(indexForIngridientsWhenMixing);
  GB_FIELD(mixing);
  GB_FIELD(changeIngStarted);
}

DoughSceneController* Ladle::Dough() const {
  return OnMainCamera<DoughSceneController>();
}

SauceSceneCotroller* Ladle::Sauce() const {
  return OnMainCamera<SauceSceneCotroller>();
}

LadleTutorial* Ladle::Hint() const {
  // Chosen by which controller the camera carries, not by scene name; a dough controller wins.
  if (DoughSceneController* dough = Dough()) return On<LadleTutorial>(dough->LadleTutorial);
  if (SauceSceneCotroller* sauce = Sauce()) return On<LadleTutorial>(sauce->ladleTutorial);
  return nullptr;
}

bool Ladle::DoughPanelShown() const {
  DoughSceneController* dough = Dough();
  return dough && dough->doughMaking && dough->doughMaking->activeInHierarchy();
}

void Ladle::Start() {
  topy = SceneObject::Find("topy");
  // Read once at the start; every return uses this point, and drags keep its z.
  startPos = transform().position();
  if (ActiveSceneIs("MakeDough"))
    if (DoughSceneController* dough = Dough())
      imageForChangeIngWhenMixing = dough->imageAfterIngridientsInBowl;
  if (ActiveSceneIs("MakeSauce"))
    if (SauceSceneCotroller* sauce = Sauce())
      imageForChangeIngWhenMixing = sauce->imageAfterIngridientsInBowl;
}

void Ladle::SetSound(bool on) {
  // Sound is switched by enabling and disabling the source, not by playing and stopping a clip.
  if (auto* source = GetComponent<AudioSource>()) source->SetEnabled(on);
}

void Ladle::OnBeginDrag(PointerEventData&) {
  transform().SetAsLastSibling();
  if ((ActiveSceneIs("MakeDough") && DoughPanelShown()) || ActiveSceneIs("MakeSauce"))
    if (LadleTutorial* hint = Hint()) {
      // Off for the length of the drag; HintCountsAgain turns it back on when the drag ends or the
      // app pauses.
      hint->tutorialEnabled = false;
      if (SceneObject* frame = hint->gameObject()->parent()) frame->SetActive(false);
    }
}

void Ladle::OnDrag(PointerEventData& eventData) {
  learping = false;
  if (!fillreadyforMixing) return;
  transform().SetPosition(FingerBelowTopy(eventData.position, topy.get(), startPos.z));
  // Outside the bowl the ladle still follows the finger, but nothing is mixed.
  if (!fillMixing) return;
  if (ActiveSceneIs("MakeDough")) {
    if (DoughSceneController* dough = Dough()) dough->Mix();
    if (soundOn && SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1)
      SetSound(true);
    mixing = true;
  } else if (ActiveSceneIs("MakeSauce")) {
    if (SauceSceneCotroller* sauce = Sauce()) sauce->Mix();
    mixing = true;
    if (SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1) SetSound(true);
  } else {
    return;
  }
  StartPictures();
}

void Ladle::StartPictures() {
  // Drag events call this again and again. Without the flag each would add a coroutine, and the
  // pictures would change and fade several times too fast. Ending the drag, leaving the region or
  // pausing clears it.
  if (changeIngStarted) return;
  changeIngStarted = true;
  StartCoroutine("waitForSecAndChangeSpriteInBowlWhenMixing");
}

void Ladle::HintCountsAgain() {
  if (LadleTutorial* hint = Hint()) {
    hint->tutorialEnabled = true;
    // The idle wait starts over, so the hint doesn't appear right after a drag.
    hint->counter = 0;
    if (SceneObject* frame = hint->gameObject()->parent()) frame->SetActive(false);
  }
}

void Ladle::OnEndDrag(PointerEventData&) {
  learping = true;
  StartCoroutine("setRollOnStartPos");
  if (!(ActiveSceneIs("MakeDough") && DoughPanelShown()) && !ActiveSceneIs("MakeSauce")) return;
  HintCountsAgain();
  changeIngStarted = false;
}

void Ladle::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("fillRegion")) return;
  fillMixing = true;
  mixing = true;
  soundOn = true;
  StartPictures();
}

void Ladle::OnTriggerExit2D(Collider2D* other) {
  if (!other || !other->CompareTag("fillRegion")) return;
  soundOn = false;
  mixing = false;
  fillMixing = false;
  learping = true;
  changeIngStarted = false;
  // Clearing mixing is not enough: a picture step already waiting would still fade once more, as
  // the fade doesn't check the flag. This also ends a return to the start in progress.
  StopAllCoroutines();
  SetSound(false);
}

void Ladle::OnApplicationPause(bool paused) {
  if (paused) pausedFunc();
}

void Ladle::pausedFunc() {
  learping = true;
  // Set directly, without the two-second coroutine, so the ladle is home as soon as the pause is
  // handled.
  transform().SetPosition(startPos);
  if ((ActiveSceneIs("MakeDough") && DoughPanelShown()) || ActiveSceneIs("MakeSauce"))
    HintCountsAgain();
  changeIngStarted = false;
}

void Ladle::setonstart() {
  StartCoroutine("setRollOnStartPos");
  // Locks the ladle: further drags don't move it until the flag is set again.
  fillreadyforMixing = false;
}

Sequence Ladle::setRollOnStartPos() {
  learping = true;
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    // A jump and a hold, not a glide: for 2 s the position is set again at the end of every frame,
    // overriding other moves.
    transform().SetPosition(startPos);
    if (t >= 2) break;
  }
  learping = false;
}

Sequence Ladle::waitForSecAndChangeSpriteInBowlWhenMixing() {
  while (mixing) {
    co_await WaitForSeconds{0.3f};
    const int count = static_cast<int>(ingridientsWhenMixing.size());
    // With three pictures the index runs 0, 1, 2 and then wraps from 3 to 0. An empty list keeps
    // it at 0 and changes no sprite, yet the fades below still run.
    if (indexForIngridientsWhenMixing == count) indexForIngridientsWhenMixing = 0;
    Image* picture = imageForChangeIngWhenMixing.get();
    if (mixing) {
      // Also catches an index beyond the end, as when the list has been replaced by a shorter one.
      if (indexForIngridientsWhenMixing >= count) indexForIngridientsWhenMixing = 0;
      if (picture && count > 0)
        picture->sprite =
            ingridientsWhenMixing[static_cast<std::size_t>(indexForIngridientsWhenMixing)];
    }
    if (picture && ActiveSceneIs("MakeDough")) {
      // The dough fades in while the ingredient pictures fade out; alphas are not clamped.
      if (DoughSceneController* dough = Dough())
        if (dough->DoughShapeInBowl)
          if (auto* formed = dough->DoughShapeInBowl->GetComponent<Image>())
            formed->color.a += 0.3f;
      // Much slower than the dough's fade: starting from 1 the picture needs 29 steps of 0.3 s,
      // nearly 9 s, while dough starting from 0 is opaque after four steps.
      picture->color.a -= 0.035f;
    } else if (picture && ActiveSceneIs("MakeSauce")) {
      // Starting from 0 the alpha passes 1 on the 15th step, after about 4.5 s of mixing.
      picture->color.a += 0.07f;  // the mixed sauce fades in
    }
    // Advances even when mixing stopped during the wait, so the next run begins with the following
    // picture.
    indexForIngridientsWhenMixing += 1;
  }
}

}  // namespace pizza

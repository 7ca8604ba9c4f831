/*
 * Turns the mill towards the finger while it is dragged and reports each checkpoint collider it
 * passes. The drag handlers open and close MillEnabled, which lets Update rotate the body, and
 * they switch the grinding picture and its sound on only while the parent shaker is in place. They
 * also hide the ingredient hint during the drag and restart its wait afterwards.
 */
#include "pizza/steps/mill_lunch.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/salt_pepper_collider.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(MillLunch) {
  GB_FIELD(MillEnabled);
}

namespace {

// Passing false for sound leaves the audio source as it is; it does not mute it. That is why
// OnEndDrag switches the source off itself.
void Grinding(const Ref<SceneObject>& picture, bool animate, bool sound) {
  if (!picture) return;
  if (auto* animator = picture->GetComponent<Animator>()) animator->SetEnabled(animate);
  if (auto* image = picture->GetComponent<Image>()) image->SetEnabled(animate);
  if (sound)
    if (auto* source = picture->GetComponent<AudioSource>()) source->SetEnabled(true);
}

SceneObject* IngredientHint() {
  auto* sauce = OnMainCamera<SauceSceneCotroller>();
  return sauce ? sauce->Tutorial.get() : nullptr;
}

}  // namespace

void MillLunch::Awake() {
  if (SceneObject* camera = MainCameraObject()) cam = camera->GetComponent<Camera>();
  my = gameObject();
  body = GetComponent<Rigidbody2D>();
}

bool MillLunch::OverTheBowl() const {
  SceneObject* shaker = gameObject()->parent();
  auto* sapc = shaker ? shaker->GetComponent<SaltAndPepperController>() : nullptr;
  return sapc && sapc->onRightPlaceForUse;
}

void MillLunch::Update() {
  if (!MillEnabled || !body) return;
  const Vector3 finger = PointerWorld();
  const Vector3 at = transform().position();
  // atan2 gives radians and the factor is 180 / pi: a finger one unit right and one unit up gives
  // 0.785, or 45 degrees.
  body->SetRotation(std::atan2(finger.y - at.y, finger.x - at.x) * 57.2957763f);
}

void MillLunch::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->CompareTag("salt_pepper")) return;
  if (auto* checkpoint = other->GetComponent<SaltPepperCollider>()) checkpoint->PassedColl();
  if (forAnimation)
    if (auto* animator = forAnimation->GetComponent<Animator>()) animator->Play("MillAnimation");
}

void MillLunch::OnBeginDrag(PointerEventData&) {
  if (SceneObject* hint = IngredientHint()) hint->SetActive(false);
  MillEnabled = true;
  if (OverTheBowl()) Grinding(forAnimation, true, false);
}

void MillLunch::OnDrag(PointerEventData&) {
  // Asked again on each drag event, so a drag begun before the shaker was in place still starts
  // the picture and sound later.
  if (!OverTheBowl()) return;
  Grinding(forAnimation, true,
           SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1);
}

void MillLunch::OnEndDrag(PointerEventData&) {
  if (forAnimation)
    if (auto* source = forAnimation->GetComponent<AudioSource>()) source->SetEnabled(false);
  if (SceneObject* hint = IngredientHint()) {
    hint->SetActive(true);
    if (auto* t = hint->GetComponent<IngridientTutorial>()) {
      // Stopping the old wait first keeps a single count running, however often the mill is
      // dragged.
      t->StopCoroutine("waitFor7sec");
      t->StartCoroutine("waitFor7sec");
    }
  }
  MillEnabled = false;
  Grinding(forAnimation, false, false);
}

}  // namespace pizza

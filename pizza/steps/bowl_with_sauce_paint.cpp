/*
 * Turns drag events into bowl movement, and contact with the object named "Plate" into pouring,
 * which shows sauceImage and enables the audio source. The step controller's btnPaintPressed tells
 * the drag event that prepares the brush from the later ones that tilt and move the bowl. Start
 * records startPos first, because both OnEndDrag and a pause send the bowl back to that point.
 */
#include "pizza/steps/bowl_with_sauce_paint.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "painting/paint_demo_controller.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/paint_sauce_scene_controller.h"
#include "pizza/steps/paint_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(bowlWithSaucePaint) {
  m.Method("putBowlWithSauceBack", &bowlWithSaucePaint::putBowlWithSauceBack);
  m.Method("changeImageOFsauce", &bowlWithSaucePaint::changeImageOFsauce);
  GB_FIELD(startPos);
  GB_FIELD(draging);
  GB_FIELD(counterForSptes);
  GB_FIELD(tutorialEnabled);
}

namespace {
PaintSauceSceneController* Step() {
  return OnMainCamera<PaintSauceSceneController>();
}
}  // namespace

void bowlWithSaucePaint::Start() {
  topy = SceneObject::Find("topy");
  startPos = transform().position();
  StartCoroutine("changeImageOFsauce");
}

Sequence bowlWithSaucePaint::changeImageOFsauce() {
  while (true) {
    co_await WaitForSeconds{0.2f};
    // With fewer than three sprites the last picture stays up for the missing indices, while the
    // counter still cycles 0, 1, 2.
    if (sauceImage && counterForSptes < static_cast<int>(sprites.size()))
      if (auto* image = sauceImage->GetComponent<Image>())
        image->sprite = sprites[static_cast<std::size_t>(counterForSptes)];
    counterForSptes += 1;
    if (counterForSptes > 2) counterForSptes = 0;
  }
}

void bowlWithSaucePaint::Pouring(bool on) {
  SetActive(sauceImage, on);
  // The sound needs both musicOn and soundOn at 1; with either off the pouring picture still
  // shows, in silence.
  if (auto* source = GetComponent<AudioSource>())
    source->SetEnabled(on && SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1);
}

void bowlWithSaucePaint::RestartHint() {
  PaintSauceSceneController* step = Step();
  if (!step || !step->tutorial) return;
  step->tutorial->SetActive(true);
  if (auto* hint = step->tutorial->GetComponent<PaintTutorial>()) hint->startTimer();
}

void bowlWithSaucePaint::OnBeginDrag(PointerEventData&) {
  if (PaintSauceSceneController* step = Step()) SetActive(step->tutorial, false);
}

void bowlWithSaucePaint::OnDrag(PointerEventData& eventData) {
  tutorialEnabled = false;
  draging = true;
  PaintSauceSceneController* step = Step();
  if (step && !step->btnPaintPressed) {
    step->btnPaintPressed = true;
    if (SceneObject* canvas = SceneObject::Find("Canvas"))
      if (auto* front = canvas->GetComponent<DaubCanvas::PaintDemoController>())
        front->SetUpVectorBrushType2();
    return;
  }
  transform().SetLocalEulerAngles({0, 0, 22});
  transform().SetPosition(
      FingerBelowTopy(eventData.position, topy.get(), transform().position().z));
}

void bowlWithSaucePaint::OnEndDrag(PointerEventData&) {
  // OnDrag clears tutorialEnabled, so the hint returns here only if no drag event has come since
  // the flag was last true.
  if (tutorialEnabled) RestartHint();
  if (auto* source = GetComponent<AudioSource>()) source->SetEnabled(false);
  if (PaintSauceSceneController* step = Step(); step && step->btnPaintPressed)
    StartCoroutine("putBowlWithSauceBack");
  SetActive(sauceImage, false);
  draging = false;
}

Sequence bowlWithSaucePaint::putBowlWithSauceBack() {
  transform().SetLocalEulerAngles({0, 0, 0});
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    // Each frame covers t / 3 of the distance still left, not of the whole way: at t = 0.3 that is
    // a tenth of the rest. The steps compound, so at 60 frames per second the bowl is practically
    // home when t reaches 1.
    transform().SetPosition(Vector3::Lerp(transform().position(), startPos, t / 3));
    if (t >= 1) break;
    co_await NextFrame{};
  }
}

void bowlWithSaucePaint::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->gameObject()->name() == "Plate") Pouring(true);
}

void bowlWithSaucePaint::OnTriggerExit2D(Collider2D*) {
  Pouring(false);
}

// Hides the picture and clears draging as OnEndDrag does, but puts the bowl home in one step
// instead of gliding. The hint restarts whatever tutorialEnabled says.
void bowlWithSaucePaint::OnApplicationPause(bool paused) {
  if (!paused) return;
  RestartHint();
  if (PaintSauceSceneController* step = Step(); step && step->btnPaintPressed) {
    transform().SetPosition(startPos);
    transform().SetLocalEulerAngles({0, 0, 0});
  }
  SetActive(sauceImage, false);
  draging = false;
}

}  // namespace pizza

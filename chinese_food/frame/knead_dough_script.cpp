/*
 * Turns a vertical drag into kneading strokes. OnBeginDrag stores the reference height, OnDrag
 * derives a squeeze value from it, and a stroke counts when that value passes a threshold on the
 * side opposite to the last one. The count drives the progress bar, the picture swap and the final
 * message, while the colour fade runs on drag time instead.
 */
#include "chinese_food/frame/knead_dough_script.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/progress_bar.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(KneadDoughScript) {
  m.Method("DoughChangeColor", &KneadDoughScript::DoughChangeColor);
  m.Method("CChangeDoughImage", &KneadDoughScript::CChangeDoughImage);
  GB_FIELD(bEnableDrag);
  GB_FIELD(kneadDoughDir);
  GB_FIELD(kneadDough);
  GB_FIELD(bKneadDough);
  GB_FIELD(kneedCount);
  GB_FIELD(doughScale);
  GB_FIELD(transition);
  GB_FIELD(bStopTut);
  GB_FIELD(bChanged);
}

// Keeps the colour set at this moment as the start of the fade, so a flavour assigned to color
// later is faded to from here.
void KneadDoughScript::Awake() {
  colorStart = color;
  if (imgDough) imgDough->color = color;
}

void KneadDoughScript::OnBeginDrag(PointerEventData& eventData) {
  if (!bEnableDrag) return;
  mouseStartDragPosY = eventData.position.y;
  bKneadDough = true;
}

// The count rises by one per call, so each equality holds once. Dragging is switched off before
// the message goes out, which keeps the count at 10.
void KneadDoughScript::Counted() {
  ++kneedCount;
  if (kneedCount == 10) {
    bEnableDrag = false;
    FrameCalls::SendToMainCamera("NextPhase", std::string("DoughReady"), true);
  }
  if (kneedCount == 6) StartCoroutine("CChangeDoughImage");
}

void KneadDoughScript::OnDrag(PointerEventData& eventData) {
  if (!bEnableDrag || !bKneadDough) return;
  // Positive while the pointer is below its start. On a screen 1920 high, 96 px down gives 96 * 5
  // / 1920 = 0.25, and from 192 px on the value stays at 0.5.
  kneadDough = Mathf::Clamp(
      (mouseStartDragPosY - eventData.position.y) * 5 / static_cast<float>(Screen::height()), -0.5f,
      0.5f);
  // A direction of 0 or -1 waits for a downward stroke, 1 for an upward one. The gap between 0.4
  // and -0.4 keeps a small tremble from counting twice.
  if (kneadDoughDir < 0.1f) {
    if (kneadDough > 0.4f) {
      if (bStopTut) {
        FrameCalls::StopTutorial();
        bStopTut = false;
      }
      kneadDoughDir = 1;
      Counted();
    }
  } else if (kneadDough < -0.4f) {
    kneadDoughDir = -1;
    Counted();
    if (kneedCount == 10) FrameCalls::StopSound("RollingPinSound");
  }
  // Unclamped, so an upward pull stretches the other way: at -0.5 the default doughScale gives x
  // 0.8 and y 1.15.
  transform().localScale = Vector3::LerpUnclamped(Vector3::one(), doughScale, kneadDough);
  if (!bChanged) DoughChangeColor(Time::deltaTime());
  if (progressBar) progressBar->SetProgress(kneedCount / 10.0f, true);
  if (kneedCount >= 10) {
    FrameCalls::StopSound("RollingPinSound");
  } else {
    FrameCalls::PlaySound("RollingPinSound");
  }
}

// The count survives the release but the direction does not, so the next drag has to begin with a
// downward stroke.
void KneadDoughScript::OnEndDrag(PointerEventData&) {
  FrameCalls::StopSound("RollingPinSound");
  kneadDoughDir = 0;
  kneadDough = 0;
  bKneadDough = false;
}

// Adds seconds to the fade, which ends at 1. Setting bChanged there stops OnDrag from calling
// again, and the second picture gets the final colour too.
void KneadDoughScript::DoughChangeColor(float step) {
  transition += step;
  if (transition < 1) {
    if (imgFlavorDough) imgFlavorDough->color = Color(color.r, color.g, color.b, 1 - transition);
    if (imgDough) imgDough->color = Color::Lerp(colorStart, color, transition);
  } else {
    bChanged = true;
    if (imgFlavorDough) imgFlavorDough->gameObject()->SetActive(false);
    if (imgDough) imgDough->color = color;
    if (imgDough2) imgDough2->color = color;
  }
}

// Crossfades in half a second, since t grows by 2 per second. The second picture's alpha runs at
// 2t and is full after a quarter second, before the first has faded out. Without both pictures
// nothing happens.
Sequence KneadDoughScript::CChangeDoughImage() {
  if (!imgDough || !imgDough2) co_return;
  Color c = imgDough->color;
  imgDough2->gameObject()->SetActive(true);
  imgDough2->color = Color(c.r, c.g, c.b, 0);
  float t = 0;
  while (t < 1) {
    t += 2 * Time::deltaTime();
    if (imgDough) imgDough->color = Color(c.r, c.g, c.b, 1 - t);
    if (imgDough2 && imgDough2->color.a < 1) imgDough2->color = Color(c.r, c.g, c.b, 2 * t);
    co_await WaitForEndOfFrame{};
  }
  if (imgDough) imgDough->gameObject()->SetActive(false);
  if (imgDough2) imgDough2->color = c;
}

}  // namespace wok

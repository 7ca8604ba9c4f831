/*
 * Plays the baking scene as a chain of timed coroutines. NextPhase receives the name of a finished
 * step, sets the phase and starts CNextPhase, which runs the part for that phase. The first part
 * fades in the poured batter, sends the ladle away and brings in the spatula; the second removes
 * the spatula, swaps the raw wrapper for the baked one and calls CompletionStep. Each flight or
 * fade is awaited, so the next one starts only when it has ended.
 */
#include "chinese_food/dishes/spring_rolls/spring_rolls_bake_wrapper.h"

#include "chinese_food/dishes/spring_rolls/spatula.h"
#include "chinese_food/frame/arc_move.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/tutorial.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(SpringRollsBakeWrapper) {
  m.Method("CNextPhase", &SpringRollsBakeWrapper::CNextPhase);
}

namespace {
const gb::Color kClear(1, 1, 1, 0);
}

void SpringRollsBakeWrapper::Prepare() {
  if (animTutorialRotation) animTutorialRotation->gameObject()->SetActive(false);
  if (spatula) {
    spatula->Init();
    // Hidden at once: the batter on the spatula stays invisible until it arrives.
    spatula->gameObject()->SetActive(false);
  }
  if (imgDough) imgDough->gameObject()->SetActive(false);
  // No item has the number 0, so the ladle, number 1, stays locked until the opening sets the
  // gate.
  DragItem::OneItemEnabledNo = 0;
}

void SpringRollsBakeWrapper::OnOpeningWait(int i) {
  if (i == 0) DragItem::OneItemEnabledNo = 1;
}

// After the ready step the ladle flies in, then the hint shows.
void SpringRollsBakeWrapper::OnReady() {
  StartCoroutine(LadleIn());
}

gb::Sequence SpringRollsBakeWrapper::LadleIn() {
  if (Ladle && LadleEndPosition)
    co_await StartCoroutine(
        Fly(Ladle.get(), Ladle->position(), LadleEndPosition->position(), 0.8f));
  // Comes after the awaited flight because the hint starts at {300, 480}, where the ladle comes to
  // rest.
  Tutorial::Show(0);
}

gb::Sequence SpringRollsBakeWrapper::Fly(gb::Transform* t, gb::Vector3 start, gb::Vector3 end,
                                         float speed) {
  co_await StartCoroutine(
      ArcMove::Move(t, start, end, gb::Vector3(0, 2, 0), speed, ArcMove::Clock::Frame));
  t->SetPosition(end);
}

gb::Sequence SpringRollsBakeWrapper::FadeIn(gb::Image* image, float rate) {
  image->gameObject()->SetActive(true);
  image->color = kClear;
  float t = 0;
  while (t < 1) {
    // A rate of 3 takes about a third of a second, 0.5 takes two seconds. The last step can
    // overshoot 1, so the exact white is set after the loop.
    t += rate * gb::Time::deltaTime();
    image->color = gb::Color::Lerp(kClear, gb::Color::white(), t);
    co_await gb::NextFrame{};
  }
  image->color = gb::Color::white();
}

void SpringRollsBakeWrapper::NextPhase(std::string step) {
  if (step == "Ladle") {
    Tutorial::Stop();
    // Replaces the bowl's batter, the target given by the scene, with the pan for the second drag.
    if (Ladle && StoveEndPoint)
      if (DragItem* d = Ladle->gameObject()->GetComponent<DragItem>())
        d->TargetPoint = {StoveEndPoint};
  } else if (step == "Ladle2") {
    phase = 1;
    StartCoroutine("CNextPhase");
  } else if (step == "Spatula") {
    phase = 2;
    StartCoroutine("CNextPhase");
  }
}

gb::Sequence SpringRollsBakeWrapper::CNextPhase() {
  if (phase == 1) {
    FrameCalls::PlaySound("InsertFruit");
    co_await gb::WaitForSeconds{0.8f};
    if (imgDough) co_await StartCoroutine(FadeIn(imgDough.get(), 3));
    // With the 0.8 seconds and the fade before it, the ladle stays about 2.9 seconds, well past
    // the 1.2 second pouring clip.
    co_await gb::WaitForSeconds{1.8f};
    if (Ladle) {
      gb::Vector3 p = Ladle->position();
      co_await StartCoroutine(Fly(Ladle.get(), p, p + gb::Vector3(6, 0, 0), 1));
      Ladle->gameObject()->SetActive(false);
    }
    if (animBG) animBG->Play("ChangeAngle");
    FrameCalls::PlaySound("ShowItemSound");
    co_await gb::WaitForSeconds{2.0f};
    if (spatula) {
      gb::Transform& s = spatula->transform();
      s.gameObject()->SetActive(true);
      // The resting place is saved before the spatula is shifted 6 units right, since the flight
      // has to end there.
      gb::Vector3 p = s.position();
      s.SetPosition(p + gb::Vector3(6, 0, 0));
      co_await StartCoroutine(Fly(&s, s.position(), p, 1));
      // The second Init takes the start angle at the resting place and replays the batter's fade
      // now that the spatula can be seen.
      spatula->Init();
    }
    phase = 2;
    if (animTutorialRotation) {
      animTutorialRotation->gameObject()->SetActive(true);
      animTutorialRotation->Play("ShowCircle");
    }
  } else if (phase == 2) {
    if (animTutorialRotation) animTutorialRotation->Play("HideCircle");
    // "HideCircle" lasts half a second, so it is over before the object is switched off.
    co_await gb::WaitForSeconds{1.0f};
    if (animTutorialRotation) animTutorialRotation->gameObject()->SetActive(false);
    if (spatula) {
      gb::Transform& s = spatula->transform();
      gb::Vector3 p = s.position();
      co_await StartCoroutine(Fly(&s, p, p + gb::Vector3(8, 0, 0), 1));
    }
    co_await gb::WaitForSeconds{1.0f};
    // The raw wrapper stays opaque during these two seconds, so the pan does not show through the
    // half-faded baked one; only then does it go, in a quarter of a second.
    if (imgWrapperBaked) co_await StartCoroutine(FadeIn(imgWrapperBaked.get(), 0.5f));
    co_await gb::NextFrame{};
    if (imgWrapperRaw) {
      float t = 0;
      while (t < 1) {
        t += 4 * gb::Time::deltaTime();
        imgWrapperRaw->color = gb::Color::Lerp(kClear, gb::Color::white(), 1 - t);
        co_await gb::NextFrame{};
      }
      imgWrapperRaw->gameObject()->SetActive(false);
    }
    CompletionStep();
  }
}

}  // namespace wok

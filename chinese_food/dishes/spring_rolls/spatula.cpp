/*
 * Turns the spatula with the finger and draws the spread batter as a radial fill. A drag start
 * stores the offset between finger and spatula, and each move turns the finger's angle into a
 * target angle that is taken only when it goes clockwise. The counter krugBr is both the current
 * circle and the index of the wrapper being filled, so Init has to run first to show that wrapper.
 * When the counter reaches 3, the main camera gets "NextPhase" and further moves are ignored.
 */
#include "chinese_food/dishes/spring_rolls/spatula.h"

#include <cmath>

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/frame_calls.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(Spatula) {
  GB_FIELD(bDrag);
  GB_FIELD(offsetAngle);
  GB_FIELD(angle);
  GB_FIELD(prevAngle);
  GB_FIELD(krugBr);
  m.Method("Init", &Spatula::Init);
  m.Method("CShowDoughImage", &Spatula::CShowDoughImage);
}

namespace {
constexpr float kDegrees = 57.29578f;
}

float Spatula::FingerAngle(gb::Vector3 p) {
  // Straight above or below the pivot atan(y / x) tends to +-90 degrees.
  float a = p.x != 0 ? std::atan(p.y / p.x) * kDegrees : (p.y < 0 ? -90.0f : 90.0f);
  // The result runs from -270 to 90 and jumps by 360 at the top: just right of it is near 90, just
  // left near -270. FollowTo's wrapping absorbs the jump.
  return p.x < 0 ? a - 180 : a;
}

float Spatula::Rotation() const {
  return transform().rotation().eulerAngles().z;
}

gb::Vector3 Spatula::FingerFromPivot() const {
  return DragPointer::World(0) - transform().position();
}

void Spatula::Fill(int wrapper, float amount) {
  if (wrapper < 0 || wrapper >= static_cast<int>(imgWrappers.size()) || !imgWrappers[wrapper])
    return;
  imgWrappers[wrapper]->fillAmount = amount;
}

void Spatula::Init() {
  angle = prevAngle = Rotation();
  if (krugBr < static_cast<int>(imgWrappers.size()) && imgWrappers[krugBr]) {
    imgWrappers[krugBr]->gameObject()->SetActive(true);
    Fill(krugBr, 0);
  }
  StartCoroutine("CShowDoughImage");
}

gb::Sequence Spatula::CShowDoughImage() {
  if (!imgSpatulaDough) co_return;
  imgSpatulaDough->gameObject()->SetActive(true);
  const gb::Color clear(1, 1, 1, 0);
  imgSpatulaDough->color = clear;
  float t = 0;
  while (true) {
    // At 3 per second the fade takes about a third of a second.
    t += 3 * gb::Time::deltaTime();
    if (t >= 1) break;
    imgSpatulaDough->color = gb::Color::Lerp(clear, gb::Color::white(), t);
    co_await gb::NextFrame{};
  }
  imgSpatulaDough->color = gb::Color::white();
}

void Spatula::OnBeginDrag(gb::PointerEventData&) {
  StopAllCoroutines();
  if (bDrag) return;
  BeginAt(FingerAngle(FingerFromPivot()));
}

void Spatula::BeginAt(float fingerAngle) {
  bDrag = true;
  // Keeps the spatula from leaping to the finger. With the finger at 80 and the spatula at 355 the
  // offset is -275, so a finger at 70 gives 345, ten degrees clockwise.
  offsetAngle = fingerAngle - Rotation();
  if (imgSpatulaDough && krugBr >= 0 && krugBr < static_cast<int>(scale.size()))
    imgSpatulaDough->transform().localScale = {scale[krugBr], 1, 1};
}

void Spatula::OnDrag(gb::PointerEventData&) {
  FollowTo(FingerAngle(FingerFromPivot()));
}

void Spatula::FollowTo(float fingerAngle) {
  if (krugBr > 2) return;
  float a = fingerAngle - offsetAngle;
  // One correction each way is enough, as the finger's change is under a full turn and the
  // rotation lies in 0 ... 360.
  if (a > 360) a -= 360;
  if (a < 0) a += 360;
  angle = a;
  // Steps back, and leaps of 90 degrees or more, are not taken. A pass through 0 makes the angle
  // grow, say from 5 to 355, so it needs the second branch.
  if (a <= prevAngle && prevAngle - a < 90) {
    transform().SetRotation(gb::Quaternion::Euler(0, 0, a));
  } else if (a > 350 && prevAngle < 20) {
    transform().SetRotation(gb::Quaternion::Euler(0, 0, a));
    ++krugBr;
    if (krugBr == 2) {
      if (!imgWrappers.empty() && imgWrappers[0]) imgWrappers[0]->gameObject()->SetActive(false);
      Fill(1, 1);
      if (imgWrappers.size() > 2 && imgWrappers[2]) {
        imgWrappers[2]->gameObject()->SetActive(true);
        Fill(2, 0);
      }
      if (imgSpatulaDough) imgSpatulaDough->transform().localScale = {2.6f, 1, 1};
    } else if (krugBr == 3) {
      if (imgWrappers.size() > 1 && imgWrappers[1]) imgWrappers[1]->gameObject()->SetActive(false);
      Fill(2, 1);
      FrameCalls::SendToMainCamera("NextPhase", std::string("Spatula"), true);
      return;
    }
  }
  // Read back from the transform, so after a refused step it is still the last accepted angle.
  prevAngle = Rotation();
  Fill(krugBr, 1 - prevAngle / 360);
}

void Spatula::OnEndDrag(gb::PointerEventData&) {
  if (!bDrag) return;
  bDrag = false;
  offsetAngle = 0;
}

}  // namespace wok

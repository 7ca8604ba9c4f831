/*
 * Turns a knob at a steady speed and measures on each moving frame how far it is from a zone. The
 * timing state is static, so all instances share it. SetZoneAtRandomPos just leaves a request for
 * the next Update, and ChangeDirection and StopMoving return the last measured difference.
 */
#include "kitchen/mini_games/goal_circle.h"

#include <cmath>

namespace kitchen {

using namespace gb;
namespace {

float Into360(float degrees) {
  if (degrees < 0) return std::fmod(degrees, 360.0f) + 360.0f;
  return degrees;
}

}  // namespace

GB_DEFINE_CLASS(GoalCircle) {
  m.Method("SetZoneAtRandomPos", &GoalCircle::SetZoneAtRandomPos);
  m.Method(
      "ChangeDirection", +[] { GoalCircle::ChangeDirection(); });
  m.Method(
      "StopMoving", +[] { GoalCircle::StopMoving(); });
  GB_FIELD(time);
  GB_FIELD(knobdegrees);
  GB_FIELD(zonedefrees);
  GB_FIELD(started);
  GB_FIELD(limitTime);
  GB_FIELD(direction);
  GB_FIELD(pos);
  GB_FIELD(changeZone);
  GB_FIELD(rot);
  GB_FIELD(difference);
}

void GoalCircle::StartMoving(float t, int directio) {
  started = true;
  limitTime = t;
  direction = directio;
}

void GoalCircle::SetZoneAtRandomPos() {
  rot = Vector3(0, 0, Random::Range(0.0f, 360.0f));
  changeZone = true;
}

float GoalCircle::ChangeDirection() {
  // Toggles between 0 and -1.
  direction = direction == 0 ? -1 : 0;
  return difference;
}

float GoalCircle::StopMoving() {
  started = false;
  return difference;
}

void GoalCircle::Start() {
  StartMoving(2, 0);
  SetZoneAtRandomPos();
}

void GoalCircle::Update() {
  // Handled before the started check, so the zone can move while the knob stands still.
  if (changeZone) {
    if (zone) zone->transform().SetEulerAngles(rot);
    changeZone = false;
  }
  if (knob) pos = knob->transform().eulerAngles();
  if (!started) return;
  // With limitTime 2, a frame of 0.02 s turns 3.6 degrees. limitTime must not be zero here.
  float step = Time::deltaTime() * 360.0f / limitTime;
  Vector3 p = pos;
  p.z += direction == 0 ? -step : step;
  pos = p;
  if (knob) knob->transform().SetEulerAngles(p);
  knobdegrees = Into360(knob ? knob->transform().eulerAngles().z : p.z);
  zonedefrees = Into360(zone ? zone->transform().eulerAngles().z : 0);
  float d = std::fabs(knobdegrees - zonedefrees);
  // Takes the shorter way round: 350 and 10 differ by 340, which becomes 20.
  if (d > 180) d = 360 - d;
  difference = d;
  Debug::Log("DIFF " + FloatToString(d));
}

}  // namespace kitchen

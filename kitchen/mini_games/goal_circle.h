#pragma once

#include "engine/engine.h"

namespace kitchen {

// The turning knob of the mix-food game over a target zone; timing and the measured difference
// are class-wide.
class GoalCircle : public gb::Component {
  GB_CLASS(GoalCircle, gb::Component)
 public:
  gb::Ref<gb::SceneObject> zone;
  gb::Ref<gb::SceneObject> knob;
  float time = 0;  // not read
  float knobdegrees = 0;
  float zonedefrees = 0;

  static inline gb::Static<bool> started{false};
  // Seconds per full turn.
  static inline gb::Static<float> limitTime{0};
  // 0 turns towards negative z, -1 towards positive z.
  static inline gb::Static<int> direction{0};
  static inline gb::Static<gb::Vector3> pos;
  static inline gb::Static<bool> changeZone{false};
  static inline gb::Static<gb::Vector3> rot;
  // Degrees between knob and zone, 0 to 180, as measured on the last frame.
  static inline gb::Static<float> difference{0};

  void StartMoving(float time, int directio);
  // A new random zone angle, taken on the next frame.
  static void SetZoneAtRandomPos();
  static float ChangeDirection();
  static float StopMoving();

  // One turn per 2 seconds, direction 0, a random zone.
  void Start() override;
  void Update() override;
};

}  // namespace kitchen

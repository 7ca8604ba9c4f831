#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Animator;
}

namespace wok {

// The animated hand of a dish scene: slides, taps, slides back and forth or follows a path of
// hint points, as the hint table says for the scene and its step, and comes back after a short
// idle time until someone stops it.
class Tutorial : public gb::Component {
  GB_CLASS(Tutorial, gb::Component)
 public:
  static inline gb::Static<gb::Ref<Tutorial>> Instance;

  gb::Ref<gb::Animator> animTutorial;
  gb::Ref<gb::Animator> animTutorialHolder;
  std::vector<gb::Ref<gb::Transform>> tutStartPos;
  std::vector<gb::Ref<gb::Transform>> tutEndPos;
  int phase = -1;
  int MidPointsCount = 0;
  bool bActive = false;
  float repeatTime = 3;
  float lefttTimeToRepeat = 0;
  std::string lastTutorial = "";
  gb::Vector3 RepStartPosition;

  void Awake() override;
  void OnDestroy() override;

  void ShowTutorial(int _phase);
  void StopTutorial();
  void ShowPointerAndMoveToPosition(int tutorialPhase);
  void ShowPointerAndMoveToPosition(int tutorialPhase, float delay);
  void ShowPointerAndTapOnPosition(int tutorialPhase);
  void ShowPointerAndTapOnPosition(int tutorialPhase, float delay);
  void ShowPointerAndMoveRepeating(int tutorialPhase, float dly);
  void ShowPointerAndMoveRepeating(int tutorialPhase, gb::Vector3 StartPosition, float dly);
  void ShowPointerAndMoveToPosition2(int tutorialPhase, int midPointsCount);
  void ShowPointerAndMoveToPosition2(int tutorialPhase, float delay, int midPointsCount);
  void ShowPointer();
  void HidePointer();
  void RepeatTutorial();
  void SwitchState();
  void PauseTutorial(std::string /*state*/) {}

  gb::Sequence CShowPointerAndMoveToPosition(float delay);
  gb::Sequence CShowPointerAndTapOnPosition(float delay);
  gb::Sequence CShowPointerAndMoveRepeating(gb::Vector3 startPosition, float delay);
  gb::Sequence CShowPointerAndMoveToPosition2(float delay);

  // Each skipped when the scene has no tutorial.
  static void Show(int phase);
  static void Stop();

 private:
  void Begin(int tutorialPhase);
  gb::Sequence Opening(float delay, float settle, bool useStart, gb::Vector3 start);
  void StartReplayCheck();
  gb::Transform* Hand() const;
  gb::Vector3 StartPoint(int k) const;
  gb::Vector3 EndPoint(int k) const;
  void PlaceHand(gb::Vector3 p);
};

}  // namespace wok

#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

// The walker's run state on "Manager/GameManager": the two pillars with their landing marks,
// the cherries hung between them, the environments; the back key leaves for the box menu.
class GameManager : public gb::Component {
  GB_CLASS(GameManager, gb::Component)
 public:
  float lastStandXPosition = 0;
  bool isGameOver = false;
  bool stopMovement = false;
  std::vector<gb::Ref<gb::Transform>> pillars;
  std::vector<gb::Ref<gb::SceneObject>> environments;
  gb::Ref<gb::SceneObject> cherry;
  static inline gb::Static<int> currentEnvironment{0};
  static inline gb::Static<int> previousEnvironment{0};
  bool isPilarOne = false;
  gb::Ref<gb::Transform> pilar1StartCheryPos;
  gb::Ref<gb::Transform> pilar2StartCheryPos;
  bool isCheeyCollected = false;
  gb::Ref<gb::SceneObject> pilarOneMidpoint;
  gb::Ref<gb::SceneObject> pilarOneOtherpointL;
  gb::Ref<gb::SceneObject> pilarOneOtherpointR;
  gb::Ref<gb::SceneObject> pilarTwoMidPoint;
  gb::Ref<gb::SceneObject> pilarTwoOtherpointL;
  gb::Ref<gb::SceneObject> pilarTwoOtherpointR;
  bool isCherryGenerated = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Hangs a cherry under the coming pole for a gap of `value`.
  void GenrateCherry(float value);
  void MoveDone();
  void SetRandomEnvironment();

 private:
  void ShowMarks(bool pillarOne, bool pillarTwo);
};

}  // namespace arcade

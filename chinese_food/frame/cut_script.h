#pragma once

#include <vector>

#include "engine/engine.h"

namespace gb {
class Animator;
}

namespace wok {

// The knife-cutting step on the main camera: arms the knife cut by cut over the fruit's
// markers, plays one cut animation per cut and reports "CutEnd" after the last fruit.
class CutScript : public gb::Component {
  GB_CLASS(CutScript, gb::Component)
 public:
  gb::Ref<gb::Transform> knife;
  std::vector<gb::Ref<gb::Transform>> Fruits;
  std::vector<int> maxFruits{1};
  int fruitNo = 1;
  int selectedFruit = 0;
  gb::Ref<gb::Transform> Fruit;
  gb::Ref<gb::Animator> animFruit;
  int maxCuts = 1;
  std::vector<gb::Ref<gb::Transform>> KnifeStartPosition;
  std::vector<gb::Ref<gb::Transform>> KnifeEndPosition;
  int cutNo = 1;
  gb::Vector3 startPos;
  gb::Vector3 endPos;
  float deltaPosY = 0;
  gb::Vector3 knifeCurrentPos;
  gb::Vector3 fruitStartPos;
  gb::Ref<gb::Transform> fruitCutPosition;
  gb::Ref<gb::Transform> fruitHidePosition;
  bool bMoveKnife = false;
  gb::Ref<gb::Transform> startParent;

  void Update() override;

  void InitKnife();
  void MoveKnife(float mousePosY);
  gb::Sequence SetKnifeToStartPosition();
  gb::Sequence ShowFruit();
  gb::Sequence HideFruit();

 private:
  gb::Sequence MoveKnifeTo(gb::Vector3 from, gb::Transform* to, float rate, float tEnd,
                           float factor);
  void ArmCut(int cut);
};

}  // namespace wok

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Button;
class Image;
class Sprite;
}  // namespace gb

namespace wok {

// How the rolls come out of the oil, by the frying progress p when the fryer went off.
enum class FryingOutcome { Fried, Burned, Undercooked };
// Fried for 0.3 < p < 0.75, with 0.3 in double precision (so a p of the single-precision 0.3,
// a hair above it, counts as fried, as the golden look does); burned from 0.75 on.
FryingOutcome FryingOutcomeOf(float p);

// "FrySpringRolls": the cable plugged in, the oil heated for 5 s, the three rolls fried until the
// player switches the fryer off; fried rolls are dragged onto the plate, burned or undercooked
// ones leave Replay only. The heat, the frying and every step hold while the game is paused.
class FrySpringRollsScene : public DishScene {
  GB_CLASS(FrySpringRollsScene, DishScene)
 public:
  FrySpringRollsScene() : DishScene("FrySpringRolls") {}

  gb::Ref<gb::SceneObject> ButtonReplay;
  gb::Ref<gb::SceneObject> ButtonNext;
  gb::Ref<gb::Animator> animFryerNet;
  gb::Ref<gb::Animator> animTemperatureInd;
  gb::Ref<gb::Animator> animProgress;
  gb::Ref<gb::Animator> animEndMenu;
  gb::Ref<gb::Animator> animTray;
  std::vector<gb::Ref<gb::Image>> ImgRawSpringRolls;
  std::vector<gb::Ref<gb::Image>> ImgFriedSpringRolls;
  gb::Color BurnedColor{0.35f, 0.2f, 0.1f, 1};
  std::vector<gb::Ref<gb::Transform>> SpringRollsEndPos;
  gb::Ref<gb::Button> ButtonFryer;
  int springRollsColectedCount = 0;
  gb::Ref<gb::ParticleSystem> psFrying1;
  gb::Ref<gb::ParticleSystem> psFrying2;
  gb::Ref<gb::ParticleSystem> psFrying3;
  bool bFrying = false;
  float fryingSpeed = 0.1f;
  float normalisedFryingTime = 0;
  float normalisedHeatingTime = 0;
  bool bChangeImage = false;
  gb::Ref<gb::Transform> Cable;
  bool bFryerOn = false;
  std::vector<std::shared_ptr<gb::Sprite>> endMessagesSprtes;
  gb::Ref<gb::Image> imageEndMessage;
  gb::Ref<gb::SceneObject> PopUpPause;

  void Update() override;
  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase(int step);
  void ButtonFryerClicked();
  gb::Sequence InsertInOil();
  gb::Sequence FryingDone();
  gb::Sequence ChangeSpritesFried();
  gb::Sequence ChangeSpritesBurned();
  void FLPauseGame();
  void PauseUI_ContinueGame();
  void PauseFakeLoading_ContinueGame();
  void ButtonUnpauseGameClicked();
  gb::Sequence CUnpause();
  void ButtonReplayClicked();

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;

 private:
  void Switch(bool on);
  void StopBubbles();
  void AnimationsOn(bool on);
  void StopFryingSounds();
  gb::SequenceHandle unpause_;
};

}  // namespace wok

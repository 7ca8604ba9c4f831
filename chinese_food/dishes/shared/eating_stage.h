#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
class Sprite;
}  // namespace gb

namespace wok {

class GameTimer;

// The 60-second eating stage of the eating scenes: the tap-to-eat pop-up, the countdown, the win
// and out-of-time endings (each with one interstitial request 2 s after its end menu), Replay,
// Next, and Home with frozen time. An eater derives from it, says how it leads to the tap to eat
// and when the stage is won (`Win()`), and adds its own way of eating.
//
// Home opens the are-you-sure pop-up and freezes the time scale; Yes and No give it back after
// 1 s of real time, and No gives back the eating permission Home took away. While the pop-up is
// open nothing switches eating on: what would, is kept for No to give back.
class EatingStage : public DishScene {
  GB_CLASS(EatingStage, DishScene)
 public:
  using DishScene::DishScene;

  gb::Ref<gb::Animator> PopupTapToEat;
  gb::Ref<gb::SceneObject> ButtonTapToEat;
  gb::Ref<gb::Animator> animTimerAndReplayHolder;
  gb::Ref<gb::Animator> animTimer;
  gb::Ref<GameTimer> gameTimer;
  gb::Ref<gb::Animator> animEndMenu;
  gb::Ref<gb::Image> imageEndMessage;
  std::vector<std::shared_ptr<gb::Sprite>> endMessagesSprtes;
  gb::Ref<gb::SceneObject> ButtonReplay;
  gb::Ref<gb::SceneObject> PopUpPause;
  bool bEnableEat = false;
  bool bEnableEatTmp = false;
  // Either ending has come: nothing of the round counts any more.
  bool bRoundOver = false;
  bool bPopUpOpen = false;

  void ButtonHomeClicked() override;
  void ButtonHomeYesClicked() override;
  void ButtonHomeNoClicked() override;
  void ButtonNextClicked() override;
  void ButtonTapToEatClicked();
  void ButtonReplayClicked();
  // The rows' other back-key action: answered as Home.
  void ButtonBackClicked() { ButtonHomeClicked(); }
  // The game paused (rows with the pause pop-up).
  void FLPauseGame();
  void ButtonUnpauseGameClicked();
  void Time10SecLeft();
  void OutOfTime();
  // The scene's win rule is met.
  void Win();

  gb::Sequence Opening() override;
  gb::Sequence WTapToEeat();
  gb::Sequence WOutOfTime();
  gb::Sequence LevelCompleted();
  gb::Sequence CNextPhase();
  gb::Sequence SetTimeScale(float timeScale, float waitTime);
  gb::Sequence CEnableEat(float waitTime, bool val);
  gb::Sequence CUnpause();

 protected:
  // Hooks of the stage.
  // The dip-to-mouth scenes hide the tap-to-eat pop-up at the start and gate their pieces:
  // 0 until the tap to eat, then 1.
  virtual bool PiecesGated() const { return false; }
  // Step 7 of the opening, after the unblock: by default hint 0, 4 s, the pop-up shown.
  virtual gb::Sequence LeadToTapToEat();
  // The countdown has started.
  virtual void OnEatingStarted() {}
  // The first step of "LevelCompleted".
  virtual void OnWinShown() {}
  // "LevelCompleted" after its end message: by default the end menu with its advert request.
  virtual gb::Sequence WonEnding();
  // The first step of "WOutOfTime", before the sounds.
  virtual void OnOutOfTime() {}

  // Eating permission as the stage gives it: while the pop-up is open it is kept for No.
  void SetEatEnabled(bool on);

 private:
  // The end menu's slide out and back with Replay, Next and the advert request.
  gb::Sequence EndMenu();
  void ShowEndMessage(int sprite);
  // No's restores, pending until they ran.
  gb::SequenceHandle timeScaleRestore_;
  gb::SequenceHandle eatRestore_;
  bool eatRestorePending_ = false;
  bool eatRestoreValue_ = false;
  gb::SequenceHandle unpause_;
};

}  // namespace wok

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wok {

// What the dish scenes of the noodle, dim-sum, spring-roll and sweet-dumpling chains have in
// common, one row per scene: the opening's waits, where Next leads, the looping sounds that Yes and
// Next stop and the few places where a scene departs from the common frame. `DishScene` runs a row;
// a scene's own steps live in its controller.
//
// The opening (waits in scaled time): block clicks and prepare; wait each of `firstWaits`
// (the controller hears `OnOpeningWait(i)` after wait i); open the curtain; wait `secondWait`;
// ready: unblock clicks, hint 0, the back-key action "ButtonHomeClicked".
struct DishSceneRow {
  std::string scene;
  std::string controller;
  std::string next;
  std::vector<float> firstWaits;
  // None: the ready step comes with the curtain.
  std::optional<float> secondWait;
  // Stopped by Yes and Next.
  std::vector<std::string> loopingSounds;
  // The 60-second eating stage (`EatingStage`) runs the scene instead of the steps above.
  bool eatingStage = false;

  // Departures, each for the scenes that the table of the frame names.
  // Block at the start, then unblock after this many seconds of real time (the ready step then
  // unblocks nothing and registers no back-key action: the curtain step does).
  std::optional<float> unblockAfterRealTime;
  bool backKeyWithCurtain = false;
  // After the first waits, wait frame by frame until the game is not paused.
  bool waitUntilUnpaused = false;
  bool readyHint = true;  // the ready step shows hint 0
  // Written at the ready step.
  std::optional<int> readyGate;              // DragItem.OneItemEnabledNo
  std::optional<bool> readyPickerDrag;       // ScrollMenuDragItem.bEnableDrag
  std::vector<std::string> readyStopOnExit;  // into SoundManager_wok.listStopSoundOnExit
  // Written by Yes and by "LoadNextScene" before they leave.
  std::optional<int> leaveGate;
  bool loadNextLogs = true;  // "LoadNextScene" writes "Load Next"
  bool nextAtOnce = false;   // Next loads without "LoadNextScene"

  // Eating rounds only.
  // The back-key action of the opening and of No; the stage answers both names as Home.
  std::string eatingBackKey = "ButtonHomeClicked";
  // The pause pop-up "PopUpPause" opens when the game pauses while eating.
  bool pausePopUp = false;
  // The tap-to-eat pop-up starts hidden and shows after hint 0.
  bool tapToEatHiddenFirst = false;
  bool winLogs = true;  // the win logs "KRAJ" and plays `ActionCompleted`
};

class DishSceneTable {
 public:
  DishSceneTable() = delete;

  static const std::vector<DishSceneRow>& Rows();
  // Null for a scene that is not in the table.
  static const DishSceneRow* Find(std::string_view scene);
};

}  // namespace wok

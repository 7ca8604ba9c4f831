#pragma once

#include <string>
#include <vector>

#include "painting/undo_manager_core.h"

namespace DaubCanvas {

// The pizza game's undo manager: every `snapshotFrequency`-th step writes the picture to
// "DCV_cashe/<n>.bytes" in the data folder, and undo starts from the newest usable snapshot, so
// it draws at most `snapshotFrequency` - 1 steps again. A snapshot that cannot be written, read
// or deleted, or that is not exactly the picture's size, is never used: every snapshot is
// dropped and the undo starts from the base picture.
class PaintUndoManager : public UndoManagerCore {
  GB_CLASS(PaintUndoManager, UndoManagerCore)
 public:
  using Hook = void (*)();
  // Run for every committed stroke, before the stack-full test (the pizza's sauce signal). Null
  // uninstalls.
  static void SetStrokeCommittedHook(Hook hook) { strokeCommittedHook_ = hook; }

  // Names of the snapshot files, newest at the back.
  std::vector<std::string> undoSnapshots;
  int snapshotFrequency = 10;
  int totalSnaps = 0;
  int numberOfStepsSinceLastSnapshot = 0;

  PaintUndoManager();

  void MakeSnapshot();
  void LoadSnapshot();
  void ClearSnapshot();
  void ClearSnapshots();

  static constexpr const char* kFolder = "DCV_cashe";
  static std::string SnapshotPath(int n);

 protected:
  CanvasCore* FindOwnCanvas() override;
  void OnWake() override;
  void OnStepValidated(UStep& step) override;
  void OnStepPushed() override;
  void OnStepsCleared() override;
  int RestoreForUndo(const UStep& undone) override;
  void OnReplayStepTaken() override;
  void OnReplayBegins(int count) override;

 private:
  // The newest snapshot into the picture; false (and every snapshot dropped) when it cannot be.
  bool TryLoadSnapshot();
  // Every snapshot dropped after a failed file operation.
  void DropSnapshots(const std::string& why);

  static inline Hook strokeCommittedHook_ = nullptr;
};

}  // namespace DaubCanvas

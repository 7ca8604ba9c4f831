/*
 * Shortens undo by writing the picture to numbered files as steps are pushed and starting the
 * replay from one of them. OnStepPushed calls MakeSnapshot; RestoreForUndo removes a snapshot that
 * already holds the undone step, loads the newest one left or the base picture, and returns how
 * many steps must be drawn again. undoSnapshots and totalSnaps move together, so the last name is
 * the number in totalSnaps.
 */
#include "painting/paint_undo_manager.h"

#include "engine/core/data_folder.h"
#include "painting/daub_canvas.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(PaintUndoManager) {
  m.Method("MakeSnapshot", &PaintUndoManager::MakeSnapshot);
  m.Method("LoadSnapshot", &PaintUndoManager::LoadSnapshot);
  m.Method("ClearSnapshot", &PaintUndoManager::ClearSnapshot);
  m.Method("ClearSnapshots", &PaintUndoManager::ClearSnapshots);
  GB_FIELD(snapshotFrequency);
  GB_FIELD(totalSnaps);
  GB_FIELD(numberOfStepsSinceLastSnapshot);
}

PaintUndoManager::PaintUndoManager() : UndoManagerCore(ReplayOptions{false, true}) {}

std::string PaintUndoManager::SnapshotPath(int n) {
  return std::string(kFolder) + "/" + std::to_string(n) + ".bytes";
}

CanvasCore* PaintUndoManager::FindOwnCanvas() {
  return GetComponent<DaubCanvas>();
}

void PaintUndoManager::OnWake() {
  ClearSnapshots();
}

void PaintUndoManager::OnStepValidated(UStep&) {
  gb::Debug::Log("Stavljen sos");
  if (strokeCommittedHook_) strokeCommittedHook_();
}

void PaintUndoManager::OnStepPushed() {
  // With a frequency of 10, steps 10, 20 and 30 are saved. Zero or less turns this off, and
  // testing it first avoids a division by zero.
  if (snapshotFrequency > 0 && stepCount() % snapshotFrequency == 0) MakeSnapshot();
}

void PaintUndoManager::OnStepsCleared() {
  ClearSnapshots();
}

void PaintUndoManager::DropSnapshots(const std::string& why) {
  gb::Debug::LogWarning("DCV: " + why + "; undo starts from the base picture");
  for (const std::string& name : undoSnapshots)
    gb::DataFolder::DeleteFile(std::string(kFolder) + "/" + name + ".bytes");
  undoSnapshots.clear();
  totalSnaps = 0;
}

void PaintUndoManager::MakeSnapshot() {
  CanvasCore* c = paintEngine.get();
  if (!c) return;
  // The number is taken over only after the write succeeds, so totalSnaps does not count a missing
  // file.
  const int n = totalSnaps + 1;
  if (!gb::DataFolder::WriteAllBytes(SnapshotPath(n), c->pixels)) {
    DropSnapshots("cannot write snapshot " + std::to_string(n));
    return;
  }
  totalSnaps = n;
  undoSnapshots.push_back(std::to_string(n));
}

bool PaintUndoManager::TryLoadSnapshot() {
  CanvasCore* c = paintEngine.get();
  if (!c || undoSnapshots.empty()) return false;
  const std::string& name = undoSnapshots.back();
  std::vector<uint8_t> bytes;
  if (!gb::DataFolder::ReadAllBytes(std::string(kFolder) + "/" + name + ".bytes", bytes)) {
    DropSnapshots("cannot read snapshot " + name);
    return false;
  }
  const std::size_t size =
      static_cast<std::size_t>(c->texWidth) * static_cast<std::size_t>(c->texHeight) * 4;
  // A 64 by 32 picture needs 8192 bytes; any other length would leave pixels out of step with the
  // texture size.
  if (bytes.size() != size) {
    DropSnapshots("snapshot " + name + " is " + std::to_string(bytes.size()) + " bytes, not " +
                  std::to_string(size));
    return false;
  }
  c->pixels = std::move(bytes);
  return true;
}

void PaintUndoManager::LoadSnapshot() {
  TryLoadSnapshot();
}

void PaintUndoManager::ClearSnapshot() {
  if (undoSnapshots.empty()) return;
  undoSnapshots.pop_back();
  // totalSnaps still names the popped entry here, so it goes down only after the delete.
  const bool deleted = gb::DataFolder::DeleteFile(SnapshotPath(totalSnaps));
  totalSnaps -= 1;
  if (!deleted) DropSnapshots("cannot delete snapshot " + std::to_string(totalSnaps + 1));
}

void PaintUndoManager::ClearSnapshots() {
  totalSnaps = 0;
  numberOfStepsSinceLastSnapshot = 0;
  undoSnapshots.clear();
  if (gb::DataFolder::DirectoryExists(kFolder)) {
    // Files are listed from the folder, not from undoSnapshots, so those left by an earlier run go
    // too.
    for (const std::string& file : gb::DataFolder::GetFiles(kFolder))
      gb::DataFolder::DeleteFile(std::string(kFolder) + "/" + file);
  } else {
    gb::DataFolder::CreateDirectory(kFolder);
  }
}

int PaintUndoManager::RestoreForUndo(const UStep&) {
  CanvasCore& c = *paintEngine;
  // The undone step is already off the stack. With a frequency of 10, undoing step 20 gives n =
  // 19: snapshot 2 is dropped, 1 is loaded and 9 steps are replayed. Undoing step 15 gives 14:
  // snapshot 1 stays and 4 are replayed. Undoing step 10 leaves no snapshot, so all 9 steps are
  // drawn over the base picture.
  const int n = stepCount();
  const int f = snapshotFrequency > 0 ? snapshotFrequency : 1;
  // The undone step wrote the newest snapshot, or there is none: back to the one before.
  const bool dropNewest = (n + 1) % f == 0 || undoSnapshots.empty();
  bool fromSnapshot = false;
  if (dropNewest) {
    gb::Debug::Log("asdsadsa");
    if (!undoSnapshots.empty()) ClearSnapshot();
    fromSnapshot = !undoSnapshots.empty() && TryLoadSnapshot();
  } else {
    gb::Debug::Log("sdfsdfsdfsdfdsfd");
    fromSnapshot = TryLoadSnapshot();
  }
  if (!fromSnapshot) c.CopyUndoPixels(c.pixels);
  numberOfStepsSinceLastSnapshot = fromSnapshot ? n % f : n;
  if (dropNewest || !fromSnapshot)
    gb::Debug::Log("NUM OF SNAPS " + std::to_string(numberOfStepsSinceLastSnapshot));
  return numberOfStepsSinceLastSnapshot;
}

void PaintUndoManager::OnReplayStepTaken() {
  gb::Debug::Log("Add to tmp stack!");
}

void PaintUndoManager::OnReplayBegins(int count) {
  gb::Debug::Log("UNDO WITH SC");
  gb::Debug::Log("TMP COUNT " + std::to_string(count));
}

}  // namespace DaubCanvas

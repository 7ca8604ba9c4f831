#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "painting/u_step.h"

namespace DaubCanvas {

class CanvasCore;

// Keeps the strokes a canvas hands over and undoes them by replay: the picture the replay starts
// from is restored, then the remaining steps are drawn again, oldest first, through the same
// rasterisers and fills. Redo draws the redone step once more over the current picture. The
// games' undo managers derive from it; the hooks below are where they differ.
class UndoManagerCore : public gb::Component {
  GB_CLASS(UndoManagerCore, gb::Component)
 public:
  using Stack = std::vector<std::shared_ptr<UStep>>;  // the newest on top (at the back)

  gb::Ref<CanvasCore> paintEngine;
  bool doingWork = false;
  std::optional<Stack> steps;
  std::optional<Stack> redoSteps;
  int stackDepth = std::numeric_limits<int>::max();
  bool stackFull = false;

  void Awake() override;
  void AddStep(std::shared_ptr<UStep> step);
  void ClearSteps();
  void UndoLastStep();
  void RedoLastStep();
  // Draws every recorded step again over the picture as it is now.
  void UndoRedrawSteps();
  void DrawSingleTouchLine(const UStep& tmp);
  void DrawMultiTouchLine(const UStep& tmp);

  int stepCount() const { return steps ? static_cast<int>(steps->size()) : 0; }
  int redoStepCount() const { return redoSteps ? static_cast<int>(redoSteps->size()) : 0; }

 protected:
  struct ReplayOptions {
    // "UNDO STEP EXEC" before each step an undo replays and "DEF MODE" for default bitmap steps.
    bool stepLogs = true;
    // An undo joins the texels of a bitmap step in the default or simple mode with stamped lines.
    bool joinBitmapSteps = false;
  };
  UndoManagerCore() = default;
  explicit UndoManagerCore(ReplayOptions options) : options_(options) {}

  // The canvas on this manager's own object that it links at wake-up (null: none).
  virtual CanvasCore* FindOwnCanvas();
  // Wake-up, after the stacks are made and the canvas linked.
  virtual void OnWake() {}
  // A step that will be stored or refused as the stack is full.
  virtual void OnStepValidated(UStep& /*step*/) {}
  // After a step joined `steps` (a new one or a redone one).
  virtual void OnStepPushed() {}
  virtual void OnStepsCleared() {}
  // Puts the picture the undo starts from into the canvas and says how many of the newest steps
  // to draw again on it (-1: draw nothing). `undone` has already left `steps`. The base copy and
  // every remaining step by default.
  virtual int RestoreForUndo(const UStep& undone);
  // Each step an undo takes off the stack to replay, and the count once all are taken.
  virtual void OnReplayStepTaken() {}
  virtual void OnReplayBegins(int /*count*/) {}

  // Draws the newest `count` steps again, oldest first, then uploads once.
  void ReplayNewest(int count);

 private:
  // Whether undo and redo may run: a canvas whose base copy fits its picture.
  CanvasCore* ReadyCanvas() const;
  void Replay(UStep& step, bool redo);
  void DrawLinePoints(const UStep& tmp, const std::vector<gb::Vector2>& points);
  // What a replay changes of the canvas besides its settings: the brush and pattern images it
  // reads and the lock mask its fills and lock areas replace. Kept before, put back after.
  struct Live {
    std::vector<uint8_t> brushBytes, patternBytes, lockMask;
    int patternWidth = 0, patternHeight = 0;
    bool lockKept = false;
  };
  void BeginReplay(const CanvasCore& c);
  void KeepLiveLockMask(const CanvasCore& c);
  void EndReplay(CanvasCore& c, const UStep& saved);

  ReplayOptions options_;
  Live live_;
};

}  // namespace DaubCanvas

/*
 * Undoes a stroke by drawing the others again, and redoes one by drawing it on top. An undo moves
 * the newest step from `steps` to `redoSteps`, with a restored picture and a replay in between; a
 * redo moves it back. Replays run between BeginReplay and EndReplay, because the steps write their
 * settings and images into the same canvas the user goes on painting with. Pixels change in memory
 * first and are uploaded once, after the last step.
 */
#include "painting/undo_manager_core.h"

#include <algorithm>

#include "painting/bitmap_brushes_tools.h"
#include "painting/canvas_core.h"
#include "painting/vector_brushes_tools.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(UndoManagerCore) {
  m.Method("ClearSteps", &UndoManagerCore::ClearSteps);
  m.Method("UndoLastStep", &UndoManagerCore::UndoLastStep);
  m.Method("RedoLastStep", &UndoManagerCore::RedoLastStep);
  m.Method("UndoRedrawSteps", &UndoManagerCore::UndoRedrawSteps);
  GB_FIELD(doingWork);
  GB_FIELD(stackDepth);
  GB_FIELD(stackFull);
}

CanvasCore* UndoManagerCore::FindOwnCanvas() {
  return GetComponent<CanvasCore>();
}

// A `paintEngine` set beforehand is kept as it is: the search, and the link back from the canvas,
// happen just when there is none.
void UndoManagerCore::Awake() {
  steps.emplace();
  redoSteps.emplace();
  if (!paintEngine) {
    if (CanvasCore* canvas = FindOwnCanvas()) {
      paintEngine = canvas;
      canvas->undoEnabled = true;
      canvas->undoController = this;
    } else {
      gb::Debug::LogError("DCV: PaintUndoManger Cant find paint engine!");
    }
  }
  OnWake();
}

// When the stack is full the new step is dropped and the older ones stay: with a depth of 1, the
// second step just sets `stackFull`. The redo stack is left alone, so an undone stroke can still
// come back after a new one.
void UndoManagerCore::AddStep(std::shared_ptr<UStep> step) {
  if (!step || !steps) {
    gb::Debug::Log("DCV: ERROR IN ADDING NEW STEP!");
    return;
  }
  OnStepValidated(*step);
  // Compared as signed numbers, so a negative depth refuses every step instead of turning into a
  // huge unsigned limit.
  if (static_cast<long long>(steps->size()) < stackDepth) {
    steps->push_back(std::move(step));
    OnStepPushed();
  } else {
    stackFull = true;
    gb::Debug::Log("DCV: StackFull");
  }
}

void UndoManagerCore::ClearSteps() {
  if (steps) steps->clear();
  if (redoSteps) redoSteps->clear();
  stackFull = false;
  OnStepsCleared();
}

CanvasCore* UndoManagerCore::ReadyCanvas() const {
  CanvasCore* c = paintEngine.get();
  // A base copy of another picture would replay the strokes onto the wrong picture.
  if (!c || c->pixels.empty() || c->undoPixels.size() != c->pixels.size()) return nullptr;
  return c;
}

int UndoManagerCore::RestoreForUndo(const UStep& /*undone*/) {
  CanvasCore& c = *paintEngine;
  c.CopyUndoPixels(c.pixels);
  return stepCount();
}

void UndoManagerCore::UndoLastStep() {
  // Checked before anything is popped, so a refused undo leaves both stacks as they were.
  if (doingWork || !steps || steps->empty() || !ReadyCanvas()) return;
  doingWork = true;
  std::shared_ptr<UStep> undone = steps->back();
  steps->pop_back();
  int count = RestoreForUndo(*undone);
  // A count of 0 still goes through the replay, which then draws nothing but uploads the restored
  // picture. A negative count skips the upload too.
  if (count >= 0) ReplayNewest(count);
  doingWork = false;
  if (!redoSteps) redoSteps.emplace();
  redoSteps->push_back(std::move(undone));
}

void UndoManagerCore::UndoRedrawSteps() {
  if (!ReadyCanvas()) return;
  ReplayNewest(stepCount());
}

// Moves the steps to a second stack and back, which turns newest-first into oldest-first. With A,
// B, C and a count of 2, `taken` receives C, then B; B is drawn and returned, then C. While a step
// is drawn, `steps` holds just the ones before it.
void UndoManagerCore::ReplayNewest(int count) {
  CanvasCore* c = paintEngine.get();
  if (!c || !steps) return;
  UStep saved;
  saved.SetStepPropertiesFromEngine(*c);
  BeginReplay(*c);
  count = std::clamp(count, 0, stepCount());
  Stack taken;
  for (int i = 0; i < count; ++i) {
    taken.push_back(steps->back());
    steps->pop_back();
    OnReplayStepTaken();
  }
  OnReplayBegins(count);
  while (!taken.empty()) {
    std::shared_ptr<UStep> step = taken.back();
    taken.pop_back();
    if (options_.stepLogs) gb::Debug::Log("UNDO STEP EXEC");
    step->SetPropertiesFromStep(*c);
    Replay(*step, false);
    steps->push_back(std::move(step));
  }
  c->UploadPixels();
  EndReplay(*c, saved);
}

// Needs no restored picture, as the step is drawn over whatever is there now, including strokes
// made since the undo.
void UndoManagerCore::RedoLastStep() {
  if (doingWork || !redoSteps || redoSteps->empty()) return;
  CanvasCore* c = ReadyCanvas();
  if (!c) return;
  doingWork = true;
  std::shared_ptr<UStep> step = redoSteps->back();
  redoSteps->pop_back();
  UStep saved;
  saved.SetStepPropertiesFromEngine(*c);
  BeginReplay(*c);
  gb::Debug::Log("Redo STEP EXEC");
  step->SetPropertiesFromStep(*c);
  Replay(*step, true);
  c->UploadPixels();
  if (!steps) steps.emplace();
  steps->push_back(std::move(step));
  OnStepPushed();
  EndReplay(*c, saved);
  doingWork = false;
}

// Copies the live images before a step can replace them. The lock mask is not copied here but by
// KeepLiveLockMask, when a step is about to change it.
void UndoManagerCore::BeginReplay(const CanvasCore& c) {
  live_.brushBytes = c.customBrushBytes;
  live_.patternBytes = c.patternBrushBytes;
  live_.patternWidth = c.customPatternWidth;
  live_.patternHeight = c.customPatternHeight;
  live_.lockKept = false;
}

void UndoManagerCore::KeepLiveLockMask(const CanvasCore& c) {
  // The first call counts: a later copy would hold a mask made by a replayed step, not the live
  // one.
  if (live_.lockKept) return;
  live_.lockMask = c.lockMaskPixels;
  live_.lockKept = true;
}

void UndoManagerCore::EndReplay(CanvasCore& c, const UStep& saved) {
  // The settings, and the live brush and pattern images rather than the steps' ones that the
  // replay read last.
  saved.SetPropertiesFromStep(c);
  c.customBrushBytes = std::move(live_.brushBytes);
  c.patternBrushBytes = std::move(live_.patternBytes);
  c.customPatternWidth = live_.patternWidth;
  c.customPatternHeight = live_.patternHeight;
  // Without a kept copy the mask was not touched, and moving the empty one in would wipe it.
  if (live_.lockKept) c.lockMaskPixels = std::move(live_.lockMask);
  live_ = Live();
}

// Expects the step's settings to be on the canvas already and leaves them, and the images it
// reads, for EndReplay to put back.
void UndoManagerCore::Replay(UStep& step, bool redo) {
  CanvasCore& c = *paintEngine;
  const std::vector<gb::Vector2>& texels = step.drawCoordinates;
  // Lock-area strokes are drawn inside the lock area they built, at the point they built it.
  std::size_t nextLock = 0;
  // `nextLock` carries on from call to call, so each area is built once, provided the starts are
  // in ascending order. A start with index 2 was recorded after two texels, so it is built just
  // before texel 2, the third, is drawn.
  auto buildLockAreasUpTo = [&](int index) {
    if (!step.useLockArea) return;
    for (; nextLock < step.lockAreaStarts.size() &&
           step.lockAreaStarts[nextLock].coordinateIndex <= index;
         ++nextLock) {
      gb::Vector2 t = step.lockAreaStarts[nextLock].texel;
      KeepLiveLockMask(c);
      c.CreateAreaLockMask(static_cast<int>(t.x), static_cast<int>(t.y));
    }
  };
  auto eachTexel = [&](auto draw) {
    for (std::size_t i = 0; i < texels.size(); ++i) {
      buildLockAreasUpTo(static_cast<int>(i));
      draw(i, static_cast<int>(texels[i].x), static_cast<int>(texels[i].y));
    }
  };

  switch (step.type) {
    case BitmapStroke: {
      const BrushProperties mode = step.brushMode;
      if (mode != BrushProperties::Default && mode != BrushProperties::Simple &&
          mode != BrushProperties::Clear && mode != BrushProperties::Pattern)
        return;
      if (mode == BrushProperties::Default && (redo || options_.stepLogs))
        gb::Debug::Log(redo ? "DEF-R MODE" : "DEF MODE");
      c.ReadCurrentCustomBrush();
      if (mode == BrushProperties::Pattern) c.ReadCurrentCustomPattern(step.patternTexture);
      // The joining lines belong to undo replays; a redo draws the stamps alone.
      const bool join = options_.joinBitmapSteps && !redo &&
                        (mode == BrushProperties::Default || mode == BrushProperties::Simple);
      eachTexel([&](std::size_t i, int x, int y) {
        BitmapBrushesTools::DrawCustomBrush2(x, y, c);
        if (join && i > 0) BitmapBrushesTools::DrawLineWithBrush(texels[i - 1], texels[i], c);
      });
      break;
    }
    case VectorStroke:
      // The stamp the pointer drew for the step's modes: a default-mode stroke with a pattern
      // was painted in discs whatever the brush shape, and is drawn again so.
      if (step.brushMode == BrushProperties::Pattern)
        c.ReadCurrentCustomPattern(step.patternTexture);
      eachTexel([&](std::size_t, int x, int y) {
        c.StampByDrawMode({static_cast<float>(x), static_cast<float>(y)}, false, false);
      });
      break;
    case FloodFillStep:
      KeepLiveLockMask(c);  // most fills leave their region as the lock area
      eachTexel([&](std::size_t, int x, int y) { c.PaintFill(x, y); });
      break;
    case LineStroke:
      // Drawn with the step's own edge and core images, not the ones read last.
      buildLockAreasUpTo(std::numeric_limits<int>::max());
      c.ReadCurrentCustomBrush();
      // Set after the image is read, so that the step's own size holds whatever the read did to
      // these fields.
      c.customBrushWidth = step.brushWidth;
      c.customBrushHeight = step.brushHeight;
      c.ReadCurrentCustomPattern(step.patternTexture);
      // Decided by what the step recorded, not by the canvas's present multi-touch setting, which
      // may have changed since.
      if (step.touchCoordinates)
        DrawMultiTouchLine(step);
      else
        DrawSingleTouchLine(step);
      break;
    case StampStroke:
      if (!c.variant().stampMode) break;
      c.ReadCurrentCustomBrush();
      eachTexel([&](std::size_t i, int x, int y) {
        BitmapBrushesTools::DrawCustomBrush2(x, y, c);
        if (i > 0) BitmapBrushesTools::DrawStampLineWithBrush(texels[i - 1], texels[i], c);
      });
      break;
    default:
      break;
  }
}

// Draws one connected line through `p`, the points of a single finger. A single point gives just
// its disc or discs. The images must have been read already: `customBrushBytes` holds the edge,
// `patternBrushBytes` the core.
void UndoManagerCore::DrawLinePoints(const UStep& tmp, const std::vector<gb::Vector2>& p) {
  if (p.empty()) return;
  CanvasCore& c = *paintEngine;
  auto at = [](gb::Vector2 v, int& x, int& y) {
    x = static_cast<int>(v.x);
    y = static_cast<int>(v.y);
  };
  int x, y;
  const int core = 2 * c.brushSize;
  if (!tmp.isPatternLine) {
    // A plain line: its edge is not drawn again.
    at(p[0], x, y);
    VectorBrushesTools::DrawCircle(x, y, c);
    for (std::size_t i = 1; i < p.size(); ++i) {
      BitmapBrushesTools::DrawLineBrush(p[i - 1], p[i], core, false, {}, c);
      at(p[i], x, y);
      VectorBrushesTools::DrawCircle(x, y, c);
    }
  } else if (tmp.lineEgdeSize <= 0) {
    at(p[0], x, y);
    VectorBrushesTools::DrawPatternCircle(x, y, c);
    for (std::size_t i = 1; i < p.size(); ++i) {
      BitmapBrushesTools::DrawLineBrush(p[i - 1], p[i], core, true, c.patternBrushBytes, c);
      at(p[i], x, y);
      VectorBrushesTools::DrawPatternCircle(x, y, c);
    }
  } else {
    // The core of each segment is drawn one point behind its edge.
    const int edgeSize = c.brushSize + c.lineEdgeSize;
    const int edge = 2 * edgeSize;
    at(p[0], x, y);
    BitmapBrushesTools::DrawPatternCircle(x, y, c.customBrushBytes, edgeSize, c);
    VectorBrushesTools::DrawPatternCircle(x, y, c);
    for (std::size_t i = 1; i < p.size(); ++i) {
      at(p[i], x, y);
      BitmapBrushesTools::DrawPatternCircle(x, y, c.customBrushBytes, edgeSize, c);
      BitmapBrushesTools::DrawLineBrush(p[i - 1], p[i], edge, true, c.customBrushBytes, c);
      // With three points, i = 1 draws just the edge of the first segment. At i = 2 the edge of
      // the second comes first, then the first segment's edge again and its core, so the newer
      // edge cannot cover that core. The last segment is left with its edge alone.
      if (i >= 2) {
        BitmapBrushesTools::DrawLineBrush(p[i - 2], p[i - 1], edge, true, c.customBrushBytes, c);
        BitmapBrushesTools::DrawLineBrush(p[i - 2], p[i - 1], core, true, c.patternBrushBytes, c);
        // The core disc goes last, over the edge just redrawn from this point, and so closes the
        // joint with the core of the segment before.
        at(p[i - 2], x, y);
        VectorBrushesTools::DrawPatternCircle(x, y, c);
      }
    }
  }
}

void UndoManagerCore::DrawSingleTouchLine(const UStep& tmp) {
  if (!paintEngine) return;
  DrawLinePoints(tmp, tmp.drawCoordinates);
}

// Each finger's points are gathered in the order recorded and drawn as a line of their own.
// Indexes 0, 2 and 1, 3 give two lines, where one pass over the texels would zigzag between the
// fingers. Where lines cross, the later finger in the list ends up on top.
void UndoManagerCore::DrawMultiTouchLine(const UStep& tmp) {
  if (!paintEngine || !tmp.touchCoordinates) return;
  if (tmp.lineEgdeSize <= 0) gb::Debug::Log("DRAW MULTI TOUCH LINE UNDO MANAGER!");
  for (const TouchCoordinates& finger : *tmp.touchCoordinates) {
    std::vector<gb::Vector2> points;
    // An index outside the texels is skipped, such as the -1 that AddTouchCoordinate stores when
    // no texel has been recorded yet.
    for (int i : finger.coordinatesIndex)
      if (i >= 0 && i < static_cast<int>(tmp.drawCoordinates.size()))
        points.push_back(tmp.drawCoordinates[static_cast<std::size_t>(i)]);
    DrawLinePoints(tmp, points);
  }
}

}  // namespace DaubCanvas

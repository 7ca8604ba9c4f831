#pragma once

#include "engine/engine.h"
#include "kitchen/data/dish_data.h"
#include "kitchen/mini_games/quality_manager.h"

namespace kitchen {

// "沿着线切": cut the phase ingredient's slice template along its lines, one after the other. The
// template (under "Canvas/PrefabHolder") has "Lines", whose children are the cut lines in order
// (each with its two ends as children; all but the first inactive), and "Parts", the pieces: the
// cut of line k separates pieces 0 to k from the rest. A stroke is a press and a release on the
// slicing area, which binds MouseDown and MouseUp.
class MiniGameSliceManager : public gb::Component {
  GB_CLASS(MiniGameSliceManager, gb::Component)
 public:
  // World units: the summed distance of the stroke's ends from the line's ends must stay below.
  float threshold = 1;
  Dish* inCreation = nullptr;
  gb::Ref<gb::SceneObject> activeSliceLine;
  gb::Vector3 point1;
  gb::Vector3 point2;
  gb::Ref<gb::SceneObject> canvas;
  gb::Ref<gb::SceneObject> prefabHolder;
  // 0 before the first press, then the line end (1 or 2) nearer to where the stroke began.
  int startPointIndex = 0;
  gb::Vector3 startPoint;
  gb::Ref<gb::SceneObject> ingredientPrefabInstantiate;
  gb::Vector3 tmpCorners[4];  // not used
  gb::Vector3 mousePos;
  Quality quality = Quality::Failed;  // not used
  // Scored or failed: no further cut is accepted.
  bool gameDone = false;

  static constexpr const char* kLabel = "沿着线切";

  void Start() override;
  void MouseDown();
  void MouseUp();
  void MiniGameDone();
  // Also appends a Failed record.
  void MiniGameFailed();

 private:
  void TakeLine(gb::SceneObject* line);
  float timeLimit_ = 0;
};

}  // namespace kitchen

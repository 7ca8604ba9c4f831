/*
 * Runs a slicing phase in which the player strokes along one cut line at a time. Start
 * instantiates the ingredient's template and activates its first line; MouseDown then stores where
 * the stroke began and the nearer line end, and MouseUp judges the stroke, shifts the cut pieces
 * and takes the next line. After the last line MiniGameDone scores the time left. Both endings set
 * gameDone, which keeps MouseUp from cutting again.
 */
#include "kitchen/mini_games/mini_game_slice_manager.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/mini_games/mini_game_steps.h"

namespace kitchen {

using namespace gb;
namespace {

float Distance2D(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

Vector3 PointerNow() {
  Vector3 m = Input::mousePosition();
  return mini_game::PointerWorldPosition({m.x, m.y});
}

}  // namespace

GB_DEFINE_CLASS(MiniGameSliceManager) {
  m.Method("MouseDown", &MiniGameSliceManager::MouseDown);
  m.Method("MouseUp", &MiniGameSliceManager::MouseUp);
  m.Method("MiniGameDone", &MiniGameSliceManager::MiniGameDone);
  m.Method("MiniGameFailed", &MiniGameSliceManager::MiniGameFailed);
  GB_FIELD(threshold);
  GB_FIELD(point1);
  GB_FIELD(point2);
  GB_FIELD(startPointIndex);
  GB_FIELD(startPoint);
  GB_FIELD(mousePos);
  GB_FIELD(quality);
  GB_FIELD(gameDone);
}

// Both ends are read as world positions, the same space as PointerNow, so MouseUp can compare them
// directly. A null line clears activeSliceLine, which makes MouseUp return early.
void MiniGameSliceManager::TakeLine(SceneObject* line) {
  activeSliceLine = Ref<SceneObject>(line);
  if (!line) return;
  line->SetActive(true);
  if (SceneObject* end = line->GetChild(0)) point1 = end->transform().position();
  if (SceneObject* end = line->GetChild(1)) point2 = end->transform().position();
}

void MiniGameSliceManager::Start() {
  mini_game::PhaseStart s = mini_game::BeginPhase();
  canvas = Ref<SceneObject>(s.canvas);
  inCreation = s.dish;
  prefabHolder = Ref<SceneObject>(s.canvas ? s.canvas->FindChild("PrefabHolder") : nullptr);
  if (!s.phase) return;
  timeLimit_ = s.phase->timeLimit;
  if (prefabHolder && s.phase->ingredient && !s.phase->ingredient->prefabSlice.empty())
    ingredientPrefabInstantiate =
        Ref<SceneObject>(s.phase->ingredient->prefabSlice.Instantiate(prefabHolder.get()));
  Ref<MiniGameSliceManager> self(this);
  mini_game::StartCountdown(timeLimit_, [self] {
    if (self) self->MiniGameFailed();
  });
  SceneObject* first = prefabHolder ? prefabHolder->GetChild(0) : nullptr;
  SceneObject* lines = first ? first->FindChild("Lines") : nullptr;
  TakeLine(lines ? lines->GetChild(0) : nullptr);
}

void MiniGameSliceManager::MouseDown() {
  startPoint = PointerNow();
  // The comparison is strict, so a press equally far from both ends counts as end 1.
  startPointIndex = Distance2D(startPoint, point1) > Distance2D(startPoint, point2) ? 2 : 1;
}

void MiniGameSliceManager::MouseUp() {
  mousePos = PointerNow();
  if (!activeSliceLine) return;
  Vector3 n = startPointIndex == 2 ? point2 : point1;
  Vector3 f = startPointIndex == 2 ? point1 : point2;
  // A stroke may run either way: n is the end nearer the press and f the other. With a threshold
  // of 1, pressing 0.3 from n and releasing 0.4 from f gives 0.7, which cuts.
  float d = Distance2D(startPoint, n) + Distance2D(mousePos, f);
  bool horizontal = static_cast<int>(activeSliceLine->transform().eulerAngles().z) == 0;
  if (d > threshold) {
    // A stroke that stops short still passes if it begins within 0.2 of n, measured across the
    // line, and covers more than 0.5 along it. It then counts as 0.5, so this helps only while
    // threshold is above 0.5.
    bool lenient =
        horizontal
            ? std::fabs(startPoint.y - n.y) < 0.2f && std::fabs(startPoint.x - mousePos.x) > 0.5f
            : std::fabs(startPoint.x - n.x) < 0.2f && std::fabs(startPoint.y - mousePos.y) > 0.5f;
    if (lenient) d = 0.5f;
  }
  if (!(d < threshold) || gameDone) return;

  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_KnifeCut();
  SceneObject* lines = activeSliceLine->parent();
  int k = activeSliceLine->GetSiblingIndex();
  SceneObject* parts =
      ingredientPrefabInstantiate ? ingredientPrefabInstantiate->FindChild("Parts") : nullptr;
  Vector2 move = horizontal ? Vector2(0, -30) : Vector2(-10, 0);
  // Pieces 0 to k move at every cut, so the shifts add up: after three horizontal cuts piece 0 has
  // moved by -90, piece 1 by -60 and piece 2 by -30.
  for (int i = 0; parts && i <= k && i < parts->childCount(); ++i)
    if (auto* r = parts->GetChild(i)->GetComponent<RectTransform>())
      r->SetAnchoredPosition(r->anchoredPosition() + move);
  activeSliceLine->SetActive(false);
  if (!lines || k + 1 >= lines->childCount()) {
    MiniGameDone();
    return;
  }
  TakeLine(lines->GetChild(k + 1));
}

void MiniGameSliceManager::MiniGameDone() {
  gameDone = true;
  if (mini_game::ScoreTimeLeft(timeLimit_, kLabel) == Quality::Failed)
    MiniGameFailed();
  else
    mini_game::SucceedAfter(this, 3.8f, canvas);
}

void MiniGameSliceManager::MiniGameFailed() {
  gameDone = true;
  QualityManager::Append(Quality::Failed, kLabel);
  mini_game::FailAfter(this, 3.8f, canvas);
}

}  // namespace kitchen

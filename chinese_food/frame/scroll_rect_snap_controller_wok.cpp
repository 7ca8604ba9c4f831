/*
 * Keeps a strip of equally sized elements resting with one of them centred, by moving the strip's
 * own local position. Awake lays the strip out and computes one snap position per element, so it
 * has to run first. Each Update then picks the current element, scales it and its neighbours,
 * advances any glide and refreshes the two buttons. Button presses and slow scrolling both request
 * a glide through newLerpPosition and lerping, which Update consumes.
 */
#include "chinese_food/frame/scroll_rect_snap_controller_wok.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(ScrollRectSnapController_wok) {
  // Listeners and StartCoroutine use these strings, so a renamed method needs its string and its
  // callers' strings changed too.
  m.Method("ForwardButtonPressed", &ScrollRectSnapController_wok::ForwardButtonPressed);
  m.Method("BackwardButtonPressed", &ScrollRectSnapController_wok::BackwardButtonPressed);
  m.Method("SetButtonActive", &ScrollRectSnapController_wok::SetButtonActive);
  m.Method("SetButtonInactive", &ScrollRectSnapController_wok::SetButtonInactive);
  m.Method("SetLerpPositionToClosestSnapPoint",
           &ScrollRectSnapController_wok::SetLerpPositionToClosestSnapPoint);
  m.Method("SetCurrentCharacter", &ScrollRectSnapController_wok::SetCurrentCharacter);
  m.Method("ButtonPressed", &ScrollRectSnapController_wok::ButtonPressed);
}

ScrollRect* ScrollRectSnapController_wok::scrollView() const {
  SceneObject* viewport = gameObject()->parent();
  return viewport ? viewport->GetComponent<ScrollRect>() : nullptr;
}

void ScrollRectSnapController_wok::Awake() {
  buttonPressed = false;
  currentCharacter = 0;
  lerping = false;
  auto* grid = GetComponent<GridLayoutGroup>();
  auto* rt = GetComponent<RectTransform>();
  ScrollRect* view = scrollView();
  if (grid) {
    // A cell size already set on the grid wins over this component's; only an exact (0, 0) takes
    // the component's values.
    if (grid->cellSize == Vector2(0, 0)) {
      grid->cellSize = Vector2(cellSizeX, cellSizeY);
    } else {
      cellSizeX = grid->cellSize.x;
      cellSizeY = grid->cellSize.y;
    }
  }
  // The viewport is sized to one cell, so this has to wait until the cell size is settled.
  if (SceneObject* viewport = gameObject()->parent()) {
    if (auto* vrt = viewport->GetComponent<RectTransform>())
      vrt->SetSizeDelta(Vector2(cellSizeX, cellSizeY));
  }
  if (horizontalList) {
    if (view) {
      view->horizontal = true;
      view->vertical = false;
    }
    if (grid) {
      if (grid->spacing == Vector2(0, 0)) {
        grid->spacing = Vector2(spacing, 0);
      } else if (grid->spacing.x != 0) {
        spacing = grid->spacing.x;
      }
      grid->startAxis = GridLayoutGroup::Axis::Vertical;
      grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
      grid->constraintCount = 1;
    }
  } else {
    if (view) {
      view->horizontal = false;
      view->vertical = true;
    }
    if (grid) {
      if (grid->spacing == Vector2(0, 0)) {
        grid->spacing = Vector2(0, spacing);
      } else if (grid->spacing.y != 0) {
        spacing = grid->spacing.y;
      }
      grid->startAxis = GridLayoutGroup::Axis::Horizontal;
      grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = 1;
    }
  }
  float cell = horizontalList ? cellSizeX : cellSizeY;
  currentCharCheckTemp = (cell + spacing) * 0.5f;
  snapPositions.clear();
  for (SceneObject* child : gameObject()->children()) listOfCharacters.push_back(child);
  int n = static_cast<int>(listOfCharacters.size());
  float length = 0;
  if (horizontalList) {
    length = n * cellSizeX + spacing * (n - 1);
    if (rt) {
      rt->SetSizeDelta(Vector2(length, cellSizeY));
      rt->SetAnchoredPosition(Vector2(length - 2 * spacing, rt->anchoredPosition().y));
    }
  } else {
    length = n * cellSizeY + spacing * (n - 1);
    if (rt) {
      rt->SetSizeDelta(Vector2(cellSizeX, length));
      rt->SetAnchoredPosition(Vector2(rt->anchoredPosition().x, -(length - 2 * spacing)));
    }
  }
  // Five cells of 300 with gaps of 50 make a length of 1700, so the positions start at 850 - 150 =
  // 700 and drop by 350 each time to -700. They are symmetric about zero, which Update relies on.
  for (int i = 0; i < n; ++i)
    snapPositions.push_back(length * 0.5f - cell * 0.5f - i * (cell + spacing));
  for (int i = 0; i < n; ++i)
    ScaleElement(i, i == 0 ? focusedElementScale : unfocusedElementsScale);
}

float ScrollRectSnapController_wok::AxisPosition() const {
  Vector3 p = transform().localPosition;
  return horizontalList ? p.x : p.y;
}

// A vertical strip moves up to show later elements, so its lowest position, the last snap, belongs
// to element 0. With five elements, snap 1 gives element 3.
int ScrollRectSnapController_wok::ElementOfSnap(int i) const {
  int n = static_cast<int>(listOfCharacters.size());
  return horizontalList ? i : n - 1 - i;
}

// Returns the first window that holds the position, or -1 outside them all. The extra unit at the
// lower edge makes neighbouring windows overlap, so no value falls between two: with snaps 350 and
// 0 and a half step of 175, 174.5 lies in both and goes to 350.
int ScrollRectSnapController_wok::MatchingSnap() const {
  float p = AxisPosition();
  float h = currentCharCheckTemp;
  for (int i = 0; i < static_cast<int>(snapPositions.size()); ++i) {
    if (p > snapPositions[i] - h - 1 && p <= snapPositions[i] + h) return i;
  }
  return -1;
}

void ScrollRectSnapController_wok::SetCurrentCharacter() {
  int i = MatchingSnap();
  if (i >= 0) currentCharacter = ElementOfSnap(i);
}

void ScrollRectSnapController_wok::SetLerpPositionToClosestSnapPoint() {
  int i = MatchingSnap();
  if (i < 0) return;
  newLerpPosition =
      horizontalList ? Vector3(snapPositions[i], 0, 0) : Vector3(0, snapPositions[i], 0);
  lerping = true;
  currentCharacter = ElementOfSnap(i);
}

void ScrollRectSnapController_wok::ScaleElement(int i, float v) {
  if (i < 0 || i >= static_cast<int>(listOfCharacters.size()) || !listOfCharacters[i]) return;
  listOfCharacters[i]->transform().localScale = Vector3(v, v, 1);
}

void ScrollRectSnapController_wok::Update() {
  int n = static_cast<int>(listOfCharacters.size());
  if (n == 0 || snapPositions.empty()) return;
  // Grabbing the strip makes its present position the target, so a glide in progress ends on the
  // spot. During the button lock a press is ignored here, as it would otherwise cancel the step
  // just begun.
  if ((Input::GetMouseButtonDown(0) || Input::GetMouseButton(0)) && !buttonPressed) {
    holdingRect = true;
    SetCurrentCharacter();
    newLerpPosition = transform().localPosition;
  }
  if (Input::GetMouseButtonUp(0)) holdingRect = false;

  ScrollRect* view = scrollView();
  // While the strip glides or is held, the current element only follows the position. This also
  // overrides the index a button handler has set until the strip enters the new element's window.
  if (lerping || holdingRect) {
    SetCurrentCharacter();
  } else {
    float v = view ? (horizontalList ? view->velocity.x : view->velocity.y) : 0;
    if (std::isnan(v)) {
      SetCurrentCharacter();
    } else if (std::fabs(v) < 100) {
      // Also reached on idle frames at rest: the glide is armed, found complete further down and
      // switched off again.
      SetLerpPositionToClosestSnapPoint();
    } else {
      SetCurrentCharacter();
    }
  }

  float F = focusedElementScale;
  float U = unfocusedElementsScale;
  float s = 2 * currentCharCheckTemp;
  // Scale lost per unit of distance, chosen so that an element one full step away has the
  // unfocused scale. With scales 1 and 0.6 and a step of 350, halfway between two elements both
  // get 1 - 0.2 = 0.8.
  float k = (F - U) / s;
  int c = currentCharacter;
  Vector3 pos = transform().localPosition;
  // Vertical lists count their snap positions from the other end, which the sign takes care of.
  float snapC = snapPositions[c];
  // By symmetry, element c of a vertical strip rests at -snapPositions[c]. In both layouts d is
  // positive once the strip has moved towards element c + 1.
  float d = horizontalList ? snapC - pos.x : snapC + pos.y;
  ScaleElement(c, std::max(U, std::fabs(F - std::fabs(d) * k)));
  if (c > 0) ScaleElement(c - 1, std::max(U, std::fabs(std::fabs(d + s) * k - F)));
  if (c < n - 1) ScaleElement(c + 1, std::max(U, std::fabs(std::fabs(d - s) * k - F)));

  if (lerping) {
    // lerpingSpeed is the fraction of the remaining distance covered per Update, not units per
    // second. The steps keep shrinking, so within one unit the strip is put exactly on the target.
    transform().localPosition =
        Vector3::Lerp(transform().localPosition, newLerpPosition, lerpingSpeed);
    if (Vector3::Distance(transform().localPosition, newLerpPosition) < 1) {
      transform().localPosition = newLerpPosition;
      // Left-over scroll velocity would carry the strip off the position it has just reached.
      if (view) view->velocity = Vector2(0, 0);
      lerping = false;
      for (int i = 0; i < n; ++i)
        if (i != c) ScaleElement(i, U);
    }
  }

  float p = AxisPosition();
  float last = snapPositions.back();
  float first = snapPositions.front();
  // With snaps from 700 to -700 and a spacing of 50, forward works above -675 and backward below
  // 675. A vertical strip swaps the two roles.
  if (horizontalList) {
    if (p > last + spacing * 0.5f)
      SetButtonActive(forwardButton);
    else
      SetButtonInactive(forwardButton);
    if (p < first - spacing * 0.5f)
      SetButtonActive(backwardButton);
    else
      SetButtonInactive(backwardButton);
  } else {
    if (p > last + spacing * 0.5f)
      SetButtonActive(backwardButton);
    else
      SetButtonInactive(backwardButton);
    if (p < first - spacing * 0.5f)
      SetButtonActive(forwardButton);
    else
      SetButtonInactive(forwardButton);
  }
}

void ScrollRectSnapController_wok::SetButtonActive(SceneObject* button) {
  if (!button) return;
  if (auto* img = button->GetComponent<Image>()) img->color = Color(1, 1, 1, 1);
  if (auto* b = button->GetComponent<Button>()) b->interactable = true;
}

void ScrollRectSnapController_wok::SetButtonInactive(SceneObject* button) {
  if (!button) return;
  if (auto* img = button->GetComponent<Image>()) img->color = Color(1, 1, 1, 0.3f);
  if (auto* b = button->GetComponent<Button>()) b->interactable = false;
}

void ScrollRectSnapController_wok::BackwardButtonPressed() {
  if (currentCharacter <= 0 || buttonPressed) return;
  buttonPressed = true;
  --currentCharacter;
  int n = static_cast<int>(listOfCharacters.size());
  Vector3 cur = transform().localPosition;
  newLerpPosition = horizontalList ? Vector3(snapPositions[currentCharacter], cur.y, 0)
                                   : Vector3(cur.x, snapPositions[n - 1 - currentCharacter], 0);
  lerping = true;
  StartCoroutine("ButtonPressed");
}

void ScrollRectSnapController_wok::ForwardButtonPressed() {
  int n = static_cast<int>(listOfCharacters.size());
  if (currentCharacter >= n - 1 || buttonPressed) return;
  buttonPressed = true;
  ++currentCharacter;
  Vector3 cur = transform().localPosition;
  newLerpPosition = horizontalList ? Vector3(snapPositions[currentCharacter], cur.y, 0)
                                   : Vector3(cur.x, snapPositions[n - 1 - currentCharacter], 0);
  lerping = true;
  StartCoroutine("ButtonPressed");
}

// Ends the lock 0.4 seconds after a press, by time alone, whether or not the glide has landed.
Sequence ScrollRectSnapController_wok::ButtonPressed() {
  co_await WaitForSeconds{0.4f};
  buttonPressed = false;
}

}  // namespace wok

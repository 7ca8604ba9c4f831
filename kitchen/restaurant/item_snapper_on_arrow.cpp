/*
 * Slides the pages of the menu picker one at a time and hides an arrow where there is no further
 * page. Start and OnEnable put the pages back to `startIndex` without a slide. GoRight and GoLeft
 * change `currentIndex` at once and then start two Move coroutines, one for the page coming in and
 * one for the page going out, so the index runs ahead of the picture.
 */
#include "kitchen/restaurant/item_snapper_on_arrow.h"

#include "engine/ui/rect_transform.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(ItemSnapperOnArrow) {
  m.Method("GoRight", &ItemSnapperOnArrow::GoRight);
  m.Method("GoLeft", &ItemSnapperOnArrow::GoLeft);
  GB_FIELD(carousel);
  GB_FIELD(startIndex);
  GB_FIELD(currentIndex);
}

void ItemSnapperOnArrow::Start() {
  ResetPages();
}

void ItemSnapperOnArrow::OnEnable() {
  ResetPages();
}

// With `startIndex` 1 and three pages, page 0 goes to the left point, page 1 to anchored zero and
// page 2 to the right point.
void ItemSnapperOnArrow::ResetPages() {
  currentIndex = startIndex;
  if (startIndex == 0 && arrowLeft) arrowLeft->SetActive(false);
  if (!itemsToSnapHolder) return;
  const auto& pages = itemsToSnapHolder->children();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    SceneObject* page = pages[static_cast<std::size_t>(i)];
    if (i == currentIndex) {
      if (auto* r = page->GetComponent<RectTransform>()) r->SetAnchoredPosition3D({0, 0, 0});
    } else if (i < currentIndex) {
      if (leftOutSidePoint) page->transform().SetPosition(leftOutSidePoint->transform().position());
    } else if (rightOutSidePoint) {
      page->transform().SetPosition(rightOutSidePoint->transform().position());
    }
  }
}

void ItemSnapperOnArrow::GoRight() {
  if (carousel || !itemsToSnapHolder) return;
  int last = itemsToSnapHolder->childCount() - 1;
  if (currentIndex >= last) return;
  SceneObject* old = itemsToSnapHolder->GetChild(currentIndex);
  ++currentIndex;
  SceneObject* now = itemsToSnapHolder->GetChild(currentIndex);
  StartCoroutine(Move(Ref<SceneObject>(now), Vector3(0, 0, 0)));
  if (old && leftOutSidePoint)
    StartCoroutine(Move(Ref<SceneObject>(old), leftOutSidePoint->transform().position()));
  if (currentIndex == last && arrowRight) arrowRight->SetActive(false);
  if (arrowLeft) arrowLeft->SetActive(true);
}

void ItemSnapperOnArrow::GoLeft() {
  if (carousel || !itemsToSnapHolder) return;
  if (currentIndex <= 0) return;
  SceneObject* old = itemsToSnapHolder->GetChild(currentIndex);
  --currentIndex;
  SceneObject* now = itemsToSnapHolder->GetChild(currentIndex);
  StartCoroutine(Move(Ref<SceneObject>(now), Vector3(0, 0, 0)));
  if (old && rightOutSidePoint)
    StartCoroutine(Move(Ref<SceneObject>(old), rightOutSidePoint->transform().position()));
  if (currentIndex == 0 && arrowLeft) arrowLeft->SetActive(false);
  if (arrowRight) arrowRight->SetActive(true);
}

Sequence ItemSnapperOnArrow::Move(Ref<SceneObject> t1, Vector3 end) {
  if (!t1) co_return;
  Vector3 start = t1->transform().position();
  end.z = 0;
  float a = 0;
  // Forty float additions of 0.025 leave `a` just under 1, so a 41st step runs and brings the page
  // to its target; the first step, at 0, rewrites the start position.
  while (a < 1) {
    co_await WaitForEndOfFrame{};
    // The page can be destroyed while the coroutine waits, so the reference is tested again after
    // each frame.
    if (!t1) co_return;
    t1->transform().SetPosition(
        Vector3(start.x + (end.x - start.x) * a, start.y + (end.y - start.y) * a, 0));
    a += 0.025f;
  }
  if (auto* r = t1->GetComponent<RectTransform>()) {
    Vector2 p = r->anchoredPosition();
    r->SetAnchoredPosition3D({p.x, p.y, 0});
  }
}

}  // namespace kitchen

/*
 * Dresses a strip of buttons as one of several pages, scrolls it and routes taps on it. ShowMenu
 * loads a page's unlock flags, fills the buttons and sets activeMenu, which MenuButtonClick then
 * reads to choose between telling the scene and remembering a locked item for a video. UnlockItem
 * later works on that remembered pair, whichever page is shown by then. The arrow handlers set
 * flags and inertia, and Update turns those into movement at the speed CalculateSpeed derives from
 * the widths.
 */
#include "chinese_food/frame/scroll_menu.h"

#include "chinese_food/frame/frame_calls.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(ScrollMenu) {
  // The strings are the names for calls made by text: ChangeMenu starts CChangeMenu through its
  // string, so a rename has to change both places.
  m.Method("ShowMenu", &ScrollMenu::ShowMenu);
  m.Method("HideMenu", &ScrollMenu::HideMenu);
  m.Method("ChangeMenu", &ScrollMenu::ChangeMenu);
  m.Method("CChangeMenu", &ScrollMenu::CChangeMenu);
  m.Method("MenuButtonClick", &ScrollMenu::MenuButtonClick);
  m.Method("ButtonPrevDown", &ScrollMenu::ButtonPrevDown);
  m.Method("ButtonPrevUp", &ScrollMenu::ButtonPrevUp);
  m.Method("ButtonNextDown", &ScrollMenu::ButtonNextDown);
  m.Method("ButtonNextUp", &ScrollMenu::ButtonNextUp);
  m.Method("UnlockItem", &ScrollMenu::UnlockItem);
  m.Method("CalculateSpeed", &ScrollMenu::CalculateSpeed);
  GB_FIELD(speed);
  GB_FIELD(bNext);
  GB_FIELD(bPrev);
  GB_FIELD(inertia);
  GB_FIELD(activeMenu);
  GB_FIELD(videoBtnNo);
  GB_FIELD(videoActiveMenu);
}

void ScrollMenu::Start() {
  CalculateSpeed();
  inertia = 0;
  bNext = false;
  bPrev = false;
}

float ScrollMenu::ScrollPosition() {
  return scrollRect ? scrollRect->horizontalNormalizedPosition() : 0;
}

void ScrollMenu::SetScrollPosition(float p) {
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(p);
}

void ScrollMenu::Update() {
  float dt = Time::deltaTime();
  float p = ScrollPosition();
  // A held arrow moves at full speed; without one the inertia left by a release carries the strip
  // on. At an end of the strip neither branch runs, so inertia is kept there undamped until a
  // press resets it.
  if ((bPrev || inertia < -0.05f) && p > 0) {
    if (bPrev) {
      p -= dt * speed;
    } else {
      p += dt * inertia;
      // Damped once per frame: a release at speed 0.4 falls to 0.05 or less after 41 frames, where
      // the glide stops.
      inertia *= 0.95f;
    }
    SetScrollPosition(p);
  } else if ((bNext || inertia > 0.05f) && p < 1) {
    if (bNext) {
      p += dt * speed;
    } else {
      p += dt * inertia;
      inertia *= 0.95f;
    }
    SetScrollPosition(p);
  }
}

// Speed is in normalized units per second, so that the strip moves about a fifth of the content
// width per second. With content 1200 wide and a view of 600 it is 240 / 601, about 0.4 of the
// scroll range. The + 1 keeps the divisor from being zero when both widths are equal.
void ScrollMenu::CalculateSpeed() {
  if (!content || !scrollRect) return;
  float wc = content->rect().width;
  auto* view = scrollRect->gameObject()->GetComponent<RectTransform>();
  float wv = view ? view->rect().width : 0;
  speed = wc * 0.2f / (wc - wv + 1);
}

SceneObject* ScrollMenu::LockBadge(int i) const {
  if (i < 0 || i >= static_cast<int>(btnImage.size()) || !btnImage[i]) return nullptr;
  SceneObject* holder = btnImage[i]->gameObject()->parent();
  return holder ? holder->GetChild(1) : nullptr;
}

void ScrollMenu::SetItemActiveInContent(bool _active, int i) {
  if (i < 0 || i >= static_cast<int>(btnImage.size()) || !btnImage[i]) return;
  SceneObject* o = btnImage[i]->gameObject();
  SceneObject* c = content ? content->gameObject() : nullptr;
  while (o && o->parent() && o->parent() != c) o = o->parent();
  if (o) o->SetActive(_active);
}

void ScrollMenu::ShowMenu(int menuNo) {
  if (menuNo < 0 || menuNo >= static_cast<int>(menus.size()) || !menus[menuNo]) {
    Debug::LogError("ScrollMenu: no page " + std::to_string(menuNo));
    return;
  }
  ScrollMenuGroup& page = *menus[menuNo];
  // The flags have to be loaded before the loops below, which set the badges from IsUnlocked.
  page.GetUnlockedItems();
  activeMenu = menuNo;
  int buttons = static_cast<int>(btnImage.size());
  if (page.bChangeImage) {
    int n = static_cast<int>(page.MenuGroupSprites.size());
    for (int i = 0; i < n && i < buttons; ++i) {
      SetItemActiveInContent(true, i);
      if (btnImage[i]) btnImage[i]->sprite = page.MenuGroupSprites[i];
      if (SceneObject* badge = LockBadge(i)) badge->SetActive(!page.IsUnlocked(i));
    }
    // Buttons beyond the page's entries are hidden: five pictures on six buttons switch off the
    // last one.
    for (int i = n; i < buttons; ++i) SetItemActiveInContent(false, i);
  }
  if (page.bChangeColor && page.itemColors) {
    const auto& colors = page.itemColors->colors;
    int n = static_cast<int>(colors.size());
    for (int i = 0; i < n && i < buttons; ++i) {
      SetItemActiveInContent(true, i);
      if (!btnImage[i]) continue;
      // The tag picks what is painted, on the image itself and on its direct children, so untagged
      // parts keep their own colour.
      if (btnImage[i]->CompareTag("ScrollMenuColor")) btnImage[i]->color = colors[i];
      for (SceneObject* child : btnImage[i]->gameObject()->children()) {
        if (!child->CompareTag("ScrollMenuColor")) continue;
        if (auto* img = child->GetComponent<Image>()) img->color = colors[i];
      }
      if (SceneObject* badge = LockBadge(i)) badge->SetActive(!page.IsUnlocked(i));
    }
    for (int i = n; i < buttons; ++i) SetItemActiveInContent(false, i);
  }
  if (animMenu) animMenu->Play("ShowMenu");
  CalculateSpeed();
}

void ScrollMenu::HideMenu() {
  if (animMenu) animMenu->Play("HideMenu");
}

void ScrollMenu::ChangeMenu(int menuNo) {
  StartCoroutine("CChangeMenu", menuNo);
}

Sequence ScrollMenu::CChangeMenu(int menuNo) {
  if (animMenu) animMenu->Play("HideMenu");
  co_await WaitForSeconds{1.0f};
  // Rewound only after the one-second wait, so the old page does not jump while its hide animation
  // plays.
  SetScrollPosition(0);
  ShowMenu(menuNo);
  co_await WaitForEndOfFrame{};
  // ShowMenu has already measured once; the widths are read again at the end of the frame in case
  // switching buttons on or off changed them.
  CalculateSpeed();
}

void ScrollMenu::MenuButtonClick(int btnNo) {
  // Buttons count from 1, pages from 0: button 2 is entry 1, and the scene receives the 0-based
  // number.
  int k = btnNo - 1;
  FrameCalls::StopTutorial();
  if (activeMenu < 0 || activeMenu >= static_cast<int>(menus.size()) || !menus[activeMenu]) return;
  if (menus[activeMenu]->IsUnlocked(k)) {
    FrameCalls::SendToMainCamera("ScrollMenuButtonClicked", k, false);
    FrameCalls::PlaySound("ButtonClick2");
    // Choosing an open item drops a pending video item, so a late UnlockItem finds nothing to
    // unlock.
    videoBtnNo = -1;
    videoActiveMenu = -1;
    return;
  }
  videoBtnNo = k;
  videoActiveMenu = activeMenu;
  WatchVideoPopUp* popUp = WatchVideoPopUp::instance.get().get();
  if (!popUp) {
    Debug::Log("ScrollMenu: no watch-video pop-up in this scene");
    return;
  }
  popUp->ShowPopUpWatchVideo(gameObject());
}

void ScrollMenu::ButtonPrevDown() {
  if (speed == 0) CalculateSpeed();
  FrameCalls::PlaySound("ButtonClick2");
  // Clears what is left of an earlier glide, so the release alone decides the next one.
  inertia = 0;
  bPrev = true;
  bNext = false;
}

void ScrollMenu::ButtonPrevUp() {
  bPrev = false;
  bNext = false;
  inertia = -speed;
}

void ScrollMenu::ButtonNextDown() {
  if (speed == 0) CalculateSpeed();
  FrameCalls::PlaySound("ButtonClick2");
  inertia = 0;
  bNext = true;
  bPrev = false;
}

void ScrollMenu::ButtonNextUp() {
  bPrev = false;
  bNext = false;
  inertia = speed;
}

void ScrollMenu::UnlockItem() {
  if (videoBtnNo == -1 || videoActiveMenu == -1) return;
  if (videoActiveMenu >= static_cast<int>(menus.size()) || !menus[videoActiveMenu]) return;
  // Uses the page remembered at the tap, since the strip may have turned to another page while the
  // video ran.
  ScrollMenuGroup& page = *menus[videoActiveMenu];
  // A flag list that is too short grows up to the item, with the added entries set to true: three
  // flags and item 4 give five flags.
  if (videoBtnNo >= static_cast<int>(page.UnlockedItems.size()))
    page.UnlockedItems.resize(videoBtnNo + 1, true);
  page.UnlockedItems[videoBtnNo] = true;
  page.SetUnlockedItems();
  // The badge belongs to the page that is shown; another page's button keeps its own.
  if (videoActiveMenu == activeMenu) {
    if (SceneObject* badge = LockBadge(videoBtnNo)) badge->SetActive(false);
  }
}

std::string ScrollMenu::GetFullPath(SceneObject* go) {
  return WatchVideoPopUp::GetFullPath(go);
}

}  // namespace wok

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chinese_food/data/scroll_menu_group.h"
#include "engine/engine.h"

namespace gb {
class Animator;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace gb

namespace wok {

// The horizontal strip of item buttons of the dish scenes. Shows one page at a time; a tap on
// an unlocked item tells the scene which one was chosen, a tap on a locked item asks for a
// rewarded video that unlocks it for good.
class ScrollMenu : public gb::Component {
  GB_CLASS(ScrollMenu, gb::Component)
 public:
  gb::Ref<gb::ScrollRect> scrollRect;
  gb::Ref<gb::RectTransform> content;
  std::vector<std::shared_ptr<ScrollMenuGroup>> menus;
  std::vector<gb::Ref<gb::Image>> btnImage;
  gb::Ref<gb::Animator> animMenu;
  float speed = 0.1f;
  bool bNext = false;
  bool bPrev = false;
  float inertia = 1.0f;
  int activeMenu = 0;
  // The locked item whose video is pending; -1 = none (a fresh picker remembers nothing).
  int videoBtnNo = -1;
  int videoActiveMenu = -1;

  void Start() override;
  void Update() override;

  void ShowMenu(int menuNo);
  void HideMenu();
  void ChangeMenu(int menuNo);
  gb::Sequence CChangeMenu(int menuNo);
  void MenuButtonClick(int btnNo);
  void ButtonPrevDown();
  void ButtonPrevUp();
  void ButtonNextDown();
  void ButtonNextUp();
  void UnlockItem();
  void CalculateSpeed();
  void SetItemActiveInContent(bool _active, int i);
  static std::string GetFullPath(gb::SceneObject* go);

  // Horizontal normalized position of the strip (0 start, 1 end).
  float ScrollPosition();
  void SetScrollPosition(float p);
  // The lock badge of button i: the second child of the image's parent.
  gb::SceneObject* LockBadge(int i) const;
};

}  // namespace wok

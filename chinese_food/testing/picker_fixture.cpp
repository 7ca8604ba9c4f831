/*
 * Builds a working picker by code: a camera canvas, a horizontally scrolling strip of items, two
 * arrows and, on request, the objects of the video road. The ScrollMenu is created first, because
 * the items and arrows built after it are wired to it. Clicks and arrow presses reach it by method
 * name, while draggable items hold pointers to it and to the scroll view. The camera and the drop
 * target are looked up by name, so they have to be in the scene before Build runs.
 */
#include "chinese_food/testing/picker_fixture.h"

#include "chinese_food/data/picker_pages.h"
#include "chinese_food/frame/scroll_menu.h"
#include "chinese_food/frame/scroll_menu_drag_item.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "chinese_food/testing/tools_fixture.h"
#include "engine/kit/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/chinese_food/service_wok.h"

using namespace gb;

namespace wok::testing {

ScrollMenu* PickerFixture::Build(const Options& options) {
  SceneObject* camObject = SceneObject::Find("Main Camera");
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camObject ? camObject->GetComponent<Camera>() : nullptr;
  canvas->planeDistance = 10;
  canvasObject->AddComponent<CanvasScaler>();

  SceneObject* pickerObject = gb::kit::UIRect("Picker", canvasObject, {0, -700}, {800, 260});
  auto* menu = pickerObject->AddComponent<ScrollMenu>();
  // Pages keep the order of the options, so with the defaults index 0 is "Fillings" and index 2
  // "DoughColors".
  for (const std::string& p : options.pages) menu->menus.push_back(PickerPages::Page(p));

  Image* view =
      gb::kit::Picture("ScrollView", pickerObject, {0, 0}, {600, 220}, Color(1, 1, 1, 0.4f));
  // The strip is 200 * 6 = 1200 units wide and the view 600, so the mask hides the half that is
  // scrolled out.
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  SceneObject* contentObject =
      gb::kit::UIRect("Content", view->gameObject(), {0, 0}, {200 * kButtons, 220});
  auto* content = contentObject->GetComponent<RectTransform>();
  // Anchor and pivot on the left edge make position 0 show the start of the strip, items 1 to 3.
  // Scrolled fully to the end, the content sits at x = -600 and shows items 4 to 6.
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  menu->scrollRect = scroll;
  menu->content = content;

  for (int i = 0; i < kButtons; ++i) {
    SceneObject* holder = gb::kit::UIRect("Item" + std::to_string(i + 1), contentObject,
                                          {100.0f + 200 * i, 0}, {180, 180});
    auto* hrt = holder->GetComponent<RectTransform>();
    hrt->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Counted from the strip's left edge, the centres are 100, 300 and so on up to 1100. The last
    // holder, 180 wide, ends at 1190, inside the 1200 of the strip.
    hrt->SetAnchoredPosition({100.0f + 200 * i, 0});
    // Picker items that are pulled out sit in their slot (the holder); the button image and
    // the lock badge are the item's first and second children.
    SceneObject* item = holder;
    // Without dragging, the holder itself is the item, and image and badge hang directly below it;
    // with dragging, one more level lies between them.
    if (options.dragItems) item = gb::kit::UIRect("Item", holder, {0, 0}, {180, 180});
    Image* img = gb::kit::Picture("Image", item, {0, 0}, {160, 160}, Color::white());
    img->gameObject()->SetTag("ScrollMenuColor");
    menu->btnImage.push_back(img);
    Image* lock = gb::kit::Picture("Lock", item, {50, 50}, {60, 60}, Color(0.2f, 0.2f, 0.2f, 1));
    // The badge covers 20 to 80 on both axes and so overlaps the image, which reaches 80. As a
    // raycast target it would take the presses meant for that corner.
    lock->raycastTarget = false;
    lock->sprite = PlaceholderArt::RoundedBoxSprite(60, 60, 12, Color::white());
    if (options.dragItems) {
      gb::kit::Picture("Picture", img->gameObject(), {0, 0}, {120, 120}, Color::white())
          ->raycastTarget = false;
      auto* drag = item->AddComponent<ScrollMenuDragItem>();
      // Button numbers start at 1 while `btnImage` starts at 0, so button 3 belongs to
      // btnImage[2]. The click argument below counts the same way.
      drag->buttonNo = i + 1;
      drag->scrollMenu = menu;
      drag->scrollRect = scroll;
      SceneObject* tp = SceneObject::Create("TestPoint", item);
      tp->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
      // With no "DropTarget" in the scene, TargetPoint keeps its initial value.
      if (SceneObject* target = SceneObject::Find("DropTarget"))
        drag->TargetPoint = {&target->transform()};
    } else {
      auto* button = img->gameObject()->AddComponent<Button>();
      button->onClick.AddPersistentListener(menu, "MenuButtonClick", MethodArg{i + 1});
    }
  }

  auto* prev = gb::kit::Picture("Prev", pickerObject, {-360, 0}, {70, 120}, Color::gray())
                   ->gameObject()
                   ->AddComponent<PointerEventButton>();
  // Press and release are wired separately, so the picker learns both when an arrow goes down and
  // when it is let go.
  prev->onDown.AddPersistentListener(menu, "ButtonPrevDown");
  prev->onUp.AddPersistentListener(menu, "ButtonPrevUp");
  auto* next = gb::kit::Picture("Next", pickerObject, {360, 0}, {70, 120}, Color::gray())
                   ->gameObject()
                   ->AddComponent<PointerEventButton>();
  next->onDown.AddPersistentListener(menu, "ButtonNextDown");
  next->onUp.AddPersistentListener(menu, "ButtonNextUp");

  if (options.videoRoad) {
    // Added only when the camera has none yet, so a scene that brings its own bridge does not get
    // a second.
    if (camObject && !camObject->GetComponent<launcher::Service_wok>())
      camObject->AddComponent<launcher::Service_wok>();
    // The router is kept across the game's scenes; a fixture opened on its own brings one.
    if (!launcher::AdsManager_wok::Instance())
      SceneObject::Create("AdsManager_wok")->AddComponent<launcher::AdsManager_wok>();
    SceneObject* popUps = gb::kit::UIRect("PopUps", canvasObject, {0, 0}, {0, 0});
    SceneObject* popUp = gb::kit::UIRect("PopUpWatchVideo", popUps, {0, 0}, {600, 400});
    popUp->AddComponent<WatchVideoPopUp>();
  }
  return menu;
}

}  // namespace wok::testing

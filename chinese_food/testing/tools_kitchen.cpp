/*
 * Drives the fixture kitchen: it opens the first menu on start, then arms the knife and saves the
 * finished meal picture on request. The picture comes from the static
 * GameData::FinishedMealSprite, so it has to be set before WriteMealPng is called.
 */
#include "chinese_food/testing/tools_kitchen.h"

#include "chinese_food/frame/cut_script.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/scroll_menu.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

using namespace gb;

namespace wok::testing {

GB_DEFINE_CLASS(ToolsKitchen) {
  m.Method("StartKnife", &ToolsKitchen::StartKnife);
  m.Method("WriteMealPng", &ToolsKitchen::WriteMealPng);
}

void ToolsKitchen::Start() {
  // This is static and outlives a scene; without the reset a value from an earlier scene would
  // still apply when the menu opens.
  DragItem::OneItemEnabledNo = -1;
  if (auto* menu = FindObjectOfType<ScrollMenu>()) menu->ShowMenu(0);
}

void ToolsKitchen::StartKnife() {
  if (auto* cs = GetComponent<CutScript>()) cs->InitKnife();
}

void ToolsKitchen::WriteMealPng(std::string fileName) {
  auto sprite = GameData::FinishedMealSprite.get();
  if (!sprite || !sprite->texture()) {
    Debug::LogWarning("No meal picture to write");
    return;
  }
  std::string dir = Application::persistentDataPath();
  // With no data folder the bare file name is used, which makes the path relative to the working
  // directory.
  std::string path = dir.empty() ? fileName : dir + "/" + fileName;
  std::string error;
  if (WriteTexturePng(*sprite->texture(), path, &error)) {
    Debug::Log("Meal picture written to " + path);
  } else {
    Debug::LogWarning("Meal picture not written: " + error);
  }
}

}  // namespace wok::testing

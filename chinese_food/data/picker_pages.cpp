#include "chinese_food/data/picker_pages.h"

#include <map>

#include "engine/engine.h"
#include "engine/render/placeholder_art.h"

using namespace gb;

namespace wok {

namespace {

std::shared_ptr<ItemsColors> MakeColors(const std::string& name) {
  auto c = std::make_shared<ItemsColors>();
  if (name == "DoughColors") {
    c->colors = {Color(1, 0.93f, 0.78f, 1), Color(0.55f, 0.85f, 0.45f, 1),
                 Color(0.95f, 0.55f, 0.6f, 1), Color(0.7f, 0.6f, 0.95f, 1)};
  } else {
    return nullptr;
  }
  return c;
}

std::shared_ptr<ScrollMenuGroup> PicturePage(const std::string& key, std::vector<Color> colors,
                                             std::vector<bool> unlocked) {
  auto p = std::make_shared<ScrollMenuGroup>();
  p->PlayerPrefsName = key;
  for (const Color& c : colors) {
    p->MenuGroupSprites.push_back(PlaceholderArt::CircleSprite(96, 96, c));
    p->MenuGroupSpritesActive.push_back(PlaceholderArt::CircleSprite(160, 160, c));
  }
  p->UnlockedItems = std::move(unlocked);
  return p;
}

std::shared_ptr<ScrollMenuGroup> MakePage(const std::string& name) {
  // The fixture kitchen's pages: fillings with three video-locked items, sauces all open,
  // and the dough colours with one locked colour.
  if (name == "Fillings")
    return PicturePage(
        "FillingsUnlocked",
        {Color(0.8f, 0.3f, 0.2f, 1), Color(0.9f, 0.7f, 0.2f, 1), Color(0.3f, 0.7f, 0.3f, 1),
         Color(0.6f, 0.4f, 0.2f, 1), Color(0.9f, 0.9f, 0.8f, 1)},
        {true, false, true, false, false});
  if (name == "Sauces")
    return PicturePage(
        "SaucesUnlocked",
        {Color(0.4f, 0.2f, 0.1f, 1), Color(0.9f, 0.2f, 0.1f, 1), Color(0.95f, 0.85f, 0.3f, 1)},
        {true, true, true});
  if (name == "DoughColors") {
    auto p = std::make_shared<ScrollMenuGroup>();
    p->bChangeImage = false;
    p->bChangeColor = true;
    p->PlayerPrefsName = "DoughColorsUnlocked";
    p->itemColors = PickerPages::Colors("DoughColors");
    p->UnlockedItems = {true, false, false, true};
    return p;
  }
  return nullptr;
}

template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>>;
Static<Cache<ScrollMenuGroup>> pages;
Static<Cache<ItemsColors>> colorLists;

}  // namespace

std::shared_ptr<ScrollMenuGroup> PickerPages::Page(const std::string& name) {
  auto& cache = pages.get();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto p = MakePage(name);
  if (p) cache[name] = p;
  return p;
}

std::shared_ptr<ItemsColors> PickerPages::Colors(const std::string& name) {
  auto& cache = colorLists.get();
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto c = MakeColors(name);
  if (c) cache[name] = c;
  return c;
}

}  // namespace wok

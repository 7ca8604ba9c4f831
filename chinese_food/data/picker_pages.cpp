#include "chinese_food/data/picker_pages.h"

#include <algorithm>
#include <map>

#include "chinese_food/data/decoration_art.h"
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
  } else if (name == "NoodleColors") {
    // Wheat, spinach, beetroot, sweet potato, squid ink.
    c->colors = {Color(0.98f, 0.86f, 0.45f, 1), Color(0.45f, 0.75f, 0.30f, 1),
                 Color(0.80f, 0.25f, 0.40f, 1), Color(0.95f, 0.55f, 0.20f, 1),
                 Color(0.22f, 0.22f, 0.26f, 1)};
  } else if (name == "SweetDumplingsGlazeColors") {
    // The shaped dumplings in the sugar tray, flavours as the dough's: rice, matcha,
    // strawberry, taro, mango.
    c->colors = {Color(0.97f, 0.94f, 0.88f, 1), Color(0.50f, 0.76f, 0.36f, 1),
                 Color(0.95f, 0.50f, 0.60f, 1), Color(0.66f, 0.50f, 0.88f, 1),
                 Color(0.98f, 0.70f, 0.22f, 1)};
  } else if (name == "SweetDumplingsCookedColors") {
    // Boiled, a shade glossier; the same flavours in the same order.
    c->colors = {Color(1.00f, 0.98f, 0.94f, 1), Color(0.60f, 0.84f, 0.46f, 1),
                 Color(0.99f, 0.60f, 0.70f, 1), Color(0.74f, 0.60f, 0.94f, 1),
                 Color(1.00f, 0.80f, 0.32f, 1)};
  } else if (name == "DimSumColors") {
    // Plain, green tea, rose, butterfly pea.
    c->colors = {Color(0.97f, 0.95f, 0.88f, 1), Color(0.55f, 0.82f, 0.42f, 1),
                 Color(0.96f, 0.58f, 0.70f, 1), Color(0.45f, 0.55f, 0.95f, 1)};
  } else if (name == "DimSumSauceColors") {
    // Soy, chilli, plum.
    c->colors = {Color(0.35f, 0.18f, 0.08f, 1), Color(0.85f, 0.15f, 0.08f, 1),
                 Color(0.55f, 0.20f, 0.45f, 1)};
  } else if (name == "SpringRollsFlavorColors") {
    // Sweet chilli, hoisin, plum.
    c->colors = {Color(0.92f, 0.30f, 0.12f, 0.9f), Color(0.40f, 0.16f, 0.10f, 0.9f),
                 Color(0.62f, 0.22f, 0.40f, 0.9f)};
  } else if (name == "SweetDumplingsDoughColors") {
    // Rice, matcha, strawberry, taro, mango.
    c->colors = {Color(0.98f, 0.96f, 0.92f, 1), Color(0.55f, 0.80f, 0.40f, 1),
                 Color(0.97f, 0.55f, 0.65f, 1), Color(0.70f, 0.55f, 0.90f, 1),
                 Color(1.00f, 0.75f, 0.25f, 1)};
  } else if (name == "FortuneCookieColors") {
    // Vanilla, cocoa, strawberry, matcha, orange.
    c->colors = {Color(0.96f, 0.80f, 0.50f, 1), Color(0.62f, 0.40f, 0.25f, 1),
                 Color(0.97f, 0.62f, 0.66f, 1), Color(0.62f, 0.80f, 0.42f, 1),
                 Color(0.98f, 0.66f, 0.30f, 1)};
  } else if (name == "ChocolateColors") {
    // Dark, milk, white, strawberry, matcha, caramel.
    c->colors = {Color(0.28f, 0.15f, 0.08f, 1), Color(0.52f, 0.32f, 0.18f, 1),
                 Color(0.98f, 0.94f, 0.84f, 1), Color(0.95f, 0.50f, 0.62f, 1),
                 Color(0.50f, 0.72f, 0.35f, 1), Color(0.80f, 0.52f, 0.20f, 1)};
  } else {
    return nullptr;
  }
  return c;
}

// A heap of `count` pieces of one colour, as an ingredient lies in the pan.
std::shared_ptr<Sprite> HeapSprite(Color color, int count, bool round) {
  const int w = 160, h = 120;
  auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32, false);
  t->wrapMode = TextureWrapMode::Clamp;
  t->filterMode = FilterMode::Bilinear;
  Color32 clear = color;
  clear.a = 0;
  std::vector<Color32> px(static_cast<std::size_t>(w) * h, clear);
  RandomGenerator rng(static_cast<uint64_t>(count * 7 + (round ? 1 : 0)));
  for (int k = 0; k < count; ++k) {
    float cx = rng.Range(26.0f, w - 26.0f), cy = rng.Range(24.0f, h - 24.0f);
    float rx = round ? 18 : 24, ry = round ? 18 : 10;
    float shade = rng.Range(0.8f, 1.05f);
    Color32 c = Color(std::min(1.0f, color.r * shade), std::min(1.0f, color.g * shade),
                      std::min(1.0f, color.b * shade), 1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        if (dx * dx + dy * dy <= 1) px[static_cast<std::size_t>(y) * w + x] = c;
      }
  }
  t->SetPixels32(px);
  t->Apply();
  return PlaceholderArt::SpriteOf(t);
}

// A page of ingredients: a round picture per item on the strip, a heap of it in the pan.
std::shared_ptr<ScrollMenuGroup> IngredientPage(const std::string& key, std::vector<Color> colors,
                                                bool round) {
  auto p = std::make_shared<ScrollMenuGroup>();
  p->PlayerPrefsName = key;
  int n = 5;
  for (const Color& c : colors) {
    p->MenuGroupSprites.push_back(PlaceholderArt::CircleSprite(96, 96, c));
    p->MenuGroupSpritesActive.push_back(HeapSprite(c, n++, round));
    p->UnlockedItems.push_back(true);
  }
  return p;
}

// A page whose strip pictures are bottles (or bowls) of the colours of `list`.
std::shared_ptr<ScrollMenuGroup> ColourPicturePage(const std::string& key, const std::string& list,
                                                   bool bottle, std::vector<bool> unlocked) {
  auto p = std::make_shared<ScrollMenuGroup>();
  p->PlayerPrefsName = key;
  for (const Color& c : PickerPages::Colors(list)->colors)
    p->MenuGroupSprites.push_back(bottle ? PlaceholderArt::RoundedBoxSprite(48, 96, 14, c)
                                         : PlaceholderArt::CircleSprite(96, 96, c));
  p->UnlockedItems = std::move(unlocked);
  return p;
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

// A page of decorations of one shape in the colours of icing and candy.
std::shared_ptr<ScrollMenuGroup> DecorationPage(const std::string& key,
                                                DecorationArt::Shape shape) {
  auto p = std::make_shared<ScrollMenuGroup>();
  p->PlayerPrefsName = key;
  for (const Color& c : {Color(0.98f, 0.98f, 0.96f, 1), Color(0.95f, 0.30f, 0.45f, 1),
                         Color(0.98f, 0.80f, 0.15f, 1), Color(0.30f, 0.65f, 0.95f, 1),
                         Color(0.40f, 0.80f, 0.40f, 1), Color(0.70f, 0.40f, 0.90f, 1)}) {
    p->MenuGroupSprites.push_back(DecorationArt::Picture(shape, 96, c));
    p->UnlockedItems.push_back(true);
  }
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
  // The dish chains' pages: the last noodle dough is unlocked by a video.
  if (name == "NoodleDoughs")
    return ColourPicturePage("NoodleDoughsUnlocked", "NoodleColors", false,
                             {true, true, true, true, false});
  if (name == "DimSumFlavors")
    return ColourPicturePage("DimSumFlavorsUnlocked", "DimSumColors", true,
                             {true, true, true, true});
  if (name == "SweetDumplingFlavors")
    return ColourPicturePage("SweetDumplingFlavorsUnlocked", "SweetDumplingsDoughColors", true,
                             {true, true, true, true, true});
  if (name == "DimSumSauces")
    return ColourPicturePage("DimSumSaucesUnlocked", "DimSumSauceColors", false,
                             {true, true, true});
  if (name == "SpringRollSauces")
    return ColourPicturePage("SpringRollSaucesUnlocked", "SpringRollsFlavorColors", true,
                             {true, true, true});
  // Bowls of chocolate; the melt scene reads the colours from the page.
  if (name == "Chocolates") {
    auto p = ColourPicturePage("ChocolatesUnlocked", "ChocolateColors", false,
                               {true, true, true, true, true, true});
    p->itemColors = PickerPages::Colors("ChocolateColors");
    return p;
  }
  // The cookie decorations: sprinkles, stars, hearts and flowers.
  if (name == "CookieSprinkles")
    return DecorationPage("CookieSprinklesUnlocked", DecorationArt::Shape::Sprinkle);
  if (name == "CookieStars")
    return DecorationPage("CookieStarsUnlocked", DecorationArt::Shape::Star);
  if (name == "CookieHearts")
    return DecorationPage("CookieHeartsUnlocked", DecorationArt::Shape::Heart);
  if (name == "CookieFlowers")
    return DecorationPage("CookieFlowersUnlocked", DecorationArt::Shape::Flower);
  // Red bean, black sesame, peanut, custard.
  if (name == "SweetDumplingFillings")
    return IngredientPage("SweetDumplingFillingsUnlocked",
                          {Color(0.55f, 0.15f, 0.12f, 1), Color(0.15f, 0.13f, 0.12f, 1),
                           Color(0.80f, 0.60f, 0.35f, 1), Color(1.00f, 0.85f, 0.35f, 1)},
                          true);
  // The jars' page also carries their colours: the batter takes the colour of the jar.
  if (name == "FortuneCookieFlavors") {
    auto p = ColourPicturePage("FortuneCookieFlavorsUnlocked", "FortuneCookieColors", true,
                               {true, true, true, true, true});
    p->itemColors = PickerPages::Colors("FortuneCookieColors");
    return p;
  }
  // Beef, chicken, shrimp, pork.
  if (name == "Meats")
    return IngredientPage("MeatsUnlocked",
                          {Color(0.45f, 0.22f, 0.12f, 1), Color(0.92f, 0.80f, 0.60f, 1),
                           Color(0.98f, 0.55f, 0.40f, 1), Color(0.85f, 0.55f, 0.50f, 1)},
                          false);
  // Carrot, broccoli, pepper, mushroom, spring onion.
  if (name == "Vegetables")
    return IngredientPage("VegetablesUnlocked",
                          {Color(0.98f, 0.50f, 0.10f, 1), Color(0.20f, 0.60f, 0.20f, 1),
                           Color(0.90f, 0.12f, 0.12f, 1), Color(0.60f, 0.50f, 0.42f, 1),
                           Color(0.55f, 0.85f, 0.35f, 1)},
                          true);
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

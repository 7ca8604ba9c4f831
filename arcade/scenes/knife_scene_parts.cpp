// What "Home2" and "Game2" share: the kept apple counter with the knife shop and the screen
// fader, the knife sound service, the scene controller, the settings panel and the toast; and
// the knife game's templates (the keeper, the shop cell, the eight skins).
#include <array>
#include <memory>
#include <vector>

#include "arcade/knife/game_controller.h"
#include "arcade/knife/game_master.h"
#include "arcade/knife/general_function.h"
#include "arcade/knife/home_controller.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/knife/knife_shop.h"
#include "arcade/knife/screen_fader.h"
#include "arcade/knife/setting_ui.h"
#include "arcade/knife/shop_item.h"
#include "arcade/knife/sound2_manager.h"
#include "arcade/scenes/arcade_scenes.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/kit/scene_kit.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace arcade {

using namespace gb;

namespace {

// Sizes the name and color tables, the sprite cache and the loops that register and list the
// skins. When raising it, extend both tables too: a missing name still compiles and becomes a null
// pointer.
constexpr int kSkins = 8;

// The position in this table is the skin number, shared with kSkinColors, the sprite cache and the
// KnifeSkin templates, so reordering one table alone would mix up names and pictures.
const std::array<const char*, kSkins> kSkinNames = {"铁刀",   "铜刀",     "银刀",     "金刀",
                                                    "翡翠刀", "红宝石刀", "蓝宝石刀", "黑曜石刀"};
const std::array<Color, kSkins> kSkinColors = {
    Color(0.75f, 0.78f, 0.82f, 1), Color(0.8f, 0.5f, 0.25f, 1),  Color(0.92f, 0.94f, 0.98f, 1),
    Color(1, 0.8f, 0.2f, 1),       Color(0.2f, 0.75f, 0.45f, 1), Color(0.85f, 0.15f, 0.25f, 1),
    Color(0.2f, 0.4f, 0.95f, 1),   Color(0.25f, 0.2f, 0.3f, 1)};

// A knife seen from the side, point up: handle, guard and blade.
const std::shared_ptr<Sprite>& SkinSprite(int skin) {
  // Each sprite is drawn on first request and then reused by every scene build. The returned
  // reference stays valid because the array is static. The index is not checked and must lie
  // between 0 and kSkins - 1.
  static std::array<std::shared_ptr<Sprite>, kSkins> sprites;
  auto& sprite = sprites[static_cast<std::size_t>(skin)];
  if (!sprite)
    sprite = PlaceholderArt::PolygonSprite(60, 240,
                                           {{0.35f, 0},
                                            {0.65f, 0},
                                            {0.65f, 0.35f},
                                            {0.9f, 0.35f},
                                            {0.9f, 0.42f},
                                            {0.8f, 0.42f},
                                            {0.8f, 0.85f},
                                            {0.5f, 1},
                                            {0.2f, 0.85f},
                                            {0.2f, 0.42f},
                                            {0.1f, 0.42f},
                                            {0.1f, 0.35f},
                                            {0.35f, 0.35f}},
                                           kSkinColors[static_cast<std::size_t>(skin)]);
  // The points above are fractions of the 60 by 240 picture: the tip at {0.5, 1} lies at x 30, y
  // 240, and the guard's outer corner at {0.9, 0.35} at x 54, y 84.
  return sprite;
}

// Registration and loading both take the name from here, so the two cannot drift apart.
std::string SkinTemplate(int skin) {
  return "KnifeSkin" + std::to_string(skin);
}

// A higher order draws on top. The knife scenes use 10 for the shop and fader, 15 for the settings
// and 20 for the toast.
SceneObject* Canvas(const char* name, int sortingOrder) {
  SceneObject* canvas = gb::kit::ScreenCanvas(name);
  canvas->GetComponent<gb::Canvas>()->sortingOrder = sortingOrder;
  return canvas;
}

// The shop cell: background, the skin picture masked under its lock, the name, the highlight.
SceneObject* BuildShopItem(SceneObject* parent) {
  // The click target is the button's own object, which does not exist until this call returns, so
  // no target is passed and OnClick is bound below.
  Button* root = gb::kit::MakeButton("ShopItem", parent, {0, 0}, {230, 290},
                                     Color(0.95f, 0.8f, 0.3f, 1), nullptr, "");
  SceneObject* o = root->gameObject();
  auto* item = o->AddComponent<ShopItem>();
  root->onClick.AddPersistentListener(o, "OnClick");
  item->bgImage = o->GetComponent<Image>();
  item->knifeImage = gb::kit::Picture("knifeImage", o, {0, 25}, {60, 220}, Color::white());
  // The picture lies over the button; without this it would catch presses meant for the cell.
  item->knifeImage->raycastTarget = false;
  // The mask clips child pictures to the knife's shape, so the plain Lock rectangle below appears
  // as a knife silhouette in lockKnifeColor and not as a block.
  item->knifeImage->gameObject()->AddComponent<Mask>();
  Image* lock = gb::kit::Picture("Lock", item->knifeImage->gameObject(), {0, 0}, {60, 220},
                                 item->lockKnifeColor);
  lock->raycastTarget = false;
  item->knifeName = gb::kit::Label("knifeName", o, {0, -118}, {220, 44}, "", 30);
  SceneObject* frame = gb::kit::UIRect("selectIamge", o, {0, 0}, {250, 310});
  const Color gold(1, 0.95f, 0.4f, 1);
  // Four thin bars form an outline just outside the 230 by 290 cell. The top bar, centred at 150
  // and 10 high, covers 145 to 155, and the cell ends at 145; the left bar covers -125 to -115,
  // and the cell ends at -115. They ignore raycasts so that the cell stays clickable.
  for (auto [name, pos, size] :
       std::array<std::tuple<const char*, Vector2, Vector2>, 4>{{{"Top", {0, 150}, {250, 10}},
                                                                 {"Bottom", {0, -150}, {250, 10}},
                                                                 {"Left", {-120, 0}, {10, 310}},
                                                                 {"Right", {120, 0}, {10, 310}}}})
    gb::kit::Picture(name, frame, pos, size, gold)->raycastTarget = false;
  // Starts hidden, so a new cell is not highlighted until its selectIamge is switched on.
  frame->SetActive(false);
  item->selectIamge = frame;
  item->unlockKnifesfx = AudioClip::Create("unlockKnifesfx", 0.3f);
  item->lockKnifesfx = AudioClip::Create("lockKnifesfx", 0.3f);
  item->confirmKnifeSfx = AudioClip::Create("confirmKnifeSfx", 0.3f);
  return o;
}

// The tint is white because SkinSprite already paints the skin's color; another tint would alter
// it.
SceneObject* BuildSkin(int skin, SceneObject* parent) {
  // A knife the play can throw, with the skin's picture.
  return KnifeTemplate(SkinTemplate(skin), parent, SkinSprite(skin), Color::white());
}

SceneObject* BuildGameMaster(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("GameMaster", parent);
  o->AddComponent<GameMaster>();
  return o;
}

// Binds the click to a method of the shop object by name, so the name must be one that KnifeShop
// exposes. The caption is a child label called "Text", which may start empty, as it does for both
// unlock buttons.
Button* ShopButton(const char* name, SceneObject* parent, Vector2 pos, Color color,
                   SceneObject* shop, const char* method, const std::string& caption) {
  Button* b = gb::kit::MakeButton(name, parent, pos, {420, 150}, color, shop, method);
  gb::kit::Label("Text", b->gameObject(), {0, 0}, {400, 120}, caption, 56);
  return b;
}

// Builds the shop in two layers: the outer object carries KnifeShop and stays active, while
// everything visible hangs under ParentBG. Opening and closing switch only the inner object, so
// the component keeps running while the shop is closed. The templates "ShopItem" and "KnifeSkin0"
// onward must be registered before this runs.
void BuildShop(SceneObject* holder) {
  SceneObject* ui = gb::kit::UIRect("ShopUI", holder, {0, 0}, {1080, 1920});
  auto* shop = ui->AddComponent<KnifeShop>();
  SceneObject* bg =
      gb::kit::Picture("ParentBG", ui, {0, 0}, {1080, 1920}, Color(0.1f, 0.11f, 0.16f, 0.97f))
          ->gameObject();
  shop->shopUIParent = bg;
  // Both glow pictures are made before the knife pictures at the same spot, so they lie behind the
  // knife.
  shop->knifeBackeffect1 =
      gb::kit::Picture("knifeBackeffect1", bg, {0, 560}, {420, 420}, Color(1, 0.85f, 0.3f, 0.3f),
                       PlaceholderArt::CircleSprite(128, 128, Color::white()))
          ->gameObject();
  shop->knifeBackeffect2 =
      gb::kit::Picture("knifeBackeffect2", bg, {0, 560}, {520, 520}, Color(1, 0.9f, 0.5f, 0.5f),
                       PlaceholderArt::SpriteOf(PlaceholderArt::Ring(128, 128, 4, Color::white())))
          ->gameObject();
  // The unlocked and locked pictures share position and size, so changing from one to the other
  // does not shift the knife. White leaves the sprite's colors as they are, and the near-black
  // tint of the other turns the same sprite into a dark silhouette.
  shop->selectedKnifeImageUnlock =
      gb::kit::Picture("selectedKnifeImageUnlock", bg, {0, 560}, {110, 440}, Color::white());
  shop->selectedKnifeImageLock = gb::kit::Picture("selectedKnifeImageLock", bg, {0, 560},
                                                  {110, 440}, Color(0.12f, 0.12f, 0.14f, 1));
  shop->selectedKnifeImageName =
      gb::kit::Label("selectedKnifeImageName", bg, {0, 290}, {600, 80}, "", 52);
  shop->selectedKnifeImageName->color = Color::white();
  shop->unlockKnifeCounterLbl =
      gb::kit::Label("unlockKnifeCounterLbl", bg, {0, 210}, {300, 64}, "", 44);
  shop->unlockKnifeCounterLbl->color = Color(0.85f, 0.85f, 0.9f, 1);
  SceneObject* page = gb::kit::UIRect("shopPageContent", bg, {0, -170}, {1000, 600});
  auto* grid = page->AddComponent<GridLayoutGroup>();
  // Four columns take 4 x 230 + 3 x 20 = 980 of the page's 1000 width, and the two rows for eight
  // skins take 2 x 290 + 20 = 600, its full height. A ninth skin would start a third row that does
  // not fit.
  grid->cellSize = {230, 290};
  grid->spacing = {20, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = TextAnchor::MiddleCenter;
  shop->shopPageContent = &page->transform();
  shop->unlockNowBtn = ShopButton("unlockNowBtn", bg, {-240, -600}, Color(0.3f, 0.75f, 0.4f, 1), ui,
                                  "UnlockKnife", "");
  shop->unlockRandomBtn = ShopButton("unlockRandomBtn", bg, {240, -600},
                                     Color(0.95f, 0.55f, 0.2f, 1), ui, "UnlockRandomKnife", "");
  shop->AdsBtn = gb::kit::MakeButton("AdsBtn", bg, {0, -790}, {420, 110}, Color(0.3f, 0.55f, 1, 1),
                                     nullptr, "")
                     ->gameObject();
  gb::kit::Label("Caption", shop->AdsBtn.get(), {0, 0}, {400, 100}, "+100", 52)->color =
      Color::white();
  Button* close = gb::kit::MakeButton("CloseShop", bg, {-440, 860}, {120, 120},
                                      Color(0.85f, 0.3f, 0.3f, 1), nullptr, "");
  // The click listener outlives this function, so it captures a Ref by value and tests it before
  // use.
  Ref<SceneObject> panel = bg;
  close->onClick.AddListener([panel] {
    if (panel) panel->SetActive(false);
  });
  shop->shopKnifePrefab = Resources::Load("ShopItem")->GetComponent<ShopItem>();
  // Knife and name are appended together, so one index addresses the same skin in both lists.
  for (int i = 0; i < kSkins; ++i) {
    shop->shopKnifeList.emplace_back(Resources::Load(SkinTemplate(i))->GetComponent<Knife_hop>());
    shop->shopKnifeName.emplace_back(kSkinNames[static_cast<std::size_t>(i)]);
  }
  shop->onUnlocksfx = AudioClip::Create("onUnlocksfx", 0.6f);
  shop->RandomUnlockSfx = AudioClip::Create("RandomUnlockSfx", 0.15f);
  // Closed at first; only the panel is switched off, not the object with KnifeShop.
  bg->SetActive(false);
}

// Black over everything; the fades drive its alpha.
void BuildFader(SceneObject* holder) {
  // Fully transparent and disabled at the start, so the full-screen picture neither covers the
  // scene nor takes presses before a fade.
  Image* picture = gb::kit::Picture("ScreenFader", holder, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0));
  picture->SetEnabled(false);
  SceneObject* o = picture->gameObject();
  auto fade = [](const char* name, float from, float to) {
    // The clip is as long as its last key, so the alpha runs evenly over the whole of kFadeTime.
    auto clip = AnimationClip::Create(name, ScreenFader::kFadeTime);
    clip->SetCurve("", AnimatedProperty::ColorA,
                   AnimationCurve({{0, from}, {ScreenFader::kFadeTime, to}}));
    return clip;
  };
  // Built once and shared by the faders of all later scene builds, so the clips are made only the
  // first time. Out raises the alpha from 0 to 1 and ends in black; In lowers it from 1 to 0 and
  // uncovers the scene. Both transitions start from AnyState, so a trigger can also cut into the
  // other fade.
  static const std::shared_ptr<AnimatorController> controller =
      AnimatorControllerBuilder("ScreenFader")
          .Trigger("fade_out")
          .Trigger("fade_in")
          .State("ScreenFader_Idle")
          .State("ScreenFader_Out", fade("ScreenFader_Out", 0, 1))
          .State("ScreenFader_In", fade("ScreenFader_In", 1, 0))
          .Transition(AnimatorControllerBuilder::AnyState, "ScreenFader_Out")
          .If("fade_out")
          .Transition(AnimatorControllerBuilder::AnyState, "ScreenFader_In")
          .If("fade_in");
  // The Animator sits on the picture's own object, whose color alpha the clips change.
  o->AddComponent<Animator>()->controller = controller;
  o->AddComponent<ScreenFader>();
}

// Builds the settings on a canvas of their own, above the shop's. As in the shop, the component
// sits on an outer object that stays active, and only the inner panel is shown or hidden.
void BuildSettings() {
  SceneObject* canvas = Canvas("SettingCanvas", 15);
  SceneObject* holder = gb::kit::UIRect("SettingUI", canvas, {0, 0}, {1080, 1920});
  auto* settings = holder->AddComponent<SettingUI>();
  SceneObject* panel =
      gb::kit::Picture("UIParent", holder, {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.7f))
          ->gameObject();
  gb::kit::Picture("Board", panel, {0, 0}, {760, 640}, Color(0.95f, 0.95f, 0.97f, 1));
  // Makes one settings row and returns its Toggle. The box takes the press and the checkmark is
  // the graphic that the Toggle shows while it is on. The caption is a sibling of the box, not a
  // child: it covers x -270 to 30 and the box 100 to 220, so pressing the text does not flip the
  // switch.
  auto toggle = [panel](const char* name, const char* caption, float y) {
    Image* box = gb::kit::Picture(name, panel, {160, y}, {120, 120}, Color(0.4f, 0.4f, 0.45f, 1));
    auto* t = box->gameObject()->AddComponent<Toggle>();
    t->graphic = gb::kit::Picture("Checkmark", box->gameObject(), {0, 0}, {80, 80},
                                  Color(0.3f, 0.8f, 0.4f, 1));
    // Lets presses on the checkmark reach the box under it.
    t->graphic->raycastTarget = false;
    Text* label = gb::kit::Label("Label", panel, {-120, y}, {300, 100}, caption, 56);
    label->color = Color(0.15f, 0.15f, 0.2f, 1);
    return t;
  };
  settings->soundToggle = toggle("soundToggle", "声音", 120);
  settings->vibrationToggle = toggle("vibrationToggle", "振动", -80);
  Button* close = gb::kit::MakeButton("CloseSetting", panel, {320, 260}, {90, 90},
                                      Color(0.85f, 0.3f, 0.3f, 1), nullptr, "");
  Ref<SceneObject> shown = panel;
  close->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });
  settings->UIParent = panel;
  // Hidden last, once its rows and the close button are in place.
  panel->SetActive(false);
}

}  // namespace

// Stores builder functions under names; the objects are built later, under the parent passed to
// them. This has to happen before a knife scene is built, because the scene builders load these
// names.
void RegisterKnifeTemplates(SceneRegistry& scenes) {
  scenes.RegisterTemplate("GameMaster", &BuildGameMaster);
  scenes.RegisterTemplate("ShopItem", &BuildShopItem);
  // The builder runs after this loop has ended, so it must hold its own copy of i; a reference
  // would dangle.
  for (int i = 0; i < kSkins; ++i)
    scenes.RegisterTemplate(SkinTemplate(i),
                            [i](SceneObject* parent) { return BuildSkin(i, parent); });
}

// Builds the parts in layers: shop, counter and fader on one canvas, the settings and the toast on
// two higher ones. The scene argument changes only the controller's type, its object name and its
// sceneName.
void BuildKnifeParts(KnifeScene scene) {
  // The kept counter, with the shop and the fader under it, above the scene's own UI.
  SceneObject* holder = Canvas("GeneralFunction", 10);
  BuildShop(holder);
  // After the shop, so that the balance shows over it too.
  SceneObject* corner = gb::kit::UIRect("TopRightCorner", holder, {360, 860}, {300, 100});
  gb::kit::Picture("Apple", corner, {-110, 0}, {70, 70}, Color(0.9f, 0.2f, 0.2f, 1),
                   PlaceholderArt::CircleSprite(64, 64, Color::white()))
      ->raycastTarget = false;
  Text* count = gb::kit::Label("Text", corner, {40, 0}, {200, 90}, "0", 56);
  count->alignment = TextAnchor::MiddleLeft;
  count->color = Color::white();
  // The counter starts hidden with the text "0", so no balance shows until other code switches the
  // corner on.
  corner->SetActive(false);
  // Added after the shop and the counter, so that the black picture covers both.
  BuildFader(holder);
  // Attached once the shop, the counter and the fader already exist under the holder.
  holder->AddComponent<GeneralFunction>();

  SceneObject* sound = SceneObject::Create("Sound2Manager");
  auto* sounds = sound->AddComponent<Sound2Manager>();
  sounds->efxSource = sound->AddComponent<AudioSource>();
  // The source is there for effects started by code, so it must not start by itself with the
  // scene.
  sounds->efxSource->playOnAwake = false;
  sounds->btnSfx = AudioClip::Create("btnSfx", 0.2f);
  sounds->timeSfx = AudioClip::Create("timeSfx", 5.0f);

  const bool home = scene == KnifeScene::Home;
  SceneObject* controllerObject = SceneObject::Create(home ? "HomeController" : "GameController");
  // The two controller types have no common pointer type that the conditional operator could pick,
  // so one side is cast to BaseController and the other converts to it.
  BaseController* controller =
      home ? static_cast<BaseController*>(controllerObject->AddComponent<HomeController>())
           : controllerObject->AddComponent<GameController>();
  controller->gameMaster = Resources::Load("GameMaster");
  // These must stay equal to the names given in RegisterScenes.
  controller->sceneName = home ? "Home2" : "Game2";

  BuildSettings();
  // The highest order of the three, so a message stays readable over an open shop or settings
  // panel.
  Toast(Canvas("ToastCanvas", 20));
}

}  // namespace arcade

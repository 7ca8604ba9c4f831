// "Game5": the stacking game. The pile stands in the middle of the screen on a tall base; an
// orthographic camera looks down on it from a corner, so the x sweep runs to the lower right
// and the z sweep to the upper right. The three screens and the shop are under "GUI".
#include <initializer_list>
#include <memory>
#include <string>

#include "arcade/scenes/arcade_scenes.h"
#include "arcade/stack/background.h"
#include "arcade/stack/block.h"
#include "arcade/stack/colors_handler.h"
#include "arcade/stack/enlarge.h"
#include "arcade/stack/fade_in.h"
#include "arcade/stack/fade_out.h"
#include "arcade/stack/game5_manager.h"
#include "arcade/stack/game_over_gui.h"
#include "arcade/stack/gui_canvas.h"
#include "arcade/stack/gui_element.h"
#include "arcade/stack/gui_manager.h"
#include "arcade/stack/in_game_gui.h"
#include "arcade/stack/main_menu5.h"
#include "arcade/stack/move_off_screen.h"
#include "arcade/stack/perfect_placement_effect.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/placed_block_score.h"
#include "arcade/stack/player_controller.h"
#include "arcade/stack/pulsate.h"
#include "arcade/stack/score_handler.h"
#include "arcade/stack/spawn_from_side.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// The one source of the layer height: it sizes the blocks and places the base, and
// PileContainer::Awake reads it back from the top block's scale as yOffset.
constexpr float kBlockHeight = 0.25f;

SceneObject* Cube(const std::string& name, Vector3 position, Vector3 scale, Color color) {
  SceneObject* o = SceneObject::Create(name);
  o->transform().SetPosition(position);
  o->transform().localScale = scale;
  o->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
  // Each cube gets a material of its own, so recolouring one block leaves the others as they are.
  auto material = std::make_shared<Material>("Standard");
  material->color = color;
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return o;
}

Block* MakeBlock(const std::string& name, Vector3 position, PlacedBlockScore* score) {
  SceneObject* o = Cube(name, position, Vector3(1, kBlockHeight, 1), Color::white());
  o->AddComponent<BoxCollider>();
  auto* body = o->AddComponent<Rigidbody>();
  // Kinematic, so physics does not pull the block down while scripts place and slide it.
  body->isKinematic = true;
  auto* block = o->AddComponent<Block>();
  block->rigid = body;
  block->renderer = o->GetComponent<MeshRenderer>();
  block->placedBlockScore = score;
  // PlaceBlock reads left as the x axis. The first slider is a copy of LastBlock, so it starts
  // with this direction.
  block->direction = Block::Direction::left;
  block->movement = Block::Movement::forward;
  block->movementLerper = 1;
  return block;
}

// A vertical wash: opaque at the bottom, clear at the top.
std::shared_ptr<Sprite> Wash() {
  // Built on the first call and shared from then on, as the function-local static is initialised
  // only once.
  static const std::shared_ptr<Sprite> sprite = [] {
    auto t = std::make_shared<Texture2D>(4, 32);
    // Dividing by 31, the last row's index, makes the ends exact: alpha is 1 in row 0 and 0 in row
    // 31.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 4; ++x) t->SetPixel(x, y, Color(1, 1, 1, 1 - y / 31.0f));
    t->Apply();
    return PlaceholderArt::SpriteOf(t, {0.5f, 0.5f}, 4);
  }();
  return sprite;
}

// Plain white, so a tint set on the renderer shows as the colour itself.
std::shared_ptr<Sprite> Plain() {
  static const std::shared_ptr<Sprite> sprite =
      PlaceholderArt::SolidSprite(4, 4, Color::white(), 4);
  return sprite;
}

// Hangs the sprite on the camera at a fixed depth, so it travels along when the camera rises with
// the pile. The renderer goes out through slot, which the callers point at the fields of
// ColorsHandler.
void BackgroundSprite(const std::string& name, SceneObject* camera, float distance,
                      std::shared_ptr<Sprite> sprite, int order, Ref<SpriteRenderer>& slot) {
  SceneObject* o = SceneObject::Create(name, camera);
  o->transform().localPosition = Vector3(0, 0, distance);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingOrder = order;
  auto* fit = o->AddComponent<Background>();
  fit->cameraToUse = camera->GetComponent<Camera>();
  slot = r;
}

// A screen under "GUI": a nested canvas (its drawing switch) with the screen's effects driver.
GUICanvas* ScreenOf(const std::string& name, SceneObject* gui, bool open) {
  SceneObject* o = gb::kit::StretchedRect(name, gui);
  o->AddComponent<Canvas>();
  auto* canvas = o->AddComponent<GUICanvas>();
  canvas->secondsToWaitBeforeDeactivating = 0.5f;
  // Only MainMenuGui is built open; the other two screens start inactive, and their elements are
  // added to them in that state.
  o->SetActive(open);
  return canvas;
}

// The element on `o`: its canvas renderer and driver first, then its disappear and spawn effects,
// so that fades read the element's own alpha before a fade-in clears it.
GUIElement* Element(SceneObject* o, float delay = 0, GUIElement* after = nullptr) {
  o->AddComponent<CanvasRenderer>();
  auto* e = o->AddComponent<GUIElement>();
  e->secondsToWaitToStart = delay;
  e->spawnAfterThisElement = after;
  return e;
}

// Adds a T to the element and files it in one of its two lists, so the order of the calls is the
// order in the list. T has to convert to what the lists hold.
template <class T>
T* Effect(GUIElement* e, bool spawn) {
  auto* effect = e->gameObject()->AddComponent<T>();
  (spawn ? e->spawnEffects : e->disappearEffects).emplace_back(effect);
  return effect;
}

SpawnFromSide* FromSide(GUIElement* e, SpawnFromSide::Side side, float offset,
                        RectTransform* canvas) {
  auto* s = Effect<SpawnFromSide>(e, true);
  s->side = side;
  s->maxReachOffset = offset;
  // Read once, here, as the place to arrive at: the element must already stand at its final
  // position when this is called.
  s->targetPoint = e->GetComponent<RectTransform>()->anchoredPosition();
  s->canvasParentRect = canvas;
  return s;
}

// The leaving counterpart of FromSide, filed under disappearEffects. It takes no target point,
// just the side and the canvas rect.
MoveOffScreen* OffScreen(GUIElement* e, MoveOffScreen::Side side, RectTransform* canvas) {
  auto* m = Effect<MoveOffScreen>(e, false);
  m->side = side;
  m->canvasParentRect = canvas;
  return m;
}

Enlarge* Pop(GUIElement* e) {
  auto* p = Effect<Enlarge>(e, true);
  p->enlargmentVelocity = 2;
  p->maxDilatationOffset = 0.2f;
  return p;
}

// Works for any effect with an animationVelocity. Nothing ties T to the list, so the caller has to
// pair FadeOut with false and FadeIn with true.
template <class T>
T* Fade(GUIElement* e, bool spawn, float velocity) {
  auto* f = Effect<T>(e, spawn);
  f->animationVelocity = velocity;
  return f;
}

Button* TextButton(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
                   Color color, SceneObject* target, const std::string& caption) {
  // The object's name doubles as the name of the method called on target, so renaming a button
  // with a target also changes what its click calls. Without a target no method is bound here.
  Button* b = gb::kit::MakeButton(name, parent, pos, size, color, target, target ? name : "");
  Text* t = gb::kit::Label("Text", b->gameObject(), {0, 0}, size, caption, 56);
  t->alignment = TextAnchor::MiddleCenter;
  return b;
}

Text* BigLabel(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
               const std::string& text, int fontSize) {
  Text* t = gb::kit::Label(name, parent, pos, size, text, fontSize);
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color(1, 1, 1, 1);
  return t;
}

}  // namespace

// Must have run before the first perfect drop, because PlacedBlockScore::SpawnRing loads the ring
// by this template name.
void RegisterStackTemplates(SceneRegistry& scenes) {
  scenes.RegisterTemplate("PerfectPlacementEffect", [](SceneObject* parent) {
    SceneObject* root = SceneObject::Create("PerfectPlacementEffect", parent);
    auto* effect = root->AddComponent<PerfectPlacementEffect>();
    // The ring lies flat: the root's y scale is set to 0, which squashes only its thickness.
    SceneObject* ring = SceneObject::Create("Ring", root);
    // Turning the sprite by 90 degrees about x lays it in the xz plane, level with the block's
    // faces. Being on a child, the turn leaves the root's own axes free for scaling along x and z.
    ring->transform().SetLocalEulerAngles(Vector3(90, 0, 0));
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    // One texture serves all rings, since the static is built only for the first of them.
    static const std::shared_ptr<Sprite> art = PlaceholderArt::SpriteOf(
        PlaceholderArt::Ring(64, 64, 5, Color::white()), {0.5f, 0.5f}, 64 / 1.2f);
    sprite->sprite = art;
    sprite->color = Color(1, 1, 1, 0.9f);
    // The renderer sits on the child while the effect sits on the root, so it has to be handed
    // over.
    effect->spriteRenderer = sprite;
    return root;
  });
}

// Builds in dependency order: the camera, the managers, the pile, then the screens, with
// references set by hand as soon as both ends exist. GUIManager comes last, since it needs the
// finished screens.
void BuildGame5() {
  SceneObject* cameraObject = gb::kit::MainCamera();
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = true;
  // Half the visible height, so 8 units show at the start. PlacedBlockScore::SetFullView widens
  // from whatever size is current.
  camera->orthographicSize = 4;
  cameraObject->transform().SetEulerAngles(Vector3(30, 45, 0));
  // Steps back along the view direction so that (0, 1.2, 0) stays in the middle of the screen; it
  // comes out near (-12.2, 11.2, -12.2). The rotation must be set first, as forward depends on it.
  // In an orthographic view the 20 does not change the size of things, only what lies in front of
  // the camera.
  cameraObject->transform().SetPosition(Vector3(0, 1.2f, 0) -
                                        cameraObject->transform().forward() * 20);
  cameraObject->AddComponent<launcher::Service_hop>();

  // The play objects.
  SceneObject* managerObject = SceneObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<Game5Manager>();
  auto* gui = managerObject->AddComponent<GUIManager>();
  auto* scores = managerObject->AddComponent<ScoreHandler>();
  manager->guiManager = gui;
  manager->scoreHandler = scores;
  auto* player = SceneObject::Create("PlayerController")->AddComponent<PlayerController>();
  auto* pile = SceneObject::Create("PileContainer")->AddComponent<PileContainer>();
  auto* placed = SceneObject::Create("PlacedBlockScore")->AddComponent<PlacedBlockScore>();
  auto* colors = SceneObject::Create("ColorsHandler")->AddComponent<ColorsHandler>();
  manager->playerController = player;
  manager->pileContainer = pile;
  player->pileContainer = pile;
  player->placedBlockScore = placed;
  player->colorsHandler = colors;
  player->gameManager = manager;
  player->GameEnabled = false;  // the title's start tap drops nothing
  placed->gameManager = manager;
  placed->pileContainer = pile;
  placed->camera = camera;
  // The same object as camera: the rise moves this transform while the widening changes the
  // camera's size, so the two do not disturb each other.
  placed->cameraTransform = &cameraObject->transform();
  placed->perfectDropMaxPoint = 3;
  colors->pileContainer = pile;
  colors->colorList = {Color(0.96f, 0.42f, 0.42f, 1), Color(0.98f, 0.78f, 0.32f, 1),
                       Color(0.36f, 0.78f, 0.58f, 1), Color(0.42f, 0.56f, 0.96f, 1)};
  // Depth 40 lies well behind the pile, which is about 20 from the camera. The wash is one unit
  // nearer and one sorting step higher, so it covers the plain sprite.
  BackgroundSprite("Background", cameraObject, 40, Plain(), -20, colors->bgSprite);
  BackgroundSprite("BackgroundLayer", cameraObject, 39, Wash(), -19, colors->bgSpriteLayer);

  // The pile: a tall base, the starting current block and the top block on it.
  Cube("PileBase", Vector3(0, -1.5f * kBlockHeight - 5, 0), Vector3(1, 10, 1),
       Color(0.9f, 0.9f, 0.92f, 1))
      ->AddComponent<BoxCollider>();
  // Despite its name this block does not slide: StartSequence puts a copy of LastBlock in its
  // place as the current one. It fills the layer between base and top. The base ends at -0.375,
  // this block reaches from there to -0.125, LastBlock goes on to 0.125, and the first slider is
  // centred at 0.25.
  Block* current = MakeBlock("CurrentBlock", Vector3(0, -kBlockHeight, 0), placed);
  Block* last = MakeBlock("LastBlock", Vector3(0, 0, 0), placed);
  pile->colorsHandler = colors;
  pile->playerController = player;
  pile->placedBlockScore = placed;
  pile->mainCam = camera;
  // PileContainer::Awake takes yOffset from the top block and Start snapshots both blocks and the
  // camera, so these have to be set by then.
  pile->currentBlockMesh = current->GetComponent<MeshRenderer>();
  pile->currentBlockAI = current;
  pile->lastBlockMesh = last->GetComponent<MeshRenderer>();
  pile->lastBlockAI = last;

  // The screens.
  SceneObject* root = gb::kit::ScreenCanvas("GUI");
  // The rect of the outer canvas, not of a nested screen; the slides in and out all get this one.
  auto* canvasRect = root->GetComponent<RectTransform>();
  // Sits on the root because the start button names root as its target for onTapToStart.
  root->AddComponent<MainMenu5>()->gameManager = manager;
  const Color buttonColor(0.2f, 0.24f, 0.32f, 0.85f);

  GUICanvas* title = ScreenOf("MainMenuGui", root, true);
  SceneObject* t = title->gameObject();
  GUIElement* name =
      Element(BigLabel("Title", t, {0, 620}, {900, 220}, "叠高高", 140)->gameObject());
  OffScreen(name, MoveOffScreen::Side::top, canvasRect);
  FromSide(name, SpawnFromSide::Side::top, 60, canvasRect);
  // Tied to the title through the last argument, with a delay of 0.1 on top.
  GUIElement* start =
      Element(TextButton("onTapToStart", t, {0, -520}, {620, 180}, buttonColor, root, "点击开始")
                  ->gameObject(),
              0.1f, name);
  // The fade-out is added before the fade-in, the order that Element relies on for reading the
  // alpha.
  Fade<FadeOut>(start, false, 4);
  Fade<FadeIn>(start, true, 2);
  // Filed with the spawn effects although it has no end of its own; it keeps swelling beside the
  // finished fade-in.
  auto* pulse = Effect<Pulsate>(start, true);
  pulse->enlargmentVelocity = 0.4f;
  pulse->maxDilatationOffset = 0.08f;
  // Its click goes to managerObject, which carries GUIManager and with it the reference to the
  // shop panel.
  GUIElement* shop = Element(
      TextButton("activateShopGUI", t, {400, 820}, {180, 140}, buttonColor, managerObject, "商店")
          ->gameObject(),
      0.3f);
  OffScreen(shop, MoveOffScreen::Side::right, canvasRect);
  Pop(shop);

  GUICanvas* inGame = ScreenOf("InGameGui", root, false);
  auto* inGameGui = inGame->gameObject()->AddComponent<InGameGUI>();
  inGameGui->gameManager = manager;
  inGameGui->scoreText =
      BigLabel("ScoreText", inGame->gameObject(), {0, 640}, {700, 240}, "0", 160);
  // The driver goes on the very label that InGameGUI holds as scoreText, so the number and its
  // effects share one object.
  GUIElement* score = Element(inGameGui->scoreText->gameObject());
  Fade<FadeOut>(score, false, 4);
  FromSide(score, SpawnFromSide::Side::top, 40, canvasRect);

  GUICanvas* over = ScreenOf("GameOverGui", root, false);
  SceneObject* o = over->gameObject();
  auto* overGui = o->AddComponent<GameOverGUI>();
  overGui->gameManager = manager;
  // RankScore and TotalRankScore hold the scene object, while AwardText and RankText hold the
  // Text; hence the different ways of reaching the object in the Element calls below.
  overGui->RankScore = BigLabel("RankScore", o, {0, 560}, {700, 240}, "0", 160)->gameObject();
  overGui->TotalRankScore =
      BigLabel("TotalRankScore", o, {0, 380}, {900, 100}, "", 56)->gameObject();
  overGui->AwardText = BigLabel("AwardText", o, {0, 270}, {900, 100}, "", 56);
  overGui->RankText = BigLabel("RankText", o, {0, 160}, {900, 100}, "", 48);
  // These two buttons get no target here; GameOverGUI holds them as fields instead.
  overGui->VideoBtn =
      TextButton("VideoBtn", o, {-220, -700}, {380, 150}, buttonColor, nullptr, "看视频");
  overGui->CommentBtn =
      TextButton("CommentBtn", o, {220, -700}, {380, 150}, buttonColor, nullptr, "去评价");
  GUIElement* rank = Element(overGui->RankScore.get());
  Fade<FadeOut>(rank, false, 4);
  Pop(rank);
  // The delays grow down the screen, 0.1, 0.2 and 0.3, and 0.4 for the bottom buttons, so the rows
  // come in one after the other.
  GUIElement* best = Element(overGui->TotalRankScore.get(), 0.1f);
  OffScreen(best, MoveOffScreen::Side::left, canvasRect);
  FromSide(best, SpawnFromSide::Side::left, 50, canvasRect);
  GUIElement* award = Element(overGui->AwardText->gameObject(), 0.2f);
  OffScreen(award, MoveOffScreen::Side::right, canvasRect);
  FromSide(award, SpawnFromSide::Side::right, 50, canvasRect);
  GUIElement* beat = Element(overGui->RankText->gameObject(), 0.3f);
  Fade<FadeOut>(beat, false, 4);
  Fade<FadeIn>(beat, true, 2);
  // The first pair spells out its type and the second takes it over. At 380 wide and centred on
  // -220 and 220, the buttons leave a gap of 60 between them.
  for (auto [button, x] :
       {std::pair{"OnRetryButtonClick", -220.0f}, {"OnBackButtonClick", 220.0f}}) {
    // The name is a plain character pointer, so one side of the comparison is made a std::string
    // to compare the text and not the addresses. Both buttons target o, where GameOverGUI sits.
    GUIElement* e =
        Element(TextButton(button, o, {x, -480}, {380, 170}, buttonColor, o,
                           button == std::string("OnRetryButtonClick") ? "再来一次" : "返回")
                    ->gameObject(),
                0.1f, rank);
    OffScreen(e, MoveOffScreen::Side::bottom, canvasRect);
    Pop(e);
  }
  for (const Ref<Button>& b : {overGui->VideoBtn, overGui->CommentBtn}) {
    GUIElement* e = Element(b->gameObject(), 0.4f);
    OffScreen(e, MoveOffScreen::Side::bottom, canvasRect);
    FromSide(e, SpawnFromSide::Side::bottom, 40, canvasRect);
  }

  // A plain picture without a GUICanvas or element drivers: it has no spawn or disappear effects
  // and is shown and hidden as a whole.
  SceneObject* shopPanel =
      gb::kit::Picture("shopGUI", root, {0, 0}, {1080, 1920}, Color(0.1f, 0.12f, 0.18f, 0.95f))
          ->gameObject();
  BigLabel("ShopTitle", shopPanel, {0, 600}, {900, 200}, "商店", 120);
  TextButton("deactivateShopGUI", shopPanel, {0, -600}, {500, 170}, buttonColor, managerObject,
             "关闭");
  // Switched off after its title and close button are in place; both are children, so they go with
  // it.
  shopPanel->SetActive(false);

  gui->mainMenuGUI = title;
  gui->inGameGUI = inGame;
  gui->gameOverGUI = over;
  gui->shopGUI = shopPanel;
}

}  // namespace arcade

// "Game4": the snake game. The camera looks straight down on the track (screen up is +z); the
// snake runs up the screen along five lanes one unit wide; twelve rows of five places, four
// units apart, are taken from behind the head and put ahead again.
#include <memory>
#include <string>
#include <vector>

#include "arcade/scenes/arcade_scenes.h"
#include "arcade/snake/block_destroy.h"
#include "arcade/snake/block_script.h"
#include "arcade/snake/box_shader_divided.h"
#include "arcade/snake/call_texture.h"
#include "arcade/snake/camera_move.h"
#include "arcade/snake/color_c.h"
#include "arcade/snake/increse_block.h"
#include "arcade/snake/line_block.h"
#include "arcade/snake/normal_block.h"
#include "arcade/snake/player_movment.h"
#include "engine/audio/audio_source.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// Builds the whole snake scene in code and wires it by setting component fields and by naming the
// methods that buttons and pointer events call. The helpers make shapes, flat texts, pictures and
// inactive templates; BuildGame4 joins them into camera, snake, track and screens. The recycler
// and the spawn point are children of the camera, so they travel with it while the rows stand
// still until they are moved ahead. Order matters: templates come before the rows that refer to
// them, the manager before the buttons that target it, and the skin pictures before the shop that
// shows them.
constexpr int kRows = 12;
constexpr int kPlaces = 5;
constexpr float kRowGap = 4;
// Row r starts at z 8 + 4r, so the twelve rows cover 8 to 52 and leave the head, which starts at z
// 0, a free stretch.
constexpr float kFirstRow = 8;
// Also the distance at which a ball follows the one ahead, since the controller takes its
// threshold from the prefab's collider.
constexpr float kBallRadius = 0.25f;
// Balls roll at y 0.5 while PlayerManager sits at its run height -7.91.
constexpr float kBallLocalY = 0.5f + 7.91f;
// Indexed by skin and used twice, for the prices the controller charges and for the labels in the
// shop, so the two can't drift apart. Skin 0 costs nothing, as it is owned from the start.
const int kPrices[PlayerMovment::kSkins] = {0, 100, 200, 300, 500, 1000};

// Makes a new material on each call, so recolouring one shape built here leaves the others alone.
std::shared_ptr<Material> Flat(Color c) {
  auto m = std::make_shared<Material>("Unlit/Texture");
  m->color = c;
  return m;
}

// Gives a drawn object without a collider; callers add the one they need. A null parent makes a
// root, and then the local position and scale are also the world's.
SceneObject* Shape(const std::string& name, SceneObject* parent, std::shared_ptr<Mesh> mesh,
                   Vector3 localPosition, Vector3 localScale, Color color) {
  SceneObject* o = SceneObject::Create(name);
  // Attached without keeping the world pose, and before the position and scale are set, so those
  // values count relative to the parent.
  if (parent) o->transform().SetParent(&parent->transform(), false);
  o->transform().localPosition = localPosition;
  o->transform().localScale = localScale;
  o->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(Flat(color));
  return o;
}

// A 3D text lying on the track, read from above.
SceneObject* FlatText(const std::string& name, SceneObject* parent, Vector3 localPosition,
                      Vector3 localEuler, float size, Color color) {
  SceneObject* o = SceneObject::Create(name);
  // Unlike Shape, this needs a parent, as the pointer is used without a check.
  o->transform().SetParent(&parent->transform(), false);
  o->transform().localPosition = localPosition;
  o->transform().SetLocalEulerAngles(localEuler);
  o->AddComponent<MeshRenderer>();
  auto* text = o->AddComponent<TextMesh>();
  text->characterSize = size;
  text->anchor = TextAnchor::MiddleCenter;
  text->alignment = TextAlignment::Center;
  text->color = color;
  return o;
}

// A round ball picture of `color`; the head's has two eyes, the tail's is smaller.
std::shared_ptr<Sprite> Ball(Color color, int part) {
  constexpr int n = 32;
  auto t = std::make_shared<Texture2D>(n, n);
  std::vector<Color32> pixels(n * n, Color32(0, 0, 0, 0));
  // `part` is 0 for the head, 1 for the body and 2 for the tail. The full radius 15.5 reaches from
  // the centre at 15.5 to the outermost of the 32 pixels; the tail's 11.5 leaves a margin of four.
  const float r = part == 2 ? 11.5f : 15.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = x - 15.5f, dy = y - 15.5f;
      const float d2 = dx * dx + dy * dy;
      // Pixels outside the circle keep the transparent fill. The corner (0, 0), for one, has a
      // squared distance of 480.5 against a limit of 240.25.
      if (d2 > r * r) continue;
      // The outer two pixels are darkened by 30 percent as a rim, which keeps neighbouring balls
      // of one hue apart.
      Color c = d2 > (r - 2) * (r - 2) ? Color::Lerp(color, Color::black(), 0.3f) : color;
      // The eyes, columns 8 to 12 and 19 to 23, mirror each other about the centre 15.5. They lie
      // past the centre in y, which marks the front of the head.
      if (part == 0 && y >= 18 && y <= 22 && ((x >= 8 && x <= 12) || (x >= 19 && x <= 23)))
        c = Color(0.1f, 0.1f, 0.15f, 1);
      pixels[static_cast<std::size_t>(y * n + x)] = c;
    }
  t->SetPixels32(pixels);
  t->filterMode = FilterMode::Point;
  t->Apply();
  // At 64 pixels a unit the 32-pixel picture is 0.5 wide, exactly the diameter of the ball's
  // collider. Changing the radius means changing this too.
  return Sprite::Create(t, Rect(0, 0, n, n), Vector2(0.5f, 0.5f), 2 * n);
}

// Columns change colour every four pixels, beginning with `b`: 0 to 3 are `b`, 4 to 7 are `a`, and
// so on, which gives four bands.
std::shared_ptr<Texture2D> Stripes(Color a, Color b) {
  constexpr int n = 16;
  auto t = std::make_shared<Texture2D>(n, n);
  std::vector<Color32> pixels(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) pixels[static_cast<std::size_t>(y * n + x)] = (x / 4) % 2 ? a : b;
  t->SetPixels32(pixels);
  t->Apply();
  return t;
}

// A ball of the snake: tagged "Player", a sphere collider on a body without gravity, its skin
// picture on its first child.
SceneObject* SnakeBall(const std::string& name, SceneObject* parent) {
  SceneObject* o =
      Shape(name, parent, Mesh::Sphere(), {0, kBallLocalY, 0}, {1, 1, 1}, Color::white());
  o->SetTag("Player");
  // The sphere mesh stays hidden because the flat skin picture is what the player should see.
  o->GetComponent<MeshRenderer>()->SetEnabled(false);
  o->AddComponent<SphereCollider>()->radius = kBallRadius;
  auto* body = o->AddComponent<Rigidbody>();
  body->useGravity = false;
  // Without this, contacts would roll the ball and tilt its skin out of the camera's view.
  body->SetFreezeRotation(true);
  SceneObject* skin = SceneObject::Create("Skin");
  skin->transform().SetParent(&o->transform(), false);
  // A sprite stands in the x-y plane; a quarter turn about x lays it flat on the track, facing the
  // camera above.
  skin->transform().SetLocalEulerAngles(Vector3(90, 0, 0));
  // Added without a picture, as the skin isn't known until a run is started.
  skin->AddComponent<SpriteRenderer>();
  return o;
}

// The template stays inactive, so it takes no part in the game itself, and a copy must be
// activated after it is placed.
SceneObject* NormalBlockTemplate() {
  SceneObject* o =
      Shape("NormalBlock", nullptr, Mesh::Cube(), {0, 0, 0}, {1, 1, 1}, Color::white());
  o->SetTag("BlockCollider");
  o->AddComponent<BoxCollider>();
  auto* block = o->AddComponent<NormalBlock>();
  const Color side(0.2f, 0.2f, 0.25f, 1);
  // The strips cover x 0.44 to 0.5 on either side, flush with the cube's edges. Raising them by
  // 0.01 keeps their tops from flickering against the cube's, and the count at 0.52 lies above
  // both.
  block->_SideBlock[0] = Shape("SideL", o, Mesh::Cube(), {-0.47f, 0.01f, 0}, {0.06f, 1, 1}, side);
  block->_SideBlock[1] = Shape("SideR", o, Mesh::Cube(), {0.47f, 0.01f, 0}, {0.06f, 1, 1}, side);
  block->_TextCount =
      FlatText("Count", o, {0, 0.52f, 0}, {90, 0, 0}, 0.28f, Color(0.15f, 0.15f, 0.2f, 1));
  // A root object of its own and not a child, so it doesn't vanish or scale with the block it
  // belongs to.
  SceneObject* effect = Shape("BreakEffect", nullptr, Mesh::Sphere(), {0, 0, 0}, {1.2f, 0.1f, 1.2f},
                              Color(1, 1, 1, 0.8f));
  effect->SetActive(false);
  block->_Effect = effect;
  o->SetActive(false);
  return o;
}

// The count sits at local y -8 because a pick-up in a row is flattened to a y scale of about
// 0.066: that makes 0.53, and the half turn puts it above the disc.
SceneObject* CapBlockTemplate() {
  SceneObject* o =
      Shape("CapBlock", nullptr, Mesh::Capsule(), {0, 0, 0}, {1, 1, 1}, Color(1, 0.85f, 0.2f, 1));
  // A trigger, so the snake rolls through the pick-up instead of being stopped by it as by a
  // block.
  o->AddComponent<CapsuleCollider>()->isTrigger = true;
  auto* cap = o->AddComponent<IncreseBlock>();
  // Under the pick-up's flat scale and half turn: a text read from above over the disc.
  cap->_TextCount =
      FlatText("Count", o, {0, -8, 0}, {-90, 0, 0}, 0.9f, Color(0.15f, 0.15f, 0.2f, 1));
  o->SetActive(false);
  return o;
}

SceneObject* LineBlockTemplate() {
  SceneObject* o = SceneObject::Create("LineBlock");
  auto* line = o->AddComponent<LineBlock>();
  // The layouts run along the lanes: on the place's left edge, its middle, its right edge.
  const float xs[3] = {-0.5f, 0, 0.5f};
  for (int i = 0; i < 3; ++i) {
    // A wall is 3 long while rows are 4 apart, so walls in neighbouring rows leave a gap of 1
    // through which the snake can change lanes.
    SceneObject* wall = Shape("Line" + std::to_string(i), o, Mesh::Cube(), {xs[i], 0, 0},
                              {0.08f, 1, 3}, Color(0.9f, 0.9f, 0.95f, 1));
    wall->AddComponent<BoxCollider>();
    line->_LineSet.push_back(wall);
  }
  o->SetActive(false);
  return o;
}

// The default colour is dark for the nearly white panels; captions on the dark title and over the
// track pass `light` instead.
Text* Caption(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size,
              const std::string& text, int fontSize, Color color = Color(0.15f, 0.15f, 0.2f, 1)) {
  Text* t = gb::kit::Label(name, parent, pos, size, text, fontSize);
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  return t;
}

// A hidden panel is still built in full, so its texts and buttons can be wired now and need
// nothing but activating later.
SceneObject* Panel(const std::string& name, SceneObject* parent, Vector2 size, bool shown) {
  SceneObject* o =
      gb::kit::Picture(name, parent, {0, 0}, size, Color(1, 1, 1, 0.93f))->gameObject();
  o->SetActive(shown);
  return o;
}

// The method is bound by its name as a string, so renaming it in the controller compiles without
// complaint here and has to be repeated by hand.
void PointerEntry(EventTrigger* trigger, EventTriggerType type, SceneObject* target,
                  const char* method) {
  EventTrigger::Entry entry;
  entry.eventID = type;
  entry.callback.AddPersistentListener(target, method);
  trigger->triggers.push_back(std::move(entry));
}

}  // namespace

void BuildGame4() {
  SceneObject* cameraObject = gb::kit::MainCamera();
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographic = true;
  camera->backgroundColor = Color(0.16f, 0.18f, 0.24f, 1);
  cameraObject->transform().SetPosition(Vector3(0, 20, 2.5f));
  // Turned to look straight down, which makes the camera's up direction the world's +z, the way
  // the snake runs.
  cameraObject->transform().SetEulerAngles(Vector3(90, 0, 0));
  auto* music = cameraObject->AddComponent<AudioSource>();
  music->loop = true;
  // Music stays silent on loading the scene and has to be started by code.
  music->playOnAwake = false;
  auto* service = cameraObject->AddComponent<launcher::Service_hop>();
  auto* follow = cameraObject->AddComponent<CameraMove>();
  follow->_z = -2.5f;  // the camera keeps 2.5 ahead: the head runs in the lower third
  follow->_i = 2.5f;   // half the five lanes across the screen's width
  follow->_y = 1;
  // The size is half the view's height: 2.5 / 1080 * 1920 is about 4.44. From z 2.5 the camera
  // thus sees -1.94 to 6.94, with the head at 0 near the bottom.
  camera->orthographicSize = follow->_i / 1080 * 1920 / follow->_y;
  // The recycler behind the view and the place rows go to, 48 ahead of it (the camera's local
  // y is the world's z, its local z the depth down to the track).
  SceneObject* recycler = SceneObject::Create("BlockDestroy");
  recycler->transform().SetParent(&cameraObject->transform(), false);
  // With the camera at z 2.5 and height 20 this is world z -4.5 and y 0.5, level with the rows and
  // beyond the view's lower edge at -1.94, so a row is out of sight before it is taken away.
  recycler->transform().localPosition = Vector3(0, -7, 19.5f);
  auto* recyclerBox = recycler->AddComponent<BoxCollider>();
  recyclerBox->isTrigger = true;
  // In the camera's axes: 12 across covers all five lanes, 1 along the track, and 40 in depth, so
  // the height of the rows doesn't have to be matched exactly.
  recyclerBox->size = Vector3(12, 1, 40);
  auto* destroy = recycler->AddComponent<BlockDestroy>();
  SceneObject* spawn = SceneObject::Create("SpwanPoint");
  spawn->transform().SetParent(&cameraObject->transform(), false);
  // The offset is the length of all twelve rows, 12 * 4 = 48. A row taken at -4.5 goes to 43.5,
  // four past the last one at 39.5, which keeps the spacing even. A change of kRows or kRowGap
  // carries over by itself.
  spawn->transform().localPosition = Vector3(0, -7 + kRows * kRowGap, 19.5f);
  destroy->_SpwanPoint = spawn;

  // The snake.
  SceneObject* manager = SceneObject::Create("PlayerManager");
  auto* snake = manager->AddComponent<PlayerMovment>();
  snake->_Camera = cameraObject;
  snake->service = service;
  // The number of balls a run begins with, though the list below holds just the head; the others
  // are added as copies of the prefab.
  snake->beginsize = 4;
  snake->speed = 1;
  SceneObject* head = SnakeBall("Head", manager);
  // Hidden on the title; starting a run shows it.
  head->SetActive(false);
  snake->BodyPart = {&head->transform()};
  SceneObject* ball = SnakeBall("BodyBall", nullptr);
  ball->SetActive(false);
  snake->bodayprefab = ball;
  snake->_Text =
      FlatText("BallCount", manager, {0, kBallLocalY, 1.8f}, {90, 0, 0}, 0.3f, Color(1, 1, 1, 1));
  snake->_Text->GetComponent<TextMesh>()->text = "1";
  snake->_Text->GetComponent<MeshRenderer>()->SetEnabled(false);
  SceneObject* effect = Shape("Effect", nullptr, Mesh::Sphere(), {0, 0, 0}, {0.9f, 0.1f, 0.9f},
                              Color(1, 0.95f, 0.7f, 0.8f));
  effect->SetActive(false);
  snake->_Effect = effect;

  // Six skins: head, body and tail pictures of one hue each.
  const Color hues[PlayerMovment::kSkins] = {{0.35f, 0.85f, 0.45f, 1}, {0.3f, 0.6f, 1, 1},
                                             {1, 0.55f, 0.25f, 1},     {0.85f, 0.35f, 0.9f, 1},
                                             {1, 0.85f, 0.2f, 1},      {0.95f, 0.3f, 0.35f, 1}};
  // The three lists are filled together, so one index means the same skin in each. Body and tail
  // are the hue lightened by 25 and 45 percent: a red of 0.35 becomes 0.5125 and 0.6425.
  for (const Color& c : hues) {
    snake->_HeadTexture.push_back(Ball(c, 0));
    snake->_BodyTexture.push_back(Ball(Color::Lerp(c, Color::white(), 0.25f), 1));
    snake->_TailTexture.push_back(Ball(Color::Lerp(c, Color::white(), 0.45f), 2));
  }
  snake->_PriceOnShop.assign(std::begin(kPrices), std::end(kPrices));

  // The track.
  SceneObject* normal = NormalBlockTemplate();
  SceneObject* cap = CapBlockTemplate();
  SceneObject* line = LineBlockTemplate();
  for (int r = 0; r < kRows; ++r) {
    SceneObject* row = SceneObject::Create("Row" + std::to_string(r));
    row->SetTag("BlockSpwan");
    row->transform().SetPosition(Vector3(0, 0.5f, kFirstRow + r * kRowGap));
    auto* rowBox = row->AddComponent<BoxCollider>();
    rowBox->isTrigger = true;
    // A trigger as wide as the five lanes but only 0.2 deep, so it marks the row's line without
    // stopping the snake.
    rowBox->size = Vector3(kPlaces, 1, 0.2f);
    auto* script = row->AddComponent<BlockScript>();
    script->_NormalBlock_Prefab = normal;
    script->_CapBlock_Prefab = cap;
    script->_LineBlock_Prefab = line;
    for (int p = 0; p < kPlaces; ++p) {
      SceneObject* place = SceneObject::Create("Place" + std::to_string(p));
      place->transform().SetParent(&row->transform(), false);
      // Centres the places on the row: p - 2 gives x -2 to 2, one lane apart. The division is in
      // floating point, so an even number of places would come out centred as well.
      place->transform().localPosition = Vector3(p - (kPlaces - 1) / 2.0f, 0, 0);
      script->_SpwanPoint.push_back(place);
    }
  }
  // A gift box beside the start line, its +x face painted.
  SceneObject* gift = Shape("GiftBox", nullptr, Mesh::Cube(), {-2, 0.3f, -1.5f}, {0.6f, 0.6f, 0.6f},
                            Color::white());
  gift->AddComponent<BoxShaderDivided>()->ItemTexture =
      Stripes(Color(0.95f, 0.3f, 0.35f, 1), Color(1, 1, 1, 1));
  SceneObject::Create("CallTexture")->AddComponent<CallTexture>();

  // The screen. "PlayArea" under everything takes the steering finger.
  SceneObject* canvas = gb::kit::ScreenCanvas();
  SceneObject* play =
      gb::kit::Picture("PlayArea", canvas, {0, 0}, {1080, 1920}, {1, 1, 1, 0})->gameObject();
  // The picture behind this is fully transparent yet still receives the pointer. Being the first
  // child of the canvas, it lies beneath the panels, which therefore take the touches while they
  // are shown.
  auto* trigger = play->AddComponent<EventTrigger>();
  PointerEntry(trigger, EventTriggerType::PointerDown, manager, "_OnMouseDown");
  PointerEntry(trigger, EventTriggerType::PointerUp, manager, "_MouseUp");
  PointerEntry(trigger, EventTriggerType::Drag, manager, "_OnMouseDrag");
  const Color light(1, 1, 1, 1);
  snake->_ScoreText = Caption("ScoreText", canvas, {0, 820}, {600, 140}, "0", 96, light);

  // The title.
  SceneObject* title = Panel("MainMenu", canvas, {1080, 1920}, true);
  // Replaces the panel's near-white with a translucent dark tone, so the track shimmers through
  // and the light captions stay readable.
  title->GetComponent<Image>()->color = Color(0.16f, 0.18f, 0.24f, 0.85f);
  snake->_StartMainMenu = title;
  Caption("Title", title, {0, 600}, {900, 160}, "贪吃蛇", 110, light);
  Caption("Tip", title, {0, 420}, {900, 80}, "滑动屏幕控制方向", 44, light)
      ->gameObject()
      ->AddComponent<ColorC>();
  snake->_StartMenuHeadImage = gb::kit::Picture("HeadImage", title, {0, 200}, {120, 120}, light);
  // The three body pictures stand at y 90, -10 and -110. They are 110 high but 100 apart, so they
  // overlap slightly and read as one snake between head and tail.
  for (int i = 0; i < 3; ++i)
    snake->_StartMenuBodyImage.push_back(gb::kit::Picture("BodyImage" + std::to_string(i), title,
                                                          {0, 90.0f - 100 * i}, {110, 110}, light));
  snake->_StartMenuTailImage = gb::kit::Picture("TailImage", title, {0, -210}, {90, 90}, light);
  Text* coinText = Caption("CoinText", title, {0, -340}, {600, 90}, "", 52, light);
  gb::kit::MakeButton("StartButton", title, {0, -520}, {500, 180}, Color(0.3f, 0.8f, 0.4f, 1),
                      manager, "_StartGame");
  gb::kit::MakeButton("ShopButton", title, {0, -740}, {360, 140}, Color(0.6f, 0.4f, 0.9f, 1),
                      manager, "OpenShop");
  gb::kit::MakeButton("BackButton", title, {-420, 840}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1),
                      manager, "Back");

  // The shop: a buy and a select button for each skin.
  SceneObject* shop = Panel("Shop", canvas, {1000, 1600}, false);
  snake->Shop = shop;
  Caption("ShopTitle", shop, {0, 700}, {800, 120}, "皮肤", 80);
  Text* shopCoins = Caption("ShopCoinText", shop, {0, 580}, {600, 90}, "", 52);
  for (int i = 0; i < PlayerMovment::kSkins; ++i) {
    // Skin rows run down from y 420 in steps of 180, the sixth at -480, which leaves room for the
    // two buttons at -680.
    const float y = 420.0f - 180 * i;
    const std::string n = std::to_string(i);
    gb::kit::Picture("SkinPicture" + n, shop, {-330, y}, {120, 120}, light,
                     snake->_HeadTexture[static_cast<std::size_t>(i)]);
    Caption("Price" + n, shop, {-120, y}, {240, 90}, std::to_string(kPrices[i]), 48);
    // The loop index travels with the button as the argument of _BuyThis, so one method serves all
    // six skins.
    Button* buy = gb::kit::MakeButton("BuyBtn" + n, shop, {250, y}, {300, 130},
                                      Color(1, 0.75f, 0.2f, 1), manager, "_BuyThis", i);
    Caption("Text", buy->gameObject(), {0, 0}, {280, 110}, "购买", 48);
    // Placed exactly over the buy button. The controller shows one of the two according to
    // ownership, so both being active would let one cover the other.
    Button* select =
        gb::kit::MakeButton("SelectBtn" + n, shop, {250, y}, {300, 130},
                            Color(0.3f, 0.75f, 0.95f, 1), manager, "_SelectedPicture", i);
    Caption("Text", select->gameObject(), {0, 0}, {280, 110}, "选择", 48);
    // Pushed in skin order, because the controller addresses both lists by skin number.
    snake->_BuyBtm.push_back(buy->gameObject());
    snake->_SelectedBtm.push_back(select->gameObject());
  }
  snake->_BuyPanel = Panel("BuyPanel", shop, {700, 400}, false);
  snake->ShopVideoBtn = gb::kit::MakeButton("ShopVideoBtn", shop, {-250, -680}, {300, 130},
                                            Color(0.3f, 0.6f, 1, 1), cameraObject, "CallVideo", 1)
                            ->gameObject();
  gb::kit::MakeButton("ExitShop", shop, {250, -680}, {300, 130}, Color(0.4f, 0.4f, 0.8f, 1),
                      manager, "ExitShop");

  // The relive offer.
  SceneObject* relive = Panel("Relife", canvas, {900, 1200}, false);
  snake->_Relife = relive;
  Caption("ReliveTitle", relive, {0, 480}, {700, 110}, "复活", 80);
  snake->showRelifeScore = Caption("showRelifeScore", relive, {0, 340}, {600, 120}, "0", 96);
  snake->showRelifeHighScore = Caption("showRelifeHighScore", relive, {0, 220}, {760, 80}, "", 48);
  snake->timeOutText = Caption("timeOutText", relive, {0, 60}, {300, 160}, "5", 120);
  Image* fill =
      gb::kit::Picture("adTimerImage", relive, {0, -70}, {600, 40}, Color(0.95f, 0.45f, 0.2f, 1));
  // A filled image is drawn in part according to fillAmount, so the bar can shrink with the
  // countdown while its rectangle stays 600 wide.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  snake->adTimerImage = fill;
  snake->showRelifeCoin = Caption("showRelifeCoin", relive, {0, -180}, {600, 80}, "", 48);
  // The order is fixed by use: the yellow picture stands for paying with coins, the blue one for
  // watching a video.
  snake->relifeBtnSprite = {Ball(Color(1, 0.8f, 0.2f, 1), 1), Ball(Color(0.3f, 0.6f, 1, 1), 1)};
  snake->RelifeBtn = gb::kit::MakeButton("RelifeBtn", relive, {0, -380}, {420, 160}, light, manager,
                                         "SpendCoinOrWatchAdToContinue");

  // The game-over screen.
  SceneObject* over = Panel("GameOver", canvas, {900, 1400}, false);
  snake->_GameOver = over;
  snake->_ScoreTextOnOver = Caption("ScoreTextOnOver", over, {0, 520}, {600, 160}, "0", 120);
  snake->_HighScoreTextOver = Caption("HighScoreTextOver", over, {0, 380}, {760, 80}, "", 48);
  snake->_GetCoin = Caption("GetCoin", over, {0, 280}, {760, 80}, "", 48);
  Text* overCoins = Caption("CoinTextOnOver", over, {0, 180}, {600, 80}, "", 48);
  snake->RankText = Caption("RankText", over, {0, 80}, {800, 80}, "", 44);
  gb::kit::MakeButton("BackToMap", over, {0, -150}, {420, 150}, Color(0.3f, 0.8f, 0.4f, 1), manager,
                      "BackToMap");
  gb::kit::MakeButton("BackBtn", over, {0, -330}, {420, 130}, Color(0.4f, 0.4f, 0.8f, 1), manager,
                      "Back");
  // Targets the camera object, which carries the service bridge, and not the manager as the
  // buttons above do.
  snake->VideoBtn = gb::kit::MakeButton("VideoBtn", over, {-250, -520}, {150, 150},
                                        Color(0.3f, 0.6f, 1, 1), cameraObject, "CallVideo", 1);
  snake->CommentBtn = gb::kit::MakeButton("CommentBtn", over, {250, -520}, {150, 150},
                                          Color(1, 0.8f, 0.1f, 1), cameraObject, "CallComment", 1);
  // Set last, since the three texts come from different panels. The order title, game over, shop
  // must stay, as the list is also read by index.
  snake->_CoinText = {coinText, overCoins, shopCoins};
}

}  // namespace arcade

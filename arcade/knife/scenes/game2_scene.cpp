// Scene data of the knife game's play ("Game2") and the templates it makes its logs, knives and
// apples from. World units: the view is 10 high (orthographic size 5) and 5.625 wide, so logs
// are 2.8 wide and knives 1 long; logs turn at y = 1.8, the waiting knife stands at y = -3.2.
// A log sprite is 2 units across (collider radius 1), a knife sprite 0.28 x 1.1 and an apple
// 0.56, so that in a log (scaled 1.4) placed knives are as long as thrown ones and apples sit
// on the rim.
#include <map>
#include <memory>
#include <string>

#include "arcade/knife/apple.h"
#include "arcade/knife/circle.h"
#include "arcade/knife/data/knife_logs.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/knife_counter.h"
#include "arcade/knife/knife_hop.h"
#include "arcade/scenes/arcade_scenes.h"
#include "engine/kit/scene_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// Ties the picture sizes in pixels to world units: a 200-pixel log is 2 units across, a 28 x 110
// knife 0.28 x 1.1 and a 56-pixel apple 0.56. The collider sizes below depend on it.
constexpr float kPixelsPerUnit = 100;

// Returns one shared sprite per name. make runs on the first request for a name and is ignored
// after that, so a name must stand for one picture. Changing a returned sprite changes it for
// everything that uses it.
std::shared_ptr<Sprite> Art(const std::string& name, std::shared_ptr<Texture2D> (*make)()) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  // The lookup inserts an empty pointer for a new name, and the reference lets the block below
  // fill that same entry.
  auto& sprite = cache[name];
  if (!sprite) {
    sprite = PlaceholderArt::SpriteOf(make(), {0.5f, 0.5f}, kPixelsPerUnit);
    sprite->name = name;
  }
  return sprite;
}

// A log's look: a disc of wood with a darker ring; white, tinted by the renderer for bosses.
std::shared_ptr<Sprite> LogSprite(const std::string& name, Color wood) {
  // The key is the name alone, so the wood colour counts on the first call for a name; a second
  // colour needs a second name. The colour is painted into the pixels here, and LogTemplate leaves
  // the renderer white.
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  auto& sprite = cache[name];
  if (!sprite) {
    auto disc = PlaceholderArt::Circle(200, 200, wood);
    auto ring =
        PlaceholderArt::Ring(200, 200, 10, Color(wood.r * 0.7f, wood.g * 0.7f, wood.b * 0.7f, 1));
    // Copies just the solid pixels of the ring. Copying the clear ones too would erase the wood
    // inside it.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        if (ring->GetPixel(x, y).a > 0.5f) disc->SetPixel(x, y, ring->GetPixel(x, y));
    disc->Apply();
    sprite = PlaceholderArt::SpriteOf(disc, {0.5f, 0.5f}, kPixelsPerUnit);
    sprite->name = name;
  }
  return sprite;
}

std::shared_ptr<Sprite> KnifeSprite() {
  // Blade up: the tip is the top.
  return Art("Knife", [] {
    // Points are fractions of the 28 x 110 picture, with y upwards. The handle is the narrow part
    // up to 0.4 (44 pixels), the blade widens to full width at 0.45, and the point starts at 0.85.
    // The colliders in KnifeTemplate are fitted to these proportions. White lets the renderer's
    // tint give the final colour.
    return PlaceholderArt::Polygon(28, 110,
                                   {{0.2f, 0},
                                    {0.8f, 0},
                                    {0.8f, 0.4f},
                                    {1, 0.45f},
                                    {1, 0.85f},
                                    {0.5f, 1},
                                    {0, 0.85f},
                                    {0, 0.45f},
                                    {0.2f, 0.4f}},
                                   Color::white());
  });
}

std::shared_ptr<Sprite> AppleSprite() {
  return Art("Apple", [] { return PlaceholderArt::Circle(56, 56, Color(0.9f, 0.15f, 0.15f, 1)); });
}

std::shared_ptr<Sprite> BlockSprite() {
  return Art("Block", [] { return PlaceholderArt::Solid(20, 20, Color::white()); });
}

// Adds the renderer and returns it for callers that keep a reference, as the apple does. The
// orders in use are -10 for the floor, 1 for logs and 2 for knives and apples, so that knives and
// apples are drawn over the log.
SpriteRenderer* Look(SceneObject* o, std::shared_ptr<Sprite> sprite, Color color, int order) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->color = color;
  r->sortingOrder = order;
  return r;
}

// A short burst of particles that plays when told.
ParticleSystem* Effect(SceneObject* o, int count) {
  auto* p = o->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->main.loop = false;
  p->main.duration = 0.2f;
  p->main.startLifetime = 0.6f;
  // No steady flow: the particles come from the single burst at time 0, so count is the whole size
  // of the effect.
  p->emission.rateOverTime = 0;
  p->emission.bursts = {{0, count}};
  return p;
}

// Gives null when the template or its particle system is not found, so the effect fields of a log
// can be null.
ParticleSystem* LoadEffect(const char* name) {
  SceneObject* o = Resources::Load(name);
  return o ? o->GetComponent<ParticleSystem>() : nullptr;
}

const Color kWood(0.72f, 0.5f, 0.3f, 1);
const Color kBlueWood(0.45f, 0.6f, 0.8f, 1);

// Builds ordinary logs and bosses alike. A null boss means an ordinary log with the plain wood
// look; otherwise the boss gives the name and colour of the sprite, and data is expected to be
// that boss's own log entry.
SceneObject* LogTemplate(const std::string& name, SceneObject* parent, const KnifeLogData& data,
                         const KnifeBossData* boss) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetTag("Wood");
  Look(o, boss ? LogSprite("Boss" + boss->Bossname, boss->colour) : LogSprite("Wood", kWood),
       Color::white(), 1);
  // Half of the 2-unit sprite, before any scaling of the log, so the collider follows the edge of
  // the disc.
  o->AddComponent<CircleCollider2D>()->radius = 1;
  auto* log = o->AddComponent<Circle>();
  log->totalKnife = data.totalKnife;
  log->RandomRotation = data.RandomRotation;
  log->RandomLevels = data.RandomLevels;
  log->isBoss = boss != nullptr;
  log->woodSprite = LogSprite("Wood", kWood);
  log->blueWoodSprite = LogSprite("BlueWood", kBlueWood);
  // These four names must match the ones registered in RegisterKnifePlayTemplates.
  log->hitParticle = LoadEffect("KnifeHitParticle");
  log->splashParticle = LoadEffect("SplashParticle");
  log->WoodSplatParticle = LoadEffect("WoodSplatParticle");
  log->BlueWoodSplatParticle = LoadEffect("BlueWoodSplatParticle");
  log->woodHitSfx = AudioClip::Create("woodHitSfx", 0.3f);
  log->LasthitSfx = AudioClip::Create("LasthitSfx", 0.6f);
  return o;
}

SceneObject* AppleTemplate(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("Apple", parent);
  o->SetTag("Apple");
  auto* apple = o->AddComponent<Apple>();
  apple->Sprite = Look(o, AppleSprite(), Color::white(), 2);
  auto* rim = o->AddComponent<CircleCollider2D>();
  // Half of the apple's 0.56 width. As a trigger it reports a touch without pushing the knife
  // away.
  rim->radius = 0.28f;
  rim->isTrigger = true;
  auto* body = o->AddComponent<Rigidbody2D>();
  body->bodyType = RigidbodyType2D::Kinematic;
  apple->rb = body;
  // The splash is a child of the apple and does not start by itself, since Effect turns
  // playOnAwake off.
  apple->splatApple = Effect(SceneObject::Create("splatApple", o), 10);
  apple->appleHitSfx = AudioClip::Create("appleHitSfx", 0.4f);
  return o;
}

}  // namespace

// Builds a throwable knife around a given picture. It stands outside the unnamed namespace, so
// code in other files can make knives with their own sprite and tint. The colliders scale with the
// picture, so a longer knife keeps the same proportions.
SceneObject* KnifeTemplate(const std::string& name, SceneObject* parent,
                           std::shared_ptr<Sprite> sprite, Color tint) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetTag("Knife");
  // Read the size before the next statement moves the sprite away. The extents are half sizes,
  // hence the doubling; without a sprite, the size of the standard knife is used.
  const Vector3 size = sprite ? sprite->bounds().extents * 2 : Vector3(0.28f, 1.1f, 0);
  Look(o, std::move(sprite), tint, 2);
  auto* body = o->AddComponent<Rigidbody2D>();
  // Kinematic, without gravity and with rotation frozen: the physics step neither drops nor turns
  // the knife, so its movement is left to code.
  body->bodyType = RigidbodyType2D::Kinematic;
  body->gravityScale = 0;
  body->SetFreezeRotation(true);
  // Fast: it must meet a thin stuck knife before the wood behind it.
  body->collisionDetectionMode = CollisionDetectionMode2D::Continuous;
  // The blade (its top quarter is left free, so that the tip sinks into the wood) and the
  // handle, in proportion to the picture.
  auto* edge = o->AddComponent<BoxCollider2D>();
  // For a height of 1.1 this box is 0.297 tall and runs from -0.0495 to 0.2475, leaving 0.3025
  // free below the tip at 0.55.
  edge->size = {size.x, 0.27f * size.y};
  edge->offset = {0, 0.09f * size.y};
  auto* handle = o->AddComponent<BoxCollider2D>();
  // The handle box runs from -0.5445 to -0.0495 for the same knife, so the two boxes meet without
  // gap or overlap. Change one offset or height and the other must follow.
  handle->size = {0.7f * size.x, 0.45f * size.y};
  handle->offset = {0, -0.27f * size.y};
  // Both colliders start disabled, so a new knife touches nothing until code enables them.
  edge->SetEnabled(false);
  handle->SetEnabled(false);
  auto* knife = o->AddComponent<Knife_hop>();
  knife->speed = 20;
  knife->rb = body;
  knife->knifeHitsfx = AudioClip::Create("knifeHitsfx", 0.4f);
  knife->ThrowKnifeSfx = AudioClip::Create("ThrowKnifeSfx", 0.3f);
  return o;
}

// Registers the builders by name; the objects are made later, when a template is asked for.
// BuildGame2 and LoadEffect fetch by these same names, so this has to run before the scene is
// built.
void RegisterKnifePlayTemplates(SceneRegistry& scenes) {
  // The lambdas keep the bare pointer, which stays valid because the names are string literals.
  for (const char* name : {"KnifeHitParticle", "SplashParticle"})
    scenes.RegisterTemplate(name, [name](SceneObject* parent) {
      SceneObject* o = SceneObject::Create(name, parent);
      Effect(o, 6);
      return o;
    });
  for (const char* name : {"WoodSplatParticle", "BlueWoodSplatParticle"})
    scenes.RegisterTemplate(name, [name](SceneObject* parent) {
      SceneObject* o = SceneObject::Create(name, parent);
      Effect(o, 30);
      return o;
    });
  scenes.RegisterTemplate("Knife", [](SceneObject* parent) {
    return KnifeTemplate("Knife", parent, KnifeSprite(), Color(0.85f, 0.87f, 0.9f, 1));
  });
  scenes.RegisterTemplate("Apple", &AppleTemplate);
  const auto& logs = KnifeLogs();
  for (std::size_t i = 0; i < logs.size(); ++i) {
    // Names count from 1 while the list counts from 0: KnifeLogs()[0] becomes "Log1". BuildGame2
    // counts the same way.
    const std::string name = "Log" + std::to_string(i + 1);
    // name and i are captured by value because both are gone when the builder runs. The log data
    // is looked up again at that time.
    scenes.RegisterTemplate(name, [name, i](SceneObject* parent) {
      return LogTemplate(name, parent, KnifeLogs()[i], nullptr);
    });
  }
  const auto& bosses = KnifeBosses();
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    const std::string name = "Boss" + std::to_string(i + 1);
    scenes.RegisterTemplate(name, [name, i](SceneObject* parent) {
      // A boss passes its own entry twice: the log part for the knives and rotation, the whole for
      // the name and colour.
      return LogTemplate(name, parent, KnifeBosses()[i].log, &KnifeBosses()[i]);
    });
  }
}

namespace {

SceneObject* Panel(const char* name, SceneObject* parent) {
  SceneObject* o =
      gb::kit::Picture(name, parent, {0, 0}, {860, 1100}, Color(0.1f, 0.1f, 0.15f, 0.92f))
          ->gameObject();
  // Panels start hidden. Children added afterwards stay hidden with them until the panel is
  // activated.
  o->SetActive(false);
  return o;
}

Button* Btn(const char* name, SceneObject* parent, Vector2 pos, Vector2 size, Color color,
            SceneObject* target, const char* method, const char* caption) {
  Button* b = gb::kit::MakeButton(name, parent, pos, size, color, target, method);
  // An empty caption makes a button without a label. caption is dereferenced, so pass "" and not
  // null.
  if (*caption) gb::kit::Label("Caption", b->gameObject(), {0, 0}, size, caption, 44);
  return b;
}

SceneObject* Banner(const char* name, SceneObject* canvas, const char* caption, Color color) {
  Image* band = gb::kit::Picture(name, canvas, {0, 0}, {1080, 260}, color);
  // The band lies across the middle of the screen; without this it would catch presses meant for
  // what is behind it.
  band->raycastTarget = false;
  Text* text = gb::kit::Label("Caption", band->gameObject(), {0, 0}, {1000, 200}, caption, 96);
  text->alignment = TextAnchor::MiddleCenter;
  band->gameObject()->SetActive(false);
  return band->gameObject();
}

}  // namespace

// Builds the play scene from the camera outwards and hands its parts to GamePlayManager, which
// ends up holding references to the prefabs, spawn points, labels, panels and sounds. The
// templates must be registered first, because the loaded logs, bosses and knife are dereferenced
// at once.
void BuildGame2() {
  SceneObject* cameraObject = gb::kit::MainCamera();
  // Added here so that GetComponent finds it when play->service is set below.
  cameraObject->AddComponent<launcher::Service_hop>();
  auto* camera = cameraObject->GetComponent<Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = Color(0.12f, 0.14f, 0.2f, 1);
  SceneObject* canvas = gb::kit::ScreenCanvas();
  BuildKnifeParts(KnifeScene::Game);

  auto* play = SceneObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
  play->service = cameraObject->GetComponent<launcher::Service_hop>();
  // Keeps the order of KnifeLogs(): entry 0 of circlePrefabs is "Log1". The bosses below follow
  // the same pattern, paired with their names.
  for (int i = 1; i <= static_cast<int>(KnifeLogs().size()); ++i)
    play->circlePrefabs.emplace_back(
        Resources::Load("Log" + std::to_string(i))->GetComponent<Circle>());
  for (int i = 0; i < static_cast<int>(KnifeBosses().size()); ++i)
    play->BossPrefabs.push_back(
        {KnifeBosses()[static_cast<std::size_t>(i)].Bossname,
         Resources::Load("Boss" + std::to_string(i + 1))->GetComponent<Circle>()});
  SceneObject* logs = SceneObject::Create("circleSpawnPoint");
  // With the log scaled to a radius of 1.4, it covers y from 0.4 to 3.2.
  logs->transform().localPosition = {0, 1.8f, 0};
  play->circleSpawnPoint = &logs->transform();
  play->knifePrefab = Resources::Load("Knife")->GetComponent<Knife_hop>();
  SceneObject* knives = SceneObject::Create("KnifeSpawnPoint");
  knives->transform().localPosition = {0, -3.2f, 0};
  play->KnifeSpawnPoint = &knives->transform();
  play->ApplePrefab = Resources::Load("Apple");
  // The floor under the waiting knife.
  SceneObject* floor = SceneObject::Create("Floor");
  // 1.2 units high around -4.4, the floor covers y from -5 to -3.8 and so ends exactly at the
  // bottom of the view. Its width of 6 goes a little past the 5.625 of the view.
  floor->transform().localPosition = {0, -4.4f, 0};
  floor->transform().localScale = {30, 6, 1};  // 6 x 1.2 units
  Look(floor, BlockSprite(), Color(0.08f, 0.09f, 0.13f, 1), -10);

  // Labels, the stage icons (the last one stands for the boss) and the knives-left display.
  play->lblScore = gb::kit::Label("lblScore", canvas, {-380, 860}, {260, 110}, "0", 80);
  play->lblStage = gb::kit::Label("lblStage", canvas, {0, 760}, {600, 80}, "", 52);
  play->lblStage->alignment = TextAnchor::MiddleCenter;
  play->stageIconActiveColor = Color(1, 0.8f, 0.2f, 1);
  // Must be set before the loop, which gives this colour to the icons as it makes them.
  play->stageIconNormalColor = Color(0.55f, 0.58f, 0.65f, 1);
  // Steps of 80 from -160 put the five icons at -160, -80, 0, 80 and 160, centred on the canvas.
  // The fifth is larger, 60 against 40.
  for (int i = 0; i < 5; ++i) {
    const bool boss = i == 4;
    play->stageIcons.emplace_back(
        gb::kit::Picture("stageIcon" + std::to_string(i), canvas, {-160.0f + 80 * i, 680},
                         boss ? Vector2{60, 60} : Vector2{40, 40}, play->stageIconNormalColor));
  }
  Image* icon = gb::kit::Picture("knifeIcon", canvas, {0, 0}, {30, 90}, Color::white());
  // Kept out of sight: it serves as the icon handed to KnifeCounter below.
  icon->gameObject()->SetActive(false);
  SceneObject* display = gb::kit::UIRect("KnifeCounter", canvas, {-480, -560}, {60, 700});
  // A single column that fills from the bottom up. An icon takes 90 plus a gap of 14, so six need
  // 6 * 90 + 5 * 14 = 610 of the 700 available; a seventh would need 714.
  auto* grid = display->AddComponent<GridLayoutGroup>();
  grid->cellSize = {30, 90};
  grid->spacing = {0, 14};
  grid->startCorner = GridLayoutGroup::Corner::LowerLeft;
  grid->childAlignment = TextAnchor::LowerCenter;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  auto* counter = display->AddComponent<KnifeCounter>();
  counter->knifeIcon = icon->gameObject();
  counter->activeColor = Color::white();
  counter->deactiveColor = Color(0.25f, 0.25f, 0.3f, 1);

  play->bossFightStart =
      Banner("bossFightStart", canvas, "首领来袭!", Color(0.7f, 0.1f, 0.1f, 0.9f));
  play->bossFightEnd = Banner("bossFightEnd", canvas, "首领已击败!", Color(0.1f, 0.5f, 0.2f, 0.9f));
  play->bossFightStartSounds = {AudioClip::Create("bossFightStart0", 1.5f),
                                AudioClip::Create("bossFightStart1", 1.5f)};
  play->bossFightEndSounds = {AudioClip::Create("bossFightEnd0", 1.5f),
                              AudioClip::Create("bossFightEnd1", 1.5f)};

  // The offer: its countdown fill, score, coins, continue and decline.
  play->adsShowView = Panel("adsShowView", canvas);
  SceneObject* offer = play->adsShowView.get();
  Image* fill =
      gb::kit::Picture("adTimerImage", offer, {0, 330}, {600, 40}, Color(0.9f, 0.3f, 0.2f, 1));
  // A filled image can be drawn in part, from one side to the other, which lets the bar show the
  // time left.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  play->adTimerImage = fill;
  play->adSocreLbl = gb::kit::Label("adSocreLbl", offer, {0, 180}, {400, 120}, "0", 96);
  play->coinText = gb::kit::Label("coinText", offer, {0, 40}, {400, 90}, "0", 56);
  // The press is sent by method name to the object that holds GamePlayManager, so the string must
  // match a method registered there. The same goes for the other buttons with a target.
  play->continueBtn = Btn("continueBtn", offer, {0, -160}, {440, 170}, Color(0.3f, 0.8f, 0.4f, 1),
                          play->gameObject(), "OnShowAds", "继续");
  // Two looks for the continue button, blue at index 0 and green at index 1. At 44 x 17 they keep
  // the proportions of the 440 x 170 button, so stretching does not distort them.
  play->continueSprite = {PlaceholderArt::SolidSprite(44, 17, Color(0.3f, 0.6f, 1, 1)),
                          PlaceholderArt::SolidSprite(44, 17, Color(0.3f, 0.8f, 0.4f, 1))};
  Btn("CancleAdsShow", offer, {0, -380}, {300, 110}, Color(0.6f, 0.6f, 0.6f, 1), play->gameObject(),
      "CancleAdsShow", "跳过");

  // The game-over panel.
  play->gameOverView = Panel("gameOverView", canvas);
  SceneObject* over = play->gameOverView.get();
  play->gameOverSocreLbl = gb::kit::Label("gameOverSocreLbl", over, {0, 400}, {600, 140}, "0", 110);
  play->gameOverStageLbl = gb::kit::Label("gameOverStageLbl", over, {0, 270}, {600, 80}, "", 56);
  play->gameoverHighScore = gb::kit::Label("gameoverHighScore", over, {0, 180}, {700, 80}, "", 48);
  play->gameOverCoinReward =
      gb::kit::Label("gameOverCoinReward", over, {0, 100}, {700, 80}, "", 48);
  // Centres the two offer labels together with the four of this panel, so all of them must exist
  // by now.
  for (Text* t :
       {play->gameOverSocreLbl.get(), play->gameOverStageLbl.get(), play->gameoverHighScore.get(),
        play->gameOverCoinReward.get(), play->adSocreLbl.get(), play->coinText.get()})
    t->alignment = TextAnchor::MiddleCenter;
  play->newBestScore =
      gb::kit::Picture("newBestScore", over, {300, 420}, {140, 70}, Color(1, 0.8f, 0.1f, 1))
          ->gameObject();
  gb::kit::Label("Caption", play->newBestScore.get(), {0, 0}, {140, 70}, "NEW", 40);
  // The five captioned buttons below send their presses to this one object.
  SceneObject* target = play->gameObject();
  Btn("RestartGame", over, {-200, -60}, {340, 130}, Color(0.3f, 0.8f, 0.4f, 1), target,
      "RestartGame", "重来");
  Btn("BackToHome", over, {200, -60}, {340, 130}, Color(0.4f, 0.4f, 0.8f, 1), target, "BackToHome",
      "主页");
  Btn("OpenShop", over, {-270, -240}, {220, 120}, Color(0.95f, 0.6f, 0.2f, 1), target, "OpenShop",
      "商店");
  Btn("SettingClick", over, {0, -240}, {220, 120}, Color(0.6f, 0.6f, 0.7f, 1), target,
      "SettingClick", "设置");
  Btn("ShareClick", over, {270, -240}, {220, 120}, Color(0.3f, 0.7f, 0.9f, 1), target, "ShareClick",
      "分享");
  // This button and videoBtn get no target or method here, and the empty caption leaves them
  // without a label; GamePlayManager keeps references to both.
  play->starBtn =
      Btn("starBtn", over, {-200, -420}, {160, 160}, Color(1, 0.8f, 0.1f, 1), nullptr, "", "");
  play->videoBtn =
      Btn("videoBtn", over, {200, -420}, {160, 160}, Color(0.3f, 0.6f, 1, 1), nullptr, "", "");
  play->gameOverSfx = AudioClip::Create("gameOverSfx", 1);
  // Light texts on the dark play field.
  for (Text* t : canvas->GetComponentsInChildren<Text>(true)) t->color = Color::white();
}

}  // namespace arcade

// Scene data of the pole-bridge walker ("Game3"). World units: the view is 26 high (orthographic
// size 13) and 14.6 wide; pillar tops and the hero's feet are at y = -5.2. A pillar's sprite is
// 0.5 x 1 units, scaled (width 3 or 4, 10); a pole's scale unit is 0.94 units long, so that the
// tutorial's pole (11.6 to 12.2 units of scale) reaches the pillar 12 further on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arcade/pole_bridge/back_movement.h"
#include "arcade/pole_bridge/cherry.h"
#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/game_manager.h"
#include "arcade/pole_bridge/game_over_panel.h"
#include "arcade/pole_bridge/hero_selection_view.h"
#include "arcade/pole_bridge/home_panel_view.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/pole_bridge/item.h"
#include "arcade/pole_bridge/item_language.h"
#include "arcade/pole_bridge/language_view_panel.h"
#include "arcade/pole_bridge/layer_movement.h"
#include "arcade/pole_bridge/movement.h"
#include "arcade/pole_bridge/my_language_manager.h"
#include "arcade/pole_bridge/player_movement.h"
#include "arcade/pole_bridge/relive_panel.h"
#include "arcade/pole_bridge/sound_manager.h"
#include "arcade/pole_bridge/stand.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "arcade/scenes/arcade_scenes.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/kit/scene_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/atlas_image.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "launcher/arcade/service_hop.h"

namespace arcade {

using namespace gb;

namespace {

// Layer for the hero, clouds, cherry and side triggers, whose colliders could otherwise stop the
// ray cast from the pole's tip. Pillars and marks are left off it because that ray has to find
// them.
constexpr int kIgnoreRaycast = 2;
constexpr float kPillarTop = -5.2f;
// Hero prices in apples; hero 0 is owned from the start.
const int kHeroPrices[] = {0, 50, 100, 200};
const Color kHeroColours[] = {Color(0.95f, 0.35f, 0.3f, 1), Color(0.3f, 0.6f, 0.95f, 1),
                              Color(0.35f, 0.8f, 0.4f, 1), Color(0.85f, 0.5f, 0.95f, 1)};

// Placeholder art, made once.
std::shared_ptr<Sprite> Art(const std::string& name, std::shared_ptr<Texture2D> (*make)(),
                            Vector2 pivot = {0.5f, 0.5f}) {
  // Lives as long as the program, so a scene loaded again reuses its sprites. The key is the name
  // alone: a second call with a known name ignores its make function and pivot, so a different
  // look needs a name of its own.
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  auto& sprite = cache[name];
  if (!sprite) {
    sprite = PlaceholderArt::SpriteOf(make(), pivot);
    sprite->name = name;
  }
  return sprite;
}

std::shared_ptr<Sprite> Block() {
  return Art("Block", [] { return PlaceholderArt::Solid(100, 100, Color::white()); });
}
std::shared_ptr<Sprite> PillarSprite() {
  return Art("Pillar",
             [] { return PlaceholderArt::Solid(50, 100, Color(0.12f, 0.12f, 0.14f, 1)); });
}
// The pivot is the top edge, so growing localScale.y stretches the pole away from its foot instead
// of both ways. The sprite is 0.94 units long, and a scale of 10 gives 9.4.
std::shared_ptr<Sprite> PoleSprite() {
  return Art("Pole", [] { return PlaceholderArt::Solid(14, 94, Color(0.35f, 0.2f, 0.1f, 1)); },
             {0.5f, 1});
}
std::shared_ptr<Sprite> HeroSprite() {
  return Art("Hero", [] { return PlaceholderArt::RoundedBox(60, 100, 18, Color::white()); },
             {0.5f, 0});
}
std::shared_ptr<Sprite> Round() {
  return Art("Round", [] { return PlaceholderArt::Circle(100, 100, Color::white()); });
}

SpriteRenderer* Sprite2D(SceneObject* o, std::shared_ptr<Sprite> sprite, Color color, int order) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->color = color;
  r->sortingOrder = order;
  return r;
}

SceneObject* At(const std::string& name, SceneObject* parent, Vector3 local,
                Vector3 scale = {1, 1, 1}) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->transform().localPosition = local;
  o->transform().localScale = scale;
  return o;
}

// Size and offset are in the object's local units, so a collider follows later changes of scale:
// 0.5 x 1 on a pillar scaled 3 x 10 covers 1.5 x 10 world units, and 2 x 10 when the width becomes
// 4.
BoxCollider2D* Box(SceneObject* o, Vector2 size, Vector2 offset = {0, 0}, bool trigger = false) {
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  box->isTrigger = trigger;
  return box;
}

// A landing mark on a pillar's top; local units of the pillar (half width 0.25).
SceneObject* Mark(const std::string& name, SceneObject* pillar, float x, const char* tag,
                  Color color) {
  // With the pillar scaled 3 x 10 the mark's collider is 0.18 wide and 0.1 high (0.1 x 0.1 x 10),
  // centred on the top edge. It thus rises 0.05 above the pillar, so a ray coming down from the
  // tip meets the mark before the pillar under it.
  SceneObject* mark = At(name, pillar, {x, 0.5f, 0}, {1, 0.1f, 1});
  mark->SetTag(tag);
  Box(mark, {0.06f, 0.1f});
  // The picture is a child with its own scale, because the 1 x 1 block must shrink to the mark's
  // size while the collider on the mark itself must not shrink with it.
  Sprite2D(At("Look", mark, {0, 0, 0}, {0.06f, 0.1f, 1}), Block(), color, 3);
  return mark;
}

struct Pillar {
  Stand* stand;
  SceneObject* mid;
  SceneObject* left;
  SceneObject* right;
  SceneObject* cherryStart;
};

Pillar MakePillar(const std::string& name, SceneObject* parent, float x) {
  // The sprite is centred and 10 high after scaling, so the centre goes 5 below the wanted top:
  // -5.2 - 5 = -10.2. Width 3 makes the pillar 1.5 units wide.
  SceneObject* o = At(name, parent, {x, kPillarTop - 5, 0}, {3, 10, 1});
  o->SetTag("Stand");
  Sprite2D(o, PillarSprite(), Color::white(), 2);
  Box(o, {0.5f, 1});
  auto* stand = o->AddComponent<Stand>();
  // The foot of the next pole, just off the right edge: 0.27 x 3 = 0.81 from the centre against a
  // half width of 0.75. Its height, -10.2 + 5.09 = -5.11, keeps a flat pole's tip above the marks,
  // which end at -5.15, so the ray starts outside their colliders.
  stand->playerPosition = &At("playerPosition", o, {0.27f, 0.509f, 0})->transform();
  // Both side marks share the tag MidPoint1, since a landing on either scores the same. With
  // offsets and widths of 0.06 the three marks touch without gaps: at pillar width 3 the middle
  // one covers 0.09 each side of the centre and the others go on to 0.27.
  Pillar p{stand, Mark("MidPoint", o, 0, "MidPoint", Color(0.9f, 0.15f, 0.15f, 1)),
           Mark("OtherpointL", o, -0.06f, "MidPoint1", Color(1, 0.7f, 0.2f, 1)),
           Mark("OtherpointR", o, 0.06f, "MidPoint1", Color(1, 0.7f, 0.2f, 1)),
           At("CherryStart", o, {-0.25f, 0.5f, 0})};
  return p;
}

// The world: backgrounds, the moving play field with its two pillars, hero and pole, the edges.
void BuildWorld(GameManager* gm, Movement*& movement, std::vector<Ref<SceneObject>>& heroes) {
  for (int i = 0; i < 2; ++i) {
    SceneObject* env = At("Environment" + std::to_string(i), nullptr, {0, 0, 5}, {16, 27, 1});
    Sprite2D(env, Block(), i == 0 ? Color(0.55f, 0.8f, 0.95f, 1) : Color(0.95f, 0.65f, 0.45f, 1),
             -100);
    env->SetActive(i == 0);
    gm->environments.push_back(env);
  }
  SceneObject* hills = At("Hills", nullptr, {90, -9.5f, 4}, {200, 10, 1});
  Sprite2D(hills, Block(), Color(0.45f, 0.7f, 0.5f, 1), -50);
  hills->AddComponent<LayerMovement>()->speed = 0.1f;
  const Vector3 clouds[] = {{-2, 6, 3}, {3, 8.5f, 3}, {6.5f, 10.5f, 3}};
  for (int i = 0; i < 3; ++i) {
    SceneObject* cloud = At("Cloud" + std::to_string(i + 1), nullptr, clouds[i], {2.4f, 1, 1});
    cloud->SetLayer(kIgnoreRaycast);
    Sprite2D(cloud, Round(), Color(1, 1, 1, 0.9f), -40);
    Box(cloud, {1, 1});
    cloud->AddComponent<BackMovement>();
    cloud->AddComponent<Item>();
  }
  // Trigger walls outside the view, whose edges are at -7.3 and 7.3: the left one covers -25 to
  // -10, the right one 7.8 to 30.2. PlayerMovement ends the run on the tag RightSide.
  for (auto [name, x] : {std::pair{"LeftSide", -17.5f}, std::pair{"RightSide", 19.0f}}) {
    SceneObject* side = At(name, nullptr, {x, 0, 0});
    side->SetTag(name);
    side->SetLayer(kIgnoreRaycast);
    Box(side, {name == std::string("LeftSide") ? 15.0f : 22.4f, 60}, {0, 0}, true);
  }

  // Whatever must slide together after a walk hangs under this object: both pillars, hero and
  // pole. It sits at the origin, so local and world positions are the same while the scene is
  // built.
  SceneObject* field = SceneObject::Create("Parent");
  movement = field->AddComponent<Movement>();
  Pillar one = MakePillar("Pillar1", field, -6.3f);
  Pillar two = MakePillar("Pillar2", field, 5.7f);
  one.stand->parentObject = movement;
  two.stand->parentObject = movement;
  gm->pillars = {&one.stand->transform(), &two.stand->transform()};
  // Has to match pillar two's x, since the next pillar is placed by adding a gap to this value:
  // with a gap of 4 it would stand at 9.7.
  gm->lastStandXPosition = 5.7f;
  gm->pilarOneMidpoint = one.mid;
  gm->pilarOneOtherpointL = one.left;
  gm->pilarOneOtherpointR = one.right;
  gm->pilarTwoMidPoint = two.mid;
  gm->pilarTwoOtherpointL = two.left;
  gm->pilarTwoOtherpointR = two.right;
  gm->pilar1StartCheryPos = &one.cherryStart->transform();
  gm->pilar2StartCheryPos = &two.cherryStart->transform();
  // The hero stands on pillar one, whose marks are not the target.
  for (SceneObject* m : {one.mid, one.left, one.right}) m->SetActive(false);

  // Pillar one's marker is at -6.3 + 0.81 = -5.49, so the hero starts at -6.29. The 0.8 is also
  // the distance before the marker at which a good walk stops, which gives later walks the same
  // start.
  const Vector3 anchor = one.stand->playerPosition->position();
  SceneObject* hero = At("Player", field, {anchor.x - 0.8f, kPillarTop, 0});
  hero->SetTag("Player");
  hero->SetLayer(kIgnoreRaycast);
  // Thin and ahead of the hero's centre: it meets the next pillar's side only when the hero
  // hangs under the pole, and never the pillar it leaves.
  movement->playerCollider = Box(hero, {0.1f, 0.8f}, {0.1f, 0.5f}, true);
  // The body lets the hero's trigger report contacts, while the kinematic type and zero gravity
  // leave its position to the scripts that walk, flip and drop it.
  auto* body = hero->AddComponent<Rigidbody2D>();
  body->bodyType = RigidbodyType2D::Kinematic;
  body->gravityScale = 0;
  hero->AddComponent<PlayerMovement>();
  auto controller = AnimatorControllerBuilder("Hero")
                        .Bool("canWalk")
                        .State("Idle")
                        .State("Walk")
                        .Transition("Idle", "Walk")
                        .If("canWalk")
                        .Transition("Walk", "Idle")
                        .IfNot("canWalk")
                        .Build();
  for (int i = 0; i < 4; ++i) {
    SceneObject* look = At("Hero" + std::to_string(i), hero, {0, 0, 0}, {1.1f, 1.1f, 1});
    look->SetLayer(kIgnoreRaycast);
    Sprite2D(look, HeroSprite(), kHeroColours[i], 5);
    SceneObject* eye = At("Eye", look, {0.1f, 0.75f, 0}, {0.12f, 0.12f, 1});
    Sprite2D(eye, Round(), Color::black(), 6);
    look->AddComponent<Animator>()->controller = controller;
    heroes.push_back(look);
  }
  movement->player = &hero->transform();

  // A height scale of 0 means no pole yet. The turn by 180 degrees points the sprite, which hangs
  // down from its pivot, upward, so the pole grows up from the marker and lies flat to the right
  // at 90.
  SceneObject* stick = At("Stick", field, anchor, {1, 0, 1});
  stick->transform().SetLocalEulerAngles({0, 0, 180});
  Sprite2D(stick, PoleSprite(), Color::white(), 4);
  // A child at the sprite's far end, so it moves out as the pole's scale grows. From -5.49 a pole
  // of scale 11.6 puts it at -5.49 + 10.90 = 5.41 and one of 12.2 at 5.98, both on pillar two,
  // which covers 4.95 to 6.45.
  SceneObject* tip = At("stickEndPosition", stick, {0, -0.94f, 0});
  // Its right axis points down across the next pillar's top when the pole lies flat.
  tip->transform().SetLocalEulerAngles({0, 0, 180});
  movement->stick = &stick->transform();
  movement->stickEndPosition = &tip->transform();
  movement->stickResetTransform = one.stand->playerPosition;
  movement->gameManager = gm;

  // Sized as a child of a pillar, whose scale of 3 x 10 turns it into 0.36 x 0.4, nearly round. It
  // is inactive until the GameManager puts it to use.
  SceneObject* cherry = At("Cherry", nullptr, {0, 0, 0}, {0.12f, 0.04f, 1});
  cherry->SetTag("Cherry");
  cherry->SetLayer(kIgnoreRaycast);
  Sprite2D(cherry, Round(), Color(0.85f, 0.05f, 0.2f, 1), 4);
  cherry->AddComponent<CircleCollider2D>()->isTrigger = true;
  cherry->AddComponent<Cherry>();
  cherry->SetActive(false);
  gm->cherry = cherry;
}

SceneObject* Panel(const std::string& name, SceneObject* parent, bool shown,
                   Color color = Color(0, 0, 0, 0)) {
  SceneObject* o = gb::kit::StretchedRect(name, parent);
  o->AddComponent<Image>()->color = color;
  // A full-screen image that took touches would cover what lies behind it, so the panel lets them
  // through and leaves them to its buttons.
  o->GetComponent<Image>()->raycastTarget = false;
  o->SetActive(shown);
  return o;
}

// The click is bound by name, so the method must be one that the target's class registers, as
// RelivePanel does with OnClickCm. An empty caption leaves room for the caller's own label, and a
// null target leaves the click for the caller to wire.
Button* Btn(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, Color color,
            SceneObject* target, const std::string& method, const std::string& caption = "") {
  Button* b = gb::kit::MakeButton(name, parent, pos, size, color, target, method);
  if (!caption.empty()) gb::kit::Label("Caption", b->gameObject(), {0, 0}, size, caption, 56);
  return b;
}

const Color kButton(0.98f, 0.78f, 0.25f, 1);

}  // namespace

// The order matters: the world comes first because the panels take its GameManager, Movement and
// heroes, and the home panel comes before the others because their restart and relive buttons call
// methods on it.
void BuildGame3() {
  SceneObject* camera = gb::kit::MainCamera();
  camera->AddComponent<launcher::Service_hop>();
  auto* view = camera->GetComponent<Camera>();
  view->orthographicSize = 13;
  view->backgroundColor = Color(0.55f, 0.8f, 0.95f, 1);

  SceneObject* manager = SceneObject::Create("Manager");
  manager->AddComponent<DataManager>();
  manager->AddComponent<MyLanguageManager>();
  manager->AddComponent<DelegateManager>();
  manager->AddComponent<SoundManager>();
  // PlayerMovement finds this object by the path Manager/GameManager, so a change of either name
  // or of the parent must be made there too.
  auto* gm = SceneObject::Create("GameManager", manager)->AddComponent<GameManager>();

  Movement* movement = nullptr;
  std::vector<Ref<SceneObject>> heroes;
  BuildWorld(gm, movement, heroes);

  SceneObject* root = gb::kit::ScreenCanvas("UI Root");
  auto* ui = root->AddComponent<UIManager>();
  ui->parentObject = movement;
  SceneObject* anchor = gb::kit::StretchedRect("Anchor", gb::kit::StretchedRect("Camera", root));

  // Home.
  SceneObject* home = Panel("Panel - Home", anchor, true);
  auto* homeView = home->AddComponent<HomePanelView>();
  homeView->parentObject = movement;
  homeView->gameManager = gm;
  ui->panelHome = home;
  gb::kit::Label("Title", home, {0, 620}, {900, 180}, "过桥", 120)->color =
      Color(0.15f, 0.15f, 0.2f, 1);
  Btn("OnPlay", home, {0, 150}, {460, 200}, kButton, home, "OnPlay", "Play");
  Btn("OnTutorial", home, {0, -100}, {460, 160}, kButton, home, "OnTutorial", "Tutorial");
  Button* heroButton =
      Btn("OnSelectHero", home, {-300, -330}, {260, 160}, kButton, home, "OnSelectHero");
  homeView->hero = gb::kit::Label("hero", heroButton->gameObject(), {0, 0}, {260, 160}, "", 48);
  SceneObject* soundObject = gb::kit::UIRect("OnSound", home, {0, -330}, {160, 160});
  auto* sound = soundObject->AddComponent<AtlasImage>();
  auto on = PlaceholderArt::CircleSprite(64, 64, Color(0.3f, 0.8f, 0.35f, 1));
  on->name = "Sound";
  auto off = PlaceholderArt::CircleSprite(64, 64, Color(0.55f, 0.55f, 0.55f, 1));
  off->name = "mute";
  sound->atlas = {on, off};
  sound->SetSpriteName("Sound");
  auto* soundButton = soundObject->AddComponent<Button>();
  soundButton->targetGraphic = sound;
  soundButton->onClick.AddPersistentListener(homeView, "OnSound");
  homeView->sound = sound;
  // Has no target because the language panel does not exist yet; the click is wired at the end of
  // this function.
  Button* language = Btn("OnLanguage", home, {300, -330}, {260, 160}, kButton, nullptr, "", "Aa");
  Btn("OnBack", home, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), home, "OnBack");

  // In game.
  SceneObject* inGame = Panel("Panel - InGame", anchor, false);
  auto* inGameView = inGame->AddComponent<InGameView>();
  ui->panelInGame = inGameView;
  Image* scoreBg = gb::kit::Picture("ScoreBg", inGame, {0, 700}, {300, 160}, Color(0, 0, 0, 0.35f));
  inGameView->score = gb::kit::Label("score", scoreBg->gameObject(), {0, 0}, {300, 160}, "0", 96);
  Image* appleBg =
      gb::kit::Picture("AppleBg", inGame, {360, 820}, {260, 100}, Color(0.85f, 0.05f, 0.2f, 0.8f));
  inGameView->apple = gb::kit::Label("apple", appleBg->gameObject(), {0, 0}, {260, 100}, "0", 56);
  auto* hand = gb::kit::UIRect("touch", inGame, {0, -500}, {180, 180})->AddComponent<RawImage>();
  // Index 0 is the disc, shown at first, and 1 the ring, which the tutorial starts with.
  inGameView->handPosition = {PlaceholderArt::Circle(64, 64, Color(1, 0.9f, 0.75f, 1)),
                              PlaceholderArt::Ring(64, 64, 10, Color(1, 0.9f, 0.75f, 1))};
  hand->texture = inGameView->handPosition[0];
  hand->raycastTarget = false;
  inGameView->touch = hand;
  inGameView->homeButton = Btn("homeButton", inGame, {-420, 820}, {140, 140},
                               Color(0.4f, 0.4f, 0.8f, 1), inGame, "OnBack")
                               ->gameObject();
  const std::pair<Ref<TweenPosition>*, const char*> landings[] = {
      {&inGameView->good, "Good"},
      {&inGameView->great, "Great"},
      {&inGameView->perfect, "Perfect!"}};
  for (auto [tween, text] : landings) {
    Text* label = gb::kit::Label(text, inGame, {0, 350}, {600, 140}, text, 80);
    label->color = Color(1, 0.95f, 0.3f, 1);
    auto* t = label->gameObject()->AddComponent<TweenPosition>();
    t->from = label->transform().localPosition;
    // Derived from the label's own place, so a moved label keeps its rise of 160 units in 0.6 s.
    // When it ends, ResetAnimation is called by name on the in-game panel.
    t->to = t->from + Vector3(0, 160, 0);
    t->duration = 0.6f;
    t->onFinished.AddPersistentListener(inGame, "ResetAnimation");
    label->gameObject()->SetActive(false);
    *tween = t;
  }

  // Game over.
  SceneObject* over = Panel("Panel - GameOver", anchor, false, Color(0, 0, 0, 0.45f));
  auto* overPanel = over->AddComponent<GameOverPanel>();
  overPanel->storePageAddress = "https://play.google.com/store/apps/details?id=com.gamebox.arcade";
  ui->panelGameOver = over;
  overPanel->GameOver = gb::kit::Label("GameOver", over, {0, 600}, {900, 140}, "", 96);
  overPanel->ScoreTittle = gb::kit::Label("ScoreTittle", over, {-220, 380}, {400, 90}, "", 56);
  overPanel->score = gb::kit::Label("score", over, {-220, 270}, {400, 120}, "0", 96);
  overPanel->BestTittle = gb::kit::Label("BestTittle", over, {220, 380}, {400, 90}, "", 56);
  overPanel->highScore = gb::kit::Label("highScore", over, {220, 270}, {400, 120}, "0", 96);
  // This button and the next call the home panel's methods, so restart and relive have one
  // implementation; the relive panel's button uses the same one.
  Btn("OnRestart", over, {-220, 0}, {380, 180}, kButton, home, "OnRestart", "Again");
  Btn("OnRelive", over, {220, 0}, {380, 180}, Color(0.4f, 0.85f, 0.5f, 1), home, "OnRelive",
      "Relive");
  Btn("ShareAndroid", over, {0, -250}, {380, 140}, Color(0.3f, 0.6f, 1, 1), over, "ShareAndroid",
      "Share");
  overPanel->Cm =
      Btn("Cm", over, {-220, -480}, {200, 160}, Color(1, 0.8f, 0.1f, 1), over, "OnClickCm")
          ->gameObject();
  overPanel->Video =
      Btn("Video", over, {220, -480}, {200, 160}, Color(0.3f, 0.6f, 1, 1), over, "OnClickVideo")
          ->gameObject();
  Btn("OnBack", over, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), over, "OnBack");

  // Relive.
  SceneObject* relive = Panel("Panel - Relive", anchor, false, Color(0, 0, 0, 0.45f));
  auto* relivePanel = relive->AddComponent<RelivePanel>();
  ui->panelRelive = relive;
  Btn("OnRelive", relive, {0, 100}, {460, 200}, Color(0.4f, 0.85f, 0.5f, 1), home, "OnRelive",
      "Relive");
  relivePanel->Cm =
      Btn("Cm", relive, {-220, -250}, {200, 160}, Color(1, 0.8f, 0.1f, 1), relive, "OnClickCm")
          ->gameObject();
  relivePanel->Video =
      Btn("Video", relive, {220, -250}, {200, 160}, Color(0.3f, 0.6f, 1, 1), relive, "OnClickVideo")
          ->gameObject();
  Btn("OnBack", relive, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), relive, "OnBack");

  // Heroes.
  SceneObject* selection = Panel("Panel - HeroSelection", anchor, false, Color(0, 0, 0, 0.25f));
  auto* heroView = selection->AddComponent<HeroSelectionView>();
  ui->panelHeroSelection = heroView;
  heroView->players = heroes;
  heroView->playerPrice.assign(std::begin(kHeroPrices), std::end(kHeroPrices));
  heroView->leftArrow =
      Btn("OnLeftArrow", selection, {-380, 0}, {160, 200}, kButton, selection, "OnLeftArrow", "<")
          ->gameObject();
  heroView->rightArrow =
      Btn("OnRightArrow", selection, {380, 0}, {160, 200}, kButton, selection, "OnRightArrow", ">")
          ->gameObject();
  // The buy button and its two labels share this parent, so switching one object shows or hides
  // the whole offer.
  SceneObject* lock = gb::kit::UIRect("lockParent", selection, {0, -300}, {500, 300});
  heroView->lockParent = lock;
  Button* buyButton = Btn("OnBuyPlyer", lock, {0, 0}, {420, 200}, Color(0.4f, 0.85f, 0.5f, 1),
                          selection, "OnBuyPlyer");
  heroView->buy = gb::kit::Label("buy", buyButton->gameObject(), {0, 40}, {420, 90}, "", 56);
  heroView->playerPriceLabel =
      gb::kit::Label("playerPriceLabel", buyButton->gameObject(), {0, -50}, {420, 80}, "", 48);
  heroView->appleLabel = gb::kit::Label("appleLabel", selection, {360, 820}, {260, 100}, "0", 56);
  Btn("OnSelectHero", selection, {0, 500}, {300, 120}, kButton, selection, "OnSelectHero");
  Btn("OnBack", selection, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), selection,
      "OnBack");

  // Languages.
  SceneObject* languages = Panel("Panel - Language", anchor, false, Color(0, 0, 0, 0.35f));
  languages->AddComponent<LanguageViewPanel>();
  ui->Lang = languages;
  // Two columns, filled row by row: even numbers go left, odd ones right, and the whole-number
  // division i / 2 gives the row. Language 5 is at x 220, y 600 - 400 = 200; the last, 10, is at x
  // -220, y -400. The numbers are cast straight to the enum, so the bound has to fit it.
  for (int i = 0; i < 11; ++i) {
    const auto lang = static_cast<DataManager::Language>(i);
    const std::string code = DataManager::CodeOf(lang);
    Button* b = Btn(code, languages, {i % 2 == 0 ? -220.0f : 220.0f, 600.0f - 200.0f * (i / 2)},
                    {380, 160}, kButton, nullptr, "", code);
    b->gameObject()->AddComponent<ItemLanguage>()->myLanguage = lang;
    b->onClick.AddPersistentListener(b->gameObject(), "OnClick");
  }
  Btn("OnBack", languages, {-420, 820}, {140, 140}, Color(0.4f, 0.4f, 0.8f, 1), languages,
      "OnBack");
  // The home panel opens the language panel.
  Ref<SceneObject> homeRef = home, languagesRef = languages;
  // The refs are copied into the handler because it outlives this function's locals, and each is
  // tested before use in case its object is gone.
  language->onClick.AddListener([homeRef, languagesRef] {
    if (languagesRef) languagesRef->SetActive(true);
    if (homeRef) homeRef->SetActive(false);
  });
}

}  // namespace arcade
